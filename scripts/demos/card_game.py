"""The card game (`main`): a deal with a fixed seed, then a card dealt from
the stock, a card moved onto a column and a run grabbed and dropped, each made
with the screen's own key actions and followed by the table as the screen
drew it. The moves are picked by looking at the game's piles."""

import random

import cards as game_host  # the plug-in folder with its images; the RAM disk in a private folder
from session import Session
from vclock import clock

from demos import card_table
from demos.host import settle

WASTE = 8
COLUMNS = 7
# the remote-control keys behind the screen's actions, as its help line names them
KEYS = {"ok_short": "OK", "ok_long": "OK (long)", "deal": "BLUE", "left": "LEFT", "right": "RIGHT", "up": "UP",
        "down": "DOWN"}
# after each move: the animations end and the game clock ticks once
STEP_MS = 1000


def open_game(seed):
    """The game screen opened on a session, as the game's plug-in opens it, dealt after seeding the shuffle."""
    random.seed(seed)
    screen = Session().open(game_host.main.SolitaireTarn)
    settle()
    return screen


def press(screen, pressed, *actions):
    for action in actions:
        screen["actions"].press(action)
        settle()
        pressed.append(KEYS[action])


def step_towards(here, target):
    """The arrow that brings the cursor closer to a column or to the waste."""
    if target == WASTE:
        return "up" if here < COLUMNS else "left"
    if here >= COLUMNS:
        return "down"
    return "right" if (target - here) % COLUMNS <= COLUMNS // 2 else "left"


def walk(screen, pressed, target):
    for _ in range(2 * COLUMNS):
        if screen.cursor_idx == target:
            return
        press(screen, pressed, step_towards(screen.cursor_idx, target))
    raise RuntimeError("the cursor does not reach %d from %d" % (target, screen.cursor_idx))


def pile_name(index):
    return "the waste" if index == WASTE else "column %d" % (index + 1)


def card_moves(screen):
    """(source, target) for each single card that fits another column: the waste's top, then each column's top."""
    sources = [(WASTE, screen.waste)] + list(enumerate(screen.tableau))
    return [(source, target) for source, pile in sources if pile for target in range(COLUMNS)
            if target != source and screen.check_tableau_logic(pile[-1], target)]


def run_start(column):
    """Where the run at the top of a column begins: face-up cards alternating in colour, one rank apart."""
    start = len(column) - 1
    while start > 0 and column[start - 1]["visible"] and column[start - 1]["color"] != column[start]["color"] \
            and column[start - 1]["rank"] == column[start]["rank"] + 1:
        start -= 1
    return start


def run_moves(screen):
    """(source, length, target) for each run of two cards or more that fits another column."""
    moves = []
    for source, column in enumerate(screen.tableau):
        for start in range(run_start(column), len(column) - 1):
            moves += [(source, len(column) - start, target) for target in range(COLUMNS)
                      if target != source and screen.check_tableau_logic(column[start], target)]
    return moves


def show(screen, title, pressed=()):
    clock.advance(STEP_MS)
    print("  %s%s" % (title, "  [%s]" % " ".join(pressed) if pressed else ""))
    print(card_table.text(screen))


def deal(screen):
    pressed = []
    card = screen.stock[-1]["code"] if screen.stock else None
    press(screen, pressed, "deal")
    show(screen, "%s dealt from the stock to the waste" % card if card else "the waste turned over", pressed)


def move_card(screen):
    """Deals until a card fits a column (a stock and a waste round at most), then moves it."""
    for _ in range(len(screen.stock) + len(screen.waste) + 1):
        if card_moves(screen):
            break
        deal(screen)
    if not card_moves(screen):
        print("  no card fits a column in this deal")
        return
    source, target = card_moves(screen)[0]
    pile = screen.waste if source == WASTE else screen.tableau[source]
    title = "%s from %s onto %s" % (pile[-1]["code"], pile_name(source), pile_name(target))
    pressed = []
    walk(screen, pressed, source)
    press(screen, pressed, "ok_short")
    walk(screen, pressed, target)
    press(screen, pressed, "ok_short")
    show(screen, title, pressed)


def move_run(screen):
    """Grabs a run that fits another column and drops it there; with none,
    grabs the longest run and drops it back on its own column."""
    moves = run_moves(screen)
    runs = [c for c, column in enumerate(screen.tableau) if column and run_start(column) < len(column) - 1]
    if not moves and not runs:
        print("  no run of two cards or more on the table")
        return
    source, length, target = moves[0] if moves else (runs[0], None, runs[0])
    column = screen.tableau[source]
    length = length or len(column) - run_start(column)
    pressed = []
    walk(screen, pressed, source)
    press(screen, pressed, "ok_long")
    press(screen, pressed, *["down"] * (len(screen.selected_cards) - length))
    run = " ".join(card["code"] for card in screen.selected_cards)
    if not moves:
        show(screen, "run %s grabbed; it fits no other column" % run, pressed)
        pressed = []
    walk(screen, pressed, target)
    press(screen, pressed, "ok_short")
    where = pile_name(target) if moves else "its own column"
    show(screen, "run %s dropped on %s" % (run, where), pressed)


def run(args):
    screen = open_game(args.seed)
    print("main: the card game dealt with seed %d; face-down cards show as %s" % (args.seed, card_table.FACE_DOWN))
    print(card_table.text(screen))
    deal(screen)
    move_card(screen)
    move_run(screen)
    return 0
