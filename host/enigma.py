"""Stand-in for the host's native module: timers on the virtual clock, geometry."""

import weakref

from vclock import clock


class Signal:
    """A timer's `timeout` signal."""

    def __init__(self):
        self._slots = []

    def connect(self, fn):
        connection = Connection(self, fn)
        self._slots.append(weakref.ref(connection))
        return connection

    def get(self):
        return [c.fn for c in (ref() for ref in self._slots) if c is not None]

    def _emit(self):
        for fn in self.get():
            fn()


class Connection:
    """Keeps a slot connected while it is referenced."""

    def __init__(self, signal, fn):
        self.signal = signal
        self.fn = fn


class eTimer:
    def __init__(self):
        self.callback = []
        self.timeout = Signal()
        self._entry = None
        self.period = None
        self.single_shot = False
        self.starts = []

    def start(self, msec, singleShot=False):
        if not isinstance(msec, int):
            raise TypeError("eTimer.start: period must be an int, not %s" % type(msec).__name__)
        self.stop()
        self.period = msec
        self.single_shot = bool(singleShot)
        self.starts.append((msec, self.single_shot))
        self._entry = clock.schedule(self, clock.now_ms + max(0, msec))

    def stop(self):
        if self._entry is not None:
            clock.cancel(self._entry)
            self._entry = None

    def isActive(self):
        return self._entry is not None

    def _expire(self):
        self._entry = None
        if not self.single_shot:
            self._entry = clock.schedule(self, clock.now_ms + max(1, self.period))
        for fn in list(self.callback):
            fn()
        self.timeout._emit()


def _ints(cls, *values):
    """The native bindings take integers only."""
    for value in values:
        if not isinstance(value, int):
            raise TypeError("%s: coordinates must be int, not %s" % (cls.__name__, type(value).__name__))
    return values


class ePoint:
    def __init__(self, x=0, y=0):
        self._x, self._y = _ints(ePoint, x, y)

    def x(self):
        return self._x

    def y(self):
        return self._y

    def __eq__(self, other):
        return isinstance(other, ePoint) and (self._x, self._y) == (other._x, other._y)

    def __repr__(self):
        return "ePoint(%r, %r)" % (self._x, self._y)


class eSize:
    def __init__(self, width=0, height=0):
        self._w, self._h = _ints(eSize, width, height)

    def width(self):
        return self._w

    def height(self):
        return self._h

    def __eq__(self, other):
        return isinstance(other, eSize) and (self._w, self._h) == (other._w, other._h)

    def __repr__(self):
        return "eSize(%r, %r)" % (self._w, self._h)


class _Desktop:
    def size(self):
        return eSize(1920, 1080)


def getDesktop(screen=0):
    return _Desktop()
