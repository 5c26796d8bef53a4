"""The card game in the stand-in host: a plug-in folder with its images, the
RAM file system redirected into a private folder, image loads recorded."""

import os
import random
import shutil
import tempfile
import unittest

import support

support.start_host()
_root = tempfile.TemporaryDirectory(prefix="solitaire-")
PLUGIN = os.path.join(_root.name, "plugin")
RAM = os.path.join(_root.name, "shm")
RAM_DISK = "/dev/shm"

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = ["C", "D", "H", "S"]
CODES = [rank + suit for suit in SUITS for rank in RANKS]
CURSORS = ["cursor1.png", "cursor2.png"]


def write_file(path, text="png"):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def make_plugin_folder():
    """A fresh plug-in folder: every card face, the back and both cursor images."""
    shutil.rmtree(PLUGIN, ignore_errors=True)
    for name in CODES + ["card_back"]:
        write_file(os.path.join(PLUGIN, "assets", "cards", name + ".png"), name)
    for name in CURSORS:
        write_file(os.path.join(PLUGIN, "assets", name), name)


def real(path):
    """Where a path under the RAM file system lies in this test run."""
    if isinstance(path, str) and (path == RAM_DISK or path.startswith(RAM_DISK + "/")):
        return RAM + path[len(RAM_DISK):]
    return path


class Redirect:
    """A module whose file operations see the RAM file system in RAM; text-only
    functions (`pure`) get their arguments unchanged. Calls are recorded."""

    def __init__(self, module, pure=(), attributes=None):
        self._module = module
        self._pure = set(pure)
        self._attributes = attributes or {}
        self.failing = {}  # name -> calls that succeed before it refuses
        self.calls = []

    def __getattr__(self, name):
        if name in self._attributes:
            return self._attributes[name]
        target = getattr(self._module, name)
        if name in self._pure:
            return target

        def call(*args, **kwargs):
            self.calls.append((name,) + args)
            if name in self.failing:
                if self.failing[name] <= 0:
                    raise OSError("refused: %s%r" % (name, args))
                self.failing[name] -= 1
            return target(*(real(a) for a in args), **kwargs)
        return call


class Loader:
    """Records the image loads; a pixmap names the path it was asked for."""

    def __init__(self):
        self.loads = []

    def __call__(self, path, desktop=None, cached=False):
        self.loads.append((path, cached))
        return ("pixmap", path) if os.path.isfile(real(path)) else None


os_path = Redirect(os.path, pure=("join", "basename"))
os_module = Redirect(os, attributes={"path": os_path})
shutil_module = Redirect(shutil)
loader = Loader()

import solitaire.variable  # noqa: E402

solitaire.variable.PLUGIN_PATH = PLUGIN
main = support.load("main")
main.os = os_module
main.shutil = shutil_module
main.LoadPixmap = loader

class Shuffler:
    """The module's `random`: a seeded shuffle that keeps the order it made."""

    def __init__(self, seed=1):
        self._random = random.Random(seed)
        self.decks = []

    def shuffle(self, deck):
        self._random.shuffle(deck)
        self.decks.append([card["code"] for card in deck])


class Arranged:
    """The module's `random`: the deck comes out in the given order of card codes."""

    def __init__(self, codes):
        self.order = list(codes)

    def shuffle(self, deck):
        deck.sort(key=lambda c: self.order.index(c["code"]))


def reset_files(ram_present=True):
    """A fresh plug-in folder and an empty RAM file system (or none at all)."""
    make_plugin_folder()
    shutil.rmtree(RAM, ignore_errors=True)
    if ram_present:
        os.makedirs(RAM)
    for module in (os_module, os_path, shutil_module):
        module.failing.clear()
        module.calls.clear()
    loader.loads.clear()


def open_game(seed=1):
    """Opens the game on a stand-in session, as the host does; returns the screen."""
    from session import Session
    main.random = Shuffler(seed)
    return Session().open(main.SolitaireTarn)


def closed(screen, session):
    return session.closed_with(screen) is not None


class GameTest(unittest.TestCase):
    """A freshly dealt game on a fresh plug-in folder, its redraws recorded."""

    def setUp(self):
        reset_files()
        self.screen = open_game()
        self.session = self.screen.session
        self.redraws = count_redraws(self.screen)

    def closed(self):
        return closed(self.screen, self.session)


def press(screen, *actions):
    """Presses the actions in turn through the screen's action map; after
    each the host runs what it deferred (a close)."""
    for name in actions:
        assert support.press(screen["actions"], name), name


def count_redraws(screen):
    """Makes the screen record each redraw (with the cursor at that moment); returns the record."""
    record = []

    def refresh_ui():
        record.append(screen.cursor_idx)
        type(screen).refresh_ui(screen)
    screen.refresh_ui = refresh_ui
    return record


def shown(pile):
    """A pile as `lay_out` takes it: card codes, lower case for a face-down card."""
    return [c["code"] if c["visible"] else c["code"].lower() for c in pile]


def card(code, visible=True):
    """A card record as the deal makes it."""
    rank, suit = code[:-1], code[-1]
    return {"code": code, "rank": RANKS.index(rank) + 1, "suit": suit,
            "color": "red" if suit in "DH" else "black", "w_id": CODES.index(code), "visible": visible}


def lay_out(screen, tableau=None, stock=(), waste=(), foundation=None, held=()):
    """Puts the given piles on the table (card codes; a lower-case code is face down)."""
    def cards(codes):
        return [card(c.upper(), c == c.upper()) for c in codes]
    screen.tableau = [cards(col) for col in (tableau or [[]] * 7)]
    screen.stock = cards(stock)
    screen.waste = cards(waste)
    screen.foundation = [cards(f) for f in (foundation or [[]] * 4)]
    screen.selected_cards = cards(held)


reset_files()
