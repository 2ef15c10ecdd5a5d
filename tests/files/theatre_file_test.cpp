#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/errors.h"
#include "core/theatre_data.h"
#include "files/theatre_file.h"

namespace {

namespace fs = std::filesystem;

std::string temp_path() {
    // One file per test: ctest runs the tests in parallel processes.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    return (fs::temp_directory_path() /
            (std::string("zeb_theatre_") + info->test_suite_name() + "_" + info->name() + ".dat"))
        .string();
}

std::string write_temp(const std::string& text) {
    const auto path = temp_path();
    std::ofstream(path) << text;
    return path;
}

// A value that differs by section, year, month and column, so that a shifted
// or misplaced read shows.
int pattern(int section, int y, int m, int v) { return (section * 7 + y * 5 + m * 3 + v) % 10; }

std::string section(int index, const std::string& code) {
    std::ostringstream s;
    s << "_ " << code << "\n";
    for (int y = 0; y < 6; ++y)
        for (int m = 1; m <= 12; ++m) {
            for (int v = 0; v < 17; ++v) s << pattern(index, y, m, v) << (v == 6 ? "   " : " ");
            s << "\n";
        }
    return s.str();
}

int fatal_of(const std::string& path, core::TheatreTables& theatres) {
    try {
        theatres = files::load_theatre_data(path.c_str());
    } catch (const core::FatalError& e) {
        return e.number;
    }
    return 0;
}
int fatal_of(const std::string& path) {
    core::TheatreTables theatres;
    return fatal_of(path, theatres);
}

struct Loaded {
    int section;
    int theatre_no;
};
// The file's section order.
const Loaded kOrder[] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 3}};
const char* const kCodes[] = {"ef", "wf", "ib", "na", "pac", "china"};

}  // namespace

TEST(TheatreFile, LoadsSectionsInOrderWithTextAroundThem) {
    std::string text = "Theatre data, 1940 to 1945\n   _x  __ -- 12 34 words b_norm\n";
    for (int i = 0; i < 6; ++i) text += section(i, kCodes[i]) + "end of section " + kCodes[i] + " 77 x\n";
    const core::TheatreTables theatres = files::load_theatre_data(write_temp(text).c_str());
    for (const auto& l : kOrder) {
        SCOPED_TRACE(kCodes[l.section]);
        const core::TheatreData* table = &theatres[l.theatre_no];
        for (int y = 0; y < 6; ++y) {
            for (int v = 0; v < 17; ++v) EXPECT_EQ((*table)[y][0][v], 0) << "month 0 is never read";
            for (int m = 1; m <= 12; ++m)
                for (int v = 0; v < 17; ++v) ASSERT_EQ((*table)[y][m][v], pattern(l.section, y, m, v));
        }
    }
}

TEST(TheatreFile, MissingMisplacedOrUnreadableFilesAreFatal) {
    auto all = [](const int* order) {
        std::string t;
        for (int i = 0; i < 6; ++i) t += section(order[i], kCodes[order[i]]);
        return t;
    };
    const int wf_first[] = {1, 0, 2, 3, 4, 5};
    const int in_order[] = {0, 1, 2, 3, 4, 5};
    std::string no_china = all(in_order);
    no_china.replace(no_china.find("_ china"), 7, "_ chin ");
    std::string marker_glued = all(in_order);
    marker_glued.replace(marker_glued.find("_ ef"), 4, "_ef ");

    EXPECT_EQ(fatal_of(write_temp(all(wf_first))), 9);
    EXPECT_EQ(fatal_of(write_temp(no_china)), 9);
    EXPECT_EQ(fatal_of(write_temp(marker_glued)), 9);
    EXPECT_EQ(fatal_of(write_temp("")), 9);
    EXPECT_EQ(fatal_of((fs::temp_directory_path() / "zeb_no_such_dir" / "theatre.dat").string()), 8);
    EXPECT_EQ(fatal_of(write_temp(all(in_order))), 0);

    // A section cut short or holding a word would leave months at 0, which
    // reads as "every nationality present".
    std::string word_in_wf = all(in_order);
    word_in_wf.insert(word_in_wf.find("_ wf") + 5, " oops ");
    std::string cut = section(0, "ef");
    cut.resize(cut.size() / 2);
    cut.resize(cut.rfind(' '));
    for (int i = 1; i < 6; ++i) cut += section(i, kCodes[i]);
    EXPECT_EQ(fatal_of(write_temp(word_in_wf)), 9);
    EXPECT_EQ(fatal_of(write_temp(cut)), 9);
}

// The line below the numbered message says which section is wanting.
TEST(TheatreFile, TheReasonNamesTheFirstSectionNotFound) {
    auto reason_of = [](const std::string& text) {
        try {
            files::load_theatre_data(write_temp(text).c_str());
        } catch (const core::FatalError& e) {
            return e.reason;
        }
        return std::string("loaded");
    };
    std::string no_ib, wf_first = section(1, "wf") + section(0, "ef"), cut_ef = section(0, "ef");
    for (int i = 0; i < 6; ++i)
        if (i != 2) no_ib += section(i, kCodes[i]);
    for (int i = 2; i < 6; ++i) wf_first += section(i, kCodes[i]);
    cut_ef.resize(cut_ef.rfind(' ', cut_ef.size() / 2));
    for (int i = 1; i < 6; ++i) cut_ef += section(i, kCodes[i]);
    const struct {
        std::string text, ends;
    } cases[] = {
        {"", ": the section \"ef\" is missing or out of order"},
        {no_ib, ": the section \"ib\" is missing or out of order"},
        {wf_first, ": the section \"wf\" is missing or out of order"},
        {cut_ef, ": a section holds fewer numbers than it must"},
    };
    for (const auto& c : cases) {
        const std::string r = reason_of(c.text);
        EXPECT_TRUE(r.size() >= c.ends.size() &&
                    r.compare(r.size() - c.ends.size(), c.ends.size(), c.ends) == 0)
            << r;
    }
}

// Numbers in a section: 6 years x 12 months x 17.
constexpr int kSectionNumbers = 6 * 12 * 17;

TEST(TheatreFile, ReadinitFindsTheHeaderWordAfterAnUnderscore) {
    struct Case {
        const char* text;
        std::int16_t result;
        int first;   // value read into year 0, month 1, column 0
        int unread;  // numbers of the section not read
    };
    const Case cases[] = {
        {"_ ef 3", 0, 3, kSectionNumbers - 1},
        {"x_ ef 1 _ ef 4", 0, 4, kSectionNumbers - 1},  // only a lone "_" starts a header
        {"_ _ ef 3", 1, 0, 0},                          // the second "_" was taken as the code
        {"_ _ _ ef 2", 0, 2, kSectionNumbers - 1},
        {"_ wf 1 2 3 _ ef 5 6", 0, 5, kSectionNumbers - 2},  // other sections are skipped
        {"averyveryveryverylongwordthatgoesonandonandonandonandonandonandonandonandonandonandonand"
         "onandonandonandonandonandonandonandonandonandonandonandonandonandonandon_ _ ef 6",
         0, 6, kSectionNumbers - 1},
        {"_ ef", 0, 0, kSectionNumbers},  // numbers ran out at once
        {"", 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::FILE* f = std::fopen(write_temp(c.text).c_str(), "r");
        ASSERT_NE(f, nullptr);
        const files::TheatreSection read = files::readinit(f, "ef");
        std::fclose(f);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.table[0][1][0], c.first);
        EXPECT_EQ(read.table[0][0][0], 0) << "month 0 is never read";
        EXPECT_EQ(read.unread, c.unread);
    }
}

TEST(TheatreFile, AWordWhereANumberBelongsEndsTheSection) {
    // That word and all after it stay unread, and the next search starts there.
    std::FILE* f = std::fopen(write_temp("_ ef 3 -4 +2 oops 5 6 _ wf 1").c_str(), "r");
    ASSERT_NE(f, nullptr);
    const files::TheatreSection t = files::readinit(f, "ef");
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.table[0][1][0], 3);
    EXPECT_EQ(t.table[0][1][1], -4);
    EXPECT_EQ(t.table[0][1][2], 2);
    EXPECT_EQ(t.table[0][1][3], 0);
    EXPECT_EQ(t.unread, kSectionNumbers - 3);
    const files::TheatreSection w = files::readinit(f, "wf");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.table[0][1][0], 1);
    std::fclose(f);
}

namespace {

bool present(const core::TheatreData& t, int year, int month, int nat) {
    return t[year - 1940][month][nat] < 5;
}

bool both_sides(const core::TheatreData& t, int year, int month) {
    bool axis = false, allied = false;
    for (int v = 0; v < 7; ++v) axis = axis || present(t, year, month, v);
    for (int v = 7; v < 17; ++v) allied = allied || present(t, year, month, v);
    return axis && allied;
}

enum Nat { Ge, Fi, It, Rm, Hu, Bu, Ja, Ru, Am, Fr, Br, Be, Du, No, Gr, Ch, Pa };

}  // namespace

TEST(TheatreFile, BundledDataLoadsWithBothSidesWhereTheyFought) {
    core::TheatreTables theatres;
    ASSERT_EQ(fatal_of(std::string(ZEB_SOURCE_DIR) + "/data/theatre.dat", theatres), 0);
    for (const auto* t : {&theatres[0], &theatres[1], &theatres[2], &theatres[4], &theatres[5], &theatres[3]})
        for (const auto& year : *t) {
            for (auto v : year[0]) EXPECT_EQ(v, 0);
            for (int m = 1; m <= 12; ++m)
                for (auto v : year[m]) ASSERT_TRUE((v >= 0 && v < 5) || v == 9) << v;
        }

    // The campaigns of the generated theatres, first and last month: every
    // month in them offers an Axis and an Allied nationality.
    struct Campaign {
        const core::TheatreData* table;
        const char* what;
        int from_year, from_month, to_year, to_month;
    };
    const Campaign campaigns[] = {
        {&theatres[0], "Winter War", 1940, 1, 1940, 3},
        {&theatres[0], "East", 1941, 6, 1945, 5},
        {&theatres[1], "Norway, France", 1940, 4, 1940, 6},
        {&theatres[1], "West", 1944, 6, 1945, 5},
        {&theatres[2], "Greece", 1940, 10, 1941, 5},
        {&theatres[2], "Balkans, Italy", 1941, 7, 1945, 5},
        {&theatres[4], "Desert", 1940, 6, 1943, 5},
        {&theatres[5], "Pacific", 1941, 12, 1945, 8},
        {&theatres[3], "China", 1940, 1, 1945, 8},
    };
    for (const auto& c : campaigns)
        for (int i = c.from_year * 12 + c.from_month - 1; i <= c.to_year * 12 + c.to_month - 1; ++i)
            EXPECT_TRUE(both_sides(*c.table, i / 12, i % 12 + 1))
                << c.what << " " << i % 12 + 1 << "/" << i / 12;
    // No fighting at all after the war.
    for (const auto* t : {&theatres[0], &theatres[1], &theatres[2], &theatres[4]})
        for (int v = 0; v < 17; ++v) EXPECT_FALSE(present(*t, 1945, 7, v));

    struct Fact {
        const core::TheatreData* table;
        int year, month;
        Nat nat;
        bool there;
    };
    const Fact facts[] = {
        {&theatres[0], 1940, 2, Fi, true},   {&theatres[0], 1940, 2, Ge, false},
        {&theatres[0], 1940, 8, Ru, false},  {&theatres[0], 1941, 8, Fi, true},
        {&theatres[0], 1943, 1, Fi, true},   {&theatres[0], 1944, 10, Fi, false},
        {&theatres[0], 1942, 9, Rm, true},   {&theatres[0], 1944, 10, Rm, false},
        {&theatres[0], 1942, 9, It, true},   {&theatres[0], 1943, 6, It, false},
        {&theatres[0], 1945, 2, Hu, true},   {&theatres[0], 1943, 5, Bu, false},
        {&theatres[1], 1940, 5, Be, true},   {&theatres[1], 1940, 5, Du, true},
        {&theatres[1], 1940, 4, No, true},   {&theatres[1], 1940, 6, It, false},
        {&theatres[1], 1943, 5, Ge, false},  {&theatres[1], 1944, 9, Am, true},
        {&theatres[1], 1944, 11, Fr, true},  {&theatres[2], 1940, 11, Gr, true},
        {&theatres[2], 1940, 11, Ge, false}, {&theatres[2], 1941, 4, Ge, true},
        {&theatres[2], 1942, 6, Pa, true},   {&theatres[2], 1943, 2, Bu, true},
        {&theatres[2], 1944, 5, Fr, true},   {&theatres[2], 1940, 6, It, true},
        {&theatres[4], 1940, 9, It, true},   {&theatres[4], 1941, 1, Ge, false},
        {&theatres[4], 1941, 4, Ge, true},   {&theatres[4], 1942, 10, Am, false},
        {&theatres[4], 1943, 2, Am, true},   {&theatres[4], 1943, 6, Ge, false},
        {&theatres[4], 1941, 5, Be, false},  {&theatres[5], 1942, 2, Du, true},
        {&theatres[5], 1944, 7, Am, true},   {&theatres[3], 1943, 7, Ch, true},
    };
    for (const auto& f : facts)
        EXPECT_EQ(present(*f.table, f.year, f.month, f.nat), f.there)
            << f.month << "/" << f.year << " " << f.nat;

    // Postures: the Germans attack in the East in 1941 and defend in 1944,
    // the Russians the other way round.
    EXPECT_LT(theatres[0][1][7][Ge], theatres[0][4][7][Ge]);
    EXPECT_GT(theatres[0][1][7][Ru], theatres[0][4][7][Ru]);
    EXPECT_LT(theatres[1][0][5][Ge], theatres[1][0][5][Fr]);
    EXPECT_LT(theatres[4][2][11][Br], theatres[4][2][11][Ge]);
}
