"""Reference-leak soak of the card game: one long game dealt again and again
and played by random actions (a new one when they closed it); the image cache
filled and emptied."""

import random
import unittest

import cards
import soak
from cardplay import forget, play
from vclock import clock


@soak.counting
class Soak(unittest.TestCase):
    def setUp(self):
        cards.reset_files(ram_present=False)

    def test_one_long_game_played_on(self):
        game = [cards.open_game(7)]
        rng = random.Random(4)

        def cycle():
            if not play(game[0], rng, 10):
                game[0] = cards.open_game(7)
            forget(game[0])

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(80), warmup=soak.scaled(40))
        clock.reset()

    def test_image_cache_filled_and_emptied(self):
        cards.reset_files()
        folder = cards.PLUGIN + "/assets/few/"
        for name in ("AS.png", "KH.png", "notes.txt"):
            cards.write_file(folder + name)
        screen = cards.open_game()
        screen.files_to_cache = [folder, cards.PLUGIN + "/assets/cursor1.png", cards.PLUGIN + "/assets/none.png"]

        def cycle():
            screen.ram_cache.clear()
            screen.pixmap_cache.clear()
            screen._prepare_ram_disk()
            screen.load_pixmap(folder + "AS.png")
            screen.load_pixmap(cards.PLUGIN + "/assets/cursor1.png")
            screen.cleanup_ram_disk()
            forget(screen)

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(60), warmup=soak.scaled(20))
        clock.reset()


if __name__ == "__main__":
    soak.main()
