// Typed reads for hot loops. Each answers only for the exact built-in types
// and leaves anything else to the generic path, which gives Python's own
// results and errors.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <optional>
#include <utility>

#include "object.h"

namespace py::typed {

// The value of an exact float, or of an exact int that a double holds exactly.
std::optional<double> exact_double(PyObject* o);

// seq[i] (i from the end when negative) of an exact list or tuple; invalid
// when `seq` is neither or i is out of range.
Obj item(PyObject* seq, Py_ssize_t i);

// d[key] of an exact dict, borrowed; null when `d` is not one or holds no such
// key. An error of the look-up itself throws. The look-up may run a key's
// __eq__, which may drop anything, so the caller holds `d` through it.
PyObject* dict_item(PyObject* d, PyObject* key);

// A number in a computation: a double while it is an exact int or float
// (or made of them), the object otherwise. An operation gives the double
// result where Python's own would be that float (true division, or a float
// operand); any other pair goes through the objects.
class Number {
public:
    explicit Number(Obj o)
        : object_(std::move(o)), value_(exact_double(object_.get())), float_(PyFloat_CheckExact(object_.get())) {}
    explicit Number(double value) : value_(value), float_(true) {}

    const std::optional<double>& value() const { return value_; }
    bool is_float() const { return float_; }
    // The object: as given, or a float of the double.
    Obj object() const { return object_.valid() ? object_ : Obj(*value_); }

private:
    Obj object_;
    std::optional<double> value_;
    bool float_;
};

// Both operands as doubles, one of them a float.
inline bool floats(const Number& a, const Number& b) {
    return a.value() && b.value() && (a.is_float() || b.is_float());
}
inline bool both(const Number& a, const Number& b) { return a.value() && b.value(); }

inline Number operator-(const Number& a, const Number& b) {
    return floats(a, b) ? Number(*a.value() - *b.value()) : Number(a.object() - b.object());
}
inline Number operator*(const Number& a, const Number& b) {
    return floats(a, b) ? Number(*a.value() * *b.value()) : Number(a.object() * b.object());
}
inline Number operator/(const Number& a, const Number& b) {
    return both(a, b) && *b.value() != 0.0 ? Number(*a.value() / *b.value()) : Number(a.object() / b.object());
}
inline bool operator>(const Number& a, const Number& b) {
    return both(a, b) ? *a.value() > *b.value() : a.object() > b.object();
}
inline bool operator<(const Number& a, const Number& b) {
    return both(a, b) ? *a.value() < *b.value() : a.object() < b.object();
}

}  // namespace py::typed
