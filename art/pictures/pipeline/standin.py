"""Stand-ins: a labelled box for every listed picture that nobody has drawn yet.

Each frame is a framed box of diagonal magenta stripes, a colour no real
picture uses that much, with the picture's name and the frame's number set in
the game's lettering where they fit. The game runs with them; the box goes away
as soon as a source for the picture exists.
"""
import re

import numpy as np

from .font import grow, set_text

STRIPES = ("plum3", "plum2")
STRIPE_WIDTH = 4
BORDER, INNER = "plum6", "plum0"
LETTERS, LETTER_EDGE = "steel6", "plum0"
MAX_SCALE = 4


def label_lines(name, frame, frames, columns, rows):
    """The label that fits `columns` x `rows` characters: the name, split at capitals if need be,
    then the frame's number; just the number if the name does not fit; nothing if neither does."""
    number = [str(frame)] if frames > 1 else []
    lines = [""]
    for word in re.findall(r"[A-Z0-9][a-z]*|[a-z]+", name) if len(name) > columns else [name]:
        if len(lines[-1]) + len(word) <= columns:
            lines[-1] += word
        else:
            lines.append(word)
    if all(len(line) <= columns for line in lines) and len(lines) + len(number) <= rows:
        return [*lines, *number]
    return number if number and len(number[0]) <= columns and rows >= 1 else []


def place_label(box, mask, palette):
    """Centres a text mask in the box, outlined so it reads on the stripes."""
    height, width = box.shape[:2]
    text_height, text_width = mask.shape
    scale = max(1, min(MAX_SCALE, (width * 2 // 3) // (text_width + 2), (height // 2) // (text_height + 2)))
    mask = np.kron(mask, np.ones((scale, scale), bool))
    padded = np.pad(mask, 1)
    edge = grow(padded)
    top = (height - padded.shape[0]) // 2
    left = (width - padded.shape[1]) // 2
    area = box[top : top + padded.shape[0], left : left + padded.shape[1]]
    area[edge] = palette.colour(LETTER_EDGE)
    area[padded] = palette.colour(LETTERS)


def frame_box(picture, frame, glyphs, palette):
    """One frame of the stand-in."""
    height, width = picture.frame_height, picture.frame_width
    y, x = np.mgrid[0:height, 0:width]
    stripe = ((x + y) // STRIPE_WIDTH) % 2
    box = np.array([palette.colour(STRIPES[0]), palette.colour(STRIPES[1])], np.uint8)[stripe]
    box[[0, -1], :] = box[:, [0, -1]] = palette.colour(BORDER)
    if width > 4 and height > 4:
        box[[1, -2], 1:-1] = box[1:-1, [1, -2]] = palette.colour(INNER)
    room_x, room_y = (width - 6) // 7, (height - 6) // 9
    lines = label_lines(picture.name, frame, picture.frames, room_x, room_y)
    if lines:
        place_label(box, set_text(lines, glyphs, centred=True), palette)
    return box


def render_standin(picture, glyphs, palette):
    """The whole strip of labelled boxes, exactly the listed size."""
    return np.concatenate([frame_box(picture, k, glyphs, palette) for k in range(picture.frames)], axis=1)
