// Names and constants made once, where the code names them:
//
//   self.attr("fpsRatio"_s)     an interned str, made at its first use
//   ticks / 90.0_n              a float (or int) boxed once
//
// Each is kept for the life of the process: the module refuses a second
// interpreter, so one object per process serves every use.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <cstring>

namespace py {

namespace detail {

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    constexpr Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    char text[N];
};

// An interned str of `size` bytes of UTF-8; throws Error when it cannot be made.
PyObject* intern(const char* text, std::size_t size);
// The int or float that Python reads from the literal `text`; throws Error.
PyObject* number(const char* text);

}  // namespace detail

// A str that someone else keeps alive: a literal's own, or one borrowed from an Obj.
class Name {
public:
    explicit Name(PyObject* s) noexcept : s_(s) {}
    PyObject* get() const noexcept { return s_; }

private:
    PyObject* s_;
};

// The str of one literal: "text"_s.
template <detail::Literal L>
struct Str {
    static PyObject* get() {
        if (!object) [[unlikely]]
            object = detail::intern(L.text, sizeof(L.text) - 1);
        return object;
    }
    operator Name() const { return Name(get()); }

private:
    static inline PyObject* object = nullptr;  // made under the interpreter's lock
};

// The number of one literal: 90.0_n, 1000_n.
template <char... C>
struct Num {
    static PyObject* get() {
        static constexpr char text[] = {C..., '\0'};
        if (!object) [[unlikely]]
            object = detail::number(text);
        return object;
    }

private:
    static inline PyObject* object = nullptr;  // made under the interpreter's lock
};

// A str constant kept in a table (a literal's "text"_s cannot be): made at
// its first use. A Text lives as long as the process, as tables do.
class Text {
public:
    constexpr Text(const char* text) noexcept : text_(text) {}
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    constexpr bool empty() const noexcept { return *text_ == '\0'; }
    operator Name() const {
        if (!object_) object_ = detail::intern(text_, std::strlen(text_));
        return Name(object_);
    }

private:
    const char* text_;
    mutable PyObject* object_ = nullptr;
};

namespace literals {
template <detail::Literal L>
constexpr Str<L> operator""_s() {
    return {};
}
template <char... C>
constexpr Num<C...> operator""_n() {
    return {};
}
}  // namespace literals

}  // namespace py

// The literals serve every file of the modules.
using namespace py::literals;
