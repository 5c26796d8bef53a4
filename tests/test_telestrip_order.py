"""The player works out the parts of a statement left to right, as Python does:
what the translation is asked, in which order, and which failing read is the one raised."""

import unittest
from unittest import mock

from Components.Sources.EventInfo import Event
from controlling import Controlled, line, telestrip
from session import Session
from subspackage import e2_utils

LINES = [line(0, 2000, "A"), line(3000, 5000, "B")]


class Texts(list):
    """The module's `_`: records each text it is given and hands it back unchanged."""

    def __call__(self, text):
        self.append(text)
        return text


class NoTypes:
    """A message box class without its type constants."""


class Translations(unittest.TestCase):
    def test_translated_in_reading_order_and_before_a_later_part_fails(self):
        def run_rates(p):
            p.controller.updateSubtitlesFps()

        def run_event(p):
            p.controller.updateEventStatus()

        def run_sync(p):
            p.session.screen["Event_Now"].event = None
            p.press("eventSync")

        # (case, module globals replaced, what the engine or the event holds, run, error, texts asked for)
        cases = [
            ("both rates unknown", {}, lambda p: setattr(e2_utils, "video_fps", None), run_rates, None,
             ["Subtitles FPS", "unknown", "Video FPS", "unknown"]),
            ("subtitle rate not a number", {}, lambda p: setattr(p.engine, "nominalSubsFps", "x"), run_rates,
             ValueError, ["Subtitles FPS"]),
            ("video rate not a number", {"getFps": lambda session: "y"}, lambda p: None, run_rates, ValueError,
             ["Subtitles FPS", "Video FPS"]),
            ("duration not a number", {}, lambda p: p.set_event("", 0, "abc"), run_event, TypeError,
             ["unknown", "Event Time", "Duration"]),
            # the elapsed time is worked out before its label is translated
            ("begin time not a number", {}, lambda p: p.set_event("", "x", 0), run_event, TypeError, ["unknown"]),
            ("sync box without its type", {"MessageBox": NoTypes}, lambda p: None, run_sync, AttributeError,
             ["cannot sync to event, event is not available"]),
        ]
        for name, replaced, prepare, run, error, expected in cases:
            with self.subTest(name):
                p = Controlled(LINES)
                p.engine.nominalSubsFps = 25.0
                prepare(p)
                texts = Texts()
                with mock.patch.multiple(telestrip, _=texts, **replaced):
                    if error is None:
                        run(p)
                    else:
                        with self.assertRaises(error):
                            run(p)
                self.assertEqual(texts, expected)

    def test_help_headings_read_their_colours_around_the_translation(self):
        log = Texts()

        class Colors:
            def __getattr__(self, name):
                log.append(name)
                return getattr(colors, name)

        colors = telestrip.bcolors
        with mock.patch.multiple(telestrip, _=log, bcolors=Colors()):
            Session().open(telestrip.LyrataDVBhelp)
        self.assertEqual(log[:5], ["YELLOW", "General Operations", "WHITE", "Show/Hide Status Screen", "This window"])
        self.assertEqual(log[log.index("Subtitle operations") - 1:][:3], ["YELLOW", "Subtitle operations", "WHITE"])


class FailingReads(unittest.TestCase):
    def test_frame_rate_cycle_asks_the_line_before_the_renderer_flag(self):
        class Renderer:
            """The engine's renderer, without a flag to read."""

            def __init__(self, target):
                self.target = target

            def __getattr__(self, name):
                if name == "subShown":
                    raise AttributeError(name)
                return getattr(self.target, name)

        p = Controlled(LINES)
        p.engine.nominalSubsFps = 25.0
        p.engine.renderer = Renderer(p.engine.renderer)
        with mock.patch.object(p.engine, "getCurrentSub", side_effect=LookupError("line")):
            with self.assertRaisesRegex(LookupError, "line"):
                p.press("changeFps")

    def test_a_chooser_row_formats_its_start_before_it_strips_its_text(self):
        rows = [{"index": 0, "text": None, "start": "x", "end": 1.0}]
        with self.assertRaisesRegex(TypeError, "//"):
            Session().open(telestrip.SubtitleChooser, rows, 0)


if __name__ == "__main__":
    unittest.main()
