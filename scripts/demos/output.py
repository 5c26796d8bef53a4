"""The demo's standard output, its write errors told apart from any other
OSError: a full disk or a closed file ends the demo in one line."""

import os


class OutputError(Exception):
    pass


class Output:
    """Wraps a text stream; its write errors come out as OutputError."""

    def __init__(self, stream):
        self._stream = stream

    def write(self, text):
        return _written(self._stream.write, text)

    def flush(self):
        _written(self._stream.flush)

    def __getattr__(self, name):
        return getattr(self._stream, name)


def _written(operation, *args):
    try:
        return operation(*args)
    except OSError as error:
        raise OutputError(error.strerror) from error


def discard(stream):
    """Sends what is left in the stream's buffer to the null device, so that
    the interpreter's flush at exit fails no more."""
    null = os.open(os.devnull, os.O_WRONLY)
    os.dup2(null, stream.fileno())
    os.close(null)
