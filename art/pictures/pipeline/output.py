"""Writes and reads the rendered PNG files, the same bytes for the same pixels."""
import io

import numpy as np
from PIL import Image


def png_bytes(rgba):
    """Encodes an RGBA array as PNG with no metadata, so that equal pixels give equal bytes."""
    buffer = io.BytesIO()
    Image.fromarray(np.ascontiguousarray(rgba, np.uint8), "RGBA").save(buffer, "PNG", compress_level=9)
    return buffer.getvalue()


def write_png(path, rgba):
    """Writes the picture to `path`, making its folder; leaves a file with the same bytes untouched."""
    data = png_bytes(rgba)
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def read_rgba(path):
    """The pixels of a PNG file as an RGBA array."""
    with Image.open(path) as image:
        return np.array(image.convert("RGBA"))


def same_pixels(first, second):
    """Whether two PNG files hold the same picture, however each was compressed."""
    if first.read_bytes() == second.read_bytes():
        return True
    a, b = read_rgba(first), read_rgba(second)
    return a.shape == b.shape and bool((a == b).all())
