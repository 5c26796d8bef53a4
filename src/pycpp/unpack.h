// a, b = value: unpacking into a fixed number of names, with the interpreter's errors.
#pragma once

#include <cstddef>
#include <vector>

#include "object.h"

namespace py {

// The `count` items of `value`; TypeError when it is not iterable, ValueError
// when it holds fewer or more items.
std::vector<Obj> unpack(const Obj& value, std::size_t count);

}  // namespace py
