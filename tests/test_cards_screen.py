import unittest
import xml.etree.ElementTree as ET

from Components.Label import Label
from Components.Pixmap import Pixmap
from enigma import ePoint, eSize, eTimer
from session import Session

import cards
from cards import main

SLOT = {"font": "TarnRegular;60", "halign": "center", "valign": "center", "backgroundColor": "#002244",
        "foregroundColor": "#55ffffff", "borderWidth": "2", "borderColor": "#cccccc"}
TOP = {"font": "TarnRegular;45", "halign": "left", "transparent": "1", "foregroundColor": "#ffffff"}
HELP = ("OK: Grab one card | OK LONG: Grab sequence | EXIT/OK: Release grabbed card or sequence | "
        "LEFT/RIGHT/UP/DOWN: Move | BLUE: Deal | YELLOW: Pause | RED: Reset game")


def widget(name, position, size, **more):
    return dict({"name": name, "position": position, "size": size}, **more)


def expected_widgets():
    card = "180,250"
    rows = [widget("score_label", "550,60", "300,60", **TOP), widget("timer_label", "550,50", "300,60", **TOP)]
    rows += [widget("f_slot_%d" % i, "%d,50" % (1005 + 225 * i), card, **SLOT) for i in range(4)]
    rows += [widget("t_slot_%d" % i, "%d,350" % x, card, **SLOT, zPosition="10")
             for i, x in enumerate([330, 555, 780, 1005, 1230, 1455, 1680])]
    rows += [widget("stock_slot", "60,50", card, **SLOT, zPosition="10"),
             widget("waste_slot", "330,50", card, **SLOT, zPosition="10"),
             widget("cursor_pixmap", "0,0", "200,270", zPosition="1000", alphatest="on", scale="1"),
             widget("info", "0,1040", "1920,30", font="TarnRegular;22", halign="center", valign="center",
                    transparent="1", foregroundColor="#aaaaaa"),
             widget("dynamic_info", "0,995", "1920,50", font="TarnRegular;36", halign="center", transparent="1",
                    foregroundColor="#00ff00"),
             widget("big_label", "0,350", "1920,400", font="TarnRegular;60", halign="center", valign="center",
                    transparent="1", foregroundColor="#FFFF00", zPosition="2000", borderWidth="4",
                    borderColor="#000000")]
    rows += [widget("card_%d" % i, "0,0", card, zPosition="100", alphatest="on", scale="1") for i in range(52)]
    return rows


class Skin(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        self.screen = main.SolitaireTarn(Session())
        self.root = ET.fromstring(self.screen.skin)

    def test_screen_element(self):
        self.assertEqual(self.root.tag, "screen")
        self.assertEqual(list(self.root.attrib.items()), [
            ("name", "SolitaireTarn"), ("position", "0,0"), ("size", "1920,1080"), ("title", "Solitaire-Tarn"),
            ("flags", "wfNoBorder"), ("backgroundColor", "#001133")])

    def test_widgets_in_order_with_their_attributes(self):
        widgets = list(self.root)
        self.assertEqual(len(widgets), 71)
        self.assertEqual({w.tag for w in widgets}, {"widget"})
        for element, expected in zip(widgets, expected_widgets()):
            with self.subTest(widget=expected["name"]):
                self.assertEqual(list(element.attrib.items()), list(expected.items()))

    def test_skin_follows_the_layout_constants(self):
        class Wide(main.SolitaireTarn):
            CARD_W, T_START_X, GAP_X = 150, 300, 200
        skin = ET.fromstring(Wide.create_skin(self.screen.__class__.__new__(Wide)))
        by_name = {w.get("name"): w.attrib for w in skin}
        self.assertEqual(by_name["t_slot_3"]["position"], "900,350")
        self.assertEqual(by_name["card_0"]["size"], "150,250")
        self.assertEqual(by_name["cursor_pixmap"]["size"], "200,270")

    def test_every_widget_has_its_element(self):
        names = [w.get("name") for w in self.root]
        made = {key: value for key, value in self.screen.items() if key != "actions"}
        self.assertEqual(sorted(names), sorted(made))
        for name, value in made.items():
            kind = Pixmap if name == "cursor_pixmap" or name.startswith("card_") else Label
            self.assertIs(type(value), kind, name)


class Construction(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        self.session = Session()
        self.screen = main.SolitaireTarn(self.session)

    def test_texts_and_visibility(self):
        s = self.screen
        texts = {"score_label": "Score: 0", "timer_label": "Time: 00:00", "info": HELP, "dynamic_info": "",
                 "big_label": "", "stock_slot": "S", "waste_slot": "W"}
        texts.update({"f_slot_%d" % i: "A" for i in range(4)})
        texts.update({"t_slot_%d" % i: "K" for i in range(7)})
        for name, text in texts.items():
            self.assertEqual(s[name].getText(), text, name)
        self.assertFalse(s["score_label"].visible)
        self.assertIs(s.session, self.session)

    def test_state_before_the_first_deal(self):
        s = self.screen
        fields = {"score": 0, "seconds": 0, "is_paused": False, "game_over": False, "confirm_reset": False,
                  "confirm_exit": False, "selected_cards": [], "source_type": None, "source_idx": 0,
                  "cursor_idx": 8, "last_tableau_idx": 0, "can_resize": False, "anim_card_id": -1,
                  "anim_step": 0, "blink_card_id": -1, "blink_step": 0}
        for name, value in fields.items():
            self.assertEqual(getattr(s, name), value, name)
        for pile in ("tableau", "foundation", "stock", "waste"):
            self.assertFalse(hasattr(s, pile), pile)
        self.assertEqual(s.files_to_cache, [main.PATH_CARDS, main.MARKER_SLIKA, main.ZAROBI_SLIKA])
        self.assertEqual(s.pixmap_cache, {})

    def test_timers(self):
        s = self.screen
        for name, callback in [("anim_timer", s.run_animation), ("blink_timer", s.run_blink),
                               ("game_timer", s.update_clock)]:
            timer = getattr(s, name)
            self.assertIs(type(timer), eTimer)
            self.assertEqual(timer.callback, [callback], name)
        self.assertEqual(s.anim_timer.starts + s.blink_timer.starts, [])
        self.assertEqual(s.game_timer.starts, [(1000, False)])
        self.assertTrue(s.game_timer.isActive())

    def test_action_map(self):
        s = self.screen
        actions = s["actions"]
        self.assertEqual((actions.contexts, actions.prio), (["SolitaireTarn"], -1))
        self.assertEqual(list(actions.actions.items()), [
            ("ok_short", s.handle_ok_short), ("ok_long", s.handle_ok_long), ("deal", s.handle_deal),
            ("cancel", s.handle_exit), ("left", s.move_left), ("right", s.move_right), ("up", s.move_up),
            ("down", s.move_down), ("pause", s.toggle_pause), ("reset", s.handle_reset)])

    def test_first_deal_on_layout_finish(self):
        self.assertEqual(self.screen.onLayoutFinish, [self.screen.start_game])
        opened = cards.open_game()
        self.assertEqual(len(opened.stock), 24)
        self.assertEqual(opened.cursor_idx, 8)


def instance(screen, name):
    return screen[name].instance


class Drawing(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        self.screen = cards.open_game()

    def pixmap(self, name):
        return ("pixmap", "/dev/shm/cards/%s.png" % name)

    def draw(self, **piles):
        cards.lay_out(self.screen, **piles)
        for key in self.screen:
            if key != "actions":
                self.screen[key].instance.calls.clear()
        self.screen.refresh_ui()

    def card(self, code):
        return self.screen["card_%d" % cards.CODES.index(code)]

    def assert_card(self, code, x, y, z=None, face=True):
        widget = self.card(code)
        self.assertTrue(widget.visible, code)
        self.assertEqual(widget.instance.position, ePoint(x, y), code)
        self.assertEqual(widget.instance.pixmap, self.pixmap(code if face else "card_back"), code)
        if z is not None:
            self.assertEqual(widget.instance.zPosition, z, code)

    def assert_cursor(self, x, y, w, h, holding=False):
        cursor = instance(self.screen, "cursor_pixmap")
        self.assertEqual((cursor.position, cursor.size), (ePoint(x, y), eSize(w, h)))
        name = "cursor2.png" if holding else "cursor1.png"
        self.assertEqual(cursor.pixmap, ("pixmap", "/dev/shm/" + name))
        self.assertTrue(self.screen["cursor_pixmap"].visible)

    def test_fresh_deal_column_six(self):
        s = self.screen
        s.cursor_idx = 6
        s.refresh_ui()
        col = s.tableau[6]
        for j, c in enumerate(col):
            self.assert_card(c["code"], 1680, 350 + 15 * j, 100 + j, face=(j == 6))
        self.assertEqual(self.card(col[-1]["code"]).instance.position, ePoint(1680, 440))
        self.assert_cursor(1670, 430, 200, 270)

    def test_cursor_over_a_column(self):
        column = ["ac", "2c", "3c", "4D", "5D"]
        self.screen.cursor_idx = 2
        self.draw(tableau=[[], [], column, [], [], [], []])
        self.assert_card("5D", 780, 430, 104)
        self.assert_cursor(770, 420, 200, 270)
        self.draw(tableau=[[], [], column, [], [], [], []], held=["6C", "5H"])
        self.assert_cursor(770, 455, 200, 305, holding=True)
        self.assert_card("6C", 780, 465, 1001)
        self.assert_card("5H", 780, 500, 1002)

    def test_cursor_anchors(self):
        table = [(0, [], 330, 350), (5, [], 1455, 350), (7, [], 60, 50), (8, [], 330, 50), (9, [], 1005, 50),
                 (12, [], 1680, 50), (8, ["7S", "6H", "5S"], 330, 50), (11, ["9D"], 1455, 50),
                 (4, ["9D"], 1230, 350)]
        for cursor, held, x, y in table:
            with self.subTest(cursor=cursor, held=held):
                self.screen.cursor_idx = cursor
                self.draw(held=held)
                self.assert_cursor(x - 10, y - 10, 200, 270 + 35 * max(0, len(held) - 1), holding=bool(held))
                for i, code in enumerate(held):
                    self.assert_card(code, x, y + 35 * i, 1001 + i)

    def test_held_cards_show_their_face(self):
        self.screen.cursor_idx = 8
        self.draw(held=["kh", "qs"])
        self.assert_card("KH", 330, 50, 1001)
        self.assert_card("QS", 330, 85, 1002)

    def test_tops_of_stock_waste_and_foundations(self):
        self.draw(stock=["2c", "9d"], waste=["3H", "JS"], foundation=[["AH", "2H"], [], [], ["AS"]])
        self.assert_card("9D", 60, 50, face=False)
        self.assert_card("JS", 330, 50)
        self.assert_card("2H", 1005, 50)
        self.assert_card("AS", 1680, 50)
        for code in ["2C", "3H", "AH"]:
            self.assertFalse(self.card(code).visible, code)
        for code in ["9D", "JS", "2H", "AS"]:
            self.assertNotIn("setZPosition", [call[0] for call in self.card(code).instance.calls], code)
        shown = [i for i in range(52) if self.screen["card_%d" % i].visible]
        self.assertEqual(len(shown), 4)

    def test_a_won_game_leaves_the_cursor(self):
        self.screen.game_over = True
        self.draw(foundation=[["AH"], [], [], []], held=["5C"])
        self.assertEqual(instance(self.screen, "cursor_pixmap").calls, [])
        self.assertFalse(self.card("5C").visible)
        self.assert_card("AH", 1005, 50)

    def test_score_and_grab_lines(self):
        table = [([], ""), (["5C"], "CARD GRABBED"),
                 (["5C", "4H", "3S"], "SEQUENCE GRABBED: 3 CARDS (USE UP/DOWN TO RESIZE)")]
        for held, text in table:
            with self.subTest(held=held):
                self.screen.score = 25
                self.draw(held=held)
                self.assertEqual(self.screen["dynamic_info"].getText(), text)
                self.assertEqual(self.screen["score_label"].getText(), "Score: 25")
                self.assertFalse(self.screen["score_label"].visible)

    def test_each_image_loads_once(self):
        for _ in range(3):
            self.screen.refresh_ui()
        paths = [path for path, cached in cards.loader.loads]
        self.assertEqual(len(paths), len(set(paths)))
        self.assertTrue(all(cached is True for _, cached in cards.loader.loads))


if __name__ == "__main__":
    unittest.main()
