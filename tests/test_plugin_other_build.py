"""CPU plug-in on a box whose machine build has no CPU settings."""

import types
import unittest

import cpufs
import support
from cpufs import MAX

plugin, import_fs = cpufs.load_plugin("u5")

from Components.config import config  # noqa: E402
from Screens import Standby  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

T = cpufs.translate


class OtherBuild(unittest.TestCase):
    def setUp(self):
        self.fs = cpufs.KernelFiles({cpufs.TEMP: "52", cpufs.VOLTAGE: "3a2", cpufs.CUR_FREQ: "1503000"})
        plugin.open = self.fs.open
        self.lines = plugin.print = cpufs.Lines()

    def tearDown(self):
        self.assertEqual(self.fs.left_open(), [])
        self.assertIsNone(clock.next_due())

    def test_no_entries_but_the_plugin_is_offered(self):
        self.assertEqual(config.plugins.brcm.content, {})
        self.assertEqual(len(plugin.Plugins()), 2)
        self.assertEqual(len(plugin.main("system")), 1)

    def test_writes_stop_at_the_first_setting(self):
        for sequence in (plugin.initBooster, plugin.initStandbyBooster):
            with self.subTest(sequence=sequence.__name__):
                self.setUp()
                sequence()
                self.assertEqual(self.fs.log, [("open", MAX, "w")])
                self.assertEqual(self.fs.contents.get(MAX), None)

    def test_booster_and_standby_still_run(self):
        plugin.sessionstart(0)
        plugin.sessionstart(0, session=Session())
        self.assertIsInstance(plugin.wbooster, plugin.Q7_Booster)
        Session().open(Standby.Standby).close()
        clock.advance(0)
        self.assertEqual(self.lines[-4:], ["[BrcmFRQ] In Standby", "[BrcmFRQ] initStandbyBooster",
                                           "[BrcmFRQ] Leave Standby", "[BrcmFRQ] initBooster"])
        self.assertEqual(self.fs.writes(), [])

    def test_setup_screen_opens_empty_with_the_readout_unread(self):
        session = Session()
        plugin.startBooster(session)
        screen, = session.opened
        self.assertEqual((screen.list, screen["config"].l.list), ([], []))
        self.assertEqual(self.lines, ["[BrcmFRQ] createSetup initializing", "[BrcmFRQ] createSetup in Timer"])
        clock.advance(2000)
        self.assertEqual([screen[k].getText() for k in ("tempc", "voltc", "frqc")],
                         [T("Current Temperature (SoC):  N/A C"), T("Current CPU Voltage:  N/A mV"),
                          T("Current CPU Frequency:  N/A MHz")])
        self.assertEqual(self.fs.log, [], "nothing is read on this box")
        screen.keyRight()
        support.press(screen["setupActions"], "yellow")
        self.assertIs(session.current_dialog, screen)
        support.press(screen["setupActions"], "cancel")
        self.assertEqual(session.closed_with(screen), ())
        again = session.open(plugin.BrcmFRQ)
        support.press(again["setupActions"], "save")
        self.assertEqual(session.closed_with(again), ())
        self.assertEqual(self.fs.writes(), [])

    def test_setup_screen_opens_empty_whatever_the_host_raises_for_a_missing_entry(self):
        class Strict:
            def __getattr__(self, name):
                raise KeyError(name)

        plugin.config = types.SimpleNamespace(plugins=types.SimpleNamespace(brcm=Strict()))
        try:
            session = Session()
            screen = session.open(plugin.BrcmFRQ)
            self.assertEqual(screen["config"].l.list, [])
            support.press(screen["setupActions"], "cancel")
        finally:
            plugin.config = config
        self.assertEqual(self.fs.writes(), [])


if __name__ == "__main__":
    unittest.main()
