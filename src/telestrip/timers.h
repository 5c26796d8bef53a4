// The timers of the engine and the controller, each with its connection.
#pragma once

#include <string>

#include "pycpp.h"

// self.<name> = eTimer(), its timeout connected to the method `handler`; the
// connection, which disconnects when dropped, is kept as self.<name>_conn.
void addTimer(const py::Obj& self, const std::string& name, py::Name handler);

// Stops self.<name> and drops it, with self.<name>_conn when it is connected.
void releaseTimer(const py::Obj& self, const std::string& name, bool connected = true);
