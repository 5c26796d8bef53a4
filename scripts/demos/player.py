"""The subtitle player (`telestrip`): a SubRip file picked in the package's
chooser and played to the end over a simulated live service, each change of
the line on screen printed with its time on the virtual clock."""

import errno
import os
import sys
import textwrap

import support
from Components.Sources.EventInfo import Event
from session import Session
from subspackage import e2_utils, subtitles
from subspackage.compat import MessageBox
from subspackage.subtitles import SubsScreen
import vclock
from vclock import clock

from demos.host import log_lines, seconds, settle

EVENT = "Dnevnik"
ON_AIR_S = 3
WIDTH = 100


def clock_time():
    """The virtual clock's time since the demo began, as hh:mm:ss.mmm."""
    ms = round(seconds() * 1000)
    return "%02d:%02d:%02d.%03d" % (ms // 3600000, ms // 60000 % 60, ms // 1000 % 60, ms % 1000)


def report(kind, line):
    """The time, what happened to the line on screen and its text, each row
    of it on a row of its own, wrapped to the width."""
    lead = "  %s  %-7s  " % (clock_time(), kind)
    rows = [part for row in line["text"].split("\n") for part in textwrap.wrap(row, WIDTH - len(lead)) or [""]]
    print(lead + rows[0])
    for row in rows[1:]:
        print(" " * len(lead) + row)


def open_regular(path, *args, **kwargs):
    """The subtitle loader's `open`: a path that is not a regular file (a
    FIFO, a device) fails as a folder does, rather than wait for a writer."""
    if os.path.exists(path) and not os.path.isfile(path):
        raise OSError(errno.EINVAL, "not a regular file", path)
    return open(path, *args, **kwargs)


class Renderer(SubsScreen):
    """The subtitle dialog, printing its heading when it first shows, then
    each line as it comes on screen, replaces another and leaves; a line drawn
    again unchanged is printed once."""

    heading = ""

    @classmethod
    def print_heading(cls):
        """Prints the heading before the first line shown or logged."""
        if cls.heading:
            print(textwrap.fill(cls.heading, WIDTH, subsequent_indent="  "))
            cls.heading = ""

    def __init__(self, session, externalSettings):
        SubsScreen.__init__(self, session, externalSettings)
        self.lines_shown = 0
        self.first_shown = self.last_hidden = None

    def on_screen(self):
        return self.line if self.shown and self.subShown else None

    def show(self):
        self.print_heading()
        self.follow(SubsScreen.show, self)

    def hide(self):
        self.follow(SubsScreen.hide, self)

    def setSubtitle(self, sub):
        self.follow(SubsScreen.setSubtitle, self, sub)

    def hideSubtitle(self):
        self.follow(SubsScreen.hideSubtitle, self)

    def follow(self, change, *args):
        """Makes the change and prints what it did to the line on screen."""
        before = self.on_screen()
        change(*args)
        after = self.on_screen()
        if after == before:
            return
        if after is None:
            report("hide", before)
            self.last_hidden = seconds()
            return
        self.lines_shown += 1
        report("show" if before is None else "replace", after)
        if self.first_shown is None:
            self.first_shown = seconds()

    def summary(self):
        span = (self.last_hidden or 0) - (self.first_shown or 0)
        return "%d line%s shown over %.3f s" % (self.lines_shown, "" if self.lines_shown == 1 else "s", span)


def play_to_the_end(engine):
    while engine.waitTimer.isActive() or engine.hideTimer.isActive():
        clock.advance(clock.next_due() - clock.now_ms)


def leave(session, controller):
    """EXIT, then yes to the question whether to leave."""
    controller["actions"].press("exitPlugin")
    settle()
    session.current_dialog.yes()
    settle()


def logged(*args, **kwargs):
    """The player's own log lines, with -v, after the heading they belong to."""
    Renderer.print_heading()
    print(*args, **kwargs)


def run(args):
    telestrip = support.load("telestrip")
    telestrip.time, telestrip.SubsScreen = vclock.time, Renderer
    subtitles.open = open_regular
    log_lines(telestrip, args.verbose, logged)
    e2_utils.video_fps = args.fps
    Renderer.heading = "telestrip: %s over a %g fps service, \"%s\" on air for %d s" % (args.srt, args.fps, EVENT,
                                                                                       ON_AIR_S)
    session = Session()
    session.screen["Event_Now"].event = Event(EVENT, int(vclock.EPOCH) - ON_AIR_S, 1800)
    telestrip.LyrataDVB(session)
    session.current_dialog.choose(os.path.abspath(args.srt))
    settle()
    controller = session.current_dialog
    if isinstance(controller, MessageBox):
        print("scripts/demo: %s: the player warns: %s" % (args.srt, controller.text), file=sys.stderr)
        return 1
    engine = controller.engine
    renderer = engine.renderer
    play_to_the_end(engine)
    played = "%s at the frame-rate ratio %.4f" % (renderer.summary(), engine.fpsRatio)
    leave(session, controller)
    deleted = session.deleted == [renderer]
    print("  " + played)
    print("  player left, subtitle dialog %s" % ("deleted" if deleted else "NOT deleted"))
    return 0 if deleted else 1
