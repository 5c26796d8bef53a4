// Constants of the image-download plug-in and the installed-version reader.
#include "pycpp.h"

using py::Obj;

namespace {

constexpr auto kOpkgInfo = "/var/lib/opkg/info/"_s;
constexpr auto kNotInstalled = "Not Installed"_s;

// Stored scrambled text: reversed hexadecimal of UTF-8 with five fillers mixed in.
constexpr auto kUnos =
    "e2375687f6260207f647d2[VGL]475637022316d67696e654{KUN}0227f666023746c6965726<RTI>"
    "0297c647867696e602a337(QPW)567616d6940256e6166727|XJH|f4"_s;
const py::Text kFillers[] = {"[VGL]", "{KUN}", "<RTI>", "(QPW)", "|XJH|"};

// The lines of a text file, each with its line end; empty when it cannot be read.
Obj readLines(const Obj& path) {
    return py::except_(
        PyExc_Exception,
        [&] {
            Obj file = py::global("open"_s)(path, "r"_s);
            return py::finally([&] { return file.call("readlines"_s); }, [&] { file.call("close"_s); });
        },
        [](Obj) { return py::list(); });
}

Obj getVersionFromOpkg(Obj fileName) {
    Obj path = kOpkgInfo + py::str(fileName) + ".control"_s;
    for (Obj line : py::iterate(readLines(path))) {
        if (py::startswith(line, "Version:"_s)) {
            Obj rest = line[py::slice(9, py::None())];
            return rest.call("split"_s, "+"_s)[0].call("strip"_s);
        }
    }
    return kNotInstalled;
}

Obj con_txt(Obj txt) {
    Obj reversed = txt[py::slice(py::None(), py::None(), -1)];
    return py::global("bytes"_s).call("fromhex"_s, reversed).call("decode"_s, "utf-8"_s);
}

void body(Obj) {
    py::import_module("datetime");
    py::set_global("getVersionFromOpkg"_s, py::function("getVersionFromOpkg", {"fileName"}, getVersionFromOpkg));
    py::set_global("con_txt"_s, py::function("con_txt", {"txt"}, con_txt));

    py::set_global("PLUGIN_NAME"_s, "Orvane Images"_s);
    py::set_global("FOLDER_NAME"_s, "OrvaneImages"_s);
    py::set_global("PLUGIN_DESCRIPTION"_s, "Download Orvane Images"_s);
    py::set_global("AUTHOR"_s, "ZEMTA"_s);
    Obj today = py::global("datetime"_s).attr("date"_s).call("today"_s);
    py::set_global("GODINA"_s, py::str(today.attr("year"_s)));
    py::set_global("PLUGIN_PATH"_s,
                   "/usr/lib/enigma2/python/Plugins/Extensions/"_s + py::str(py::global("FOLDER_NAME"_s)) + "/"_s);
    py::set_global("FONT_FOLDER"_s, py::str(py::global("PLUGIN_PATH"_s)) + "fonts/"_s);
    py::set_global("PLUGIN_VERSION"_s, py::global("getVersionFromOpkg"_s)("enigma2-plugin-extensions-orvaneimages"_s));

    py::set_global("unos"_s, kUnos);
    Obj plain = py::global("unos"_s);
    for (const py::Text& filler : kFillers) plain = py::replace(plain, filler, ""_s);
    py::set_global("povuci"_s, py::global("con_txt"_s)(plain));
}

}  // namespace

PY_MODULE(variable, body)
