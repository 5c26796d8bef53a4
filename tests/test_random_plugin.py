"""Seeded random input for the CPU plug-in: readout files of random bytes,
setting values at and beyond their limits, and badly typed values a caller
could pass. Only the plug-in's own results or an ordinary Python exception
may come out."""

import io
import random
import unittest
import weakref

import cpufs
import soak
import support
from cpufs import CUR_FREQ, MAX, TEMP, VOLTAGE

plugin, _ = cpufs.load_plugin("osmini4k")

from Components.config import config  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

T = cpufs.translate
brcm = config.plugins.brcm
SOURCES = [("temp", TEMP), ("voltage", VOLTAGE), ("cfrq", CUR_FREQ)]
ODD = [b"", b"\n", b"0", b"-0", b"0x", b"0x0", b"+1f", b"-3a2", b"1_000", b"\xff\xfe", b"\x00", b"9" * 5000,
       b"f" * 400, b"1e3", b"1503000.0", b" \t\r\n 42 \v\f", "\u0663\u0665".encode(), b"\xef\xbb\xbf1503000"]


def random_bytes(rng):
    if rng.random() < 0.4:
        return rng.choice(ODD)
    alphabet = b"0123456789abcdefxX +-_.\n\t\x00\xc3\xa9\xff"
    return bytes(rng.choice(alphabet) for _ in range(rng.randrange(12)))


class TextFiles:
    """Kernel files read through real text-mode file objects (undecodable bytes raise as they would)."""

    def __init__(self, contents):
        self.contents = contents
        self.handed = []

    def open(self, path, mode="r"):
        if path not in self.contents:
            raise FileNotFoundError(2, "No such file or directory", path)
        f = io.TextIOWrapper(io.BytesIO(self.contents[path]), encoding="utf-8")
        self.handed.append(weakref.ref(f))
        return f

    def kept(self):
        """Files handed out that are still open and referenced."""
        return [f for f in (ref() for ref in self.handed) if f is not None and not f.closed]


def expected_readout(files):
    """What the readout shows, computed as the setup screen's steps say."""
    shown = {name: "N/A" for name, _ in SOURCES}
    try:
        for name, path in SOURCES:
            shown[name] = files.open(path).read().strip()
    except Exception:
        pass
    try:
        shown["voltage"] = str(int(shown["voltage"], 16))
        shown["cfrq"] = str(int(shown["cfrq"]) / 1000)
    except Exception:
        pass
    return [T("Current Temperature (SoC):  %s C" % shown["temp"]), T("Current CPU Voltage:  %s mV" % shown["voltage"]),
            T("Current CPU Frequency:  %s MHz" % shown["cfrq"])]


class Case(unittest.TestCase):
    def setUp(self):
        self.lines = plugin.print = cpufs.Lines()
        self.fs = cpufs.KernelFiles()
        plugin.open = self.fs.open

    def tearDown(self):
        for entry in (brcm.governor, brcm.maxfrq, brcm.minfrq):
            entry.cancel()
        clock.reset()


class RandomReadout(Case):
    def test_readout_of_random_bytes(self):
        rng = random.Random(21)
        screen = Session().open(plugin.BrcmFRQ)
        for _ in range(soak.scaled(1500)):
            contents = {path: random_bytes(rng) for _, path in SOURCES if rng.random() < 0.9}
            files = TextFiles(contents)
            plugin.open = files.open
            clock.advance(1000 if screen.timer.starts[-1][0] == 1000 else 2000)
            labels = [screen[key].getText() for key in ("tempc", "voltc", "frqc")]
            self.assertEqual(labels, expected_readout(TextFiles(contents)), contents)
            self.assertEqual(files.kept(), [])
            del screen.timer.starts[1:]
        screen.close()


class SettingsAtLimits(Case):
    VALUES = ["", "0", "-1", "300000", "1503000", "9" * 1000, "\u00e9", " performance ", "performance\n",
              None, 0, 1503000, 2 ** 64, 1.5, b"1503000", ["1503000"]]

    def test_odd_values_written(self):
        for value in self.VALUES:
            with self.subTest(value=value):
                for entry in (brcm.maxfrq, brcm.minfrq, brcm.governor):
                    entry._value = value
                del self.fs.log[:]
                self.assertIsNone(plugin.initBooster())
                self.assertIsNone(plugin.initStandbyBooster())
                self.assertEqual(self.fs.left_open(), [])
                if isinstance(value, str):
                    self.assertEqual(self.fs.contents[MAX], value)

    def test_stored_values_beyond_the_choices(self):
        for stored in ("", "0", "abc", "1503000 ", "\u00e9" * 100, "9" * 5000):
            with self.subTest(stored=stored):
                for entry in (brcm.maxfrq, brcm.minfrq, brcm.governor):
                    entry.saved_value = stored
                    entry.load()
                screen = Session().open(plugin.BrcmFRQ)
                for key in ("keyLeft", "keyRight"):
                    getattr(screen, key)()
                support.press(screen["setupActions"], "cancel")
                self.assertIn(brcm.maxfrq.value, brcm.maxfrq.keys())
                for entry in (brcm.maxfrq, brcm.minfrq, brcm.governor):
                    entry.saved_value = None


class BadlyTyped(Case):
    VALUES = [None, 0, 1, -1, 2 ** 70, "", "0", "system ", b"system", 1.0, [], {}, object(), True]

    def call(self, fn, *args, **kwargs):
        try:
            fn(*args, **kwargs)
        except (TypeError, AttributeError, ValueError):
            pass

    def test_entry_points(self):
        for value in self.VALUES:
            with self.subTest(value=value):
                self.assertEqual(plugin.main(value), [])
                self.call(plugin.sessionstart, value)
                self.call(plugin.sessionstart, value, session=value)
                self.call(plugin.startBooster, value, menuid=value)
                self.call(plugin.Plugins, path=value, other=value)
                self.call(plugin.standbyCounterChanged, value)
                self.call(plugin.Q7_Booster, value)
                self.call(plugin.BrcmFRQ, Session(), value)
                plugin.wbooster, plugin.gReason, plugin.mySession = None, -1, None
                clock.reset()
        self.assertEqual(self.fs.left_open(), [])

    def test_globals_of_the_wrong_kind(self):
        for value in (None, "0", 0.0, [], object()):
            with self.subTest(value=value):
                plugin.wbooster, plugin.gReason, plugin.mySession = value, value, value
                self.call(plugin.rovikbooster)
                self.call(plugin.sessionstart, 0, session=Session())
                self.call(plugin.sessionstart, 1)
        plugin.wbooster, plugin.gReason, plugin.mySession = None, -1, None


if __name__ == "__main__":
    unittest.main()
