"""CPU plug-in on a supported box: settings, descriptors, session start, the
write sequences and standby."""

import unittest

import cpufs
from cpufs import GOVERNOR, MAX, MIN, written

plugin, import_fs = cpufs.load_plugin("osmio4k")

from Components.config import config  # noqa: E402
from Plugins.Plugin import PluginDescriptor  # noqa: E402
from Screens import Standby  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

brcm = config.plugins.brcm
DEFAULT_WRITES = written("1503000", "300000", "performance")


class PluginCase(unittest.TestCase):
    def setUp(self):
        self.fs = cpufs.KernelFiles()
        plugin.open = self.fs.open
        self.lines = plugin.print = cpufs.Lines()
        plugin.wbooster, plugin.gReason, plugin.mySession = None, -1, None

    def tearDown(self):
        for entry in (brcm.governor, brcm.maxfrq, brcm.minfrq):
            entry.cancel()
        self.assertEqual(self.fs.left_open(), [])


class Settings(PluginCase):
    def test_import_touches_no_file_and_registers_the_notifier_once(self):
        self.assertEqual(import_fs.log, [])
        self.assertEqual(config.misc.standbyCounter.notifiers.count(plugin.standbyCounterChanged), 1)
        self.assertEqual((plugin.wbooster, plugin.gReason, plugin.mySession), (None, -1, None))

    def test_entries_defaults_and_labels(self):
        T = cpufs.translate
        self.assertEqual(list(brcm.content), ["governor", "maxfrq", "minfrq"])
        self.assertEqual([brcm.governor.value, brcm.maxfrq.value, brcm.minfrq.value],
                         ["performance", "1503000", "300000"])
        self.assertEqual(brcm.governor.choices, [
            ("powersave", "powersave"), ("userspace", T("userspace")), ("conservative", "conservative"),
            ("ondemand", "ondemand (suggested)"), ("performance", "performance (default)")])
        self.assertEqual(brcm.maxfrq.choices, [
            ("300000", "300MHz"), ("501000", "500MHz"), ("751000", "750MHz"), ("1002000", "1.0GHz"),
            ("1503000", T("1.5GHz (default)"))])
        self.assertEqual(brcm.minfrq.choices, [
            ("300000", "300MHz (default)"), ("501000", "500MHz"), ("751000", "750MHz"), ("1002000", "1.0GHz"),
            ("1503000", T("1.5GHz"))])
        self.assertEqual(brcm.maxfrq.path, "config.plugins.brcm.maxfrq")


class Shape(PluginCase):
    def test_module_order_and_classes(self):
        names = [n for n in vars(plugin) if not n.startswith("__") and n not in ("open", "print")]
        self.assertEqual(names, [
            "Screen", "PluginDescriptor", "Button", "ActionMap", "ConfigListScreen", "config", "configfile",
            "ConfigSubsection", "ConfigSelection", "getConfigListEntry", "Label", "getMachineBuild", "eTimer",
            "standbyCounterChanged", "leaveStandby", "initBooster", "initStandbyBooster", "BrcmFRQ", "Q7_Booster",
            "main", "startBooster", "wbooster", "gReason", "mySession", "rovikbooster", "sessionstart", "Plugins"])
        from Components.ConfigList import ConfigListScreen
        from Screens.Screen import Screen
        for cls, bases, methods in [
                (plugin.BrcmFRQ, (ConfigListScreen, Screen),
                 ["__init__", "createSetup", "getcurrentData", "changedEntry", "newConfig", "abort", "save", "cancel",
                  "Test"]),
                (plugin.Q7_Booster, (object,), ["__init__"])]:
            with self.subTest(cls=cls.__name__):
                self.assertEqual(cls.__bases__, bases)
                self.assertEqual([n for n in vars(cls) if not n.startswith("__") or n == "__init__"], methods)


class Descriptors(PluginCase):
    def test_plugins(self):
        start, menu = plugin.Plugins(path="/x", anything=1)
        self.assertEqual(start.where, [PluginDescriptor.WHERE_AUTOSTART, PluginDescriptor.WHERE_SESSIONSTART])
        self.assertIs(start.fnc, plugin.sessionstart)
        self.assertEqual((start.name, start.description), ("", ""))
        self.assertEqual((menu.name, menu.description), ("FRQ Setup", "Set CPU speed settings"))
        self.assertEqual(menu.where, [PluginDescriptor.WHERE_MENU])
        self.assertIs(menu.fnc, plugin.main)
        with self.assertRaises(TypeError):
            plugin.Plugins(None)

    def test_menu_entry_only_in_the_system_menu(self):
        self.assertEqual(plugin.main("system"), [("T(CPU Control)", plugin.startBooster, "CPU Control", None)])
        for menuid in ("mainmenu", "System", "", None):
            with self.subTest(menuid=menuid):
                self.assertEqual(plugin.main(menuid), [])

    def test_start_booster_opens_the_setup_screen(self):
        session = Session()
        self.assertIsNone(plugin.startBooster(session, menuid="system"))
        screen, = session.opened
        self.assertIsInstance(screen, plugin.BrcmFRQ)
        screen.close()
        clock.advance(0)


class SessionStart(PluginCase):
    def test_start_in_both_orders(self):
        session = Session()
        orders = {"reason first": [((0,), {}), ((0,), {"session": session})],
                  "session first": [((0,), {"session": session}), ((0,), {})]}
        for name, calls in orders.items():
            with self.subTest(order=name):
                self.setUp()
                for args, kwargs in calls:
                    self.assertIsNone(plugin.sessionstart(*args, **kwargs))
                self.assertEqual(self.lines.count("[AmlFRQ] sessionstart"), 2)
                self.assertEqual(self.lines.count("[BrcmFRQ] Rovikbooster Starting !!"), 1)
                self.assertEqual(self.lines.count("[BrcmFRQ] Booster initializing"), 1)
                booster = plugin.wbooster
                self.assertIsInstance(booster, plugin.Q7_Booster)
                self.assertIs(booster.session, session)
                self.assertEqual((booster.service, booster.onClose), (None, []))
                self.assertEqual(self.fs.writes(), DEFAULT_WRITES)

    def test_globals_set_by_each_call(self):
        first, second = Session(), Session()
        plugin.sessionstart(1, session=first)
        self.assertEqual((plugin.gReason, plugin.mySession), (-1, first))
        plugin.sessionstart(5)
        self.assertEqual((plugin.gReason, plugin.mySession), (5, first))
        plugin.sessionstart(0, session=None)
        self.assertEqual((plugin.gReason, plugin.mySession), (5, None))
        plugin.sessionstart(0)
        self.assertIsNone(plugin.wbooster, "no booster without a session")
        plugin.sessionstart(reason=0, session=second)
        self.assertIs(plugin.wbooster.session, second)

    def test_session_alone_starts_nothing(self):
        plugin.sessionstart(0, session=Session())
        self.assertIsNone(plugin.wbooster)
        self.assertEqual(self.lines, ["[AmlFRQ] sessionstart"])
        self.assertEqual(self.fs.log, [])

    def test_second_session_call_while_running(self):
        plugin.sessionstart(0)
        plugin.sessionstart(0, session=Session())
        booster = plugin.wbooster
        del self.lines[:], self.fs.log[:]
        plugin.sessionstart(0, session=Session())
        plugin.sessionstart(0)
        self.assertIs(plugin.wbooster, booster)
        self.assertEqual(self.lines, ["[AmlFRQ] sessionstart"] * 2)
        self.assertEqual(self.fs.log, [])

    def test_stop_then_restart_with_the_kept_session(self):
        session = Session()
        plugin.sessionstart(0)
        plugin.sessionstart(0, session=session)
        first = plugin.wbooster
        del self.lines[:], self.fs.log[:]
        plugin.sessionstart(1)
        self.assertIsNone(plugin.wbooster)
        self.assertEqual(self.lines, ["[AmlFRQ] sessionstart", "[BrcmFRQ] Rovikbooster Stopping !!"])
        self.assertEqual(self.fs.log, [], "stopping writes nothing")
        plugin.sessionstart(0)
        self.assertIsNot(plugin.wbooster, first)
        self.assertIs(plugin.wbooster.session, session)
        self.assertEqual(self.fs.writes(), DEFAULT_WRITES)

    def test_stop_without_booster_does_nothing(self):
        plugin.sessionstart(1)
        self.assertEqual(self.lines, ["[AmlFRQ] sessionstart"])
        self.assertIsNone(plugin.wbooster)


class WriteSequences(PluginCase):
    def test_each_file_opened_written_once_and_closed_in_turn(self):
        self.assertIsNone(plugin.initBooster())
        self.assertEqual(self.lines, ["[BrcmFRQ] initBooster"])
        expected = []
        for path, value in DEFAULT_WRITES:
            expected += [("open", path, "w"), ("write", path, value), ("close", path)]
        self.assertEqual(self.fs.log, expected)
        self.assertEqual(self.fs.contents, dict(DEFAULT_WRITES))

    def test_unsaved_values_are_written(self):
        brcm.maxfrq.value, brcm.minfrq.value, brcm.governor.value = "751000", "501000", "ondemand"
        plugin.initBooster()
        self.assertEqual(self.fs.writes(), written("751000", "501000", "ondemand"))
        plugin.initStandbyBooster()
        self.assertEqual(self.fs.contents[MAX], "501000")

    def test_a_refusal_ends_the_sequence(self):
        paths = [MAX, MIN, GOVERNOR]
        for position, failing in enumerate(paths):
            for operation in ("open", "write", "close"):
                with self.subTest(file=failing, refused=operation):
                    self.setUp()
                    self.fs.refuse = {(operation, failing)}
                    self.assertIsNone(plugin.initBooster())
                    self.assertEqual(self.lines, ["[BrcmFRQ] initBooster"])
                    self.assertEqual(self.fs.contents, dict(DEFAULT_WRITES[:position]))
                    touched = [entry[1] for entry in self.fs.log]
                    self.assertFalse(set(touched) & set(paths[position + 1:]), "later files untouched")
                    after = self.fs.log[self.fs.log.index(("open", failing, "w")) + 1:]
                    self.assertEqual([e[0] for e in after].count("write"), 0 if operation == "open" else 1)
                    self.assertEqual(self.fs.left_open(), [])

    def test_standby_cap_refused(self):
        for operation in ("open", "write", "close"):
            with self.subTest(refused=operation):
                self.setUp()
                self.fs.refuse = {(operation, MAX)}
                self.assertIsNone(plugin.initStandbyBooster())
                self.assertEqual(self.lines, ["[BrcmFRQ] initStandbyBooster"])
                self.assertEqual(self.fs.contents, {})
                self.assertEqual(self.fs.left_open(), [])

    def test_only_failures_are_swallowed(self):
        def interrupted(*args):
            raise KeyboardInterrupt
        plugin.open = interrupted
        with self.assertRaises(KeyboardInterrupt):
            plugin.initBooster()


class StandbyHandling(PluginCase):
    def test_enter_and_leave(self):
        brcm.minfrq.value = "501000"
        standby = Session().open(Standby.Standby)
        self.assertEqual(self.lines, ["[BrcmFRQ] In Standby", "[BrcmFRQ] initStandbyBooster"])
        self.assertEqual(self.fs.log, [("open", MAX, "w"), ("write", MAX, "501000"), ("close", MAX)])
        self.assertEqual(standby.onClose, [plugin.leaveStandby])
        del self.lines[:], self.fs.log[:]
        standby.close()
        clock.advance(0)
        self.assertEqual(self.lines, ["[BrcmFRQ] Leave Standby", "[BrcmFRQ] initBooster"])
        self.assertEqual(self.fs.writes(), written("1503000", "501000", "performance"))
        self.assertIsNone(plugin.wbooster, "standby works without a booster")

    def test_counter_changed_twice_in_one_standby(self):
        standby = Session().open(Standby.Standby)
        config.misc.standbyCounter.value += 1
        self.assertEqual(standby.onClose, [plugin.leaveStandby] * 2)
        self.assertEqual(self.fs.writes(), [(MAX, "300000")] * 2)
        del self.fs.log[:]
        standby.close()
        clock.advance(0)
        self.assertEqual(self.fs.writes(), DEFAULT_WRITES * 2)
        self.assertEqual(self.lines.count("[BrcmFRQ] Leave Standby"), 2)

    def test_each_standby_screen_gets_its_own_hook(self):
        first = Session().open(Standby.Standby)
        first.close()
        clock.advance(0)
        second = Session().open(Standby.Standby)
        self.assertEqual(second.onClose, [plugin.leaveStandby])
        second.close()
        clock.advance(0)

    def test_counter_change_without_standby_screen(self):
        self.assertIsNone(Standby.inStandby)
        config.misc.standbyCounter.value += 1
        self.assertEqual(self.lines, ["[BrcmFRQ] In Standby", "[BrcmFRQ] initStandbyBooster"])
        self.assertEqual(self.fs.writes(), [(MAX, "300000")])


if __name__ == "__main__":
    unittest.main()
