import unittest
import xml.etree.ElementTree as ET

import support
from Screens.Screen import Screen
from playback import telestrip
from session import Session

Chooser = telestrip.SubtitleChooser
Help = telestrip.LyrataDVBhelp
YELLOW, WHITE = "\\c00FFFF00", "\\c00FFFFFF"


def rows(count):
    return [{"index": i, "text": "line %d" % i, "start": i * 2.5, "end": i * 2.5 + 2} for i in range(count)]


def title_widget(position, size):
    """The title bar of a full-screen page."""
    return {"source": "Title", "render": "Label", "position": position, "size": size, "zPosition": "250",
            "halign": "center", "valign": "center", "font": "Regular; 36", "foregroundColor": "#FFFFFF",
            "backgroundColor": "#0F5FA5", "transparent": "0"}


def opened(subs, index, session=None):
    session = session or Session()
    closed = []
    chooser = session.openWithCallback(lambda *values: closed.append(values), Chooser, subs, index)
    return chooser, closed


class Shape(unittest.TestCase):
    def test_namespaces(self):
        for cls, names in [(Chooser, ["skin", "__init__", "jumpToFirstSubtitle", "jumpToLastSubtitle",
                                      "selectSubtitle", "updateSubtitleList", "setInitialSelection", "format_time"]),
                           (Help, ["skin", "__init__"])]:
            with self.subTest(cls=cls.__name__):
                self.assertEqual(cls.__bases__, (Screen,))
                self.assertEqual([n for n in vars(cls) if not n.startswith("__") or n == "__init__"], names)


class DictToTuple(unittest.TestCase):
    def test_rows_as_tuples(self):
        subs = [{"end": 2.0, "start": 1.5, "text": "a\nb", "index": 41}, {"index": "7", "text": "", "start": 0,
                                                                         "end": 1}]
        self.assertEqual(telestrip.dict_to_tuple(subs), (("41", "a\nb", 1.5, 2.0), ("7", "", 0, 1)))
        self.assertEqual(telestrip.dict_to_tuple(iter([])), ())
        self.assertEqual(telestrip.dict_to_tuple.__module__, "subspackage.telestrip")

    def test_missing_key(self):
        keys = ["index", "text", "start", "end"]
        for at, missing in enumerate(keys):
            with self.subTest(missing=missing):
                row = {key: 0 for key in keys if key != missing}
                with self.assertRaises(KeyError) as raised:
                    Chooser(Session(), [row], 0)
                self.assertEqual(raised.exception.args, (missing,))
                # the keys are read in order: the first one missing is the one reported
                with self.assertRaises(KeyError) as raised:
                    telestrip.dict_to_tuple([{key: 0 for key in keys[:at]}])
                self.assertEqual(raised.exception.args, (missing,))


class Rows(unittest.TestCase):
    def test_display_rows(self):
        subs = [{"index": 0, "text": "  Hello\nWorld  ", "start": 0, "end": 1},
                {"index": 41, "text": "Bye\n", "start": 3725.5, "end": 3726},
                {"index": 42, "text": "\ttab\r\nx", "start": 1.001, "end": 2}]
        chooser, _ = opened(subs, 0)
        self.assertEqual(chooser.titlovi, telestrip.dict_to_tuple(subs))
        self.assertIs(chooser.subList, subs)
        self.assertEqual(chooser["subList"].list, [("1", "00:00:00,000", "Hello  >>>  World"),
                                                   ("42", "01:02:05,500", "Bye"),
                                                   ("43", "00:00:01,000", "tab\r  >>>  x")])
        self.assertTrue(chooser["subList"].enableWrapAround)
        self.assertEqual(list(chooser), ["actions", "subList"])

    def test_format_time(self):
        cases = [(0, "00:00:00,000"), (3725.5, "01:02:05,500"), (59.9999, "00:00:59,999"),
                 (360000, "100:00:00,000"), (1.001, "00:00:01,000"), (61, "00:01:01,000")]
        chooser, _ = opened(rows(1), 0)
        for seconds, text in cases:
            with self.subTest(seconds=seconds):
                self.assertEqual(chooser.format_time(seconds), text)


class Selection(unittest.TestCase):
    def test_initial_selection_and_title(self):
        for index, selected in [(0, 0), (3, 3), (4, 4), (5, 0), (-1, 0)]:
            with self.subTest(index=index):
                chooser, _ = opened(rows(5), index)
                self.assertEqual(chooser.getTitle(), "Choose subtitle and then press OK")
                self.assertEqual(chooser["subList"].getSelectedIndex(), selected)

    def test_jumps_ok_and_cancel(self):
        chooser, closed = opened(rows(120), 10)
        actions = chooser["actions"]
        self.assertEqual((actions.contexts, actions.prio), (["OkCancelActions", "SubtitleChooserActions"], -1))
        self.assertEqual(list(actions.actions), ["ok", "cancel", "jumpToFirstSubtitle", "jumpToLastSubtitle"])
        support.press(actions, "jumpToLastSubtitle")
        self.assertEqual(chooser["subList"].getSelectedIndex(), 119)
        support.press(actions, "jumpToFirstSubtitle")
        self.assertEqual(chooser["subList"].getSelectedIndex(), 0)
        for outside in [120, -1]:
            chooser["subList"].setCurrentIndex(outside)
            support.press(actions, "ok")
            self.assertEqual(closed, [])
        chooser["subList"].setCurrentIndex(7)
        support.press(actions, "ok")
        self.assertEqual(closed, [(7,)])
        chooser, closed = opened(rows(3), 1)
        support.press(chooser["actions"], "cancel")
        self.assertEqual(closed, [()])

    def test_skin(self):
        root = ET.fromstring(Chooser.skin)
        self.assertEqual(list(root.attrib.items()), [("name", "SubtitleChooser"), ("position", "center,center"),
                                                     ("size", "1920,1080"), ("title", "Choose line"),
                                                     ("flags", "wfNoBorder"), ("backgroundColor", "#ff000000")])
        self.assertEqual([(e.tag, e.attrib) for e in root], [
            ("widget", title_widget("314,66", "1291,61")),
            ("widget", {"source": "subList", "render": "Listbox", "position": "326,142", "size": "1275,840",
                        "transparent": "1", "scrollbarMode": "showOnDemand", "zPosition": "13", "itemHeight": "42"}),
            ("eLabel", {"name": "", "position": "314,65", "size": "1291,954", "backgroundColor": "#20000000"}),
        ])
        convert = root[1].find("convert")
        self.assertEqual([(e.tag, e.attrib) for e in root[1]], [("convert", {"type": "TemplatedMultiContent"})])
        entries = []
        gFont = lambda name, size: (name, size)  # noqa: E731
        MultiContentEntryText = lambda **kw: entries.append(kw) or kw  # noqa: E731
        template = eval(convert.text.strip(), {"gFont": gFont, "MultiContentEntryText": MultiContentEntryText,
                                       "RT_HALIGN_LEFT": 1, "RT_VALIGN_CENTER": 4})
        self.assertEqual(list(template), ["template", "fonts", "itemHeight"])
        self.assertEqual(template["itemHeight"], 42)
        self.assertEqual(template["fonts"], [("Regular", size) for size in (34, 34, 32, 30, 26, 22)])
        self.assertEqual([(e["pos"], e["size"], e["text"]) for e in entries],
                         [((20, 0), (70, 42), 0), ((120, 0), (180, 42), 1), ((330, 0), (900, 42), 2)])
        for entry in entries:
            self.assertEqual((entry["font"], entry["flags"], entry["color"], entry["color_sel"]),
                             (3, 5, 0xFFFFFF, 0xFFFFFF))


class HelpScreen(unittest.TestCase):
    def test_legend(self):
        session = Session()
        screen = session.open(Help)
        expected = (
            YELLOW + "General Operations" + WHITE
            + ":\nKEY_OK\t= Show/Hide Status Screen"
            + "\nKEY_INFO\t= This window"
            + "\n\n"
            + YELLOW + "Subtitle operations" + WHITE
            + ":\nKEY_RED\t= Open subtitles list window and manually choose a line"
            + "\nKEY_RIGHT\t= Previous subtitle block"
            + "\nKEY_LEFT\t= Skip to next subtitle"
            + "\nKEY_DOWN\t= Restart current subtitle"
            + "\nKEY_UP\t= Restart current subtitle"
            + "\n\nKEY_CHANNELUP\t\t= Skip to next subtitle (1-minute jump)"
            + "\nKEY_CHANNELDOWN\t= Skip to previous subtitle (1-minute jump)"
            + "\nKEY_CHANNELUP (long)\t= Skip subtitles by setting time in minutes"
            + "\nKEY_CHANNELDOWN (long)\t= Skip subtitles by setting time in minutes"
            + "\n\nKEY_PAUSE\t= Pause subtitles playback"
            + "\nKEY_PLAY\t= Resume subtitles playback"
            + "\nKEY_PLAYPAUSE\t= Play/Pause subtitles playback"
            + "\n\nKEY_BLUE\t= Change subtitle FPS (not needed since subtitles are already converted to VideoFPS"
              " at start, but if you want...)"
            + "\nKEY_YELLOW\t= Skip subtitle to current event position (resync)"
            + "\n\n"
            + YELLOW + "Subtitle Chooser operations" + WHITE
            + ":\nKEY_DOWN\t\t= Next subtitle in list"
            + "\nKEY_UP\t\t= Previous subtitle in list"
            + "\nKEY_CHANNELUP\t\t= Jump to first subtitle in the list"
            + "\nKEY_CHANNELDOWN\t= Jump to last subtitle in the list"
            + "\nKEY_OK\t\t= Choose selected subtitle"
        )
        self.assertEqual(screen["info"].getText(), expected)
        self.assertEqual(list(screen), ["info", "actions"])

    def test_translated_at_construction(self):
        seen = []
        translate = telestrip._
        telestrip._ = lambda text: seen.append(text) or text.upper()
        try:
            screen = Help(Session())
        finally:
            telestrip._ = translate
        self.assertEqual(len(seen), 24)
        self.assertTrue(screen["info"].getText().startswith(YELLOW + "GENERAL OPERATIONS" + WHITE + ":\nKEY_OK"))

    def test_ok_and_cancel_close(self):
        for action in ["ok", "cancel"]:
            with self.subTest(action=action):
                session = Session()
                closed = []
                screen = session.openWithCallback(lambda *values: closed.append(values), Help)
                actions = screen["actions"]
                self.assertEqual((actions.contexts, list(actions.actions), actions.prio),
                                 (["OkCancelActions"], ["cancel", "ok"], -1))
                support.press(actions, action)
                self.assertEqual((closed, session.dialog_stack), ([()], []))

    def test_skin(self):
        root = ET.fromstring(Help.skin)
        self.assertEqual(list(root.attrib.items()), [("name", "LyrataDVBhelp"), ("position", "0,0"),
                                                     ("size", "1920,1080"), ("title", "Help"),
                                                     ("flags", "wfNoBorder"), ("backgroundColor", "#ff000000")])
        self.assertEqual([(e.tag, e.attrib) for e in root], [
            ("widget", title_widget("138,50", "1644,61")),
            ("eLabel", {"name": "", "position": "center,center", "size": "1644,979", "backgroundColor": "#20000000"}),
            ("widget", {"name": "info", "position": "196,133", "size": "1569,890", "zPosition": "10", "valign": "top",
                        "halign": "left", "font": "Regular; 26", "foregroundColor": "#FFFFFF",
                        "backgroundColor": "#90000000", "transparent": "1"}),
        ])
        self.assertEqual(len(root[2]), 0)


if __name__ == "__main__":
    unittest.main()
