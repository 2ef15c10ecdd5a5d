// The cross-file check: copies are compared with their maker's entry by
// their item; entries of binary files, which keep no item, by their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nat_fixture.h"
#include "tools/zebdata/natsource.h"

namespace {

using Files = std::vector<std::pair<std::string, const files::NatData*>>;

// A file of one vehicle, from a source (with its item) or from a binary.
files::NatData one(const char* name, int bpv, const char* item, bool source = true) {
    // Both files of a comparison are built here from the same fixture and differ only in this
    // vehicle and its item, so whatever is reported must come from those two.
    files::NatData d = fixture::small();
    d.vehicles = {fixture::unit(name, "MT", bpv, {{0, 6, 41, 12, 42, 1.2f}})};
    d.ordnance.clear();
    // An empty item is not the same as no item: with the same name in both files, the first gets a
    // warning, while a binary's entry is matched by name and compared by value.
    if (source) {
        d.vehicle_items = {item};
    }
    return d;
}

std::string text(const std::vector<files::Problem>& problems) {
    std::string s;
    // The severity leads each line, so the expected texts also fix whether a problem is an error
    // or a warning.
    for (const auto& p : problems) s += (p.error ? "error: " : "warning: ") + p.where + ": " + p.what + "\n";
    return s;
}

TEST(NatSourceAcross, CopiesAreComparedWithTheirMakerByIdentity) {
    const files::NatData german = one("PzKpfw IVH", 85, "");
    const struct {
        const char* what;
        files::NatData copy;
        const char* found;  // empty: nothing to report
    } cases[] = {
        {"a copy under its own name with the maker's values", one("T-4", 85, "German: PzKpfw IVH"), ""},
        {"a copy under its own name at another price", one("T-4", 66, "German: PzKpfw IVH"),
         "error: vehicle PzKpfw IVH: differs across files: bpv German 85 Rumanian T-4 66\n"},
        {"an item that names nothing", one("T-4", 85, "German: PzKpfw IVJ"),
         "error: vehicle T-4 (Rumanian): its item \"German: PzKpfw IVJ\": German has no vehicle of that "
         "name\n"},
        {"an item in its own file", one("T-4", 85, "Rumanian: T-4"),
         "error: vehicle T-4 (Rumanian): its item \"Rumanian: T-4\" is in its own file\n"},
        {"the same name without an item", one("PzKpfw IVH", 85, ""),
         "warning: vehicle PzKpfw IVH: the same name names different items in German, Rumanian"},
        {"a binary file's entry of the same name and values", one("PzKpfw IVH", 85, "", false), ""},
        {"a binary file's entry of the same name at another price", one("PzKpfw IVH", 66, "", false),
         "error: vehicle PzKpfw IVH: differs across files: bpv German 85 Rumanian 66\n"},
    };
    for (const auto& c : cases) {
        // Files holds bare pointers, so both files must outlive the call. The labels matter too:
        // the part of an item before the colon is looked up among them.
        const std::string found =
            text(files::check_across(Files{{"German", &german}, {"Rumanian", &c.copy}}));
        // Every text begins with the empty one, so the prefix comparison below would pass on any
        // report; a silent case needs its own test.
        if (*c.found == '\0')
            EXPECT_EQ(found, "") << c.what;
        else
            EXPECT_EQ(found.substr(0, std::string(c.found).size()), c.found) << c.what;
    }
}

TEST(NatSourceAcross, AnItemMustNameANationalityAndAnEntry) {
    std::string nat, name;
    EXPECT_TRUE(files::split_item("German: PzKpfw 38(t)A", nat, name));
    EXPECT_EQ(nat, "German");
    EXPECT_EQ(name, "PzKpfw 38(t)A");
    // In order: no separator, a colon without its space, no nationality, no name, and a space
    // inside the nationality. Spaces and brackets in the name itself are fine, as above.
    for (const char* bad :
         {"PzKpfw IVH", "German:PzKpfw IVH", ": PzKpfw IVH", "German: ", "Ger man: PzKpfw IVH"})
        EXPECT_FALSE(files::split_item(bad, nat, name)) << bad;
}

}  // namespace
