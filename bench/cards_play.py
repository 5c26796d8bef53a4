"""Times random key actions on a dealt card game in the stand-in host.

    python3.13 bench/cards_play.py [--actions N] [--seed S] [--all-keys]

Presses N random actions (default 10000) through the screen's action map,
moving the virtual clock on by 100 ms after each so that the flips, blinks and
the game clock run as well, and reports the cost per action, in all and by
action. Without --all-keys the keys are the game keys (OK, OK long, BLUE and
the arrows); with it YELLOW, EXIT and RED are drawn too (a confirmed EXIT then
closes the screen, which the stand-in host allows to go on being pressed).

Build first (scripts/test or cmake --build build); the modules are taken from
build/modules unless STB_MODULE_DIR says otherwise.
"""

import argparse
import os
import random
import sys
import time
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path[:0] = [os.path.join(ROOT, "host"), os.path.join(ROOT, "tests")]

GAME_KEYS = ["ok_short", "ok_long", "deal", "left", "right", "up", "down"]
OTHER_KEYS = ["pause", "cancel", "reset"]
STEP_MS = 100
# the stand-in widgets record every call; the records are dropped this often,
# outside the timing, so that their growth does not weigh on the figures
FORGET_EVERY = 100


def play(actions, seed, keys):
    import cards
    from vclock import clock
    screen = cards.open_game(seed)
    press = screen["actions"].press
    pick = random.Random(seed)
    spent = defaultdict(float)
    counts = defaultdict(int)
    total = 0.0
    for n in range(actions):
        if n % FORGET_EVERY == 0:
            for name in screen:
                if name != "actions":
                    screen[name].instance.calls.clear()
        key = pick.choice(keys)
        start = time.perf_counter()
        press(key)
        clock.advance(STEP_MS)
        elapsed = time.perf_counter() - start
        total += elapsed
        spent[key] += elapsed
        counts[key] += 1
    on_foundations = sum(len(f) for f in screen.foundation)
    print("%d actions in %.3f s: %.1f us per action (timer callbacks included), %d cards on the foundations, "
          "score %d" % (actions, total, total / actions * 1e6, on_foundations, screen.score))
    for key in keys:
        if counts[key]:
            print("  %-9s %6d presses  %7.1f us each" % (key, counts[key], spent[key] / counts[key] * 1e6))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--actions", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--all-keys", action="store_true")
    args = parser.parse_args()
    os.environ.setdefault("STB_MODULE_DIR", os.path.join(ROOT, "build", "modules"))
    play(args.actions, args.seed, GAME_KEYS + (OTHER_KEYS if args.all_keys else []))


if __name__ == "__main__":
    main()
