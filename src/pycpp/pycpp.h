// The shared layer over the CPython C API.
//
// Naming in the modules: a function that stands for a Python function or
// method keeps its Python name (getSubtitlesList, handle_ok_short); every
// other helper is camelCase (engineOf, seekThenShow), as are the functions
// that define a module's names at import (defineSettings, defineSubsEngineDVB).
// Constants and tables are kCamelCase. The layer's own names follow Python's
// (py::len, Obj::isinstance) or are snake_case.
#pragma once

#include "builtins.h"
#include "classes.h"
#include "errors.h"
#include "function.h"
#include "module.h"
#include "object.h"
#include "typed.h"
#include "unpack.h"
