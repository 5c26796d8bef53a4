"""Random play of the card game for the soak tests, with what the stand-in
host records dropped."""

import cards
from vclock import clock

PLAY_KEYS = ["ok_short", "ok_long", "deal", "left", "right", "up", "down"]
# pause, reset and exit now and then; two resets deal afresh
KEYS = PLAY_KEYS * 6 + ["pause", "reset", "reset", "cancel"]


def forget_files():
    """Drops the records of image loads, deals and file operations."""
    del cards.loader.loads[:], cards.main.random.decks[:]
    for module in (cards.os_module, cards.os_path, cards.shutil_module):
        del module.calls[:]


def forget(screen):
    """Drops what the stand-in host recorded of the open screen's work."""
    for name in screen:
        if name != "actions":
            del screen[name].instance.calls[:]
    for timer in ("anim_timer", "blink_timer", "game_timer"):
        del getattr(screen, timer).starts[:]
    forget_files()


def play(screen, rng, presses):
    """Presses random keys 100 ms apart; False as soon as they closed the game."""
    session = screen.session
    for _ in range(presses):
        screen["actions"].press(rng.choice(KEYS))
        clock.advance(100)
        if cards.closed(screen, session):
            return False
    return True


def close(screen):
    """EXIT until the screen is closed (held cards go back first)."""
    session = screen.session
    for _ in range(4):
        if cards.closed(screen, session):
            break
        cards.press(screen, "cancel")
