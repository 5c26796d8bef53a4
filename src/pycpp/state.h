// The module object the layer's global lookups use (one per extension).
#pragma once

#include "object.h"

namespace py {

void bind_module(const Obj& module);

}  // namespace py
