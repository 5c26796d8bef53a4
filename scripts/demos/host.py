"""What every part of the demo does with the stand-in host: the virtual
clock, and the modules' own log lines kept quiet unless asked for."""

import vclock
from vclock import clock


def settle():
    """Runs what the host deferred to the end of the current call."""
    clock.advance(0)


def seconds():
    """Seconds passed on the virtual clock since the demo began."""
    return (clock.now_ms - vclock.EPOCH * 1000) / 1000


def log_lines(module, verbose, printer=print):
    """The module's own log lines go to standard output (through `printer`) with -v only."""
    module.print = printer if verbose else lambda *args, **kwargs: None
