#include "exact.h"

namespace py::exact {

std::optional<long long> as_long(PyObject* o) {
    if (!PyLong_CheckExact(o)) return std::nullopt;
    auto* number = reinterpret_cast<PyLongObject*>(o);
    if (PyUnstable_Long_IsCompact(number)) return PyUnstable_Long_CompactValue(number);
    int overflow = 0;
    long long value = PyLong_AsLongLongAndOverflow(o, &overflow);
    if (overflow) return std::nullopt;
    return value;
}

Operand operand(PyObject* o) {
    if (PyFloat_CheckExact(o)) return {PyFloat_AS_DOUBLE(o), true};
    auto value = as_long(o);
    if (!value || *value > kExactInt || *value < -kExactInt) return {};
    return {static_cast<double>(*value), false};
}

}  // namespace py::exact
