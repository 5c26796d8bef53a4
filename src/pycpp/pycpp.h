// The shared layer over the CPython C API.
#pragma once

#include "builtins.h"
#include "classes.h"
#include "errors.h"
#include "function.h"
#include "module.h"
#include "object.h"
#include "typed.h"
#include "unpack.h"
