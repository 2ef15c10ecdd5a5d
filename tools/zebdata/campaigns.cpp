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
        if (a == std::string::npos) continue;
        out.push_back(part.substr(a, part.find_last_not_of(' ') - a + 1));
    }
    return out;
}

int month_index(const std::string& text) {
    const auto slash = text.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("month \"" + text + "\" is not M/YY");
    const int m = std::stoi(text.substr(0, slash)), y = std::stoi(text.substr(slash + 1));
    if (m < 1 || m > 12 || y < 40 || y > 45) throw std::invalid_argument("month \"" + text + "\" outside 1/40-12/45");
    return (y - 40) * 12 + m - 1;
}

std::set<int> months(const std::string& text) {
    std::set<int> out;
    for (const auto& part : split(text)) {
        const auto dash = part.find('-');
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

}  // namespace

bool read_campaigns(const std::string& path, std::vector<Campaign>& out, std::string& error) {
    out.clear();
    try {
        std::vector<char> bytes;
        std::string reason;
        const auto got = files::read_regular_file(path, files::kMaxTextFileBytes, bytes, reason);
        if (got != files::ReadResult::ok)
            // The caller names the file.
            throw std::invalid_argument(got == files::ReadResult::missing ? "no such file" : reason.substr(path.size() + 2));
        const toml::table root = toml::parse(std::string_view(bytes.data(), bytes.size()), path);
        const toml::array* list = root["campaign"].as_array();
        if (!list) throw std::invalid_argument("no [[campaign]] entries");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const toml::table* entry = list->get(i)->as_table();
            if (!entry)
                throw std::invalid_argument("campaign " + std::to_string(i + 1) + ": not a table; write [[campaign]] entries");
            const toml::table& t = *entry;
            Campaign c;
            c.name = t["name"].value_or(std::string{});
            const std::string theatre = t["theatre"].value_or(std::string{});
            c.theatre = -1;
            for (std::size_t i = 0; i < core::theatre.size(); ++i)
                if (theatre == core::theatre[i]) c.theatre = static_cast<int>(i);
            if (c.theatre < 0) throw std::invalid_argument(c.name + ": unknown theatre \"" + theatre + "\"");
            try {
                c.months = months(t["months"].value_or(std::string{}));
                c.omitted = t["drawn"].value_or(true) ? months(t["omit"].value_or(std::string{})) : c.months;
                c.axis = side(t["axis"].value_or(std::string{}), core::axis_nat, 0);
                c.allied = side(t["allied"].value_or(std::string{}), core::allied_nat, 7);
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
        int b = a;
        while (++it != months.end() && *it == b + 1) ++b;
        if (!s.empty()) s += ", ";
        s += fmt(a);
        if (b != a) s += "-" + fmt(b);
    }
    return s;
}

}  // namespace zebdata
