// Containers and the module's global namespace.
#pragma once

#include <initializer_list>
#include <utility>

#include "object.h"

namespace py {

Obj tuple(std::initializer_list<Obj> items = {});
Obj list(std::initializer_list<Obj> items = {});
Obj dict(std::initializer_list<std::pair<Obj, Obj>> items = {});

// The module being run. Globals are looked up in its namespace, then in the
// builtins, as they stand at each use, as Python code does: a name's look-up
// is kept until either namespace changes.
Obj module();
Obj global(Name name);
template <detail::Literal L>
Obj global(Str<L> name);
void set_global(Name name, const Obj& value);

// import dotted: binds the top package in the module's globals and returns it.
Obj import_module(const char* dotted);
// from dotted import name, ...: binds each name in the module's globals.
// Leading dots make the import relative to the module's package.
void import_from(const char* dotted, std::initializer_list<const char*> names);

// _(text): the translation the module's namespace names `_`.
Obj tr(const Obj& text);

// node().name = value, in Python's order: the value is worked out before the node is looked up.
void assign(const Obj& value, Obj (*node)(), Name name);

// print(*args) through the module's `print`.
template <class... A>
void print(A&&... args) {
    global("print"_s)(std::forward<A>(args)...);
}

namespace detail {

// Changes whenever the module's namespace or the builtins change; 0 is
// never current.
extern unsigned long long globals_version;

// A global's value as last looked up. It is borrowed from its namespace:
// while the version is current, no namespace has changed since, so the
// namespace still holds it.
struct GlobalCache {
    unsigned long long version = 0;
    PyObject* value = nullptr;
};
// Looks `name` up and notes the value in `cache`; NameError when it is unbound.
Obj look_up(Name name, GlobalCache& cache);

}  // namespace detail

template <detail::Literal L>
Obj global(Str<L> name) {
    static detail::GlobalCache cache;
    if (cache.version == detail::globals_version) return Obj::borrow(cache.value);
    return detail::look_up(name, cache);
}

}  // namespace py
