// Python function objects whose bodies are C++ callables.
//
//   py::function("seekTo", {"self", "time"}, [](Obj self, Obj time) { ... });
//
// The parameter list is parsed as Python parses a def's: positional or
// keyword parameters, defaults, "*args" and "**kwargs", with the
// interpreter's TypeError texts for bad calls.
#pragma once

#include <cstddef>
#include <functional>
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
// A body receives one value per parameter, in declaration order.
using Body = std::function<Obj(std::vector<Obj>&)>;

// A function object named `name`; `qualname` names it in TypeError texts.
Obj make_function(const std::string& name, const std::string& qualname, Params params, Body body);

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
Obj invoke(F& f, std::vector<Obj>& args, std::index_sequence<I...>) {
    using R = typename signature<std::decay_t<F>>::result;
    if constexpr (std::is_void_v<R>) {
        f(args[I]...);
        return None();
    } else {
        return Obj(f(args[I]...));
    }
}

void check_arity(const std::string& name, const Params& params, size_t arity);

}  // namespace detail

// Wraps a C++ callable taking one Obj per parameter. It may return void
// (None), an Obj, or a value an Obj converts from. The cycle collector does
// not see a closure's captures: never store a closure where it can be reached
// from an object it captures, or the two are never freed.
template <class F>
Obj function(const std::string& name, Params params, F f, const std::string& qualname = "") {
    constexpr size_t arity = detail::signature<std::decay_t<F>>::arity;
    detail::check_arity(name, params, arity);
    Body body = [f = std::move(f)](std::vector<Obj>& args) mutable {
        return detail::invoke(f, args, std::make_index_sequence<arity>{});
    };
    return make_function(name, qualname.empty() ? name : qualname, std::move(params), std::move(body));
}

}  // namespace py
