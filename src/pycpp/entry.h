// The boundary between C++ and the interpreter: no C++ exception crosses it.
#pragma once

#include <exception>

#include "object.h"

namespace py {

// Runs `body`; when it throws, leaves a Python error set and returns `failed`.
// Error means one is already set; any other exception becomes RuntimeError.
template <class R, class F>
R guarded(R failed, F&& body) noexcept {
    try {
        return body();
    } catch (const Error&) {
        if (!PyErr_Occurred()) PyErr_SetString(PyExc_SystemError, "error reported without an exception set");
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    } catch (...) {
        PyErr_SetString(PyExc_RuntimeError, "unknown C++ exception");
    }
    return failed;
}

}  // namespace py
