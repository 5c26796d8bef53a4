import unittest

from controlling import NBSP, START, Controlled, Event, clock, line
from subspackage.compat import MessageBox

LINES = [line(0, 2000, "A"), line(3000, 5000, "B"), line(6000, 8000, "C"), line(70000, 71000, "D")]


class Playing(unittest.TestCase):
    def test_play_pause_toggles(self):
        p = Controlled(LINES)
        c = p.controller
        clock.advance(10000)
        p.press("playPauseSub")
        self.assertTrue(p.engine.isPaused())
        self.assertFalse(c.subtitlesTimer.isActive())
        self.assertTrue(p.overlay())
        self.assertEqual(p.hide_starts(), [(10000, True)])
        clock.advance(60000)
        self.assertEqual((p.history()[-1], c._subtitlesTime), ((8000, "hide", "C"), 10000))
        p.press("playPauseSub")
        self.assertFalse(p.engine.isPaused())
        self.assertEqual(c.subtitlesTimer.starts[-1], (500, False))
        self.assertEqual(p.hide_starts(), [(10000, True)] * 2)
        # the overlay is up: D re-bases the subtitle clock
        self.assertEqual((p.history()[-1], c._subtitlesTime), ((70000, "show", "D"), 70000))
        clock.advance(500)
        self.assertEqual(c._subtitlesTime, 70500)

    def test_pause_and_resume_keys(self):
        p = Controlled(LINES)
        p.press("pauseSub")
        self.assertTrue(p.engine.isPaused())
        self.assertEqual(p.hide_starts(), [(10000, True)])
        p.press("resumeSub")
        self.assertFalse(p.engine.isPaused())
        self.assertEqual(p.hide_starts(), [(10000, True)] * 2)
        self.assertTrue(p.controller.subtitlesTimer.isActive())

    def test_restart_times_the_line_afresh_and_leaves_the_clock_timer(self):
        p = Controlled(LINES)
        clock.advance(10000)
        starts = list(p.controller.subtitlesTimer.starts)
        clock.advance(500)
        p.engine.setPosition(1)
        p.press("restartSub")
        self.assertEqual(p.history()[-1], (10500, "show", "B"))
        self.assertEqual(p.starts("hideTimer")[-1], (2000, True))
        self.assertEqual(p.controller.subtitlesTimer.starts, starts)
        self.assertEqual(p.hide_starts(), [(10000, True)] * 2)

    def test_steps_and_minute_jumps(self):
        # (action, the engine's call, its arguments)
        cases = [("nextSub", "toNextSub", ()), ("prevSub", "toPrevSub", ()),
                 ("nextSubMinute", "seekRelative", (60000,)), ("prevSubMinute", "seekRelative", (-60000,))]
        for action, method, args in cases:
            with self.subTest(action=action):
                p = Controlled(LINES)
                calls = p.recording(p.engine, method)
                p.press(action)
                self.assertEqual(calls, [args])
                self.assertEqual(p.hide_starts(), [(10000, True)] * 2)
        p = Controlled(LINES)
        p.press("nextSubMinute")
        self.assertEqual(p.engine.position, 3)
        self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position: 3 / 3")

    def test_minute_dialogs(self):
        # (action, minutes entered, seekRelative argument or None)
        cases = [("nextSubManual", 5, 300000), ("prevSubManual", 5, -300000), ("nextSubManual", 0, None),
                 ("prevSubManual", 0, None), ("nextSubManual", -2, None), ("prevSubManual", -2, None)]
        for action, minutes, jump in cases:
            with self.subTest(action=action, minutes=minutes):
                p = Controlled(LINES)
                calls = p.recording(p.engine, "seekRelative")
                p.press(action)
                dialog = p.dialog
                self.assertEqual(type(dialog).__name__, "MinuteInput")
                self.assertEqual(calls, [])
                p.answer("enter", minutes)
                self.assertEqual(calls, [] if jump is None else [(jump,)])
                self.assertEqual(p.hide_starts(), [(10000, True)] * (1 if jump is None else 2))
                self.assertIs(p.dialog, p.controller)

    def test_locked_overlay_stays_up_through_commands(self):
        p = Controlled(LINES)
        clock.advance(10000)
        p.press("showHideStatus")
        for action in ["nextSub", "prevSub", "nextSubMinute", "prevSubMinute", "restartSub", "resumeSub"]:
            p.press(action)
        clock.advance(30000)
        self.assertTrue(p.overlay())
        self.assertEqual(p.hide_starts(), [(10000, True)])


class EventLabels(unittest.TestCase):
    def texts(self, p):
        return p.text("eventName"), p.text("eventTime"), p.text("eventDuration")

    def test_texts(self):
        # (name, seconds since begin or None for no begin, duration, expected texts)
        cases = [
            ("News", 3725, 5400, ("News" + NBSP, "Time: 1:02:05" + NBSP, "Duration: 1:30:00" + NBSP)),
            ("News", 36000, 0, ("News" + NBSP, "Time: 10:00:00" + NBSP, "Event Duration: 0:00:00" + NBSP)),
            ("News", -10, 5400, ("News" + NBSP, "Time: -1:59:50" + NBSP, "Duration: 1:30:00" + NBSP)),
            ("News", 5400, 5400, ("News" + NBSP, "Time: 1:30:00" + NBSP, "Duration: 1:30:00" + NBSP)),
            ("News", 5401, 5400, ("News" + NBSP, "Time: 1:30:01" + NBSP, "Duration: 0:00:00" + NBSP)),
            ("News", None, 5400, ("News" + NBSP, "Event Time: 0:00:00" + NBSP, "Duration: 1:30:00" + NBSP)),
            ("", None, 0, ("unknown" + NBSP, "Event Time: 0:00:00" + NBSP, "Event Duration: 0:00:00" + NBSP)),
            (None, None, None, ("unknown" + NBSP, "Event Time: 0:00:00" + NBSP, "Event Duration: 0:00:00" + NBSP)),
        ]
        p = Controlled(LINES)
        clock.advance(700)
        for name, elapsed, duration, expected in cases:
            with self.subTest(name=name, elapsed=elapsed, duration=duration):
                p.set_event(name, 0 if elapsed is None else START - elapsed, duration)
                p.controller.updateEventStatus()
                self.assertEqual(self.texts(p), expected)

    def test_refreshed_every_500_ms_and_cleared_without_event(self):
        p = Controlled(LINES, event=Event("News", START, 600))
        self.assertEqual(p.text("eventTime"), "Time: 0:00:00" + NBSP)
        writes = p.recording(p.controller["eventName"], "setText")
        clock.advance(1999)
        self.assertEqual(p.text("eventTime"), "Time: 0:00:01" + NBSP)
        clock.advance(1)
        self.assertEqual(p.text("eventTime"), "Time: 0:00:02" + NBSP)
        self.assertEqual(writes, [])
        p.set_event("Weather", START, 600)
        clock.advance(1000)
        self.assertEqual(writes, [("Weather" + NBSP,)])
        p.set_event("", START, 600)
        clock.advance(1000)
        self.assertEqual(writes[1:], [("unknown" + NBSP,)] * 2)
        p.session.screen["Event_Now"].event = None
        order = []
        for key in ["eventName", "eventTime", "eventDuration"]:
            p.controller[key].setText = lambda text, key=key: order.append((key, text))
        clock.advance(500)
        self.assertEqual(order, [("eventName", ""), ("eventTime", ""), ("eventDuration", "")])


class EventSync(unittest.TestCase):
    def test_seeks_to_the_time_since_the_event_began(self):
        p = Controlled(LINES, event=Event("News", START - 600, 3600))
        calls = p.recording(p.engine, "seekTo")
        clock.advance(999)
        p.press("eventSync")
        self.assertEqual(calls, [(600000,)])
        self.assertEqual(p.session.opened, [p.controller])
        self.assertEqual(p.hide_starts(), [(10000, True)])

    def test_without_event_a_message_only(self):
        p = Controlled(LINES)
        calls = p.recording(p.engine, "seekTo")
        p.press("eventSync")
        self.assertEqual(calls, [])
        box = p.dialog
        self.assertIsInstance(box, MessageBox)
        self.assertEqual((box.text, box.type, box.simple, box.timeout, box.callback),
                         ("cannot sync to event, event is not available", MessageBox.TYPE_INFO, True, 3, None))

    def test_auto_sync_at_first_execution(self):
        p = Controlled(LINES, True, event=Event("News", START - 6, 3600))
        self.assertEqual(p.engine.position, 2)
        self.assertEqual(p.history()[-1], (0, "show", "C"))
        p = Controlled(LINES, autoSync=False, event=Event("News", START - 6, 3600))
        self.assertEqual(p.engine.position, 0)


if __name__ == "__main__":
    unittest.main()
