// Texts the module's classes share: str() of a value, clock parts.
#pragma once

#include "pycpp.h"

// str(value); a text stays as it is
py::Obj textForm(const py::Obj& value);

// Seconds as whole hours, minutes and seconds: floor division, each through int().
struct ClockParts {
    py::Obj hours;
    py::Obj minutes;
    py::Obj seconds;
};
ClockParts clockParts(const py::Obj& seconds);
