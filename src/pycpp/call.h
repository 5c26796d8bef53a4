// Calls: f(1, py::kw("simple"_s, true)), self.call("stop"_s).
//
// Positional and keyword arguments go to one vectorcall as a stack array;
// an Obj argument is passed as it is (it lives until the end of the calling
// expression), any other value is converted first. The keyword names of a
// call are one tuple, made once for each set of names. A method call
// passes `self` first and makes no bound method on the way.
//
// C++ leaves the order in which a call's arguments are worked out open (GCC
// goes from the last); Python goes from the first. Where that order shows
// (a translation, a read with side effects), work the arguments out into
// locals first.
#pragma once

#include <type_traits>
#include <utility>
#include <initializer_list>

namespace py {

// name=value; keywords come after the positional arguments, as in Python.
template <detail::Literal L>
struct Kw {
    Obj value;
};
template <detail::Literal L, class V>
Kw<L> kw(Str<L>, V&& value) {
    return {Obj(std::forward<V>(value))};
}

namespace detail {

template <class T>
struct is_kw : std::false_type {};
template <Literal L>
struct is_kw<Kw<L>> : std::true_type {};
template <class T>
constexpr bool is_kw_v = is_kw<std::decay_t<T>>::value;

template <class... A>
constexpr bool keywords_last() {
    bool seen = false, ordered = true;
    ((seen = seen || is_kw_v<A>, ordered = ordered && (is_kw_v<A> || !seen)), ...);
    return ordered;
}

PyObject* names_tuple(std::initializer_list<PyObject*> names);

// The tuple of keyword names of a call: null when it has none.
template <Literal... L>
struct Names {
    static PyObject* get() {
        if constexpr (sizeof...(L) == 0) {
            return nullptr;
        } else {
            static PyObject* const names = names_tuple({Str<L>::get()...});
            return names;
        }
    }
};
template <class Found, class... A>
struct collect {
    using type = Found;
};
template <Literal... L, class T, class... A>
struct collect<Names<L...>, T, A...> : collect<Names<L...>, A...> {};
template <Literal... L, Literal K, class... A>
struct collect<Names<L...>, Kw<K>, A...> : collect<Names<L..., K>, A...> {};
template <class... A>
PyObject* keyword_names() {
    return collect<Names<>, std::decay_t<A>...>::type::get();
}
template <class... A>
constexpr size_t positional_count() {
    return (size_t{0} + ... + (is_kw_v<A> ? 0 : 1));
}

// The Obj a call passes for each argument.
inline const Obj& argument(const Obj& o) { return o; }
template <Literal L>
const Obj& argument(const Kw<L>& k) {
    return k.value;
}
template <class T, std::enable_if_t<!std::is_same_v<std::decay_t<T>, Obj> && !is_kw_v<T>, int> = 0>
Obj argument(T&& value) {
    return Obj(std::forward<T>(value));
}

template <class... O>
Obj vectorcall(PyObject* callable, size_t positional, PyObject* kwnames, const O&... args) {
    PyObject* stack[] = {nullptr, args.get()...};
    return Obj::steal(PyObject_Vectorcall(callable, stack + 1, positional | PY_VECTORCALL_ARGUMENTS_OFFSET, kwnames));
}

// The method that the instances of one type find for one name, while the
// type keeps its version tag (which changes with any change to the type or
// its bases): kept where the instances have no dict to shadow it, or are of
// the layer's own classes, whose dict is checked at each call.
class MethodCache {
public:
    // self.name(*stack[1:nargs]), stack[0] being self.
    Obj call(PyObject* const* stack, size_t nargs, PyObject* kwnames, Name name);

private:
    void note(PyTypeObject* type, Name name);
    static bool shadowed(PyObject* self, Name name);

    PyTypeObject* type_ = nullptr;
    unsigned int version_ = 0;
    PyObject* method_ = nullptr;  // borrowed from the type's namespace
    bool own_dict_ = false;        // an instance of the layer's own class, whose dict may shadow it
};

// One for each name.
template <Literal L>
inline MethodCache methodCache;

template <class... O>
Obj call_method(MethodCache& cache, Name name, size_t positional, PyObject* kwnames, const O&... args) {
    PyObject* stack[] = {args.get()...};
    return cache.call(stack, positional, kwnames, name);
}

template <class... O>
Obj vectorcall_method(PyObject* name, size_t positional, PyObject* kwnames, const O&... args) {
    PyObject* stack[] = {args.get()...};
    return Obj::steal(PyObject_VectorcallMethod(name, stack, positional, kwnames));
}

}  // namespace detail

template <class... A>
Obj Obj::operator()(A&&... args) const {
    static_assert(detail::keywords_last<A...>(), "keyword arguments come after the positional ones");
    return detail::vectorcall(p_, detail::positional_count<A...>(), detail::keyword_names<A...>(),
                              detail::argument(std::forward<A>(args))...);
}

template <class... A>
Obj Obj::call(Name method, A&&... args) const {
    static_assert(detail::keywords_last<A...>(), "keyword arguments come after the positional ones");
    return detail::vectorcall_method(method.get(), 1 + detail::positional_count<A...>(), detail::keyword_names<A...>(),
                                     *this, detail::argument(std::forward<A>(args))...);
}

template <detail::Literal L, class... A>
Obj Obj::call(Str<L> method, A&&... args) const {
    static_assert(detail::keywords_last<A...>(), "keyword arguments come after the positional ones");
    return detail::call_method(detail::methodCache<L>, method, 1 + detail::positional_count<A...>(), detail::keyword_names<A...>(),
                               *this, detail::argument(std::forward<A>(args))...);
}

}  // namespace py
