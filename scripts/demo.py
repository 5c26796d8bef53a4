"""Loads the four modules into the stand-in host and shows what they offer; the
subtitle player plays a SubRip file over a simulated live service."""

import argparse
import os

import support

SAMPLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "samples", "sample.srt")


def play(telestrip, path, fps, verbose):
    """Picks `path` in the player's chooser and plays it to the end on the virtual clock."""
    import vclock
    from Components.Sources.EventInfo import Event
    from session import Session
    from subspackage import e2_utils
    from subspackage.subtitles import SubsScreen

    clock = vclock.clock

    class Renderer(SubsScreen):
        """The subtitle dialog, printing each line as it is shown and hidden."""

        def report(self, kind):
            seconds = (clock.now_ms - vclock.EPOCH * 1000) / 1000
            print("  %7.3f s  %s  %s" % (seconds, kind, self.line["text"].replace("\n", " | ")))

        def setSubtitle(self, sub):
            SubsScreen.setSubtitle(self, sub)
            if self.shown:
                self.report("show")

        def hideSubtitle(self):
            SubsScreen.hideSubtitle(self)
            self.report("hide")

    telestrip.time, telestrip.SubsScreen = vclock.time, Renderer
    if not verbose:
        telestrip.print = lambda *args: None
    e2_utils.video_fps = fps
    session = Session()
    session.screen["Event_Now"].event = Event("Dnevnik", int(vclock.EPOCH) - 3, 1800)
    print("telestrip: %s over a %g fps service, \"Dnevnik\" on air for 3 s" % (os.path.relpath(path), fps))
    telestrip.LyrataDVB(session)
    session.current_dialog.choose(path)
    controller = session.current_dialog
    if not isinstance(controller, telestrip.SubsControllerDVB):
        print("  the player warns: %s" % controller.text)
        return
    engine = controller.engine
    while engine.waitTimer.isActive() or engine.hideTimer.isActive():
        clock.advance(clock.next_due() - clock.now_ms)
    controller["actions"].press("exitPlugin")
    session.current_dialog.yes()
    print("  frame-rate ratio %.4f; player closed, subtitle dialog deleted: %s"
          % (engine.fpsRatio, session.deleted == [engine.renderer]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("srt", nargs="?", default=SAMPLE, help="the SubRip file to play (default: the sample)")
    parser.add_argument("--fps", type=float, default=25.0, help="the video frame rate of the service")
    parser.add_argument("-v", "--verbose", action="store_true", help="also print the player's log lines")
    args = parser.parse_args()
    variable = support.load("variable")
    print("variable:", variable.PLUGIN_NAME, "by", variable.AUTHOR, variable.GODINA)
    print("  installed version:", variable.PLUGIN_VERSION)
    for name in ("telestrip", "main", "plugin"):
        module = support.load(name)
        print("%s: loaded as %s" % (name, module.__name__))
    play(support.load("telestrip"), os.path.abspath(args.srt), args.fps, args.verbose)


if __name__ == "__main__":
    main()
