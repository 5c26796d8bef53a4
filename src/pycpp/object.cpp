#include "object.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "exact.h"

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

namespace detail {

namespace {

// The classes noted: a module defines a dozen or so; past the room here a
// class is read as any other.
struct OwnClasses {
    PyTypeObject* classes[64];
    size_t count = 0;
};
OwnClasses own_classes;

bool own_class(PyTypeObject* type) {
    for (size_t i = 0; i < own_classes.count; ++i) {
        if (own_classes.classes[i] == type) return true;
    }
    return false;
}

// Whether the instances of `type` are read through their dict here: those of
// the layer's own classes, which keep one.
bool reads_own_dict(PyTypeObject* type) {
    return own_class(type) && type->tp_getattro == PyObject_GenericGetAttr &&
           PyType_HasFeature(type, Py_TPFLAGS_MANAGED_DICT);
}

// self.__dict__[name] as a new reference; null when the dict holds no such name.
PyObject* own_dict_value(PyObject* self, Name name) {
    PyObject* dict = check(PyObject_GenericGetDict(self, nullptr));
    PyObject* value;
    int found = PyDict_GetItemRef(dict, name.get(), &value);
    Py_DECREF(dict);
    check(found);
    return value;
}

}  // namespace

void note_own_class(PyObject* cls) {
    if (own_classes.count < std::size(own_classes.classes)) {
        own_classes.classes[own_classes.count++] = reinterpret_cast<PyTypeObject*>(cls);
    }
}

// A version tag changes with any change to the type or its bases, so a note
// holds while the tag is the one it was taken with.
bool InstanceAttribute::note(PyObject* self, Name name) {
    PyTypeObject* type = Py_TYPE(self);
    if (!PyUnstable_Type_AssignVersionTag(type)) return false;
    bool only = reads_own_dict(type) && !_PyType_Lookup(type, name.get());
    noted_[next_] = {type, type->tp_version_tag, only};
    next_ = (next_ + 1) % std::size(noted_);
    return only;
}

bool InstanceAttribute::dict_only(PyObject* self, Name name) {
    PyTypeObject* type = Py_TYPE(self);
    for (const Noted& noted : noted_) {
        if (noted.type == type && noted.version == type->tp_version_tag) return noted.only;
    }
    return note(self, name);
}

Obj InstanceAttribute::read(const Obj& self, Name name) {
    if (dict_only(self.get(), name)) {
        if (PyObject* value = own_dict_value(self.get(), name)) return Obj::steal(value);
    }
    return self.attr(name);
}

}  // namespace detail

void Obj::set(Name name, const Obj& value) const { check(PyObject_SetAttr(p_, name.get(), value.get())); }

void Obj::del(Name name) const { check(PyObject_DelAttr(p_, name.get())); }

bool Obj::hasattr(Name name) const {
    PyObject* value = nullptr;
    bool found = check(PyObject_GetOptionalAttr(p_, name.get(), &value)) == 1;
    Py_XDECREF(value);
    return found;
}

// An exact dict is read directly, with the KeyError its subscript raises; an
// exact list or tuple with an exact int index too, while it is in range.
Obj Obj::operator[](const Obj& key) const {
    PyObject* value;
    if (PyDict_CheckExact(p_)) {
        if (check(PyDict_GetItemRef(p_, key.get(), &value))) return steal(value);
        Obj error = Obj::borrow(PyExc_KeyError)(key);
        PyErr_SetObject(PyExc_KeyError, error.get());
        throw Error{};
    }
    if (auto index = exact::as_index(key.get())) {
        if ((value = exact::item(p_, *index))) return steal(value);
    }
    return steal(PyObject_GetItem(p_, key.get()));
}

Obj Obj::item(long long index) const {
    auto i = static_cast<Py_ssize_t>(index);
    if (i == index) {
        if (PyObject* value = exact::item(p_, i)) return steal(value);
    }
    return (*this)[Obj(index)];
}

void Obj::setitem(const Obj& key, const Obj& value) const {
    check(PyObject_SetItem(p_, key.get(), value.get()));
}

void Obj::delitem(const Obj& key) const { check(PyObject_DelItem(p_, key.get())); }

bool Obj::truthy() const {
    if (auto truth = exact::truth(p_)) return *truth;
    return check(PyObject_IsTrue(p_)) == 1;
}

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

Obj replace(const Obj& text, const Obj& old, const Obj& replacement) {
    if (PyUnicode_CheckExact(text.get()) && PyUnicode_CheckExact(old.get()) && PyUnicode_CheckExact(replacement.get())) {
        return Obj::steal(PyUnicode_Replace(text.get(), old.get(), replacement.get(), -1));
    }
    return text.call("replace"_s, old, replacement);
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
    PyObject* value;
    return check(PyDict_GetItemRef(mapping.get(), key.get(), &value)) ? Obj::steal(value) : fallback;
}

Obj str(const Obj& o) { return Obj::steal(PyObject_Str(o.get())); }
Obj repr(const Obj& o) { return Obj::steal(PyObject_Repr(o.get())); }

Obj format(const Obj& value, const Obj& spec) { return Obj::steal(PyObject_Format(value.get(), spec.get())); }

// An exact float within a word truncates toward zero, as int() does.
Obj int_(const Obj& o) {
    constexpr double kWord = 9223372036854775808.0;  // 2**63
    if (PyFloat_CheckExact(o.get())) {
        double value = PyFloat_AS_DOUBLE(o.get());
        if (value >= -kWord && value < kWord) return Obj(static_cast<long long>(value));
    }
    return Obj::steal(PyNumber_Long(o.get()));
}
Obj float_(const Obj& o) { return Obj::steal(PyNumber_Float(o.get())); }
Obj abs(const Obj& o) { return Obj::steal(PyNumber_Absolute(o.get())); }
Obj floordiv(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_FloorDivide(a.get(), b.get())); }

Obj slice(const Obj& start, const Obj& stop, const Obj& step) {
    return Obj::steal(PySlice_New(start.get(), stop.get(), step.get()));
}

namespace {

enum class Sum { Add, Subtract, Multiply };

// a op b of two exact numbers, the float or the int that Python's own
// arithmetic gives: in doubles by the one rule, or in words while the ints'
// result fits one; invalid for any other pair.
[[gnu::noinline]] Obj exact_sum(const Obj& a, const Obj& b, Sum op) {
    auto x = exact::operand(a.get()), y = exact::operand(b.get());
    if (exact::adds_in_doubles(x, y)) {
        return Obj(op == Sum::Add ? *x.value + *y.value : op == Sum::Subtract ? *x.value - *y.value : *x.value * *y.value);
    }
    auto i = exact::as_long(a.get());
    auto j = i ? exact::as_long(b.get()) : std::nullopt;
    long long result;
    if (!j) return Obj();
    bool overflow = op == Sum::Add        ? __builtin_add_overflow(*i, *j, &result)
                    : op == Sum::Subtract ? __builtin_sub_overflow(*i, *j, &result)
                                          : __builtin_mul_overflow(*i, *j, &result);
    return overflow ? Obj() : Obj(result);
}

}  // namespace

Obj operator+(const Obj& a, const Obj& b) {
    if (Obj sum = exact_sum(a, b, Sum::Add); sum.valid()) return sum;
    if (PyUnicode_CheckExact(a.get()) && PyUnicode_CheckExact(b.get())) {
        return Obj::steal(PyUnicode_Concat(a.get(), b.get()));
    }
    return Obj::steal(PyNumber_Add(a.get(), b.get()));
}

Obj operator-(const Obj& a, const Obj& b) {
    if (Obj difference = exact_sum(a, b, Sum::Subtract); difference.valid()) return difference;
    return Obj::steal(PyNumber_Subtract(a.get(), b.get()));
}

Obj operator*(const Obj& a, const Obj& b) {
    if (Obj product = exact_sum(a, b, Sum::Multiply); product.valid()) return product;
    return Obj::steal(PyNumber_Multiply(a.get(), b.get()));
}

Obj operator/(const Obj& a, const Obj& b) {
    auto x = exact::operand(a.get()), y = exact::operand(b.get());
    if (exact::divides_in_doubles(x, y)) return Obj(*x.value / *y.value);
    return Obj::steal(PyNumber_TrueDivide(a.get(), b.get()));
}

Obj operator%(const Obj& a, const Obj& b) { return Obj::steal(PyNumber_Remainder(a.get(), b.get())); }
Obj operator-(const Obj& a) { return Obj::steal(PyNumber_Negative(a.get())); }

namespace {

bool compare_doubles(double x, double y, int op) {
    switch (op) {
        case Py_EQ: return x == y;
        case Py_NE: return x != y;
        case Py_LT: return x < y;
        case Py_LE: return x <= y;
        case Py_GT: return x > y;
        default: return x >= y;
    }
}

// a op b as Python's own `if a op b:` reads it: numbers that doubles hold
// exactly are compared as doubles, anything else by the objects' comparison.
[[gnu::noinline]] bool compare(const Obj& a, const Obj& b, int op) {
    auto x = exact::operand(a.get()), y = exact::operand(b.get());
    if (exact::compares_in_doubles(x, y)) return compare_doubles(*x.value, *y.value, op);
    return Obj::steal(PyObject_RichCompare(a.get(), b.get(), op)).truthy();
}

}  // namespace

bool operator==(const Obj& a, const Obj& b) { return compare(a, b, Py_EQ); }
bool operator!=(const Obj& a, const Obj& b) { return compare(a, b, Py_NE); }
bool operator<(const Obj& a, const Obj& b) { return compare(a, b, Py_LT); }
bool operator<=(const Obj& a, const Obj& b) { return compare(a, b, Py_LE); }
bool operator>(const Obj& a, const Obj& b) { return compare(a, b, Py_GT); }
bool operator>=(const Obj& a, const Obj& b) { return compare(a, b, Py_GE); }

Obj next(const Obj& iterator) {
    PyObject* item = PyIter_Next(iterator.get());
    if (!item && PyErr_Occurred()) throw Error{};
    return item ? Obj::steal(item) : Obj();
}

// An exact list or tuple is walked by index, as its own iterator walks it:
// each step reads the length anew, so items appended on the way are reached.
Iterator::Iterator(Obj iterable) {
    if (PyList_CheckExact(iterable.get()) || PyTuple_CheckExact(iterable.get())) {
        sequence_ = std::move(iterable);
    } else {
        it_ = Obj::steal(PyObject_GetIter(iterable.get()));
    }
    ++*this;
}

Iterator& Iterator::operator++() {
    if (!sequence_.valid()) {
        item_ = next(it_);
    } else if (PyObject* item = exact::item(sequence_.get(), index_)) {
        ++index_;
        item_ = Obj::steal(item);
    } else {
        item_ = Obj();
    }
    return *this;
}

Iterator Iterable::begin() const { return Iterator(o_); }

namespace detail {

// As the interpreter's own method look-up: a method descriptor found on the
// type is called with the instance first, where the instance has no dict or
// one of the layer's own classes' whose dict does not hold the name.
void MethodCache::note(PyTypeObject* type, Name name) {
    type_ = nullptr;
    method_ = nullptr;
    if (!PyUnstable_Type_AssignVersionTag(type)) return;
    type_ = type;
    version_ = type->tp_version_tag;
    bool no_dict = type->tp_getattro == PyObject_GenericGetAttr && type->tp_dictoffset == 0 &&
                   !PyType_HasFeature(type, Py_TPFLAGS_MANAGED_DICT);
    own_dict_ = reads_own_dict(type);
    if (!no_dict && !own_dict_) return;
    PyObject* found = _PyType_Lookup(type, name.get());
    if (found && PyType_HasFeature(Py_TYPE(found), Py_TPFLAGS_METHOD_DESCRIPTOR)) method_ = found;
}

bool MethodCache::shadowed(PyObject* self, Name name) {
    PyObject* value = own_dict_value(self, name);
    Py_XDECREF(value);
    return value != nullptr;
}

Obj MethodCache::call(PyObject* const* stack, size_t nargs, PyObject* kwnames, Name name) {
    PyTypeObject* type = Py_TYPE(stack[0]);
    if (type != type_ || type->tp_version_tag != version_) note(type, name);
    if (!method_ || (own_dict_ && shadowed(stack[0], name))) {
        return Obj::steal(PyObject_VectorcallMethod(name.get(), stack, nargs, kwnames));
    }
    Obj method = Obj::borrow(method_);
    return Obj::steal(PyObject_Vectorcall(method.get(), stack, nargs, kwnames));
}

PyObject* names_tuple(std::initializer_list<PyObject*> names) {
    PyObject* t = check(PyTuple_New(static_cast<Py_ssize_t>(names.size())));
    Py_ssize_t i = 0;
    for (PyObject* name : names) PyTuple_SET_ITEM(t, i++, Py_NewRef(name));
    return t;
}

}  // namespace detail

}  // namespace py
