// The exact built-in types read and computed directly, for hot paths. Each
// answers only for the exact types it names and leaves anything else (a
// subclass, a fake, a value out of range) to the caller's generic path, which
// gives Python's own results and errors. Nothing here knows Obj: the layer's
// operators and typed::Number are built on these rules.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <optional>

namespace py::exact {

// An exact int of more than one digit as a long long, when it fits one.
std::optional<long long> wide_long(PyObject* o);

// An exact int's value, when it fits a long long.
inline std::optional<long long> as_long(PyObject* o) {
    if (!PyLong_CheckExact(o)) return std::nullopt;
    auto* number = reinterpret_cast<PyLongObject*>(o);
    if (PyUnstable_Long_IsCompact(number)) return PyUnstable_Long_CompactValue(number);
    return wide_long(o);
}

// An exact int's value, when it fits a Py_ssize_t.
inline std::optional<Py_ssize_t> as_index(PyObject* o) {
    auto value = as_long(o);
    if (!value || *value != static_cast<Py_ssize_t>(*value)) return std::nullopt;
    return static_cast<Py_ssize_t>(*value);
}

// Every int of at most 53 bits is a double exactly, so that arithmetic and
// comparisons in doubles give what Python's mixed int and float ones give.
constexpr long long kExactInt = 1LL << 53;

// A number as the rules below see it: its value as a double, while it is an
// exact float or an exact int that a double holds exactly.
struct Operand {
    std::optional<double> value;
    bool is_float = false;
};

inline Operand operand(PyObject* o) {
    if (PyFloat_CheckExact(o)) return {PyFloat_AS_DOUBLE(o), true};
    auto value = as_long(o);
    if (!value || *value > kExactInt || *value < -kExactInt) return {};
    return {static_cast<double>(*value), false};
}

// The one rule of arithmetic in doubles: a + b, a - b and a * b give Python's
// float when both are exact numbers a double holds and one is a float; a / b
// does whenever both are and b is not 0 (ints divide as doubles in Python
// too); comparisons do whenever both are.
inline bool adds_in_doubles(const Operand& a, const Operand& b) {
    return a.value && b.value && (a.is_float || b.is_float);
}
inline bool divides_in_doubles(const Operand& a, const Operand& b) { return a.value && b.value && *b.value != 0.0; }
inline bool compares_in_doubles(const Operand& a, const Operand& b) { return a.value && b.value; }

// seq[i] of an exact list or tuple, i from the end when negative: a new
// reference, or null (with no error set) when it is neither or i is out of range.
inline PyObject* item(PyObject* seq, Py_ssize_t i) {
    bool list = PyList_CheckExact(seq);
    if (!list && !PyTuple_CheckExact(seq)) return nullptr;
    Py_ssize_t size = Py_SIZE(seq);
    if (i < 0) i += size;
    if (i < 0 || i >= size) return nullptr;
    return Py_NewRef(list ? PyList_GET_ITEM(seq, i) : PyTuple_GET_ITEM(seq, i));
}

// The truth of True, False, None and of exact lists, tuples and dicts; empty
// for anything else.
inline std::optional<bool> truth(PyObject* o) {
    if (o == Py_True) return true;
    if (o == Py_False || o == Py_None) return false;
    if (PyList_CheckExact(o) || PyTuple_CheckExact(o)) return Py_SIZE(o) > 0;
    if (PyDict_CheckExact(o)) return PyDict_GET_SIZE(o) > 0;
    return std::nullopt;
}

}  // namespace py::exact
