// Constants of the image-download plug-in and the installed-version reader.
#include "pycpp.h"

using py::Obj;

namespace {

const char* const kOpkgInfo = "/var/lib/opkg/info/";
const char* const kNotInstalled = "Not Installed";

// Stored scrambled text: reversed hexadecimal of UTF-8 with five fillers mixed in.
const char* const kUnos =
    "e2375687f6260207f647d2[VGL]475637022316d67696e654{KUN}0227f666023746c6965726<RTI>"
    "0297c647867696e602a337(QPW)567616d6940256e6166727|XJH|f4";
const char* const kFillers[] = {"[VGL]", "{KUN}", "<RTI>", "(QPW)", "|XJH|"};

// The lines of a text file, each with its line end; empty when it cannot be read.
Obj readLines(const Obj& path) {
    try {
        Obj file = py::global("open")(path, "r");
        try {
            Obj lines = file.call("readlines");
            file.call("close");
            return lines;
        } catch (py::Error&) {
            Obj pending = py::take_error();
            file.call("close");
            py::restore_error(pending);
            throw;
        }
    } catch (py::Error&) {
        if (!py::clear_if(PyExc_Exception)) throw;
        return py::list();
    }
}

Obj getVersionFromOpkg(Obj fileName) {
    Obj path = Obj(kOpkgInfo) + py::str(fileName) + ".control";
    for (Obj line : py::iterate(readLines(path))) {
        if (line.call("startswith", "Version:").truthy()) {
            Obj rest = line[py::slice(9, py::None())];
            return rest.call("split", "+")[0].call("strip");
        }
    }
    return kNotInstalled;
}

Obj con_txt(Obj txt) {
    Obj reversed = txt[py::slice(py::None(), py::None(), -1)];
    return py::global("bytes").call("fromhex", reversed).call("decode", "utf-8");
}

void body(Obj) {
    py::import_module("datetime");
    py::set_global("getVersionFromOpkg", py::function("getVersionFromOpkg", {"fileName"}, getVersionFromOpkg));
    py::set_global("con_txt", py::function("con_txt", {"txt"}, con_txt));

    py::set_global("PLUGIN_NAME", "Orvane Images");
    py::set_global("FOLDER_NAME", "OrvaneImages");
    py::set_global("PLUGIN_DESCRIPTION", "Download Orvane Images");
    py::set_global("AUTHOR", "ZEMTA");
    Obj today = py::global("datetime").attr("date").call("today");
    py::set_global("GODINA", py::str(today.attr("year")));
    py::set_global("PLUGIN_PATH", Obj("/usr/lib/enigma2/python/Plugins/Extensions/") +
                                      py::str(py::global("FOLDER_NAME")) + "/");
    py::set_global("FONT_FOLDER", py::str(py::global("PLUGIN_PATH")) + "fonts/");
    py::set_global("PLUGIN_VERSION", py::global("getVersionFromOpkg")("enigma2-plugin-extensions-orvaneimages"));

    py::set_global("unos", kUnos);
    Obj plain = py::global("unos");
    for (const char* filler : kFillers) plain = plain.call("replace", filler, "");
    py::set_global("povuci", py::global("con_txt")(plain));
}

}  // namespace

PY_MODULE(variable, body)
