// Python classes built through their bases' metaclass (types.new_class), with
// a namespace filled in the order the entries are added.
//
//   py::Class("SubsEngineDVB", {py::global("object")})
//       .def("__init__", {"self", "session", "engineSettings", "renderer"}, init)
//       .def("getPosition", getPosition)
//       .property("position", "getPosition", "setPosition")
//       .build();
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "function.h"

namespace py {

class Class {
public:
    Class(std::string name, std::initializer_list<Obj> bases);

    // A class attribute.
    Class& attr(const std::string& name, Obj value);

    // A method; its parameters include "self".
    template <class F>
    Class& def(const std::string& name, Params params, F body) {
        return attr(name, function(name, std::move(params), std::move(body), qualname(name)));
    }

    // A method taking only self.
    template <class F>
    Class& def(const std::string& name, F body) {
        return def(name, {"self"}, std::move(body));
    }

    // property(getter, setter) made of two methods added before.
    Class& property(const std::string& name, const std::string& getter, const std::string& setter = "");

    // A read-only property whose getter takes (self).
    template <class F>
    Class& property(const std::string& name, F getter) {
        return attr(name, make_property(function(name, {"self"}, std::move(getter), qualname(name))));
    }

    // The value of an entry added before.
    Obj entry(const std::string& name) const;

    // Creates the class and binds it in the module's globals.
    Obj build();

private:
    // "Class.name"
    std::string qualname(const std::string& name) const;
    static Obj make_property(const Obj& getter, const Obj& setter = None());

    std::string name_;
    Obj bases_;
    std::vector<std::pair<std::string, Obj>> namespace_;
};

}  // namespace py
