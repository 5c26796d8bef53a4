"""Times calls into the layer's functions against the same calls into Python ones.

    python3.13 bench/layer_calls.py [--calls N]

Each form of call (a method call, a call through the class, keywords,
defaults, "*args") goes once to the test module's Point and once to a Python
class of the same shape; the figures are nanoseconds per call, best of five.

Build first (scripts/test or cmake --build build, with the tests on): the test
module is taken from build/modules unless STB_MODULE_DIR says otherwise.
"""

import argparse
import os
import sys
import timeit

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path[:0] = [os.path.join(ROOT, "host"), os.path.join(ROOT, "tests")]


class Point:
    def __init__(self, x, y=0):
        self._Point__x = x
        self.y = y

    def getX(self):
        return self._Point__x

    def setX(self, x):
        self._Point__x = x

    def scaled(self, *factors):
        x = self._Point__x
        for f in factors:
            x = x * f
        return x


CALLS = [
    ("p.getX()", "method, no argument"),
    ("p.setX(1)", "method, one argument"),
    ("Point.getX(p)", "through the class"),
    ("p.setX(x=1)", "keyword"),
    ("Point(1)", "constructor with a default"),
    ("p.scaled(2, 3)", "*args"),
]


def per_call(statement, cls, calls):
    namespace = {"Point": cls, "p": cls(1)}
    return min(timeit.repeat(statement, globals=namespace, number=calls, repeat=5)) / calls * 1e9


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calls", type=int, default=200000)
    args = parser.parse_args()
    import support
    probe = support.load("probe")
    print("%-16s %-28s %9s %9s" % ("call", "", "layer ns", "Python ns"))
    for statement, what in CALLS:
        native = per_call(statement, probe.Point, args.calls)
        python = per_call(statement, Point, args.calls)
        print("%-16s %-28s %9.1f %9.1f" % (statement, what, native, python))


if __name__ == "__main__":
    main()
