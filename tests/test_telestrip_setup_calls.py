"""What the import asks of the settings tree, call by call, as the host sees it."""

import unittest

import support

support.start_host()

import subspackage.subtitles  # noqa: E402,F401  (the package's own imports are not recorded)
import subspackage.e2_utils  # noqa: E402,F401
import settings_calls  # noqa: E402

calls = []
with settings_calls.recorded(("ConfigSubsection", "ConfigOnOff", "ConfigFloat"), calls) as config:
    telestrip = support.load("telestrip")

DVB = "config.plugins.lyrata.dvb"
TO_DVB = [("get", "config.plugins"), ("get", "config.plugins.lyrata"), ("get", DVB)]
RATIOS = [("manualRatio23976to23976", [1, 0]), ("manualRatio24000to24000", [1, 0]),
          ("manualRatio25000to25000", [0, 9591]), ("manualRatio29970to29970", [1, 0]),
          ("manualRatio30000to30000", [1, 0]), ("manualRatio50000to50000", [0, 9591]),
          ("manualRatio59940to59940", [1, 0])]


class SettingsCalls(unittest.TestCase):
    def test_each_entry_is_built_then_assigned_without_a_look(self):
        limits = [("limits", [(0, 2), (0, 9999)])]
        expected = [("new", "ConfigSubsection", (), []), ("get", "config.plugins"), ("set", "config.plugins.lyrata"),
                    ("new", "ConfigSubsection", (), []), ("get", "config.plugins"), ("get", "config.plugins.lyrata"),
                    ("set", DVB),
                    ("new", "ConfigOnOff", (), [("default", True)])] + TO_DVB + [("set", DVB + ".autoSync")]
        for name, default in RATIOS:
            expected += [("new", "ConfigFloat", (), [("default", default)] + limits)] + TO_DVB
            expected += [("set", DVB + "." + name)]
        expected += [("new", "ConfigOnOff", (), [("default", True)])] + TO_DVB + [("set", DVB + ".showClock")]
        self.assertEqual(calls, expected)

    def test_the_tree_holds_the_entries(self):
        dvb = config.plugins.lyrata.dvb
        self.assertEqual(list(dvb.content), ["autoSync"] + [name for name, _ in RATIOS] + ["showClock"])
        self.assertEqual(dvb.showClock.path, DVB + ".showClock")


if __name__ == "__main__":
    unittest.main()
