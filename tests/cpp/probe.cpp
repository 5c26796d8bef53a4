// A module built only for the tests: exercises the shared layer directly.
#include <new>
#include <stdexcept>
#include <utility>

#include "pycpp.h"

using py::Obj;
using py::typed::Number;

namespace {

template <class F>
void define(const char* name, py::Params params, F body) {
    py::set_global(py::name(name), py::function(name, std::move(params), body));
}

Obj echo(Obj a, Obj b, Obj args, Obj c, Obj kwargs) { return py::tuple({a, b, args, c, kwargs}); }

// A closure counting its calls in a captured list.
Obj counter() {
    return py::function("tick", {}, py::capture(py::list()), [](Obj calls) {
        py::append(calls, 1);
        return py::len(calls);
    });
}

// Closures holding what they are given, which they answer when called: one
// capture, two, and one beside a plain value the lambda holds itself.
Obj holding(Obj target) {
    return py::function("held", {}, py::capture(target), [](Obj held) { return held; });
}

Obj holding_pair(Obj first, Obj second) {
    return py::function("held", {}, py::capture(first, second), [](Obj a, Obj b) { return py::tuple({a, b}); });
}

Obj holding_repeated(Obj target, Obj times) {
    return py::function("held", {}, py::capture(target),
                        [count = times.as_int()](Obj held) { return py::tuple({held, count}); });
}

void define_point() {
    py::Class("Point", {py::global("object"_s)})
        .attr("ORIGIN", py::tuple({0, 0}))
        .attr("kind", "point"_s)
        .def("__init__", {"self", "x", py::Param("y", 0)},
             [](Obj self, Obj x, Obj y) {
                 self.set("_Point__x"_s, x);
                 self.set("y"_s, y);
             })
        .def("getX", [](Obj self) { return self.attr("_Point__x"_s); })
        .def("setX", {"self", "x"}, [](Obj self, Obj x) { self.set("_Point__x"_s, x); })
        .property("x", "getX", "setX")
        .property("norm1", [](Obj self) { return py::abs(self.attr("x"_s)) + py::abs(self.attr("y"_s)); })
        .def("scaled", {"self", "*factors"},
             [](Obj self, Obj factors) {
                 Obj x = self.attr("x"_s);
                 for (Obj f : py::iterate(factors)) x = x * f;
                 return x;
             })
        .build();
}

// The layer's operators and reads, for the tests to hold against Python's own.
void define_operations() {
    define("add", {"a", "b"}, [](Obj a, Obj b) { return a + b; });
    define("sub", {"a", "b"}, [](Obj a, Obj b) { return a - b; });
    define("mul", {"a", "b"}, [](Obj a, Obj b) { return a * b; });
    define("div", {"a", "b"}, [](Obj a, Obj b) { return a / b; });
    define("number_sub", {"a", "b"}, [](Obj a, Obj b) { return (Number(a) - Number(b)).object(); });
    define("number_mul", {"a", "b"}, [](Obj a, Obj b) { return (Number(a) * Number(b)).object(); });
    define("number_div", {"a", "b"}, [](Obj a, Obj b) { return (Number(a) / Number(b)).object(); });
    define("number_gt", {"a", "b"}, [](Obj a, Obj b) { return Number(a) > Number(b); });
    define("number_lt", {"a", "b"}, [](Obj a, Obj b) { return Number(a) < Number(b); });
    define("eq", {"a", "b"}, [](Obj a, Obj b) { return a == b; });
    define("ne", {"a", "b"}, [](Obj a, Obj b) { return a != b; });
    define("lt", {"a", "b"}, [](Obj a, Obj b) { return a < b; });
    define("le", {"a", "b"}, [](Obj a, Obj b) { return a <= b; });
    define("gt", {"a", "b"}, [](Obj a, Obj b) { return a > b; });
    define("ge", {"a", "b"}, [](Obj a, Obj b) { return a >= b; });
    define("truth", {"value"}, [](Obj value) { return value.truthy(); });
    define("int_of", {"value"}, [](Obj value) { return py::int_(value); });
    define("each", {"iterable", "fn"}, [](Obj iterable, Obj fn) {
        Obj seen = py::list();
        for (Obj item : py::iterate(iterable)) {
            py::append(seen, item);
            fn(item);
        }
        return seen;
    });
    define("item", {"seq", "index"}, [](Obj seq, Obj index) { return seq[index.as_int()]; });
    define("key", {"mapping", "key"}, [](Obj mapping, Obj key) { return mapping[key]; });
    define("get", {"mapping", "key", "fallback"},
           [](Obj mapping, Obj key, Obj fallback) { return py::get(mapping, key, fallback); });
    define("append", {"seq", "item"}, [](Obj seq, Obj item) { py::append(seq, item); });
    define("contains", {"container", "item"}, [](Obj container, Obj item) { return py::contains(container, item); });
    define("startswith", {"text", "prefix"}, [](Obj text, Obj prefix) { return py::startswith(text, prefix); });
    define("replace", {"text", "old", "new"}, [](Obj text, Obj old, Obj replacement) {
        return py::replace(text, old, replacement);
    });
}

// Calls through names and keyword names made once for each call site.
void define_calls() {
    define("len_of", {"value"}, [](Obj value) { return py::global("len"_s)(value); });
    define("hook_twice", {}, [] {
        py::global("hook"_s)();
        return py::global("hook"_s)();
    });
    define("call_with_keywords", {"f", "x"}, [](Obj f, Obj x) { return f(x, py::kw("b"_s, 20), py::kw("c"_s, 30)); });
    define("call_method_with_keyword", {"o", "x"}, [](Obj o, Obj x) { return o.call("m"_s, x, py::kw("c"_s, 30)); });
    define("pop_of", {"o"}, [](Obj o) { return o.call("pop"_s); });
    define("get_x_of", {"o"}, [](Obj o) { return o.call("getX"_s); });
}

void body(Obj) {
    py::import_module("os.path");
    py::import_from("collections", {"OrderedDict", "namedtuple"});
    py::set_global("echo"_s,
                   py::function("echo", {"a", py::Param("b", 2), "*args", py::Param("c", 3), "**kwargs"}, echo));
    py::set_global("counter"_s, py::function("counter", {}, counter));
    py::set_global("holding"_s, py::function("holding", {"target"}, holding));
    py::set_global("holding_pair"_s, py::function("holding_pair", {"first", "second"}, holding_pair));
    py::set_global("holding_repeated"_s, py::function("holding_repeated", {"target", "times"}, holding_repeated));
    py::set_global("fail"_s, py::function("fail", {"kind"}, [](Obj kind) -> Obj {
                       if (kind.text() == "cpp") throw std::runtime_error("plain C++ failure");
                       if (kind.text() == "memory") throw std::bad_alloc();
                       return py::global("int"_s)("not a number"_s);
                   }));
    py::set_global("catch_value_error"_s, py::function("catch_value_error", {"fn"}, [](Obj fn) {
                       return py::except_(PyExc_ValueError, [&] { return fn(); }, [](Obj) { return Obj("caught"_s); });
                   }));
    py::set_global("call_global"_s, py::function("call_global", {"name", py::Param("arg", py::None())},
                                                 [](Obj name, Obj arg) { return py::global(name)(arg); }));
    py::set_global("pick"_s, py::function("pick", {"*items", "key"}, [](Obj items, Obj key) { return items[key]; }));
    py::set_global("fmt"_s,
                   py::function("fmt", {"value", "spec"}, [](Obj value, Obj spec) { return py::format(value, spec); }));
    define_point();
    define_operations();
    define_calls();
    py::set_global("Meta"_s, py::global("type"_s)("Meta"_s, py::tuple({py::global("type"_s)}), py::dict()));
    py::Class("Sub", {py::global("Point"_s)}).attr("kind", "sub"_s).build();
    Obj withMeta = py::global("Meta"_s)("WithMeta"_s, py::tuple({py::global("object"_s)}), py::dict());
    py::set_global("WithMeta"_s, withMeta);
    py::Class("Child", {withMeta}).build();
}

}  // namespace

PY_MODULE(probe, body)
