"""Reference-leak soak of the CPU plug-in: the setup screen's readout ticking
over good and bad kernel files, the screen opened, edited and closed, and
session start with standby round trips."""

import unittest

import cpufs
import soak
import support
from cpufs import CUR_FREQ, TEMP, VOLTAGE

plugin, _ = cpufs.load_plugin("osmio4k")

from Components.config import config  # noqa: E402
from Screens import Standby  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

brcm = config.plugins.brcm
# good values, a missing file, a value that is no number, a refused read
READOUTS = [
    {TEMP: "52\n", VOLTAGE: "3a2\n", CUR_FREQ: "1503000\n"},
    {TEMP: "52\n", CUR_FREQ: "1503000\n"},
    {TEMP: "x", VOLTAGE: "zz", CUR_FREQ: "abc"},
    {TEMP: "48", VOLTAGE: "0x3A2", CUR_FREQ: "999"},
]


class PluginSoak(unittest.TestCase):
    def setUp(self):
        self.fs = cpufs.KernelFiles(READOUTS[0])
        plugin.open = self.fs.open
        plugin.print = cpufs.Lines()

    def tearDown(self):
        for entry in (brcm.governor, brcm.maxfrq, brcm.minfrq):
            entry.cancel()
        clock.reset()

    def forget(self, *screens):
        del self.fs.log[:], self.fs.opened[:], plugin.print[:]
        for screen in screens:
            del screen.timer.starts[:]


@soak.counting
class Readout(PluginSoak):
    def test_readout_ticking(self):
        screen = Session().open(plugin.BrcmFRQ)
        turn = iter(range(10 ** 9))

        def cycle():
            self.fs.contents = dict(READOUTS[next(turn) % len(READOUTS)])
            self.fs.refuse = {("read", VOLTAGE)} if next(turn) % 7 == 0 else set()
            clock.advance(1000)
            self.forget(screen)

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(200), warmup=soak.scaled(100))
        self.assertTrue(screen.timer.isActive())
        screen.close()

    def edit(self, closing_key):
        """The screen opened, its readout shown, two rows changed, tested and closed by `closing_key`."""
        screen = Session().open(plugin.BrcmFRQ)
        clock.advance(2000)
        screen.keyRight()
        screen["config"].setCurrentIndex(2)
        screen.keyLeft()
        screen["setupActions"].press("yellow")
        support.press(screen["setupActions"], closing_key)
        self.forget()

    def test_screen_opened_edited_and_cancelled(self):
        soak.assert_no_leak(self, lambda: self.edit("cancel"), per_round=soak.scaled(100), warmup=soak.scaled(50))

    @unittest.skipIf(soak.EMULATED, "the warm-up takes too long under emulation")
    def test_screen_opened_edited_and_saved(self):
        keys = iter(["save", "ok"] * 10 ** 4)
        # Saving through the stand-in's settings file makes the interpreter
        # keep some 400 more blocks over the first thousand saves, then no
        # more: a long warm-up.
        for _ in range(1500):
            self.edit(next(keys))
        soak.assert_no_leak(self, lambda: self.edit(next(keys)), per_round=100, warmup=20)

    def test_session_start_and_standby(self):
        def cycle():
            plugin.sessionstart(0)
            plugin.sessionstart(0, session=Session())
            Session().open(Standby.Standby).close()
            clock.advance(0)
            plugin.sessionstart(1)
            plugin.main("system")
            plugin.Plugins(path="/x")
            self.forget()

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(200), warmup=soak.scaled(100))


if __name__ == "__main__":
    soak.main()
