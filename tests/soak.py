"""Reference-leak soak: repeats a cycle and watches the interpreter's allocated blocks."""

import gc
import platform
import sys
import unittest

# With PYTHONMALLOC=malloc (the sanitizer run) the interpreter counts no blocks.
counting = unittest.skipUnless(sys.getallocatedblocks() > 0, "the allocator counts no blocks")

# The box's build runs its suites under qemu, about ten times slower; the
# sanitizer run is some four times slower.
EMULATED = platform.machine().startswith("arm")
SANITIZED = sys.getallocatedblocks() == 0


# the exit code of a suite whose every test was skipped, which CTest reports as skipped
SKIPPED = 77


def main():
    """Runs the suite's tests, as unittest.main does; a run in which every
    test was skipped (the sanitizer run counts no blocks) exits with SKIPPED."""
    result = unittest.main(exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    sys.exit(SKIPPED if len(result.skipped) == result.testsRun else 0)


def scaled(count):
    """A count of cycles or cases for this run: a quarter of it under
    emulation, half with the sanitizers, but at least 10 (which still shows a
    leak of one object per cycle)."""
    divisor = 4 if EMULATED else 2 if SANITIZED else 1
    return count if divisor == 1 else max(count // divisor, 10)


def blocks_growth(cycle, per_round=200, rounds=5, warmup=100):
    """Runs `cycle` `warmup` times, then `rounds` rounds of `per_round` runs;
    returns the growth of allocated blocks between the first and the last round."""
    for _ in range(warmup):
        cycle()
    counts = []
    for _ in range(rounds):
        for _ in range(per_round):
            cycle()
        gc.collect()
        counts.append(sys.getallocatedblocks())
    return counts[-1] - counts[0]


def assert_no_leak(testcase, cycle, per_round=200, rounds=5, warmup=100):
    """Fails when the blocks grow by more than a quarter of a block per cycle
    in each of two measurements: a leak of one object per cycle grows them by
    per_round * (rounds - 1) every time, while caches filling up once do not."""
    growth = min(blocks_growth(cycle, per_round, rounds, warmup) for _ in range(2))
    testcase.assertLess(growth, per_round * (rounds - 1) // 4,
                        "allocated blocks grew by %d over %d cycles" % (growth, per_round * (rounds - 1)))
    return growth
