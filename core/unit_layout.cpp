#include "core/unit_layout.h"

#include <cstring>

namespace core {

Shown shown(const char* text, Mark mark) {
    const std::string_view t(text);
    int colour = -1;
    if (mark != Mark::None && t.find('R') != t.npos)
        colour = 4;
    else if (mark == Mark::RorC && t.find('C') != t.npos)
        colour = 1;
    if (colour < 0 || t.empty()) return {t, -1};
    return {t.substr(0, t.size() - 1), colour};
}

namespace {

#define ZEB_TEXT(f) #f, [](const UnitRecord& u) -> const char* { return u.f; }
#define ZEB_NUMBER(f) #f, nullptr

// In the order the values are written.
constexpr DetailField kVehicle[] = {
    {"Type: ", 3, 1, 9, ZEB_TEXT(type), Mark::None},
    {"BPV: ", 3, 2, 8, ZEB_NUMBER(bpv), Mark::None},
    {"Note#: ", 3, 3, 10, ZEB_NUMBER(note_no), Mark::None},
    {"MA: ", 3, 4, 7, ZEB_TEXT(ma), Mark::R},
    {"SA: ", 30, 4, 35, ZEB_TEXT(sa), Mark::R},
    {"MP: ", 3, 5, 7, ZEB_TEXT(mp), Mark::R},
    {"ROF(IFE): ", 3, 6, 13, ZEB_TEXT(rof), Mark::None},
    {"B#: ", 3, 7, 7, ZEB_TEXT(bd), Mark::RorC},
    {"PP/T#: ", 3, 8, 10, ZEB_TEXT(ppt), Mark::None},
    {"Size: ", 3, 9, 9, ZEB_TEXT(size), Mark::None},
    {"Special: ", 3, 10, 13, ZEB_TEXT(special), Mark::None},
    {"AF: ", 3, 11, 7, ZEB_TEXT(af), Mark::None},
    {"OT: ", 3, 12, 7, ZEB_TEXT(ot), Mark::None},
    {"CS: ", 3, 13, 7, ZEB_TEXT(cs), Mark::R},
    {"GP: ", 3, 14, 7, ZEB_TEXT(gp), Mark::None},
    {"GT: ", 3, 15, 7, ZEB_TEXT(gt), Mark::None},
    {"IF: ", 3, 16, 7, ZEB_TEXT(ifp), Mark::None},
    {"WGT: ", 3, 17, 8, ZEB_TEXT(wgt), Mark::None},
    {"BMG: ", 30, 8, 36, ZEB_TEXT(bmg), Mark::None},
    {"CMG: ", 30, 9, 36, ZEB_TEXT(cmg), Mark::None},
    {"AAMG: ", 30, 10, 37, ZEB_TEXT(aamg), Mark::None},
    {"s#: ", 30, 11, 35, ZEB_TEXT(sn), Mark::None},
    {"sD: ", 30, 12, 35, ZEB_TEXT(sd), Mark::None},
    {"sM#: ", 30, 13, 36, ZEB_TEXT(smn), Mark::None},
};

constexpr DetailField kGun[] = {
    {"Type: ", 3, 1, 9, ZEB_TEXT(type), Mark::None},
    {"BPV: ", 3, 2, 8, ZEB_NUMBER(bpv), Mark::None},
    {"Note#: ", 3, 3, 10, ZEB_NUMBER(note_no), Mark::None},
    {"CSize: ", 3, 4, 10, ZEB_TEXT(ma), Mark::None},
    {"Range: ", 3, 5, 11, ZEB_TEXT(af), Mark::None},
    {"ROF(IFE): ", 3, 6, 12, ZEB_TEXT(rof), Mark::None},
    {"B#: ", 3, 7, 7, ZEB_TEXT(bd), Mark::R},
    {"M#: ", 3, 8, 7, ZEB_TEXT(ppt), Mark::R},
    {"Size: ", 3, 9, 9, ZEB_TEXT(size), Mark::None},
    {"Special: ", 3, 10, 13, ZEB_TEXT(special), Mark::None},
};

#undef ZEB_TEXT
#undef ZEB_NUMBER

constexpr DetailLayout kVehicleWindow{"Detailed Vehicle Info", 10, 2, 70, 22, 25, 2, kVehicle};
constexpr DetailLayout kGunWindow{"Detailed Ordnance Info", 10, 7, 70, 22, 30, 6, kGun};

}  // namespace

const DetailLayout& vehicle_detail() { return kVehicleWindow; }
const DetailLayout& gun_detail() { return kGunWindow; }

int value_cols(const DetailLayout& w, const DetailField& f, const char** stop) {
    int end = w.cols() + 1;
    const char* what = "the window's edge";
    // A blank stays before a label or the name, so that a value never
    // reads as one word with it.
    auto block = [&](int x, int y, const char* name) {
        if (y == f.y && x > f.value_x && x - 1 < end) {
            end = x - 1;
            what = name;
        }
    };
    for (const DetailField& o : w.fields) block(o.label_x, o.y, o.label);
    block(w.name_x, w.name_y - 1, "Name:");
    block(w.name_x, w.name_y, "the name");
    if (stop) *stop = what;
    return end - f.value_x;
}

}  // namespace core
