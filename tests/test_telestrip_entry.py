"""The player's entry LyrataDVB and its settings screen SubsSetupDVBPlayer.

The entry's controller is a recording stand-in here: what it does once opened
is the controller's own suite and the end-to-end one."""

import os
import tempfile
import types
import unittest

import vclock
from Components.Sources.EventInfo import Event
from Components.config import ConfigNothing, ConfigOnOff, config
from Screens.Screen import Screen
from session import Session

import support

telestrip = support.load("telestrip")

from subspackage import e2_utils, subtitles  # noqa: E402
from subspackage.compat import MessageBox  # noqa: E402
from subspackage.parsers.baseparser import ParseError  # noqa: E402
from subspackage.subsprocess import DecodeError, LoadError, ParserNotFoundError  # noqa: E402

DVB = config.plugins.lyrata.dvb
SRT = "1\r\n00:00:01,000 --> 00:00:02,500\r\nPrvi\r\n\r\n2\r\n00:00:04,000 --> 00:00:05,000\r\nŠuma, žir\r\n"
NO_SUBTITLES = "[LyrataDVB] no subtitles selected, exit"
NO_FPS = "[LyrataDVB] Upozorenje: Nije moguće dobiti Video FPS za automatsko postavljanje."
FPS_SET = "[LyrataDVB] Automatsko postavljanje FPS titla na Video FPS: "
_missing = object()


def rebind(test, name, value):
    """Binds the module global `name` to `value` for the length of the test."""
    old = getattr(telestrip, name, _missing)
    setattr(telestrip, name, value)
    test.addCleanup(lambda: delattr(telestrip, name) if old is _missing else setattr(telestrip, name, old))


class Controller(Screen):
    """Stands in for the playback controller: records what it was opened with."""

    def __init__(self, session, engine, autoSync=False):
        Screen.__init__(self, session)
        self.engine = engine
        self.autoSync = autoSync


class RecordingLoader(subtitles.SubsLoader):
    made = []

    def __init__(self, parsers, encodings):
        subtitles.SubsLoader.__init__(self, parsers, encodings)
        self.made.append(self)
        self.given = (parsers, encodings)

    def load(self, path, fps=None):
        self.fps = fps
        return subtitles.SubsLoader.load(self, path, fps)


def loader_giving(result):
    """A loader class whose load raises `result` when it is an exception, else returns it."""

    class Loader:
        def __init__(self, parsers, encodings):
            pass

        def load(self, path, fps=None):
            if isinstance(result, BaseException):
                raise result
            return result

    return Loader


class EntryCase(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(prefix="subs-")
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        vclock.clock.reset()
        rebind(self, "time", vclock.time)
        self.printed = []
        rebind(self, "print", self.printed.append)
        rebind(self, "SubsControllerDVB", Controller)
        self.addCleanup(setattr, e2_utils, "video_fps", e2_utils.video_fps)
        e2_utils.video_fps = 25.0
        self.session = Session()

    def write(self, name, data):
        path = os.path.join(self.folder, name)
        with open(path, "wb") as f:
            f.write(data)
        return path

    def start(self, now="News", next="Film"):
        self.session.screen["Event_Now"].event = None if now is None else Event(now)
        self.session.screen["Event_Next"].event = None if next is None else Event(next)
        self.entry = telestrip.LyrataDVB(self.session)
        self.chooser = self.session.opened[-1]
        return self.chooser

    def play(self, path):
        self.start().choose(path)
        vclock.clock.advance(0)
        return self.session.opened[-1]

    def assertEndedWith(self, warning):
        self.assertEqual([type(s) for s in self.session.opened], [subtitles.SubsChooser, MessageBox])
        box = self.session.opened[-1]
        self.assertEqual((box.text, box.type), (warning, MessageBox.TYPE_WARNING))
        self.assertEqual(self.session.dialogs, [])
        self.assertEqual(self.printed, [])


class Chooser(EntryCase):
    def test_event_names_are_the_title_hints(self):
        for now, next, titles in [("News", "Film", ["News", "Film"]), (None, "Film", ["Film"]),
                                  ("News", None, ["News"]), (None, None, []), ("", None, [""])]:
            with self.subTest(now=now, next=next):
                chooser = self.start(now, next)
                self.assertIsInstance(chooser, subtitles.SubsChooser)
                self.assertEqual(chooser.titleList, titles)
                self.assertIs(chooser.subsSettings, self.entry.subsSettings)
                self.assertEqual((chooser.searchSupport, chooser.historySupport), (True, True))
                self.assertEqual(chooser.callback, self.entry.subsChooserCB)
                self.assertIs(self.entry.session, self.session)

    def test_both_events_are_fetched_before_either_is_tested(self):
        log = []

        class Source:
            def __init__(self, name):
                self.name = name

            def getEvent(self):
                log.append(("get", self.name))
                return self

            def __bool__(self):
                log.append(("test", self.name))
                return True

            def getEventName(self):
                return self.name

        self.session.screen.update(Event_Now=Source("now"), Event_Next=Source("next"))
        telestrip.LyrataDVB(self.session)
        self.assertEqual(log, [("get", "now"), ("get", "next"), ("test", "now"), ("test", "next")])
        self.assertEqual(self.session.opened[-1].titleList, ["now", "next"])

    def test_nothing_chosen(self):
        self.start().cancel()
        vclock.clock.advance(0)
        self.entry.subsChooserCB(subfile=None, embeddedSubtitle="x", forceReload=True)
        self.assertEqual(self.printed, [NO_SUBTITLES, NO_SUBTITLES])
        self.assertEqual(self.session.opened, [self.chooser])
        self.assertEqual(self.session.dialogs, [])


class LoadFailures(EntryCase):
    def test_each_load_error_warns_and_ends(self):
        rebind(self, "_", lambda text: "tr:" + text)
        srt = "1\n00:00:01,000 --> 00:00:02,000\nx".encode("utf-8")
        invalid = "Cannot parse subtitles. Invalid subtitles format"
        cases = [("missing file", os.path.join(self.folder, "missing.srt"), "Cannot load subtitles. Invalid path"),
                 ("unknown format", self.write("a.sub", srt), "Cannot parse subtitles. Not supported subtitles format"),
                 ("malformed", self.write("b.srt", b"1\nno times\nx"), invalid),
                 ("no line", self.write("c.srt", b"\xef\xbb\xbf\r\n"), invalid)]
        for name, path, warning in cases:
            with self.subTest(name):
                self.session = Session()
                self.play(path)
                self.assertEndedWith("tr:" + warning)

    def test_first_matching_error_in_order_decides(self):
        class LoadAndParse(ParseError, LoadError):
            pass

        class DecodeAndParse(ParseError, DecodeError):
            pass

        class NotFoundAndParse(ParseError, ParserNotFoundError):
            pass

        for error, warning in [(DecodeError("x"), "Cannot decode subtitles. Try another encoding group"),
                               (LoadAndParse(), "Cannot load subtitles. Invalid path"),
                               (DecodeAndParse(), "Cannot decode subtitles. Try another encoding group"),
                               (NotFoundAndParse(), "Cannot parse subtitles. Not supported subtitles format")]:
            with self.subTest(error=type(error).__name__):
                rebind(self, "SubsLoader", loader_giving(error))
                self.session = Session()
                self.play("a.srt")
                self.assertEndedWith(warning)

    def test_other_failures_travel_to_the_host(self):
        for result, error, text in [(OSError("disk"), OSError, "disk"),
                                    ([[]], ValueError, "not enough values to unpack (expected 2, got 1)"),
                                    (([], "utf-8", 3), ValueError, "too many values to unpack (expected 2)"),
                                    (None, TypeError, "cannot unpack non-iterable NoneType object")]:
            with self.subTest(result=result):
                rebind(self, "SubsLoader", loader_giving(result))
                self.session = Session()
                with self.assertRaises(error) as raised:
                    self.play("a.srt")
                self.assertEqual(str(raised.exception), text)
                self.assertEqual(len(self.session.opened), 1)
                self.assertEqual(self.session.dialogs, [])


class Playing(EntryCase):
    def test_a_loaded_file_plays_under_the_controller(self):
        rebind(self, "SubsLoader", RecordingLoader)
        controller = self.play(self.write("film.srt", SRT.encode("windows-1250")))
        loader = RecordingLoader.made[-1]
        self.assertIs(loader.given[0], subtitles.PARSERS)
        self.assertEqual(loader.given[1], ["utf-8", "windows-1250", "iso-8859-2"])
        self.assertEqual(loader.fps, 25.0)
        renderer = self.entry.subsScreen
        self.assertEqual(self.session.dialogs, [renderer])
        self.assertIsInstance(renderer, subtitles.SubsScreen)
        self.assertIs(renderer.externalSettings, self.entry.subsSettings.external)
        self.assertFalse(renderer.shown)
        self.assertIsInstance(controller, Controller)
        self.assertEqual(controller.callback, self.entry.subsControllerCB)
        self.assertIs(controller.autoSync, True)
        engine = controller.engine
        self.assertIsInstance(engine, telestrip.SubsEngineDVB)
        self.assertIs(engine.renderer, renderer)
        self.assertIs(engine.session, self.session)
        self.assertEqual([line["text"] for line in engine.subsList], ["Prvi", "Šuma, žir"])
        self.assertEqual((engine.position, engine.isPaused(), engine.fpsRatio), (0, True, 0.9591))
        self.assertEqual(self.printed[:2], [FPS_SET + "25.000", "[SubsEngineDVB] setSubsFps - setting fps to 25.000"])
        controller.close()
        vclock.clock.advance(0)
        self.assertEqual(self.session.deleted, [renderer])

    def test_encodings_follow_the_chosen_group(self):
        rebind(self, "SubsLoader", RecordingLoader)
        self.start().subsSettings.encodingsGroup.value = "Cyrillic"
        self.chooser.choose(self.write("film.srt", SRT.encode("windows-1251", "replace")))
        vclock.clock.advance(0)
        self.assertEqual(RecordingLoader.made[-1].given[1], ["utf-8", "windows-1251", "iso-8859-5"])

    def test_video_frame_rate(self):
        # (getFps answers in turn, the last repeated; fps of the load, first line printed, engine's rate)
        for answers, load_fps, printed, nominal in [([None, 23.976], None, FPS_SET + "23.976", 23.976),
                                                    ([25], 25, FPS_SET + "25", 25),
                                                    ([None], None, NO_FPS, None)]:
            with self.subTest(answers=answers):
                rebind(self, "SubsLoader", RecordingLoader)
                self.answer(answers)
                controller = self.play(self.write("film.srt", SRT.encode("utf-8")))
                self.assertIs(RecordingLoader.made[-1].fps, load_fps)
                self.assertEqual(self.printed[0], printed)
                self.assertIs(controller.engine.nominalSubsFps, nominal)
        # a rate that is no finite number above 0 is handed on; the engine takes it as no rate
        for rate in [0, -1, float("nan"), float("inf")]:
            with self.subTest(rate=rate):
                self.answer([rate])
                controller = self.play(self.write("film.srt", SRT.encode("utf-8")))
                setting = "[SubsEngineDVB] setSubsFps - setting fps to " + str(rate)
                self.assertEqual(self.printed, [FPS_SET + str(rate), setting,
                                                "[SubsEngineDVB] setSubsFps - cannot get video fps!"])
                self.assertEqual((controller.engine.nominalSubsFps, controller.engine.fpsRatio), (rate, 1))
                self.assertIsNone(controller.engine.getSubsFps())

    def answer(self, answers):
        """getFps gives `answers` in turn, the last one from then on."""
        answers = list(answers)
        rebind(self, "getFps", lambda session: answers.pop(0) if answers[1:] else answers[0])
        self.session, self.printed[:] = Session(), []

    def test_auto_sync_off(self):
        self.addCleanup(setattr, DVB.autoSync, "value", True)
        DVB.autoSync.value = False
        self.assertIs(self.play(self.write("film.srt", SRT.encode("utf-8"))).autoSync, False)


ROWS = ["Auto sync to current event", "-" * 200,
        "Try to correct FPS drift (Progressive Desynchronization) with FPS ratio:",
        "Subtitles late: Decrease Ratio. Subtitles rush: Increase Ratio"] + [
    "Override Ratio for %s (Standard is 1.0000)" % rate
    for rate in ("23.976", "24.000", "25.000", "29.970", "30.000", "50.000", "59.940")] + [
    "-" * 200, "Show clock on screen"]
RATIOS = ["manualRatio23976to23976", "manualRatio24000to24000", "manualRatio25000to25000",
          "manualRatio29970to29970", "manualRatio30000to30000", "manualRatio50000to50000",
          "manualRatio59940to59940"]


class Settings:
    def __init__(self):
        self.autoSync = ConfigOnOff(default=False)


class SetupScreen(unittest.TestCase):
    def test_rows(self):
        translated = []
        rebind(self, "_", lambda text: translated.append(text) or text)
        settings = Settings()
        screen = Session().open(telestrip.SubsSetupDVBPlayer, settings)
        self.assertEqual(screen.getTitle(), "DVB player settings")
        self.assertIs(screen.dvbSettings, settings)
        rows = screen["config"].list
        self.assertEqual([label for label, _ in rows], ROWS)
        self.assertEqual(translated, ["DVB player settings"] + [label for label in ROWS if label[0] != "-"])
        elements = [element for _, element in rows]
        self.assertIs(elements[0], settings.autoSync)
        self.assertEqual(elements[4:11], [getattr(DVB, name) for name in RATIOS])
        self.assertIs(elements[12], DVB.showClock)
        nothing = [elements[i] for i in (1, 2, 3, 11)]
        self.assertEqual([type(e) for e in nothing], [ConfigNothing] * 4)
        self.assertEqual(len({id(e) for e in nothing}), 4)
        screen.buildMenu()
        again = screen["config"].list
        self.assertEqual([label for label, _ in again], ROWS)
        self.assertFalse({id(again[i][1]) for i in (1, 2, 3, 11)} & {id(e) for e in nothing})

    def test_each_label_is_translated_before_its_element_is_made(self):
        log = []

        class Reading:
            """Records which entries are read from `target`."""

            def __init__(self, target):
                self.target = target

            def __getattr__(self, name):
                log.append(("read", name))
                return getattr(self.target, name)

        rebind(self, "_", lambda text: log.append(("tr", text)) or text)
        rebind(self, "ConfigNothing", lambda: log.append(("nothing",)) or ConfigNothing())
        rebind(self, "config", types.SimpleNamespace(plugins=types.SimpleNamespace(
            lyrata=types.SimpleNamespace(dvb=Reading(DVB)))))
        Session().open(telestrip.SubsSetupDVBPlayer, Reading(Settings()))
        elements = [("read", "autoSync"), ("nothing",), ("nothing",), ("nothing",)] + [
            ("read", name) for name in RATIOS] + [("nothing",), ("read", "showClock")]
        expected = [("tr", "DVB player settings")]
        for label, element in zip(ROWS, elements):
            expected += [element] if label[0] == "-" else [("tr", label), element]
        self.assertEqual(log, expected)

    def test_settings_without_auto_sync(self):
        screen = telestrip.SubsSetupDVBPlayer(session=Session(), dvbSettings=object())
        with self.assertRaises(AttributeError):
            screen.buildMenu()
        self.assertEqual(screen["config"].list, [])


class Shape(unittest.TestCase):
    def test_classes_in_the_module(self):
        names = list(vars(telestrip))
        self.assertLess(names.index("SubsSetupDVBPlayer"), names.index("LyrataDVB"))
        self.assertLess(names.index("LyrataDVB"), names.index("razmak"))
        for cls, bases, methods in [
                (telestrip.SubsSetupDVBPlayer, (telestrip.BaseMenuScreen,), ["__init__", "buildMenu"]),
                (telestrip.LyrataDVB, (object,), ["__init__", "getTitleList", "subsChooserCB", "subsControllerCB"])]:
            with self.subTest(cls=cls.__name__):
                self.assertEqual(cls.__bases__, bases)
                self.assertEqual(cls.__module__, "subspackage.telestrip")
                self.assertEqual([n for n in vars(cls) if not n.startswith("__") or n == "__init__"], methods)
        self.assertNotIn("skin", vars(telestrip.SubsSetupDVBPlayer))


if __name__ == "__main__":
    unittest.main()
