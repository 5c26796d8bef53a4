"""The project's sample SubRip file picked in the chooser and played to the end
over live television, with the player synchronised to the event on air."""

import os
import unittest

import vclock
from Components.Sources.EventInfo import Event
from Components.config import config
from session import Session
from vclock import clock

import support

telestrip = support.load("telestrip")

from subspackage import e2_utils  # noqa: E402

SAMPLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "samples", "sample.srt")
LINES = ["Dobra večer.", "Vijesti počinju\nza nekoliko trenutaka.", "Ostanite s nama.", "Kiša će padati cijeli dan,",
         "a sunce se vraća u nedjelju.", "Laku noć."]


class EndToEnd(unittest.TestCase):
    def setUp(self):
        clock.reset()
        telestrip.time = vclock.time
        self.printed = []
        telestrip.print = self.printed.append
        e2_utils.video_fps = 25.0
        # the viewer has set the ratio for 25 fps to 1.0000
        ratio = config.plugins.lyrata.dvb.manualRatio25000to25000
        self.addCleanup(setattr, ratio, "value", ratio.value)
        ratio.value = [1, 0]
        self.session = Session()
        # on air for 3 s, 30 minutes long
        self.session.screen["Event_Now"].event = Event("Dnevnik", int(vclock.EPOCH) - 3, 1800)
        self.session.screen["Event_Next"].event = Event("Film", int(vclock.EPOCH) + 1797, 5400)

    def test_sample_plays_to_the_end_synchronised_to_the_event(self):
        entry = telestrip.LyrataDVB(self.session)
        chooser = self.session.current_dialog
        self.assertEqual(chooser.titleList, ["Dnevnik", "Film"])
        chooser.choose(SAMPLE)
        clock.advance(0)
        controller = self.session.current_dialog
        self.assertIsInstance(controller, telestrip.SubsControllerDVB)
        renderer = entry.subsScreen
        self.assertTrue(renderer.shown)
        clock.advance(20000)
        # 3 s into the event: the forward scan lands on the line at 4 s, shown at once
        # and timed from then on; the line at 6.1 s follows 100 ms after it ends, so
        # its predecessor stays up; the line at 9 s overlaps the next, which comes 500 ms late
        base = vclock.EPOCH * 1000
        history = [(at - base, kind, LINES.index(line["text"])) for at, kind, line in renderer.history]
        self.assertEqual(history, [(0, "show", 0), (0, "show", 0), (0, "show", 1),
                                   (2100, "show", 2), (4000, "hide", 2),
                                   (5000, "show", 3), (7500, "show", 4), (9500, "hide", 4),
                                   (11000, "show", 5), (13250, "hide", 5)])
        self.assertEqual(renderer.history[2][2]["rows"], [{"text": "Vijesti počinju"},
                                                          {"text": "za nekoliko trenutaka."}])
        self.assertIn("[SubsEngineDVB] seekTo, position after seek: 1", self.printed)
        self.assertIn("[SubsEngineDVB] sub shown later by 500 ms", self.printed)
        self.assertEqual(self.session.deleted, [])
        support.press(controller["actions"], "exitPlugin")
        self.session.current_dialog.yes()
        clock.advance(0)
        self.assertEqual(self.session.deleted, [renderer])
        self.assertIsNone(clock.next_due())


if __name__ == "__main__":
    unittest.main()
