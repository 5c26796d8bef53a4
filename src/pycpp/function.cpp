#include "function.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "builtins.h"
#include "errors.h"

namespace py {
namespace {

constexpr size_t none = SIZE_MAX;

// A parameter list worked out once, when the function is made.
struct Signature {
    explicit Signature(Params declared);

    // An exact positional call, bound straight from the caller's stack.
    bool exact(size_t nargs, PyObject* kwnames) const {
        return plain && nargs == count && (!kwnames || PyTuple_GET_SIZE(kwnames) == 0);
    }

    Params params;
    size_t count;            // of parameters
    std::vector<Obj> names;  // interned, one per parameter
    size_t positional = 0;   // parameters before "*args" or "**kwargs"
    size_t required = 0;     // leading positional parameters with no default
    size_t star = none;      // index of "*args"
    size_t starstar = none;  // index of "**kwargs"
    bool plain = false;      // every parameter takes a positional argument
};

[[gnu::cold]] Signature::Signature(Params declared) : params(std::move(declared)), count(params.size()) {
    positional = count;
    for (size_t i = 0; i < count; ++i) {
        names.push_back(py::name(params[i].name.c_str()));
        if (params[i].kind == Param::Star) star = i;
        if (params[i].kind == Param::StarStar) starstar = i;
        if (params[i].kind != Param::Plain && positional == count) positional = i;
    }
    while (required < positional && !params[required].default_value.valid()) ++required;
    plain = positional == count;
}

struct FunctionData {
    Obj name;
    Obj qualname;
    Obj module;
    Signature signature;
    std::vector<Obj> captures;
    std::unique_ptr<detail::Callable> body;
};

struct Function {
    PyObject_HEAD vectorcallfunc vectorcall;
    FunctionData* data;
};

FunctionData& data_of(PyObject* self) { return *reinterpret_cast<Function*>(self)->data; }

// A function's captures, then the values bound to its parameters (null
// until bound; indexed from the first parameter): on the stack for short
// lists.
class Values {
public:
    Values(const std::vector<Obj>& captures, size_t params)
        : count_(captures.size() + params), first_(captures.size()) {
        if (count_ > kInline) {
            heap_.resize(count_);
            data_ = heap_.data();
        } else {
            std::uninitialized_value_construct_n(inline_, count_);
            data_ = inline_;
        }
        std::copy(captures.begin(), captures.end(), data_);
    }
    ~Values() {
        if (data_ == inline_) std::destroy_n(inline_, count_);
    }
    Values(const Values&) = delete;
    Values& operator=(const Values&) = delete;

    Obj* data() { return data_; }
    Obj& operator[](size_t i) { return data_[first_ + i]; }

private:
    static constexpr size_t kInline = 8;
    size_t count_;
    size_t first_;
    Obj* data_;
    std::vector<Obj> heap_;
    union {  // constructed only as far as count_, when it is at most kInline
        Obj inline_[kInline];
    };
};

[[noreturn, gnu::cold]] void type_error(const FunctionData& f, const std::string& message) {
    PyErr_Format(PyExc_TypeError, "%U() %s", f.qualname.get(), message.c_str());
    throw Error{};
}

[[gnu::cold]] std::string quoted_list(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += names.size() > 2 ? ", " : " ";
        if (i > 0 && i + 1 == names.size()) out += "and ";
        out += "'" + names[i] + "'";
    }
    return out;
}

[[gnu::cold]] std::string plural(size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// The plain parameter that the keyword `key` names, compared as str: a name
// with a NUL in it or one that UTF-8 cannot encode names none.
size_t find_param(const Signature& s, PyObject* key) {
    for (size_t i = 0; i < s.count; ++i) {
        if (s.names[i].get() == key && s.params[i].kind == Param::Plain) return i;
    }
    for (size_t i = 0; i < s.count; ++i) {
        if (s.params[i].kind == Param::Plain && PyUnicode_Compare(key, s.names[i].get()) == 0) return i;
    }
    return none;
}

[[noreturn, gnu::cold]] void unexpected_keyword(const FunctionData& f, PyObject* key) {
    PyErr_Format(PyExc_TypeError, "%U() got an unexpected keyword argument '%U'", f.qualname.get(), key);
    throw Error{};
}

[[noreturn, gnu::cold]] void too_many_positional(const FunctionData& f, size_t given) {
    const Signature& s = f.signature;
    std::string takes = s.required == s.positional ? plural(s.positional, "positional argument")
                                                   : "from " + std::to_string(s.required) + " to " +
                                                         plural(s.positional, "positional argument");
    type_error(f, "takes " + takes + " but " + std::to_string(given) + (given == 1 ? " was" : " were") + " given");
}

void bind_positional(const FunctionData& f, PyObject* const* args, size_t nargs, Values& values) {
    const Signature& s = f.signature;
    if (nargs > s.positional && s.star == none) too_many_positional(f, nargs);
    for (size_t i = 0; i < nargs && i < s.positional; ++i) values[i] = Obj::borrow(args[i]);
    if (s.star != none) {
        size_t extra = nargs > s.positional ? nargs - s.positional : 0;
        Obj rest = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(extra)));
        for (size_t i = 0; i < extra; ++i) {
            PyTuple_SET_ITEM(rest.get(), static_cast<Py_ssize_t>(i), Py_NewRef(args[s.positional + i]));
        }
        values[s.star] = rest;
    }
}

void bind_keywords(const FunctionData& f, PyObject* const* kwvalues, PyObject* kwnames, Values& values) {
    const Signature& s = f.signature;
    Obj extra;
    if (s.starstar != none) values[s.starstar] = extra = dict();
    Py_ssize_t count = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t k = 0; k < count; ++k) {
        PyObject* key = PyTuple_GET_ITEM(kwnames, k);
        size_t index = find_param(s, key);
        if (index != none && values[index].valid()) {
            type_error(f, "got multiple values for argument '" + s.params[index].name + "'");
        }
        if (index != none) {
            values[index] = Obj::borrow(kwvalues[k]);
        } else if (extra.valid()) {
            extra.setitem(Obj::borrow(key), Obj::borrow(kwvalues[k]));
        } else {
            unexpected_keyword(f, key);
        }
    }
}

[[noreturn, gnu::cold]] void missing(const FunctionData& f, Values& values) {
    const Signature& s = f.signature;
    std::vector<std::string> missing_positional, missing_keyword;
    for (size_t i = 0; i < s.count; ++i) {
        if (!values[i].valid() && s.params[i].kind == Param::Plain) {
            (i < s.positional ? missing_positional : missing_keyword).push_back(s.params[i].name);
        }
    }
    if (!missing_positional.empty()) {
        type_error(f, "missing " + plural(missing_positional.size(), "required positional argument") + ": " +
                          quoted_list(missing_positional));
    }
    type_error(f, "missing " + plural(missing_keyword.size(), "required keyword-only argument") + ": " +
                      quoted_list(missing_keyword));
}

void fill_defaults(const FunctionData& f, Values& values) {
    const Signature& s = f.signature;
    bool complete = true;
    for (size_t i = 0; i < s.count; ++i) {
        if (values[i].valid() || s.params[i].kind != Param::Plain) continue;
        if (s.params[i].default_value.valid()) {
            values[i] = s.params[i].default_value;
        } else {
            complete = false;
        }
    }
    if (!complete) missing(f, values);
}

PyObject* call(PyObject* self, PyObject* const* args, size_t nargsf, PyObject* kwnames) {
    return guarded<PyObject*>(nullptr, [&]() -> PyObject* {
        const FunctionData& f = data_of(self);
        auto nargs = static_cast<size_t>(PyVectorcall_NARGS(nargsf));
        Values values(f.captures, f.signature.count);
        if (f.signature.exact(nargs, kwnames)) {
            for (size_t i = 0; i < nargs; ++i) values[i] = Obj::borrow(args[i]);
        } else {
            bind_positional(f, args, nargs, values);
            bind_keywords(f, args + nargs, kwnames, values);
            fill_defaults(f, values);
        }
        return f.body->call(values.data()).release();
    });
}

// The entry of a function whose body the garbage collector has released.
[[gnu::cold]] PyObject* call_cleared(PyObject* self, PyObject* const*, size_t, PyObject*) {
    PyErr_Format(PyExc_SystemError, "%U() was released by the garbage collector", data_of(self).qualname.get());
    return nullptr;
}

// Binds as a Python function does: a method for an instance, itself otherwise.
PyObject* descr_get(PyObject* self, PyObject* instance, PyObject*) {
    if (!instance || instance == Py_None) return Py_NewRef(self);
    return PyMethod_New(self, instance);
}

[[gnu::cold]] PyObject* repr(PyObject* self) {
    return PyUnicode_FromFormat("<function %U at %p>", data_of(self).qualname.get(), self);
}

template <Obj FunctionData::*field>
PyObject* get(PyObject* self, void*) {
    return Py_NewRef((data_of(self).*field).get());
}

int traverse(PyObject* self, visitproc visit, void* arg) {
    const FunctionData& f = data_of(self);
    for (const Param& p : f.signature.params) Py_VISIT(p.default_value.get());
    for (const Obj& capture : f.captures) Py_VISIT(capture.get());
    return 0;
}

int clear(PyObject* self) {
    FunctionData& f = data_of(self);
    reinterpret_cast<Function*>(self)->vectorcall = call_cleared;
    f.captures.clear();
    for (Param& p : f.signature.params) p.default_value = Obj();
    return 0;
}

void dealloc(PyObject* self) {
    PyObject_GC_UnTrack(self);
    delete std::exchange(reinterpret_cast<Function*>(self)->data, nullptr);
    PyObject_GC_Del(self);
}

// A static type, as the interpreter's own function type is: its
// __module__ is then "pycpp", where a heap type's would be the descriptor of
// its instances' __module__.
[[gnu::cold]] PyTypeObject* function_type() {
    static PyGetSetDef getset[] = {
        {"__name__", get<&FunctionData::name>, nullptr, nullptr, nullptr},
        {"__qualname__", get<&FunctionData::qualname>, nullptr, nullptr, nullptr},
        {"__module__", get<&FunctionData::module>, nullptr, nullptr, nullptr},
        {},
    };
    static PyTypeObject type;
    static PyTypeObject* ready = [] {
        type = {PyVarObject_HEAD_INIT(nullptr, 0)};
        type.tp_name = "pycpp.function";
        type.tp_basicsize = sizeof(Function);
        type.tp_flags = Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_DISALLOW_INSTANTIATION |
                        Py_TPFLAGS_HAVE_VECTORCALL | Py_TPFLAGS_METHOD_DESCRIPTOR;
        type.tp_vectorcall_offset = offsetof(Function, vectorcall);
        type.tp_call = PyVectorcall_Call;
        type.tp_descr_get = descr_get;
        type.tp_repr = repr;
        type.tp_getset = getset;
        type.tp_traverse = traverse;
        type.tp_clear = clear;
        type.tp_dealloc = dealloc;
        check(PyType_Ready(&type));
        return &type;
    }();
    return ready;
}

}  // namespace

[[gnu::cold]] Param::Param(const char* spec) : name(spec) {
    if (std::strncmp(spec, "**", 2) == 0) {
        kind = StarStar;
        name = spec + 2;
    } else if (spec[0] == '*') {
        kind = Star;
        name = spec + 1;
    }
}

[[gnu::cold]] Param::Param(const char* param_name, Obj value) : name(param_name), default_value(std::move(value)) {}

[[gnu::cold]] Obj make_function(const std::string& name, const std::string& qualname, Params params,
                                Captures captures, std::unique_ptr<detail::Callable> body) {
    auto data = std::make_unique<FunctionData>(FunctionData{Obj(name), Obj(qualname), module().attr("__name__"_s),
                                                            Signature(std::move(params)),
                                                            std::move(captures.objects), std::move(body)});
    Function* f = PyObject_GC_New(Function, function_type());
    if (!f) throw Error{};
    f->vectorcall = call;
    f->data = data.release();
    PyObject_GC_Track(f);
    return Obj::steal(reinterpret_cast<PyObject*>(f));
}

namespace detail {

[[gnu::cold]] void check_arity(const std::string& name, size_t declared, size_t arity) {
    if (declared != arity) {
        raise(PyExc_SystemError, name + ": " + std::to_string(declared) +
                                     " captures and parameters declared for a body taking " + std::to_string(arity));
    }
}

}  // namespace detail
}  // namespace py
