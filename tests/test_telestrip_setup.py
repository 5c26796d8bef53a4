import contextlib
import io
import re
import sys
import time
import unittest

import enigma
import vclock
from Components import ActionMap, config as settings
from Screens.Screen import Screen

import support

out = io.StringIO()
with contextlib.redirect_stdout(out):
    telestrip = support.load("telestrip")

import subspackage  # noqa: E402
from subspackage import compat, e2_utils, subsprocess, subtitles  # noqa: E402
from subspackage.parsers import baseparser  # noqa: E402

DVB = settings.config.plugins.lyrata.dvb
RATIOS = ["manualRatio23976to23976", "manualRatio24000to24000", "manualRatio25000to25000",
          "manualRatio29970to29970", "manualRatio30000to30000", "manualRatio50000to50000",
          "manualRatio59940to59940"]
ENGINE_METHODS = ["__init__", "getSubtitlesList", "print_current_fps_status", "setSubsList", "getNominalSubsFps",
                  "setSubsFps", "setPosition", "getPosition", "position", "getSubsFps", "getCurrentSub",
                  "setRefTime", "isPaused", "start", "pause", "resume", "renderSub", "hideSub", "startHideTimer",
                  "hideTimerCallback", "doWait", "seekTo", "seekRelative", "toNextSub", "toPrevSub", "close"]


class Import(unittest.TestCase):
    def test_loaded_inside_the_package_quietly(self):
        self.assertEqual(telestrip.__name__, "subspackage.telestrip")
        self.assertIs(sys.modules["subspackage"].telestrip, telestrip)
        self.assertEqual(out.getvalue(), "")
        self.assertIsNone(vclock.clock.next_due())

    def test_namespace_in_statement_order(self):
        self.assertEqual([name for name in vars(telestrip) if not name.startswith("__")], [
            "time", "_", "eTimer", "getDesktop", "ParseError", "parseColor", "Screen", "Label", "List", "ActionMap",
            "StaticText", "MinuteInput", "HelpableScreen", "MessageBox", "eConnectCallback", "HelpableActionMap",
            "LoadError", "DecodeError", "ParserNotFoundError", "getFps", "fps_float", "BaseMenuScreen", "isFullHD",
            "getDesktopSize", "config", "ConfigOnOff", "ConfigFloat", "ConfigNothing", "ConfigText",
            "ConfigSubsection", "getConfigListEntry", "SubsChooser", "initSubsSettings", "SubsScreen", "SubsLoader",
            "PARSERS", "ALL_LANGUAGES_ENCODINGS", "ENCODINGS", "warningMessage", "FOUR_DECIMAL_LIMITS",
            "SubsSetupDVBPlayer", "LyrataDVB", "SubtitleChooser", "dict_to_tuple", "razmak", "SubsControllerDVB",
            "SubsEngineDVB", "LyrataDVBhelp", "bcolors"])

    def test_names_are_the_sources_own(self):
        module = sys.modules.get
        sources = [
            (time, ["time"]),
            (subspackage, ["_"]),
            (enigma, ["eTimer", "getDesktop"]),
            (baseparser, ["ParseError"]),
            (module("skin"), ["parseColor"]),
            (module("Screens.Screen"), ["Screen"]),
            (module("Components.Label"), ["Label"]),
            (module("Components.Sources.List"), ["List"]),
            (ActionMap, ["ActionMap", "HelpableActionMap"]),
            (module("Components.Sources.StaticText"), ["StaticText"]),
            (module("Screens.MinuteInput"), ["MinuteInput"]),
            (module("Screens.HelpMenu"), ["HelpableScreen"]),
            (compat, ["MessageBox", "eConnectCallback"]),
            (subsprocess, ["LoadError", "DecodeError", "ParserNotFoundError"]),
            (e2_utils, ["getFps", "fps_float", "BaseMenuScreen", "isFullHD", "getDesktopSize"]),
            (settings, ["config", "ConfigOnOff", "ConfigFloat", "ConfigNothing", "ConfigText", "ConfigSubsection",
                        "getConfigListEntry"]),
            (subtitles, ["SubsChooser", "initSubsSettings", "SubsScreen", "SubsLoader", "PARSERS",
                         "ALL_LANGUAGES_ENCODINGS", "ENCODINGS", "warningMessage"]),
        ]
        for source, names in sources:
            for name in names:
                with self.subTest(name=name):
                    expected = source if name == "time" else getattr(source, name)
                    self.assertIs(getattr(telestrip, name), expected)


class Settings(unittest.TestCase):
    def test_defaults(self):
        self.assertIs(DVB.autoSync.value, True)
        self.assertIs(DVB.showClock.value, True)
        for name in RATIOS:
            with self.subTest(name=name):
                expected = [0, 9591] if name in ("manualRatio25000to25000", "manualRatio50000to50000") else [1, 0]
                self.assertEqual(getattr(DVB, name).value, expected)
        defaults = [getattr(DVB, name).default for name in RATIOS]
        self.assertEqual(len({id(d) for d in defaults}), 7)

    def test_entries_in_order_under_their_path(self):
        self.assertEqual(list(DVB.content), ["autoSync"] + RATIOS + ["showClock"])
        self.assertIsInstance(DVB.autoSync, settings.ConfigOnOff)
        self.assertIsInstance(DVB.manualRatio23976to23976, settings.ConfigFloat)
        self.assertEqual(DVB.showClock.path, "config.plugins.lyrata.dvb.showClock")
        DVB.showClock.value = False
        DVB.showClock.save()
        settings.configfile.save()
        self.assertEqual(settings.configfile.stored, {"config.plugins.lyrata.dvb.showClock": "false"})
        DVB.showClock.value = True
        DVB.showClock.save()
        settings.configfile.save()

    def test_ratios_share_the_four_decimal_limits(self):
        self.assertEqual(telestrip.FOUR_DECIMAL_LIMITS, [(0, 2), (0, 9999)])
        entry = DVB.manualRatio24000to24000
        for name in RATIOS:
            self.assertIs(getattr(DVB, name).limits, telestrip.FOUR_DECIMAL_LIMITS)
        for value, kept in [([3, 12000], [2, 9999]), ([-1, -5], [0, 0]), ([2, 9999], [2, 9999])]:
            entry.value = value
            self.assertEqual(entry.value, kept)
        entry.value = [1, 0]


class Constants(unittest.TestCase):
    def test_razmak(self):
        self.assertEqual(telestrip.razmak, "\u00a0")
        self.assertNotEqual(telestrip.razmak, " ")

    def test_bcolors(self):
        names = [name for name in vars(telestrip.bcolors) if not name.startswith("__")]
        self.assertEqual(len(names), 61)
        self.assertEqual((names[0], names[7], names[48], names[-1]), ("BLACK", "WHITE", "MEDIUM_SLATE_BLUE", "SENF"))
        colors = telestrip.bcolors
        self.assertEqual((colors.YELLOW, colors.WHITE, colors.SUNSET1), ("\\c00FFFF00", "\\c00FFFFFF", "\\c00ffbe91"))
        self.assertEqual((colors.CYAN, colors.GREEN, colors.SLATE), (colors.BRIGHT_CYAN, colors.LIME,
                                                                      colors.SLATE_BLUE))
        for name in names:
            self.assertRegex(getattr(colors, name), re.compile(r"^\\c00[0-9A-Fa-f]{6}$"))
        self.assertEqual(colors.__bases__, (object,))


class EngineClass(unittest.TestCase):
    def test_shape(self):
        engine = telestrip.SubsEngineDVB
        self.assertEqual(engine.__bases__, (object,))
        self.assertEqual(engine.__module__, "subspackage.telestrip")
        self.assertEqual([name for name in vars(engine) if not name.startswith("__") or name == "__init__"],
                         ENGINE_METHODS)
        self.assertIsInstance(engine.position, property)
        self.assertIs(engine.position.fget, vars(engine)["getPosition"])
        self.assertIs(engine.position.fset, vars(engine)["setPosition"])
        self.assertFalse(issubclass(engine, Screen))


if __name__ == "__main__":
    unittest.main()
