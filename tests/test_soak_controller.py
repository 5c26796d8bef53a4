"""Reference-leak soak of the telestrip controller: opened over a playing
engine, driven by every action (each dialog answered) and closed; and the
player entered through the chooser, played and left."""

import os
import unittest

import soak
import support
import vclock
from Components.Sources.EventInfo import Event
from controlling import Controlled, clock, line, telestrip
from session import Session

SAMPLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "samples", "sample.srt")


@soak.counting
class Controller(unittest.TestCase):
    LINES = [line(0, 2000, "A"), line(3000, 5000, "B"), line(6000, 8000, "C"), line(70000, 71000, "D")]
    # every action of "TelestripActions" but the exit, which ends each cycle
    ACTIONS = ["showHideStatus", "playPauseSub", "pauseSub", "resumeSub", "restartSub", "nextSub", "nextSubMinute",
               "prevSub", "prevSubMinute", "eventSync", "changeFps", "showHelp", "openSubtitleChooser",
               "nextSubManual", "prevSubManual"]

    def answer(self, p):
        """Answers the dialog an action opened, as the viewer would."""
        dialog = p.dialog
        if dialog is p.controller:
            return
        if hasattr(dialog, "enter"):
            p.answer("enter", 2)
        elif "actions" in dialog:
            support.press(dialog["actions"], "ok" if "subList" in dialog else "cancel")
        else:
            p.answer("close")

    def test_opened_driven_by_every_action_and_closed(self):
        def cycle():
            p = Controlled([dict(sub) for sub in self.LINES], True, True, 25)
            p.set_event("News", int(clock.time()) - 30, 600)
            self.answer(p)
            for action in self.ACTIONS:
                p.press(action)
                self.answer(p)
                clock.advance(700)
            p.press("exitPlugin")
            p.answer("no")
            p.press("exitPlugin")
            p.answer("yes")
            self.assertEqual(p.session.dialog_stack, [])

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(60), warmup=soak.scaled(20))

    def test_player_entered_played_and_left(self):
        turn = iter(range(10 ** 9))

        def cycle():
            clock.reset()
            telestrip.print = lambda *args: None
            session = Session()
            session.screen["Event_Now"].event = Event("News", int(vclock.EPOCH) - 3, 1800)
            telestrip.LyrataDVB(session)
            if next(turn) % 4 == 0:
                session.current_dialog.cancel()
                clock.advance(0)
                return
            session.current_dialog.choose(SAMPLE)
            clock.advance(8000)
            support.press(session.current_dialog["actions"], "exitPlugin")
            session.current_dialog.yes()
            clock.advance(0)
            self.assertIsNone(clock.next_due())

        soak.assert_no_leak(self, cycle, per_round=soak.scaled(60), warmup=soak.scaled(20))


if __name__ == "__main__":
    soak.main()
