"""Reference-leak soak of the telestrip engine: playing and seeking through a
long list, and engines made, played and closed."""

import random
import unittest

import soak
from playback import Playback, clock, line, telestrip

# 400 lines, one every 3 s, with gaps both shorter and longer than 200 ms
LONG = [line(i * 3000, i * 3000 + 2000 + (i % 3) * 450, "line %d" % i) for i in range(400)]
END_MS = 400 * 3000


def forget(p):
    """Drops what the stand-in host recorded, so that only the modules' own allocations remain."""
    del p.renderer.history[:], p.printed[:], p.events[:]
    for timer in ("waitTimer", "hideTimer"):
        if hasattr(p.engine, timer):
            del getattr(p.engine, timer).starts[:]


@soak.counting
class Engine(unittest.TestCase):
    def test_playing_and_seeking_through_a_long_list(self):
        p = Playback([dict(sub) for sub in LONG])
        p.engine.start()
        rng = random.Random(5)

        def cycle():
            p.engine.seekTo(rng.randrange(-1000, END_MS + 1000))
            clock.advance(rng.randrange(8000))
            p.engine.seekRelative(rng.choice((-60000, -2500, 0, 2500, 60000)))
            p.engine.toNextSub()
            clock.advance(rng.randrange(3000))
            p.engine.toPrevSub()
            p.engine.pause()
            p.engine.resume()
            p.engine.getCurrentSub()
            forget(p)

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(200), warmup=soak.scaled(100))
        p.engine.close()

    def test_engines_made_played_and_closed(self):
        p = Playback([])
        lines = [dict(sub) for sub in LONG[:40]]

        def cycle():
            engine = telestrip.SubsEngineDVB(p.session, None, p.renderer)
            engine.setSubsList(lines)
            engine.setSubsFps(23.976)
            engine.start()
            clock.advance(7000)
            engine.seekTo(50000)
            engine.seekRelative(-4000)
            engine.getSubtitlesList()
            engine.close()
            del p.renderer.history[:], p.printed[:]

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(100), warmup=soak.scaled(50))


if __name__ == "__main__":
    soak.main()
