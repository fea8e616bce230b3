"""The picture pipeline: turns the drawings under art/pictures/ into the game's PNG files."""
