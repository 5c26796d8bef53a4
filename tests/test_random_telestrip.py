"""Seeded random input for the telestrip engine and controller: odd but
well-typed subtitle lines, frame-rate settings at their limits, and badly
typed values a caller could pass. Only the engine's own results or an
ordinary Python exception may come out."""

import math
import os
import random
import tempfile
import unittest

import soak
from Components.config import config
from controlling import Controlled, clock, line, telestrip
from playback import Playback
from session import Session

TICKS = [0, 1, -1, 89, 90, -90000, 2 ** 31, -(2 ** 31), 2 ** 63, 10 ** 15, -(10 ** 15), 10 ** 30]
TEXTS = ["", " ", "\n", "a", "\n\n", "\u00e9\u4e2d\U0001f600", "x" * 5000, "\x00\x1b[31m", "line\r\nnext"]
DURATIONS = [0, -1, 1, 2000, -(10 ** 9), 10 ** 9, 0.5, -0.5, 10 ** 20]

# what odd values may fairly raise: arithmetic, conversion, time and index errors
ORDINARY = (ArithmeticError, ValueError, TypeError, OSError, IndexError, KeyError, AttributeError)


def odd_line(rng):
    start = rng.choice(TICKS) if rng.random() < 0.4 else rng.randrange(-10 ** 6, 10 ** 7)
    end = rng.choice(TICKS) if rng.random() < 0.3 else start + rng.randrange(-1000, 10 ** 6)
    duration = rng.choice(DURATIONS) if rng.random() < 0.4 else rng.randrange(0, 5000)
    return {"start": start, "end": end, "duration": duration, "text": rng.choice(TEXTS)}


def odd_lines(rng, count):
    lines = [odd_line(rng) for _ in range(count)]
    if rng.random() < 0.5:
        lines.sort(key=lambda sub: sub["start"])
    return lines


def attempt(call, *args):
    """Runs call(*args); an ordinary exception is an allowed outcome."""
    try:
        return call(*args)
    except ORDINARY:
        return None


def drive(p, rng, steps):
    """Plays, seeks and steps the engine at random, the clock moving on."""
    engine = p.engine
    actions = [engine.start, engine.pause, engine.resume, engine.toNextSub, engine.toPrevSub,
               engine.getCurrentSub, engine.renderSub, engine.hideSub, engine.getSubtitlesList,
               engine.print_current_fps_status]
    for _ in range(steps):
        roll = rng.random()
        if roll < 0.3:
            attempt(rng.choice(actions))
        elif roll < 0.5:
            attempt(engine.seekTo, rng.choice([0, -1, 10 ** 12, -(10 ** 12), rng.uniform(-1e6, 1e8), math.inf]))
        elif roll < 0.7:
            attempt(engine.seekRelative, rng.choice([0, 60000, -60000, 10 ** 12, -(10 ** 12), rng.randrange(-9999, 9)]))
        elif roll < 0.8:
            attempt(engine.setSubsFps, rng.choice([23.976, 25.0, 50.0, 0.001, 1e300]))
        else:
            attempt(clock.advance, rng.choice([0, 1, 50, 1000, 60000, 10 ** 7]))
        del p.renderer.history[:], p.printed[:], p.events[:]


class OddLines(unittest.TestCase):
    def test_random_lists_played_and_sought(self):
        rng = random.Random(11)
        for _ in range(soak.scaled(300)):
            lines = odd_lines(rng, rng.randrange(0, 25))
            p = Playback(lines)
            drive(p, rng, 30)
            attempt(p.engine.close)
            clock.reset()

    def test_long_list(self):
        rng = random.Random(12)
        lines = [line(i * 1000, i * 1000 + 800, rng.choice(TEXTS[:6])) for i in range(soak.scaled(20000))]
        p = Playback(lines)
        p.engine.start()
        for time in (-1, 0, 7_500_000, 10 ** 9, 19_999_000, 12_345_678.5):
            p.engine.seekTo(time)
            self.assertTrue(0 <= p.engine.position < len(lines))
        p.engine.seekRelative(10 ** 9)
        self.assertEqual(p.engine.position, len(lines) - 1)
        p.engine.seekRelative(-(10 ** 9))
        self.assertEqual(p.engine.position, 0)
        clock.advance(60000)
        self.assertEqual(len(p.engine.getSubtitlesList()), len(lines))
        p.engine.close()

    def test_the_edges_of_one_line(self):
        # (start, end, duration): zero, negative, reversed and huge times
        for start, end, duration in [(0, 0, 0), (-90000, -45000, 500), (90000, 0, -1), (0, 10 ** 30, 10 ** 20),
                                     (10 ** 30, 10 ** 30 + 90, 1)]:
            with self.subTest(start=start, end=end, duration=duration):
                lines = [{"start": start, "end": end, "duration": duration, "text": ""}] * 3
                p = Playback(lines)
                attempt(p.engine.start)
                attempt(clock.advance, 10 ** 6)
                attempt(p.engine.seekTo, 0)
                attempt(p.engine.seekRelative, -1)
                self.assertIn(p.engine.position, (0, 1, 2))
                p.engine.close()
                clock.reset()


class Settings(unittest.TestCase):
    def setUp(self):
        self.dvb = config.plugins.lyrata.dvb
        self.saved = self.dvb.manualRatio25000to25000._value

    def tearDown(self):
        self.dvb.manualRatio25000to25000._value = self.saved

    def test_manual_ratio_at_and_beyond_its_limits(self):
        lines = [line(0, 2000, "A"), line(2100, 3000, "B"), line(9000, 9500, "C")]
        for value in ([0, 0], [2, 9999], [0, 1], [-1, 5], [10 ** 6, 0], [3, -9999], [10 ** 400, 0]):
            with self.subTest(value=value):
                self.dvb.manualRatio25000to25000._value = value
                p = Playback([dict(sub) for sub in lines])
                p.engine.start()
                attempt(p.engine.setSubsFps, 25.0)
                attempt(clock.advance, 20000)
                attempt(p.engine.seekTo, 5000)
                p.engine.close()
                clock.reset()


class BadlyTyped(unittest.TestCase):
    VALUES = [None, "", "25", b"25", [], {}, (1,), object(), math.nan, -math.inf, 1j, True, 2 ** 100]

    def test_engine_arguments(self):
        for value in self.VALUES:
            with self.subTest(value=value):
                p = Playback([line(0, 2000, "A"), line(3000, 4000, "B")])
                p.engine.start()
                for call in (p.engine.seekTo, p.engine.seekRelative, p.engine.setSubsFps, p.engine.setPosition):
                    attempt(call, value)
                attempt(clock.advance, 10000)
                p.engine.close()
                clock.reset()

    def test_lists_of_the_wrong_shape(self):
        shapes = [{}, "text", [None], [{}], [{"start": "0", "end": "1", "duration": "2", "text": 3}],
                  [{"start": None, "end": None, "duration": None, "text": None}], ({"start": 0},),
                  [{"start": 0, "end": 90, "duration": 1, "text": "x", "rows": [{"text": 5}]}]]
        for subs in shapes:
            with self.subTest(subs=subs):
                p = Playback(subs)
                drive(p, random.Random(13), 20)
                attempt(p.engine.close)
                clock.reset()


class Controller(unittest.TestCase):
    ACTIONS = ["showHideStatus", "playPauseSub", "pauseSub", "resumeSub", "restartSub", "nextSub", "nextSubMinute",
               "prevSub", "prevSubMinute", "eventSync", "changeFps", "openSubtitleChooser", "nextSubManual",
               "prevSubManual"]

    def test_random_actions_over_odd_lines_and_events(self):
        rng = random.Random(14)
        for _ in range(soak.scaled(100)):
            lines = odd_lines(rng, rng.randrange(1, 12))
            p = attempt(Controlled, lines, rng.random() < 0.5, rng.random() < 0.5, rng.choice([None, 25, "x", 0]))
            if p is None:
                clock.reset()
                continue
            attempt(p.set_event, rng.choice(TEXTS), rng.choice(TICKS), rng.choice(TICKS))
            for _ in range(20):
                attempt(p.controller["actions"].press, rng.choice(self.ACTIONS))
                dialog = p.dialog
                if dialog is not p.controller and dialog is not None:
                    attempt(dialog.enter, rng.choice([0, 1, -3, 10 ** 6])) if hasattr(dialog, "enter") \
                        else dialog.close()
                attempt(clock.advance, rng.choice([0, 100, 700, 5000, 60000]))
            attempt(p.controller.close)
            clock.reset()



class SubtitleFiles(unittest.TestCase):
    SAMPLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "samples", "sample.srt")
    TIMES = [b"00:00:01,000 --> 00:00:02,000", b"99:59:59,999 --> 00:00:00,000", b"00:00:00,000 --> 00:00:00,000",
             b"-1:00:00,000 --> 00:00:01,000", b"00:00:01,000-->00:00:02,000", b"1:2:3,4 --> 5:6:7,8", b"x --> y"]

    def random_file(self, rng, sample):
        roll = rng.random()
        if roll < 0.3:
            return bytes(rng.randrange(256) for _ in range(rng.randrange(200)))
        if roll < 0.6:
            cut = rng.randrange(len(sample))
            return sample[:cut] + bytes(rng.randrange(256) for _ in range(rng.randrange(8))) + sample[cut + 3:]
        blocks = [b"%d\n%s\n%s\n" % (n, rng.choice(self.TIMES), rng.choice([b"", b"text", b"\xc4\x8d", b"\r"]))
                  for n in range(rng.randrange(1, 8))]
        return b"\n".join(blocks)

    def test_random_files_through_the_entry(self):
        rng = random.Random(15)
        with open(self.SAMPLE, "rb") as f:
            sample = f.read()
        folder = tempfile.TemporaryDirectory(prefix="subs-")
        self.addCleanup(folder.cleanup)
        path = os.path.join(folder.name, "random.srt")
        for _ in range(soak.scaled(150)):
            with open(path, "wb") as f:
                f.write(self.random_file(rng, sample))
            clock.reset()
            telestrip.print = lambda *args: None
            session = Session()
            attempt(telestrip.LyrataDVB, session)
            attempt(session.current_dialog.choose, path)
            attempt(clock.advance, rng.choice([0, 1000, 20000]))
            dialog = session.current_dialog
            if isinstance(dialog, telestrip.SubsControllerDVB):
                dialog["actions"].press("exitPlugin")
                session.current_dialog.yes()
            clock.reset()


if __name__ == "__main__":
    unittest.main()
