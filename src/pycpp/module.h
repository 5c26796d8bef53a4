// The module definition: two-phase initialisation with its two guards.
#pragma once

#include "object.h"

namespace py {

// Runs the module's top-level code; `module` is the new module object.
using ModuleBody = void (*)(Obj module);

// The definition handed to the interpreter. The create step refuses a second
// interpreter in the process; the execute step runs `body` once and refuses
// to run again.
PyObject* module_def(const char* name, ModuleBody body);

}  // namespace py

// Defines the one exported entry of a module: PY_MODULE(variable, body)
#define PY_MODULE(name, body) \
    extern "C" PyMODINIT_FUNC PyInit_##name() { return ::py::module_def(#name, body); }
