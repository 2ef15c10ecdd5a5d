/*
 * Reads a TOML table of campaigns into Campaign records and writes month sets back as text.
 * read_campaigns loads and parses the file, then hands each entry's text fields to small parsers
 * that throw on bad text; it puts the campaign's name in front of the message and turns it into
 * the error string and a false result. The parsers share two numberings: months count from January
 * 1940 as 0, and nationality columns run from 0 for the Axis and from 7 for the Allies. Once an
 * entry is parsed, its offensives and shares are checked against its other fields.
 */
#include "campaigns.h"

#include <sstream>
#include <stdexcept>

#include <toml++/toml.h>

#include "core/names.h"
#include "files/file_read.h"

namespace zebdata {
namespace {

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, ',')) {
        const auto a = part.find_first_not_of(' ');
        // Blank parts are dropped, so "a, ,b" gives two parts and an empty text gives none.
        if (a == std::string::npos) continue;
        out.push_back(part.substr(a, part.find_last_not_of(' ') - a + 1));
    }
    return out;
}

int month_index(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("month \"" + text + "\" is not M/YY");
    const int m = std::stoi(text.substr(0, slash)), y = std::stoi(text.substr(slash + 1));
    if (m < 1 || m > 12 || y < 40 || y > 45)
        throw std::invalid_argument("month \"" + text + "\" outside 1/40-12/45");
    // "6/41" gives (41 - 40) * 12 + 6 - 1 = 17; the range check above keeps the index within
    // 0..71.
    return (y - 40) * 12 + m - 1;
}

std::set<int> months(const std::string& text) {
    std::set<int> out;
    for (const auto& part : split(text)) {
        const auto dash = part.find('-');
        // Without a dash substr takes the whole part and the range is that one month; "3/41-7/41"
        // gives 14 to 18. Overlapping ranges merge in the set.
        const int a = month_index(part.substr(0, dash));
        const int b = dash == std::string::npos ? a : month_index(part.substr(dash + 1));
        for (int i = a; i <= b; ++i) out.insert(i);
    }
    return out;
}

template <class Names>
std::vector<Participant> side(const std::string& text, const Names& names, int first_column) {
    std::vector<Participant> out;
    for (const auto& part : split(text)) {
        // The name ends at the first space, and a trailing '*' marks the main army. The '*' must
        // come off before the lookup, or no name would match.
        std::string name = part.substr(0, part.find(' '));
        const bool main = !name.empty() && name.back() == '*';
        if (main) name.pop_back();
        int col = -1;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (name == names[i]) col = first_column + static_cast<int>(i);
        if (col < 0) throw std::invalid_argument("unknown nationality \"" + name + "\"");
        out.push_back({col, main});
    }
    return out;
}

int column(const std::string& name) {
    for (std::size_t i = 0; i < core::axis_nat.size(); ++i)
        if (name == core::axis_nat[i]) return static_cast<int>(i);
    for (std::size_t j = 0; j < core::allied_nat.size(); ++j)
        if (name == core::allied_nat[j]) return static_cast<int>(7 + j);
    throw std::invalid_argument("unknown nationality \"" + name + "\"");
}

// "German 6/41-11/41; Russian 1 12/41"
std::map<std::pair<int, int>, int> attacks(const std::string& text) {
    std::map<std::pair<int, int>, int> out;
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ';')) {
        std::stringstream words(part);
        std::string name, when;
        words >> name;
        // A trailing ';' or a blank piece yields no name and is skipped.
        if (name.empty()) continue;
        int value = 0;
        std::string next;
        words >> next;
        // Only a second word of exactly "0" or "1" is the modifier; any other word already belongs
        // to the months and is joined with the rest of the line again. "Russian 1 12/41" gives
        // value 1 and months " 12/41", while "German 6/41-11/41" keeps value 0.
        if (next == "0" || next == "1")
            value = next[0] - '0';
        else
            when = next;
        std::string rest;
        std::getline(words, rest);
        when += rest;
        const int col = column(name);
        // A later piece for the same column and month overwrites the earlier value.
        for (int m : months(when)) out[{col, m}] = value;
    }
    return out;
}

// "German 80, Italian 20 / British 100"
std::map<int, int> shares(const std::string& text) {
    std::map<int, int> out;
    const auto slash = text.find('/');
    for (const std::string& half :
         {text.substr(0, slash), slash == std::string::npos ? "" : text.substr(slash + 1)}) {
        // Each half is summed by itself, so a text without '/' fails: its second half is empty and
        // sums to 0.
        int sum = 0;
        for (const auto& part : split(half)) {
            const auto space = part.find(' ');
            // Without a space, space + 1 wraps round to 0 and std::stoi gets the whole part, so a
            // bare name throws here and a bare number throws in column().
            const int share = std::stoi(part.substr(space + 1));
            out[column(part.substr(0, space))] = share;
            sum += share;
        }
        if (sum != 100) throw std::invalid_argument("the shares of each side must add up to 100");
    }
    return out;
}

}  // namespace

bool Campaign::lists(int col) const {
    for (const auto* s : {&axis, &allied})
        for (const auto& p : *s)
            if (p.nat == col) return true;
    return false;
}

bool read_campaigns(const std::string& path, std::vector<Campaign>& out, std::string& error) {
    // A failed read can leave the entries before the bad one in out, so the result must be checked
    // before out is used.
    out.clear();
    try {
        const files::FileRead got = files::read_regular_file(path, files::kMaxTextFileBytes);
        if (got.result != files::ReadResult::Ok)
            // The caller names the file.
            throw std::invalid_argument(got.result == files::ReadResult::Missing
                                            ? "no such file"
                                            : got.reason.substr(path.size() + 2));
        const std::vector<char>& bytes = got.bytes;
        const toml::table root = toml::parse(std::string_view(bytes.data(), bytes.size()), path);
        const toml::array* list = root["campaign"].as_array();
        if (!list) throw std::invalid_argument("no [[campaign]] entries");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const toml::table* entry = list->get(i)->as_table();
            if (!entry)
                throw std::invalid_argument("campaign " + std::to_string(i + 1) +
                                            ": not a table; write [[campaign]] entries");
            const toml::table& t = *entry;
            Campaign c;
            c.name = t["name"].value_or(std::string{});
            const std::string theatre = t["theatre"].value_or(std::string{});
            // 0 is a valid theatre code, so -1 has to stand for "not found" during the search.
            c.theatre = -1;
            for (std::size_t i = 0; i < core::theatre.size(); ++i)
                if (theatre == core::theatre[i]) c.theatre = static_cast<int>(i);
            if (c.theatre < 0) throw std::invalid_argument(c.name + ": unknown theatre \"" + theatre + "\"");
            try {
                c.months = months(t["months"].value_or(std::string{}));
                // With drawn = false every month of the campaign is omitted, so Campaign::drawn()
                // is false throughout.
                c.omitted = t["drawn"].value_or(true) ? months(t["omit"].value_or(std::string{})) : c.months;
                c.axis = side(t["axis"].value_or(std::string{}), core::axis_nat, 0);
                c.allied = side(t["allied"].value_or(std::string{}), core::allied_nat, 7);
                c.attacks = attacks(t["attacks"].value_or(std::string{}));
                // An absent key leaves the shares empty, but a key that is present must parse:
                // even an empty string throws, as its sum is not 100.
                if (const auto text = t["shares"].value<std::string>()) c.shares = shares(*text);
                c.basis = t["basis"].value_or(std::string{});
                for (const auto& [key, value] : c.attacks) {
                    if (!c.lists(key.first))
                        throw std::invalid_argument("an offensive of a nationality that is no side of it");
                    if (!c.months.count(key.second))
                        throw std::invalid_argument("an offensive outside its months");
                }
                if (!c.shares.empty() && c.basis.empty())
                    throw std::invalid_argument("shares without their basis");
            } catch (const std::exception& e) {
                throw std::invalid_argument(c.name + ": " + e.what());
            }
            out.push_back(std::move(c));
        }
    } catch (const toml::parse_error& e) {
        error = std::string(e.description());
        return false;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

std::string month_ranges(const std::set<int>& months) {
    std::string s;
    auto fmt = [](int i) { return std::to_string(i % 12 + 1) + "/" + std::to_string(40 + i / 12); };
    for (auto it = months.begin(); it != months.end();) {
        const int a = *it;
        // The inner loop moves the iterator past the whole run, which is why the for statement has
        // no step of its own. {14, 15, 16, 17, 18, 40} gives "3/41-7/41, 5/43".
        int b = a;
        while (++it != months.end() && *it == b + 1) ++b;
        if (!s.empty()) s += ", ";
        s += fmt(a);
        if (b != a) s += "-" + fmt(b);
    }
    return s;
}

}  // namespace zebdata
