"""What the CPU plug-in's import asks of the settings tree and the translation,
call by call: each entry is made before the node it goes under is looked up."""

import unittest
from unittest import mock

import cpufs
import support

support.start_host()

import settings_calls  # noqa: E402

calls = []
marked = cpufs.translate


def translate(text):
    calls.append(("_", text))
    return marked(text)


with settings_calls.recorded(("ConfigSubsection", "ConfigSelection"), calls) as config:
    with mock.patch.object(cpufs, "translate", translate):
        cpufs.load_plugin("osmio4k")

BRCM = "config.plugins.brcm"
TO_BRCM = [("get", "config.plugins"), ("get", BRCM)]


class SettingsCalls(unittest.TestCase):
    def test_each_entry_is_built_then_assigned(self):
        expected = [("new", "ConfigSubsection", (), []), ("get", "config.plugins"), ("set", BRCM)]
        for name, default, translated in [("governor", "performance", "userspace"),
                                          ("maxfrq", "1503000", "1.5GHz (default)"),
                                          ("minfrq", "300000", "1.5GHz")]:
            entry = getattr(config.plugins.brcm, name)
            expected += [("_", translated), ("new", "ConfigSelection", (), [("default", default),
                                                                          ("choices", entry.choices)])]
            expected += TO_BRCM + [("set", BRCM + "." + name)]
        self.assertEqual(calls[:calls.index(("get", "config.misc"))], expected)


if __name__ == "__main__":
    unittest.main()
