// Numbers for hot loops: a value is kept as a double while the rules of
// exact.h allow, and as its object otherwise, so that a chain of operations
// boxes nothing until its result is needed and gives Python's own result
// and errors for any other type.
#pragma once

#include <utility>

#include "exact.h"
#include "object.h"

namespace py::typed {

class Number {
public:
    explicit Number(Obj o) : object_(std::move(o)), operand_(exact::operand(object_.get())) {}
    explicit Number(double value) : operand_{value, true} {}

    const std::optional<double>& value() const { return operand_.value; }
    const exact::Operand& operand() const { return operand_; }
    // The object: as given, or a float of the double.
    Obj object() const { return object_.valid() ? object_ : Obj(*operand_.value); }

private:
    Obj object_;
    exact::Operand operand_;
};

inline Number operator-(const Number& a, const Number& b) {
    if (exact::adds_in_doubles(a.operand(), b.operand())) return Number(*a.value() - *b.value());
    return Number(a.object() - b.object());
}
inline Number operator*(const Number& a, const Number& b) {
    if (exact::adds_in_doubles(a.operand(), b.operand())) return Number(*a.value() * *b.value());
    return Number(a.object() * b.object());
}
inline Number operator/(const Number& a, const Number& b) {
    if (exact::divides_in_doubles(a.operand(), b.operand())) return Number(*a.value() / *b.value());
    return Number(a.object() / b.object());
}
inline bool operator>(const Number& a, const Number& b) {
    if (exact::compares_in_doubles(a.operand(), b.operand())) return *a.value() > *b.value();
    return a.object() > b.object();
}
inline bool operator<(const Number& a, const Number& b) {
    if (exact::compares_in_doubles(a.operand(), b.operand())) return *a.value() < *b.value();
    return a.object() < b.object();
}

}  // namespace py::typed
