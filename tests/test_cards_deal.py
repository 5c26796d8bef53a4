import unittest

import cards
from cards import main


def all_records(screen):
    piles = screen.tableau + screen.foundation + [screen.stock, screen.waste, screen.selected_cards]
    return [card for pile in piles for card in pile]


class ModuleSetUp(unittest.TestCase):
    def test_image_paths_follow_the_plugin_folder(self):
        self.assertEqual(main.PLUGIN_PATH, cards.PLUGIN)
        self.assertEqual(main.PATH_CARDS, cards.PLUGIN + "/assets/cards/")
        self.assertEqual(main.MARKER_SLIKA, cards.PLUGIN + "/assets/cursor1.png")
        self.assertEqual(main.ZAROBI_SLIKA, cards.PLUGIN + "/assets/cursor2.png")

    def test_names_bound_in_import_order(self):
        names = [name for name in vars(main) if not name.startswith("__")]
        self.assertEqual(names, ["os", "random", "shutil", "Screen", "Label", "Pixmap", "LoadPixmap", "eTimer",
                                 "ePoint", "eSize", "ActionMap", "PLUGIN_PATH", "PATH_CARDS", "MARKER_SLIKA",
                                 "ZAROBI_SLIKA", "SolitaireTarn"])

    def test_host_names_are_bound(self):
        import enigma
        from Components.ActionMap import ActionMap
        from Components.Label import Label
        from Components.Pixmap import Pixmap
        from Screens.Screen import Screen
        for name, value in [("Screen", Screen), ("Label", Label), ("Pixmap", Pixmap), ("eTimer", enigma.eTimer),
                            ("ePoint", enigma.ePoint), ("eSize", enigma.eSize), ("ActionMap", ActionMap)]:
            self.assertIs(getattr(main, name), value)
        self.assertEqual(main.SolitaireTarn.__bases__, (Screen,))

    def test_layout_constants_in_class_order(self):
        expected = [("CARD_W", 180), ("CARD_H", 250), ("T_START_X", 330), ("T_START_Y", 350), ("OFFSET_Y", 35),
                    ("OFFSET_BACK_Y", 15), ("GAP_X", 225), ("CURSOR_W", 200), ("CURSOR_H", 270)]
        names = [name for name in vars(main.SolitaireTarn) if name.isupper()]
        self.assertEqual([(name, getattr(main.SolitaireTarn, name)) for name in names], expected)

    def test_methods_keep_the_class_order(self):
        order = ["create_skin", "__init__", "start_game", "get_rank_val", "start_flip_anim", "run_animation",
                 "start_blink_anim", "run_blink", "update_dynamic_help", "handle_ok_short", "handle_ok_long",
                 "place_cards", "return_to_source", "refresh_ui", "update_cursor_pos", "check_tableau_logic",
                 "check_foundation_logic", "check_win", "handle_exit", "handle_reset", "toggle_pause",
                 "handle_deal", "move_left", "move_right", "move_up", "move_down", "update_clock",
                 "_prepare_ram_disk", "cleanup_ram_disk", "load_pixmap"]
        methods = [name for name, value in vars(main.SolitaireTarn).items() if callable(value)]
        self.assertEqual(methods, order)


class RankValues(unittest.TestCase):
    def test_rank_texts(self):
        screen = cards.open_game()
        table = [("A", 1), ("2", 2), ("9", 9), ("10", 10), ("J", 11), ("Q", 12), ("K", 13),
                 ("X", 0), ("", 0), ("a", 0), (" 5", 0), ("-1", 0), ("1.5", 0), ("\u00b2", 0), ("\u0663", 3)]
        for text, value in table:
            with self.subTest(text=text):
                self.assertEqual(screen.get_rank_val(text), value)


class Deal(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        self.screen = cards.open_game(seed=5)
        self.deck = main.random.decks[0]

    def test_fresh_deal(self):
        s = self.screen
        self.assertEqual([len(col) for col in s.tableau], [1, 2, 3, 4, 5, 6, 7])
        for col in s.tableau:
            self.assertEqual([c["visible"] for c in col], [False] * (len(col) - 1) + [True])
        self.assertEqual(len(s.stock), 24)
        self.assertFalse(any(c["visible"] for c in s.stock))
        self.assertEqual((s.waste, s.foundation, s.selected_cards), ([], [[], [], [], []], []))
        records = all_records(s)
        self.assertEqual(sorted(c["w_id"] for c in records), list(range(52)))
        self.assertEqual((s.cursor_idx, s.last_tableau_idx, s.score, s.seconds), (8, 0, 0, 0))
        self.assertEqual(s["big_label"].getText(), "")

    def test_columns_and_stock_take_the_shuffled_order(self):
        s = self.screen
        self.assertEqual(len(main.random.decks), 1)
        for i, col in enumerate(s.tableau):
            start = i * (i + 1) // 2
            self.assertEqual([c["code"] for c in col], self.deck[start:start + i + 1])
        self.assertEqual([c["code"] for c in s.stock], self.deck[28:])
        self.assertEqual(s.stock[-1]["code"], self.deck[-1])

    def test_records_by_code(self):
        by_code = {c["code"]: c for c in all_records(self.screen)}
        self.assertEqual(sorted(by_code), sorted(cards.CODES))
        self.assertEqual(list(by_code["10H"]), ["code", "rank", "suit", "color", "w_id", "visible"])
        for code in cards.CODES:
            expected = cards.card(code, by_code[code]["visible"])
            self.assertEqual(by_code[code], expected)
        self.assertEqual((by_code["10H"]["rank"], by_code["10H"]["color"], by_code["10H"]["w_id"]), (10, "red", 35))
        self.assertEqual((by_code["AC"]["w_id"], by_code["KS"]["w_id"]), (0, 51))
        self.assertEqual((by_code["QC"]["color"], by_code["QC"]["rank"]), ("black", 12))

    def test_new_game_resets_play_state_and_drops_held_cards(self):
        s = self.screen
        old = all_records(s)
        s.selected_cards = [s.tableau[6].pop()]
        s.score, s.is_paused, s.game_over, s.confirm_exit, s.confirm_reset, s.can_resize = 40, True, True, True, True, True
        s.cursor_idx, s.last_tableau_idx, s.source_type, s.source_idx = 3, 3, "tableau", 6
        s["big_label"].setText("PAUSED")
        s["timer_label"].setText("Time: 01:02")
        s.start_game()
        self.assertEqual((s.score, s.seconds, s.cursor_idx, s.last_tableau_idx, s.selected_cards), (0, 0, 8, 0, []))
        self.assertEqual((s.is_paused, s.game_over, s.confirm_exit, s.confirm_reset, s.can_resize),
                         (False,) * 5)
        self.assertEqual((s.source_type, s.source_idx), ("tableau", 6))
        self.assertEqual(s["big_label"].getText(), "")
        self.assertEqual(s["timer_label"].getText(), "Time: 01:02")
        records = all_records(s)
        self.assertEqual(len(records), 52)
        self.assertFalse(any(new is old_card for new in records for old_card in old))
        self.assertEqual(len(main.random.decks), 2)

    def test_deal_ends_with_a_redraw(self):
        s = self.screen
        for c in all_records(s):
            s["card_%d" % c["w_id"]].hide()
        s.start_game()
        top = s.tableau[6][-1]
        self.assertTrue(s["card_%d" % top["w_id"]].visible)


if __name__ == "__main__":
    unittest.main()
