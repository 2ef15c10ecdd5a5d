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

int fatal_of(const std::string& path) {
    try {
        files::load_theatre_data(path.c_str());
    } catch (const core::FatalError& e) {
        return e.number;
    }
    return 0;
}

struct Loaded {
    int section;
    const core::TheatreData* table;
};
// The file's section order.
const Loaded kOrder[] = {{0, &core::ef}, {1, &core::wf}, {2, &core::ib},
                         {3, &core::na}, {4, &core::pac}, {5, &core::china}};
const char* const kCodes[] = {"ef", "wf", "ib", "na", "pac", "china"};

}  // namespace

TEST(TheatreFile, LoadsSectionsInOrderWithTextAroundThem) {
    std::string text = "Theatre data, 1940 to 1945\n   _x  __ -- 12 34 words b_norm\n";
    for (int i = 0; i < 6; ++i) text += section(i, kCodes[i]) + "end of section " + kCodes[i] + " 77 x\n";
    core::ef[0][0][0] = 99;  // left over from an earlier load
    files::load_theatre_data(write_temp(text).c_str());
    for (const auto& l : kOrder) {
        SCOPED_TRACE(kCodes[l.section]);
        for (int y = 0; y < 6; ++y) {
            for (int v = 0; v < 17; ++v) EXPECT_EQ((*l.table)[y][0][v], 0) << "month 0 is never read";
            for (int m = 1; m <= 12; ++m)
                for (int v = 0; v < 17; ++v) ASSERT_EQ((*l.table)[y][m][v], pattern(l.section, y, m, v));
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
}

TEST(TheatreFile, ReadinitFindsTheHeaderWordAfterAnUnderscore) {
    struct Case {
        const char* text;
        std::int16_t result;
        int first;  // value read into year 0, month 1, column 0 (7 = untouched)
    };
    const Case cases[] = {
        {"_ ef 3", 0, 3},
        {"x_ ef 1 _ ef 4", 0, 4},            // only a lone "_" starts a header
        {"_ _ ef 3", 1, 7},                  // the second "_" was taken as the code
        {"_ _ _ ef 2", 0, 2},
        {"_ wf 1 2 3 _ ef 5", 0, 5},         // other sections are skipped
        {"averyveryveryverylongwordthatgoesonandonandonandonandonandonandonandonandonandonandonand"
         "onandonandonandonandonandonandonandonandonandonandonandonandonandonandon_ _ ef 6",
         0, 6},
        {"_ ef", 0, 7},                      // numbers ran out at once
        {"", 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        core::TheatreData t;
        for (auto& y : t)
            for (auto& m : y) m.fill(7);
        std::FILE* f = std::fopen(write_temp(c.text).c_str(), "r");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(files::readinit(f, t, "ef"), c.result);
        std::fclose(f);
        EXPECT_EQ(t[0][1][0], c.first);
        EXPECT_EQ(t[0][0][0], 7);
    }
}

TEST(TheatreFile, UnreadableNumbersKeepTheirEntries) {
    core::TheatreData t;
    for (auto& y : t)
        for (auto& m : y) m.fill(7);
    // A word where a number belongs stops the reading of this section: that
    // word and all after it stay unread, and the next search starts there.
    std::FILE* f = std::fopen(write_temp("_ ef 3 -4 +2 oops 5 6 _ wf 1").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(files::readinit(f, t, "ef"), 0);
    EXPECT_EQ(t[0][1][0], 3);
    EXPECT_EQ(t[0][1][1], -4);
    EXPECT_EQ(t[0][1][2], 2);
    EXPECT_EQ(t[0][1][3], 7);
    EXPECT_EQ(t[0][1][4], 7);
    EXPECT_EQ(t[5][12][16], 7);
    core::TheatreData w{};
    EXPECT_EQ(files::readinit(f, w, "wf"), 0);
    EXPECT_EQ(w[0][1][0], 1);
    std::fclose(f);
}
