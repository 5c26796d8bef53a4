import unittest

from vclock import clock

import cards
from cards import lay_out, press, shown

EMPTY = [[]] * 7


def columns(**given):
    """Seven columns, the given ones (c0=..., c3=...) filled."""
    return [given.get("c%d" % i, []) for i in range(7)]


class Table(cards.GameTest):
    def held(self):
        return shown(self.screen.selected_cards)


class Grab(Table):
    def test_ok_takes_the_top_card_of_the_pile_under_the_cursor(self):
        # cursor, piles, held afterwards, source type and index, the pile left
        table = [
            (2, dict(tableau=columns(c2=["5c", "9H", "8S"])), ["8S"], "tableau", 2, ("tableau", 2, ["5c", "9H"])),
            (8, dict(waste=["3D", "7C"]), ["7C"], "waste", 5, ("waste", None, ["3D"])),
            (11, dict(foundation=[[], [], ["AH", "2H"], []]), ["2H"], "foundation", 2,
             ("foundation", 2, ["AH"])),
        ]
        for cursor, piles, held, source_type, source_idx, (name, index, left) in table:
            with self.subTest(cursor=cursor):
                s = self.screen
                lay_out(s, **piles)
                s.cursor_idx, s.source_idx, s.source_type = cursor, 5, None
                self.redraws.clear()
                press(s, "ok_short")
                self.assertEqual(self.held(), held)
                self.assertEqual((s.source_type, s.source_idx, s.can_resize), (source_type, source_idx, False))
                pile = getattr(s, name)
                self.assertEqual(shown(pile if index is None else pile[index]), left)
                self.assertEqual(self.redraws, [cursor])

    def test_ok_on_the_stock_or_an_empty_pile_grabs_nothing_but_redraws(self):
        for cursor in [7, 0, 6, 8, 9, 12]:
            with self.subTest(cursor=cursor):
                s = self.screen
                lay_out(s, stock=["2c"])
                s.cursor_idx = cursor
                self.redraws.clear()
                press(s, "ok_short")
                self.assertEqual((s.selected_cards, s.source_type, self.redraws), ([], None, [cursor]))
                self.assertEqual(shown(s.stock), ["2c"])

    def test_ok_during_a_pause_or_prompt_does_nothing(self):
        s = self.screen
        for setting in [dict(is_paused=True), dict(is_paused=True, confirm_exit=True),
                        dict(is_paused=True, confirm_reset=True)]:
            with self.subTest(**setting):
                lay_out(s, tableau=columns(c0=["9H"]))
                s.cursor_idx = 0
                for name, value in setting.items():
                    setattr(s, name, value)
                self.redraws.clear()
                press(s, "ok_short", "ok_long")
                self.assertEqual((s.selected_cards, shown(s.tableau[0]), self.redraws), ([], ["9H"], []))

    def test_ok_after_a_win_deals_a_new_game(self):
        s = self.screen
        lay_out(s, foundation=[[c + suit for c in cards.RANKS] for suit in cards.SUITS])
        s.game_over = s.is_paused = True
        s.score = 600
        press(s, "ok_short")
        self.assertEqual((s.game_over, s.is_paused, s.score, len(s.stock)), (False, False, 0, 24))
        self.assertEqual(len(cards.main.random.decks), 2)


class LongGrab(Table):
    def test_the_longest_run_at_the_top_of_the_column(self):
        # column bottom to top, held afterwards, can_resize
        table = [
            (["ks", "9H", "8S", "7D"], ["9H", "8S", "7D"], True),
            (["9S", "8S"], ["8S"], False),
            (["qs", "7D"], ["7D"], False),
            (["7D"], ["7D"], False),
            (["10D", "9S", "8S"], ["8S"], False),
            (["5c", "JH", "10S", "9H"], ["JH", "10S", "9H"], True),
            (["9H", "7S"], ["7S"], False),
            (["8h", "7S", "6H"], ["7S", "6H"], True),
            (["QD", "JS", "10H", "9C", "8D", "7C", "6H", "5S", "4D", "3C", "2H", "AS"],
             ["QD", "JS", "10H", "9C", "8D", "7C", "6H", "5S", "4D", "3C", "2H", "AS"], True),
        ]
        for column, held, can_resize in table:
            with self.subTest(column=column):
                s = self.screen
                lay_out(s, tableau=columns(c4=column))
                s.cursor_idx = 4
                self.redraws.clear()
                press(s, "ok_long")
                self.assertEqual(self.held(), held)
                self.assertEqual(shown(s.tableau[4]) + held, column)
                self.assertEqual((s.source_type, s.source_idx, s.can_resize), ("tableau", 4, can_resize))
                self.assertEqual(len(self.redraws), 1)

    def test_nothing_happens_off_the_columns_or_when_it_cannot(self):
        piles = dict(tableau=columns(c0=["9H", "8S"]), stock=["2c"], waste=["4D"],
                     foundation=[["AC"], [], [], []])
        for cursor, setting in [(8, {}), (9, {}), (7, {}), (1, {}), (0, {"is_paused": True}),
                                (0, {"game_over": True})]:
            with self.subTest(cursor=cursor, **setting):
                s = self.screen
                lay_out(s, **piles)
                s.cursor_idx, s.is_paused, s.game_over = cursor, False, False
                for name, value in setting.items():
                    setattr(s, name, value)
                self.redraws.clear()
                press(s, "ok_long")
                self.assertEqual((s.selected_cards, self.redraws), ([], []))

    def test_nothing_happens_while_holding(self):
        s = self.screen
        lay_out(s, tableau=columns(c0=["9H", "8S"]), held=["4D"])
        s.cursor_idx = 0
        press(s, "ok_long")
        self.assertEqual((self.held(), shown(s.tableau[0]), self.redraws), (["4D"], ["9H", "8S"], []))


class Drop(Table):
    def hold_from(self, source_type, source_idx, **piles):
        s = self.screen
        lay_out(s, **piles)
        s.source_type, s.source_idx, s.score = source_type, source_idx, 0

    def test_legality_of_each_target(self):
        # target, piles, held, legal
        table = [
            (3, dict(), ["KH", "QS"], True),
            (3, dict(), ["KC"], True),
            (3, dict(), ["QH"], False),
            (3, dict(tableau=columns(c3=["8S"])), ["7H"], True),
            (3, dict(tableau=columns(c3=["8S"])), ["7D", "6C"], True),
            (3, dict(tableau=columns(c3=["8S"])), ["7C"], False),
            (3, dict(tableau=columns(c3=["8S"])), ["6H"], False),
            (3, dict(tableau=columns(c3=["8S"])), ["9H"], False),
            (10, dict(), ["AS"], True),
            (10, dict(), ["2S"], False),
            (10, dict(foundation=[[], ["AH"], [], []]), ["2H"], True),
            (10, dict(foundation=[[], ["AH"], [], []]), ["2D"], False),
            (10, dict(foundation=[[], ["AH"], [], []]), ["3H"], False),
            (10, dict(foundation=[[], ["AH", "2H"], [], []]), ["3H", "2C"], False),
            (10, dict(), ["AS", "KH"], False),
            (7, dict(), ["KH"], False),
            (8, dict(), ["KH"], False),
        ]
        for target, piles, held, legal in table:
            with self.subTest(target=target, piles=piles, held=held):
                s = self.screen
                self.hold_from("waste", 0, held=held, **piles)
                s.cursor_idx = target
                self.redraws.clear()
                press(s, "ok_short")
                self.assertEqual(s.selected_cards, [])
                if legal:
                    pile = s.tableau[target] if target < 7 else s.foundation[target - 9]
                    self.assertEqual(shown(pile)[-len(held):], held)
                    self.assertEqual((s.cursor_idx, s.score), (target, 5 if target < 7 else 10))
                else:
                    self.assertEqual((shown(s.waste), s.cursor_idx, s.score), (held, 8, 0))
                self.assertEqual(self.redraws, [s.cursor_idx])

    def test_illegal_drops_return_the_cards_and_the_cursor_to_the_source(self):
        # source, piles, held
        table = [
            (("tableau", 5), dict(tableau=columns(c5=["4c"])), ["JH", "10S"], 5, lambda s: s.tableau[5]),
            (("waste", 3), dict(waste=["2C"]), ["9H"], 8, lambda s: s.waste),
            (("foundation", 2), dict(foundation=[[], [], ["AD"], []]), ["2D"], 11, lambda s: s.foundation[2]),
        ]
        for (source_type, source_idx), piles, held, cursor, pile in table:
            with self.subTest(source=source_type):
                s = self.screen
                self.hold_from(source_type, source_idx, held=held, **piles)
                before = shown(pile(s))
                s.cursor_idx, s.can_resize = 1, len(held) > 1
                press(s, "ok_short")
                self.assertEqual(shown(pile(s)), before + held)
                self.assertEqual((s.cursor_idx, s.selected_cards, s.can_resize, s.score), (cursor, [], False, 0))
        self.assertEqual(self.screen.anim_timer.starts + self.screen.blink_timer.starts, [])

    def test_exit_returns_the_held_cards_without_uncovering(self):
        s = self.screen
        lay_out(s, tableau=columns(c2=["5c", "9H"]))
        s.cursor_idx = 2
        press(s, "ok_short", "right", "right", "cancel")
        self.assertEqual((shown(s.tableau[2]), s.cursor_idx, s.score), (["5c", "9H"], 2, 0))
        self.assertEqual(s["big_label"].getText(), "")

    def record_effects(self):
        effects = []
        s = self.screen
        s.start_flip_anim = lambda card_id: effects.append(("flip", card_id))
        s.start_blink_anim = lambda card_id: effects.append(("blink", card_id))
        return effects

    def test_scoring(self):
        w = cards.CODES.index
        # action path from a grab in a given place, the score and effects after the drop
        table = [
            ("column to column", dict(tableau=columns(c0=["8S"], c2=["5c", "7H"])), 2, ["left", "left"], 10,
             [("flip", w("5C"))]),
            ("column to column, nothing uncovered", dict(tableau=columns(c0=["8S"], c2=["6C", "7H"])), 2,
             ["left", "left"], 5, []),
            ("column to foundation uncovering", dict(tableau=columns(c1=["kd", "AS"])), 1, ["up"], 15,
             [("blink", w("AS")), ("flip", w("KD"))]),
            ("waste to foundation", dict(waste=["3C", "AH"]), 8, ["up"], 10, [("blink", w("AH"))]),
            ("ace from one foundation to another", dict(foundation=[[], ["AD"], [], []]), 10, ["right"], 10,
             [("blink", w("AD"))]),
            ("back on its foundation", dict(foundation=[["AC", "2C"], [], [], []]), 9, [], 10,
             [("blink", w("2C"))]),
            ("back on its column, on a face-down card that it fits", dict(tableau=columns(c4=["8d", "7S"])), 4, [],
             5, []),
        ]
        for name, piles, start, path, score, effects in table:
            with self.subTest(name):
                s = self.screen
                lay_out(s, **piles)
                s.cursor_idx, s.score = start, 0
                recorded = self.record_effects()
                press(s, "ok_short", *path, "ok_short")
                self.assertEqual((s.selected_cards, s.score, recorded), ([], score, effects))
        s = self.screen
        self.assertEqual(shown(s.tableau[4]), ["8d", "7S"])

    def test_a_face_down_card_uncovered_by_a_drop_is_turned_up(self):
        s = self.screen
        lay_out(s, tableau=columns(c0=["8S"], c2=["3h", "5c", "7H"]))
        s.cursor_idx = 2
        press(s, "ok_short", "left", "left", "ok_short")
        self.assertEqual(shown(s.tableau[0]), ["8S", "7H"])
        self.assertEqual(shown(s.tableau[2]), ["3h", "5C"])
        self.assertEqual((s.anim_card_id, s.anim_timer.starts[-1]), (cards.CODES.index("5C"), (30, False)))
        clock.advance(300)
        self.assertEqual(s.cursor_idx, 0)

    def test_the_52nd_card_on_the_foundations_wins(self):
        s = self.screen
        foundation = [[rank + suit for rank in cards.RANKS] for suit in cards.SUITS]
        foundation[3].pop()
        lay_out(s, tableau=columns(c6=["KS"]), foundation=foundation)
        s.cursor_idx = 6
        press(s, "ok_short", "up", "right", "right", "right")
        self.assertEqual(s["big_label"].getText(), "")
        press(s, "ok_short")
        self.assertEqual((s.game_over, s.is_paused), (True, True))
        self.assertEqual(s["big_label"].getText(), "VICTORY!\nOK FOR NEW GAME")
        self.redraws.clear()
        press(s, "left", "right", "up", "down", "deal", "ok_long", "pause")
        self.assertEqual((self.redraws, s.cursor_idx, s.game_over, s.is_paused), ([], 12, True, True))
        self.assertEqual(s["big_label"].getText(), "VICTORY!\nOK FOR NEW GAME")
        press(s, "ok_short")
        self.assertEqual((s.game_over, len(s.stock), s["big_label"].getText()), (False, 24, ""))


class Deal(Table):
    def test_blue_deals_the_top_of_the_stock_face_up(self):
        s = self.screen
        lay_out(s, stock=["2c", "9d"], waste=["JS"])
        press(s, "deal")
        self.assertEqual((shown(s.stock), shown(s.waste)), (["2c"], ["JS", "9D"]))
        self.assertEqual((s.cursor_idx, self.redraws, s.anim_card_id), (7, [7], cards.CODES.index("9D")))
        clock.advance(270)
        self.assertEqual((s.cursor_idx, self.redraws), (8, [7, 8]))

    def test_the_waste_turns_over_into_the_stock_any_number_of_times(self):
        s = self.screen
        lay_out(s, stock=["3c", "kd", "5h"])
        press(s, "deal", "deal", "deal")
        self.assertEqual((shown(s.stock), shown(s.waste)), ([], ["5H", "KD", "3C"]))
        for _ in range(3):
            press(s, "deal")
            self.assertEqual((shown(s.stock), s.waste), (["3c", "kd", "5h"], []))
            self.assertEqual((s.anim_card_id, s.cursor_idx), (cards.CODES.index("5H"), 7))
            press(s, "deal")
            self.assertEqual((shown(s.stock), shown(s.waste)), (["3c", "kd"], ["5H"]))
            press(s, "deal", "deal")
        self.assertEqual(s.score, 0)

    def test_blue_with_stock_and_waste_empty_goes_to_the_waste(self):
        s = self.screen
        lay_out(s, tableau=columns(c0=["9H"]))
        s.cursor_idx = 0
        press(s, "deal")
        self.assertEqual((s.cursor_idx, s.stock, s.waste, self.redraws), (8, [], [], [8]))
        self.assertEqual(s.anim_timer.starts, [])

    def test_blue_does_nothing_while_holding_paused_or_won(self):
        for setting in [dict(held=["4D"]), dict(is_paused=True), dict(game_over=True)]:
            with self.subTest(**setting):
                s = self.screen
                lay_out(s, stock=["2c"], held=setting.pop("held", ()))
                s.cursor_idx, s.is_paused, s.game_over = 3, False, False
                for name, value in setting.items():
                    setattr(s, name, value)
                self.redraws.clear()
                press(s, "deal")
                self.assertEqual((shown(s.stock), s.waste, s.cursor_idx, self.redraws), (["2c"], [], 3, []))


if __name__ == "__main__":
    unittest.main()
