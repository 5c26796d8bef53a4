#include "object.h"

namespace py {

namespace detail {

std::vector<const Obj*>* constructed = nullptr;

// A note that cannot be taken only hides that reference from the collector.
void note_constructed(const Obj* o) noexcept {
    try {
        constructed->push_back(o);
    } catch (...) {
    }
}

}  // namespace detail

void raise(PyObject* type, const std::string& message) {
    PyErr_SetString(type, message.c_str());
    throw Error{};
}

PyObject* check(PyObject* result) {
    if (!result) throw Error{};
    return result;
}

int check(int status) {
    if (status == -1 && PyErr_Occurred()) throw Error{};
    return status;
}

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

Obj Obj::steal(PyObject* p) {
    Obj o;
    o.p_ = check(p);
    return o;
}

Obj Obj::borrow(PyObject* p) { return steal(Py_XNewRef(p)); }

// Attribute names are interned, as the names in Python code are: the
// interpreter's type attribute cache then recognises them, where a fresh copy
// of the name would miss it and stay referenced from one of its slots.
static Obj interned(const char* name) { return Obj::steal(PyUnicode_InternFromString(name)); }

Obj Obj::attr(const char* name) const { return steal(PyObject_GetAttr(p_, interned(name).get())); }

bool Obj::hasattr(const char* name) const {
    PyObject* value = PyObject_GetAttr(p_, interned(name).get());
    if (value) {
        Py_DECREF(value);
        return true;
    }
    if (!PyErr_ExceptionMatches(PyExc_AttributeError)) throw Error{};
    PyErr_Clear();
    return false;
}

void Obj::set(const char* name, const Obj& value) const {
    check(PyObject_SetAttrString(p_, name, value.get()));
}

void Obj::del(const char* name) const { check(PyObject_SetAttrString(p_, name, nullptr)); }

Obj Obj::operator[](const Obj& key) const { return steal(PyObject_GetItem(p_, key.get())); }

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

Py_ssize_t len(const Obj& o) {
    Py_ssize_t n = PyObject_Size(o.get());
    if (n < 0) throw Error{};
    return n;
}

bool contains(const Obj& container, const Obj& item) {
    return check(PySequence_Contains(container.get(), item.get())) == 1;
}

Obj str(const Obj& o) { return Obj::steal(PyObject_Str(o.get())); }
Obj repr(const Obj& o) { return Obj::steal(PyObject_Repr(o.get())); }

Obj format(const Obj& value, const char* spec) {
    return Obj::steal(PyObject_Format(value.get(), Obj(spec).get()));
}

Obj int_(const Obj& o) { return Obj::steal(PyNumber_Long(o.get())); }
Obj float_(const Obj& o) { return Obj::steal(PyNumber_Float(o.get())); }
Obj abs(const Obj& o) { return Obj::steal(PyNumber_Absolute(o.get())); }
Obj floordiv(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_FloorDivide(a.get(), b.get())); }

Obj slice(const Obj& start, const Obj& stop, const Obj& step) {
    return Obj::steal(PySlice_New(start.get(), stop.get(), step.get()));
}

Obj operator+(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_Add(a.get(), b.get())); }
Obj operator-(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_Subtract(a.get(), b.get())); }
Obj operator*(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_Multiply(a.get(), b.get())); }
Obj operator/(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_TrueDivide(a.get(), b.get())); }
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

void CallArgs::add(Kw k) {
    if (!keywords_.valid()) keywords_ = Obj::steal(PyDict_New());
    keywords_.setitem(k.name, k.value);
}

void CallArgs::add(Star s) {
    for (Obj value : iterate(s.values)) positional_.push_back(value);
}

Obj CallArgs::invoke(const Obj& callable) const {
    Obj args = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(positional_.size())));
    for (size_t i = 0; i < positional_.size(); ++i) {
        PyTuple_SET_ITEM(args.get(), static_cast<Py_ssize_t>(i), Py_NewRef(positional_[i].get()));
    }
    return Obj::steal(PyObject_Call(callable.get(), args.get(), keywords_.get()));
}

}  // namespace py
