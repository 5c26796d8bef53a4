// Image cache: copies of the images in the RAM file system, each image loaded once.
#include "solitaire.h"

namespace solitaire {
namespace {

// Also the prefix by which cleanup_ram_disk tells copies from original images.
const char* const kRamDisk = "/dev/shm";

Obj osPath() { return py::global("os"_s).attr("path"_s); }

// Copies every ".png" of the card folder into the RAM folder; returns the
// RAM folder with "/" appended.
Obj copyCardFolder(const Obj& folder) {
    Obj ramFolder = osPath().call("join"_s, kRamDisk, "cards"_s);
    if (!osPath().call("exists"_s, ramFolder).truthy()) py::global("os"_s).call("makedirs"_s, ramFolder);
    for (Obj name : py::iterate(py::global("os"_s).call("listdir"_s, folder))) {
        if (name.call("endswith"_s, ".png"_s).truthy()) {
            py::global("shutil"_s)
                .call("copy2"_s, osPath().call("join"_s, folder, name), osPath().call("join"_s, ramFolder, name));
        }
    }
    // PATH_CARDS ends in "/" as well, so load_pixmap can swap one prefix for the other without
    // touching the file name.
    return ramFolder + "/"_s;
}

// Copies one image into the RAM file system unless a copy is already there.
Obj copyImage(const Obj& image) {
    // Uses the base name alone, so images from different folders must not share a file name.
    Obj ramPath = osPath().call("join"_s, kRamDisk, osPath().call("basename"_s, image));
    if (!osPath().call("exists"_s, ramPath).truthy()) py::global("shutil"_s).call("copy2"_s, image, ramPath);
    return ramPath;
}

}  // namespace

// Fills ram_cache with original path -> path to read from. Without the RAM folder every entry maps
// to itself, so load_pixmap needs no separate case.
void prepare_ram_disk(Obj self) {
    Obj cache = self.attr("ram_cache"_s);
    Obj files = self.attr("files_to_cache"_s);
    if (!osPath().call("exists"_s, kRamDisk).truthy()) {
        for (Obj entry : py::iterate(files)) cache.setitem(entry, entry);
        return;
    }
    for (Obj entry : py::iterate(files)) {
        // A missing entry gets no key. load_pixmap then falls back to the path it was asked for.
        if (!osPath().call("exists"_s, entry).truthy()) continue;
        bool copied = py::suppress([&] {
            cache.setitem(entry, osPath().call("isdir"_s, entry).truthy() ? copyCardFolder(entry) : copyImage(entry));
        });
        // A copy that fails raises before setitem is reached, so the entry is mapped to its
        // original here and the screen still finds its images.
        if (!copied) cache.setitem(entry, entry);
    }
}

Obj load_pixmap(Obj self, Obj path) {
    Obj cache = self.attr("ram_cache"_s);
    Obj cards = py::global("PATH_CARDS"_s);
    // Card images are cached as a folder, so their prefix is replaced: the cards path plus
    // "10H.png" becomes "/dev/shm/cards/10H.png". The cursor images are looked up by their full
    // path.
    Obj actual = py::contains(path, cards) ? py::replace(path, cards, py::get(cache, cards, cards))
                                           : py::get(cache, path, path);
    Obj pixmaps = self.attr("pixmap_cache"_s);
    // Each refresh asks for the image of every card it draws, so a path is loaded on first use and
    // taken from this dict afterwards.
    if (!py::contains(pixmaps, actual)) {
        pixmaps.setitem(actual, py::global("LoadPixmap"_s)(py::kw("cached"_s, true), py::kw("path"_s, actual)));
    }
    return pixmaps[actual];
}

// Run this last, just before closing: ram_cache keeps pointing at the deleted copies, so an image
// not loaded by then could no longer be read. Each entry has its own suppress, so one failed
// deletion does not stop the rest.
void cleanup_ram_disk(Obj self) {
    for (Obj copy : py::iterate(self.attr("ram_cache"_s).call("values"_s))) {
        py::suppress([&] {
            // Entries that could not be copied map to the original files. This test keeps those
            // from being deleted.
            if (!copy.call("startswith"_s, kRamDisk).truthy()) return;
            if (osPath().call("isdir"_s, copy).truthy()) {
                py::global("shutil"_s).call("rmtree"_s, copy);
            } else if (osPath().call("exists"_s, copy).truthy()) {
                py::global("os"_s).call("remove"_s, copy);
            }
        });
    }
}

}  // namespace solitaire
