"""The one kind of error the pipeline reports: a fault in an art file, named by its path."""


class ArtError(Exception):
    """A fault in a source, a part or a list, with the file it lies in.

    The message reads "FILE: what is wrong", so an artist can go straight to it.
    """

    def __init__(self, file, message):
        super().__init__(f"{file}: {message}")
        self.file = file
