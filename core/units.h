// Records of a force purchase read from a nationality data file and from
// fort.dat. Text fields are fixed-size and always NUL-terminated in memory.
// The file layout is defined once in files/natfile.h; these structs are the
// in-memory form and may carry fields the file does not have.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <utility>

namespace core {

// One infantry type.
struct InfRecord {
    char type[8] = "";
    char unit_class[3] = "";               // "E", "SS", "C", "P" have rules of their own
    std::int16_t mpv = 0;                  // points of one squad
    std::array<std::int16_t, 8> bought{};  // squads per capability class 0..7
};

inline constexpr int kTheatres = 6;
inline constexpr int kMaxDates = 40;  // date values per theatre, the -1 included
inline constexpr int kMaxRfs = 10;    // RF values per theatre, the 0.0 included

// One vehicle or ordnance piece. For ordnance af holds the range, ma the
// crew size and ppt the M#.
struct UnitRecord {
    std::int16_t note_no = 0;
    char name[35] = "";
    char wgt[5] = "";
    char type[6] = "";
    std::int16_t bpv = 0;
    char size[5] = "";
    char af[10] = "";
    char ot[5] = "";
    char cs[6] = "";
    char mp[10] = "";
    char gp[5] = "";
    char gt[5] = "";
    char ma[20] = "";
    char sa[20] = "";
    char rof[8] = "";
    char bd[8] = "";
    char ifp[3] = "";
    char bmg[8] = "";
    char cmg[8] = "";
    char aamg[8] = "";
    char special[30] = "";
    char sn[10] = "";
    char sd[10] = "";
    char smn[10] = "";
    char ppt[20] = "";
    // Per theatre code: groups of from-month, from-year, to-month, to-year,
    // ended by -1; and the RF of each group, ended by 0.0.
    std::int16_t dates[kTheatres][kMaxDates] = {};
    float rf[kTheatres][kMaxRfs] = {};
    std::int16_t purchased = 0;
    UnitRecord* prev = nullptr;
    UnitRecord* next = nullptr;
};

// One 2d6 entry of an OBA table.
struct ObaBattery {
    char name[10] = "";  // description with its notes marks, e.g. "80mm M"
    std::int16_t cost = 0;
};

// One OBA table, valid from_month/from_year through to_month/to_year.
struct ObaRecord {
    std::int16_t from_month = 0;
    std::int16_t from_year = 0;
    std::int16_t to_month = 0;
    std::int16_t to_year = 0;
    std::array<ObaBattery, 11> battery{};           // index = 2d6 roll - 2
    std::array<std::int16_t, 11> battery_bought{};  // modules bought per entry
    std::array<std::int16_t, 20> module_ammo{};     // 0 Scarce, 1 Normal, 2 Plentiful
    std::int16_t bombard_boards = 0;
    std::int16_t prereg_hexes = 0;
    // Not in the file: the battery entry (2d6 roll - 2) of each bought
    // module, parallel to module_ammo, so reports pair them exactly.
    std::array<std::int16_t, 20> module_battery{};
};

// One support weapon.
struct SwRecord {
    char name[20] = "";  // a name containing "E " is rationed by assault-engineer equivalents
    std::array<std::int16_t, 7> ratio{};  // 1939..1945: squad equivalents per weapon, -1 none
    std::int16_t allowed = 0;
};

// One fortification of fort.dat.
struct FortRecord {
    char name[80] = "";
    std::int16_t bpv = 0;
    std::int16_t purchased = 0;
    FortRecord* next = nullptr;
    FortRecord* prev = nullptr;
};

// Owner of a doubly linked list of records in file order. The records keep
// their addresses for the life of the list (and across moves of it), and
// their prev/next links are maintained here: screens walk them directly.
template <class R>
class RecordList {
public:
    RecordList() = default;
    RecordList(RecordList&&) noexcept = default;
    RecordList& operator=(RecordList&&) noexcept = default;
    RecordList(const RecordList&) = delete;
    RecordList& operator=(const RecordList&) = delete;

    R* first() { return nodes_.empty() ? nullptr : &nodes_.front(); }
    R* last() { return nodes_.empty() ? nullptr : &nodes_.back(); }
    const R* first() const { return nodes_.empty() ? nullptr : &nodes_.front(); }
    const R* last() const { return nodes_.empty() ? nullptr : &nodes_.back(); }
    std::int16_t count() const { return static_cast<std::int16_t>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }

    // Appends a copy of r, linked after the current last record.
    R& push_back(const R& r) {
        R* before = last();
        nodes_.push_back(r);
        R& added = nodes_.back();
        added.prev = before;
        added.next = nullptr;
        if (before) before->next = &added;
        return added;
    }
    // Appends a default record, linked after the current last one, for a
    // reader to fill in place.
    R& emplace_back() {
        R* before = last();
        R& added = nodes_.emplace_back();
        added.prev = before;
        if (before) before->next = &added;
        return added;
    }
    // Removes the last record.
    void pop_back() {
        nodes_.pop_back();
        if (R* l = last()) l->next = nullptr;
    }
    R& back() { return nodes_.back(); }
    void clear() { nodes_.clear(); }

private:
    std::deque<R> nodes_;
};

using UnitList = RecordList<UnitRecord>;

// The two lists of UnitRecords: their own sections of a nationality file,
// their own purchase screens.
enum class UnitKind { Vehicle, Ordnance };
using FortList = RecordList<FortRecord>;

// The German anti-tank surcharge added to every squad's price, 0..3, for a
// nationality at a date (two-digit year): 0 for every nationality but
// exactly "German".
std::int16_t pf_range_for(const char* nationality, int year, int month);

// Turns every '_' of the text into a blank, within its first 80 characters.
void strip_under(char* text);

}  // namespace core
