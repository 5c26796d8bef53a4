import unittest

import cards
from cards import lay_out, press, shown

COLUMNS = range(7)
TOP_ROW = range(8, 13)

# from -> to, nothing held
FREE = {
    "left": {0: 6, 1: 0, 3: 2, 5: 4, 6: 5, 7: 7, 8: 6, 9: 8, 10: 9, 11: 10, 12: 11},
    "right": {0: 1, 3: 4, 5: 6, 6: 0, 7: 7, 8: 9, 9: 10, 10: 11, 11: 12, 12: 0},
    "up": {**{c: 8 for c in COLUMNS}, **{p: p for p in [7, *TOP_ROW]}},
    "down": {**{c: c for c in [*COLUMNS, 7]}, **{p: "last" for p in TOP_ROW}},
}
# from -> to, one card held
HOLDING = {
    "left": {0: 6, 3: 2, 6: 5, 7: 7, 8: 6, 9: 12, 10: 9, 11: 10, 12: 11},
    "right": {0: 1, 3: 4, 6: 0, 7: 7, 8: 9, 9: 10, 10: 11, 11: 12, 12: 9},
    "up": {p: 9 for p in range(13)},
    "down": FREE["down"],
}


class Cursor(cards.GameTest):
    def start(self, cursor, held=(), last=4, **piles):
        s = self.screen
        lay_out(s, held=held, **piles)
        s.cursor_idx, s.last_tableau_idx, s.can_resize = cursor, last, len(held) > 1
        s.source_type, s.source_idx = "tableau", 0
        self.redraws.clear()

    def test_moves(self):
        for held, moves in [((), FREE), (("5H",), HOLDING)]:
            for action, targets in moves.items():
                for start, target in targets.items():
                    with self.subTest(held=held, action=action, start=start):
                        self.start(start, held)
                        press(self.screen, action)
                        expected = 4 if target == "last" else target
                        remembered = start if action == "up" and start < 7 else 4
                        self.assertEqual((self.screen.cursor_idx, self.screen.last_tableau_idx),
                                         (expected, remembered))
                        self.assertEqual(self.redraws, [expected])
                        self.assertEqual(self.screen.selected_cards != [], bool(held))

    def test_the_column_wrap_never_gives_a_negative_position(self):
        # positions below 0 are never reached by the arrows; the wrap still works as Python's modulo
        for action, start, target in [("left", -8, 5), ("right", -2, 6)]:
            with self.subTest(action=action, start=start):
                self.start(start)
                press(self.screen, action)
                self.assertEqual(self.screen.cursor_idx, target)

    def test_up_remembers_the_column_that_down_returns_to(self):
        s = self.screen
        self.start(4, last=0)
        press(s, "up", "right", "right")
        self.assertEqual((s.cursor_idx, s.last_tableau_idx), (10, 4))
        press(s, "left", "left", "left")
        self.assertEqual((s.cursor_idx, s.last_tableau_idx), (6, 4))
        press(s, "right", "right", "up", "down")
        self.assertEqual(s.cursor_idx, 1)

    def test_a_run_over_another_column_only_moves_sideways(self):
        s = self.screen
        self.start(2, held=["9H", "8S"])
        press(s, "up")
        self.assertEqual((s.cursor_idx, self.redraws), (2, []))
        press(s, "down")
        self.assertEqual((s.cursor_idx, self.redraws), (2, [2]))
        press(s, "left", "left")
        self.assertEqual((s.cursor_idx, self.redraws, shown(s.selected_cards)), (0, [2, 1, 0], ["9H", "8S"]))

    def test_arrows_do_nothing_while_halted(self):
        for setting in ["is_paused", "game_over"]:
            for action in FREE:
                with self.subTest(setting=setting, action=action):
                    self.start(3, held=["9H", "8S"], tableau=[[], [], [], ["10S"], [], [], []])
                    self.screen.source_idx = 3
                    setattr(self.screen, setting, True)
                    press(self.screen, action)
                    self.assertEqual((self.screen.cursor_idx, self.redraws), (3, []))
                    self.assertEqual(len(self.screen.selected_cards), 2)
                    setattr(self.screen, setting, False)


class Resize(cards.GameTest):
    def grab(self, column):
        s = self.screen
        lay_out(s, tableau=[[], [], [], column, [], [], []])
        s.cursor_idx = 3
        press(s, "ok_long")
        self.redraws.clear()

    def state(self):
        s = self.screen
        return shown(s.tableau[3]), shown(s.selected_cards), s.can_resize

    def test_down_puts_the_lowest_held_card_back_one_at_a_time(self):
        s = self.screen
        self.grab(["4c", "JH", "10S", "9H"])
        press(s, "down")
        self.assertEqual(self.state(), (["4c", "JH"], ["10S", "9H"], True))
        press(s, "down")
        self.assertEqual(self.state(), (["4c", "JH", "10S"], ["9H"], False))
        press(s, "down")
        self.assertEqual(self.state(), (["4c", "JH", "10S"], ["9H"], False))
        self.assertEqual((s.cursor_idx, self.redraws), (3, [3, 3, 3]))
        press(s, "up")
        self.assertEqual((s.cursor_idx, s.last_tableau_idx, self.state()[1]), (9, 3, ["9H"]))

    def test_up_takes_back_the_card_that_continues_the_run(self):
        s = self.screen
        self.grab(["4c", "JH", "10S", "9H"])
        press(s, "down", "up")
        self.assertEqual(self.state(), (["4c"], ["JH", "10S", "9H"], True))
        press(s, "up")
        self.assertEqual(self.state(), (["4c"], ["JH", "10S", "9H"], True))
        self.assertEqual((s.cursor_idx, self.redraws), (3, [3, 3]))

    def test_up_grows_the_run_until_the_column_no_longer_continues_it(self):
        # column, DOWN presses before, cards that UP takes back
        table = [(["5c", "QC", "JH", "10S", "9H"], 2, 2), (["9S", "10H", "9S", "8H"], 1, 1),
                 (["JH", "10H", "9S", "8H"], 1, 1), (["JS", "10H", "9S", "8H"], 1, 1),
                 (["kd", "QS", "JH"], 0, 0)]
        for column, downs, grown in table:
            with self.subTest(column=column):
                s = self.screen
                self.grab(column)
                press(s, *["down"] * downs)
                before = self.state()
                press(s, "up", "up", "up")
                left, held, can_resize = self.state()
                self.assertEqual(left + held, column)
                self.assertEqual(len(held), len(before[1]) + grown)
                self.assertEqual((s.cursor_idx, can_resize, len(self.redraws)), (3, True, downs + grown))

    def test_growing_and_shrinking_resume_over_the_source_column(self):
        s = self.screen
        self.grab(["4c", "JH", "10S", "9H"])
        press(s, "right", "down", "left", "down")
        self.assertEqual(self.state(), (["4c", "JH"], ["10S", "9H"], True))
        press(s, "left", "up", "right", "up")
        self.assertEqual(self.state(), (["4c"], ["JH", "10S", "9H"], True))
        self.assertEqual(s.cursor_idx, 3)

    def test_the_held_run_is_drawn_with_its_length(self):
        s = self.screen
        self.grab(["4c", "JH", "10S", "9H"])
        press(s, "down")
        self.assertEqual(s["dynamic_info"].getText(), "SEQUENCE GRABBED: 2 CARDS (USE UP/DOWN TO RESIZE)")
        press(s, "down")
        self.assertEqual(s["dynamic_info"].getText(), "CARD GRABBED")


if __name__ == "__main__":
    unittest.main()
