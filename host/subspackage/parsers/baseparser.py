"""What every subtitle parser of the package shares."""

import os


class ParseError(Exception):
    pass


class BaseParser:
    # file extensions the parser reads
    parsing = ()

    def canParse(self, path):
        return os.path.splitext(path)[1].lower() in self.parsing

    def parse(self, text, fps=None):
        """The subtitle lines of `text`, in file order."""
        raise NotImplementedError
