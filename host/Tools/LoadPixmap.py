"""Stand-in image loader: a pixmap names the file it was read from."""

import os


class LoadedPixmap:
    def __init__(self, path):
        self.path = path

    def __repr__(self):
        return "LoadedPixmap(%r)" % self.path


def LoadPixmap(path, desktop=None, cached=False):
    """The pixmap of an image file; None when the file cannot be read."""
    if not os.path.isfile(path):
        return None
    return LoadedPixmap(path)
