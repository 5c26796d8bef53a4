// Image cache: copies of the images in the RAM file system, each image loaded once.
#include "solitaire.h"

namespace solitaire {
namespace {

const char* const kRamDisk = "/dev/shm";

Obj osPath() { return py::global("os").attr("path"); }

// Copies every ".png" of the card folder into the RAM folder; returns the
// RAM folder with "/" appended.
Obj copyCardFolder(const Obj& folder) {
    Obj ramFolder = osPath().call("join", kRamDisk, "cards");
    if (!osPath().call("exists", ramFolder).truthy()) py::global("os").call("makedirs", ramFolder);
    for (Obj name : py::iterate(py::global("os").call("listdir", folder))) {
        if (name.call("endswith", ".png").truthy()) {
            py::global("shutil").call("copy2", osPath().call("join", folder, name),
                                      osPath().call("join", ramFolder, name));
        }
    }
    return ramFolder + "/";
}

// Copies one image into the RAM file system unless a copy is already there.
Obj copyImage(const Obj& image) {
    Obj ramPath = osPath().call("join", kRamDisk, osPath().call("basename", image));
    if (!osPath().call("exists", ramPath).truthy()) py::global("shutil").call("copy2", image, ramPath);
    return ramPath;
}

}  // namespace

void prepare_ram_disk(Obj self) {
    Obj cache = self.attr("ram_cache");
    Obj files = self.attr("files_to_cache");
    if (!osPath().call("exists", kRamDisk).truthy()) {
        for (Obj entry : py::iterate(files)) cache.setitem(entry, entry);
        return;
    }
    for (Obj entry : py::iterate(files)) {
        if (!osPath().call("exists", entry).truthy()) continue;
        bool copied = py::suppress([&] {
            cache.setitem(entry, osPath().call("isdir", entry).truthy() ? copyCardFolder(entry) : copyImage(entry));
        });
        if (!copied) cache.setitem(entry, entry);
    }
}

Obj load_pixmap(Obj self, Obj path) {
    Obj cache = self.attr("ram_cache");
    Obj cards = py::global("PATH_CARDS");
    Obj actual = py::contains(path, cards) ? path.call("replace", cards, cache.call("get", cards, cards))
                                       : cache.call("get", path, path);
    Obj pixmaps = self.attr("pixmap_cache");
    if (!py::contains(pixmaps, actual)) {
        pixmaps.setitem(actual, py::global("LoadPixmap")(py::kw("cached", true), py::kw("path", actual)));
    }
    return pixmaps[actual];
}

void cleanup_ram_disk(Obj self) {
    for (Obj copy : py::iterate(self.attr("ram_cache").call("values"))) {
        py::suppress([&] {
            if (!copy.call("startswith", kRamDisk).truthy()) return;
            if (osPath().call("isdir", copy).truthy()) {
                py::global("shutil").call("rmtree", copy);
            } else if (osPath().call("exists", copy).truthy()) {
                py::global("os").call("remove", copy);
            }
        });
    }
}

}  // namespace solitaire
