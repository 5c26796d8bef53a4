"""The stand-in host's virtual clock: timers fire only when it is advanced."""

import heapq
import itertools
import time as _real_time
import weakref

# 2026-01-01 00:00:00 UTC
EPOCH = 1767225600.0


class Clock:
    """Holds its timers weakly: a timer nothing else refers to is gone and never fires."""

    def __init__(self, start=EPOCH):
        self.now_ms = start * 1000.0
        self._queue = []
        self._order = itertools.count()

    def time(self):
        """Wall-clock seconds since the epoch, as time.time gives them."""
        return self.now_ms / 1000.0

    def schedule(self, timer, due_ms):
        entry = [due_ms, next(self._order), weakref.ref(timer)]
        heapq.heappush(self._queue, entry)
        return entry

    @staticmethod
    def cancel(entry):
        entry[2] = None

    def next_due(self):
        while self._queue and _timer(self._queue[0]) is None:
            heapq.heappop(self._queue)
        return self._queue[0][0] if self._queue else None

    def advance(self, ms):
        """Moves the clock on by `ms`, firing every timer that falls due on the way."""
        target = self.now_ms + ms
        while True:
            due = self.next_due()
            if due is None or due > target:
                break
            timer = _timer(heapq.heappop(self._queue))
            self.now_ms = max(self.now_ms, due)
            if timer is not None:
                timer._expire()
        self.now_ms = target

    def run_until_idle(self, limit_ms=24 * 3600 * 1000):
        """Fires timers in order until none is pending (or `limit_ms` has passed)."""
        end = self.now_ms + limit_ms
        while True:
            due = self.next_due()
            if due is None or due > end:
                return
            self.advance(max(0.0, due - self.now_ms))

    def reset(self, start=EPOCH):
        self.__init__(start)


def _timer(entry):
    """The entry's timer; None once it is cancelled or the timer is gone."""
    return None if entry[2] is None else entry[2]()


clock = Clock()


class VirtualTime:
    """A stand-in for the `time` module whose wall clock is the virtual one."""

    def __init__(self, source=clock):
        self._clock = source

    def time(self):
        return self._clock.time()

    def localtime(self, secs=None):
        return _real_time.localtime(self._clock.time() if secs is None else secs)

    def strftime(self, fmt, t=None):
        return _real_time.strftime(fmt, self.localtime() if t is None else t)

    def __getattr__(self, name):
        return getattr(_real_time, name)


time = VirtualTime()
