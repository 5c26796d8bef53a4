"""A SubsEngineDVB on the virtual clock, with the package's renderer and a record
of what the engine announced and printed."""

import vclock
from session import Session
from vclock import clock

import support

telestrip = support.load("telestrip")
telestrip.time = vclock.time

from subspackage import e2_utils  # noqa: E402  (the package is importable once telestrip is)
from subspackage.subtitles import SubsScreen  # noqa: E402


def line(start_ms, end_ms, text="", duration=None):
    """A line as the loader gives it: ticks of 90 kHz, display time in ms."""
    return {"start": start_ms * 90, "end": end_ms * 90,
            "duration": end_ms - start_ms if duration is None else duration, "text": text}


class Doubling(dict):
    """A line holding half its times, which its subscript doubles."""
    def __init__(self, sub, half=lambda ticks: ticks // 2):
        super().__init__(sub, start=half(sub["start"]), end=half(sub["end"]))

    def __getitem__(self, key):
        value = super().__getitem__(key)
        return 2 * value if key in ("start", "end") else value


def now():
    """Virtual milliseconds since the clock was reset."""
    return clock.now_ms - vclock.EPOCH * 1000


class Playback:
    def __init__(self, lines, video_fps=25.0, engine_class=telestrip.SubsEngineDVB):
        clock.reset()
        e2_utils.video_fps = video_fps
        self.session = Session()
        self.renderer = self.session.instantiateDialog(SubsScreen, None)
        self.engine = engine_class(self.session, None, self.renderer)
        self.engine.setSubsList(lines)
        self.printed = []
        telestrip.print = self.printed.append
        self.events = []
        self.engine.onRenderSub.append(lambda sub: self.events.append(("render", sub["text"])))
        self.engine.onHideSub.append(lambda sub: self.events.append(("hide", sub["text"])))
        self.engine.onPositionUpdate.append(lambda p: self.events.append(("position", p)))

    def history(self):
        """What the renderer was asked, as (ms since reset, "show" or "hide", text)."""
        base = vclock.EPOCH * 1000
        return [(at - base, kind, sub["text"]) for at, kind, sub in self.renderer.history]

    def starts(self, timer):
        return getattr(self.engine, timer).starts

    def run(self):
        clock.run_until_idle()
