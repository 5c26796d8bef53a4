// A module built only for the tests: exercises the shared layer directly.
#include <stdexcept>

#include "pycpp.h"

using py::Obj;

namespace {

Obj echo(Obj a, Obj b, Obj args, Obj c, Obj kwargs) { return py::tuple({a, b, args, c, kwargs}); }

// A closure counting its calls in a captured list.
Obj counter() {
    Obj calls = py::list();
    return py::function("tick", {}, [calls] {
        calls.call("append", 1);
        return py::len(calls);
    });
}

// A closure holding `target`, which answers it when called.
Obj holding(Obj target) {
    return py::function("held", {}, [target] { return target; });
}

void define_point() {
    py::Class("Point", {py::global("object")})
        .attr("ORIGIN", py::tuple({0, 0}))
        .attr("kind", "point")
        .def("__init__", {"self", "x", py::Param("y", 0)},
             [](Obj self, Obj x, Obj y) {
                 self.set("_Point__x", x);
                 self.set("y", y);
             })
        .def("getX", {"self"}, [](Obj self) { return self.attr("_Point__x"); })
        .def("setX", {"self", "x"}, [](Obj self, Obj x) { self.set("_Point__x", x); })
        .property("x", "getX", "setX")
        .property("norm1", [](Obj self) { return py::abs(self.attr("x")) + py::abs(self.attr("y")); })
        .def("scaled", {"self", "*factors"},
             [](Obj self, Obj factors) {
                 Obj x = self.attr("x");
                 for (Obj f : py::iterate(factors)) x = x * f;
                 return x;
             })
        .build();
}

void body(Obj) {
    py::import_module("os.path");
    py::import_from("collections", {"OrderedDict", "namedtuple"});
    py::set_global("echo", py::function("echo", {"a", py::Param("b", 2), "*args", py::Param("c", 3), "**kwargs"}, echo));
    py::set_global("counter", py::function("counter", {}, counter));
    py::set_global("holding", py::function("holding", {"target"}, holding));
    py::set_global("fail", py::function("fail", {"kind"}, [](Obj kind) -> Obj {
        if (kind.text() == "cpp") throw std::runtime_error("plain C++ failure");
        return py::global("int")("not a number");
    }));
    py::set_global("catch_value_error", py::function("catch_value_error", {"fn"}, [](Obj fn) -> Obj {
        try {
            return fn();
        } catch (py::Error&) {
            if (!py::clear_if(PyExc_ValueError)) throw;
            return "caught";
        }
    }));
    py::set_global("call_global", py::function("call_global", {"name", "*args"}, [](Obj name, Obj args) {
        return py::global(name.text().c_str())(py::star(args));
    }));
    py::set_global("pick", py::function("pick", {"*items", "key"}, [](Obj items, Obj key) { return items[key]; }));
    py::set_global("fmt", py::function("fmt", {"value", "spec"}, [](Obj value, Obj spec) {
        return py::format(value, spec.text().c_str());
    }));
    define_point();
    py::set_global("Meta", py::global("type")("Meta", py::tuple({py::global("type")}), py::dict()));
    py::Class("Sub", {py::global("Point")}).attr("kind", "sub").build();
    Obj withMeta = py::global("Meta")("WithMeta", py::tuple({py::global("object")}), py::dict());
    py::set_global("WithMeta", withMeta);
    py::Class("Child", {withMeta}).build();
}

}  // namespace

PY_MODULE(probe, body)
