"""Random play of the card game for the soak tests, with what the stand-in
host records dropped."""

import cards
from vclock import clock

PLAY_KEYS = ["ok_short", "ok_long", "deal", "left", "right", "up", "down"]
# pause, reset and exit now and then; two resets deal afresh
KEYS = PLAY_KEYS * 6 + ["pause", "reset", "reset", "cancel"]


def forget(screen):
    """Drops what the stand-in host recorded of the screen's work."""
    for name in screen:
        if name != "actions":
            del screen[name].instance.calls[:]
    for timer in ("anim_timer", "blink_timer", "game_timer"):
        del getattr(screen, timer).starts[:]
    del cards.loader.loads[:], cards.main.random.decks[:]
    for module in (cards.os_module, cards.os_path, cards.shutil_module):
        del module.calls[:]


def play(screen, rng, presses):
    for _ in range(presses):
        screen["actions"].press(rng.choice(KEYS))
        clock.advance(100)


def close(screen):
    """EXIT until the screen is closed (held cards go back first), then drops
    its timers as the host does with a closed screen."""
    for _ in range(4):
        if screen.closed_with is not None:
            break
        screen["actions"].press("cancel")
    clock.reset()
