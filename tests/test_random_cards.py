"""Seeded random input for the card game: random key sequences keep every
card in play exactly once; random shuffles, a file system that refuses at
random, and badly typed values a caller could pass. Only the game's own
results or an ordinary Python exception may come out."""

import random
import unittest

import cards
import soak
from vclock import clock

KEYS = ["ok_short", "ok_long", "deal", "left", "right", "up", "down"] * 4 + ["pause", "reset", "cancel"]


def all_cards(screen):
    piles = screen.tableau + screen.foundation + [screen.stock, screen.waste, screen.selected_cards]
    return sorted(card["code"] for pile in piles for card in pile)


class OddShuffle:
    """The module's `random`: orders the deck by a random key, reverses it or leaves it."""

    def __init__(self, rng):
        self.rng = rng

    def shuffle(self, deck):
        how = self.rng.randrange(3)
        if how == 0:
            self.rng.shuffle(deck)
        elif how == 1:
            deck.reverse()


class RandomPlay(unittest.TestCase):
    def test_random_keys_keep_every_card_once(self):
        rng = random.Random(31)
        for game in range(soak.scaled(40)):
            cards.reset_files(ram_present=game % 3 != 0)
            screen = cards.open_game(game)
            session = screen.session
            cards.main.random = OddShuffle(rng)
            for _ in range(90):
                screen["actions"].press(rng.choice(KEYS))
                clock.advance(rng.choice([0, 30, 100, 1000]))
                if cards.closed(screen, session):
                    break
                self.assertEqual(all_cards(screen), sorted(cards.CODES))
                self.assertIn(screen.cursor_idx, range(13))
                self.assertGreaterEqual(screen.score, 0)
                for name in screen:
                    if name != "actions":
                        del screen[name].instance.calls[:]
            clock.reset()

    def test_file_system_refusing_at_random(self):
        rng = random.Random(32)
        for round_ in range(soak.scaled(30)):
            cards.reset_files(ram_present=rng.random() < 0.8)
            for module, name in ((cards.os_module, "makedirs"), (cards.os_module, "listdir"),
                                 (cards.os_module, "remove"), (cards.shutil_module, "copy2"),
                                 (cards.shutil_module, "rmtree"), (cards.os_path, "exists"),
                                 (cards.os_path, "isdir")):
                if rng.random() < 0.3:
                    module.failing[name] = rng.randrange(60)
            try:
                screen = cards.open_game(round_)
            except OSError:
                # only a refused os.path call escapes: the rest is swallowed
                clock.reset()
                continue
            session = screen.session
            for _ in range(30):
                try:
                    screen["actions"].press(rng.choice(KEYS))
                except OSError:
                    pass
                clock.advance(0)
                if cards.closed(screen, session):
                    break
            else:
                try:
                    screen.cleanup_ram_disk()
                except OSError:
                    pass
            clock.reset()


class BadlyTyped(unittest.TestCase):
    VALUES = [None, -1, 0, 52, 2 ** 70, -(2 ** 70), 1.5, "", "K", "10", "x" * 1000, [], {}, object(), True,
              {"code": "AS"}, {"rank": "1", "suit": None, "color": 3}]

    def test_methods_given_odd_values(self):
        cards.reset_files(ram_present=False)
        screen = cards.open_game()
        card = screen.tableau[0][0]
        calls = [screen.get_rank_val, screen.start_flip_anim, screen.start_blink_anim, screen.load_pixmap,
                 lambda v: screen.check_tableau_logic(v, 0), lambda v: screen.check_tableau_logic(card, v),
                 lambda v: screen.check_foundation_logic(v, 1), lambda v: screen.check_foundation_logic(card, v)]
        for value in self.VALUES:
            for call in calls:
                with self.subTest(value=value, call=call):
                    try:
                        call(value)
                        clock.advance(500)
                    except (TypeError, ValueError, KeyError, IndexError, AttributeError, OverflowError):
                        pass
        clock.reset()

    def test_state_fields_set_to_odd_values(self):
        fields = ["cursor_idx", "score", "seconds", "anim_card_id", "blink_card_id", "source_idx", "source_type"]
        cards.reset_files(ram_present=False)
        for value in self.VALUES:
            for field in fields:
                with self.subTest(value=value, field=field):
                    screen = cards.open_game()
                    setattr(screen, field, value)
                    for key in ("ok_short", "left", "down", "deal", "cancel", "pause", "pause"):
                        try:
                            screen["actions"].press(key)
                            clock.advance(1000)
                        except (TypeError, ValueError, KeyError, IndexError, AttributeError, OverflowError):
                            pass
                    clock.reset()


if __name__ == "__main__":
    unittest.main()
