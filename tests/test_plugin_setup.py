"""The CPU setup screen: layout, rows, readout on the virtual clock, editing,
save, cancel and test."""

import types
import unittest
import xml.etree.ElementTree as ET

import cpufs
import support
from cpufs import CUR_FREQ, MAX, TEMP, VOLTAGE, written

plugin, _ = cpufs.load_plugin("osmio4kplus", {"config.plugins.brcm.maxfrq": "1002000"})

from Components.config import config, configfile  # noqa: E402
from session import Session  # noqa: E402
from vclock import clock  # noqa: E402

T = cpufs.translate
brcm = config.plugins.brcm
ENTRIES = (brcm.maxfrq, brcm.minfrq, brcm.governor)
READABLE = {TEMP: "52\n", VOLTAGE: "3a2\n", CUR_FREQ: "1503000\n"}


def readout(temp, voltage, frequency):
    return [T("Current Temperature (SoC):  %s C" % temp), T("Current CPU Voltage:  %s mV" % voltage),
            T("Current CPU Frequency:  %s MHz" % frequency)]


class SetupCase(unittest.TestCase):
    def setUp(self):
        self.fs = cpufs.KernelFiles(READABLE)
        plugin.open = self.fs.open
        self.lines = plugin.print = cpufs.Lines()
        self.session = Session()
        self.screen = self.session.open(plugin.BrcmFRQ)

    def tearDown(self):
        if self.session.closed_with(self.screen) is None:
            self.screen.close()
        clock.advance(0)
        for entry, stored in zip(ENTRIES, ("1002000", "300000", "performance")):
            entry.value = stored
            entry.save()
        configfile.save()
        self.assertIsNone(clock.next_due(), "the readout stops when the screen closes")
        self.assertEqual(self.fs.left_open(), [])

    def labels(self):
        return [self.screen[key].getText() for key in ("tempc", "voltc", "frqc")]

    def settings_file(self):
        with open(configfile.path, encoding="utf-8") as f:
            return f.read()


FONT = "Regular; 28"
BUTTON = {"zPosition": "1", "font": FONT, "halign": "center", "valign": "center",
          "backgroundColor": "TarnMainListColor", "transparent": "0", "foregroundColor": "TarnMainFontColor"}
CAPTION = {"name": "", "size": "145,50", "font": FONT, "valign": "center", "halign": "center"}
READOUT = {"size": "580,50", "font": FONT, "valign": "center", "halign": "left"}


class Construction(SetupCase):
    LAYOUT = [
        ("widget", {"source": "Title", "render": "Label", "position": "210,140", "size": "1500,68", "zPosition": "2",
                    "font": "Regular; 36", "halign": "center", "valign": "center",
                    "backgroundColor": "TarnmainColor", "transparent": "1"}),
        ("ePixmap", {"name": "bPPodloga", "position": "210,140", "size": "1500,820",
                     "pixmap": "Calder/background/back_mon_empty.png", "zPosition": "-10"}),
        ("eLabel", {"name": "", "position": "235,227", "size": "1283,648", "zPosition": "-5"}),
        ("ePixmap", {"position": "1567,284", "size": "90,70", "pixmap": "Calder/menu/icons/fw.png", "zPosition": "1"}),
        ("eLabel", dict(CAPTION, position="1542,435", text="Exit")),
        ("ePixmap", {"position": "214,893", "size": "1100,56", "pixmap": "Calder/buttons/buttons.png",
                     "alphatest": "blend", "zPosition": "100"}),
        ("widget", dict(BUTTON, name="key_red", position="235,893", size="354,56")),
        ("widget", dict(BUTTON, name="key_green", position="602,893", size="354,56")),
        ("widget", dict(BUTTON, name="key_yellow", position="969,893", size="354,56")),
        ("widget", {"name": "config", "position": "250,240", "size": "1260,224", "scrollbarMode": "showOnDemand",
                    "font": FONT, "itemHeight": "48", "selectionPixmap": "Calder/selections/selection.png",
                    "backgroundPixmap": "Calder/list/separator_48.png", "transparent": "1",
                    "scrollbarSliderForegroundColor": "TarnMainFontColor",
                    "scrollbarSliderBorderColor": "TarnMainListColor",
                    "scrollbarSliderPicture": "Calder/list/bar_01.png"}),
        ("widget", dict(READOUT, name="tempc", position="250,520")),
        ("widget", dict(READOUT, name="voltc", position="250,580")),
        ("widget", dict(READOUT, name="frqc", position="250,640")),
        ("eLabel", dict(CAPTION, position="1542,372", text="OK")),
    ]

    def test_layout(self):
        root = ET.fromstring(self.screen.skin)
        self.assertEqual(root.attrib, {"position": "0,0", "size": "1920,1080", "title": "CPU Frequency Setup",
                                       "flags": "wfNoBorder", "backgroundColor": "TarnScreenBackground"})
        self.assertEqual([(e.tag, e.attrib) for e in root], self.LAYOUT)
        self.assertFalse(any(list(e) for e in root), "no nested elements")

    def test_rows_buttons_and_actions(self):
        screen = self.screen
        rows = [(T("Set MAX CPU frequency"), brcm.maxfrq), (T("Set MIN CPU frequency"), brcm.minfrq),
                (T("Set Scaling governor"), brcm.governor)]
        self.assertEqual(screen.list, rows)
        self.assertIs(screen["config"].list, screen.list)
        self.assertIs(screen["config"].l.list, screen.list)
        self.assertIsNone(screen.editListEntry)
        self.assertEqual(screen.onChangedEntry, [])
        self.assertEqual(screen.onClose, [screen.abort])
        self.assertEqual([screen[k].getText() for k in ("key_red", "key_green", "key_yellow")],
                         [T("Cancel"), T("Save"), T("Test")])
        actions = screen["setupActions"]
        self.assertEqual((actions.contexts, actions.prio), (["SetupActions", "ColorActions"], -2))
        self.assertEqual(actions.actions, {"save": screen.save, "cancel": screen.cancel, "ok": screen.save,
                                           "yellow": screen.Test})
        self.assertEqual(self.lines, ["[BrcmFRQ] createSetup initializing", "[BrcmFRQ] createSetup in Timer"])
        self.assertEqual(brcm.maxfrq.value, "1002000", "the stored value")

    def test_each_label_is_translated_before_its_entry_is_read(self):
        log = []

        class Reading:
            def __getattr__(self, name):
                log.append(("read", name))
                return getattr(brcm, name)

        plugin._ = lambda text: log.append(("tr", text)) or text
        plugin.config = types.SimpleNamespace(plugins=types.SimpleNamespace(brcm=Reading()))
        try:
            screen = self.session.open(plugin.BrcmFRQ)
        finally:
            del plugin._
            plugin.config = config
        screen.close()
        rows = log[:log.index(("tr", "Cancel"))][-6:]
        self.assertEqual(rows, [("tr", "Set MAX CPU frequency"), ("read", "maxfrq"), ("tr", "Set MIN CPU frequency"),
                                ("read", "minfrq"), ("tr", "Set Scaling governor"), ("read", "governor")])

    def test_args_accepted(self):
        other = self.session.open(plugin.BrcmFRQ, args={"x": 1})
        other.close()


class Readout(SetupCase):
    def test_ticks(self):
        clock.advance(1999)
        self.assertEqual(self.labels(), ["", "", ""])
        clock.advance(1)
        self.assertEqual(self.labels(), readout("52", "930", "1503.0"))
        self.assertEqual((self.screen.temp, self.screen.voltage, self.screen.cfrq), ("52", "930", "1503.0"))
        self.fs.contents[CUR_FREQ] = "1503500"
        clock.advance(999)
        self.assertEqual(self.labels()[2], T("Current CPU Frequency:  1503.0 MHz"))
        clock.advance(1)
        self.assertEqual(self.labels()[2], T("Current CPU Frequency:  1503.5 MHz"))
        self.assertEqual(self.screen.timer.starts, [(2000, True), (1000, True), (1000, True)])
        reads = [e[1] for e in self.fs.log if e[0] == "open"]
        self.assertEqual(reads, [TEMP, VOLTAGE, CUR_FREQ] * 2)
        self.assertTrue(all(e[2] == "r" for e in self.fs.log if e[0] == "open"))

    CASES = [
        # temperature, voltage, frequency file (None: missing) -> temp, voltage, cfrq shown
        (("52\n", "3a2", "1503000"), ("52", "930", "1503.0")),
        ((None, "3a2", "1503000"), ("N/A", "N/A", "N/A")),
        (("52", None, "1503000"), ("52", "N/A", "N/A")),
        (("52", "3a2", None), ("52", "930", "N/A")),
        (("52", "zz", "1503000"), ("52", "zz", "1503000")),
        (("52", "0x3A2", "1503000"), ("52", "930", "1503.0")),
        (("52", "003a2", "0"), ("52", "930", "0.0")),
        (("52", "3a2", "abc"), ("52", "930", "abc")),
        (("52", "3a2", "999"), ("52", "930", "0.999")),
        ((" 48 \t", " 3a2 \n", " 1002000\n"), ("48", "930", "1002.0")),
    ]

    def test_sources(self):
        for files, shown in self.CASES:
            with self.subTest(files=files):
                self.fs.contents = {path: text for path, text in zip((TEMP, VOLTAGE, CUR_FREQ), files)
                                    if text is not None}
                self.screen.getcurrentData()
                self.assertEqual(self.labels(), readout(*shown))
                self.assertEqual(self.fs.left_open(), [])

    def test_a_failing_read_ends_the_reads(self):
        self.fs.refuse = {("read", VOLTAGE)}
        self.screen.getcurrentData()
        self.assertEqual(self.labels(), readout("52", "N/A", "N/A"))
        self.assertNotIn(("open", CUR_FREQ, "r"), self.fs.log)
        self.fs.refuse = {("close", TEMP)}
        self.screen.getcurrentData()
        self.assertEqual(self.labels(), readout("52", "N/A", "N/A"), "read, then its close failed")

    def test_only_the_three_builds_read(self):
        builds = {"osmio4k": True, "osmio4kplus": True, "osmini4k": True, "osmio4kse": False, "u5": False, "": False}
        try:
            for build, reads in builds.items():
                with self.subTest(build=build):
                    del self.fs.log[:]
                    plugin.getMachineBuild = lambda: build
                    self.screen.getcurrentData()
                    self.assertEqual(bool(self.fs.log), reads)
                    self.assertEqual(self.labels(), readout("52", "930", "1503.0") if reads
                                     else readout("N/A", "N/A", "N/A"))
        finally:
            import boxbranding
            plugin.getMachineBuild = boxbranding.getMachineBuild

    def test_a_failing_label_ends_the_readout(self):
        def refused(text):
            raise RuntimeError("label")
        self.screen["frqc"].setText = refused
        with self.assertRaisesRegex(RuntimeError, "label"):
            clock.advance(2000)
        self.assertFalse(self.screen.timer.isActive(), "not re-armed")

    def test_closing_stops_the_readout(self):
        clock.advance(2000)
        timer = self.screen.timer
        self.screen.close()
        clock.advance(0)
        self.assertFalse(timer.isActive())
        self.assertNotIn(self.screen.getcurrentData, timer.callback)
        self.assertEqual(self.lines[-1], "[BrcmFRQ] aborting")
        del self.fs.log[:]
        clock.advance(5000)
        self.assertEqual(self.fs.log, [])

    def test_abort_of_a_stopped_readout(self):
        self.screen.abort()
        self.screen.abort()
        self.assertEqual(self.lines[-2:], ["[BrcmFRQ] aborting"] * 2)


class Commands(SetupCase):
    def test_editing_prints_the_row_label(self):
        called = []
        self.screen.onChangedEntry.append(lambda: called.append(len(self.lines)))
        del self.lines[:]
        self.screen.keyRight()
        self.assertEqual(brcm.maxfrq.value, "1503000")
        self.assertEqual(self.lines, [T("Set MAX CPU frequency")])
        self.assertEqual(called, [0], "the screen's listeners run first")
        self.screen["config"].setCurrentIndex(2)
        self.screen.keyLeft()
        self.assertEqual(brcm.governor.value, "ondemand")
        self.assertEqual(self.lines[-1], T("Set Scaling governor"))

    def test_save_and_ok(self):
        for action in ("save", "ok"):
            with self.subTest(action=action):
                self.tearDown()
                self.setUp()
                self.screen.keyRight()
                self.screen["config"].setCurrentIndex(1)
                self.screen.keyRight()
                support.press(self.screen["setupActions"], action)
                self.assertEqual((brcm.maxfrq.value, brcm.minfrq.saved_value), ("1503000", "501000"))
                stored = self.settings_file()
                self.assertIn("config.plugins.brcm.minfrq=501000\n", stored)
                self.assertNotIn("config.plugins.brcm.maxfrq", stored, "the default is not stored")
                self.assertEqual(self.fs.writes(), written("1503000", "501000", "performance"))
                self.assertEqual(self.session.closed_with(self.screen), ())
                self.assertEqual(self.session.dialog_stack, [])
                self.assertEqual(self.lines[-2:], ["[BrcmFRQ] initBooster", "[BrcmFRQ] aborting"])

    def test_cancel_writes_the_edits_then_reverts(self):
        self.screen.keyLeft()
        self.assertEqual(brcm.maxfrq.value, "751000")
        before = self.settings_file()
        support.press(self.screen["setupActions"], "cancel")
        self.assertEqual(self.fs.writes(), written("751000", "300000", "performance"))
        self.assertEqual(brcm.maxfrq.value, "1002000", "back to the stored value")
        self.assertEqual(self.settings_file(), before)
        self.assertEqual(self.session.closed_with(self.screen), ())

    def test_test_then_cancel(self):
        self.screen.keyLeft()
        before = self.settings_file()
        support.press(self.screen["setupActions"], "yellow")
        self.assertEqual(self.fs.contents[MAX], "751000")
        self.assertIs(self.session.current_dialog, self.screen)
        self.assertEqual((brcm.maxfrq.value, brcm.maxfrq.saved_value), ("751000", "1002000"))
        support.press(self.screen["setupActions"], "cancel")
        self.assertEqual(self.fs.contents[MAX], "751000", "the kernel keeps the tested value")
        self.assertEqual(brcm.maxfrq.value, "1002000")
        self.assertEqual(self.settings_file(), before)

    def test_a_refused_write_still_saves_and_closes(self):
        self.screen.keyLeft()
        self.fs.refuse = {("open", MAX)}
        support.press(self.screen["setupActions"], "save")
        self.assertEqual(brcm.maxfrq.saved_value, "751000")
        self.assertEqual(self.fs.writes(), [])
        self.assertEqual(self.session.closed_with(self.screen), ())


if __name__ == "__main__":
    unittest.main()
