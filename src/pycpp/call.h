// Calls with positional, unpacked and keyword arguments: f(1, py::kw("simple", true)).
//
// C++ leaves the order in which a call's arguments are worked out open (GCC
// goes from the last); Python goes from the first. Where that order shows
// (a translation, a read with side effects), work the arguments out into
// locals first.
#pragma once

#include <vector>

namespace py {

struct Kw {
    const char* name;
    Obj value;
};
inline Kw kw(const char* name, Obj value) { return {name, std::move(value)}; }

// f(*values)
struct Star {
    Obj values;
};
inline Star star(Obj values) { return {std::move(values)}; }

class CallArgs {
public:
    void add(Kw k);
    void add(Star s);
    void add(Obj value) { positional_.push_back(std::move(value)); }
    Obj invoke(const Obj& callable) const;

private:
    std::vector<Obj> positional_;
    Obj keywords_;
};

template <class... A>
Obj Obj::operator()(A&&... args) const {
    CallArgs call;
    (call.add(std::forward<A>(args)), ...);
    return call.invoke(*this);
}

template <class... A>
Obj Obj::call(const char* method, A&&... args) const {
    return attr(method)(std::forward<A>(args)...);
}

}  // namespace py
