// The binary nationality data file: its layout (defined once, used by the
// program's reader and the data tool's writer) and a reader that delivers
// the file section by section, in step with the purchase screens.
//
// Encoding: no header, no padding; int16 little-endian two's complement,
// float32 IEEE little-endian, texts in fixed fields ending at the first NUL.
// Sections in order: infantry count and records, vehicle count and records,
// ordnance count and records, 7 armor-leader DRMs (1939..1945), OBA count
// and records, leader ratio, support-weapon count and records.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/force.h"
#include "core/units.h"

namespace files {

// File sizes of the fixed-size records.
inline constexpr std::size_t kInfBytes = 29;
inline constexpr std::size_t kUnitFixedBytes = 259;
inline constexpr std::size_t kUnitMinBytes = kUnitFixedBytes + 6 * (2 + 4);  // every list empty
inline constexpr std::size_t kObaBytes = 206;
inline constexpr std::size_t kSwBytes = 36;

// The one layout definition. An archive provides, each with the field's name
// first (for messages):
//   text(name, char (&)[N]), i16(name, int16_t&),
//   dates(theatre, int16_t (&)[40]) for a date list ended by -1 (at most 40
//   values), rfs(theatre, float (&)[10]) for an RF list ended by 0.0 (at most
//   10 values). The field order and widths are those of the file.
template <class A>
void layout(A& a, core::InfRecord& r) {
    a.text("type", r.type);
    a.text("unit_class", r.unit_class);
    a.i16("mpv", r.mpv);
    for (auto& b : r.bought) a.i16("bought", b);
}

template <class A>
void layout_fixed(A& a, core::UnitRecord& r) {
    a.i16("note_no", r.note_no);
    a.text("name", r.name);
    a.text("wgt", r.wgt);
    a.text("type", r.type);
    a.i16("bpv", r.bpv);
    a.text("size", r.size);
    a.text("af", r.af);
    a.text("ot", r.ot);
    a.text("cs", r.cs);
    a.text("mp", r.mp);
    a.text("gp", r.gp);
    a.text("gt", r.gt);
    a.text("ma", r.ma);
    a.text("sa", r.sa);
    a.text("rof", r.rof);
    a.text("bd", r.bd);
    a.text("ifp", r.ifp);
    a.text("bmg", r.bmg);
    a.text("cmg", r.cmg);
    a.text("aamg", r.aamg);
    a.text("special", r.special);
    a.text("sn", r.sn);
    a.text("sd", r.sd);
    a.text("smn", r.smn);
    a.text("ppt", r.ppt);
}

template <class A>
void layout(A& a, core::UnitRecord& r) {
    layout_fixed(a, r);
    for (int t = 0; t < core::kTheatres; ++t) {
        a.dates(t, r.dates[t]);
        a.rfs(t, r.rf[t]);
    }
}

template <class A>
void layout(A& a, core::ObaRecord& r) {
    a.i16("from_month", r.from_month);
    a.i16("from_year", r.from_year);
    a.i16("to_month", r.to_month);
    a.i16("to_year", r.to_year);
    for (auto& b : r.battery) {
        a.text("battery name", b.name);
        a.i16("battery cost", b.cost);
    }
    for (auto& v : r.battery_bought) a.i16("battery_bought", v);
    for (auto& v : r.module_ammo) a.i16("module_ammo", v);
    a.i16("bombard_boards", r.bombard_boards);
    a.i16("prereg_hexes", r.prereg_hexes);
}

template <class A>
void layout(A& a, core::SwRecord& r) {
    a.text("name", r.name);
    for (auto& v : r.ratio) a.i16("ratio", v);
    a.i16("allowed", r.allowed);
}

// The numbers the purchase computes with, as far as its arithmetic takes
// them: prices are never negative, a support-weapon ratio is a divisor
// (-1: not available that year). The reader refuses a file outside them
// (error 4), and the data tool refuses such a source; it only warns of
// values that are merely unusual (usual::).
struct ValueRange {
    int low, high;
};
inline constexpr ValueRange kMpvRange{0, INT16_MAX};
inline constexpr ValueRange kBpvRange{0, INT16_MAX};
inline constexpr ValueRange kBatteryCostRange{0, INT16_MAX};
inline constexpr ValueRange kArmorDrmRange{INT16_MIN, INT16_MAX};
inline constexpr ValueRange kSwRatioRange{1, INT16_MAX};  // or -1, not available that year
inline constexpr ValueRange kCountRange{0, INT16_MAX};
// The leader determination divides by ten times the ratio, as an int.
inline constexpr float kMinLeaderRatio = 0.1f;
inline constexpr int kMaxLeaderTenths = 2'000'000'000;

// What the bundled data never go beyond; more is allowed but worth a look.
namespace usual {
inline constexpr ValueRange mpv{1, 99};
inline constexpr ValueRange bpv{1, 9999};
inline constexpr ValueRange battery_cost{1, 999};
inline constexpr ValueRange armor_drm{-6, 6};
inline constexpr ValueRange sw_ratio{1, 99};
inline constexpr int records = 1000;
inline constexpr float leader_ratio = 100.0f;
}  // namespace usual

// Empty when the value lies in its range, else what is wrong with it
// ("mpv -5 is outside 0..32767").
std::string range_fault(const std::string& field, int value, ValueRange range);
std::string leader_ratio_fault(float ratio);
std::string sw_ratio_fault(std::int16_t ratio, int year_index);

// The whole content of a nationality file, unfiltered (the data tool's view).
struct NatData {
    std::vector<core::InfRecord> infantry;
    std::vector<core::UnitRecord> vehicles;
    std::vector<core::UnitRecord> ordnance;
    std::array<std::int16_t, 7> armor_drm{};  // 1939..1945
    std::vector<core::ObaRecord> oba;
    float leader_ratio = 1.0f;
    std::vector<core::SwRecord> sw;
    // Source only (a binary file has none): per vehicle and gun, the maker's
    // entry it copies ("German: PzKpfw IVH"), empty for the maker's own.
    std::vector<std::string> vehicle_items;
    std::vector<std::string> ordnance_items;
};

// The file form of a whole nationality (the writer of the data tool).
std::vector<std::uint8_t> encode(const NatData& data);

// Reads a nationality file section by section. Every failure is fatal
// through core::error_fun with the number of the section it happened in:
// 5 infantry, 6 vehicles, 7 ordnance (count below 1, or the file ending
// inside the section), 4 for the later sections (file ending early, a
// negative count), for a count too large for
// the bytes that are left and for any value outside its range above. The
// error carries failure(), where and why it happened, as its reason. The
// sections must be read in order.
class NatFile {
public:
    // Reads "<nationality>.dat" (or any path): error 1 when it is missing or
    // no regular file that can be read, 4 when it is too big.
    static NatFile open(const std::string& path);
    explicit NatFile(std::vector<std::uint8_t> bytes);

    // Sections 1-2; every bought[] 0.
    std::vector<core::InfRecord> read_infantry();

    // Sections 3-4 (vehicles) or 5-6 (ordnance): the records
    // keep() accepts (all when it is empty; the purchase keeps those
    // core::offered() offers the side), in file order, purchased 0. An
    // empty list means none is available.
    core::UnitList read_units(core::UnitKind kind,
                              const std::function<bool(const core::UnitRecord&)>& keep = {});

    // Section 7: the DRMs of 1939..1945.
    std::array<std::int16_t, 7> read_armor_drms();

    // Sections 8-9; empty when the nationality has no OBA. Bought fields 0.
    std::vector<core::ObaRecord> read_oba_data();

    // Section 10.
    float read_leader_ratio();

    // Sections 11-12; allowed 0.
    std::vector<core::SwRecord> read_sw_data();

    // Where the last failure happened, e.g. "vehicles, record 3: file ends early".
    const std::string& failure() const { return failure_; }

    // Oddities the reader repairs silently (a text filling its field without
    // a NUL, bytes after a NUL, purchase counters not 0) are also reported
    // here when a list is given; error marks those a valid file never has.
    struct Note {
        bool error;
        std::string text;
    };
    void collect_notes(std::vector<Note>* notes) { notes_ = notes; }
    void note(bool error, const std::string& text) {
        if (notes_) notes_->push_back({error, context_ + text});
    }
    // Bytes not read yet.
    std::size_t remaining() const { return bytes_.size() - pos_; }

private:
    [[noreturn]] void fail(int error, const std::string& what);
    void expect(int section);

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int next_section_ = 1;
    std::string failure_;
    std::string path_;     // when read from a file: the reason of an error names it
    std::string context_;  // "vehicles, record 3: "
    std::vector<Note>* notes_ = nullptr;
};

struct Decoded {
    NatData data;
    // The notes of the reader, with a last note when bytes follow the last
    // section.
    std::vector<NatFile::Note> notes;
};
// Reads a whole file, unfiltered (the data tool). Failures as above, the
// error's reason being the reader's failure().
Decoded decode(std::vector<std::uint8_t> bytes);

}  // namespace files
