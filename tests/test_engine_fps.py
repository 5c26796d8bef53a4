import time
import unittest
from decimal import Decimal
from fractions import Fraction

import vclock
from Components.config import config

from playback import Doubling, Playback, clock, e2_utils, line, telestrip
from support import outcome

RULE = "-" * 70
ENTRIES = {24.0: "manualRatio24000to24000", 30.0: "manualRatio30000to30000"}


def header():
    return "[%s] --- DEBUG STATUS FPS & RATIO ---" % time.strftime("%H:%M:%S", time.localtime(vclock.clock.time()))


class Ratio(unittest.TestCase):
    def setUp(self):
        self.dvb = config.plugins.lyrata.dvb
        self.saved = {name: getattr(self.dvb, name).value for name in ENTRIES.values()}

    def tearDown(self):
        for name, value in self.saved.items():
            getattr(self.dvb, name).value = value

    def test_set_subs_fps(self):
        self.dvb.manualRatio24000to24000.value = [1, 2]
        # (video, subtitles, ratio)
        for video, subs, ratio in [(25.0, 25.0, 0.9591), (50.0, 50.0, 0.9591), (23.976, 23.976, 1.0),
                                   (25.0, 23.976, 23.976 / 25.0), (24.00005, 24.0, 1.0002),
                                   (24.0002, 24.0, 24.0 / 24.0002), (24.0, 25.0, 25.0 / 24.0), (25, 20, 0.8)]:
            with self.subTest(video=video, subs=subs):
                p = Playback([line(0, 2000, "A")], video_fps=video)
                p.engine.setSubsFps(subs)
                self.assertEqual(p.engine.fpsRatio, ratio)
                self.assertIs(type(p.engine.fpsRatio), float)
                self.assertIs(p.engine.getNominalSubsFps(), subs)
                self.assertEqual(p.printed[0], "[SubsEngineDVB] setSubsFps - setting fps to " + str(subs))

    def test_entry_value_that_is_not_a_pair(self):
        entry = self.dvb.manualRatio30000to30000
        for value, ratio in [("0.95", 0.95), (1.25, 1.25)]:
            with self.subTest(value=value):
                entry._value = value
                p = Playback([line(0, 2000, "A")], video_fps=30.0)
                p.engine.setSubsFps(30.0)
                self.assertEqual(p.engine.fpsRatio, ratio)
        entry._value = "x"
        p = Playback([line(0, 2000, "A")], video_fps=30.0)
        p.engine.start()
        with self.assertRaises(ValueError):
            p.engine.setSubsFps(30.0)
        # the quotient is already set and the timers stopped
        self.assertEqual(p.engine.fpsRatio, 1.0)
        self.assertIs(type(p.engine.fpsRatio), float)
        self.assertIsNone(clock.next_due())

    def test_ticks_are_divided_before_the_ratio(self):
        # at 0.9591, 2100000 ticks are 22378.999999999996 ms; multiplying first would give 22379.0
        lines = [line(0, 0, "A", duration=500), {"start": 2100000, "end": 2190000, "duration": 1000, "text": "B"},
                 {"start": 2300000, "end": 2400000, "duration": 1000, "text": "C"}]
        p = Playback(lines)
        p.engine.setSubsFps(25.0)
        self.assertEqual(p.engine.fpsRatio, 0.9591)
        self.assertEqual(p.engine.getSubtitlesList()[1]["start"], 2100000 / 90000.0 * 0.9591)
        # the backward scan stops on B: its scaled start is not after the time
        p.engine.seekTo(2100000 / 90.0 * 0.9591)
        self.assertEqual(p.engine.position, 1)
        p.engine.position = 0
        p.engine.start()
        clock.advance(479)
        self.assertEqual(p.starts("waitTimer"), [(22378, True)])
        self.assertEqual(p.engine.toTime, p.engine.reftime + 2100000 / 90.0 * 0.9591)

    def test_at_creation_the_hidden_renderer_gets_the_first_line(self):
        p = Playback([line(0, 2000, "A"), line(3000, 4000, "B")])
        p.engine.setSubsFps(25.0)
        self.assertEqual(p.history(), [(0, "show", "A")])
        self.assertFalse(p.renderer.shown)
        self.assertIsNone(clock.next_due())
        self.assertEqual(p.printed[1], RULE)

    def test_while_playing_the_line_is_timed_afresh(self):
        p = Playback([line(0, 2000, "A"), line(3000, 4000, "B")])
        p.engine.start()
        clock.advance(500)
        p.engine.setSubsFps(23.976)
        self.assertEqual(p.history(), [(0, "show", "A"), (500, "show", "A")])
        self.assertEqual(p.engine.reftime, clock.now_ms)
        self.assertEqual(p.starts("hideTimer")[-1], (1918, True))
        self.assertEqual(p.engine.getSubsFps(), 23.976)
        self.assertEqual(str(p.engine.getSubsFps()), "23.976")

    def test_without_a_usable_video_rate_nothing_changes(self):
        lines = [line(0, 2000, "A"), line(3000, 4000, "B")]

        def playing():
            p = Playback([dict(sub) for sub in lines])
            p.engine.setSubsFps(23.976)
            p.engine.start()
            clock.advance(500)
            return p

        unchanged = playing()
        unchanged.run()
        for video in [None, 0, -1, float("nan"), float("inf")]:
            with self.subTest(video=video):
                p = playing()
                e2_utils.video_fps = video
                del p.printed[:]
                p.engine.setSubsFps(25.0)
                self.assertEqual(p.printed, ["[SubsEngineDVB] setSubsFps - setting fps to 25.0",
                                             "[SubsEngineDVB] setSubsFps - cannot get video fps!"])
                self.assertEqual((p.engine.fpsRatio, p.engine.nominalSubsFps), (23.976 / 25.0, 25.0))
                self.assertIsNone(p.engine.getSubsFps())
                p.run()
                self.assertEqual(p.history(), unchanged.history())


class Rows(unittest.TestCase):
    def test_rows(self):
        lines = [{"start": 90000, "end": 270000, "duration": 2000, "rows": [{"text": "A"}, {"text": "B"}],
                  "text": "ignored"},
                 {"start": 360000, "end": 450000, "duration": 1000},
                 line(6000, 7000, "C")]
        copies = [dict(sub) for sub in lines]
        p = Playback(lines)
        rows = p.engine.getSubtitlesList()
        self.assertEqual(rows, [{"index": 0, "text": "A\nB", "start": 1.0, "end": 3.0},
                                {"index": 1, "text": "", "start": 4.0, "end": 5.0},
                                {"index": 2, "text": "C", "start": 6.0, "end": 7.0}])
        self.assertEqual(list(rows[0]), ["index", "text", "start", "end"])
        self.assertEqual(lines, copies)
        p.engine.fpsRatio = 2
        self.assertEqual([(r["start"], r["end"]) for r in p.engine.getSubtitlesList()],
                         [(2.0, 6.0), (8.0, 10.0), (12.0, 14.0)])
        self.assertIsNot(p.engine.getSubtitlesList(), p.engine.getSubtitlesList())


class CountingRatio(telestrip.SubsEngineDVB):
    reads = 0

    @property
    def fpsRatio(self):
        self.reads += 1
        return self._ratio

    @fpsRatio.setter
    def fpsRatio(self, value):
        self._ratio = value


class ExactTicks(int):
    """Ticks that divide exactly."""
    def __truediv__(self, other):
        return Fraction(int(self)) / Fraction(other)


class RowTimes(unittest.TestCase):
    def test_the_ratio_is_read_once_for_each_row(self):
        p = Playback([line(0, 1000, "A"), line(2000, 3000, "B"), line(4000, 5000, "C")], engine_class=CountingRatio)
        p.engine.reads = 0
        p.engine.getSubtitlesList()
        self.assertEqual(p.engine.reads, 3)

    def test_times_are_pythons_arithmetic(self):
        big = 2 ** 53 * 3 + 1
        ticks = [90000, 0, 45000.5, -0.0, float("nan"), float("inf"), big, 10 ** 400, True, Fraction(135000, 7),
                 Decimal(90000), ExactTicks(90000)]
        ratios = [1, 3, 0.9591, 1.0, True, Fraction(1001, 1000), big, 10 ** 400, -0.0]
        p = Playback([line(0, 0, "A")])
        for tick in ticks:
            for ratio in ratios:
                with self.subTest(ticks=tick, ratio=ratio):
                    p.engine.setSubsList([{"start": tick, "end": tick, "text": "A"}])
                    p.engine.fpsRatio = ratio
                    expected = outcome(lambda: tick / 90000.0 * ratio)
                    self.assertEqual(outcome(lambda: p.engine.getSubtitlesList()[0]["start"]), expected)
                    self.assertEqual(outcome(lambda: p.engine.getSubtitlesList()[0]["end"]), expected)

    def test_lines_of_a_dict_subclass_are_read_through_their_subscript(self):
        lines = [line(1000, 3000, "A"), line(4000, 5000, "B")]
        halves = [Doubling(sub) for sub in lines]
        self.assertEqual(Playback(halves).engine.getSubtitlesList(), Playback(lines).engine.getSubtitlesList())
        with self.assertRaises(KeyError) as caught:
            Playback([{"end": 0, "text": "A"}]).engine.getSubtitlesList()
        self.assertEqual(caught.exception.args, ("start",))


class StatusDump(unittest.TestCase):
    def test_dump(self):
        lines = [{"start": 335295000, "end": 335452500, "duration": 1750, "text": "  Hello there  \nsecond row"},
                 {"start": 3789, "end": 90000 * 86401, "duration": 1000, "rows": [{"text": " x "}]},
                 line(6000, 7000)]
        p = Playback(lines, video_fps=24.0)
        p.engine.setSubsFps(24.0)
        self.assertEqual(p.printed, [
            "[SubsEngineDVB] setSubsFps - setting fps to 24.0",
            RULE,
            header(),
            "Video FPS (Detected): 24.000",
            "Subs FPS (Nominal/Set): 24.000",
            "Calculated FPS Ratio: 1.0000",
            "\n--- Prvih 5 korigiranih titlova (Start/End Time) ---",
            "#000 | Start: 01:02:05.500   | End: 01:02:07.250   | Text: Hello there",
            "#001 | Start: 00:00:00.042   | End: 00:00:01.000   | Text: x",
            "#002 | Start: 00:00:06.000   | End: 00:00:07.000   | Text: ",
            RULE])

    def test_nominal_rate_unset_and_long_or_empty_lists(self):
        p = Playback([line(i * 1000, i * 1000 + 500, "L%d" % i) for i in range(12)], video_fps=50.0)
        p.engine.print_current_fps_status()
        self.assertEqual(p.printed[3], "Subs FPS (Nominal/Set): 50.000")
        self.assertEqual([text[:4] for text in p.printed[6:-1]], ["#000", "#001", "#002", "#003", "#004"])
        self.assertEqual(p.printed[-2], "#004 | Start: 00:00:04.000   | End: 00:00:04.500   | Text: L4")
        p = Playback([])
        p.engine.print_current_fps_status()
        self.assertEqual(p.printed[5:], ["Lista titlova nije dostupna ili je prazna.", RULE])

    def test_a_row_time_that_cannot_be_shown_fails_the_dump(self):
        # the start is formatted before the end
        p = Playback([{"start": float("nan"), "end": float("inf"), "duration": 1000, "text": "A"}])
        with self.assertRaisesRegex(ValueError, "NaN"):
            p.engine.print_current_fps_status()


if __name__ == "__main__":
    unittest.main()
