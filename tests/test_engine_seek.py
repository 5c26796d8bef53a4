import unittest

from playback import Playback, clock, line

# scaled starts 1000, 3000, 7000, 9000 ms; each line lasts 1000 ms
LINES = [line(1000, 2000, "A"), line(3000, 4000, "B"), line(7000, 8000, "C"), line(9000, 10000, "D")]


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
        # (time, position): after the end, before the start, forward and backward scans
        for time, position in [(10000, 3), (9000.5, 3), (500, 0), (1000, 0), (3000, 1), (7000, 2),
                               (4000, 2), (6000, 1), (5000, 1), (4999, 2), (9000, 3)]:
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
        # (from, time, position): starts are compared going forward, ends going back
        for start, time, position in [(2, 60000, 3), (1, -60000, 0), (0, 2000, 1), (0, 2001, 2),
                                      (3, -1000, 2), (3, -1001, 1), (0, -5, 0), (3, 5, 3), (2, 0, 2)]:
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
