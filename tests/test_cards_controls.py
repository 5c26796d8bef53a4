import os
import unittest

from vclock import clock

import cards
from cards import lay_out, press, shown
from cards import main

QUIT = "QUIT GAME?\nEXIT TO CONFIRM, YELLOW TO CONTINUE."
RESET = "RESET GAME?\nRED TO CONFIRM, YELLOW TO CONTINUE."
VICTORY = "VICTORY!\nOK FOR NEW GAME"

PLAYING = (False, False, False, "")
PAUSED = (True, False, False, "PAUSED")
QUIT_PROMPT = (True, True, False, QUIT)
RESET_PROMPT = (True, False, True, RESET)


def ram_copies():
    return [name for name in ["cards", "cursor1.png", "cursor2.png"] if os.path.exists(os.path.join(cards.RAM, name))]


class Controls(cards.GameTest):
    def state(self):
        s = self.screen
        return s.is_paused, s.confirm_exit, s.confirm_reset, s["big_label"].getText()

    def deals(self):
        return len(main.random.decks)

    def test_transitions(self):
        # keys pressed from a fresh game, the state reached, new deals, redraws
        table = [
            (["pause"], PAUSED, 0, 1),
            (["pause", "pause"], PLAYING, 0, 2),
            (["cancel"], QUIT_PROMPT, 0, 0),
            (["cancel", "pause"], PLAYING, 0, 1),
            (["cancel", "pause", "cancel"], QUIT_PROMPT, 0, 1),
            (["pause", "cancel"], QUIT_PROMPT, 0, 1),
            (["cancel", "reset"], RESET_PROMPT, 0, 0),
            (["reset"], RESET_PROMPT, 0, 0),
            (["pause", "reset"], RESET_PROMPT, 0, 1),
            (["reset", "pause"], PLAYING, 0, 1),
            (["reset", "pause", "reset"], RESET_PROMPT, 0, 1),
            (["reset", "cancel"], QUIT_PROMPT, 0, 0),
            (["reset", "reset"], PLAYING, 1, 1),
            (["cancel", "reset", "reset"], PLAYING, 1, 1),
        ]
        for keys, state, deals, redraws in table:
            with self.subTest(keys=keys):
                self.setUp()
                press(self.screen, *keys)
                self.assertEqual(self.state(), state)
                self.assertEqual((self.deals() - 1, len(self.redraws), self.closed()), (deals, redraws, False))

    def test_game_keys_do_nothing_while_paused_or_prompting(self):
        for keys in [["pause"], ["cancel"], ["reset"]]:
            with self.subTest(keys=keys):
                self.setUp()
                s = self.screen
                press(s, *keys)
                before = (shown(s.waste), shown(s.stock), s.cursor_idx, self.state())
                self.redraws.clear()
                press(s, "ok_short", "ok_long", "deal", "left", "right", "up", "down")
                self.assertEqual((shown(s.waste), shown(s.stock), s.cursor_idx, self.state()), before)
                self.assertEqual((s.selected_cards, self.redraws), ([], []))

    def test_exit_twice_removes_the_ram_copies_and_closes(self):
        s = self.screen
        self.assertEqual(ram_copies(), ["cards", "cursor1.png", "cursor2.png"])
        press(s, "cancel")
        self.assertEqual((ram_copies(), self.closed()), (["cards", "cursor1.png", "cursor2.png"], False))
        open_at_cleanup = []
        s.cleanup_ram_disk = lambda: (open_at_cleanup.append(not self.closed()), type(s).cleanup_ram_disk(s))
        press(s, "cancel")
        self.assertEqual((ram_copies(), self.session.closed_with(s), open_at_cleanup), ([], (), [True]))
        self.assertEqual(self.session.dialog_stack, [])

    def test_exit_with_cards_held_returns_them_and_asks_nothing(self):
        for keys, state in [([], PLAYING), (["pause"], PAUSED), (["reset"], RESET_PROMPT)]:
            with self.subTest(keys=keys):
                self.setUp()
                s = self.screen
                s.cursor_idx = 6
                column = shown(s.tableau[6])
                press(s, "ok_long", "left", *keys, "cancel")
                self.assertEqual((shown(s.tableau[6]), s.selected_cards, s.cursor_idx), (column, [], 6))
                self.assertEqual((self.state(), self.closed()), (state, False))

    def test_reset_keeps_held_cards_until_confirmed(self):
        s = self.screen
        s.cursor_idx = 6
        press(s, "ok_short", "reset")
        self.assertEqual((len(s.selected_cards), self.state()), (1, RESET_PROMPT))
        press(s, "reset")
        self.assertEqual((s.selected_cards, len(s.tableau[6]), self.state(), self.deals()), ([], 7, PLAYING, 2))

    def win(self):
        s = self.screen
        lay_out(s, foundation=[[rank + suit for rank in cards.RANKS] for suit in cards.SUITS])
        s.game_over = s.is_paused = True
        s["big_label"].setText(VICTORY)
        self.redraws.clear()

    def test_after_a_win(self):
        self.win()
        press(self.screen, "pause")
        self.assertEqual((self.state(), self.redraws), ((True, False, False, VICTORY), []))
        press(self.screen, "reset")
        self.assertEqual((self.state(), self.screen.game_over, self.deals()), (PLAYING, False, 2))

        self.setUp()
        self.win()
        press(self.screen, "cancel")
        self.assertEqual((self.session.closed_with(self.screen), ram_copies()),
                         ((), ["cards", "cursor1.png", "cursor2.png"]))


class Clock(unittest.TestCase):
    def setUp(self):
        cards.reset_files()
        self.screen = cards.open_game()

    def time(self):
        return self.screen["timer_label"].getText()

    def test_the_clock_counts_seconds_of_play(self):
        s = self.screen
        clock.advance(999)
        self.assertEqual((s.seconds, self.time()), (0, "Time: 00:00"))
        clock.advance(1)
        self.assertEqual((s.seconds, self.time()), (1, "Time: 00:01"))
        clock.advance(58000)
        self.assertEqual((s.seconds, self.time()), (59, "Time: 00:59"))
        clock.advance(1000)
        self.assertEqual(self.time(), "Time: 01:00")
        s.seconds = 5999
        clock.advance(1000)
        self.assertEqual(self.time(), "Time: 100:00")
        s.seconds = 6059 + 3600 * 9
        clock.advance(1000)
        self.assertEqual(self.time(), "Time: 641:00")

    def test_the_clock_stands_still_while_paused_prompting_or_won(self):
        s = self.screen
        clock.advance(5000)
        for keys in [["pause"], ["cancel"], ["reset"]]:
            with self.subTest(keys=keys):
                press(s, *keys)
                clock.advance(3000)
                self.assertEqual((s.seconds, self.time()), (5, "Time: 00:05"))
                press(s, "pause")
        s.game_over = True
        clock.advance(3000)
        self.assertEqual(s.seconds, 5)

    def test_a_new_deal_restarts_the_count_at_the_next_tick(self):
        s = self.screen
        clock.advance(65000)
        press(s, "reset", "reset")
        self.assertEqual((s.seconds, self.time()), (0, "Time: 01:05"))
        clock.advance(1000)
        self.assertEqual(self.time(), "Time: 00:01")


if __name__ == "__main__":
    unittest.main()
