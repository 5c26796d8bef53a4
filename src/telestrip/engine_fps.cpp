// SubsEngineDVB: the frame-rate ratio, the row list and the status dump.
#include <limits>
#include <string>

#include "engine.h"
#include "settings.h"

namespace engine {
namespace {

// [whole, fraction] as whole + fraction / 10000; anything else through float().
Obj list_to_float(const Obj& val) {
    // For example [1, 427] gives 1 + 427 / 10000.0 = 1.0427.
    if (val.isinstance(py::global("list"_s)) && py::len(val) == 2) return val[0] + val[1] / 10000.0_n;
    return py::float_(val);
}

// The video's frame rate; None when it is none a ratio can be taken from:
// no answer, 0, a negative number, NaN or infinity.
Obj videoFps(const Obj& self) {
    Obj video = py::global("getFps"_s)(self.attr("session"_s));
    // None is tested first because Python cannot order it against a number. NaN fails both
    // comparisons and so lands here as well.
    if (video.is_none() || !(video > 0_n && video < Obj(std::numeric_limits<double>::infinity()))) {
        return py::None();
    }
    return video;
}

// The margin lets slightly different spellings of a rate match: 23.976 and 24000/1001 differ by
// about 0.00002.
bool near(const Obj& rate, double standard) { return py::abs(rate - standard) < 0.0001_n; }

// When subtitles and video both run at a standard rate, the viewer's ratio for it.
void applyManualRatio(const Obj& self, const Obj& video, const Obj& subsFps) {
    // Overrides the ratio setSubsFps has just stored, which for two equal rates is about 1. The
    // first matching entry wins; with no match the computed ratio stays.
    for (const ManualRatio& ratio : kManualRatios) {
        if (near(video, ratio.rate) && near(subsFps, ratio.rate)) {
            self.set("fpsRatio"_s, list_to_float(dvbSettings().attr(ratio.name).attr("value"_s)));
            return;
        }
    }
}

Obj rowText(const Obj& line) {
    // A line without "rows" gives its "text", or an empty string when it has neither.
    if (!py::contains(line, "rows"_s)) return py::get(line, "text"_s, ""_s);
    Obj texts = py::list();
    for (Obj row : py::iterate(line["rows"_s])) py::append(texts, row["text"_s]);
    return Obj("\n"_s).call("join"_s, texts);
}

// ticks / 90000.0 * ratio
Obj seconds(const Obj& ticks, const Obj& ratio) {
    using py::typed::Number;
    // 90000 ticks make one second: 450000 ticks at a ratio of 0.96 give 4.8.
    return (Number(ticks) / Number(90000.0) * Number(ratio)).object();
}

// Seconds as "HH:MM:SS.mmm", the hours modulo 24.
Obj format_hms_ms(const Obj& timestamp) {
    Obj time = py::global("time"_s);
    // gmtime keeps the local time zone out of what is really a duration. 3725.5 becomes 01:02:05
    // here, and the next line adds .500, cut rather than rounded to whole milliseconds.
    Obj clock = time.call("strftime"_s, "%H:%M:%S"_s, time.call("gmtime"_s, py::int_(timestamp)));
    return clock + "."_s + py::format(py::int_(timestamp % 1 * 1000_n), "03d"_s);
}

Obj rowLine(const Obj& row) {
    Obj index = py::format(row["index"_s], "03d"_s);
    // The time is 12 characters long, so padding to 14 leaves two spaces before the next column.
    Obj start = py::format(format_hms_ms(row["start"_s]), "<14"_s);
    Obj end = py::format(format_hms_ms(row["end"_s]), "<14"_s);
    // Only the first line of a multi-line subtitle is printed, to keep one row per subtitle.
    Obj text = row["text"_s].call("split"_s, "\n"_s)[0].call("strip"_s);
    return "#"_s + index + " | Start: "_s + start + " | End: "_s + end + " | Text: "_s + text;
}

void printFirstRows(const Obj& rows) {
    if (!rows.truthy()) {
        py::print("Lista titlova nije dostupna ili je prazna."_s);
        return;
    }
    py::print("\n--- Prvih 5 korigiranih titlova (Start/End Time) ---"_s);
    // The slice simply gives fewer rows when the list is shorter than five.
    for (Obj row : py::iterate(rows[py::slice(py::None(), 5)])) py::print(rowLine(row));
}

// A line's row, its times scaled by fpsRatio as it stands for this row.
Obj row(const Obj& self, long index, const Obj& line) {
    Obj text = rowText(line);
    Obj start = line["start"_s];
    Obj ratio = self.attr("fpsRatio"_s);
    return py::dict({{"index"_s, index},
                     {"text"_s, text},
                     {"start"_s, seconds(start, ratio)},
                     {"end"_s, seconds(line["end"_s], ratio)}});
}

}  // namespace

Obj getSubtitlesList(Obj self) {
    Obj rows = py::list();
    // The caller gets an empty list rather than None, which printFirstRows reports as unavailable
    // or empty.
    if (noLines(self)) return rows;
    long index = 0;
    for (Obj line : py::iterate(self.attr("subsList"_s))) py::append(rows, row(self, index++, line));
    return rows;
}

void print_current_fps_status(Obj self) {
    // Fetched before anything is printed, so a failure while building the rows leaves no
    // half-written report.
    Obj rows = self.call("getSubtitlesList"_s);
    Obj rule = std::string(70, '-');
    py::print(rule);
    Obj clock = py::global("time"_s).call("strftime"_s, "%H:%M:%S"_s);
    py::print("["_s + clock + "] --- DEBUG STATUS FPS & RATIO ---"_s);
    // Formats the raw getFps answer as a number, so a video rate must be available; setSubsFps
    // checks that before it calls this method.
    py::print("Video FPS (Detected): "_s + py::format(py::global("getFps"_s)(self.attr("session"_s)), ".3f"_s));
    Obj subsFps = self.attr("nominalSubsFps"_s);
    // Until setSubsFps has run there is no nominal rate, so it is worked back from the current
    // ratio.
    if (subsFps.is_none()) subsFps = self.call("getSubsFps"_s);
    py::print("Subs FPS (Nominal/Set): "_s + py::format(subsFps, ".3f"_s));
    py::print("Calculated FPS Ratio: "_s + py::format(self.attr("fpsRatio"_s), ".4f"_s));
    printFirstRows(rows);
    py::print(rule);
}

void setSubsFps(Obj self, Obj subsFps) {
    // Kept even when the video rate turns out to be unusable; in that case the ratio, the timers
    // and the display stay untouched.
    self.set("nominalSubsFps"_s, subsFps);
    py::print("[SubsEngineDVB] setSubsFps - setting fps to "_s + py::str(subsFps));
    Obj video = videoFps(self);
    if (video.is_none()) {
        py::print("[SubsEngineDVB] setSubsFps - cannot get video fps!"_s);
        return;
    }
    // Running timers were set with the old ratio, so they are stopped before it changes; showMoved
    // starts the hide timer afresh unless paused.
    stopTimers(self);
    // Subtitles at 25 on a 23.976 video give 25 / 23.976 = 1.0427, which stretches every time by
    // about 4 percent.
    self.set("fpsRatio"_s, subsFps / py::float_(video));
    applyManualRatio(self, video, subsFps);
    showMoved(self);
    if (self.attr("subsList"_s).truthy()) self.call("print_current_fps_status"_s);
}

Obj getSubsFps(Obj self) {
    Obj video = videoFps(self);
    if (video.is_none()) return py::None();
    // The reverse of the division in setSubsFps: 1.0427 * 23.976 is about 25. With a manual ratio
    // in force the result follows that ratio, not the nominal rate.
    return py::global("fps_float"_s)(self.attr("fpsRatio"_s) * video);
}

}  // namespace engine
