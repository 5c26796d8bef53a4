// Python function objects whose bodies are C++ callables.
//
//   py::function("seekTo", {"self", "time"}, [](Obj self, Obj time) { ... });
//   py::function("answer", {"minutes"}, py::capture(self), [](Obj self, Obj minutes) { ... });
//
// A closure's Python references are its captures, passed to the body before
// the arguments.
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

// A function's C++ body. It holds no Python reference of its own: those are
// the function's captures, which the garbage collector is shown as it is
// shown a Python closure's cells.
struct Callable {
    virtual ~Callable() = default;
    // `args` holds the captures, then one value per parameter; the body may move them out.
    virtual Obj call(Obj* args) = 0;
};

template <class F, class Call>
std::unique_ptr<Callable> hold(F f, Call call) {
    struct Stored final : Callable {
        Stored(F&& body, Call&& caller) : f(std::move(body)), c(std::move(caller)) {}
        Obj call(Obj* args) override { return c(f, args); }
        F f;
        Call c;
    };
    return std::make_unique<Stored>(std::move(f), std::move(call));
}

}  // namespace detail

// The Python references a function holds, as a closure's cells or a
// partial's arguments: py::capture(self, target).
struct Captures {
    std::vector<Obj> objects;
};
template <class... O>
Captures capture(O&&... objects) {
    return {{Obj(std::forward<O>(objects))...}};
}

// A function object named `name`; `qualname` is its __qualname__, which its
// repr and the TypeError texts of bad calls show.
Obj make_function(const std::string& name, const std::string& qualname, Params params, Captures captures,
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

void check_arity(const std::string& name, size_t declared, size_t arity);

}  // namespace detail

// Wraps a C++ callable taking one Obj per capture, then one per parameter.
// It may return void (None), an Obj, or a value an Obj converts from. It
// holds Python references only as captures, which the garbage collector
// sees: the callable itself is plain data (a function, or a lambda
// capturing plain values).
template <class F>
Obj function(const std::string& name, Params params, Captures captures, F f, const std::string& qualname = "") {
    static_assert(std::is_trivially_copyable_v<F>, "a body holds its Python references as captures");
    constexpr size_t arity = detail::signature<F>::arity;
    detail::check_arity(name, captures.objects.size() + params.size(), arity);
    auto call = [](F& body, Obj* args) { return detail::invoke(body, args, std::make_index_sequence<arity>{}); };
    return make_function(name, qualname.empty() ? name : qualname, std::move(params), std::move(captures),
                         detail::hold(std::move(f), std::move(call)));
}

template <class F>
Obj function(const std::string& name, Params params, F f, const std::string& qualname = "") {
    return function(name, std::move(params), Captures{}, std::move(f), qualname);
}

}  // namespace py
