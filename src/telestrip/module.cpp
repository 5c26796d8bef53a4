// Module set-up.
#include "pycpp.h"

namespace {

void body(py::Obj) {}

}  // namespace

PY_MODULE(telestrip, body)
