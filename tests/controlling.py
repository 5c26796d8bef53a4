"""A SubsControllerDVB opened through the stand-in session over a Playback."""

import support
import vclock
from Components.Sources.EventInfo import Event
from playback import Playback, clock, line, now, telestrip  # noqa: F401  (re-exported for the suites)

# whole seconds of the virtual clock once reset
START = int(vclock.EPOCH)

OVERLAY = ["subtitle", "subtitlesPosition", "subtitlesTime", "subtitlesFps", "videoFps", "info", "eventName",
           "eventTime", "eventDuration"]
AMBER = 0xF7A900
GREEN = 0x76C600
NBSP = "\u00a0"


class Controlled(Playback):
    """Opens the controller as the entry does: the host runs its layout and first-execution hooks."""

    def __init__(self, lines, *args, video_fps=25.0, event=None, **kwargs):
        Playback.__init__(self, lines, video_fps)
        self.session.screen["Event_Now"].event = event
        self.controller = self.session.open(telestrip.SubsControllerDVB, self.engine, *args, **kwargs)

    def press(self, action):
        if not support.press(self.controller["actions"], action):
            raise AssertionError("no action %r" % action)

    def answer(self, name, *args):
        """Answers the dialog on top through its method `name`; the host then closes it."""
        getattr(self.dialog, name)(*args)
        clock.advance(0)

    def text(self, key):
        return self.controller[key].getText()

    def overlay(self):
        """Visibility of the nine status labels: True, False, or None when they differ."""
        seen = {self.controller[key].visible for key in OVERLAY}
        return seen.pop() if len(seen) == 1 else None

    def hide_starts(self):
        return self.controller.hideTimer.starts

    def set_event(self, name="", begin=0, duration=0):
        self.session.screen["Event_Now"].event = Event(name, begin, duration)

    def recording(self, target, name):
        """Replaces target.name by a recorder that still calls through; returns the list of argument tuples."""
        calls = []
        original = getattr(target, name)

        def record(*args, **kwargs):
            calls.append(args)
            return original(*args, **kwargs)

        setattr(target, name, record)
        return calls

    @property
    def dialog(self):
        return self.session.current_dialog
