/*
 * Gives the interpreter a definition whose slots it runs after module_def returns, first create
 * and then exec. The name and body therefore wait in file-level variables until exec needs them.
 * The owner ID and the executed flag sit beside them for the life of the process, so both guards
 * hold across repeated imports.
 */
#include "module.h"

#include <cstdint>
#include <string>

#include "errors.h"
#include "state.h"

namespace py {
namespace {

// -1 means no interpreter has claimed the module yet; real IDs are never negative.
int64_t owner = -1;
bool executed = false;
ModuleBody module_body = nullptr;
std::string module_name;

PyObject* create(PyObject* spec, PyModuleDef*) {
    int64_t current = PyInterpreterState_GetID(PyInterpreterState_Get());
    if (owner != -1 && owner != current) {
        PyErr_SetString(PyExc_ImportError,
                        "Interpreter change detected - this module can only be loaded into one "
                        "interpreter per process.");
        return nullptr;
    }
    owner = current;
    PyObject* name = PyObject_GetAttrString(spec, "name");
    if (!name) return nullptr;
    PyObject* m = PyModule_NewObject(name);
    Py_DECREF(name);
    return m;
}

int exec(PyObject* m) {
    if (executed) {
        PyErr_Format(PyExc_ImportError,
                     "Module '%s' has already been imported. Re-initialisation is not supported.",
                     module_name.c_str());
        return -1;
    }
    // Set before the body runs, so a body that fails part-way is not run again either.
    executed = true;
    return guarded(-1, [m] {
        Obj self = Obj::borrow(m);
        // Bound first because the body's global lookups go through this module object.
        bind_module(self);
        module_body(self);
        return 0;
    });
}

}  // namespace

PyObject* module_def(const char* name, ModuleBody body) {
    static PyModuleDef_Slot slots[] = {
        {Py_mod_create, reinterpret_cast<void*>(create)},
        {Py_mod_exec, reinterpret_cast<void*>(exec)},
        {0, nullptr},
    };
    static PyModuleDef def = {PyModuleDef_HEAD_INIT, nullptr, nullptr, 0, nullptr, slots,
                              nullptr, nullptr, nullptr};
    module_name = name;
    module_body = body;
    // Points into module_name's own buffer, so it is taken after the assignment, which may move
    // that buffer.
    def.m_name = module_name.c_str();
    return PyModuleDef_Init(&def);
}

}  // namespace py
