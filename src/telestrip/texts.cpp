#include "texts.h"

using py::Obj;

Obj textForm(const Obj& value) { return value.isinstance(py::global("str"_s)) ? value : py::str(value); }

ClockParts clockParts(const Obj& seconds) {
    Obj hours = py::int_(py::floordiv(seconds, 3600_n));
    Obj minutes = py::int_(py::floordiv(seconds % 3600_n, 60));
    Obj secs = py::int_(seconds % 60);
    return {hours, minutes, secs};
}
