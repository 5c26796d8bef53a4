#include "builtins.h"

#include <string>

#include "state.h"

namespace py {

namespace detail {
unsigned long long globals_version = 1;
}  // namespace detail

namespace {

struct Namespaces {
    Obj module;
    Obj globals;   // the module's dict
    Obj builtins;  // the builtins module's dict
    bool watched = false;
};

Namespaces& namespaces() {
    static Namespaces* spaces = new Namespaces();  // lives as long as the process
    return *spaces;
}

// The namespaces of a module that has been bound.
Namespaces& bound() {
    Namespaces& spaces = namespaces();
    if (!spaces.globals.valid()) raise(PyExc_SystemError, "module not initialised");
    return spaces;
}

// Any change to either namespace (a name bound, rebound or removed, or the
// dict going away) makes every look-up noted before it stale. The watcher is
// called before the change is made, so a value noted at the current version
// is still held by its namespace.
int namespace_changed(PyDict_WatchEvent, PyObject*, PyObject*, PyObject*) {
    ++detail::globals_version;
    return 0;
}

// Without a free watcher, every use looks its name up again.
void watch(Namespaces& spaces) {
    int watcher = PyDict_AddWatcher(namespace_changed);
    if (watcher < 0) {
        PyErr_Clear();
        return;
    }
    check(PyDict_Watch(watcher, spaces.globals.get()));
    check(PyDict_Watch(watcher, spaces.builtins.get()));
    spaces.watched = true;
}

PyObject* globals() { return bound().globals.get(); }

// dict[key]; an invalid Obj when it is absent.
Obj lookup(const Obj& dict, Name key) {
    PyObject* value = nullptr;
    check(PyDict_GetItemRef(dict.get(), key.get(), &value));
    return value ? Obj::steal(value) : Obj();
}

Obj lookup_global(Name name) {
    Namespaces& spaces = bound();
    Obj value = lookup(spaces.globals, name);
    if (!value.valid()) value = lookup(spaces.builtins, name);
    if (!value.valid()) {
        PyErr_Format(PyExc_NameError, "name '%U' is not defined", name.get());
        throw Error{};
    }
    return value;
}

}  // namespace

[[gnu::cold]] void bind_module(const Obj& module) {
    Namespaces& spaces = namespaces();
    Obj builtins = Obj::steal(PyImport_ImportModule("builtins"));
    spaces.module = module;
    spaces.globals = Obj::borrow(PyModule_GetDict(module.get()));
    spaces.builtins = Obj::borrow(PyModule_GetDict(builtins.get()));
    watch(spaces);
}

Obj module() { return bound().module; }

namespace detail {

// The version is read first: a change made during the look-up itself (by a
// key's __eq__) leaves the note stale.
Obj look_up(Name name, GlobalCache& cache) {
    unsigned long long version = namespaces().watched ? globals_version : 0;
    Obj value = lookup_global(name);
    cache.value = value.get();
    cache.version = version;
    return value;
}

}  // namespace detail

Obj global(Name name) { return lookup_global(name); }

void set_global(Name name, const Obj& value) { check(PyDict_SetItem(globals(), name.get(), value.get())); }

Obj tr(const Obj& text) { return global("_"_s)(text); }

void assign(const Obj& value, Obj (*node)(), Name name) { node().set(name, value); }

Obj tuple(std::initializer_list<Obj> items) {
    Obj t = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(items.size())));
    Py_ssize_t i = 0;
    for (const Obj& item : items) PyTuple_SET_ITEM(t.get(), i++, Py_NewRef(item.get()));
    return t;
}

Obj list(std::initializer_list<Obj> items) {
    Obj l = Obj::steal(PyList_New(0));
    for (const Obj& item : items) check(PyList_Append(l.get(), item.get()));
    return l;
}

Obj dict(std::initializer_list<std::pair<Obj, Obj>> items) {
    Obj d = Obj::steal(PyDict_New());
    for (const auto& [key, value] : items) check(PyDict_SetItem(d.get(), key.get(), value.get()));
    return d;
}

[[gnu::cold]] Obj import_module(const char* dotted) {
    Obj top = Obj::steal(PyImport_ImportModuleLevelObject(Obj(dotted).get(), globals(), nullptr, nullptr, 0));
    std::string name(dotted);
    set_global(py::name(name.substr(0, name.find('.')).c_str()), top);
    return top;
}

[[gnu::cold]] void import_from(const char* dotted, std::initializer_list<const char*> names) {
    int level = 0;
    while (dotted[level] == '.') ++level;
    Obj fromlist = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(names.size())));
    Py_ssize_t i = 0;
    for (const char* name : names) PyTuple_SET_ITEM(fromlist.get(), i++, py::name(name).release());
    Obj source = Obj::steal(
        PyImport_ImportModuleLevelObject(Obj(dotted + level).get(), globals(), nullptr, fromlist.get(), level));
    for (Obj name : iterate(fromlist)) {
        if (!source.hasattr(name)) {
            raise(PyExc_ImportError,
                  "cannot import name '" + name.text() + "' from '" + source.attr("__name__"_s).text() + "'");
        }
        set_global(name, source.attr(name));
    }
}

}  // namespace py
