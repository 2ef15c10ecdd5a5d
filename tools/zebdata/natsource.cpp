/*
 * Converts a nationality's infantry, vehicle, ordnance, oba and support weapon records between
 * TOML text and NatData, and checks them. Reading parses the text into a tree and walks each table
 * with a reader that collects errors instead of stopping, then reports the keys nobody read.
 * Writing goes through the same unit layout and field aliases, so one side finds the names the
 * other wrote. The checks take NatData however it was filled: one looks at a single file for
 * faults and unlikely values, the other compares entries that stand for the same item in several
 * files. Reading leaves plain texts in the caller's list, while the checks return problems marked
 * as error or warning.
 */
#include "tools/zebdata/natsource.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include <toml++/toml.h>

#include "core/leaders.h"
#include "core/names.h"
#include "core/rarity.h"
#include "core/unit_layout.h"

namespace files {

namespace {

// Indexed by theatre number. write_unit writes these texts and theatre_code looks them up in
// core::theatre, so both tables must agree in spelling and order, or a written file will not load.
const char* const kTheatreNames[core::kTheatres] = {"Eastern Front", "Western Front", "Italy/Balkans",
                                                    "China/Burma",   "North Africa",  "Pacific"};

// The match is exact, case included. -1 stands for an unknown name, so test the result before
// using it as an index.
int theatre_code(const std::string& name) {
    for (int t = 0; t < core::kTheatres; ++t)
        if (name == core::theatre[t]) return t;
    return -1;
}

int line_of(const toml::node& n) { return static_cast<int>(n.source().begin.line); }

// "line 12: vehicle 3, field wgt: ..."
class Errors {
public:
    // Keeps a reference: the caller's vector must outlive this object and every TableReader built
    // on it.
    explicit Errors(std::vector<std::string>& out) : out_(out) {}
    // A null node drops the line prefix, for things missing from the file as a whole; an empty
    // `where` drops the record part.
    void add(const toml::node* n, const std::string& where, const std::string& what) {
        std::string s;
        if (n) s = "line " + std::to_string(line_of(*n)) + ": ";
        if (!where.empty()) s += where + ": ";
        out_.push_back(s + what);
    }
    // Looks at the whole vector, so texts the caller left in it before the read count as errors
    // too.
    bool any() const { return !out_.empty(); }

private:
    std::vector<std::string>& out_;
};

// UTF-8 to bytes: code points up to U+00FF become that byte, so any byte of
// a binary file can be written as \u00XX.
bool to_bytes(const std::string& utf8, std::string& out) {
    // The result starts empty and is incomplete when false comes back, so callers use it only
    // after true.
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Joins the low five bits of the lead byte with the low six of the next: C3 A9 gives
            // (3 << 6) | 29 hex = E9.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            // Two-byte sequences reach up to U+07FF, but only values up to FF fit in one byte.
            if (cp > 0xFF) return false;
            out.push_back(static_cast<char>(cp));
            i += 2;
        } else {
            // Longer sequences stand for code points above U+00FF, and a lead byte at the very end
            // has no partner; neither can become a byte.
            return false;
        }
    }
    return true;
}

// Parses "M/YY" or "M/YYYY".
bool parse_date(const std::string& s, int& month, int& year) {
    // "6/41" and "6/1941" both give month 6 and year 41. At least one character is needed on each
    // side of the slash. Ranges are not tested here; TableReader::date does that through
    // valid_date.
    auto slash = s.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= s.size()) return false;
    // The whole piece must be consumed, so "6x/41" or a blank beside the slash is refused;
    // from_chars alone would stop at the odd character and still succeed.
    auto num = [](std::string_view v, int& out) {
        auto r = std::from_chars(v.data(), v.data() + v.size(), out);
        return r.ec == std::errc() && r.ptr == v.data() + v.size();
    };
    std::string_view sv(s);
    if (!num(sv.substr(0, slash), month) || !num(sv.substr(slash + 1), year)) return false;
    // The length of the year text decides its form, not its value: four characters lose 1900, two
    // stay as they are, and other lengths such as "6/941" are refused.
    if (s.size() - slash - 1 == 4)
        year -= 1900;
    else if (s.size() - slash - 1 != 2)
        return false;
    return true;
}

// Reads the keys of one table, remembering which were used.
class TableReader {
public:
    // Holds references to the table and the error list, so both must outlive the reader; only
    // `where` is its own copy.
    TableReader(const toml::table& t, std::string where, Errors& errs)
        : t_(t), where_(std::move(where)), errs_(errs) {}

    // Marks the key as used even when it is absent. Each key the format knows must pass through
    // here before finish(), or finish() calls it unknown.
    const toml::node* get(const std::string& key) {
        used_.insert(key);
        return t_.get(key);
    }
    // Does not mark the key as used, so a caller can look first and then decide which name to
    // read.
    bool has(const std::string& key) const { return t_.contains(key); }

    template <std::size_t N>
    void text(const std::string& key, char (&dst)[N], bool required = false) {
        // On an error, or when an optional key is missing, dst keeps what it held before; it is
        // written only after every test has passed.
        const toml::node* n = get(key);
        if (!n) {
            if (required) errs_.add(&t_, where_, "missing key '" + key + "'");
            return;
        }
        auto v = n->value<std::string>();
        if (!n->is_string() || !v) {
            errs_.add(n, where_, "'" + key + "' must be a text");
            return;
        }
        std::string bytes;
        if (!to_bytes(*v, bytes)) {
            errs_.add(n, where_, "'" + key + "' has a character the screen cannot show");
            return;
        }
        // One byte stays free for the closing zero, so a char[8] takes at most 7 bytes. A zero
        // inside the text would end it early for code that reads it as a C string. The count is
        // taken after to_bytes, so an accented letter counts once.
        if (bytes.size() > N - 1 || bytes.find('\0') != std::string::npos) {
            errs_.add(n, where_,
                      "'" + key + "' \"" + *v + "\" has " + std::to_string(bytes.size()) +
                          " characters; its field holds at most " + std::to_string(N - 1));
            return;
        }
        // Clearing the whole field first gives the closing zero and leaves no old bytes behind a
        // shorter text.
        std::memset(dst, 0, N);
        std::memcpy(dst, bytes.data(), bytes.size());
    }

    // False means absent or bad, and `out` is then not written. A missing optional key gives false
    // without an error.
    bool integer(const std::string& key, long lo, long hi, long& out, bool required) {
        const toml::node* n = get(key);
        if (!n) {
            if (required) errs_.add(&t_, where_, "missing key '" + key + "'");
            return false;
        }
        return integer_node(*n, key, lo, hi, out);
    }

    // The same test for a node that has no key of its own in this table, such as a list element;
    // `key` serves only the message.
    bool integer_node(const toml::node& n, const std::string& key, long lo, long hi, long& out) {
        auto v = n.value<std::int64_t>();
        // value() would also turn a float like 3.0 into an integer, so the node's own type is
        // tested as well.
        if (!n.is_integer() || !v) {
            errs_.add(&n, where_, "'" + key + "' must be a whole number");
            return false;
        }
        if (*v < lo || *v > hi) {
            errs_.add(&n, where_,
                      "'" + key + "' is " + std::to_string(*v) + ", must be " + std::to_string(lo) + " to " +
                          std::to_string(hi));
            return false;
        }
        // The range was tested on the 64-bit value, so this cast loses nothing even where long has
        // 32 bits.
        out = static_cast<long>(*v);
        return true;
    }

    // The caller's range must lie within 16 bits, since the cast relies on it. dst stays as it was
    // when the key is absent or bad.
    void i16(const std::string& key, std::int16_t& dst, long lo, long hi, bool required) {
        long v;
        if (integer(key, lo, hi, v, required)) dst = static_cast<std::int16_t>(v);
    }

    // A whole number is taken too, so `rf = 1` works like `rf = 1.0`. TOML floats may also be inf
    // or nan, which pass here and are left to the caller's range test.
    bool number(const toml::node& n, const std::string& key, double& out) {
        if (auto f = n.as_floating_point()) {
            out = f->get();
            return true;
        }
        if (auto i = n.as_integer()) {
            out = static_cast<double>(i->get());
            return true;
        }
        errs_.add(&n, where_, "'" + key + "' must be a number");
        return false;
    }

    // Takes the node instead of fetching it, so the caller must get it with get() to mark the key
    // as used. month and year may be overwritten even when false comes back.
    bool date(const std::string& key, const toml::node* n, int& month, int& year) {
        if (!n) {
            errs_.add(&t_, where_, "missing key '" + key + "'");
            return false;
        }
        auto v = n->value<std::string>();
        if (!n->is_string() || !v || !parse_date(*v, month, year)) {
            errs_.add(n, where_, "'" + key + "' must be a date \"M/YY\"");
            return false;
        }
        // Tested apart from the form, so "13/41" gets a message about the range and not about how
        // a date is written.
        if (!valid_date(month, year)) {
            errs_.add(n, where_, "'" + key + "' " + *v + ": month must be 1..12 and year 39..45");
            return false;
        }
        return true;
    }

    // Keys nobody asked for are misspellings.
    void finish() {
        // Call this last, after every get() on the table; a key read later would be reported
        // although the format knows it.
        for (auto&& [k, v] : t_)
            if (!used_.count(std::string(k.str())))
                errs_.add(&v, where_, "unknown key '" + std::string(k.str()) + "'");
    }

    const std::string& where() const { return where_; }
    Errors& errors() { return errs_; }
    const toml::table& table() const { return t_; }

private:
    const toml::table& t_;
    std::string where_;
    Errors& errs_;
    // Holds the keys that were asked for, found or not; finish() compares the table against it.
    std::set<std::string> used_;
};

// The key of a unit field in the source: the field name, or for guns the
// name of what the field means there.
const char* ordnance_alias(const char* field) {
    // Reader, writer and the display warnings all take the name from here, so a new alias reaches
    // all three. Null means the field keeps its own name for guns too.
    if (std::strcmp(field, "af") == 0) return "range";
    if (std::strcmp(field, "ma") == 0) return "csize";
    if (std::strcmp(field, "ppt") == 0) return "mnum";
    return nullptr;
}

// Reads the fixed unit fields through the shared layout.
struct UnitKeysIn {
    // A visitor for layout_fixed, which hands it the unit's fields one by one. It needs the same
    // text and i16 calls as UnitKeysOut, since the layout is shared by both.
    TableReader& r;
    bool ordnance;

    template <std::size_t N>
    void text(const char* field, char (&dst)[N]) {
        // A gun may use either name, "range" or "af", but not both, because one value would
        // silently win over the other. Vehicles get no alias, so "range" there ends up as an
        // unknown key.
        const char* alias = ordnance ? ordnance_alias(field) : nullptr;
        if (alias && r.has(alias) && r.has(field)) {
            r.errors().add(r.get(alias), r.where(),
                           std::string("'") + alias + "' and '" + field + "' are the same field; use one");
            return;
        }
        // The other texts may be left out and then keep the record's initial value.
        const bool required = std::strcmp(field, "name") == 0;
        if (alias && r.has(alias))
            r.text(alias, dst, required);
        else
            r.text(field, dst, required);
    }
    void i16(const char* field, std::int16_t& v) {
        // bpv must be given and is held to its range. The other numbers are optional and may take
        // any value their 16 bits can hold.
        if (std::strcmp(field, "bpv") == 0)
            r.i16(field, v, kBpvRange.low, kBpvRange.high, true);
        else
            r.i16(field, v, INT16_MIN, INT16_MAX, false);
    }
};

// Gathers the periods by theatre and then stores each theatre as a flat list of month, year,
// month, year with -1 at its end, and the RFs beside it with 0 at their end. One period from
// "6/41" to "12/42" with rf 1.2 becomes 6, 41, 12, 42, -1 and 1.2, 0.
void read_availability(TableReader& r, core::UnitRecord& u) {
    struct Period {
        int fm, fy, tm, ty;
        float rf;
    };
    // Buffered because the source may mix theatres in any order; within a theatre the order of the
    // source is kept.
    std::vector<Period> per[core::kTheatres];
    const toml::node* n = r.get("availability");
    if (n) {
        const toml::array* arr = n->as_array();
        // A missing key is no error: the theatres then simply get empty lists below.
        if (!arr) {
            r.errors().add(n, r.where(), "'availability' must be a list of periods");
            return;
        }
        for (const toml::node& e : *arr) {
            const toml::table* pt = e.as_table();
            if (!pt) {
                r.errors().add(&e, r.where(),
                               "a period must be { theatre = ..., from = ..., to = ..., rf = ... }");
                continue;
            }
            // Each period has its own reader and so its own set of used keys, but shares the
            // record's place and error list.
            TableReader p(*pt, r.where(), r.errors());
            Period q{};
            bool ok = p.date("from", p.get("from"), q.fm, q.fy);
            // The call stands before `&& ok` so it runs even if "from" was bad, and both dates are
            // reported in one go.
            ok = p.date("to", p.get("to"), q.tm, q.ty) && ok;
            // Year * 100 + month makes dates comparable as numbers: 12/41 is 4112 and comes before
            // 1/42, which is 4201. Equal values pass, for a period of one month.
            if (ok && q.fy * 100 + q.fm > q.ty * 100 + q.tm) {
                r.errors().add(pt, r.where(), "period ends before it starts");
                ok = false;
            }
            double rf = 0;
            if (const toml::node* rn = p.get("rf")) {
                if (p.number(*rn, "rf", rf)) {
                    q.rf = static_cast<float>(rf);
                    // Tested after rounding to float, the form that is stored: 1.6 becomes exactly
                    // 1.6f and passes. The negated test refuses nan too, which fails every
                    // comparison.
                    if (!(q.rf > 0.0f && q.rf <= 1.6f)) {
                        r.errors().add(rn, r.where(), "'rf' must be above 0 and at most 1.6");
                        ok = false;
                    }
                } else {
                    ok = false;
                }
            } else {
                r.errors().add(pt, r.where(), "missing key 'rf'");
                ok = false;
            }
            // Filled by add_theatre from a single name or a list, so one period in the source can
            // serve several theatres.
            std::vector<int> codes;
            const toml::node* tn = p.get("theatre");
            auto add_theatre = [&](const toml::node& x) {
                auto s = x.value<std::string>();
                // An element that is no text falls under the same error as an unknown name.
                int c = (x.is_string() && s) ? theatre_code(*s) : -1;
                if (c < 0) {
                    r.errors().add(&x, r.where(),
                                   "unknown theatre; use one of \"Eastern Front\", \"Western Front\", "
                                   "\"Italy/Balkans\", \"China/Burma\", \"North Africa\", \"Pacific\"");
                    ok = false;
                } else {
                    codes.push_back(c);
                }
            };
            if (!tn) {
                r.errors().add(pt, r.where(), "missing key 'theatre'");
                ok = false;
            } else if (const toml::array* ta = tn->as_array()) {
                for (const toml::node& x : *ta) add_theatre(x);
            } else {
                add_theatre(*tn);
            }
            p.finish();
            // Any fault in a period keeps it out of all its theatres, so a half-read one never
            // reaches the record. The loop still goes on to find errors in the later periods.
            if (ok)
                for (int c : codes) per[c].push_back(q);
        }
    }
    for (int t = 0; t < core::kTheatres; ++t) {
        // Nine periods take 36 values plus the end mark; ten would fill all 40 and leave no room
        // for the mark. The theatre's list is then left as the record was constructed.
        if (per[t].size() > 9) {
            r.errors().add(n, r.where(),
                           std::string("more than 9 periods in ") + kTheatreNames[t] + " (" +
                               std::to_string(per[t].size()) + ")");
            continue;
        }
        // i counts date values and k counts RFs, so i moves four steps for each one of k.
        int i = 0;
        int k = 0;
        for (const Period& q : per[t]) {
            u.dates[t][i++] = static_cast<std::int16_t>(q.fm);
            u.dates[t][i++] = static_cast<std::int16_t>(q.fy);
            u.dates[t][i++] = static_cast<std::int16_t>(q.tm);
            u.dates[t][i++] = static_cast<std::int16_t>(q.ty);
            u.rf[t][k++] = q.rf;
        }
        // The end marks are written for a theatre without periods too; core::period_count and
        // core::rf_count find the lengths from the stored lists.
        u.dates[t][i] = -1;
        u.rf[t][k] = 0.0f;
    }
}

// `item = "German: PzKpfw 38(t)A"`: the maker's entry this one is a copy of.
std::string read_item(TableReader& r) {
    // An absent item gives an empty text, which check_across takes for the maker's own entry. Only
    // the form is tested here; whether the named entry exists takes the other files.
    const toml::node* n = r.get("item");
    if (!n) return {};
    auto v = n->value<std::string>();
    if (!n->is_string() || !v) {
        r.errors().add(n, r.where(), "'item' must be a text");
        return {};
    }
    std::string nat, name;
    // The two parts are not needed yet. The text is returned as written, and check_across splits
    // it again.
    if (!split_item(*v, nat, name)) {
        r.errors().add(
            n, r.where(),
            "'item' \"" + *v + "\" must name a nationality and its entry, like \"German: PzKpfw IVH\"");
        return {};
    }
    return *v;
}

// Null means absent or of the wrong shape, with an error only for the latter. A non-null result
// holds nothing but tables, so callers may dereference as_table() on its elements. It does not
// mark the key as used; the caller does that on the top reader.
const toml::array* table_array(const toml::table& root, const char* key, Errors& errs) {
    const toml::node* n = root.get(key);
    if (!n) return nullptr;
    const toml::array* a = n->as_array();
    if (!a || !a->is_array_of_tables()) {
        errs.add(n, "", std::string("'") + key + "' must be written as [[" + key + "]] tables");
        return nullptr;
    }
    return a;
}

// Counts from 1 for people: index 2 gives "vehicle 3 (PzKpfw IVH)". The type stands in where there
// is no name, as for infantry.
std::string record_where(const char* what, std::size_t i, const toml::table& t) {
    std::string s = std::string(what) + " " + std::to_string(i + 1);
    if (auto n = t.get("name"); n && n->is_string())
        s += " (" + n->value<std::string>().value_or("") + ")";
    else if (auto ty = t.get("type"); ty && ty->is_string())
        s += " (" + ty->value<std::string>().value_or("") + ")";
    return s;
}

// Zero lies between the -1 and the upper limit that integer_node accepts, so it needs a test of
// its own after that one.
bool ratio_ok(TableReader& r, const toml::node& n, long v) {
    if (v != 0) return true;
    r.errors().add(&n, r.where(), "'ratio' must be -1 (not available) or 1 or more, not 0");
    return false;
}

// --- writing ---------------------------------------------------------------

std::string quote(const char* s) {
    std::string out = "\"";
    for (const char* p = s; *p; ++p) {
        // As a signed char, a byte from 80 hex up would be negative and %04X would print it
        // sign-extended, as FFFFFFE9.
        auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            out += "\\\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04X", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out + "\"";
}

// The shortest text that reads back as exactly this float (through the
// double the TOML reader makes of it).
std::string real(float f) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, r.ptr);
    // The reader goes from text to double to float and so rounds twice, which can miss the float
    // that a single rounding finds. Then the digits of the float's exact double value are written,
    // which survive both steps.
    if (static_cast<float>(std::strtod(s.c_str(), nullptr)) != f) {
        r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(f));
        s.assign(buf, r.ptr);
    }
    // Without a point or an exponent TOML would take the number for an integer, so 1 becomes
    // "1.0". The "n" leaves inf and nan alone.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// A leader ratio as the purchase counts it: tenths, "2.8".
std::string tenths_text(int tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string date(int month, int year) {
    // The year gets at least two digits because parse_date accepts only two or four: month 6, year
    // 41 gives "6/41", quotes included.
    char buf[16];
    std::snprintf(buf, sizeof buf, "\"%d/%02d\"", month, year);
    return buf;
}

struct UnitKeysOut {
    // The counterpart of UnitKeysIn. It leaves out what the reader does not need, to keep the text
    // short.
    std::string& out;
    bool ordnance;

    template <std::size_t N>
    void text(const char* field, const char (&src)[N]) {
        // An empty text is left out, but the name is written even then because the reader demands
        // that key.
        if (src[0] == '\0' && std::strcmp(field, "name") != 0) return;
        const char* alias = ordnance ? ordnance_alias(field) : nullptr;
        out += std::string(alias ? alias : field) + " = " + quote(src) + "\n";
    }
    void i16(const char* field, std::int16_t v) {
        // Zeros are left out, except for note_no.
        if (v == 0 && std::strcmp(field, "note_no") == 0) return;
        out += std::string(field) + " = " + std::to_string(v) + "\n";
    }
};

void write_unit(std::string& out, const core::UnitRecord& u, bool ordnance) {
    // The header must come first, since TOML puts the keys that follow into the table opened last.
    out += ordnance ? "\n[[ordnance]]\n" : "\n[[vehicle]]\n";
    UnitKeysOut k{out, ordnance};
    // layout_fixed takes a changeable record because reading fills one through it. The cast holds
    // only as long as UnitKeysOut takes its fields as const.
    layout_fixed(k, const_cast<core::UnitRecord&>(u));  // only reads
    std::string per;
    for (int t = 0; t < core::kTheatres; ++t) {
        const int n = core::period_count(u.dates[t]);
        const int rfs = core::rf_count(u.rf[t]);
        // A period without an RF is written with 0.0 instead of being dropped. from_toml refuses
        // that value, so the gap shows up on the next read.
        for (int p = 0; p < n; ++p) {
            // Four values make one period, so period p starts at 4 * p: month and year of its
            // start, then of its end.
            const auto* d = &u.dates[t][4 * p];
            per += std::string("  { theatre = ") + quote(kTheatreNames[t]) + ", from = " + date(d[0], d[1]) +
                   ", to = " + date(d[2], d[3]) + ", rf = " + (p < rfs ? real(u.rf[t][p]) : "0.0") + " },\n";
        }
    }
    out += per.empty() ? "availability = []\n" : "availability = [\n" + per + "]\n";
}

}  // namespace

bool split_item(const std::string& item, std::string& nationality, std::string& name) {
    // Splits at the first ": ", so the name may hold another one. "German: PzKpfw IVH" gives
    // "German" and "PzKpfw IVH"; "German:PzKpfw IVH", without the blank, is refused.
    const auto colon = item.find(": ");
    if (colon == std::string::npos) return false;
    nationality = item.substr(0, colon);
    name = item.substr(colon + 2);
    // A second blank after the colon would become part of the name, so it is refused as a slip.
    if (nationality.empty() || name.empty() || name.front() == ' ') return false;
    // Read as unsigned char because isalpha is undefined for negative values other than EOF.
    for (unsigned char c : nationality)
        if (!std::isalpha(c)) return false;
    return true;
}

// Years count from 1900, as parse_date leaves them.
bool valid_date(int month, int year) { return month >= 1 && month <= 12 && year >= 39 && year <= 45; }

// Goes on after an error so one run reports as many as possible; only a syntax error ends it
// early. Texts are appended to `errors`, which should come in empty. When false comes back, data
// may be partly filled and must not be used.
bool from_toml(std::string_view text, const std::string& source_name, NatData& data,
               std::vector<std::string>& errors) {
    data = NatData{};
    Errors errs(errors);
    toml::table root;
    try {
        root = toml::parse(text, source_name);
    } catch (const toml::parse_error& e) {
        // After a syntax error there is no tree to walk, so the line comes from the exception
        // itself.
        errors.push_back("line " + std::to_string(e.source().begin.line) + ": " +
                         std::string(e.description()));
        return false;
    }
    // Reader for the keys outside any section. Its `where` is empty because the line number is
    // enough there.
    TableReader top(root, "", errs);

    if (const toml::node* n = top.get("leader_ratio")) {
        double v;
        if (top.number(*n, "leader_ratio", v)) {
            // The purchase counts the ratio in tenths: store the float that
            // gives the tenths written here.
            const double tenths = std::round(v * 10.0);
            // The written decimal may not be exact in binary, so a gap of 1e-6 is allowed: 2.8
            // counts as 28 tenths, while 2.85 gives 28.5 and is refused. An infinite value makes
            // the difference nan, which the negated comparison refuses as well.
            if (std::isnan(v)) {
                errs.add(n, "", "'leader_ratio' is not a number");
            } else if (!(std::fabs(v * 10.0 - tenths) <= 1e-6) || tenths < 1 || tenths > kMaxLeaderTenths) {
                errs.add(n, "",
                         "'leader_ratio' must be 0.1 to " + std::to_string(kMaxLeaderTenths / 10) +
                             " in tenths (like 2.8), not " + real(static_cast<float>(v)));
            } else {
                const int t = static_cast<int>(tenths);
                // Converted there and back: the number of tenths counted from the stored float
                // must be the one written, or the purchase would use another ratio than the file
                // shows.
                data.leader_ratio = core::leader_ratio_for(t);
                // Far up, floats are too sparse to give every number of tenths.
                if (core::leader_divisor(data.leader_ratio) != t)
                    errs.add(n, "",
                             "'leader_ratio' " + tenths_text(t) +
                                 " cannot be stored exactly; the nearest is " +
                                 tenths_text(core::leader_divisor(data.leader_ratio)));
            }
        }
    } else {
        errs.add(nullptr, "", "missing key 'leader_ratio'");
    }
    if (const toml::node* n = top.get("armor_leader_drm")) {
        const toml::array* a = n->as_array();
        // Exactly seven, because the position is the year: index 0 is 1939, index 6 is 1945.
        if (!a || a->size() != 7) {
            errs.add(n, "", "'armor_leader_drm' must list 7 numbers, for 1939 to 1945");
        } else {
            for (std::size_t i = 0; i < 7; ++i) {
                long v;
                // A bad number leaves its own year at the initial value, and the remaining years
                // are still read and checked.
                if (top.integer_node(*a->get(i), "armor_leader_drm", kArmorDrmRange.low, kArmorDrmRange.high,
                                     v))
                    data.armor_drm[i] = static_cast<std::int16_t>(v);
            }
        }
    } else {
        errs.add(nullptr, "", "missing key 'armor_leader_drm'");
    }

    // Called only to mark the key as used, since table_array looks in root directly and
    // top.finish() would otherwise report the section. A missing section is no error here; check()
    // demands the ones that must have records.
    top.get("infantry");
    if (const toml::array* a = table_array(root, "infantry", errs)) {
        for (std::size_t i = 0; i < a->size(); ++i) {
            // The dereference holds because table_array accepts only lists made of tables
            // throughout.
            const toml::table& t = *a->get(i)->as_table();
            TableReader r(t, record_where("infantry", i, t), errs);
            core::InfRecord rec;
            r.text("type", rec.type, true);
            r.text("class", rec.unit_class);
            r.i16("mpv", rec.mpv, kMpvRange.low, kMpvRange.high, true);
            r.finish();
            // Added even after errors in it; the errors already make the whole read return false.
            data.infantry.push_back(rec);
        }
    }

    // Vehicles and guns share one record type and one path; ord picks the key, the aliases and the
    // target lists.
    for (bool ord : {false, true}) {
        const char* key = ord ? "ordnance" : "vehicle";
        top.get(key);
        if (const toml::array* a = table_array(root, key, errs)) {
            for (std::size_t i = 0; i < a->size(); ++i) {
                const toml::table& t = *a->get(i)->as_table();
                TableReader r(t, record_where(key, i, t), errs);
                core::UnitRecord u;
                // k works on r itself, so the keys it reads count as used when r.finish() runs.
                UnitKeysIn k{r, ord};
                layout_fixed(k, u);
                // The item read next is stored for each unit, even when empty, so the item list
                // stays as long as the unit list. check_across relies on equal lengths to
                // recognise data read from text.
                read_availability(r, u);
                (ord ? data.ordnance_items : data.vehicle_items).push_back(read_item(r));
                // Must follow the layout, the availability and the item, since each of them marks
                // keys as used.
                r.finish();
                (ord ? data.ordnance : data.vehicles).push_back(u);
            }
        }
    }

    top.get("oba");
    if (const toml::array* a = table_array(root, "oba", errs)) {
        for (std::size_t i = 0; i < a->size(); ++i) {
            const toml::table& t = *a->get(i)->as_table();
            TableReader r(t, "oba " + std::to_string(i + 1), errs);
            core::ObaRecord o;
            int m, y;
            // m and y are used only after date() returned true. Whether the start comes before the
            // end is left to check().
            if (r.date("from", r.get("from"), m, y)) {
                o.from_month = static_cast<std::int16_t>(m);
                o.from_year = static_cast<std::int16_t>(y);
            }
            if (r.date("to", r.get("to"), m, y)) {
                o.to_month = static_cast<std::int16_t>(m);
                o.to_year = static_cast<std::int16_t>(y);
            }
            const toml::node* bn = r.get("batteries");
            const toml::array* ba = bn ? bn->as_array() : nullptr;
            // Eleven entries for the rolls 2 to 12, so index b belongs to roll b + 2. When the key
            // is missing the error points at the oba table instead.
            if (!ba || ba->size() != 11) {
                errs.add(bn ? bn : &t, r.where(),
                         "'batteries' must list 11 entries { name = ..., cost = ... }, "
                         "for the rolls 2 to 12");
            } else {
                for (std::size_t b = 0; b < 11; ++b) {
                    const toml::table* bt = ba->get(b)->as_table();
                    if (!bt) {
                        errs.add(ba->get(b), r.where(), "a battery must be { name = ..., cost = ... }");
                        continue;
                    }
                    // A reader of its own, so misspelt keys inside one battery are found too and
                    // reported with its roll.
                    TableReader br(*bt, r.where() + ", battery for roll " + std::to_string(b + 2), errs);
                    br.text("name", o.battery[b].name, true);
                    br.i16("cost", o.battery[b].cost, kBatteryCostRange.low, kBatteryCostRange.high, true);
                    br.finish();
                }
            }
            r.finish();
            data.oba.push_back(o);
        }
    }

    top.get("support_weapon");
    if (const toml::array* a = table_array(root, "support_weapon", errs)) {
        for (std::size_t i = 0; i < a->size(); ++i) {
            const toml::table& t = *a->get(i)->as_table();
            TableReader r(t, record_where("support_weapon", i, t), errs);
            core::SwRecord s;
            r.text("name", s.name, true);
            // Preset to "not available", so the table form needs to name only the years that have
            // a ratio.
            s.ratio.fill(-1);
            const toml::node* rn = r.get("ratio");
            if (!rn) {
                errs.add(&t, r.where(), "missing key 'ratio'");
            } else if (const toml::array* ra = rn->as_array()) {
                if (ra->size() != 7) {
                    errs.add(rn, r.where(), "'ratio' must list 7 numbers, for 1939 to 1945");
                } else {
                    for (std::size_t y = 0; y < 7; ++y) {
                        long v;
                        // The lower limit is -1 and not that of kSwRatioRange, to let "not
                        // available" through. ratio_ok runs only after the range test has passed,
                        // so one bad value gives one message.
                        if (r.integer_node(*ra->get(y), "ratio", -1, kSwRatioRange.high, v) &&
                            ratio_ok(r, *ra->get(y), v))
                            s.ratio[y] = static_cast<std::int16_t>(v);
                    }
                }
            } else if (const toml::table* rt = rn->as_table()) {
                for (auto&& [k, v] : *rt) {
                    int year = 0;
                    // TOML keys are texts even when they look like numbers, so the year has to be
                    // parsed.
                    std::string ks(k.str());
                    auto res = std::from_chars(ks.data(), ks.data() + ks.size(), year);
                    // Brings 1941 and 41 to the same form; any other year stays as it is and fails
                    // the next test, as 1938 does.
                    if (res.ec == std::errc() && res.ptr == ks.data() + ks.size() && year >= 1939 &&
                        year <= 1945)
                        year -= 1900;
                    if (res.ec != std::errc() || res.ptr != ks.data() + ks.size() || year < 39 || year > 45) {
                        errs.add(&v, r.where(), "'ratio' year '" + ks + "' must be 1939 to 1945");
                        continue;
                    }
                    long val;
                    // Year 41 goes to index 41 - 39 = 2, the place it has in the list form.
                    if (r.integer_node(v, "ratio", -1, kSwRatioRange.high, val) && ratio_ok(r, v, val))
                        s.ratio[year - 39] = static_cast<std::int16_t>(val);
                }
            } else {
                errs.add(rn, r.where(), "'ratio' must be a list of 7 numbers or a table of years");
            }
            r.finish();
            data.sw.push_back(s);
        }
    }
    // Last of all, after each section key went through top.get().
    top.finish();
    return !errs.any();
}

// The text is meant to be read back by from_toml. The title must be a single line, because only
// its start gets the comment sign.
std::string to_toml(const NatData& d, const std::string& title) {
    std::string out;
    if (!title.empty()) out += "# " + title + "\n";
    // The two plain keys must come before the first [[...]] header; after one, TOML would count
    // them as keys of that table.
    out += "leader_ratio = " + tenths_text(core::leader_divisor(d.leader_ratio)) + "\n";
    out += "armor_leader_drm = [";
    for (std::size_t i = 0; i < 7; ++i) out += (i ? ", " : "") + std::to_string(d.armor_drm[i]);
    out += "]\n";
    for (const auto& r : d.infantry) {
        out += "\n[[infantry]]\ntype = " + quote(r.type) + "\nclass = " + quote(r.unit_class) +
               "\nmpv = " + std::to_string(r.mpv) + "\n";
    }
    for (const auto& u : d.vehicles) write_unit(out, u, false);
    for (const auto& u : d.ordnance) write_unit(out, u, true);
    for (const auto& o : d.oba) {
        out += "\n[[oba]]\nfrom = " + date(o.from_month, o.from_year) +
               "\nto = " + date(o.to_month, o.to_year) + "\nbatteries = [\n";
        for (const auto& b : o.battery)
            out += "  { name = " + quote(b.name) + ", cost = " + std::to_string(b.cost) + " },\n";
        out += "]\n";
    }
    for (const auto& s : d.sw) {
        out += "\n[[support_weapon]]\nname = " + quote(s.name) + "\nratio = [";
        // Written in the list form, with -1 for the years without a ratio.
        for (std::size_t i = 0; i < 7; ++i) out += (i ? ", " : "") + std::to_string(s.ratio[i]);
        out += "]\n";
    }
    return out;
}

namespace {

// What the list, the detail windows, the force summary and the report would
// show wrongly: a text longer than its field there (the screens cut it), or
// a mark that is not the last character (the window drops the last one).
template <class Warn>
void display_warnings(const core::UnitRecord& u, bool ord, const std::string& w, Warn warn) {
    // Names the field as the source does, so a gun's warning says "range" and not "af".
    auto key = [ord](const char* field) {
        const char* alias = ord ? ordnance_alias(field) : nullptr;
        return std::string(alias ? alias : field);
    };
    if (std::strlen(u.name) > static_cast<std::size_t>(core::kLineNameCols))
        warn(w + ", field name",
             "longer than " + std::to_string(core::kLineNameCols) +
                 " characters, the name column of the force summary and report (the list cuts at " +
                 std::to_string(core::kListNameCols) + ")");
    // Compares the width of the printed number, where a minus sign takes a column too.
    if (std::to_string(u.note_no).size() > static_cast<std::size_t>(core::kListNoteCols))
        warn(w + ", field note_no", std::to_string(u.note_no) + " is wider than the note column of " +
                                        std::to_string(core::kListNoteCols));
    if (std::to_string(u.bpv).size() > static_cast<std::size_t>(core::kListBpvCols))
        warn(w + ", field bpv", std::to_string(u.bpv) + " is wider than the BPV column of the list (" +
                                    std::to_string(core::kListBpvCols) + ")");
    // The first loop stops before the last character, where a mark belongs. The test after it
    // looks at what stands before that last letter: "75R" passes because a digit precedes the R,
    // "81 MTR" gets a warning because of the T.
    auto check_mark = [&](const std::string& field, const char* text) {
        const std::size_t n = std::strlen(text);
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (text[i] == 'R' || text[i] == 'C') {
                warn(w + ", field " + field,
                     "\"" + std::string(text) + "\": the mark " + text[i] +
                         " must be the last character (the window drops the last one)");
                // One warning for the field is enough, and the word test below would only add a
                // second about the same text.
                return;
            }
        // A word ending in the letter ("81 MTR", "Boys ATR") is taken for a mark too.
        if (n >= 2 && (text[n - 1] == 'R' || text[n - 1] == 'C') &&
            std::isalpha(static_cast<unsigned char>(text[n - 2])))
            warn(w + ", field " + field, "\"" + std::string(text) +
                                             "\" ends in a word; the window shows it as a mark " +
                                             text[n - 1] + " and drops that letter");
    };
    const core::DetailLayout& layout = ord ? core::gun_detail() : core::vehicle_detail();
    for (const core::DetailField& f : layout.fields) {
        if (f.text == nullptr) continue;
        if (f.mark != core::Mark::None) check_mark(key(f.field), f.text(u));
        const char* stop = nullptr;
        // Gives the room the layout leaves for the value and sets stop to what the warning names
        // as the cutting edge.
        const int room = core::value_cols(layout, f, &stop);
        // Measures the text that shown() returns for this mark, not the raw field.
        if (core::shown(f.text(u), f.mark).text.size() > static_cast<std::size_t>(room))
            warn(w + ", field " + key(f.field),
                 "longer than " + std::to_string(room) + " characters; the detail window cuts it at " + stop);
    }
}

}  // namespace

std::vector<Problem> check(const NatData& d) {
    // Tests ranges again although from_toml did so, because NatData can also come from a binary
    // file, which never passed those tests.
    std::vector<Problem> out;
    auto err = [&](const std::string& where, const std::string& what) { out.push_back({true, where, what}); };
    auto warn = [&](const std::string& where, const std::string& what) {
        out.push_back({false, where, what});
    };

    // Values the program takes but the bundled data never come near: a
    // slip of the pen, most likely.
    auto unusual = [&](const std::string& where, const std::string& field, int value, ValueRange usual) {
        // Call this only for values within their hard range, as the else branches below do, so
        // that a value gets either an error or a warning.
        if (value < usual.low || value > usual.high)
            warn(where, field + " " + std::to_string(value) + " is unusual (usually " +
                            std::to_string(usual.low) + ".." + std::to_string(usual.high) + ")");
    };
    // An empty fault text means the value is fine; the same convention holds for the other fault
    // functions used here.
    if (auto fault = leader_ratio_fault(d.leader_ratio); !fault.empty())
        err("leader_ratio", fault);
    else if (d.leader_ratio > usual::leader_ratio)
        warn("leader_ratio", tenths_text(core::leader_divisor(d.leader_ratio)) +
                                 " is unusually large (usually at most " +
                                 tenths_text(static_cast<int>(usual::leader_ratio * 10)) + ")");
    for (std::size_t i = 0; i < 7; ++i)
        if (d.armor_drm[i] < usual::armor_drm.low || d.armor_drm[i] > usual::armor_drm.high)
            warn("armor_leader_drm", "DRM " + std::to_string(d.armor_drm[i]) + " for 19" +
                                         std::to_string(39 + i) + " is unusually large");

    if (d.infantry.empty()) err("infantry", "at least one infantry type is needed");
    // A table of sizes so one loop can test the limits of all sections. oba and support weapons
    // may be empty; the other three get an error for that.
    const std::pair<const char*, std::size_t> sizes[] = {{"infantry", d.infantry.size()},
                                                         {"vehicle", d.vehicles.size()},
                                                         {"ordnance", d.ordnance.size()},
                                                         {"oba", d.oba.size()},
                                                         {"support_weapon", d.sw.size()}};
    for (const auto& [section, n] : sizes)
        if (n > static_cast<std::size_t>(kCountRange.high))
            err(section, std::to_string(n) + " records, more than the " + std::to_string(kCountRange.high) +
                             " a file can count");
        else if (n > static_cast<std::size_t>(usual::records))
            warn(section, std::to_string(n) + " records, unusually many");
    for (std::size_t i = 0; i < d.infantry.size(); ++i) {
        const auto& r = d.infantry[i];
        // The number counts from 1, like the places in the read errors, so both point to the same
        // record.
        std::string w = "infantry " + std::to_string(i + 1) + " (" + r.type + ")";
        if (r.type[0] == '\0') err(w + ", field type", "is empty");
        if (auto fault = range_fault("mpv", r.mpv, kMpvRange); !fault.empty())
            err(w + ", field mpv", fault);
        else
            unusual(w + ", field mpv", "mpv", r.mpv, usual::mpv);
    }
    if (d.infantry.size() > 11) warn("infantry", "more than 11 types; the infantry screen shows 11");

    for (bool ord : {false, true}) {
        const auto& list = ord ? d.ordnance : d.vehicles;
        const char* kind = ord ? "ordnance" : "vehicle";
        if (list.empty()) err(kind, std::string("at least one ") + kind + " record is needed");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& u = list[i];
            std::string w = std::string(kind) + " " + std::to_string(i + 1) + " (" + u.name + ")";
            if (u.name[0] == '\0') err(w + ", field name", "is empty");
            if (auto fault = range_fault("bpv", u.bpv, kBpvRange); !fault.empty())
                err(w + ", field bpv", fault);
            else
                unusual(w + ", field bpv", "bpv", u.bpv, usual::bpv);
            // Periods over all theatres; zero at the end means the unit can never be bought.
            int total = 0;
            for (int t = 0; t < core::kTheatres; ++t) {
                std::string wt = w + ", " + kTheatreNames[t];
                // Counts up to the end mark but never past the array. Without a mark the length is
                // unknown, so the rest of the tests for this theatre are skipped.
                int n = 0;
                while (n < core::kMaxDates && u.dates[t][n] != -1) ++n;
                if (n == core::kMaxDates) {
                    err(wt, "date list has no end mark -1 within 40 values");
                    continue;
                }
                if (n % 4 != 0)
                    err(wt, std::to_string(n % 4) + " date values after the last complete period");
                // Whole division drops an incomplete tail, which was reported just above; the
                // complete periods are still checked.
                const int periods = n / 4;
                if (periods > 9) err(wt, "more than 9 periods");
                // Dates and RFs end by their own marks and can disagree. With 3 periods and 2 RFs,
                // period 3 is the one without. Surplus RFs belong to no period and give only a
                // warning.
                const int rfs = core::rf_count(u.rf[t]);
                if (rfs < periods) err(wt, "period " + std::to_string(rfs + 1) + " has no RF");
                if (rfs > periods) warn(wt, std::to_string(rfs - periods) + " RF values without a period");
                for (int p = 0; p < periods; ++p) {
                    const auto* q = &u.dates[t][4 * p];
                    std::string wp = wt + ", period " + std::to_string(p + 1);
                    // The order of the dates is compared only when both are valid, since a
                    // senseless month would give a senseless result.
                    if (!valid_date(q[0], q[1]) || !valid_date(q[2], q[3]))
                        err(wp, "dates " + std::to_string(q[0]) + "/" + std::to_string(q[1]) + " - " +
                                    std::to_string(q[2]) + "/" + std::to_string(q[3]) +
                                    ": month must be 1..12, year 39..45");
                    else if (q[1] * 100 + q[0] > q[3] * 100 + q[2])
                        err(wp, "ends before it starts");
                    // Periods beyond rfs have no RF and were reported above. The negated test
                    // catches nan as well.
                    if (p < rfs && !(u.rf[t][p] > 0.0f && u.rf[t][p] <= 1.6f))
                        err(wp, "RF " + real(u.rf[t][p]) + " must be above 0 and at most 1.6");
                }
                // An overlap is never needed (the lower RF wins) and is mostly a period copied twice.
                for (int p = 0; p < periods && p < rfs; ++p)
                    for (int o = 0; o < p; ++o) {
                        const auto* a = &u.dates[t][4 * p];
                        const auto* b = &u.dates[t][4 * o];
                        // Two periods overlap when each starts no later than the other ends. The
                        // end month counts: 6/41-12/41 and 12/41-3/42 share December (4112 <= 4112
                        // and 4106 <= 4203).
                        if (a[1] * 100 + a[0] <= b[3] * 100 + b[2] &&
                            b[1] * 100 + b[0] <= a[3] * 100 + a[2]) {
                            warn(wt + ", period " + std::to_string(p + 1),
                                 "overlaps period " + std::to_string(o + 1) +
                                     "; the lower RF of the two applies");
                            // One warning per period, naming the earliest one it overlaps.
                            break;
                        }
                    }
                total += periods;
            }
            if (total == 0) warn(w, "available nowhere");
            display_warnings(u, ord, w, warn);
        }
    }

    for (std::size_t i = 0; i < d.oba.size(); ++i) {
        const auto& o = d.oba[i];
        std::string w = "oba " + std::to_string(i + 1);
        if (!valid_date(o.from_month, o.from_year) || !valid_date(o.to_month, o.to_year))
            err(w, "dates: month must be 1..12, year 39..45");
        else if (o.from_year * 100 + o.from_month > o.to_year * 100 + o.to_month)
            err(w, "ends before it starts");
        for (std::size_t b = 0; b < 11; ++b) {
            std::string wb = w + ", battery for roll " + std::to_string(b + 2);
            if (o.battery[b].name[0] == '\0') err(wb, "has no name");
            if (auto fault = range_fault("cost", o.battery[b].cost, kBatteryCostRange); !fault.empty())
                err(wb, fault);
            else
                unusual(wb, "cost", o.battery[b].cost, usual::battery_cost);
        }
        // Looks only at the records before this one, so each pair is met once and the message can
        // name the one that takes precedence.
        for (std::size_t j = 0; j < i; ++j) {
            const auto& p = d.oba[j];
            int a0 = o.from_year * 100 + o.from_month, a1 = o.to_year * 100 + o.to_month;
            int b0 = p.from_year * 100 + p.from_month, b1 = p.to_year * 100 + p.to_month;
            if (a0 <= b1 && b0 <= a1) {
                warn(w, "overlaps oba " + std::to_string(j + 1) + ", which is used first");
                break;
            }
        }
    }

    for (std::size_t i = 0; i < d.sw.size(); ++i) {
        const auto& s = d.sw[i];
        std::string w = "support_weapon " + std::to_string(i + 1) + " (" + s.name + ")";
        if (s.name[0] == '\0') err(w + ", field name", "is empty");
        bool any = false;
        for (std::size_t y = 0; y < 7; ++y) {
            // The index y stands for 1939 + y. A -1 that passes is left out of the unusual test,
            // as it is not a ratio.
            if (auto fault = sw_ratio_fault(s.ratio[y], static_cast<int>(y)); !fault.empty())
                err(w + ", field ratio", fault + " (use -1 for not available)");
            else if (s.ratio[y] != -1)
                unusual(w + ", field ratio", "ratio for 19" + std::to_string(39 + y), s.ratio[y],
                        usual::sw_ratio);
            // Neither -1 nor 0 makes the weapon available.
            any = any || s.ratio[y] > 0;
        }
        if (!any) warn(w, "not available in any year");
    }
    return out;
}

}  // namespace files

namespace files {
namespace {

// The item behind a name: case, blanks and dashes aside, "(captured)" and
// the generic words some files add ("Armored Car", "gun-howitzer") dropped.
std::string item_key(const char* name) {
    // "PzKpfw IV-H (captured)" becomes "pzkpfwivh". The key serves for comparing only; messages
    // show the names as written.
    std::string n;
    std::string raw = name;
    // Removed before the filter below, which would drop the brackets and leave "captured" in the
    // key. The 10 is the length of "(captured)".
    if (const auto c = raw.find("(captured)"); c != std::string::npos) raw.erase(c, 10);
    for (unsigned char ch : raw)
        if (std::isalnum(ch)) n += static_cast<char>(std::tolower(ch));
    for (const char* generic : {"armoredcar", "armouredcar", "gunhowitzer", "fieldgun"}) {
        // Cut only at the end, and only if at least three characters remain. "M8 Armored Car"
        // keeps its words, because "m8" alone would be too short a key.
        const std::size_t g = std::strlen(generic);
        if (n.size() > g + 2 && n.compare(n.size() - g, g, generic) == 0) n.resize(n.size() - g);
    }
    return n;
}

}  // namespace

// Each pair is a file's nationality, spelt as in the items, and its data, which must not be null.
// First each entry gets an id, from its own name, its item or a namesake; then entries with one id
// must agree in their game values, and equal names with different ids are pointed out. Vehicles
// and ordnance are handled apart.
std::vector<Problem> check_across(const std::vector<std::pair<std::string, const NatData*>>& files) {
    struct Field {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        std::string (*get)(const core::UnitRecord&);
    };
    // The values a copy must share with its maker's entry, all compared as text. The name, note_no
    // and the availability are not in the table, so these may differ between files.
    static const Field fields[] = {
        {"wgt", [](const core::UnitRecord& u) { return std::string(u.wgt); }},
        {"type", [](const core::UnitRecord& u) { return std::string(u.type); }},
        {"bpv", [](const core::UnitRecord& u) { return std::to_string(u.bpv); }},
        {"size", [](const core::UnitRecord& u) { return std::string(u.size); }},
        {"af/range", [](const core::UnitRecord& u) { return std::string(u.af); }},
        {"ot", [](const core::UnitRecord& u) { return std::string(u.ot); }},
        {"cs", [](const core::UnitRecord& u) { return std::string(u.cs); }},
        {"mp", [](const core::UnitRecord& u) { return std::string(u.mp); }},
        {"gp", [](const core::UnitRecord& u) { return std::string(u.gp); }},
        {"gt", [](const core::UnitRecord& u) { return std::string(u.gt); }},
        {"ma/csize", [](const core::UnitRecord& u) { return std::string(u.ma); }},
        {"sa", [](const core::UnitRecord& u) { return std::string(u.sa); }},
        {"rof", [](const core::UnitRecord& u) { return std::string(u.rof); }},
        {"bd", [](const core::UnitRecord& u) { return std::string(u.bd); }},
        {"ifp", [](const core::UnitRecord& u) { return std::string(u.ifp); }},
        {"bmg", [](const core::UnitRecord& u) { return std::string(u.bmg); }},
        {"cmg", [](const core::UnitRecord& u) { return std::string(u.cmg); }},
        {"aamg", [](const core::UnitRecord& u) { return std::string(u.aamg); }},
        {"ppt/mnum", [](const core::UnitRecord& u) { return std::string(u.ppt); }},
    };
    struct Entry {
        std::string file;
        const core::UnitRecord* unit;
        std::string item;  // as written, empty for the maker's own
        std::string id;    // "German: pzkpfwivh"
        bool source;       // a binary file keeps no item: its entries go by their names
    };
    std::vector<Problem> out;
    std::set<std::string> checked;
    // Tells an item whose maker's file is part of this run from one that cannot be looked up.
    for (const auto& [file, data] : files) checked.insert(file);
    for (const bool ord : {false, true}) {
        const std::string list = ord ? "ordnance" : "vehicle";
        // Filled completely before the first pointer into it is taken. own, by_id and by_name
        // point at its elements, so it must not grow or be reordered after that.
        std::vector<Entry> entries;
        std::map<std::string, const Entry*> own;  // id of each maker's entry
        for (const auto& [file, data] : files) {
            const auto& units = ord ? data->ordnance : data->vehicles;
            const auto& items = ord ? data->ordnance_items : data->vehicle_items;
            // from_toml stores one item per unit, so equal lengths mean the data came from text;
            // only then may items[i] be read.
            const bool source = items.size() == units.size();
            for (std::size_t i = 0; i < units.size(); ++i)
                entries.push_back({file, &units[i], source ? items[i] : std::string(), {}, source});
        }
        for (Entry& e : entries)
            if (e.source && e.item.empty()) {
                e.id = e.file + ": " + item_key(e.unit->name);
                // emplace keeps the first entry if a file holds two with the same key.
                own.emplace(e.id, &e);
            }
        auto where = [&](const Entry& e) { return list + " " + e.unit->name + " (" + e.file + ")"; };
        for (Entry& e : entries) {
            if (e.item.empty()) continue;
            std::string nat, name;
            // The result needs no test, because read_item keeps only items that split_item
            // accepts.
            split_item(e.item, nat, name);
            // Built like the maker's id, so a copy and its original land in one group below, even
            // when the copy goes by another name in its file.
            e.id = nat + ": " + item_key(name.c_str());
            if (nat == e.file) {
                out.push_back({true, where(e), "its item \"" + e.item + "\" is in its own file"});
            } else if (checked.count(nat)) {
                // Looked up only when the maker's file is among those given. Otherwise nothing is
                // reported here, but copies of the same item still share an id and are compared
                // with each other.
                const auto maker = own.find(e.id);
                if (maker != own.end()) continue;
                // Only chooses the message: the named file either has an entry of that name which
                // is not a maker's entry, or has none at all.
                bool copy = false;
                for (const Entry& x : entries)
                    copy = copy || (x.file == nat && item_key(x.unit->name) == item_key(name.c_str()));
                out.push_back(
                    {true, where(e),
                     copy ? "its item \"" + e.item + "\" is itself a copy; name the maker's entry"
                          : "its item \"" + e.item + "\": " + nat + " has no " + list + " of that name"});
            }
        }
        // Needs the ids of the text entries, so it comes after both loops above. An entry without
        // item data takes the id of the first text entry with its name; if there is none, "?: "
        // plus the key groups it with others of its kind.
        for (Entry& e : entries) {
            if (e.source) continue;
            e.id = "?: " + item_key(e.unit->name);
            for (const Entry& x : entries)
                if (x.source && item_key(x.unit->name) == item_key(e.unit->name)) {
                    e.id = x.id;
                    break;
                }
        }
        // Every copy has its maker's game values.
        std::map<std::string, std::vector<const Entry*>> by_id;
        for (const Entry& e : entries) by_id[e.id].push_back(&e);
        for (const auto& [id, group] : by_id) {
            if (group.size() < 2) continue;
            std::string what;
            for (const auto& f : fields) {
                // A set keeps each value once, so fewer than two means that all files agree on
                // this field.
                std::set<std::string> values;
                for (const Entry* e : group) values.insert(f.get(*e->unit));
                if (values.size() < 2) continue;
                what += what.empty() ? "" : "; ";
                what += f.name;
                // Lists the value of each file, not just the odd one. A copy also shows its own
                // name, as in "bpv German 62 Hungarian PzKpfw IVH 60", and an empty text shows as
                // "-".
                for (const Entry* e : group) {
                    const std::string v = f.get(*e->unit);
                    what += " " + e->file + (e->item.empty() ? "" : std::string(" ") + e->unit->name) + " " +
                            (v.empty() ? "-" : v);
                }
            }
            const auto maker = own.find(id);
            // The message goes by the maker's name for the item; without a maker's entry in this
            // run, the first of the group gives it.
            const Entry& first = maker != own.end() ? *maker->second : *group.front();
            if (!what.empty())
                out.push_back({true, list + " " + first.unit->name, "differs across files: " + what});
        }
        // The same name for two items is most likely a copy without its `item`.
        std::map<std::string, std::vector<const Entry*>> by_name;
        // Grouped again by name alone, after the ids are final, to find names shared by entries
        // with different ids.
        for (const Entry& e : entries) by_name[item_key(e.unit->name)].push_back(&e);
        for (const auto& [key, group] : by_name) {
            std::set<std::string> ids;
            std::string in;
            for (const Entry* e : group)
                if (ids.insert(e->id).second) in += (in.empty() ? "" : ", ") + e->file;
            if (ids.size() > 1)
                out.push_back({false, list + " " + group.front()->unit->name,
                               "the same name names different items in " + in +
                                   "; give the copy its item (item = \"" + group.front()->file + ": " +
                                   group.front()->unit->name + "\") or another name"});
        }
    }
    return out;
}

}  // namespace files
