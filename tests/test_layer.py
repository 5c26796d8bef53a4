"""The shared C++ layer, through a module of the tests' own."""

import collections
import gc
import os
import sys
import types
import unittest
import weakref

import soak
import support

probe = support.load("probe")


class Functions(unittest.TestCase):
    def test_binding(self):
        cases = [
            ((1,), {}, (1, 2, (), 3, {})),
            ((1, 5, 6, 7), {}, (1, 5, (6, 7), 3, {})),
            ((), {"a": 1, "c": 9, "z": 0}, (1, 2, (), 9, {"z": 0})),
            ((1,), {"b": 4}, (1, 4, (), 3, {})),
            ((1,), {"b\0": 4, "\udc80": 5}, (1, 2, (), 3, {"b\0": 4, "\udc80": 5})),
        ]
        for args, kwargs, expected in cases:
            with self.subTest(args=args, kwargs=kwargs):
                self.assertEqual(probe.echo(*args, **kwargs), expected)

    def test_bad_calls_get_pythons_texts(self):
        cases = [
            (lambda: probe.echo(), "echo() missing 1 required positional argument: 'a'"),
            (lambda: probe.echo(1, a=2), "echo() got multiple values for argument 'a'"),
            (lambda: probe.fmt(), "fmt() missing 2 required positional arguments: 'value' and 'spec'"),
            (lambda: probe.fmt(1, 2, 3), "fmt() takes 2 positional arguments but 3 were given"),
            (lambda: probe.counter(1), "counter() takes 0 positional arguments but 1 was given"),
            (lambda: probe.fmt(1, specs=2), "fmt() got an unexpected keyword argument 'specs'"),
            (lambda: probe.fmt(1, **{"spec\0x": 2}), "fmt() got an unexpected keyword argument 'spec\0x'"),
            (lambda: probe.fmt(1, **{"\udc80": 2}), "fmt() got an unexpected keyword argument '\udc80'"),
            (lambda: probe.Point(), "Point.__init__() missing 1 required positional argument: 'x'"),
            (lambda: probe.Point(1, 2, 3), "Point.__init__() takes from 2 to 3 positional arguments but 4 were given"),
            (lambda: probe.Point(1).getX(2), "Point.getX() takes 1 positional argument but 2 were given"),
            (lambda: probe.Point.getX(), "Point.getX() missing 1 required positional argument: 'self'"),
            (lambda: probe.Point(1).setX(), "Point.setX() missing 1 required positional argument: 'x'"),
            (lambda: probe.Point(1).setX(x=1, self=2), "Point.setX() got multiple values for argument 'self'"),
            (lambda: probe.pick(1), "pick() missing 1 required keyword-only argument: 'key'"),
        ]
        for call, text in cases:
            with self.subTest(text=text):
                with self.assertRaises(TypeError) as caught:
                    call()
                self.assertEqual(str(caught.exception), text)

    def test_closure_keeps_its_captures(self):
        tick = probe.counter()
        gc.collect()
        self.assertEqual([tick(), tick(), tick()], [1, 2, 3])
        self.assertEqual(tick.__name__, "tick")

    def test_a_cycle_through_a_closure_is_collected(self):
        class Owner:
            pass
        owner = Owner()
        owner.callback = probe.holding(owner)
        self.assertIs(owner.callback(), owner)
        self.assertIn(owner, gc.get_referents(owner.callback))
        alive = weakref.ref(owner)
        del owner
        gc.collect()
        self.assertIsNone(alive())

    def test_errors_travel_as_python_exceptions(self):
        with self.assertRaises(ValueError):
            probe.fail("python")
        with self.assertRaisesRegex(RuntimeError, "plain C\\+\\+ failure"):
            probe.fail("cpp")

    def test_except_clause(self):
        def raise_(error):
            def fn():
                raise error
            return fn

        self.assertEqual(probe.catch_value_error(raise_(ValueError("x"))), "caught")
        self.assertEqual(probe.catch_value_error(lambda: 7), 7)
        with self.assertRaises(KeyError):
            probe.catch_value_error(raise_(KeyError("k")))

    def test_globals_are_looked_up_at_each_call(self):
        self.assertEqual(probe.call_global("len", "abc"), 3)
        probe.len = lambda x: "rebound"
        try:
            self.assertEqual(probe.call_global("len", "abc"), "rebound")
        finally:
            del probe.len
        with self.assertRaisesRegex(NameError, "name 'nothing' is not defined"):
            probe.call_global("nothing")

    def test_imports_bind_their_names(self):
        self.assertIs(probe.os, os)
        self.assertIs(probe.OrderedDict, collections.OrderedDict)
        self.assertIs(probe.namedtuple, collections.namedtuple)

    def test_format(self):
        self.assertEqual(probe.fmt(25.0, ".3f"), "25.000")
        self.assertEqual(probe.fmt(7, "02d"), "07")

    def test_keywords_named_by_strings_made_at_run_time(self):
        value, spec = "".join(["val", "ue"]), "".join(["sp", "ec"])
        self.assertEqual(probe.fmt(**{spec: "02d", value: 7}), "07")
        self.assertEqual(probe.pick(5, 6, **{"".join(["ke", "y"]): 1}), 6)

    def test_functions_look_like_pythons(self):
        self.assertEqual((probe.fmt.__name__, probe.fmt.__qualname__, probe.fmt.__module__), ("fmt", "fmt", "probe"))
        self.assertIsNone(probe.fmt.__doc__)
        self.assertRegex(repr(probe.fmt), r"^<function fmt at 0x[0-9a-f]+>$")
        kind = type(probe.fmt)
        with self.assertRaises(TypeError):
            kind()
        with self.assertRaises(TypeError):
            type("Sub", (kind,), {})


class Classes(unittest.TestCase):
    def test_class_is_a_real_python_class(self):
        Point = probe.Point
        self.assertIsInstance(Point, type)
        self.assertEqual(Point.__module__, "probe")
        self.assertEqual(Point.__qualname__, "Point")
        names = [n for n in vars(Point) if not n.startswith("__") or n == "__init__"]
        self.assertEqual(names, ["ORIGIN", "kind", "__init__", "getX", "setX", "x", "norm1", "scaled"])

    def test_methods_bind_and_state_is_in_attributes(self):
        p = probe.Point(3, y=-4)
        self.assertEqual(p.getX(), 3)
        self.assertEqual(p._Point__x, 3)
        self.assertEqual(p.norm1, 7)
        p.x = -5
        self.assertEqual((p.getX(), p.norm1), (-5, 9))
        self.assertEqual(p.scaled(2, 3), -30)
        self.assertEqual(p.scaled(), -5)
        self.assertEqual(probe.Point.getX(p), -5)
        self.assertEqual(p.getX.__name__, "getX")
        self.assertIsInstance(p.getX, types.MethodType)
        with self.assertRaises(AttributeError):
            p.norm1 = 1

    def test_methods_are_functions_that_bind_like_pythons(self):
        Point = probe.Point
        p = Point(3)
        getX = vars(Point)["getX"]
        self.assertIs(Point.getX, getX)
        self.assertEqual((getX.__name__, getX.__qualname__, getX.__module__), ("getX", "Point.getX", "probe"))
        self.assertRegex(repr(getX), r"^<function Point.getX at 0x[0-9a-f]+>$")
        self.assertIs(p.getX.__self__, p)
        self.assertIs(p.getX.__func__, getX)
        self.assertIs(getX.__get__(None, Point), getX)
        self.assertEqual(getX.__get__(p)(), 3)
        self.assertEqual(Point.scaled(p, 2, 5), 30)
        self.assertEqual(Point.getX(self=p), 3)
        Point.__init__(p, y=2, x=4)
        self.assertEqual((p.getX(), p.y), (4, 2))

    def test_methods_wrapped_in_python_descriptors(self):
        class Wrapped:
            echo = staticmethod(probe.echo)
            owner = classmethod(probe.echo)
            first = property(probe.echo)

        w = Wrapped()
        self.assertEqual(w.echo(1), (1, 2, (), 3, {}))
        self.assertEqual(w.owner(), (Wrapped, 2, (), 3, {}))
        self.assertEqual(w.first, (w, 2, (), 3, {}))

    def test_subclasses_and_metaclasses(self):
        self.assertTrue(issubclass(probe.Sub, probe.Point))
        self.assertEqual(probe.Sub(1).kind, "sub")
        self.assertIs(type(probe.Child), probe.Meta)

    def test_python_subclass_overrides(self):
        class Twice(probe.Point):
            def getX(self):
                return 2 * probe.Point.getX(self)

        self.assertEqual(Twice(4).x, 4)
        self.assertEqual(Twice(4).getX(), 8)

    @soak.counting
    def test_attribute_names_do_not_pile_up_in_the_type_cache(self):
        # each class has its own slots in the interpreter's type attribute
        # cache; a lookup leaves its name there
        points = [type("P%d" % i, (probe.Point,), {})(i) for i in range(2000)]
        gc.collect()
        before = sys.getallocatedblocks()
        for p in points:
            p.getX()
        gc.collect()
        self.assertLess(sys.getallocatedblocks() - before, 200)


if __name__ == "__main__":
    unittest.main()
