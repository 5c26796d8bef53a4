#include "typed.h"

#include "object.h"

namespace py::typed {

// Every int of at most 53 bits is a double exactly, so that arithmetic and
// comparisons in doubles give what Python's mixed int and float ones give.
constexpr long long kExactInt = 1LL << 53;

std::optional<double> exact_double(PyObject* o) {
    if (PyFloat_CheckExact(o)) return PyFloat_AS_DOUBLE(o);
    if (!PyLong_CheckExact(o)) return std::nullopt;
    int overflow = 0;
    long long value = PyLong_AsLongLongAndOverflow(o, &overflow);
    if (overflow || value > kExactInt || value < -kExactInt) return std::nullopt;
    return static_cast<double>(value);
}

Obj item(PyObject* seq, Py_ssize_t i) {
    bool list = PyList_CheckExact(seq);
    if (!list && !PyTuple_CheckExact(seq)) return Obj();
    Py_ssize_t size = Py_SIZE(seq);
    if (i < 0) i += size;
    if (i < 0 || i >= size) return Obj();
    return Obj::borrow(list ? PyList_GET_ITEM(seq, i) : PyTuple_GET_ITEM(seq, i));
}

PyObject* dict_item(PyObject* d, PyObject* key) {
    if (!PyDict_CheckExact(d)) return nullptr;
    PyObject* value = PyDict_GetItemWithError(d, key);
    if (!value && PyErr_Occurred()) throw_error();
    return value;
}

}  // namespace py::typed
