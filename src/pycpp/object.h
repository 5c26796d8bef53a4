// Owning references to Python objects and the operations the modules use on them.
//
// Ownership: an Obj owns one reference (copy = new reference, move = steal);
// every operation returns a new Obj or throws Error with the Python error
// set. Names (names.h) are borrowed: a literal's str lives as long as the
// process, an Obj used as a Name must outlive the call it is passed to.
// Reads of exact lists, tuples and dicts, arithmetic and comparisons of exact
// numbers and truth tests of the built-in values take fast paths with the
// interpreter's own results and errors (exact.h). A read or a method call
// named by a literal ("fpsRatio"_s) keeps what it found on the type for as
// long as the type's version tag stands: an attribute of an instance of the
// layer's own classes is then read from its dict, and a method that no
// instance dict can shadow is called without a look-up (call.h).
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "errors.h"
#include "exact.h"
#include "names.h"

namespace py {

class Obj {
public:
    Obj() noexcept = default;
    Obj(const Obj& other) noexcept : p_(Py_XNewRef(other.p_)) {}
    Obj(Obj&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    Obj& operator=(Obj other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~Obj() { Py_XDECREF(p_); }

    // Conversions from C++ values.
    Obj(int value);
    Obj(long value);
    Obj(long long value);
    Obj(unsigned int value);
    Obj(unsigned long value);
    Obj(unsigned long long value);
    Obj(double value);
    // A str made anew from run-time text; a literal is "text"_s.
    explicit Obj(const char* text);
    Obj(const std::string& text);
    template <class T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
    Obj(T value) noexcept : p_(Py_NewRef(value ? Py_True : Py_False)) {}
    // The constants made once (names.h).
    explicit Obj(Name name) noexcept : p_(Py_NewRef(name.get())) {}
    template <detail::Literal L>
    Obj(Str<L>) : p_(Py_NewRef(Str<L>::get())) {}
    template <char... C>
    Obj(Num<C...>) : p_(Py_NewRef(Num<C...>::get())) {}
    Obj(const Text& text) : p_(Py_NewRef(Name(text).get())) {}

    // Takes over a new reference; throws Error when it is null.
    static Obj steal(PyObject* p) {
        Obj o;
        o.p_ = check(p);
        return o;
    }
    // Adds a reference to a borrowed one; throws Error when it is null.
    static Obj borrow(PyObject* p) { return steal(Py_XNewRef(p)); }

    PyObject* get() const noexcept { return p_; }
    // As a name, for as long as this Obj lives.
    operator Name() const noexcept { return Name(p_); }
    PyObject* release() noexcept { return std::exchange(p_, nullptr); }
    bool valid() const noexcept { return p_ != nullptr; }

    Obj attr(Name name) const;
    // The same read; on an instance of the layer's own classes, while the
    // class holds nothing of that name, the instance's dict is read directly.
    template <detail::Literal L>
    Obj attr(Str<L> name) const;
    bool hasattr(Name name) const;
    void set(Name name, const Obj& value) const;
    void del(Name name) const;

    // self[key]: an exact dict, and an exact list or tuple with an exact int
    // index in range, are read directly, with the errors their subscripts raise.
    Obj operator[](const Obj& key) const;
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Obj operator[](I index) const {
        if constexpr (std::is_signed_v<I> && sizeof(I) <= sizeof(long long)) {
            return item(static_cast<long long>(index));
        } else {
            return (*this)[Obj(index)];
        }
    }
    void setitem(const Obj& key, const Obj& value) const;
    void delitem(const Obj& key) const;

    template <class... A>
    Obj operator()(A&&... args) const;
    // self.method(args...), with no bound method made on the way.
    template <class... A>
    Obj call(Name method, A&&... args) const;
    // The same call; the method found on the type is kept from one call to the
    // next while the type stays as it was (call.h says where).
    template <detail::Literal L, class... A>
    Obj call(Str<L> method, A&&... args) const;

    bool truthy() const;
    bool is(const Obj& other) const noexcept { return p_ == other.p_; }
    bool is_none() const noexcept { return p_ == Py_None; }
    bool isinstance(const Obj& type) const;

    // str(x) as UTF-8.
    std::string text() const;
    long long as_int() const;
    double as_double() const;

private:
    Obj item(long long index) const;

    PyObject* p_ = nullptr;
};

namespace detail {

// Notes a class that the layer built: its instances' own attributes are read
// from their dict (which makes the instance's dict an object of its own, so
// it is done only where the modules' code makes most of the reads).
void note_own_class(PyObject* cls);

// The classes of the layer's whose instances keep one name in their own dict
// alone (the class and its bases hold nothing of that name), as last checked:
// a few classes for each name, each noted with the version tag it had.
class InstanceAttribute {
public:
    // self.name, read from self's dict while self's class is noted as one of
    // these.
    Obj read(const Obj& self, Name name);

private:
    struct Noted {
        PyTypeObject* type = nullptr;
        unsigned int version = 0;
        bool only = false;
    };
    bool dict_only(PyObject* self, Name name);
    bool note(PyObject* self, Name name);

    Noted noted_[4];
    size_t next_ = 0;  // the entry a new class replaces
};

// One for each name.
template <Literal L>
inline InstanceAttribute instanceAttribute;

}  // namespace detail

template <detail::Literal L>
inline Obj Obj::attr(Str<L> name) const {
    return detail::instanceAttribute<L>.read(*this, name);
}

Obj None();
// An interned str of run-time text, for names read from a table; a literal is "name"_s.
Obj name(const char* text);
Py_ssize_t len(const Obj& o);
// item in container
bool contains(const Obj& container, const Obj& item);
// if text.startswith(prefix):
bool startswith(const Obj& text, const Obj& prefix);
// text.replace(old, new)
Obj replace(const Obj& text, const Obj& old, const Obj& replacement);
// list.append(item)
void append(const Obj& list, const Obj& item);
// mapping.get(key, fallback)
Obj get(const Obj& mapping, const Obj& key, const Obj& fallback);
Obj str(const Obj& o);
Obj repr(const Obj& o);
// format(value, spec), as the built-in does.
Obj format(const Obj& value, const Obj& spec);
// int(x) and float(x).
Obj int_(const Obj& o);
Obj float_(const Obj& o);
Obj abs(const Obj& o);
Obj floordiv(const Obj& a, const Obj& b);
// slice(start, stop, step), for seq[py::slice(...)]
Obj slice(const Obj& start, const Obj& stop, const Obj& step = None());

Obj operator+(const Obj& a, const Obj& b);
Obj operator-(const Obj& a, const Obj& b);
Obj operator*(const Obj& a, const Obj& b);
Obj operator/(const Obj& a, const Obj& b);
Obj operator%(const Obj& a, const Obj& b);
Obj operator-(const Obj& a);

bool operator==(const Obj& a, const Obj& b);
bool operator!=(const Obj& a, const Obj& b);
bool operator<(const Obj& a, const Obj& b);
bool operator<=(const Obj& a, const Obj& b);
bool operator>(const Obj& a, const Obj& b);
bool operator>=(const Obj& a, const Obj& b);

// The next item of an iterator; an invalid Obj when it is exhausted.
Obj next(const Obj& iterator);

// Iteration: for (Obj item : py::iterate(seq)) { ... }
class Iterator {
public:
    explicit Iterator(Obj iterable);
    Iterator() = default;
    const Obj& operator*() const { return item_; }
    Iterator& operator++();
    bool operator!=(const Iterator& other) const { return item_.get() != other.item_.get(); }

private:
    Obj it_;
    Obj sequence_;  // an exact list or tuple, walked by index
    Py_ssize_t index_ = 0;
    Obj item_;
};

class Iterable {
public:
    explicit Iterable(Obj o) : o_(std::move(o)) {}
    Iterator begin() const;
    Iterator end() const { return {}; }

private:
    Obj o_;
};

inline Iterable iterate(Obj o) { return Iterable(std::move(o)); }

}  // namespace py

#include "call.h"
