"""Shows the modules at work in the stand-in host, one part at a time:

  player     the subtitle player (telestrip) plays a SubRip file over a
             simulated live service (the default part)
  cards      the card game (main): a deal with a fixed seed and a few moves
             made with the screen's keys, the table printed after each
  cpu        the CPU plug-in (plugin): session start, standby and the setup
             screen's readout, on kernel files in a private folder
  constants  the image-download plug-in's constants (variable) and its
             version, read from a package control file in a private folder

The modules are built first (into build/, or $BUILD), unless STB_MODULE_DIR
names a folder of built modules."""

import argparse
import importlib
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SAMPLE = os.path.join(ROOT, "samples", "sample.srt")
PARTS = {"player": "demos.player", "cards": "demos.card_game", "cpu": "demos.cpu", "constants": "demos.constants"}


class Parser(argparse.ArgumentParser):
    """Usage errors in one line."""

    def error(self, message):
        self.exit(2, "%s: %s\n" % (self.prog, message))


def frame_rate(text):
    try:
        rate = float(text)
    except ValueError:
        rate = math.nan
    if not (math.isfinite(rate) and rate > 0):
        raise argparse.ArgumentTypeError("the frame rate must be a finite number above 0, not %r" % text)
    return rate


def parser():
    top = Parser(prog="scripts/demo", description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter,
                 usage="%(prog)s [player] [--fps RATE] [-v] [file.srt]\n"
                       "       %(prog)s cards [--seed N] | cpu [-v] | constants")
    parts = top.add_subparsers(dest="part", required=True, help=argparse.SUPPRESS)
    player = parts.add_parser("player", prog="scripts/demo [player]")
    player.add_argument("srt", nargs="?", default=os.path.relpath(SAMPLE),
                        help="the SubRip file to play (default: samples/sample.srt)")
    player.add_argument("--fps", type=frame_rate, default=25.0, metavar="RATE",
                        help="the frame rate of the service's video (default: 25)")
    player.add_argument("-v", "--verbose", action="store_true", help="also print the player's own log lines")
    cards = parts.add_parser("cards", prog="scripts/demo cards")
    cards.add_argument("--seed", type=int, default=11, metavar="N", help="the seed of the shuffle (default: 11)")
    cpu = parts.add_parser("cpu", prog="scripts/demo cpu")
    cpu.add_argument("-v", "--verbose", action="store_true", help="also print the plug-in's own log lines")
    parts.add_parser("constants", prog="scripts/demo constants")
    return top


def with_part(argv):
    """The arguments with the part named first: without one they are the
    player's, as when they begin with an option or a file name."""
    if argv and (argv[0] in PARTS or argv[0] in ("-h", "--help")):
        return argv
    if not argv or argv[0].startswith("-") or "." in argv[0] or "/" in argv[0]:
        return ["player"] + argv
    return argv


def build():
    """Builds the modules for this interpreter with the project's setup
    script and points the stand-in host at them."""
    status = subprocess.call(["bash", "-c", 'source "$1" && build_modules >/dev/null', "build",
                              os.path.join(HERE, "setup.sh")], env=dict(os.environ, PYTHON=sys.executable))
    if status:
        sys.exit(status)
    os.environ["STB_MODULE_DIR"] = os.path.join(os.environ.get("BUILD") or os.path.join(ROOT, "build"), "modules")


def main():
    args = parser().parse_args(with_part(sys.argv[1:]))
    if not os.environ.get("STB_MODULE_DIR"):
        build()
    return importlib.import_module(PARTS[args.part]).run(args)


if __name__ == "__main__":
    sys.exit(main())
