import unittest

from playback import Playback, clock, line, now, telestrip


class Playing(unittest.TestCase):
    def test_full_playback(self):
        # A to B: a gap of 1000 ms, cleared; B to C: 100 ms (9000 ticks), left on screen
        p = Playback([line(1000, 3000, "A"), line(4000, 6000, "B"), line(6100, 7000, "C")])
        p.engine.start()
        self.assertTrue(p.renderer.shown)
        self.assertFalse(p.engine.isPaused())
        p.run()
        self.assertEqual(p.history(), [(0, "show", "A"), (2000, "hide", "A"), (3000, "show", "B"),
                                       (5100, "show", "C"), (6000, "hide", "C")])
        self.assertEqual(p.events, [("render", "A"), ("hide", "A"), ("position", 1), ("render", "B"),
                                    ("position", 2), ("render", "C"), ("hide", "C")])
        self.assertEqual(p.starts("hideTimer"), [(2000, True), (2000, True), (900, True)])
        self.assertEqual(p.starts("waitTimer"), [(1000, True), (100, True)])
        self.assertEqual(p.printed, ["[SubsEngineDVB] sub shown sooner by 0 ms"] * 2)
        # idle after the last line: nothing armed, still playing
        self.assertIsNone(clock.next_due())
        self.assertFalse(p.engine.isPaused())
        self.assertEqual(p.engine.position, 2)

    def test_callables_run_before_the_renderer(self):
        p = Playback([line(0, 1000, "A"), line(2000, 3000, "B")])
        seen = []
        p.engine.onRenderSub.append(lambda sub: seen.append(("render", p.renderer.subShown)))
        p.engine.onHideSub.append(lambda sub: seen.append(("hide", p.renderer.subShown)))
        p.engine.onPositionUpdate.append(lambda pos: seen.append(("position", p.engine.getPosition())))
        p.engine.start()
        clock.advance(1000)
        self.assertEqual(seen, [("render", False), ("hide", True), ("position", 1)])

    def test_due_times_follow_the_reference_line(self):
        # the wait is a first estimate; the line is shown when reftime + its distance is reached
        p = Playback([line(0, 1000, "A"), line(3000, 4000, "B")])
        p.engine.start()
        p.engine.reftime += 500
        clock.advance(1000)
        self.assertEqual(p.engine.toTime, p.engine.reftime + 3000)
        clock.advance(2000)
        self.assertEqual(p.history()[-1], (1000, "hide", "A"))
        self.assertEqual(p.starts("waitTimer"), [(2000, True), (500, True)])
        clock.advance(500)
        self.assertEqual(p.history()[-1], (3500, "show", "B"))

    def test_gap_rule(self):
        # (end, next start, fpsRatio, cleared): the scaled gap must exceed 18000 ticks
        for end, start, ratio, cleared in [(90000, 108000, 1, False), (90000, 108001, 1, True),
                                           (90000, 99000, 2, False), (90000, 99001, 2, True),
                                           (90000, 126000, 0.5, False), (90000, 126002, 0.5, True)]:
            with self.subTest(end=end, start=start, ratio=ratio):
                p = Playback([{"start": 0, "end": end, "duration": 1000, "text": "A"},
                              {"start": start, "end": start + 90000, "duration": 1000, "text": "B"}])
                p.engine.fpsRatio = ratio
                p.engine.start()
                clock.advance(1000 * ratio)
                self.assertEqual(("hide", "A") in p.events, cleared)
                self.assertEqual(p.renderer.subShown, not cleared)
                self.assertEqual(p.engine.position, 1)

    def test_overlapping_lines_wait_a_negative_period_and_come_late(self):
        p = Playback([line(0, 2000, "A"), line(1500, 3000, "B"), line(5000, 6000, "C")])
        p.engine.start()
        clock.advance(2000)
        self.assertEqual(p.starts("waitTimer"), [(-500, True)])
        self.assertNotIn(("hide", "A"), p.events)
        self.assertEqual(p.history()[-1], (2000, "show", "B"))
        self.assertEqual(p.printed, ["[SubsEngineDVB] sub shown later by 500 ms"])
        self.assertEqual(p.engine.delay, -500)
        clock.advance(1500)
        # gap 3500 - 2000 + 5000 - 3000 shortened by the lateness
        self.assertEqual(p.starts("waitTimer")[-1], (1500, True))

    def test_periods_are_truncated_toward_zero(self):
        p = Playback([line(0, 2000, "A"), line(2000, 4000, "B")])
        p.engine.fpsRatio = 1.0427
        p.engine.start()
        self.assertEqual(p.starts("hideTimer"), [(2085, True)])
        p.engine.fpsRatio = 0.0001
        p.engine.delay = -0.9
        p.engine.hideTimerCallback()
        self.assertEqual(p.starts("waitTimer"), [(0, True)])


class WaitExpiry(unittest.TestCase):
    def expire(self, due_in):
        p = Playback([line(0, 1000, "A"), line(2000, 3000, "B"), line(5000, 6000, "C")])
        p.engine.start()
        clock.advance(1000)
        # the wait armed at the hide expiry is still pending: doWait itself must stop it
        p.engine.toTime = clock.now_ms + due_in
        p.printed.clear()
        p.engine.doWait()
        return p

    def test_more_than_50_ms_early_waits_again(self):
        p = self.expire(51)
        self.assertEqual(p.starts("waitTimer")[-1], (51, True))
        self.assertEqual(p.printed, [])
        self.assertFalse(p.renderer.subShown)
        self.assertFalse(p.engine.hideTimer.isActive())

    def test_shown_early_or_late(self):
        # (toTime - now, printed line, delay)
        for due_in, printed, delay in [(50, "sooner by 50 ms", 0), (0, "sooner by 0 ms", 0),
                                       (-0.9, "sooner by 0 ms", 0), (-120, "later by 120 ms", -120)]:
            with self.subTest(due_in=due_in):
                p = self.expire(due_in)
                self.assertEqual(p.printed, ["[SubsEngineDVB] sub shown " + printed])
                self.assertEqual(p.engine.delay, delay)
                self.assertEqual(p.history()[-1], (1000, "show", "B"))
                self.assertFalse(p.engine.waitTimer.isActive())
                self.assertEqual(p.starts("hideTimer")[-1], (1000, True))

    def test_lateness_shortens_the_next_wait_once(self):
        p = self.expire(-120)
        clock.advance(1000)
        self.assertEqual(p.starts("waitTimer")[-1], (2000 - 120, True))
        self.assertEqual(p.engine.delay, -120)
        clock.advance(1880)
        self.assertEqual(p.engine.delay, -120)
        clock.advance(1120)
        self.assertEqual(p.history()[-1], (5000, "show", "C"))
        self.assertEqual(p.engine.delay, 0)


class Commands(unittest.TestCase):
    LINES = [line(0, 1000, "A"), line(3000, 4000, "B")]

    def test_a_single_line_is_shown_then_cleared(self):
        p = Playback([line(500, 1500, "A")])
        p.engine.start()
        self.assertTrue(p.engine.hideTimer.isActive())
        # a wait left armed (the controller may arm the hide timer itself) is stopped by the hide expiry
        p.engine.waitTimer.start(5000, True)
        p.run()
        self.assertEqual(p.history(), [(0, "show", "A"), (1000, "hide", "A")])
        self.assertEqual(p.starts("waitTimer"), [(5000, True)])
        self.assertIsNone(clock.next_due())

    def test_set_position_bound(self):
        p = Playback([line(0, 1000, "A"), line(2000, 3000, "B"), line(4000, 5000, "C")])
        p.engine.setPosition(3)
        self.assertEqual((p.engine.position, p.events), (0, []))
        p.engine.position = 2
        self.assertEqual((p.engine.getPosition(), p.events), (2, [("position", 2)]))
        self.assertEqual(p.engine._SubsEngineDVB__position, 2)
        self.assertIs(p.engine.getCurrentSub(), p.engine.subsList[2])

    def test_pause_keeps_the_line_and_resume_shows_it_afresh(self):
        p = Playback(list(self.LINES))
        p.engine.start()
        clock.advance(600)
        p.engine.pause()
        self.assertTrue(p.engine.isPaused())
        self.assertTrue(p.renderer.subShown)
        self.assertIsNone(clock.next_due())
        clock.advance(5000)
        p.engine.resume()
        self.assertEqual(p.history(), [(0, "show", "A"), (5600, "show", "A")])
        self.assertEqual((p.engine.reftime, p.engine.refposition, p.engine.delay), (clock.now_ms, 0, 0))
        clock.advance(999)
        self.assertTrue(p.renderer.subShown)
        clock.advance(1)
        self.assertFalse(p.renderer.subShown)

    def test_resume_while_waiting_shows_the_coming_line_at_once(self):
        p = Playback(list(self.LINES))
        p.engine.start()
        clock.advance(1500)
        p.engine.pause()
        p.engine.resume()
        self.assertEqual(p.history()[-1], (1500, "show", "B"))
        self.assertEqual(p.starts("hideTimer")[-1], (1000, True))

    def test_resume_after_the_end_shows_the_last_line_again(self):
        p = Playback(list(self.LINES))
        p.engine.start()
        p.run()
        end = now()
        p.engine.resume()
        p.run()
        self.assertEqual(p.history()[-2:], [(end, "show", "B"), (end + 1000, "hide", "B")])

    def test_close_drops_timers_and_connections(self):
        p = Playback(list(self.LINES))
        p.engine.start()
        timers = p.engine.waitTimer, p.engine.hideTimer
        p.engine.close()
        for name in ("waitTimer", "waitTimer_conn", "hideTimer", "hideTimer_conn"):
            self.assertFalse(hasattr(p.engine, name), name)
        self.assertEqual([t.timeout.get() for t in timers], [[], []])
        p.run()
        self.assertEqual(p.history(), [(0, "show", "A")])

    def test_errors_travel_and_stop_the_renderer_call(self):
        p = Playback(list(self.LINES))

        def broken(sub):
            raise KeyError("handler")

        p.engine.onRenderSub.insert(0, broken)
        with self.assertRaises(KeyError):
            p.engine.start()
        self.assertEqual(p.history(), [])
        self.assertEqual(p.events, [])

    def test_the_first_failing_read_is_the_one_raised(self):
        # read left to right, as the expressions are written: a line's end before the next start,
        # reftime before the reference line
        p = Playback([{"start": 0, "duration": 1000}, {"end": 90000, "duration": 1000}])
        with self.assertRaisesRegex(KeyError, "'end'"):
            p.engine.hideTimerCallback()
        p = Playback(list(self.LINES))
        with self.assertRaisesRegex(AttributeError, "'reftime'"):
            p.engine.hideTimerCallback()
        self.assertEqual(p.events, [("hide", "A"), ("position", 1)])

    def test_constructor_state(self):
        p = Playback([])
        e = telestrip.SubsEngineDVB(p.session, object(), p.renderer)
        self.assertEqual(list(vars(e)), ["session", "renderer", "delay", "_SubsEngineDVB__position", "fpsRatio",
                                         "subsList", "paused", "waitTimer", "waitTimer_conn", "hideTimer",
                                         "hideTimer_conn", "onRenderSub", "onHideSub", "onPositionUpdate",
                                         "nominalSubsFps"])
        self.assertEqual([e.delay, e.position, e.fpsRatio, e.subsList, e.paused, e.nominalSubsFps],
                         [0, 0, 1, None, True, None])
        self.assertIs(type(e.fpsRatio), int)
        self.assertEqual([e.onRenderSub, e.onHideSub, e.onPositionUpdate], [[], [], []])
        self.assertFalse(hasattr(e, "engineSettings"))
        self.assertEqual(e.waitTimer.timeout.get(), [e.doWait])
        self.assertEqual(e.hideTimer.timeout.get(), [e.hideTimerCallback])


class MissingList(unittest.TestCase):
    """Without lines the engine does nothing: no error reaches the host's timers or keys."""

    def test_every_operation_is_harmless(self):
        for lines in (None, []):
            with self.subTest(lines=lines):
                p = Playback(lines)
                e = p.engine
                e.start()
                for operation in (e.renderSub, e.hideSub, e.startHideTimer, e.hideTimerCallback, e.doWait,
                                  e.toNextSub, e.toPrevSub, e.pause, e.resume):
                    operation()
                e.seekTo(5000)
                e.seekRelative(-60000)
                e.setPosition(0)
                e.setSubsFps(25.0)
                self.assertIsNone(e.getCurrentSub())
                self.assertEqual(e.getSubtitlesList(), [])
                self.assertEqual((e.position, p.events, p.history()), (0, [], []))
                self.assertIsNone(clock.next_due())
                self.assertEqual(p.printed, ["[SubsEngineDVB] setSubsFps - setting fps to 25.0"])


if __name__ == "__main__":
    unittest.main()
