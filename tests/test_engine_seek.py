import unittest
from decimal import Decimal
from fractions import Fraction

from playback import Doubling, Playback, clock, line
from support import outcome

# scaled starts 1000, 3000, 7000, 9000 ms; each line lasts 1000 ms
LINES = [line(1000, 2000, "A"), line(3000, 4000, "B"), line(7000, 8000, "C"), line(9000, 10000, "D")]
# (time, position) of seekTo from line 1: after the end, before the start, forward and backward scans
SEEK_TO = [(10000, 3), (9000.5, 3), (500, 0), (1000, 0), (3000, 1), (7000, 2),
           (4000, 2), (6000, 1), (5000, 1), (4999, 2), (9000, 3)]
# (from, time, position) of seekRelative: starts are compared going forward, ends going back
SEEK_RELATIVE = [(2, 60000, 3), (1, -60000, 0), (0, 2000, 1), (0, 2001, 2),
                 (3, -1000, 2), (3, -1001, 1), (0, -5, 0), (3, 5, 3), (2, 0, 2)]
BIG = 2 ** 53


def playback(position=0, playing=False, lines=LINES):
    p = Playback([dict(sub) for sub in lines])
    p.engine.position = position
    if playing:
        p.engine.start()
    p.events.clear()
    p.printed.clear()
    return p


class SeekTo(unittest.TestCase):
    def test_lands_on(self):
        for time, position in SEEK_TO:
            with self.subTest(time=time):
                p = playback(position=1)
                p.engine.seekTo(time)
                self.assertEqual(p.engine.position, position)
                self.assertEqual(p.printed, ["[SubsEngineDVB] seekTo, position before seek: 1",
                                             "[SubsEngineDVB] seekTo, position after seek: %d" % position])
                self.assertEqual(p.events, [("position", position), ("render", "ABCD"[position])])

    def test_scaled_by_the_ratio(self):
        p = playback()
        p.engine.seekTo(6500)
        self.assertEqual(p.engine.position, 1)
        p.engine.fpsRatio = 2
        p.engine.seekTo(6500)
        self.assertEqual(p.engine.position, 2)

    def test_after_the_end_takes_the_first_line_equal_to_the_last(self):
        p = playback(lines=[line(1000, 2000, "A"), line(9000, 10000, "D"), line(9000, 10000, "D")])
        p.engine.seekTo(20000)
        self.assertEqual(p.engine.position, 1)

    def test_paused_displays_and_arms_nothing(self):
        p = playback()
        p.engine.seekTo(6000)
        self.assertEqual(p.history(), [(0, "show", "B")])
        self.assertIsNone(clock.next_due())
        self.assertFalse(hasattr(p.engine, "reftime"))

    def test_playing_times_afresh(self):
        p = playback(playing=True)
        clock.advance(1500)
        p.engine.seekTo(8500)
        self.assertEqual(p.history()[-1], (1500, "show", "C"))
        self.assertEqual((p.engine.reftime, p.engine.refposition, p.engine.delay), (clock.now_ms, 2, 0))
        self.assertFalse(p.engine.waitTimer.isActive())
        self.assertEqual(p.starts("hideTimer")[-1], (1000, True))
        self.assertFalse(p.engine.isPaused())


class SeekRelative(unittest.TestCase):
    def test_lands_on(self):
        for start, time, position in SEEK_RELATIVE:
            with self.subTest(start=start, time=time):
                p = playback(position=start)
                p.engine.seekRelative(time)
                self.assertEqual(p.engine.position, position)
                self.assertEqual(p.printed, ["[SubsEngine] seekRelative, position before seek: %d" % start,
                                             "[SubsEngine] seekRelative, position after seek: %d" % position])
                self.assertEqual(p.events, [("position", position), ("render", "ABCD"[position])])

    def test_back_by_less_than_the_gap_moves_one_line(self):
        p = playback(position=2)
        p.engine.seekRelative(-500)
        self.assertEqual(p.engine.position, 1)

    def test_zero_while_playing_shows_the_line_again_timed_from_now(self):
        p = playback(position=1, playing=True)
        clock.advance(700)
        p.engine.seekRelative(0)
        self.assertEqual(p.history(), [(0, "show", "B"), (700, "show", "B")])
        self.assertEqual(p.engine.reftime, clock.now_ms)
        self.assertEqual(p.starts("hideTimer")[-1], (1000, True))
        clock.advance(999)
        self.assertTrue(p.renderer.subShown)


class Doubled(int):
    """Ticks that divide as twice their value."""
    def __truediv__(self, other):
        return 2 * int(self) / other


class Wrapping(list):
    """A list of lines stored as halves, given out doubled by its subscript."""
    def __init__(self, lines):
        super().__init__(dict(sub, start=sub["start"] // 2, end=sub["end"] // 2) for sub in lines)

    def __getitem__(self, index):
        sub = super().__getitem__(index)
        return dict(sub, start=2 * sub["start"], end=2 * sub["end"])

    def index(self, sub):
        return [self[i] for i in range(len(self))].index(sub)


def times(kind):
    """Each line's times made into `kind`."""
    return [dict(sub, start=kind(sub["start"]), end=kind(sub["end"])) for sub in LINES]


def as_given(time):
    return time


class OtherTypes(unittest.TestCase):
    """Lines, times and ratios of other types seek as Python's arithmetic and subscripts place them."""

    def assert_lands_as_with_int_ticks(self, make, ratio=1, time_kind=as_given):
        for time, position in SEEK_TO:
            with self.subTest(seekTo=time):
                p = playback(position=1)
                p.engine.setSubsList(make())
                p.engine.fpsRatio = ratio
                p.engine.seekTo(time_kind(time))
                self.assertEqual(p.engine.position, position)
        for start, time, position in SEEK_RELATIVE:
            with self.subTest(seekRelative=time, start=start):
                p = playback(position=start)
                p.engine.setSubsList(make())
                p.engine.fpsRatio = ratio
                p.engine.seekRelative(time_kind(time))
                self.assertEqual(p.engine.position, position)

    def test_lines_and_times(self):
        cases = {
            "float ticks": lambda: times(float),
            "Fraction ticks": lambda: times(Fraction),
            "int subclass ticks": lambda: times(lambda ticks: Doubled(ticks // 2)),
            "dict subclass lines": lambda: [Doubling(sub) for sub in LINES],
            "list subclass": lambda: Wrapping(LINES),
        }
        for name, make in cases.items():
            with self.subTest(name):
                self.assert_lands_as_with_int_ticks(make)

    def test_ratios_and_times(self):
        cases = [(lambda: times(lambda ticks: 2 * ticks), Fraction(1, 2), as_given), (lambda: times(int), 1.0, as_given),
                 (lambda: times(int), True, as_given), (lambda: times(int), 1, Fraction), (lambda: times(int), 1, float),
                 (lambda: [Doubling(sub, half=lambda ticks: Fraction(ticks, 2)) for sub in LINES], 1, Fraction)]
        for make, ratio, time_kind in cases:
            with self.subTest(ratio=ratio, time_kind=time_kind):
                self.assert_lands_as_with_int_ticks(make, ratio, time_kind)

    def test_integers_beyond_doubles(self):
        # scaled starts BIG and about BIG + 1000: BIG + 1 is after the first, which BIG + 1 made a double is not
        lines = [dict(line(0, 0, "A"), start=BIG * 90, end=BIG * 90),
                 dict(line(0, 0, "B"), start=(BIG + 1000) * 90, end=(BIG + 1000) * 90)]
        for time, position in [(BIG + 1, 1), (BIG, 0), (10 ** 30, 1), (-10 ** 30, 0)]:
            with self.subTest(time=time):
                p = playback(lines=lines)
                p.engine.seekTo(time)
                self.assertEqual(p.engine.position, position)
        p = playback(lines=lines)
        p.engine.seekRelative(BIG)
        self.assertEqual(p.engine.position, 1)

    def test_errors_are_pythons(self):
        def without_start(lines):
            del lines[2]["start"]
            return lines

        cases = [
            (times(Decimal), 5000, lambda: Decimal(90000) / 90.0),
            ([{"end": 0, "text": "A"}] + LINES, 5000, lambda: {}["start"]),
            (without_start([Doubling(sub) for sub in LINES]), 4000, lambda: {}["start"]),
            (without_start([dict(sub) for sub in LINES]), 4000, lambda: {}["start"]),
            (LINES, "5000", lambda: "5000" > 9000.0),
        ]
        for lines, time, python in cases:
            with self.subTest(time=time, python=python):
                p = playback()
                p.engine.setSubsList(lines)
                self.assertEqual(outcome(p.engine.seekTo, time), outcome(python))
                self.assertEqual(p.engine.position, 0)


class Scans(unittest.TestCase):
    def test_a_line_dropped_while_its_time_is_looked_up(self):
        class Colliding:
            """A key that the look-up of "start" compares, which then empties its list."""
            emptied = None

            def __hash__(self):
                return hash("start")

            def __eq__(self, other):
                if self.emptied is not None:
                    self.emptied.clear()
                return False

        key = Colliding()
        p = Playback([{key: None, **line(1000, 2000, "A")}, line(3000, 4000, "B")])
        key.emptied = p.engine.subsList
        self.assertEqual(outcome(p.engine.seekTo, 5000), outcome(lambda: [][-1]))


class Steps(unittest.TestCase):
    def test_next_while_shown_moves_on(self):
        p = playback(position=1, playing=True)
        p.engine.toNextSub()
        self.assertEqual(p.events, [("position", 2), ("render", "C")])
        self.assertTrue(p.engine.hideTimer.isActive())

    def test_next_while_waiting_shows_the_coming_line(self):
        p = playback(playing=True)
        clock.advance(1000)
        self.assertEqual((p.engine.position, p.renderer.subShown), (1, False))
        p.events.clear()
        p.engine.toNextSub()
        self.assertEqual(p.events, [("render", "B")])
        self.assertFalse(p.engine.waitTimer.isActive())

    def test_next_at_the_last_line_and_prev_at_the_first_stay(self):
        p = playback(position=3)
        p.engine.renderSub()
        p.engine.toNextSub()
        p.engine.position = 0
        p.events.clear()
        p.engine.toPrevSub()
        self.assertEqual(p.events, [("render", "A")])
        self.assertEqual([text for _, _, text in p.history()], ["D", "D", "A"])

    def test_prev_while_waiting_shows_the_line_that_ended(self):
        p = playback(playing=True)
        clock.advance(1000)
        p.events.clear()
        p.engine.toPrevSub()
        self.assertEqual(p.events, [("position", 0), ("render", "A")])
        self.assertFalse(p.engine.waitTimer.isActive())
        self.assertEqual(p.starts("hideTimer")[-1], (1000, True))


if __name__ == "__main__":
    unittest.main()
