"""Times a full redraw of the card table (`refresh_ui`) in the stand-in host.

    python3.13 bench/cards_redraw.py [--redraws N]     redraws per second
    python3.13 bench/cards_redraw.py --callgrind       instructions per redraw under valgrind

Build first (scripts/test or cmake --build build); the modules are taken from
build/modules unless STB_MODULE_DIR says otherwise.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path[:0] = [os.path.join(ROOT, "host"), os.path.join(ROOT, "tests")]


def full_table():
    """A game in full swing: every pile filled, a run of three cards held over a column."""
    import cards
    screen = cards.open_game()
    codes = list(cards.CODES)
    foundation = [codes[0:3], codes[13:15], codes[26:30], codes[39:40]]
    rest = [c for c in codes if not any(c in f for f in foundation)]
    held, waste, stock, rest = rest[:3], rest[3:8], rest[8:16], rest[16:]
    columns = [[] for _ in range(7)]
    for i, code in enumerate(rest):
        columns[i % 7].append(code)
    columns = [[c.lower() for c in col[:len(col) // 2]] + col[len(col) // 2:] for col in columns]
    cards.lay_out(screen, tableau=columns, stock=[c.lower() for c in stock], waste=waste,
                  foundation=foundation, held=held)
    screen.cursor_idx = 3
    return screen


def timed(redraws):
    screen = full_table()
    screen.refresh_ui()
    start = time.perf_counter()
    for _ in range(redraws):
        screen.refresh_ui()
    elapsed = time.perf_counter() - start
    print("%d redraws in %.3f s: %.0f redraws/s, %.1f us per redraw"
          % (redraws, elapsed, redraws / elapsed, elapsed / redraws * 1e6))


def under_callgrind(redraws):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no", "--toggle-collect=*refresh_ui*",
                        "--callgrind-out-file=" + out, sys.executable, __file__, "--redraws", str(redraws)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            totals = re.search(r"^(?:summary|totals): (\d+)", f.read(), re.M)
        instructions = int(totals.group(1))
        # the warm-up redraw is counted as well
        print("%d instructions per redraw (callgrind, %d redraws)" % (instructions // (redraws + 1), redraws + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--redraws", type=int, default=2000)
    parser.add_argument("--callgrind", action="store_true")
    args = parser.parse_args()
    os.environ.setdefault("STB_MODULE_DIR", os.path.join(ROOT, "build", "modules"))
    if args.callgrind:
        under_callgrind(min(args.redraws, 100))
    else:
        timed(args.redraws)


if __name__ == "__main__":
    main()
