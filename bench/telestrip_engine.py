"""Cost of the subtitle engine: plays a 5,000-line list start to finish on the
virtual clock, then seeks across it 10,000 times (absolute and by a minute).

    python3.13 bench/telestrip_engine.py

Build first (scripts/test or cmake --build build); the modules are taken from
build/modules unless STB_MODULE_DIR says otherwise.
"""

import os
import random
import sys
import time as real_time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path[:0] = [os.path.join(ROOT, "host"), os.path.join(ROOT, "tests")]

import support  # noqa: E402
import vclock  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

LINES = 5000
SEEKS = 10000


def lines():
    """Lines 2.0 s long every 3.1 s; every tenth is followed 150 ms later by the next."""
    subs, start = [], 0
    for i in range(LINES):
        subs.append({"start": start * 90, "end": (start + 2000) * 90, "duration": 2000, "text": "line %d" % i})
        start += 2150 if i % 10 == 0 else 3100
    return subs


def engine(telestrip, subs):
    from subspackage.subtitles import SubsScreen
    clock.reset()
    session = Session()
    renderer = session.instantiateDialog(SubsScreen, None)
    e = telestrip.SubsEngineDVB(session, None, renderer)
    e.setSubsList(subs)
    return e, renderer


def timed(calls):
    """Seconds taken by call(argument) for each pair."""
    began = real_time.perf_counter()
    for call, argument in calls:
        call(argument)
    return real_time.perf_counter() - began


def play(telestrip, subs):
    e, renderer = engine(telestrip, subs)
    began = real_time.perf_counter()
    e.start()
    clock.run_until_idle(LINES * 4000)
    spent = real_time.perf_counter() - began
    shown = sum(1 for _, kind, _ in renderer.history if kind == "show")
    assert shown == LINES and e.position == LINES - 1, (shown, e.position)
    return spent


def seek(telestrip, subs):
    e, _ = engine(telestrip, subs)
    e.start()
    rng = random.Random(7)
    end = subs[-1]["start"] / 90.0
    absolute = timed([(e.seekTo, rng.uniform(-1000, end + 1000)) for _ in range(SEEKS)])
    relative = timed([(e.seekRelative, rng.choice((-60000, 60000))) for _ in range(SEEKS)])
    return absolute, relative


def main():
    telestrip = support.load("telestrip")
    telestrip.time = vclock.time
    telestrip.print = lambda *args: None
    subs = lines()
    played = play(telestrip, subs)
    absolute, relative = seek(telestrip, subs)
    print("playback:     %d lines in %.3f s, %.1f us per line" % (LINES, played, played / LINES * 1e6))
    print("seekTo:       %d seeks in %.3f s, %.1f us per seek" % (SEEKS, absolute, absolute / SEEKS * 1e6))
    print("seekRelative: %d seeks of a minute in %.3f s, %.1f us per seek" % (SEEKS, relative, relative / SEEKS * 1e6))
    print("(the engine's prints go to a no-op; timers run on the virtual clock)")


if __name__ == "__main__":
    main()
