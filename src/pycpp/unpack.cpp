/*
 * Pulls exactly `count` items through the iterator protocol, then asks for one more to prove that
 * nothing is left over.
 */
#include "unpack.h"

#include <string>

namespace py {

std::vector<Obj> unpack(const Obj& value, std::size_t count) {
    PyTypeObject* type = Py_TYPE(value.get());
    // A type without tp_iter may still be a sequence, which PyObject_GetIter walks by index, so
    // both tests must fail before the error.
    if (!type->tp_iter && !PySequence_Check(value.get())) {
        raise(PyExc_TypeError, std::string("cannot unpack non-iterable ") + type->tp_name + " object");
    }
    Obj it = Obj::steal(PyObject_GetIter(value.get()));
    std::vector<Obj> items;
    while (items.size() < count) {
        Obj item = next(it);
        if (!item.valid()) {
            raise(PyExc_ValueError, "not enough values to unpack (expected " + std::to_string(count) + ", got " +
                                        std::to_string(items.size()) + ")");
        }
        items.push_back(item);
    }
    if (next(it).valid()) raise(PyExc_ValueError, "too many values to unpack (expected " + std::to_string(count) + ")");
    return items;
}

}  // namespace py
