"""A private folder standing in for the machine's root: absolute paths opened
through it land inside the folder, and the files written are recorded."""

import io
import os
import tempfile


class RootFolder:
    def __init__(self, files):
        """`files` maps absolute paths to their first contents."""
        self._folder = tempfile.TemporaryDirectory(prefix="stb-demo-")
        self._written = []
        for path, text in files.items():
            self.put(path, text)

    def inside(self, path):
        return os.path.join(self._folder.name, os.path.relpath(path, "/"))

    def put(self, path, text):
        os.makedirs(os.path.dirname(self.inside(path)), exist_ok=True)
        with io.open(self.inside(path), "w") as f:
            f.write(text)

    def read(self, path):
        with io.open(self.inside(path)) as f:
            return f.read()

    def open(self, path, mode="r", *args, **kwargs):
        """The module's `open`."""
        f = io.open(self.inside(path), mode, *args, **kwargs)
        if "w" in mode:
            self._written.append(path)
        return f

    def written(self):
        """(path, contents) of each file written since the last call, in order."""
        paths, self._written = self._written, []
        return [(path, self.read(path)) for path in paths]
