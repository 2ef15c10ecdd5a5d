#include "files/natfile.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "core/errors.h"
#include "core/leaders.h"
#include "core/rarity.h"
#include "files/file_read.h"

namespace files {

namespace {

struct ShortRead {};

std::int16_t get_i16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

float get_f32(const std::uint8_t* p) {
    std::uint32_t u = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// Reads fields from a byte buffer; throws ShortRead at the end of the data.
class InArchive {
public:
    InArchive(const std::vector<std::uint8_t>& b, std::size_t& pos, NatFile* nf = nullptr)
        : b_(b), pos_(pos), nf_(nf) {}

    template <std::size_t N>
    void text(const char* field, char (&dst)[N]) {
        const std::uint8_t* p = take(N);
        std::size_t len = 0;
        while (len < N && p[len] != 0) ++len;
        if (nf_ && len == N)
            nf_->note(true, std::string(field) + ": text fills its " + std::to_string(N) +
                                " bytes without a NUL; its last character is dropped");
        else if (nf_)
            for (std::size_t i = len; i < N; ++i)
                if (p[i] != 0) {
                    nf_->note(false, std::string(field) + ": bytes after the NUL are not 0");
                    break;
                }
        if (len == N) len = N - 1;  // the last byte is always the NUL in memory
        std::memset(dst, 0, N);
        std::memcpy(dst, p, len);
    }
    void i16(const char*, std::int16_t& v) { v = get_i16(take(2)); }
    void f32(float& v) { v = get_f32(take(4)); }
    void dates(int, std::int16_t (&d)[core::kMaxDates]) {
        for (auto& v : d) v = 0;
        for (int i = 0; i < core::kMaxDates; ++i) {
            d[i] = get_i16(take(2));
            if (d[i] == -1) break;
        }
    }
    void rfs(int, float (&r)[core::kMaxRfs]) {
        for (auto& v : r) v = 0.0f;
        for (int i = 0; i < core::kMaxRfs; ++i) {
            f32(r[i]);
            if (r[i] == 0.0f) break;
        }
    }

private:
    const std::uint8_t* take(std::size_t n) {
        if (b_.size() - pos_ < n) throw ShortRead{};
        const std::uint8_t* p = b_.data() + pos_;
        pos_ += n;
        return p;
    }
    const std::vector<std::uint8_t>& b_;
    std::size_t& pos_;
    NatFile* nf_;
};

class OutArchive {
public:
    explicit OutArchive(std::vector<std::uint8_t>& out) : out_(out) {}

    template <std::size_t N>
    void text(const char*, const char (&src)[N]) {
        std::size_t len = 0;
        while (len < N - 1 && src[len] != 0) ++len;
        out_.insert(out_.end(), src, src + len);
        out_.insert(out_.end(), N - len, 0);
    }
    void i16(const char*, std::int16_t v) { i16(v); }
    void i16(std::int16_t v) {
        auto u = static_cast<std::uint16_t>(v);
        out_.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out_.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    void f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void dates(int, const std::int16_t (&d)[core::kMaxDates]) {
        for (int i = 0; i < core::kMaxDates; ++i) {
            i16(d[i]);
            if (d[i] == -1) break;
        }
    }
    void rfs(int, const float (&r)[core::kMaxRfs]) {
        for (int i = 0; i < core::kMaxRfs; ++i) {
            f32(r[i]);
            if (r[i] == 0.0f) break;
        }
    }

private:
    std::vector<std::uint8_t>& out_;
};

template <class R>
void write(std::vector<std::uint8_t>& out, const R& r) {
    OutArchive a(out);
    layout(a, const_cast<R&>(r));  // the writer only reads the record
}

void write_count(std::vector<std::uint8_t>& out, std::size_t n) {
    OutArchive(out).i16(static_cast<std::int16_t>(n));
}

const char* section_name(core::UnitKind kind) {
    return kind == core::UnitKind::Vehicle ? "vehicles" : "ordnance";
}

// The data tool's form of a unit section: records by index, unlinked.
std::vector<core::UnitRecord> as_vector(const core::UnitList& list) {
    std::vector<core::UnitRecord> out;
    out.reserve(static_cast<std::size_t>(list.count()));
    for (const core::UnitRecord* r = list.first(); r; r = r->next) {
        out.push_back(*r);
        out.back().prev = out.back().next = nullptr;
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> encode(const NatData& d) {
    std::vector<std::uint8_t> out;
    write_count(out, d.infantry.size());
    for (const auto& r : d.infantry) write(out, r);
    write_count(out, d.vehicles.size());
    for (const auto& r : d.vehicles) write(out, r);
    write_count(out, d.ordnance.size());
    for (const auto& r : d.ordnance) write(out, r);
    OutArchive a(out);
    for (auto v : d.armor_drm) a.i16(v);
    write_count(out, d.oba.size());
    for (const auto& r : d.oba) write(out, r);
    a.f32(d.leader_ratio);
    write_count(out, d.sw.size());
    for (const auto& r : d.sw) write(out, r);
    return out;
}

std::string range_fault(const std::string& field, int value, ValueRange range) {
    if (value >= range.low && value <= range.high) return {};
    return field + " " + std::to_string(value) + " is outside " + std::to_string(range.low) + ".." +
           std::to_string(range.high);
}

std::string leader_ratio_fault(float ratio) {
    // Below 0.1 the leader determination would divide by zero; beyond the
    // top its scaling to an integer would overflow.
    char text[96];
    if (std::isnan(ratio)) return "leader ratio is not a number";
    if (ratio >= kMinLeaderRatio && static_cast<double>(ratio) * 10.0 <= kMaxLeaderTenths) return {};
    std::snprintf(text, sizeof text, "leader ratio %g is outside %g..%d", static_cast<double>(ratio),
                  static_cast<double>(kMinLeaderRatio), kMaxLeaderTenths / 10);
    return text;
}

std::string sw_ratio_fault(std::int16_t ratio, int year_index) {
    // 0 would divide by zero, below -1 would allow a negative number.
    if (ratio == -1) return {};
    return range_fault("ratio for 19" + std::to_string(39 + year_index), ratio, kSwRatioRange);
}

NatFile NatFile::open(const std::string& path) {
    const std::vector<char> text = read_data_file(path, kMaxNatFileBytes, 1, 4);
    NatFile nf(std::vector<std::uint8_t>(text.begin(), text.end()));
    nf.path_ = path;
    return nf;
}

NatFile::NatFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

void NatFile::fail(int error, const std::string& what) {
    failure_ = what;
    core::error_fun(error, path_.empty() ? what : path_ + ": " + what);
}

void NatFile::expect(int section) {
    if (next_section_ != section) throw std::logic_error("nationality file sections read out of order");
}

namespace {

// A count read at the start of a section, checked against the bytes left.
struct CountCheck {
    const char* section;
    int error;
    int min;
    std::size_t record_bytes;  // smallest size of one record
};

}  // namespace

static std::int16_t read_count(NatFile& nf, std::vector<std::uint8_t>& bytes, std::size_t& pos,
                               const CountCheck& c,
                               const std::function<void(int, const std::string&)>& fail) {
    std::int16_t n = 0;
    try {
        InArchive(bytes, pos).i16("count", n);
    } catch (const ShortRead&) {
        fail(c.error, std::string(c.section) + " count: file ends early");
    }
    if (n < c.min)
        fail(c.error, range_fault(std::string(c.section) + " count", n, {c.min, kCountRange.high}));
    if (static_cast<std::size_t>(n) * c.record_bytes > nf.remaining())
        fail(c.error, std::string(c.section) + " count " + std::to_string(n) +
                          ": file ends early (its records need at least " +
                          std::to_string(n * c.record_bytes) + " bytes, " + std::to_string(nf.remaining()) +
                          " are left)");
    return n;
}

std::vector<core::InfRecord> NatFile::read_infantry() {
    expect(1);
    auto f = [this](int e, const std::string& w) { fail(e, w); };
    const std::int16_t n = read_count(*this, bytes_, pos_, {"infantry", 5, 1, kInfBytes}, f);
    std::vector<core::InfRecord> out(static_cast<std::size_t>(n));
    InArchive a(bytes_, pos_, this);
    for (int i = 0; i < n; ++i) {
        context_ = "infantry, record " + std::to_string(i + 1) + ": ";
        try {
            layout(a, out[i]);
        } catch (const ShortRead&) {
            fail(5, context_ + "file ends early");
        }
        if (auto fault = range_fault("mpv", out[i].mpv, kMpvRange); !fault.empty()) fail(4, context_ + fault);
        for (auto b : out[i].bought)
            if (b != 0) {
                note(true, "bought: not 0 in the file");
                break;
            }
        out[i].bought.fill(0);
    }
    context_.clear();
    next_section_ = 3;
    return out;
}

core::UnitList NatFile::read_units(core::UnitKind kind,
                                   const std::function<bool(const core::UnitRecord&)>& keep) {
    const bool vehicles = kind == core::UnitKind::Vehicle;
    const int section = vehicles ? 3 : 5;
    const int error = vehicles ? 6 : 7;
    expect(section);
    auto f = [this](int e, const std::string& w) { fail(e, w); };
    const std::int16_t n = read_count(*this, bytes_, pos_, {section_name(kind), error, 1, kUnitMinBytes}, f);
    core::UnitList out;
    InArchive a(bytes_, pos_, this);
    // Each record is read where it stays; a rejected one's place takes the next.
    bool spare = false;
    for (int i = 0; i < n; ++i) {
        core::UnitRecord& r = spare ? out.back() : out.emplace_back();
        context_ = std::string(section_name(kind)) + ", record " + std::to_string(i + 1) + ": ";
        try {
            layout(a, r);  // every field of the file form, texts and lists cleared first
        } catch (const ShortRead&) {
            fail(error, context_ + "file ends early");
        }
        if (auto fault = range_fault("bpv", r.bpv, kBpvRange); !fault.empty()) fail(4, context_ + fault);
        r.purchased = 0;
        spare = keep && !keep(r);
    }
    if (spare) out.pop_back();
    context_.clear();
    next_section_ = section + 2;
    return out;
}

std::array<std::int16_t, 7> NatFile::read_armor_drms() {
    expect(7);
    std::array<std::int16_t, 7> d{};
    try {
        InArchive a(bytes_, pos_);
        for (auto& v : d) a.i16("DRM", v);
    } catch (const ShortRead&) {
        fail(4, "armor-leader DRMs: file ends early");
    }
    next_section_ = 8;
    return d;
}

std::vector<core::ObaRecord> NatFile::read_oba_data() {
    expect(8);
    auto f = [this](int e, const std::string& w) { fail(e, w); };
    const std::int16_t n = read_count(*this, bytes_, pos_, {"OBA", 4, 0, kObaBytes}, f);
    std::vector<core::ObaRecord> out(static_cast<std::size_t>(n));
    InArchive a(bytes_, pos_, this);
    for (int i = 0; i < n; ++i) {
        context_ = "OBA, table " + std::to_string(i + 1) + ": ";
        try {
            layout(a, out[i]);
        } catch (const ShortRead&) {
            fail(4, context_ + "file ends early");
        }
        core::ObaRecord& o = out[i];
        for (std::size_t b = 0; b < o.battery.size(); ++b)
            if (auto fault = range_fault("battery cost", o.battery[b].cost, kBatteryCostRange);
                !fault.empty())
                fail(4, context_ + "battery for roll " + std::to_string(b + 2) + ": " + fault);
        bool dirty = o.bombard_boards != 0 || o.prereg_hexes != 0;
        for (auto v : o.battery_bought) dirty = dirty || v != 0;
        for (auto v : o.module_ammo) dirty = dirty || v != 0;
        if (dirty) note(true, "purchase counters not 0 in the file");
        // Purchase state starts empty whatever the file holds.
        o.battery_bought.fill(0);
        o.module_ammo.fill(0);
        o.bombard_boards = 0;
        o.prereg_hexes = 0;
    }
    context_.clear();
    next_section_ = 10;
    return out;
}

float NatFile::read_leader_ratio() {
    expect(10);
    float r = 0.0f;
    try {
        InArchive(bytes_, pos_).f32(r);
    } catch (const ShortRead&) {
        fail(4, "leader ratio: file ends early");
    }
    if (auto fault = leader_ratio_fault(r); !fault.empty()) fail(4, fault);
    next_section_ = 11;
    return r;
}

std::vector<core::SwRecord> NatFile::read_sw_data() {
    expect(11);
    auto f = [this](int e, const std::string& w) { fail(e, w); };
    const std::int16_t n = read_count(*this, bytes_, pos_, {"support weapons", 4, 0, kSwBytes}, f);
    std::vector<core::SwRecord> out(static_cast<std::size_t>(n));
    InArchive a(bytes_, pos_, this);
    for (int i = 0; i < n; ++i) {
        context_ = "support weapons, record " + std::to_string(i + 1) + ": ";
        try {
            layout(a, out[i]);
        } catch (const ShortRead&) {
            fail(4, context_ + "file ends early");
        }
        for (int y = 0; y < 7; ++y)
            if (auto fault = sw_ratio_fault(out[i].ratio[y], y); !fault.empty())
                fail(4, context_ + out[i].name + ": " + fault);
        if (out[i].allowed != 0) note(true, "allowed: not 0 in the file");
        out[i].allowed = 0;
    }
    context_.clear();
    next_section_ = 13;
    return out;
}

Decoded decode(std::vector<std::uint8_t> bytes) {
    NatFile nf(std::move(bytes));
    Decoded decoded;
    nf.collect_notes(&decoded.notes);
    NatData& d = decoded.data;
    d.infantry = nf.read_infantry();
    d.vehicles = as_vector(nf.read_units(core::UnitKind::Vehicle));
    d.ordnance = as_vector(nf.read_units(core::UnitKind::Ordnance));
    d.armor_drm = nf.read_armor_drms();
    d.oba = nf.read_oba_data();
    d.leader_ratio = nf.read_leader_ratio();
    // The purchase tells ratios apart only by tenths, and a source holds
    // tenths: keep the file's divisor as the float a source gives it.
    const int tenths = core::leader_divisor(d.leader_ratio);
    if (const float stored = core::leader_ratio_for(tenths); stored != d.leader_ratio) {
        char text[128];
        std::snprintf(text, sizeof text,
                      "leader ratio %.9g is not a whole number of tenths; the purchase counts %d.%d",
                      static_cast<double>(d.leader_ratio), tenths / 10, tenths % 10);
        nf.note(false, text);
        d.leader_ratio = stored;
    }
    d.sw = nf.read_sw_data();
    if (nf.remaining() > 0) nf.note(false, std::to_string(nf.remaining()) + " bytes after the last section");
    return decoded;
}

}  // namespace files
