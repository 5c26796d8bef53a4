import unittest

from controlling import AMBER, GREEN, NBSP, Controlled, clock, line
from subspackage import e2_utils

LINES = [line(0, 2000, "A"), line(3000, 5000, "B"), line(6000, 8000, "C")]


def seconds(start, end):
    return {"start": start * 90000, "end": end * 90000, "duration": (end - start) * 1000, "text": "x"}


class SubtitleLabel(unittest.TestCase):
    def test_texts_and_colours(self):
        # (line, ratio, active, text, colour)
        cases = [
            (seconds(0, 3), 1, True, " 0:00:00 ----> 0:00:03", AMBER),
            (seconds(0, 3), 0.5, False, " Next: 0:00:00 ----> 0:00:01", GREEN),
            (seconds(3662, 36000), 1, 1, " 1:01:02 ----> 10:00:00", AMBER),
            (seconds(59.9, 3599.99), 1, "", " Next: 0:00:59 ----> 0:59:59", GREEN),
        ]
        p = Controlled(LINES)
        label = p.controller["subtitle"]
        for sub, ratio, active, text, colour in cases:
            with self.subTest(text=text):
                p.engine.fpsRatio = ratio
                p.controller.updateSubtitle(sub, active)
                self.assertEqual(label.getText(), text)
                self.assertEqual(label.instance.foregroundColor, colour)
        label.instance.calls.clear()
        p.controller.updateSubtitle(None, True)
        self.assertEqual(label.getText(), "")
        self.assertEqual((label.instance.foregroundColor, label.instance.calls), (GREEN, []))

    def test_engine_handlers_while_shown(self):
        p = Controlled(LINES + [line(9000, 10000, "D"), line(11000, 12000, "E")])
        self.assertEqual(p.text("subtitle"), " 0:00:00 ----> 0:00:02")
        self.assertEqual(p.controller["subtitle"].instance.foregroundColor, AMBER)
        clock.advance(2000)
        self.assertEqual(p.text("subtitle"), " Next: 0:00:03 ----> 0:00:05")
        self.assertEqual(p.controller["subtitle"].instance.foregroundColor, GREEN)
        p.engine.setPosition(2)
        self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position: 2 / 4")
        clock.advance(1000)
        self.assertEqual(p.text("subtitle"), " 0:00:06 ----> 0:00:08")
        # the line before the last previews the last; hiding the last empties the label and stops the clock
        p.engine.setPosition(3)
        p.engine.renderSub()
        p.engine.hideSub()
        self.assertEqual(p.text("subtitle"), " Next: 0:00:11 ----> 0:00:12")
        self.assertTrue(p.controller.subtitlesTimer.isActive())
        p.engine.setPosition(4)
        p.engine.hideSub()
        self.assertEqual(p.text("subtitle"), "")
        self.assertFalse(p.controller.subtitlesTimer.isActive())

    def test_handlers_change_nothing_while_hidden(self):
        p = Controlled(LINES)
        clock.advance(10000)
        texts = {key: p.text(key) for key in ["subtitle", "subtitlesTime"]}
        self.assertEqual(p.controller._baseTime, 6000)
        p.engine.setPosition(0)
        p.engine.renderSub()
        p.engine.hideSub()
        self.assertEqual({key: p.text(key) for key in texts}, texts)
        self.assertEqual(p.controller._baseTime, 6000)
        # the last line hidden stops the subtitle clock also while hidden
        p.engine.setPosition(2)
        p.engine.hideSub()
        self.assertFalse(p.controller.subtitlesTimer.isActive())


class SubtitleClock(unittest.TestCase):
    def test_rebase_then_ticks(self):
        p = Controlled([line(0, 1000, "A"), line(50000, 60000, "B")])
        clock.advance(10000)
        p.press("showHideStatus")
        clock.advance(40000)
        self.assertEqual(p.controller._baseTime, 50000)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:50")
        clock.advance(1000)
        self.assertEqual((p.controller._accTime, p.controller._subtitlesTime), (1000, 51000))
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:51")
        # scaled by the ratio, fractional once re-based
        p.engine.fpsRatio = 0.9591
        p.controller.updateSubtitlesTime(line(50000, 60000))
        self.assertAlmostEqual(p.controller._baseTime, 47955.0)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:47")

    def test_counts_while_hidden_and_shows_its_old_text(self):
        p = Controlled([line(0, 1000, "A"), line(20000, 21000, "B"), line(60000, 61000, "C")])
        clock.advance(3000)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:03")
        clock.advance(25000)
        self.assertEqual(p.controller._subtitlesTime, 28000)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:09")
        p.controller.showStatus(True)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:09")
        clock.advance(500)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:28")

    def test_rebase_while_paused_starts_no_ticks(self):
        p = Controlled(LINES)
        p.press("pauseSub")
        starts = list(p.controller.subtitlesTimer.starts)
        p.controller.updateSubtitlesTime(LINES[1])
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:03")
        self.assertEqual(p.controller.subtitlesTimer.starts, starts)
        self.assertFalse(p.controller.subtitlesTimer.isActive())


class RateLabels(unittest.TestCase):
    def test_rates(self):
        # (nominal subtitle rate, video rate, subtitlesFps text, videoFps text)
        cases = [
            (25, 25.0, " Subtitles FPS: 25.000", "Video FPS: 25.000" + NBSP),
            (23.976, 25.0, " Subtitles FPS: 23.976", "Video FPS: 25.000" + NBSP),
            (None, 50.0, " Subtitles FPS: 50.000", "Video FPS: 50.000" + NBSP),
            (25, None, "Subtitles FPS: unknown\nVideo FPS: unknown", "Video FPS: 50.000" + NBSP),
            (None, None, "Subtitles FPS: unknown\nVideo FPS: unknown", "Video FPS: 50.000" + NBSP),
        ]
        p = Controlled(LINES)
        for nominal, video, subs_text, video_text in cases:
            with self.subTest(nominal=nominal, video=video):
                p.engine.nominalSubsFps = nominal
                e2_utils.video_fps = video
                p.controller.updateSubtitlesFps()
                self.assertEqual((p.text("subtitlesFps"), p.text("videoFps")), (subs_text, video_text))


class ShowHideAndLock(unittest.TestCase):
    def test_toggle_locks_and_unlocks(self):
        p = Controlled(LINES)
        clock.advance(10000)
        self.assertIs(p.overlay(), False)
        p.press("showHideStatus")
        self.assertTrue(p.overlay())
        self.assertTrue(p.controller.statusLocked)
        self.assertEqual(p.hide_starts(), [(10000, True)])
        p.press("nextSub")
        self.assertEqual(p.hide_starts(), [(10000, True)])
        clock.advance(60000)
        self.assertTrue(p.overlay())
        p.press("showHideStatus")
        self.assertIs(p.overlay(), False)
        self.assertFalse(p.controller.statusLocked)
        p.press("nextSub")
        self.assertEqual(p.hide_starts(), [(10000, True)] * 2)

    def test_hide_timer_armed_before_the_lock_still_runs_out(self):
        p = Controlled(LINES)
        clock.advance(4000)
        p.press("showHideStatus")
        p.press("showHideStatus")
        self.assertTrue(p.controller.statusLocked)
        clock.advance(6000)
        self.assertIs(p.overlay(), False)
        self.assertTrue(p.controller.statusLocked)
        p.press("showHideStatus")
        self.assertTrue(p.overlay())
        self.assertTrue(p.controller.statusLocked)
        p.press("showHideStatus")
        self.assertFalse(p.controller.statusLocked)

    def test_show_refreshes_and_never_stops_a_running_hide_timer(self):
        p = Controlled(LINES)
        clock.advance(2500)
        p.controller.showStatus()
        self.assertEqual(p.text("subtitle"), " Next: 0:00:03 ----> 0:00:05")
        self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position: 1 / 2")
        clock.advance(7500)
        self.assertIs(p.overlay(), False)


if __name__ == "__main__":
    unittest.main()
