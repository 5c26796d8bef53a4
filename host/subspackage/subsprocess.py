"""The package's load errors."""


class LoadError(Exception):
    pass


class DecodeError(Exception):
    pass


class ParserNotFoundError(Exception):
    pass
