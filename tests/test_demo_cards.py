"""The demo's card table, read from what the game screen asked of the host's
widgets: a known deal, the moves the demo makes on it, and piles laid out by
hand with a run held."""

import contextlib
import io
import os
import sys
import unittest

import cards
from vclock import clock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "scripts"))
from demos import card_game, card_table  # noqa: E402

SEED_11 = """\
stock ##   waste (W)   foundations (A) (A) (A) (A)
    1    2    3    4    5    6    7
   6D   ##   ##   ##   ##   ##   ##
        5D   ##   ##   ##   ##   ##
             6H   ##   ##   ##   ##
                  4C   ##   ##   ##
                       6S   ##   ##
                            4S   ##
                                 JD
cursor on the waste   Score: 0   Time: 00:00"""

# 3H dealt and put on 4C; the run 4C 3H then moved onto 5D uncovers 9C
SEED_11_PLAYED = """\
stock ##   waste (W)   foundations (A) (A) (A) (A)
    1    2    3    4    5    6    7
   6D   ##   ##   ##   ##   ##   ##
        5D   ##   ##   ##   ##   ##
        4C   6H   9C   ##   ##   ##
        3H             ##   ##   ##
                       6S   ##   ##
                            4S   ##
                                 JD
cursor on column 2   Score: 15   Time: 00:03"""

LAID_OUT = """\
stock ##   waste 8D   foundations 2S (A) AH (A)
    1    2    3    4    5    6    7
   ##  (K)   9S  (K)  (K)  (K)   ##
   ##                            ##
   JH
cursor on column 4, holding 10H 9C   Score: 0   Time: 00:00
SEQUENCE GRABBED: 2 CARDS (USE UP/DOWN TO RESIZE)"""


class Table(unittest.TestCase):
    def setUp(self):
        clock.reset()
        cards.reset_files()
        self.screen = card_game.open_game(11)

    def test_known_deal(self):
        self.assertEqual(card_table.text(self.screen, indent=""), SEED_11)

    def test_after_the_demo_moves(self):
        with contextlib.redirect_stdout(io.StringIO()):
            card_game.deal(self.screen)
            card_game.move_card(self.screen)
            card_game.move_run(self.screen)
        self.assertEqual(card_table.text(self.screen, indent=""), SEED_11_PLAYED)

    def test_empty_piles_foundations_and_a_held_run(self):
        cards.lay_out(self.screen, tableau=[["kd", "qc", "JH"], [], ["9S"], [], [], [], ["2d", "3c"]], stock=["5h"],
                      waste=["7C", "8D"], foundation=[["AS", "2S"], [], ["AH"], []], held=["10H", "9C"])
        self.screen.cursor_idx = 3
        self.screen.refresh_ui()
        self.assertEqual(card_table.text(self.screen, indent=""), LAID_OUT)


if __name__ == "__main__":
    unittest.main()
