// SubsEngineDVB: the frame-rate ratio, the row list and the status dump.
#include <string>

#include "engine.h"
#include "settings.h"

namespace engine {
namespace {

// [whole, fraction] as whole + fraction / 10000; anything else through float().
Obj list_to_float(const Obj& val) {
    if (val.isinstance(py::global("list")) && py::len(val) == 2) return val[0] + val[1] / 10000.0;
    return py::float_(val);
}

bool near(const Obj& rate, double standard) { return py::abs(rate - standard) < Obj(0.0001); }

// When subtitles and video both run at a standard rate, the viewer's ratio for it.
void applyManualRatio(const Obj& self, const Obj& video, const Obj& subsFps) {
    for (const ManualRatio& ratio : kManualRatios) {
        if (near(video, ratio.rate) && near(subsFps, ratio.rate)) {
            self.set("fpsRatio", list_to_float(dvbSettings().attr(ratio.name).attr("value")));
            return;
        }
    }
}

Obj rowText(const Obj& line) {
    if (!line.call("__contains__", "rows").truthy()) return line.call("get", "text", "");
    Obj texts = py::list();
    for (Obj row : py::iterate(line["rows"])) texts.call("append", row["text"]);
    return Obj("\n").call("join", texts);
}

Obj seconds(const Obj& self, const Obj& ticks) { return ticks / 90000.0 * self.attr("fpsRatio"); }

// Seconds as "HH:MM:SS.mmm", the hours modulo 24.
Obj format_hms_ms(const Obj& timestamp) {
    Obj time = py::global("time");
    Obj clock = time.call("strftime", "%H:%M:%S", time.call("gmtime", py::int_(timestamp)));
    return clock + "." + py::format(py::int_(timestamp % 1 * 1000), "03d");
}

Obj rowLine(const Obj& row) {
    Obj index = py::format(row["index"], "03d");
    Obj start = py::format(format_hms_ms(row["start"]), "<14");
    Obj end = py::format(format_hms_ms(row["end"]), "<14");
    Obj text = row["text"].call("split", "\n")[0].call("strip");
    return Obj("#") + index + " | Start: " + start + " | End: " + end + " | Text: " + text;
}

void printFirstRows(const Obj& rows) {
    if (!rows.truthy()) {
        py::print("Lista titlova nije dostupna ili je prazna.");
        return;
    }
    py::print("\n--- Prvih 5 korigiranih titlova (Start/End Time) ---");
    for (Obj row : py::iterate(rows[py::slice(py::None(), 5)])) py::print(rowLine(row));
}

}  // namespace

Obj getSubtitlesList(Obj self) {
    Obj rows = py::list();
    if (noLines(self)) return rows;
    long index = 0;
    for (Obj line : py::iterate(self.attr("subsList"))) {
        rows.call("append", py::dict({{"index", index++},
                                      {"text", rowText(line)},
                                      {"start", seconds(self, line["start"])},
                                      {"end", seconds(self, line["end"])}}));
    }
    return rows;
}

void print_current_fps_status(Obj self) {
    Obj rows = self.call("getSubtitlesList");
    Obj rule = std::string(70, '-');
    py::print(rule);
    Obj clock = py::global("time").call("strftime", "%H:%M:%S");
    py::print(Obj("[") + clock + "] --- DEBUG STATUS FPS & RATIO ---");
    py::print(Obj("Video FPS (Detected): ") + py::format(py::global("getFps")(self.attr("session")), ".3f"));
    Obj subsFps = self.attr("nominalSubsFps");
    if (subsFps.is_none()) subsFps = self.call("getSubsFps");
    py::print(Obj("Subs FPS (Nominal/Set): ") + py::format(subsFps, ".3f"));
    py::print(Obj("Calculated FPS Ratio: ") + py::format(self.attr("fpsRatio"), ".4f"));
    printFirstRows(rows);
    py::print(rule);
}

void setSubsFps(Obj self, Obj subsFps) {
    self.set("nominalSubsFps", subsFps);
    py::print(Obj("[SubsEngineDVB] setSubsFps - setting fps to ") + py::str(subsFps));
    Obj video = py::global("getFps")(self.attr("session"));
    if (video.is_none()) {
        py::print("[SubsEngineDVB] setSubsFps - cannot get video fps!");
        return;
    }
    stopTimers(self);
    self.set("fpsRatio", subsFps / py::float_(video));
    applyManualRatio(self, video, subsFps);
    showMoved(self);
    if (self.attr("subsList").truthy()) self.call("print_current_fps_status");
}

Obj getSubsFps(Obj self) {
    Obj video = py::global("getFps")(self.attr("session"));
    if (video.is_none()) return py::None();
    return py::global("fps_float")(self.attr("fpsRatio") * video);
}

}  // namespace engine
