import unittest

from enigma import eSize
from vclock import clock

import cards
from cards import lay_out, press

FLIP_WIDTHS = [140, 100, 60, 20, 50, 90, 130, 170, 180]


class Animations(cards.GameTest):
    def card(self, w_id):
        return self.screen["card_%d" % w_id]

    def sizes(self, w_id):
        return [call[1] for call in self.card(w_id).instance.calls if call[0] == "resize"]

    def test_a_flip_makes_nine_ticks_30_ms_apart(self):
        s = self.screen
        s.cursor_idx = 3
        s.start_flip_anim(17)
        self.assertEqual((s.anim_card_id, s.anim_step, s.anim_timer.starts), (17, 0, [(30, False)]))
        for tick, width in enumerate(FLIP_WIDTHS, 1):
            clock.advance(29)
            self.assertEqual(s.anim_step, tick - 1)
            clock.advance(1)
            self.assertEqual((s.anim_step, self.sizes(17)[-1]), (tick, eSize(width, 250)))
            self.assertEqual(self.redraws, [3] if tick == 9 else [])
        self.assertFalse(s.anim_timer.isActive())
        clock.advance(300)
        self.assertEqual((s.anim_step, len(self.sizes(17)), s.cursor_idx), (9, 9, 3))

    def test_the_end_of_a_deal_flip_moves_the_cursor_to_the_waste(self):
        s = self.screen
        press(s, "deal")
        dealt = s.waste[-1]["w_id"]
        self.assertEqual((s.anim_card_id, s.cursor_idx), (dealt, 7))
        clock.advance(240)
        press(s, "left", "down", "ok_short")
        self.assertEqual((s.cursor_idx, s.selected_cards), (7, []))
        clock.advance(30)
        self.assertEqual(s.cursor_idx, 8)
        self.assertEqual(self.sizes(dealt), [eSize(w, 250) for w in FLIP_WIDTHS])

    def test_a_flip_taken_over_gives_the_first_card_its_width_back(self):
        s = self.screen
        s.start_flip_anim(3)
        clock.advance(90)
        self.assertEqual(self.sizes(3)[-1], eSize(60, 250))
        s.start_flip_anim(4)
        self.assertEqual(self.sizes(3)[-1], eSize(180, 250))
        clock.advance(300)
        self.assertEqual(self.sizes(3), [eSize(w, 250) for w in FLIP_WIDTHS[:3] + [180]])
        self.assertEqual(self.sizes(4), [eSize(w, 250) for w in FLIP_WIDTHS])
        self.assertEqual(s.anim_timer.starts, [(30, False)] * 2)

    def test_a_flip_tick_takes_its_widget_before_counting(self):
        s = self.screen
        s.anim_card_id = 52
        with self.assertRaises(KeyError):
            s.run_animation()
        self.assertEqual(s.anim_step, 0)

    def test_a_blink_makes_seven_ticks_50_ms_apart(self):
        s = self.screen
        s.cursor_idx = 2
        s.start_blink_anim(40)
        self.assertEqual((s.blink_card_id, s.blink_step, s.blink_timer.starts), (40, 0, [(50, False)]))
        for tick, visible in enumerate([False, True, False, True, False, True, True], 1):
            clock.advance(50)
            self.assertEqual((s.blink_step, self.card(40).visible), (tick, visible))
            self.assertEqual(self.redraws, [2] if tick == 7 else [])
        self.assertFalse(s.blink_timer.isActive())
        clock.advance(500)
        self.assertEqual(s.blink_step, 7)

    def test_a_drop_that_uncovers_blinks_and_flips_together(self):
        s = self.screen
        lay_out(s, tableau=[["kd", "AS"], [], [], [], [], [], []])
        s.cursor_idx = 0
        press(s, "ok_short", "up", "ok_short")
        ace, king = s.foundation[0][-1]["w_id"], s.tableau[0][-1]["w_id"]
        self.assertEqual((s.blink_card_id, s.anim_card_id), (ace, king))
        clock.advance(150)
        self.assertEqual((self.card(ace).visible, self.sizes(king)[-1]), (False, eSize(50, 250)))
        press(s, "right")
        clock.advance(200)
        self.assertEqual((s.blink_step, s.anim_step), (7, 9))
        self.assertTrue(self.card(ace).visible)
        self.assertEqual(self.sizes(king)[-1], eSize(180, 250))
        self.assertEqual(s.cursor_idx, 10)


if __name__ == "__main__":
    unittest.main()
