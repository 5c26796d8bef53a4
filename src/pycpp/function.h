// Python function objects whose bodies are C++ callables.
//
//   py::function("seekTo", {"self", "time"}, [](Obj self, Obj time) { ... });
//
// The parameter list is read as Python reads a def's: positional or keyword
// parameters, defaults, "*args" and "**kwargs", with the interpreter's
// TypeError texts for bad calls. The function binds to instances as a Python
// function does, so a class attribute holding one is a method.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "object.h"

namespace py {

struct Param {
    enum Kind { Plain, Star, StarStar };

    // "name", "*args" or "**kwargs"
    Param(const char* spec);
    Param(const char* name, Obj default_value);

    std::string name;
    Obj default_value;
    Kind kind = Plain;
};

using Params = std::vector<Param>;

namespace detail {

// A function's C++ body with the Python references it holds (its captures),
// which the garbage collector is shown as it is shown a Python closure's
// cells: a cycle that runs through a closure is then collected.
struct Callable {
    virtual ~Callable() = default;
    // `args` holds one value per parameter; the body may move them out.
    virtual Obj call(Obj* args) = 0;
    std::vector<const Obj*> held;
};

// Notes the Obj copied or moved while it lives (see detail::constructed).
class Recording {
public:
    Recording() : previous_(std::exchange(constructed, &seen_)) {}
    ~Recording() { constructed = previous_; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    // Those noted that lie within the `size` bytes at `begin`.
    std::vector<const Obj*> within(const void* begin, size_t size) const;

private:
    std::vector<const Obj*> seen_;
    std::vector<const Obj*>* previous_;
};

// Moves `f` into a new Callable; the Obj it holds are those moved into the
// Callable's own storage on the way.
template <class F, class Call>
std::unique_ptr<Callable> hold(F f, Call call) {
    struct Stored final : Callable {
        Stored(F&& body, Call&& caller) : f(std::move(body)), c(std::move(caller)) {}
        Obj call(Obj* args) override { return c(f, args); }
        F f;
        Call c;
    };
    Recording recording;
    auto stored = std::make_unique<Stored>(std::move(f), std::move(call));
    stored->held = recording.within(stored.get(), sizeof(Stored));
    return stored;
}

}  // namespace detail

// A function object named `name`; `qualname` is its __qualname__, which its
// repr and the TypeError texts of bad calls show.
Obj make_function(const std::string& name, const std::string& qualname, Params params,
                  std::unique_ptr<detail::Callable> body);

namespace detail {

template <class F>
struct signature : signature<decltype(&F::operator())> {};
template <class C, class R, class... A>
struct signature<R (C::*)(A...) const> {
    using result = R;
    static constexpr size_t arity = sizeof...(A);
};
template <class C, class R, class... A>
struct signature<R (C::*)(A...)> : signature<R (C::*)(A...) const> {};
template <class R, class... A>
struct signature<R (*)(A...)> {
    using result = R;
    static constexpr size_t arity = sizeof...(A);
};
template <class R, class... A>
struct signature<R(A...)> : signature<R (*)(A...)> {};

template <class F, size_t... I>
Obj invoke(F& f, Obj* args, std::index_sequence<I...>) {
    using R = typename signature<std::decay_t<F>>::result;
    if constexpr (std::is_void_v<R>) {
        f(std::move(args[I])...);
        return None();
    } else {
        return Obj(f(std::move(args[I])...));
    }
}

void check_arity(const std::string& name, const Params& params, size_t arity);

}  // namespace detail

// Wraps a C++ callable taking one Obj per parameter. It may return void
// (None), an Obj, or a value an Obj converts from. The Obj it captures are
// seen by the garbage collector.
template <class F>
Obj function(const std::string& name, Params params, F f, const std::string& qualname = "") {
    constexpr size_t arity = detail::signature<F>::arity;
    detail::check_arity(name, params, arity);
    auto call = [](F& body, Obj* args) { return detail::invoke(body, args, std::make_index_sequence<arity>{}); };
    return make_function(name, qualname.empty() ? name : qualname, std::move(params),
                         detail::hold(std::move(f), std::move(call)));
}

}  // namespace py
