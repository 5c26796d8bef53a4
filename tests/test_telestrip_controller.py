import unittest
import xml.etree.ElementTree as ET
from unittest import mock

from Components.config import config
from Screens import InfoBar as infobar
from Screens.HelpMenu import HelpableScreen
from Screens.Screen import Screen
from controlling import NBSP, OVERLAY, START, Controlled, Event, Playback, clock, line, telestrip
from subspackage import e2_utils

Controller = telestrip.SubsControllerDVB
METHODS = ["__init__", "updateClock", "openSubtitleChooser", "onSubtitleChoose", "startEventTimer",
           "startSubtitlesTimer", "setProvidedSubtitlesFps", "onUpdateSubPosition", "onRenderSub", "onHideSub",
           "showStatusWithTimer", "showStatus", "hideStatus", "updateSubtitle", "updateSubtitlesPosition",
           "updateSubtitlesTime", "updateSubtitlesFps", "updateEventStatus", "changeFps", "showHideStatus",
           "eventSync", "playPause", "pause", "resume", "restart", "nextSkip", "nextMinuteSkip", "nextManual",
           "previousSkip", "previousMinuteSkip", "previousManual", "delTimers", "showHelp", "exitPlugin",
           "handle_msg_response"]
ATTRIBUTES = ["engine", "providedSubtitlesFps", "hideTimer", "hideTimer_conn", "hideTimerDelay", "eventTimer",
              "eventTimer_conn", "subtitlesTimer", "subtitlesTimer_conn", "subtitlesTimerStep", "_baseTime",
              "_accTime", "statusLocked", "clockTimer"]
ACTIONS = [
    ("exitPlugin", "exitPlugin", "exit plugin"),
    ("showHideStatus", "showHideStatus", "show/hide subtitles status"),
    ("playPauseSub", "playPause", "play/pause subtitles playback"),
    ("pauseSub", "pause", "pause subtitles playback"),
    ("resumeSub", "resume", "resumes subtitles playback"),
    ("restartSub", "restart", "restarts current subtitle"),
    ("nextSub", "nextSkip", "skip to next subtitle"),
    ("nextSubMinute", "nextMinuteSkip", "skip to next subtitle (minute jump)"),
    ("nextSubManual", "nextManual", "skip to next subtitle by setting time in minutes"),
    ("prevSub", "previousSkip", "skip to previous subtitle"),
    ("prevSubMinute", "previousMinuteSkip", "skip to previous subtitle (minute jump)"),
    ("prevSubManual", "previousManual", "skip previous subtitle by setting time in minutes"),
    ("eventSync", "eventSync", "skip subtitle to current event position"),
    ("changeFps", "changeFps", "change subtitles fps"),
    ("openSubtitleChooser", "openSubtitleChooser", "open Subtitle Chooser"),
    ("showHelp", "showHelp", "sgow help window"),
]
LINES = [line(0, 2000, "A"), line(3000, 5000, "B"), line(6000, 8000, "C")]


def built(**kwargs):
    """A controller constructed but not opened: no hook has run."""
    p = Playback(LINES)
    p.controller = Controller(p.session, p.engine, **kwargs)
    return p


class ClassShape(unittest.TestCase):
    def test_bases_and_namespace(self):
        self.assertEqual(Controller.__bases__, (Screen, HelpableScreen))
        self.assertEqual(Controller.__module__, "subspackage.telestrip")
        names = [name for name in vars(Controller) if not name.startswith("__") or name == "__init__"]
        self.assertEqual(names, ["fpsChoices", "skin"] + METHODS)
        self.assertEqual(Controller.fpsChoices, ["23.976", "24.000", "25.000", "29.970", "30.000", "50.000",
                                                 "59.940"])

    def test_defined_in_module_order(self):
        names = list(vars(telestrip))
        order = ["FOUR_DECIMAL_LIMITS", "SubtitleChooser", "dict_to_tuple", "razmak", "SubsControllerDVB",
                 "SubsEngineDVB", "LyrataDVBhelp", "bcolors"]
        self.assertEqual(sorted(order, key=names.index), order)
        self.assertEqual(names[-1], "bcolors")

    def test_skin(self):
        root = ET.fromstring(Controller.skin)
        self.assertEqual(list(root.attrib.items()), [("position", "68,28"), ("size", "1783,259"),
                                                     ("backgroundColor", "transparent"), ("flags", "wfNoBorder")])
        order = ["name", "position", "size", "valign", "halign", "font", "transparent", "foregroundColor",
                 "backgroundColor"]
        rows = [(w.get("name"), w.get("position"), w.get("size"), w.get("halign"), w.get("font"),
                 w.get("foregroundColor")) for w in root]
        self.assertEqual(rows, [
            ("info", "0,0", "1782,43", "center", "Regular;33", "#ffffff"),
            ("subtitle", "0,63", "691,43", "left", "Regular;33", "#ffffff"),
            ("subtitlesTime", "0,111", "691,43", "left", "Regular;33", "#ffffff"),
            ("subtitlesPosition", "0,159", "691,43", "left", "Regular;33", "#ffffff"),
            ("subtitlesFps", "0,207", "691,43", "left", "Regular;33", "#00BFFF"),
            ("eventName", "1090,63", "691,43", "right", "Regular;33", "#ffffff"),
            ("eventTime", "1090,111", "691,43", "right", "Regular;33", "#ffffff"),
            ("eventDuration", "1090,159", "691,43", "right", "Regular;33", "#ffffff"),
            ("videoFps", "1090,207", "691,43", "right", "Regular;33", "#ffffff"),
            ("clock", "1680,4", "102,36", "center", "Regular; 28", "#ffffff"),
        ])
        for widget in root:
            with self.subTest(widget=widget.get("name")):
                self.assertEqual(widget.tag, "widget")
                extra = ["zPosition"] if widget.get("name") == "clock" else []
                self.assertEqual(list(widget.attrib), order + extra)
                self.assertEqual((widget.get("valign"), widget.get("transparent"), widget.get("backgroundColor")),
                                 ("center", "0", "#50000000"))
        self.assertEqual(root[-1].get("zPosition"), "-1")


class Construction(unittest.TestCase):
    def test_attributes_labels_and_hooks_in_order(self):
        p = built()
        c = p.controller
        self.assertEqual([name for name in vars(c) if name in ATTRIBUTES], ATTRIBUTES)
        self.assertIs(c.engine, p.engine)
        self.assertIsNone(c.providedSubtitlesFps)
        self.assertEqual((c.hideTimerDelay, c.subtitlesTimerStep, c._baseTime, c._accTime, c.statusLocked),
                         (10000, 500, 0, 0, False))
        self.assertFalse(hasattr(c, "_subtitlesTime"))
        self.assertEqual([(key, c[key].getText()) for key in c if key != "actions"], [
            ("subtitle", ""),
            ("subtitlesPosition", " Subtitles Position:"),
            ("subtitlesTime", " Subtitles Time:"),
            ("subtitlesFps", " Subtitles FPS:"),
            ("videoFps", "Video FPS:"),
            ("info", "OK = keep/hide this window. RED = get subtitle list and choose line. INFO = more details"),
            ("clock", c["clock"].getText()),
            ("eventName", "Event Name:"),
            ("eventTime", "Event Time:"),
            ("eventDuration", "Event Duration:"),
        ])
        self.assertEqual(list(c)[-1], "actions")
        self.assertEqual(p.engine.onRenderSub[-1], c.onRenderSub)
        self.assertEqual(p.engine.onHideSub[-1], c.onHideSub)
        self.assertEqual(p.engine.onPositionUpdate[-1], c.onUpdateSubPosition)
        self.assertEqual(c.onLayoutFinish, [c.hideStatus, p.engine.start, c.startEventTimer, c.startSubtitlesTimer,
                                            c.showStatusWithTimer])
        self.assertEqual(c.onFirstExecBegin, [])
        self.assertEqual(c.onClose, [p.engine.close, c.delTimers])
        # nothing but the clock runs before the layout is finished
        self.assertFalse(c.hideTimer.isActive() or c.eventTimer.isActive() or c.subtitlesTimer.isActive())
        self.assertTrue(p.engine.isPaused())

    def test_action_map(self):
        c = built().controller
        actions = c["actions"]
        self.assertEqual((actions.contexts, actions.prio, actions.parent), (["TelestripActions"], 0, c))
        self.assertEqual(list(actions.actions), [name for name, _, _ in ACTIONS])
        for name, method, help_text in ACTIONS:
            with self.subTest(action=name):
                self.assertEqual(actions.actions[name], getattr(c, method))
                self.assertEqual(actions.helpTexts[name], help_text)
        self.assertEqual(c.helpList, [(actions, "TelestripActions", [(n, h) for n, _, h in ACTIONS])])

    def test_provided_rate_filter(self):
        # (subtitlesFps, the package's conversion, provided rate as text or None)
        cases = [(None, None, None), (0, None, None), ("", None, None), ("23.976", None, "23.976"),
                 (25, None, "25.000"), ("26", None, None), (23.976, float, "23.976"), (25, float, None)]
        for value, convert, provided in cases:
            with self.subTest(value=value, convert=convert):
                calls = []
                convert = convert or e2_utils.fps_float
                telestrip.fps_float = lambda v, convert=convert: calls.append(v) or convert(v)
                try:
                    c = built(setSubtitlesFps=True, subtitlesFps=value).controller
                finally:
                    telestrip.fps_float = e2_utils.fps_float
                self.assertEqual(calls, [value] if value else [])
                self.assertEqual(None if c.providedSubtitlesFps is None else str(c.providedSubtitlesFps), provided)
                self.assertEqual(c.onFirstExecBegin, [c.setProvidedSubtitlesFps] if provided else [])

    def test_provided_rate_applied_only_when_asked_and_before_the_sync(self):
        p = built(subtitlesFps="23.976")
        self.assertEqual(str(p.controller.providedSubtitlesFps), "23.976")
        self.assertEqual(p.controller.onFirstExecBegin, [])
        p = Controlled(LINES, True, True, "23.976", event=Event("News", START - 5, 600))
        self.assertEqual(p.controller.onFirstExecBegin, [p.controller.setProvidedSubtitlesFps,
                                                         p.controller.eventSync])
        self.assertTrue(p.printed[0].startswith("[SubsEngineDVB] setSubsFps - setting fps to 23.976"))
        self.assertTrue(p.printed[-2].startswith("[SubsEngineDVB] seekTo, position before seek: "))
        self.assertEqual(p.engine.getNominalSubsFps(), 23.976)
        self.assertEqual(p.text("subtitlesFps"), " Subtitles FPS: 23.976")
        # 5 s into the event, on the ratio of 23.976 to 25: line B starts at 2.877 s
        self.assertEqual(p.engine.position, 1)

    def test_host_subtitle_window(self):
        def bare(session):
            return type("Bare", (), {})()

        for name, instance in [("no instance", lambda s: None), ("no window", bare),
                               ("window", infobar.InfoBar)]:
            with self.subTest(name):
                made = instance(None)
                infobar.InfoBar.instance = made
                p = Controlled(LINES)
                if name == "window":
                    self.assertFalse(made.subtitle_window.shown)
                self.assertIsInstance(p.controller, Controller)
        infobar.InfoBar.instance = None
        self.assertNotIn("InfoBar", vars(telestrip))

    def test_clock(self):
        p = Controlled(LINES)
        c = p.controller
        self.assertEqual(c["clock"].getText(), "00:00")
        self.assertTrue(c["clock"].visible)
        self.assertEqual(c.clockTimer.starts, [(30000, False)])
        self.assertEqual(c.clockTimer.callback, [c.updateClock])
        clock.advance(59000)
        self.assertEqual(c["clock"].getText(), "00:00")
        clock.advance(1000)
        self.assertEqual(c["clock"].getText(), "00:01")
        self.assertTrue(c["clock"].visible)
        config.plugins.lyrata.dvb.showClock.value = False
        try:
            p = Controlled(LINES)
        finally:
            config.plugins.lyrata.dvb.showClock.value = True
        self.assertFalse(p.controller["clock"].visible)
        self.assertEqual(p.text("clock"), "")
        self.assertFalse(hasattr(p.controller, "clockTimer"))
        clock.advance(120000)
        self.assertEqual(p.text("clock"), "")
        p.controller.close()
        clock.advance(0)
        self.assertIsNone(clock.next_due())


class Failures(unittest.TestCase):
    def test_errors_travel_to_the_caller(self):
        boom = ValueError("boom")

        def answer_minutes(p):
            p.press("nextSubManual")
            p.answer("enter", 2)

        # (what fails, its owner, its name, what runs into it)
        cases = [
            ("engine step", lambda p: p.engine, "toNextSub", lambda p: p.press("nextSub")),
            ("rate set", lambda p: p.engine, "setSubsFps", lambda p: p.press("changeFps")),
            ("rate conversion", lambda p: telestrip, "fps_float", lambda p: p.press("changeFps")),
            ("chosen line", lambda p: p.engine, "setPosition", lambda p: p.controller.onSubtitleChoose(1)),
            ("minute answer", lambda p: p.engine, "seekRelative", answer_minutes),
            ("event source", lambda p: p.session.screen["Event_Now"], "getEvent", lambda p: clock.advance(500)),
            ("event sync", lambda p: p.engine, "seekTo", lambda p: p.press("eventSync")),
            ("help text", lambda p: telestrip, "_", lambda p: p.press("showHelp")),
            ("exit box", lambda p: p.session, "openWithCallback", lambda p: p.press("exitPlugin")),
        ]
        for name, owner, attribute, run in cases:
            with self.subTest(name):
                p = Controlled(LINES, event=Event("News", START, 600))
                # a nominal rate: changeFps converts the next one itself
                p.engine.nominalSubsFps = e2_utils.fps_float(25)
                with mock.patch.object(owner(p), attribute, side_effect=boom):
                    with self.assertRaises(ValueError) as raised:
                        run(p)
                self.assertIs(raised.exception, boom)
        p = Controlled(LINES)
        with self.assertRaises(KeyError):
            p.controller.onRenderSub({"end": 0})
        p = Playback(LINES)
        del p.engine.onPositionUpdate
        with self.assertRaises(AttributeError):
            Controller(p.session, p.engine)


class Translation(unittest.TestCase):
    def test_labels_and_help_at_construction_overlay_texts_at_each_call(self):
        translate = telestrip._
        try:
            telestrip._ = lambda text: "<%s>" % text
            c = built().controller
            self.assertEqual([c[key].getText() for key in ["subtitlesPosition", "subtitlesTime", "subtitlesFps",
                                                            "videoFps", "info", "eventName", "eventTime",
                                                            "eventDuration"]],
                             [" <Subtitles Position>:", " <Subtitles Time>:", " <Subtitles FPS>:", "<Video FPS>:",
                              "<OK = keep/hide this window. RED = get subtitle list and choose line. INFO = more "
                              "details>", "<Event Name>:", "<Event Time>:", "<Event Duration>:"])
            self.assertEqual(c["actions"].helpTexts, {name: "<%s>" % text for name, _, text in ACTIONS})
            p = Controlled(LINES, event=Event("", 0, 0))
            telestrip._ = lambda text: "{%s}" % text
            clock.advance(500)
            p.controller.showStatus()
            self.assertEqual([p.text(key) for key in OVERLAY if key != "info"], [
                " 0:00:00 ----> 0:00:02", " {Subtitles Position}: 0 / 2", " {Subtitles Time}: 0:00:00",
                " {Subtitles FPS}: 25.000", "{Video FPS}: 25.000" + NBSP, "{unknown}" + NBSP,
                "{Event Time}: 0:00:00" + NBSP, "{Event Duration}: 0:00:00" + NBSP])
            p.set_event("News", START - 5, 600)
            e2_utils.video_fps = None
            p.controller.showStatus()
            self.assertEqual([p.text(key) for key in ["subtitlesFps", "eventTime", "eventDuration"]], [
                "{Subtitles FPS}: {unknown}\n{Video FPS}: {unknown}", "{Time}: 0:00:05" + NBSP,
                "{Duration}: 0:10:00" + NBSP])
            p.press("openSubtitleChooser")
            self.assertEqual(p.dialog.getTitle(), "{Choose subtitle and then press OK}")
            p.answer("close")
            p.session.screen["Event_Now"].event = None
            p.press("eventSync")
            self.assertEqual(p.dialog.text, "{cannot sync to event, event is not available}")
            p.answer("close")
            # the exit question is not translated
            p.press("exitPlugin")
            self.assertEqual(p.dialog.text, "Are you sure? You have active subtitles.")
        finally:
            telestrip._ = translate


class Hooks(unittest.TestCase):
    def test_layout_finish_starts_playback_and_shows_the_overlay_for_ten_seconds(self):
        p = Controlled(LINES)
        c = p.controller
        self.assertFalse(p.engine.isPaused())
        self.assertEqual(p.history(), [(0, "show", "A")])
        self.assertTrue(p.overlay())
        self.assertEqual(p.hide_starts(), [(10000, True)])
        self.assertEqual(c.eventTimer.starts, [(500, False)])
        self.assertEqual(c.subtitlesTimer.starts, [(500, False)])
        # the first line was rendered while the labels were hidden: the subtitle clock counts from 0
        self.assertEqual(p.text("subtitlesTime"), " Subtitles Time:")
        self.assertEqual(c._baseTime, 0)
        self.assertEqual(p.session.opened, [c])
        clock.advance(9999)
        self.assertTrue(p.overlay())
        clock.advance(1)
        self.assertIs(p.overlay(), False)
        self.assertTrue(c["clock"].visible)
        self.assertEqual(p.session.opened, [c])

    def test_periods(self):
        # the event timer runs on the literal 500, the others on their attributes
        c = Controlled(LINES).controller
        c.subtitlesTimerStep, c.hideTimerDelay = 250, 3000
        c.startEventTimer()
        c.startSubtitlesTimer()
        c.showStatus(True)
        self.assertEqual((c.eventTimer.starts[-1], c.subtitlesTimer.starts[-1], c.hideTimer.starts[-1]),
                         ((500, False), (250, False), (3000, True)))
        clock.advance(250)
        self.assertEqual(c._accTime, 250)

    def test_close_releases_every_timer(self):
        p = Controlled(LINES)
        c = p.controller
        timers = [c.hideTimer, c.eventTimer, c.subtitlesTimer, c.clockTimer]
        closed = []
        c.callback = lambda *values: closed.append(values)
        names = ["hideTimer", "hideTimer_conn", "eventTimer", "eventTimer_conn", "subtitlesTimer",
                 "subtitlesTimer_conn", "clockTimer"]
        kept = []
        c.onClose.append(lambda: kept.extend(name for name in names if hasattr(c, name)))
        clock.advance(2500)
        labels = {key: c[key] for key in OVERLAY + ["clock"]}
        texts = {key: label.getText() for key, label in labels.items()}
        c.close()
        clock.advance(0)
        self.assertEqual((closed, kept), ([()], []))
        for timer in timers:
            self.assertFalse(timer.isActive())
            self.assertEqual(timer.timeout.get(), [])
        self.assertIsNone(clock.next_due())
        # restarted by someone else, the timers no longer reach the controller
        for timer in timers[:3]:
            timer.start(10)
        labels["clock"].setText("")
        clock.advance(120000)
        self.assertEqual({key: label.getText() for key, label in labels.items()}, dict(texts, clock=""))
        self.assertTrue(all(labels[key].visible for key in OVERLAY))


def close_dialogs(p):
    """Answers every dialog open over the controller (a minute dialog with 3)."""
    for dialog in p.session.dialog_stack[1:]:
        dialog.close(*([3] if dialog.__class__.__name__ == "MinuteInput" else []))
    clock.advance(0)


class NoLines(unittest.TestCase):
    def test_the_controller_carries_on_with_an_empty_or_missing_list(self):
        for lines in [None, []]:
            with self.subTest(lines=lines):
                p = Controlled(lines, True)
                c = p.controller
                self.assertEqual(p.text("subtitle"), "")
                self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position:")
                p.set_event("News", int(clock.time()) - 60, 600)
                for name, _, _ in ACTIONS:
                    if name != "exitPlugin":
                        close_dialogs(p)
                        p.press(name)
                close_dialogs(p)
                c.onSubtitleChoose(0)
                clock.advance(30000)
                self.assertIn("[ERROR] No subtitles available to open SubtitleChooser", p.printed)
                self.assertEqual(p.text("subtitlesPosition"), " Subtitles Position:")
                self.assertEqual(p.text("subtitle"), "")
                self.assertEqual(p.renderer.history, [])
                p.press("exitPlugin")
                p.answer("yes")
                self.assertIsNone(clock.next_due())


if __name__ == "__main__":
    unittest.main()
