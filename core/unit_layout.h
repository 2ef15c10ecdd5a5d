// Where the purchase screens and the force report show the text fields of a
// vehicle or gun record, and how many columns each text may fill there. The
// screens draw the detail windows from these tables and cut what does not
// fit; the data check warns of every text that would be cut.
#pragma once

#include <span>
#include <string_view>

#include "core/units.h"

namespace core {

// A value that may carry a mark in its last character: "R" anywhere shows
// the text in red without that character; with RorC, a "C" (and no "R")
// shows it in blue the same way.
enum class Mark { None, R, RorC };

// What a marked value shows: the text, shortened by the mark, and its
// colour (-1: the window's own).
struct Shown {
    std::string_view text;
    int colour;
};
Shown shown(const char* text, Mark mark);

// One labelled value of a detail window, 1-based inside the window. A
// field without text is a number (BPV, Note#), written with "%d".
struct DetailField {
    const char* label;
    int label_x, y, value_x;
    const char* field;  // the record field's name
    const char* (*text)(const UnitRecord&);
    Mark mark;
};

struct DetailLayout {
    const char* title;
    int x1, y1, x2, y2;  // the frame on the screen
    int name_x, name_y;  // the name, on light grey, under its "Name:" label
    std::span<const DetailField> fields;
    int cols() const { return x2 - x1 - 1; }
};

const DetailLayout& vehicle_detail();
const DetailLayout& gun_detail();

// Columns a field's value may fill: up to a blank before the next label or
// the name on its row, else to the window's edge. `stop` names what ends it.
int value_cols(const DetailLayout& w, const DetailField& f, const char** stop = nullptr);

// Fixed columns of the list and summary lines and of the force report.
inline constexpr int kListNameCols = 25;  // purchase list row
inline constexpr int kLineNameCols = 20;  // force summary and force report lines
inline constexpr int kListNoteCols = 5;   // note number, list and report
inline constexpr int kListBpvCols = 3;    // BPV in the purchase list

}  // namespace core
