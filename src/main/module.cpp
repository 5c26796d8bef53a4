// Module set-up: imports, image paths and the game screen class.
#include "solitaire.h"

using py::Obj;

namespace {

// Binds the names that the other files fetch with py::global, such as "os", "Label" and "eTimer".
// Dropping one here shows up only when the code that fetches it runs.
void importNames() {
    py::import_module("os");
    py::import_module("random");
    py::import_module("shutil");
    py::import_from("Screens.Screen", {"Screen"});
    py::import_from("Components.Label", {"Label"});
    py::import_from("Components.Pixmap", {"Pixmap"});
    py::import_from("Tools.LoadPixmap", {"LoadPixmap"});
    py::import_from("enigma", {"eTimer", "ePoint", "eSize"});
    py::import_from("Components.ActionMap", {"ActionMap"});
    py::import_from(".variable", {"PLUGIN_PATH"});
}

// PATH_CARDS needs its closing "/": file names are appended to it directly. The three strings also
// serve as the keys of ram_cache, so they must be used unchanged.
void setImagePaths() {
    Obj pluginPath = py::global("PLUGIN_PATH"_s);
    py::set_global("PATH_CARDS"_s, pluginPath + "/assets/cards/"_s);
    py::set_global("MARKER_SLIKA"_s, pluginPath + "/assets/cursor1.png"_s);
    py::set_global("ZAROBI_SLIKA"_s, pluginPath + "/assets/cursor2.png"_s);
}

void defineScreen() {
    using namespace solitaire;
    py::Class cls("SolitaireTarn", {py::global("Screen"_s)});
    // Layout constants in pixels, read through self by both the skin and the drawing code. The
    // seventh column starts at 330 + 6 * 225 = 1680 and ends at 1860, inside the 1920 wide screen.
    cls.attr("CARD_W", 180)
        .attr("CARD_H", 250)
        .attr("T_START_X", 330)
        .attr("T_START_Y", 350)
        .attr("OFFSET_Y", 35)
        .attr("OFFSET_BACK_Y", 15)
        .attr("GAP_X", 225);
    // Reads back the two entries set above, so it must follow them, and gives a frame of 200 by
    // 270. update_cursor_pos relies on the margin of 20 when it shifts the frame by 10.
    cls.attr("CURSOR_W", cls.entry("CARD_W") + 20).attr("CURSOR_H", cls.entry("CARD_H") + 20);

    // The strings are the real links between methods: self.call, the timers and the key map look
    // them up by name at run time. A renamed entry must be changed in all those places, and the
    // compiler will not point them out. Methods that take more than self list their parameter
    // names.
    cls.def("create_skin", create_skin)
        .def("__init__", {"self", "session"}, init)
        .def("start_game", start_game)
        .def("get_rank_val", {"self", "r"}, get_rank_val)
        .def("start_flip_anim", {"self", "card_id"}, start_flip_anim)
        .def("run_animation", run_animation)
        .def("start_blink_anim", {"self", "card_id"}, start_blink_anim)
        .def("run_blink", run_blink)
        .def("update_dynamic_help", update_dynamic_help)
        .def("handle_ok_short", handle_ok_short)
        .def("handle_ok_long", handle_ok_long)
        .def("place_cards", place_cards)
        .def("return_to_source", return_to_source)
        .def("refresh_ui", refresh_ui)
        .def("update_cursor_pos", update_cursor_pos)
        .def("check_tableau_logic", {"self", "card", "col_idx"}, check_tableau_logic)
        .def("check_foundation_logic", {"self", "card", "f_idx"}, check_foundation_logic)
        .def("check_win", check_win)
        .def("handle_exit", handle_exit)
        .def("handle_reset", handle_reset)
        .def("toggle_pause", toggle_pause)
        .def("handle_deal", handle_deal)
        .def("move_left", move_left)
        .def("move_right", move_right)
        .def("move_up", move_up)
        .def("move_down", move_down)
        .def("update_clock", update_clock)
        .def("_prepare_ram_disk", prepare_ram_disk)
        .def("cleanup_ram_disk", cleanup_ram_disk)
        .def("load_pixmap", {"self", "path"}, load_pixmap);
    cls.build();
}

// The order matters: the paths are built from the imported PLUGIN_PATH, and the class needs the
// imported Screen as its base.
void body(Obj) {
    importNames();
    setImagePaths();
    defineScreen();
}

}  // namespace

PY_MODULE(main, body)
