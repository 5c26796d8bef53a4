#include "timers.h"

using py::Obj;

void addTimer(const Obj& self, const std::string& name, const char* handler) {
    self.set(name.c_str(), py::global("eTimer")());
    Obj connect = py::global("eConnectCallback");
    Obj timeout = self.attr(name.c_str()).attr("timeout");
    Obj expiry = self.attr(handler);
    self.set((name + "_conn").c_str(), connect(timeout, expiry));
}

void releaseTimer(const Obj& self, const std::string& name, bool connected) {
    self.attr(name.c_str()).call("stop");
    if (connected) self.del((name + "_conn").c_str());
    self.del(name.c_str());
}
