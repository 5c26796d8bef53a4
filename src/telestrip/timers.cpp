#include "timers.h"

using py::Obj;

void addTimer(const Obj& self, const std::string& name, py::Name handler) {
    Obj timer = py::name(name.c_str());
    self.set(timer, py::global("eTimer"_s)());
    Obj connect = py::global("eConnectCallback"_s);
    Obj timeout = self.attr(timer).attr("timeout"_s);
    Obj expiry = self.attr(handler);
    self.set(py::name((name + "_conn").c_str()), connect(timeout, expiry));
}

void releaseTimer(const Obj& self, const std::string& name, bool connected) {
    Obj timer = py::name(name.c_str());
    self.attr(timer).call("stop"_s);
    if (connected) self.del(py::name((name + "_conn").c_str()));
    self.del(timer);
}
