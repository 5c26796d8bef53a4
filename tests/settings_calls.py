"""A settings tree that records, call by call, what a module's import asks of it:
each entry made, each node looked up and each assignment."""

import contextlib

from Components import config as settings

SECTION = settings.ConfigSubsection


def recording(cls, calls):
    class Recording(cls):
        def __init__(self, *args, **kwargs):
            calls.append(("new", cls.__name__, args, list(kwargs.items())))
            cls.__init__(self, *args, **kwargs)
    return Recording


class Node:
    """A settings node that records each look-up and assignment made on it."""

    def __init__(self, node, path, calls):
        object.__setattr__(self, "_node", node)
        object.__setattr__(self, "_path", path)
        object.__setattr__(self, "_calls", calls)

    def __getattr__(self, name):
        path = self._path + "." + name
        self._calls.append(("get", path))
        value = getattr(self._node, name)
        return Node(value, path, self._calls) if isinstance(value, SECTION) else value

    def __setattr__(self, name, value):
        self._calls.append(("set", self._path + "." + name))
        setattr(self._node, name, value)


@contextlib.contextmanager
def recorded(classes, calls):
    """While it lasts, `config` and the setting classes named record into `calls`."""
    originals = {name: getattr(settings, name) for name in ("config",) + tuple(classes)}
    for name in classes:
        setattr(settings, name, recording(originals[name], calls))
    settings.config = Node(originals["config"], "config", calls)
    try:
        yield originals["config"]
    finally:
        for name, value in originals.items():
            setattr(settings, name, value)
