"""What the import asks of the settings tree, call by call, as the host sees it."""

import unittest

import support

support.start_host()

import subspackage.subtitles  # noqa: E402,F401  (the package's own imports are not recorded)
import subspackage.e2_utils  # noqa: E402,F401
from Components import config as settings  # noqa: E402

calls = []
SECTION = settings.ConfigSubsection


def recording(cls):
    class Recording(cls):
        def __init__(self, *args, **kwargs):
            calls.append(("new", cls.__name__, args, list(kwargs.items())))
            cls.__init__(self, *args, **kwargs)
    return Recording


class Node:
    """A settings node that records each look-up and assignment made on it."""

    def __init__(self, node, path):
        object.__setattr__(self, "_node", node)
        object.__setattr__(self, "_path", path)

    def __getattr__(self, name):
        path = self._path + "." + name
        calls.append(("get", path))
        value = getattr(self._node, name)
        return Node(value, path) if isinstance(value, SECTION) else value

    def __setattr__(self, name, value):
        calls.append(("set", self._path + "." + name))
        setattr(self._node, name, value)


originals = {name: getattr(settings, name) for name in ("config", "ConfigSubsection", "ConfigOnOff", "ConfigFloat")}
for name in ("ConfigSubsection", "ConfigOnOff", "ConfigFloat"):
    setattr(settings, name, recording(originals[name]))
settings.config = Node(originals["config"], "config")
try:
    telestrip = support.load("telestrip")
finally:
    for name, value in originals.items():
        setattr(settings, name, value)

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
        dvb = originals["config"].plugins.lyrata.dvb
        self.assertEqual(list(dvb.content), ["autoSync"] + [name for name, _ in RATIOS] + ["showClock"])
        self.assertEqual(dvb.showClock.path, DVB + ".showClock")


if __name__ == "__main__":
    unittest.main()
