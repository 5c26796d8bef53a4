#include "function.h"

#include <cstdint>
#include <cstring>

#include "builtins.h"
#include "entry.h"

namespace py {
namespace {

struct FunctionData {
    std::string name;
    std::string qualname;
    Params params;
    std::unique_ptr<detail::Callable> body;
    PyMethodDef def{};
};

// The `self` of a function object: owns its data and shows the collector
// the references the data holds.
struct Holder {
    PyObject_HEAD
    FunctionData* data;
};

FunctionData* data_of(PyObject* holder) { return reinterpret_cast<Holder*>(holder)->data; }

int traverse(PyObject* self, visitproc visit, void* arg) {
    Py_VISIT(Py_TYPE(self));
    if (FunctionData* f = data_of(self)) {
        for (const Param& p : f->params) Py_VISIT(p.default_value.get());
        for (const Obj* held : f->body->held) Py_VISIT(held->get());
    }
    return 0;
}

void dealloc(PyObject* self) {
    PyTypeObject* type = Py_TYPE(self);
    PyObject_GC_UnTrack(self);
    delete std::exchange(reinterpret_cast<Holder*>(self)->data, nullptr);
    type->tp_free(self);
    Py_DECREF(type);
}

PyTypeObject* holder_type() {
    static PyObject* type = nullptr;  // lives as long as the process
    if (!type) {
        static PyType_Slot slots[] = {
            {Py_tp_dealloc, reinterpret_cast<void*>(dealloc)},
            {Py_tp_traverse, reinterpret_cast<void*>(traverse)},
            {0, nullptr},
        };
        static PyType_Spec spec = {"pycpp.FunctionData", sizeof(Holder), 0,
                                   Py_TPFLAGS_DEFAULT | Py_TPFLAGS_HAVE_GC | Py_TPFLAGS_DISALLOW_INSTANTIATION,
                                   slots};
        type = check(PyType_FromSpec(&spec));
    }
    return reinterpret_cast<PyTypeObject*>(type);
}

[[noreturn]] void type_error(const FunctionData& f, const std::string& message) {
    raise(PyExc_TypeError, f.qualname + "() " + message);
}

std::string quoted_list(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += names.size() > 2 ? ", " : " ";
        if (i > 0 && i + 1 == names.size()) out += "and ";
        out += "'" + names[i] + "'";
    }
    return out;
}

std::string plural(size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

// Index of the "*args" parameter, or the count of parameters when there is none.
size_t star_index(const Params& params) {
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].kind != Param::Plain) return i;
    }
    return params.size();
}

// The plain parameter that the keyword `key` names, compared as str: a name
// with a NUL in it or one that UTF-8 cannot encode names none.
int find_param(const Params& params, const Obj& key) {
    for (size_t i = 0; i < params.size(); ++i) {
        const Param& p = params[i];
        if (p.kind == Param::Plain && PyUnicode_CompareWithASCIIString(key.get(), p.name.c_str()) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

[[noreturn]] void unexpected_keyword(const FunctionData& f, const Obj& key) {
    PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", f.qualname.c_str(), key.get());
    throw Error{};
}

void too_many_positional(const FunctionData& f, size_t positional, size_t given) {
    size_t required = 0;
    while (required < positional && !f.params[required].default_value.valid()) ++required;
    std::string takes = required == positional
                            ? plural(positional, "positional argument")
                            : "from " + std::to_string(required) + " to " + plural(positional, "positional argument");
    type_error(f, "takes " + takes + " but " + std::to_string(given) + (given == 1 ? " was" : " were") + " given");
}

void bind_positional(const FunctionData& f, PyObject* const* args, size_t nargs, std::vector<Obj>& values) {
    size_t positional = star_index(f.params);
    bool has_star = positional < f.params.size() && f.params[positional].kind == Param::Star;
    if (nargs > positional && !has_star) too_many_positional(f, positional, nargs);
    for (size_t i = 0; i < nargs && i < positional; ++i) values[i] = Obj::borrow(args[i]);
    if (has_star) {
        size_t extra = nargs > positional ? nargs - positional : 0;
        Obj rest = Obj::steal(PyTuple_New(static_cast<Py_ssize_t>(extra)));
        for (size_t i = 0; i < extra; ++i) {
            PyTuple_SET_ITEM(rest.get(), static_cast<Py_ssize_t>(i), Py_NewRef(args[positional + i]));
        }
        values[positional] = rest;
    }
}

void bind_keywords(const FunctionData& f, PyObject* const* kwvalues, PyObject* kwnames, std::vector<Obj>& values) {
    Obj extra;
    size_t starstar = f.params.size();
    for (size_t i = 0; i < f.params.size(); ++i) {
        if (f.params[i].kind == Param::StarStar) starstar = i;
    }
    if (starstar < f.params.size()) values[starstar] = extra = dict();
    Py_ssize_t count = kwnames ? PyTuple_GET_SIZE(kwnames) : 0;
    for (Py_ssize_t k = 0; k < count; ++k) {
        Obj key = Obj::borrow(PyTuple_GET_ITEM(kwnames, k));
        int index = find_param(f.params, key);
        if (index >= 0 && values[index].valid()) {
            type_error(f, "got multiple values for argument '" + f.params[index].name + "'");
        }
        if (index >= 0) {
            values[index] = Obj::borrow(kwvalues[k]);
        } else if (extra.valid()) {
            extra.setitem(key, Obj::borrow(kwvalues[k]));
        } else {
            unexpected_keyword(f, key);
        }
    }
}

void fill_defaults(const FunctionData& f, std::vector<Obj>& values) {
    size_t positional = star_index(f.params);
    std::vector<std::string> missing_positional, missing_keyword;
    for (size_t i = 0; i < f.params.size(); ++i) {
        if (values[i].valid() || f.params[i].kind != Param::Plain) continue;
        if (f.params[i].default_value.valid()) {
            values[i] = f.params[i].default_value;
        } else {
            (i < positional ? missing_positional : missing_keyword).push_back(f.params[i].name);
        }
    }
    if (!missing_positional.empty()) {
        type_error(f, "missing " + plural(missing_positional.size(), "required positional argument") + ": " +
                          quoted_list(missing_positional));
    }
    if (!missing_keyword.empty()) {
        type_error(f, "missing " + plural(missing_keyword.size(), "required keyword-only argument") + ": " +
                          quoted_list(missing_keyword));
    }
}

PyObject* trampoline(PyObject* holder, PyObject* const* args, Py_ssize_t nargsf, PyObject* kwnames) {
    return guarded<PyObject*>(nullptr, [&]() -> PyObject* {
        FunctionData* f = data_of(holder);
        size_t nargs = static_cast<size_t>(PyVectorcall_NARGS(nargsf));
        std::vector<Obj> values(f->params.size());
        bind_positional(*f, args, nargs, values);
        bind_keywords(*f, args + nargs, kwnames, values);
        fill_defaults(*f, values);
        return f->body->call(values).release();
    });
}

}  // namespace

Param::Param(const char* spec) : name(spec) {
    if (std::strncmp(spec, "**", 2) == 0) {
        kind = StarStar;
        name = spec + 2;
    } else if (spec[0] == '*') {
        kind = Star;
        name = spec + 1;
    }
}

Param::Param(const char* param_name, Obj value) : name(param_name), default_value(std::move(value)) {}

Obj make_function(const std::string& name, const std::string& qualname, Params params,
                  std::unique_ptr<detail::Callable> body) {
    auto data = std::make_unique<FunctionData>(FunctionData{name, qualname, std::move(params), std::move(body)});
    PyTypeObject* type = holder_type();
    Obj holder = Obj::steal(type->tp_alloc(type, 0));
    FunctionData* f = data.get();
    reinterpret_cast<Holder*>(holder.get())->data = data.release();
    f->def.ml_name = f->name.c_str();
    f->def.ml_meth = reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(trampoline));
    f->def.ml_flags = METH_FASTCALL | METH_KEYWORDS;
    return Obj::steal(PyCFunction_NewEx(&f->def, holder.get(), module().attr("__name__"_s).get()));
}

namespace detail {

std::vector<const Obj*> Recording::within(const void* begin, size_t size) const {
    auto start = reinterpret_cast<std::uintptr_t>(begin);
    std::vector<const Obj*> inside;
    for (const Obj* o : seen_) {
        auto at = reinterpret_cast<std::uintptr_t>(o);
        if (at >= start && at - start < size) inside.push_back(o);
    }
    return inside;
}

void check_arity(const std::string& name, const Params& params, size_t arity) {
    if (params.size() != arity) {
        raise(PyExc_SystemError, name + ": " + std::to_string(params.size()) + " parameters declared for a body taking " +
                                     std::to_string(arity));
    }
}

}  // namespace detail
}  // namespace py
