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
import importlib.machinery
import math
import os
import signal
import subprocess
import sys

from demos import output

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SAMPLE = os.path.join(ROOT, "samples", "sample.srt")
# part -> (the demo's module for it, the built module it runs)
PARTS = {"player": ("demos.player", "telestrip"), "cards": ("demos.card_game", "main"), "cpu": ("demos.cpu", "plugin"),
         "constants": ("demos.constants", "variable")}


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
    player.add_argument("srt", nargs="?", default=os.path.relpath(SAMPLE), metavar="file.srt",
                        help="the SubRip file to play (default: samples/sample.srt)")
    player.add_argument("--fps", type=frame_rate, default=25.0, metavar="RATE",
                        help="the frame rate of the service's video (default: 25)")
    player.add_argument("-v", "--verbose", action="store_true", help="also print the player's own log lines")
    cards = parts.add_parser("cards", prog="scripts/demo cards")
    cards.add_argument("--seed", type=int, default=11, metavar="N", help="the seed of the shuffle (default: 11)")
    cpu = parts.add_parser("cpu", prog="scripts/demo cpu")
    cpu.add_argument("-v", "--verbose", action="store_true", help="also print the plug-in's own log lines")
    parts.add_parser("constants", prog="scripts/demo constants")
    top.epilog = part_options(parts.choices)
    return top


def label(argument):
    """How the help names an argument: "--fps RATE", "-v, --verbose", "file.srt"."""
    names = ", ".join(argument.option_strings)
    return " ".join(name for name in (names, argument.metavar) if name)


def part_options(parsers):
    """The top-level help's list of each part's arguments."""
    rows = []
    for name, part in parsers.items():
        arguments = [a for a in part._actions if a.dest != "help"]
        rows.append((name, "" if arguments else "no options"))
        rows += [("  " + label(a), a.help) for a in arguments]
    width = max(len(text) for text, _ in rows)
    return "the parts' arguments (scripts/demo PART --help for one part):\n" + "\n".join(
        ("  %-*s  %s" % (width, text, help)).rstrip() for text, help in rows)


def with_part(argv):
    """The arguments with the part named first: without one they are the
    player's, as when they begin with an option or a file name."""
    argv = rate_joined(argv)
    if argv and (argv[0] in PARTS or argv[0] in ("-h", "--help")):
        return argv
    if not argv or argv[0].startswith("-") or "." in argv[0] or "/" in argv[0]:
        return ["player"] + argv
    return argv


def rate_joined(argv):
    """--fps and its value as one argument, so that a value beginning with a
    minus ("-inf") is taken as the rate rather than as an option."""
    for i, arg in enumerate(argv[:-1]):
        if arg == "--fps":
            return argv[:i] + ["--fps=" + argv[i + 1]] + rate_joined(argv[i + 2:])
    return argv


def fail(message):
    print("scripts/demo: " + message, file=sys.stderr)
    return 1


def build():
    """Builds the modules for this interpreter with the project's setup
    script, saying so once the compiler starts, and points the stand-in host
    at them."""
    folder = os.environ.get("BUILD") or os.path.join(ROOT, "build")
    command = ["bash", "-c", 'source "$1" && build_modules', "build", os.path.join(HERE, "setup.sh")]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=dict(os.environ, PYTHON=sys.executable)) \
            as process:
        said = False
        for line in process.stdout:
            if not said and "Building" in line:
                print("scripts/demo: building the modules into %s first" % (os.environ.get("BUILD") or "build/"),
                      file=sys.stderr)
                said = True
    if process.returncode:
        sys.exit(process.returncode)
    os.environ["STB_MODULE_DIR"] = os.path.join(folder, "modules")


def missing(name):
    """What the folder of built modules lacks to run module `name`, or None."""
    folder = os.environ["STB_MODULE_DIR"]
    if not os.path.isdir(folder):
        return "STB_MODULE_DIR names %s, which is not a folder" % folder
    if importlib.machinery.PathFinder.find_spec(name, [os.path.join(folder, name)]) is None:
        return "STB_MODULE_DIR names %s, which holds no %s" % (
            folder, os.path.join(name, name + importlib.machinery.EXTENSION_SUFFIXES[0]))
    return None


def play(part, args):
    """Runs the part; its output written to the end, or one line saying why not."""
    sys.stdout = output.Output(sys.stdout)
    try:
        status = part.run(args)
        sys.stdout.flush()
    except output.OutputError as error:
        output.discard(sys.__stdout__)
        return fail("the output could not be written: %s" % error)
    return status


def main():
    # a closed pipe ends the demo quietly, as it ends cat
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    args = parser().parse_args(with_part(sys.argv[1:]))
    if not os.environ.get("STB_MODULE_DIR"):
        build()
    module, built = PARTS[args.part]
    problem = missing(built)
    if problem:
        return fail(problem)
    return play(importlib.import_module(module), args)


if __name__ == "__main__":
    sys.exit(main())
