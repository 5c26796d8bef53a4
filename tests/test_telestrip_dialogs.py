import unittest

import support
from controlling import NBSP, Controlled, clock, line, telestrip
from Screens.MinuteInput import MinuteInput
from subspackage import e2_utils
from subspackage.compat import MessageBox

LINES = [line(0, 2000, "A"), line(3000, 5000, "B"), line(6000, 8000, "C")]
IZLAZIM = "[SubsControllerDVB] Ne mogu dobiti nikakav FPS. Izlazim."
NAN, INF = float("nan"), float("inf")


class ChangeFps(unittest.TestCase):
    def change_from(self, nominal):
        p = Controlled(LINES)
        p.engine.nominalSubsFps = nominal
        calls = p.recording(p.engine, "setSubsFps")
        p.printed.clear()
        p.press("changeFps")
        return p, calls

    def test_cycles_through_the_standard_rates(self):
        # (nominal rate, the rate set)
        cases = [(e2_utils.fps_float("23.976"), "24.000"), ("50.000", "59.940"),
                 (e2_utils.fps_float(59.94), "23.976"), (23.976, "24.000")]
        for nominal, chosen in cases:
            with self.subTest(nominal=nominal):
                p, calls = self.change_from(nominal)
                self.assertEqual([str(rate) for rate, in calls], [chosen])
                self.assertEqual(calls[0][0], e2_utils.fps_float(chosen))
                self.assertNotIn(IZLAZIM, p.printed)
                self.assertEqual(p.engine.getNominalSubsFps(), calls[0][0])
                self.assertEqual(p.text("subtitlesFps"), " Subtitles FPS: " + chosen)
                self.assertEqual(p.hide_starts(), [(10000, True)] * 2)

    def test_a_rate_not_in_the_list_falls_back_to_the_first(self):
        for nominal, text in [(25.0, "25.0"), (e2_utils.fps_float(25.5), "25.500"), ("25", "25")]:
            with self.subTest(nominal=nominal):
                p, calls = self.change_from(nominal)
                self.assertEqual(p.printed[0], "[SubsControllerDVB] Vraćena vrijednost '" + text +
                                 "' nije u listi. Defaultam na 0.")
                self.assertEqual([str(rate) for rate, in calls], ["24.000"])

    def test_without_nominal_rate_the_implied_one(self):
        p, calls = self.change_from(None)
        self.assertEqual([str(rate) for rate, in calls], ["29.970"])
        p, calls = self.change_from(None)
        p.press("changeFps")
        self.assertEqual([str(rate) for rate, in calls], ["29.970", "30.000"])

    def test_no_rate_at_all(self):
        for video in [None, 0, -1, NAN, INF]:
            with self.subTest(video=video):
                p = Controlled(LINES)
                e2_utils.video_fps = video
                calls = p.recording(p.engine, "setSubsFps")
                clock.advance(10000)
                p.printed.clear()
                p.press("changeFps")
                self.assertEqual((p.printed, calls), ([IZLAZIM], []))
                self.assertIs(p.overlay(), False)
                self.assertEqual(p.hide_starts(), [(10000, True)])

    def test_a_video_rate_that_is_no_finite_number_above_0_keeps_the_ratio(self):
        # the labels show the rates as they are
        for video, labels in [(None, ["Subtitles FPS: unknown\nVideo FPS: unknown"]),
                              (0, [" Subtitles FPS: 29.970", "Video FPS: 0.000" + NBSP]),
                              (-1, [" Subtitles FPS: 29.970", "Video FPS: -1.000" + NBSP]),
                              (NAN, [" Subtitles FPS: 29.970", "Video FPS: nan" + NBSP]),
                              (INF, [" Subtitles FPS: 29.970", "Video FPS: inf" + NBSP])]:
            with self.subTest(video=video):
                p = Controlled(LINES)
                p.engine.nominalSubsFps = e2_utils.fps_float(25)
                e2_utils.video_fps = video
                clock.advance(500)
                p.printed.clear()
                p.press("changeFps")
                self.assertEqual(p.printed, ["[SubsEngineDVB] setSubsFps - setting fps to 29.970",
                                             "[SubsEngineDVB] setSubsFps - cannot get video fps!"])
                self.assertEqual((p.engine.fpsRatio, str(p.engine.getNominalSubsFps())), (1, "29.970"))
                self.assertEqual([p.text(key) for key in ["subtitlesFps", "videoFps"][:len(labels)]], labels)
                clock.advance(9500)
                self.assertEqual(p.history(), [(0, "show", "A"), (2000, "hide", "A"), (3000, "show", "B"),
                                               (5000, "hide", "B"), (6000, "show", "C"), (8000, "hide", "C")])

    def test_overlay_refreshed_with_the_line_on_screen(self):
        p = Controlled(LINES)
        clock.advance(10000)
        p.engine.nominalSubsFps = e2_utils.fps_float(25)
        p.engine.setPosition(1)
        p.press("changeFps")
        # 29.970 against 25: the line's times scaled by 1.1988
        self.assertEqual(p.text("subtitle"), " 0:00:03 ----> 0:00:05")
        self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position: 1 / 2")
        self.assertTrue(p.overlay())


class Chooser(unittest.TestCase):
    def test_opens_with_the_rows_and_position(self):
        p = Controlled(LINES)
        clock.advance(2500)
        p.printed.clear()
        seen = []
        p.controller.onSubtitleChoose = lambda index=None: seen.append(index)
        original = p.session.openWithCallback

        def opening(*args):
            seen.append(list(p.printed))
            return original(*args)

        p.session.openWithCallback = opening
        p.press("openSubtitleChooser")
        self.assertEqual(seen, [["[DEBUG] Opening SubtitleChooser with 3 items"]])
        self.assertEqual(p.printed, ["[DEBUG] Opening SubtitleChooser with 3 items",
                                     "[DEBUG] SubtitleChooser opened successfully"])
        chooser = p.dialog
        self.assertIsInstance(chooser, telestrip.SubtitleChooser)
        self.assertEqual(chooser.subList, p.engine.getSubtitlesList())
        self.assertEqual((chooser.currentIndex, chooser["subList"].getSelectedIndex()), (1, 1))
        support.press(chooser["actions"], "cancel")
        self.assertEqual(seen[1:], [None])

    def test_empty_list(self):
        p = Controlled([])
        asked = p.recording(p.engine, "getPosition")
        p.printed.clear()
        p.press("openSubtitleChooser")
        self.assertEqual(p.printed, ["[ERROR] No subtitles available to open SubtitleChooser"])
        self.assertEqual(asked, [()])
        self.assertIs(p.dialog, p.controller)

    def test_failures_are_logged(self):
        def fails(*args, **kwargs):
            raise RuntimeError("no rows")

        for target in ["engine", "session"]:
            with self.subTest(failing=target):
                p = Controlled(LINES)
                setattr(getattr(p, target), "getSubtitlesList" if target == "engine" else "openWithCallback", fails)
                p.printed.clear()
                p.press("openSubtitleChooser")
                expected = [] if target == "engine" else ["[DEBUG] Opening SubtitleChooser with 3 items"]
                self.assertEqual(p.printed, expected + ["[ERROR] Failed to open SubtitleChooser: no rows"])
                self.assertIs(p.dialog, p.controller)
        p = Controlled(LINES)
        p.engine.getSubtitlesList = lambda: [{"index": 0}]
        p.printed.clear()
        p.press("openSubtitleChooser")
        self.assertEqual(p.printed[-1], "[ERROR] Failed to open SubtitleChooser: 'text'")

    def test_a_chosen_line_is_shown_and_timed_also_while_paused(self):
        p = Controlled(LINES)
        clock.advance(4000)
        p.press("pauseSub")
        clock.advance(10000)
        p.press("openSubtitleChooser")
        chooser = p.dialog
        support.press(chooser["actions"], "jumpToFirstSubtitle")
        support.press(chooser["actions"], "ok")
        self.assertIs(p.dialog, p.controller)
        self.assertTrue(p.engine.isPaused())
        self.assertEqual(p.engine.position, 0)
        self.assertEqual(p.history()[-1], (14000, "show", "A"))
        self.assertEqual(p.starts("hideTimer")[-1], (2000, True))
        self.assertEqual(p.engine.reftime, clock.now_ms)
        self.assertEqual(p.hide_starts()[-1], (10000, True))
        self.assertEqual(p.text("subtitle"), " 0:00:00 ----> 0:00:02")
        # rendered while the overlay was hidden: the subtitle clock keeps its base
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:04")
        clock.advance(2000)
        self.assertEqual(p.history()[-1], (16000, "hide", "A"))
        self.assertTrue(p.engine.isPaused())
        # with the overlay up the clock is re-based, but no tick runs while paused
        self.assertTrue(p.overlay())
        p.controller.onSubtitleChoose(1)
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time: 0:00:03")
        self.assertFalse(p.controller.subtitlesTimer.isActive())

    def test_cancel_changes_nothing(self):
        p = Controlled(LINES)
        clock.advance(2500)
        p.press("openSubtitleChooser")
        before = (p.engine.position, list(p.renderer.history), list(p.hide_starts()))
        support.press(p.dialog["actions"], "cancel")
        self.assertEqual((p.engine.position, p.renderer.history, p.hide_starts()), before)


class HelpAndExit(unittest.TestCase):
    def test_help(self):
        p = Controlled(LINES)
        p.press("showHelp")
        self.assertIsInstance(p.dialog, telestrip.LyrataDVBhelp)
        self.assertIsNone(p.dialog.callback)
        support.press(p.dialog["actions"], "ok")
        self.assertIs(p.dialog, p.controller)

    def test_exit_asks_and_closes_only_on_true(self):
        for answer in [False, None, 1, "yes", (), True]:
            with self.subTest(answer=answer):
                p = Controlled(LINES)
                closed = []
                p.controller.callback = lambda *values: closed.append(values)
                p.controller.exitPlugin("ignored", 2)
                box = p.dialog
                self.assertIsInstance(box, MessageBox)
                self.assertEqual((box.text, box.type, box.timeout, box.default, box.simple),
                                 ("Are you sure? You have active subtitles.", MessageBox.TYPE_YESNO, 10, True, True))
                self.assertEqual(box.callback, p.controller.handle_msg_response)
                box.close(answer)
                clock.advance(0)
                if answer is True:
                    self.assertEqual(closed, [()])
                    self.assertFalse(hasattr(p.controller, "hideTimer"))
                    self.assertFalse(hasattr(p.engine, "hideTimer"))
                    self.assertIsNone(clock.next_due())
                else:
                    self.assertEqual(closed, [])
                    self.assertIs(p.dialog, p.controller)
                    self.assertTrue(p.controller.eventTimer.isActive())

    def test_exit_key_then_yes(self):
        p = Controlled(LINES)
        p.press("exitPlugin")
        p.answer("yes")
        self.assertEqual((p.session.closed_with(p.controller), p.session.dialog_stack), ((), []))


class DialogArguments(unittest.TestCase):
    def test_each_dialog_is_opened_with_its_arguments_and_keywords(self):
        p = Controlled(LINES)
        c = p.controller
        calls = []
        for name in ["open", "openWithCallback"]:
            def record(*args, _name=name, _original=getattr(p.session, name), **kwargs):
                calls.append((_name, args, kwargs))
                return _original(*args, **kwargs)

            setattr(p.session, name, record)
        # each action with the value its dialog closes with
        for action, answer in [("exitPlugin", (False,)), ("eventSync", ()), ("showHelp", ()),
                               ("openSubtitleChooser", ()), ("nextSubManual", (0,)), ("prevSubManual", (0,))]:
            p.press(action)
            p.answer("close", *answer)
        minutes = calls[4:]
        self.assertEqual(calls[:4], [
            ("openWithCallback", (c.handle_msg_response, MessageBox, "Are you sure? You have active subtitles.",
                                  MessageBox.TYPE_YESNO), {"timeout": 10, "default": True, "simple": True}),
            ("open", (MessageBox, "cannot sync to event, event is not available", MessageBox.TYPE_INFO),
             {"simple": True, "timeout": 3}),
            ("open", (telestrip.LyrataDVBhelp,), {}),
            ("openWithCallback", (c.onSubtitleChoose, telestrip.SubtitleChooser, p.engine.getSubtitlesList(), 0), {}),
        ])
        self.assertEqual([(name, args[0].__name__, args[1:], kwargs) for name, args, kwargs in minutes], [
            ("openWithCallback", "nextManualCB", (MinuteInput,), {}),
            ("openWithCallback", "previousManualCB", (MinuteInput,), {}),
        ])


if __name__ == "__main__":
    unittest.main()
