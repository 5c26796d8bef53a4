#include "errors.h"

#include <utility>

#include "object.h"

namespace py {

void raise(PyObject* type, const std::string& message) {
    PyErr_SetString(type, message.c_str());
    throw Error{};
}

void raise(const Obj& exception) {
    PyErr_SetRaisedException(Py_NewRef(exception.get()));
    throw Error{};
}

void throw_error() { throw Error{}; }

namespace detail {

Handling::Handling() noexcept : exception_(PyErr_GetRaisedException()), outer_(PyErr_GetHandledException()) {
    PyErr_SetHandledException(exception_);
}

Handling::~Handling() {
    PyErr_SetHandledException(outer_);
    Py_XDECREF(outer_);
    Py_XDECREF(exception_);
}

void Handling::reraise() {
    PyErr_SetRaisedException(std::exchange(exception_, nullptr));
    throw Error{};
}

}  // namespace detail
}  // namespace py
