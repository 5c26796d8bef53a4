"""The shared C++ layer, through a module of the tests' own."""

import builtins
import collections
import functools
import gc
import operator
import os
import sys
import types
import unittest
import weakref
from decimal import Decimal
from fractions import Fraction

import soak
import support
from support import outcome

probe = support.load("probe")


def answering(base, names):
    """A subclass of `base` whose methods `names` answer with their name and operand."""
    return type("Answering" + base.__name__.title(), (base,),
                {name: lambda self, other, name=name: (name, other) for name in names})


def const(value):
    return lambda: value


BIG = 2 ** 53
REFLECTED = ["__radd__", "__rsub__", "__rmul__", "__rtruediv__", "__lt__", "__gt__"]
# BIG + 1 and 10 ** 30 are ints that a double does not hold
OPERANDS = [1.5, -0.0, 0.0, 0.1, float("nan"), float("inf"), -float("inf"), 1e308, float(BIG),
            0, 3, -7, BIG, -BIG, BIG + 1, -BIG - 1, 10 ** 30, 10 ** 400, True, False,
            2 ** 30, -2 ** 30 - 1, 2 ** 62, -2 ** 62, 2 ** 63 - 1, -2 ** 63,
            type("Float", (float,), {})(2.5), answering(float, REFLECTED)(2.5),
            type("Int", (int,), {})(3), answering(int, REFLECTED)(3),
            Fraction(1, 3), Decimal("1.1"),
            answering(object, ["__add__", "__sub__", "__mul__", "__truediv__"] + REFLECTED)()]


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

    def test_a_cycle_through_a_capture_is_collected(self):
        cases = [
            ("the only capture", probe.holding, lambda got, owner: got is owner),
            ("one of two captures", lambda owner: probe.holding_pair(1, owner), lambda got, owner: got == (1, owner)),
            ("beside a plain value", lambda owner: probe.holding_repeated(owner, 3),
             lambda got, owner: got == (owner, 3)),
            ("in a captured list", lambda owner: probe.holding([owner]), lambda got, owner: got == [owner]),
            ("a closure made by a closure", lambda owner: probe.holding(probe.holding(owner)),
             lambda got, owner: got() is owner),
        ]

        class Owner:
            pass

        for kind, make, answers in cases:
            with self.subTest(kind=kind):
                owner = Owner()
                owner.callback = make(owner)
                self.assertTrue(answers(owner.callback(), owner))
                alive = weakref.ref(owner)
                del owner
                gc.collect()
                self.assertIsNone(alive())

    def test_captures_are_shown_to_the_collector(self):
        target, other = object(), object()
        self.assertEqual(gc.get_referents(probe.holding_pair(target, other)), [target, other])

    def test_errors_travel_as_python_exceptions(self):
        with self.assertRaises(ValueError):
            probe.fail("python")
        with self.assertRaisesRegex(RuntimeError, "plain C\\+\\+ failure"):
            probe.fail("cpp")
        with self.assertRaises(MemoryError):
            probe.fail("memory")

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
        # interned, as a class statement's names are
        self.assertTrue(all(sys.intern(name) is name for name in vars(Point)))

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


class Arithmetic(unittest.TestCase):
    def assert_like_python(self, pairs):
        for layer, python in pairs:
            for a in OPERANDS:
                for b in OPERANDS:
                    with self.subTest(layer=layer.__name__, a=a, b=b):
                        self.assertEqual(outcome(layer, a, b), outcome(python, a, b))

    def test_operators(self):
        self.assert_like_python([(probe.add, operator.add), (probe.sub, operator.sub),
                                 (probe.mul, operator.mul), (probe.div, operator.truediv)])

    def test_numbers_of_the_hot_loops(self):
        self.assert_like_python([(probe.number_sub, operator.sub), (probe.number_mul, operator.mul),
                                 (probe.number_div, operator.truediv)])
        # a scan tests the comparison's truth
        self.assert_like_python([(probe.number_gt, lambda a, b: bool(a > b)),
                                 (probe.number_lt, lambda a, b: bool(a < b))])


    def test_comparisons(self):
        # the same object on both sides too: a NaN is unequal to itself
        self.assert_like_python([(probe.eq, lambda a, b: bool(a == b)), (probe.ne, lambda a, b: bool(a != b)),
                                 (probe.lt, lambda a, b: bool(a < b)), (probe.le, lambda a, b: bool(a <= b)),
                                 (probe.gt, lambda a, b: bool(a > b)), (probe.ge, lambda a, b: bool(a >= b))])

    def test_text_concatenation(self):
        texts = ["", "ab", "é", answering(str, ["__add__", "__radd__"])("s"), type("Text", (str,), {})("t"),
                 1, None, ["l"]]
        for a in texts:
            for b in texts:
                with self.subTest(a=a, b=b):
                    self.assertEqual(outcome(probe.add, a, b), outcome(operator.add, a, b))

    def test_truth(self):
        class Sized(list):
            def __len__(self):
                return 0

        class Failing:
            def __bool__(self):
                raise ValueError("no truth")

        values = [True, False, None, [], [0], (), (0,), {}, {1: 2}, 0, 7, 0.0, float("nan"), "", "a",
                  Sized([1]), type("Flag", (int,), {})(0), Failing(), object()]
        for value in values:
            with self.subTest(value=value):
                self.assertEqual(outcome(probe.truth, value), outcome(bool, value))


    def test_int(self):
        class Truncating(float):
            def __int__(self):
                return 42

        values = [1.9, -1.9, -0.0, 0.5, 1e18, -1e18, 9.3e18, 2.0 ** 63, 1e300, float("nan"), float("inf"),
                  -float("inf"), 3, 10 ** 30, True, "12", "x", Truncating(1.5), Fraction(7, 2), Decimal("2.5"), None]
        for value in values:
            with self.subTest(value=value):
                self.assertEqual(outcome(probe.int_of, value), outcome(int, value))


class Iteration(unittest.TestCase):
    def test_a_loop_sees_what_its_body_changes(self):
        def growing(seq):
            return lambda item: seq.append(item + 10) if item < 10 else None

        def shrinking(seq):
            return lambda item: seq.pop() if seq else None

        class Reversed(list):
            def __iter__(self):
                return reversed(self)

        for make in [list, Reversed]:
            for change in [growing, shrinking, lambda seq: (lambda item: seq.clear())]:
                with self.subTest(make=make, change=change):
                    by_layer, by_python = make([1, 2, 3]), make([1, 2, 3])
                    seen = []
                    for item in by_python:
                        seen.append(item)
                        change(by_python)(item)
                    self.assertEqual(probe.each(by_layer, change(by_layer)), seen)
                    self.assertEqual(by_layer, by_python)

    def test_any_iterable(self):
        def failing():
            yield 1
            raise ValueError("stop")

        makers = [lambda: (1, 2), lambda: "ab", lambda: {"k": 1}, lambda: range(3), lambda: (x for x in [4, 5]),
                  failing, lambda: 5]
        for make in makers:
            with self.subTest(iterable=make()):
                self.assertEqual(outcome(probe.each, make(), lambda item: None), outcome(list, make()))


class Subscripts(unittest.TestCase):
    def test_integer_index(self):
        class Answering(list):
            def __getitem__(self, index):
                return "answered", index

        class Sequence:
            def __getitem__(self, index):
                if index >= 3:
                    raise IndexError("Sequence index out of range")
                return index * 10

        values = [10, 20, 30]
        seqs = [values, tuple(values), Answering(values), type("Listed", (list,), {})(values), "abc", range(3),
                {0: "zero", -1: "minus one"}, Sequence(), [], (), object()]
        for seq in seqs:
            for index in [0, 2, -1, -3, 3, -4, 2 ** 62, -2 ** 63]:
                with self.subTest(seq=seq, index=index):
                    self.assertEqual(outcome(probe.item, seq, index), outcome(operator.getitem, seq, index))

    def test_key(self):
        class Missing(dict):
            def __missing__(self, key):
                return "missing", key

        class BadHash:
            def __hash__(self):
                raise ValueError("no hash")

        class BadEq:
            def __hash__(self):
                return hash("a")

            def __eq__(self, other):
                raise ValueError("no eq")

        d = {"a": 1, (1, 2): "pair", 1: "one", None: "none"}
        mappings = [d, Missing(d), type("Plain", (dict,), {})(d), collections.OrderedDict(d),
                    types.MappingProxyType(d), [10, 20], "abc"]
        for mapping in mappings:
            for key in ["a", "b", (1, 2), (3, 4), 1, 1.0, True, None, 0, [1], BadHash(), BadEq()]:
                with self.subTest(mapping=mapping, key=key):
                    self.assertEqual(outcome(probe.key, mapping, key), outcome(operator.getitem, mapping, key))

    def test_get(self):
        class OwnGet(dict):
            def get(self, key, fallback):
                return "own get", key, fallback

        d = {"a": 1, (1, 2): "pair"}
        for mapping in [d, type("Missing", (dict,), {"__missing__": lambda self, key: "missing"})(d), OwnGet(d),
                        types.MappingProxyType(d), [1]]:
            for key in ["a", "b", (1, 2), [1]]:
                with self.subTest(mapping=mapping, key=key):
                    self.assertEqual(outcome(probe.get, mapping, key, "fallback"),
                                     outcome(lambda m, k, f: m.get(k, f), mapping, key, "fallback"))
        fallback = object()
        self.assertIs(probe.get(d, "b", fallback), fallback)
        self.assertIs(probe.get(d, (1, 2), fallback), d[(1, 2)])

    def test_append(self):
        class Logged(list):
            def append(self, item):
                super().append(("logged", item))

        for make in [list, Logged, collections.deque, tuple]:
            with self.subTest(make=make):
                by_layer, by_python = make(), make()
                self.assertEqual(outcome(probe.append, by_layer, 5), outcome(lambda s, x: s.append(x), by_python, 5))
                self.assertEqual(repr(by_layer), repr(by_python))

    def test_contains(self):
        class Contains:
            def __contains__(self, item):
                return item == "ab"

        class Iterable:
            def __iter__(self):
                return iter([1, "a"])

        for container in [[1, 2], (1,), {"a": 1}, "cab", {1, 2}, Contains(), Iterable(), object(), 5]:
            for item in ["a", 1, "ab", [1]]:
                with self.subTest(container=container, item=item):
                    self.assertEqual(outcome(probe.contains, container, item),
                                     outcome(lambda c, x: x in c, container, item))

    def test_startswith(self):
        class Loud(str):
            def startswith(self, prefix):
                return "always"

        texts = ["Version: 1", "version", "", "Vé", Loud("x"), b"Version", 5]
        prefixes = ["Version:", "", "V", ("a", "V"), Loud("V"), b"V", None]
        for text in texts:
            for prefix in prefixes:
                with self.subTest(text=text, prefix=prefix):
                    self.assertEqual(outcome(probe.startswith, text, prefix),
                                     outcome(lambda t, p: bool(t.startswith(p)), text, prefix))


    def test_replace(self):
        class Loud(str):
            def replace(self, old, new):
                return "own replace"

        texts = ["/usr/cards/7h.png", "", "aaa", "é/é", Loud("x"), b"bytes", 5]
        parts = ["/usr/cards/", "", "a", "é", Loud("a"), b"b", None]
        for text in texts:
            for old in parts:
                for new in ["/tmp/", "", Loud("n"), 1]:
                    with self.subTest(text=text, old=old, new=new):
                        self.assertEqual(outcome(probe.replace, text, old, new),
                                         outcome(lambda t, o, n: t.replace(o, n), text, old, new))


class GlobalNames(unittest.TestCase):
    def test_each_change_takes_effect_at_the_next_use(self):
        self.assertFalse(hasattr(builtins, "hook") or hasattr(probe, "hook"))
        unbound = (NameError, ("name 'hook' is not defined",), "name 'hook' is not defined")
        steps = [
            ("unbound", lambda: None, unbound),
            ("a builtin bound", lambda: setattr(builtins, "hook", const("builtin")), (str, "'builtin'")),
            ("a module global shadows it", lambda: setattr(probe, "hook", const("module")), (str, "'module'")),
            ("the module global rebound", lambda: setattr(probe, "hook", const("rebound")), (str, "'rebound'")),
            ("the namespace updated", lambda: vars(probe).update(hook=const("updated")), (str, "'updated'")),
            ("the module global deleted", lambda: delattr(probe, "hook"), (str, "'builtin'")),
            ("the builtin rebound", lambda: setattr(builtins, "hook", const("again")), (str, "'again'")),
            ("the builtin deleted", lambda: delattr(builtins, "hook"), unbound),
        ]
        try:
            for step, change, expected in steps:
                change()
                with self.subTest(step=step):
                    self.assertEqual([outcome(probe.hook_twice), outcome(probe.hook_twice)], [expected] * 2)
        finally:
            vars(builtins).pop("hook", None)
            vars(probe).pop("hook", None)

    def test_a_rebinding_during_a_call_shows_at_its_next_use(self):
        def first():
            probe.hook = const("second")
            return "first"

        probe.hook = first
        try:
            self.assertEqual(probe.hook_twice(), "second")
        finally:
            del probe.hook

    def test_a_builtin_shadowed_after_its_first_use(self):
        self.assertEqual(probe.len_of("abc"), 3)
        probe.len = lambda value: "shadowed"
        try:
            self.assertEqual(probe.len_of("abc"), "shadowed")
        finally:
            del probe.len
        self.assertEqual(probe.len_of("abc"), 3)


class InstanceAttributes(unittest.TestCase):
    def test_reads_follow_the_instance_and_its_class(self):
        Point = probe.Point

        class Derived(Point):
            pass

        objects = [Point(3), probe.Sub(4), Derived(5)]
        on_each = lambda change: lambda: [change(p) for p in objects]  # noqa: E731
        steps = [
            ("as set", lambda: None),
            ("set anew", on_each(lambda p: setattr(p, "_Point__x", 6))),
            ("set through vars", on_each(lambda p: vars(p).update(_Point__x=7))),
            ("deleted", on_each(lambda p: delattr(p, "_Point__x"))),
            ("a class attribute", lambda: setattr(Point, "_Point__x", "class")),
            ("set on the instance again", on_each(lambda p: setattr(p, "_Point__x", 8))),
            ("a property on the class", lambda: setattr(Point, "_Point__x", property(lambda self: "property"))),
            ("the property gone", lambda: delattr(Point, "_Point__x")),
            ("a __getattr__ on the class", lambda: setattr(Point, "__getattr__", lambda self, name: "hooked")),
            ("deleted under a __getattr__", on_each(lambda p: delattr(p, "_Point__x"))),
            ("the __getattr__ gone", lambda: delattr(Point, "__getattr__")),
        ]
        try:
            for step, change in steps:
                change()
                for p in objects:
                    with self.subTest(step=step, cls=type(p).__name__):
                        self.assertEqual(outcome(Point.getX, p), outcome(lambda o: o._Point__x, p))
        finally:
            for name in ("_Point__x", "__getattr__"):
                if name in vars(Point):
                    delattr(Point, name)


class MethodCalls(unittest.TestCase):
    def test_a_changed_class_is_called_anew(self):
        class Slotted:
            __slots__ = ()

            def m(self, x, c):
                return "first", x, c

        class Child(Slotted):
            __slots__ = ()

        def second(self, x, c):
            return "second", x, c

        def dropping(self, x, c):
            del Slotted.m
            return "dropped itself", x, c

        steps = [
            ("as defined", lambda: None, (Slotted, "('first', 5, 30)")),
            ("rebound", lambda: setattr(Slotted, "m", second), (Slotted, "('second', 5, 30)")),
            ("a method removing itself", lambda: setattr(Slotted, "m", dropping), (Slotted, "('dropped itself', 5, 30)")),
            ("removed", lambda: None, (Slotted, AttributeError)),
            ("a base's method", lambda: setattr(Slotted, "m", second), (Child, "('second', 5, 30)")),
            ("shadowed in the subclass", lambda: setattr(Child, "m", lambda self, x, c: "child"), (Child, "'child'")),
        ]
        for step, change, (cls, expected) in steps:
            change()
            with self.subTest(step=step):
                got = outcome(probe.call_method_with_keyword, cls(), 5)
                if expected is AttributeError:
                    self.assertIs(got[0], AttributeError)
                else:
                    self.assertEqual(got, (str if expected.startswith("'") else tuple, expected))

    def test_an_own_class_method_shadowed_by_the_instance(self):
        class Derived(probe.Point):
            def getX(self):
                return "derived"

        objects = [probe.Point(3), probe.Sub(4), Derived(5)]
        steps = [
            ("as defined", lambda p: None),
            ("shadowed by the instance", lambda p: setattr(p, "getX", lambda: "instance")),
            ("the shadow removed", lambda p: delattr(p, "getX")),
        ]
        for step, change in steps:
            for p in objects:
                change(p)
                with self.subTest(step=step, cls=type(p).__name__):
                    self.assertEqual(outcome(probe.get_x_of, p), outcome(lambda o: o.getX(), p))

    def test_one_name_on_many_types(self):
        class Popping(list):
            def pop(self):
                return "own pop"

        class Slotted:
            __slots__ = ()

            def pop(self):
                return "slotted pop"

        makers = [lambda: [3, 1], lambda: Popping([1]), lambda: collections.deque([2]), lambda: {"k": 1},
                  Slotted, lambda: [], lambda: "text", lambda: [3, 1]]
        for make in makers * 2:
            with self.subTest(receiver=make()):
                self.assertEqual(outcome(probe.pop_of, make()), outcome(lambda r: r.pop(), make()))


class KeywordCalls(unittest.TestCase):
    def test_one_call_site_many_callables(self):
        def anything(*args, **kwargs):
            return args, kwargs

        def named(a, b, c):
            return a, b, c

        class Made:
            def __init__(self, a, **kwargs):
                self.got = a, kwargs

            def __repr__(self):
                return "Made%r" % (self.got,)

            def method(self, *args, **kwargs):
                return self.got, args, kwargs

        class Callable:
            def __call__(self, *args, **kwargs):
                return "called", args, kwargs

        callables = [anything, named, lambda a, b: a, functools.partial(anything, 0), dict, Made, Made(0).method,
                     Callable(), probe.echo, probe.fmt, probe.Point, print]
        for f in callables:
            with self.subTest(f=f):
                self.assertEqual(outcome(probe.call_with_keywords, f, {"a": 1}),
                                 outcome(lambda f, x: f(x, b=20, c=30), f, {"a": 1}))

    def test_method_call_with_a_keyword(self):
        def anything(*args, **kwargs):
            return args, kwargs

        # instances without a dict, whose methods the layer keeps from one call to the next
        class Slotted:
            __slots__ = ()

            def m(self, *args, **kwargs):
                return "slotted", args, kwargs

        class SlottedStatic:
            __slots__ = ()
            m = staticmethod(anything)

        class SlotNamedM:
            __slots__ = ("m",)

            def __init__(self, m=None):
                if m is not None:
                    self.m = m

        class Method:
            def m(self, *args, **kwargs):
                return args, kwargs

        class Lookup:
            def __getattr__(self, name):
                return anything

        shadowed = Method()
        shadowed.m = lambda a, b: a
        objects = [Method(), shadowed, type("Static", (), {"m": staticmethod(anything)})(),
                   type("Owner", (), {"m": classmethod(anything)})(), type("Layer", (), {"m": probe.echo})(),
                   type("Property", (), {"m": property(lambda self: anything)})(), Lookup(),
                   types.SimpleNamespace(m=anything), object(), Slotted(), SlottedStatic(), SlotNamedM(),
                   SlotNamedM(anything)]
        for o in objects:
            with self.subTest(o=o):
                self.assertEqual(outcome(probe.call_method_with_keyword, o, 5), outcome(lambda o, x: o.m(x, c=30), o, 5))


if __name__ == "__main__":
    unittest.main()
