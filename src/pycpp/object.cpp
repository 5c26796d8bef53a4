#include "object.h"

#include <cstring>
#include <string_view>

#include "typed.h"

namespace py {

namespace detail {

PyObject* intern(const char* text, std::size_t size) {
    PyObject* s = check(PyUnicode_FromStringAndSize(text, static_cast<Py_ssize_t>(size)));
    PyUnicode_InternInPlace(&s);
    return s;
}

PyObject* number(const char* text) {
    std::string_view digits(text);
    bool hex = digits.size() > 1 && (digits[1] == 'x' || digits[1] == 'X');
    if (!hex && digits.find_first_of(".eE") != std::string_view::npos) {
        return check(PyFloat_FromString(Obj(text).get()));
    }
    return check(PyLong_FromString(text, nullptr, 0));
}

}  // namespace detail

Obj::Obj(int value) : Obj(static_cast<long long>(value)) {}
Obj::Obj(long value) : Obj(static_cast<long long>(value)) {}
Obj::Obj(long long value) : p_(check(PyLong_FromLongLong(value))) {}
Obj::Obj(unsigned int value) : Obj(static_cast<unsigned long long>(value)) {}
Obj::Obj(unsigned long value) : Obj(static_cast<unsigned long long>(value)) {}
Obj::Obj(unsigned long long value) : p_(check(PyLong_FromUnsignedLongLong(value))) {}
Obj::Obj(double value) : p_(check(PyFloat_FromDouble(value))) {}
Obj::Obj(const char* text) : p_(check(PyUnicode_FromString(text))) {}
Obj::Obj(const std::string& text)
    : p_(check(PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())))) {}

Obj Obj::attr(Name name) const { return steal(PyObject_GetAttr(p_, name.get())); }

void Obj::set(Name name, const Obj& value) const { check(PyObject_SetAttr(p_, name.get(), value.get())); }

void Obj::del(Name name) const { check(PyObject_DelAttr(p_, name.get())); }

bool Obj::hasattr(Name name) const {
    PyObject* value = nullptr;
    bool found = check(PyObject_GetOptionalAttr(p_, name.get(), &value)) == 1;
    Py_XDECREF(value);
    return found;
}

// An exact dict is read directly, with the KeyError its subscript raises.
Obj Obj::operator[](const Obj& key) const {
    if (!PyDict_CheckExact(p_)) return steal(PyObject_GetItem(p_, key.get()));
    if (PyObject* value = typed::dict_item(p_, key.get())) return borrow(value);
    Obj error = Obj::borrow(PyExc_KeyError)(key);
    PyErr_SetObject(PyExc_KeyError, error.get());
    throw Error{};
}

Obj Obj::item(long long index) const {
    auto i = static_cast<Py_ssize_t>(index);
    if (i != index) return (*this)[Obj(index)];
    if (Obj value = typed::item(p_, i); value.valid()) return value;
    return (*this)[Obj(index)];
}

void Obj::setitem(const Obj& key, const Obj& value) const {
    check(PyObject_SetItem(p_, key.get(), value.get()));
}

void Obj::delitem(const Obj& key) const { check(PyObject_DelItem(p_, key.get())); }

bool Obj::truthy() const { return check(PyObject_IsTrue(p_)) == 1; }

bool Obj::isinstance(const Obj& type) const {
    return check(PyObject_IsInstance(p_, type.get())) == 1;
}

std::string Obj::text() const {
    Obj s = str(*this);
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(s.get(), &size);
    if (!data) throw Error{};
    return std::string(data, static_cast<size_t>(size));
}

long long Obj::as_int() const {
    long long value = PyLong_AsLongLong(p_);
    if (value == -1 && PyErr_Occurred()) throw Error{};
    return value;
}

double Obj::as_double() const {
    double value = PyFloat_AsDouble(p_);
    if (value == -1.0 && PyErr_Occurred()) throw Error{};
    return value;
}

Obj None() { return Obj::borrow(Py_None); }

Obj name(const char* text) { return Obj::steal(detail::intern(text, std::strlen(text))); }

Py_ssize_t len(const Obj& o) {
    Py_ssize_t n = PyObject_Size(o.get());
    if (n < 0) throw Error{};
    return n;
}

bool contains(const Obj& container, const Obj& item) {
    return check(PySequence_Contains(container.get(), item.get())) == 1;
}

bool startswith(const Obj& text, const Obj& prefix) {
    if (PyUnicode_CheckExact(text.get()) && PyUnicode_CheckExact(prefix.get())) {
        return check(static_cast<int>(PyUnicode_Tailmatch(text.get(), prefix.get(), 0, PY_SSIZE_T_MAX, -1))) == 1;
    }
    return text.call("startswith"_s, prefix).truthy();
}

void append(const Obj& list, const Obj& item) {
    if (PyList_CheckExact(list.get())) {
        check(PyList_Append(list.get(), item.get()));
    } else {
        list.call("append"_s, item);
    }
}

Obj get(const Obj& mapping, const Obj& key, const Obj& fallback) {
    if (!PyDict_CheckExact(mapping.get())) return mapping.call("get"_s, key, fallback);
    PyObject* value = typed::dict_item(mapping.get(), key.get());
    return value ? Obj::borrow(value) : fallback;
}

Obj str(const Obj& o) { return Obj::steal(PyObject_Str(o.get())); }
Obj repr(const Obj& o) { return Obj::steal(PyObject_Repr(o.get())); }

Obj format(const Obj& value, const Obj& spec) { return Obj::steal(PyObject_Format(value.get(), spec.get())); }

Obj int_(const Obj& o) { return Obj::steal(PyNumber_Long(o.get())); }
Obj float_(const Obj& o) { return Obj::steal(PyNumber_Float(o.get())); }
Obj abs(const Obj& o) { return Obj::steal(PyNumber_Absolute(o.get())); }
Obj floordiv(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_FloorDivide(a.get(), b.get())); }

Obj slice(const Obj& start, const Obj& stop, const Obj& step) {
    return Obj::steal(PySlice_New(start.get(), stop.get(), step.get()));
}

// a op b in doubles, for an exact float with an exact float or with an int
// a double holds exactly: the same result as the objects' own arithmetic.
static bool float_operands(const Obj& a, const Obj& b, double& x, double& y) {
    if (!PyFloat_CheckExact(a.get()) && !PyFloat_CheckExact(b.get())) return false;
    auto first = typed::exact_double(a.get());
    auto second = first ? typed::exact_double(b.get()) : std::nullopt;
    if (!second) return false;
    x = *first;
    y = *second;
    return true;
}

Obj operator+(const Obj& a, const Obj& b) {
    double x, y;
    if (float_operands(a, b, x, y)) return Obj(x + y);
    return Obj::steal(PyNumber_Add(a.get(), b.get()));
}

Obj operator-(const Obj& a, const Obj& b) {
    double x, y;
    if (float_operands(a, b, x, y)) return Obj(x - y);
    return Obj::steal(PyNumber_Subtract(a.get(), b.get()));
}

Obj operator*(const Obj& a, const Obj& b) {
    double x, y;
    if (float_operands(a, b, x, y)) return Obj(x * y);
    return Obj::steal(PyNumber_Multiply(a.get(), b.get()));
}

// Two ints that doubles hold exactly divide as doubles in Python too.
Obj operator/(const Obj& a, const Obj& b) {
    auto x = typed::exact_double(a.get());
    auto y = x ? typed::exact_double(b.get()) : std::nullopt;
    if (y && *y != 0.0) return Obj(*x / *y);
    return Obj::steal(PyNumber_TrueDivide(a.get(), b.get()));
}

Obj operator%(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_Remainder(a.get(), b.get())); }
Obj operator-(const Obj& a) { return Obj::steal(PyNumber_Negative(a.get())); }

static bool compare(const Obj& a, const Obj& b, int op) {
    return check(PyObject_RichCompareBool(a.get(), b.get(), op)) == 1;
}

bool operator==(const Obj& a, const Obj& b) { return compare(a, b, Py_EQ); }
bool operator!=(const Obj& a, const Obj& b) { return compare(a, b, Py_NE); }
bool operator<(const Obj& a, const Obj& b) { return compare(a, b, Py_LT); }
bool operator<=(const Obj& a, const Obj& b) { return compare(a, b, Py_LE); }
bool operator>(const Obj& a, const Obj& b) { return compare(a, b, Py_GT); }
bool operator>=(const Obj& a, const Obj& b) { return compare(a, b, Py_GE); }

Iterator::Iterator(Obj it) : it_(std::move(it)) { ++*this; }

Obj next(const Obj& iterator) {
    PyObject* item = PyIter_Next(iterator.get());
    if (!item && PyErr_Occurred()) throw Error{};
    return item ? Obj::steal(item) : Obj();
}

Iterator& Iterator::operator++() {
    item_ = next(it_);
    return *this;
}

Iterator Iterable::begin() const { return Iterator(Obj::steal(PyObject_GetIter(o_.get()))); }

namespace detail {

PyObject* names_tuple(std::initializer_list<PyObject*> names) {
    PyObject* t = check(PyTuple_New(static_cast<Py_ssize_t>(names.size())));
    Py_ssize_t i = 0;
    for (PyObject* name : names) PyTuple_SET_ITEM(t, i++, Py_NewRef(name));
    return t;
}

}  // namespace detail

}  // namespace py
