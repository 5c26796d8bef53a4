#include "classes.h"

#include "builtins.h"

namespace py {

[[gnu::cold]] Class::Class(std::string name, std::initializer_list<Obj> bases)
    : name_(std::move(name)), bases_(tuple(bases)) {}

[[gnu::cold]] Class& Class::attr(const std::string& name, Obj value) {
    namespace_.emplace_back(name, std::move(value));
    return *this;
}

std::string Class::qualname(const std::string& name) const { return name_ + "." + name; }

[[gnu::cold]] Obj Class::entry(const std::string& name) const {
    for (const auto& [key, value] : namespace_) {
        if (key == name) return value;
    }
    raise(PyExc_NameError, "name '" + name + "' is not defined in class " + name_);
}

[[gnu::cold]] Class& Class::property(const std::string& name, const std::string& getter, const std::string& setter) {
    return attr(name, make_property(entry(getter), setter.empty() ? None() : entry(setter)));
}

[[gnu::cold]] Obj Class::make_property(const Obj& getter, const Obj& setter) {
    return Obj::borrow(reinterpret_cast<PyObject*>(&PyProperty_Type))(getter, setter);
}

[[gnu::cold]] Obj Class::build() {
    Obj fill = function("exec_body", {"ns"}, [this](Obj ns) {
        ns.setitem("__module__"_s, module().attr("__name__"_s));
        ns.setitem("__qualname__"_s, name_);
        for (const auto& [key, value] : namespace_) ns.setitem(py::name(key.c_str()), value);
    });
    Obj types = Obj::steal(PyImport_ImportModule("types"));
    Obj cls = types.call("new_class"_s, name_, bases_, None(), fill);
    detail::note_own_class(cls.get());
    set_global(py::name(name_.c_str()), cls);
    return cls;
}

}  // namespace py
