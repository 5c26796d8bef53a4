// Containers, error handling and the module's global namespace.
#pragma once

#include <initializer_list>
#include <utility>

#include "object.h"

namespace py {

Obj tuple(std::initializer_list<Obj> items = {});
Obj list(std::initializer_list<Obj> items = {});
Obj dict(std::initializer_list<std::pair<Obj, Obj>> items = {});

// Inside `catch (py::Error&)`: when the pending error is an instance of `type`,
// clears it and returns true ("except type:"); otherwise leaves it set.
bool clear_if(PyObject* type = PyExc_Exception);
// try: body() / except type: pass. Returns whether `body` ran to its end;
// an error of another type travels on.
template <class F>
bool suppress(F&& body, PyObject* type = PyExc_Exception) {
    try {
        body();
        return true;
    } catch (Error&) {
        if (!clear_if(type)) throw;
        return false;
    }
}
// Takes the pending error out of the interpreter and returns the exception object.
Obj take_error();
// Sets the exception object as the pending error again.
void restore_error(Obj exception);

// The module being run. Globals are looked up in its namespace, then in the
// builtins, at each use, as Python code does.
Obj module();
Obj global(const char* name);
void set_global(const char* name, const Obj& value);

// import dotted: binds the top package in the module's globals and returns it.
Obj import_module(const char* dotted);
// from dotted import name, ...: binds each name in the module's globals.
// Leading dots make the import relative to the module's package.
void import_from(const char* dotted, std::initializer_list<const char*> names);

// print(*args) through the module's `print`.
template <class... A>
void print(A&&... args) {
    global("print")(std::forward<A>(args)...);
}

}  // namespace py
