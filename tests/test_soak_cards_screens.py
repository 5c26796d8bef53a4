"""Reference-leak soak of the card game: games opened, dealt, played by random
actions and closed, one after another."""

import random
import unittest

import cards
import soak
from cardplay import close, forget_files, play


@soak.counting
class Screens(unittest.TestCase):
    def setUp(self):
        cards.reset_files(ram_present=False)

    def test_games_opened_dealt_played_and_closed(self):
        rng = random.Random(3)

        def cycle():
            screen = cards.open_game(rng.randrange(1000))
            if play(screen, rng, 10):
                close(screen)
            forget_files()

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(40), warmup=soak.scaled(20))


if __name__ == "__main__":
    soak.main()
