#include "exact.h"

namespace py::exact {

std::optional<long long> wide_long(PyObject* o) {
    int overflow = 0;
    long long value = PyLong_AsLongLongAndOverflow(o, &overflow);
    if (overflow) return std::nullopt;
    return value;
}

}  // namespace py::exact
