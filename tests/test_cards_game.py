"""A whole game won through the action map alone."""

import unittest

from vclock import clock

import cards
from cards import main

FOUNDATION = {suit: i for i, suit in enumerate(cards.SUITS)}
# the stock deals clubs, then the diamonds up to the jack
DEALT = [rank + suit for suit in "CD" for rank in cards.RANKS][:24]
# the columns give up the rest in this order, column 0 first, each from its top down
TAKEN = ["QD", "KD"] + [rank + suit for suit in "HS" for rank in cards.RANKS]


def deck_order():
    deck = [None] * 52
    for i in range(7):
        start = i * (i + 1) // 2
        for j in range(i + 1):
            deck[start + j] = TAKEN[start + i - j]
    for m, code in enumerate(DEALT):
        deck[51 - m] = code
    return deck


def to_foundation(code):
    """Keys that carry a held card up to its suit's foundation and drop it there."""
    return ["up"] + ["right"] * FOUNDATION[code[-1]] + ["ok_short"]


class WholeGame(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        cards.main.random = cards.Arranged(deck_order())
        from session import Session
        self.screen = Session().open(main.SolitaireTarn)

    def play(self, *actions, wait=0):
        cards.press(self.screen, *actions)
        clock.advance(wait)

    def test_a_won_game_and_a_new_deal(self):
        s = self.screen
        self.assertEqual([c["code"] for c in s.tableau[6]], TAKEN[21:28][::-1])
        # the whole stock onto the waste and turned over again
        for _ in range(25):
            self.play("deal", wait=300)
        self.assertEqual((len(s.stock), s.waste, s.cursor_idx), (24, [], 8))
        # every dealt card straight onto its foundation
        for code in DEALT:
            self.play("deal", wait=300)
            self.play("ok_short", *to_foundation(code))
        self.assertEqual((s.stock, s.waste, [len(f) for f in s.foundation]), ([], [], [13, 11, 0, 0]))
        # the columns, one after the other, each card from the top
        self.play("down")
        taken = 0
        for column in range(7):
            self.assertEqual(s.cursor_idx, column)
            for _ in range(column + 1):
                self.play("ok_short", *to_foundation(TAKEN[taken]), wait=300)
                taken += 1
                if taken < 52 - 24:
                    self.play("down")
            if column < 6:
                self.play("right")
        self.assertEqual(s["big_label"].getText(), "VICTORY!\nOK FOR NEW GAME")
        self.assertEqual((s.game_over, s.is_paused, s.score), (True, True, 24 * 10 + 28 * 10 + 21 * 5))
        self.assertEqual([[c["code"] for c in f] for f in s.foundation],
                         [[rank + suit for rank in cards.RANKS] for suit in cards.SUITS])
        self.assertEqual(s["timer_label"].getText(), "Time: 00:%02d" % s.seconds)

        self.play("ok_short")
        self.assertEqual((s.game_over, s.is_paused, s.score, s.seconds, s["big_label"].getText()),
                         (False, False, 0, 0, ""))
        self.assertEqual(([len(c) for c in s.tableau], len(s.stock), s.foundation), (
            [1, 2, 3, 4, 5, 6, 7], 24, [[], [], [], []]))
        self.assertEqual([c["code"] for c in s.tableau[6]], TAKEN[21:28][::-1])


if __name__ == "__main__":
    unittest.main()
