// Python errors in C++.
//
// Error is thrown while a Python error is set; the error itself stays in the
// interpreter. Code that handles one says so as Python code would:
//
//   py::except_(PyExc_ValueError, [&] { return choices.call("index"_s, text); },
//               [](Obj error) { return Obj(0); });
//   py::finally([&] { return file.call("readlines"_s); }, [&] { file.call("close"_s); });
//
// and the entry points hand it back to the interpreter (guarded).
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <exception>
#include <new>
#include <string>
#include <type_traits>

namespace py {

class Obj;

struct Error {};

// Sets a Python error of the given type and throws Error.
[[noreturn]] void raise(PyObject* type, const std::string& message);
// raise exception: sets it as the pending error again, as it stands.
[[noreturn]] void raise(const Obj& exception);
[[noreturn]] void throw_error();

// Turn a failed C API result (null or -1) into Error.
inline PyObject* check(PyObject* result) {
    if (!result) throw_error();
    return result;
}
inline int check(int status) {
    if (status == -1 && PyErr_Occurred()) throw_error();
    return status;
}

namespace detail {

// The pending error, taken out of the interpreter and handled while this
// lives, as in an except or finally clause: an error raised meanwhile has it
// as its __context__.
class Handling {
public:
    Handling() noexcept;
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

    // The exception object; O is Obj, which is complete only after this header.
    template <class O>
    O exception() const {
        return O::borrow(exception_);
    }
    // Sets it as the pending error again and throws Error.
    [[noreturn]] void reraise();

private:
    PyObject* exception_;
    PyObject* outer_;  // the one handled before
};

template <class>
struct ObjFor {
    using type = Obj;
};

}  // namespace detail

// try: return body() / except type as error: return handler(error).
// An error of any other type travels on.
template <class Body, class Handler>
auto except_(PyObject* type, Body&& body, Handler&& handler) -> decltype(body()) {
    try {
        return body();
    } catch (const Error&) {
        if (!PyErr_ExceptionMatches(type)) throw;
        detail::Handling handling;
        return handler(handling.exception<typename detail::ObjFor<Handler>::type>());
    }
}

// try: return body() / finally: cleanup(). An error that the cleanup raises
// while the body's is pending replaces it, with the body's as its __context__.
template <class Body, class Cleanup>
auto finally(Body&& body, Cleanup&& cleanup) -> decltype(body()) {
    auto result = [&]() -> decltype(body()) {
        try {
            return body();
        } catch (const Error&) {
            detail::Handling handling;
            cleanup();
            handling.reraise();
        }
    }();
    cleanup();
    return result;
}

// try: body() / except type: pass. Returns whether `body` ran to its end.
template <class F>
bool suppress(F&& body, PyObject* type = PyExc_Exception) {
    return except_(
        type,
        [&] {
            body();
            return true;
        },
        [](const auto&) { return false; });
}

// Runs `body`; when it throws, leaves a Python error set and returns
// `failed`: the entry points' boundary, which no C++ exception crosses.
// Error means one is already set; std::bad_alloc becomes MemoryError, any
// other exception RuntimeError.
template <class R, class F>
R guarded(R failed, F&& body) noexcept {
    try {
        return body();
    } catch (const Error&) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "error reported without an exception set");
    } catch (const std::bad_alloc&) {
        PyErr_NoMemory();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
    return failed;
}

}  // namespace py
