#include "builtins.h"

#include <string>

#include "state.h"

namespace py {
namespace {

Obj& bound_module() {
    static Obj* module = new Obj();  // lives as long as the process
    return *module;
}

Obj& builtins_dict() {
    static Obj* dict = new Obj();
    return *dict;
}

Obj globals() { return Obj::borrow(PyModule_GetDict(module().get())); }

// Looks `key` up in `dict`; an invalid Obj when it is absent.
Obj lookup(const Obj& dict, const Obj& key) {
    PyObject* value = PyDict_GetItemWithError(dict.get(), key.get());
    if (!value && PyErr_Occurred()) throw Error{};
    return value ? Obj::borrow(value) : Obj();
}

}  // namespace

void bind_module(const Obj& module) {
    bound_module() = module;
    builtins_dict() = Obj::borrow(PyModule_GetDict(Obj::steal(PyImport_ImportModule("builtins")).get()));
}

Obj module() {
    if (!bound_module().valid()) raise(PyExc_SystemError, "module not initialised");
    return bound_module();
}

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
    for (const auto& [key, value] : items) d.setitem(key, value);
    return d;
}

bool clear_if(PyObject* type) {
    if (!PyErr_ExceptionMatches(type)) return false;
    PyErr_Clear();
    return true;
}

Obj take_error() {
#if PY_VERSION_HEX >= 0x030C0000
    return Obj::steal(PyErr_GetRaisedException());
#else
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    if (traceback) PyException_SetTraceback(value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(traceback);
    return Obj::steal(value);
#endif
}

void restore_error(Obj exception) {
#if PY_VERSION_HEX >= 0x030C0000
    PyErr_SetRaisedException(exception.release());
#else
    PyObject* value = exception.release();
    PyErr_Restore(Py_NewRef(reinterpret_cast<PyObject*>(Py_TYPE(value))), value,
                  PyException_GetTraceback(value));
#endif
}

Obj global(const char* name) {
    Obj key(name);
    Obj value = lookup(globals(), key);
    if (!value.valid()) value = lookup(builtins_dict(), key);
    if (!value.valid()) raise(PyExc_NameError, std::string("name '") + name + "' is not defined");
    return value;
}

void set_global(const char* name, const Obj& value) { globals().setitem(name, value); }

Obj import_module(const char* dotted) {
    Obj g = globals();
    Obj top = Obj::steal(PyImport_ImportModuleLevelObject(Obj(dotted).get(), g.get(), nullptr, nullptr, 0));
    std::string name(dotted);
    set_global(name.substr(0, name.find('.')).c_str(), top);
    return top;
}

void import_from(const char* dotted, std::initializer_list<const char*> names) {
    int level = 0;
    while (dotted[level] == '.') ++level;
    Obj fromlist = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(names.size())));
    Py_ssize_t i = 0;
    for (const char* name : names) PyTuple_SET_ITEM(fromlist.get(), i++, Obj(name).release());
    Obj g = globals();
    Obj source = Obj::steal(
        PyImport_ImportModuleLevelObject(Obj(dotted + level).get(), g.get(), nullptr, fromlist.get(), level));
    for (const char* name : names) {
        if (!source.hasattr(name)) {
            raise(PyExc_ImportError,
                  std::string("cannot import name '") + name + "' from '" + source.attr("__name__").text() + "'");
        }
        set_global(name, source.attr(name));
    }
}

}  // namespace py
