#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/errors.h"
#include "files/fortfile.h"

namespace {

std::string write_temp(const std::string& text) {
    // One file per test: ctest runs the tests in parallel processes.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    const auto path =
        std::filesystem::temp_directory_path() / (std::string("zeb_fort_") + info->name() + ".dat");
    std::ofstream(path) << text;
    return path.string();
}

int error_of(const std::string& text) {
    try {
        files::read_fort_file(write_temp(text));
    } catch (const core::FatalError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

TEST(FortFile, ReadsEntriesWithBlanksForUnderscores) {
    auto list = files::read_fort_file(
        write_temp("3\nName  BPV\nTrench_Hex 9\n  Wire 8 Pillbox_1+3+5\t40\nignored 1\n"));
    ASSERT_EQ(list.count(), 3);
    const core::FortRecord* r = list.first();
    EXPECT_STREQ(r->name, "Trench Hex");
    EXPECT_EQ(r->bpv, 9);
    EXPECT_EQ(r->prev, nullptr);
    r = r->next;
    EXPECT_STREQ(r->name, "Wire");
    EXPECT_EQ(r->prev, list.first());
    r = r->next;
    EXPECT_STREQ(r->name, "Pillbox 1+3+5");
    EXPECT_EQ(r->bpv, 40);
    EXPECT_EQ(r->purchased, 0);
    EXPECT_EQ(r->next, nullptr);
    EXPECT_EQ(r, list.last());

    auto one = files::read_fort_file(write_temp("1 A B Foxhole 2"));
    ASSERT_EQ(one.count(), 1);
    EXPECT_STREQ(one.first()->name, "Foxhole");
}

TEST(FortFile, MissingOrCorruptFilesAreFatal) {
    try {
        files::read_fort_file("/nonexistent/fort.dat");
        FAIL();
    } catch (const core::FatalError& e) {
        EXPECT_EQ(e.number, 2);
    }
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"count 0", "0\nName BPV\nWire 8\n"},
        {"negative count", "-2\nName BPV\nWire 8\n"},
        {"no count", "Name BPV\nWire 8\n"},
        {"empty file", ""},
        {"fewer entries than counted", "3\nName BPV\nWire 8\nTrench 9\n"},
        {"price missing at the end", "1\nName BPV\nWire\n"},
        {"price not a number", "2\nName BPV\nWire eight\nTrench 9\n"},
        {"negative price", "1\nName BPV\nWire -8\n"},
        {"price beyond a record's field", "1\nName BPV\nWire 32768\n"},
        {"heading cut short", "1\nName"},
        // The heading takes the first name, so each name meets the next word.
        {"one-word heading", "2\nFortifications\nTrench 9\nWire 8\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), 3) << c.what;
}

// Prices the list computes with, however unusual.
TEST(FortFile, AnyPriceARecordHoldsIsRead) {
    for (int bpv : {0, 999, 1000, 32767}) {
        auto list = files::read_fort_file(write_temp("1\nName BPV\nWire " + std::to_string(bpv) + "\n"));
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.first()->bpv, bpv);
    }
}

TEST(FortFile, OverlongNamesAreCutAndDoNotEatThePrice) {
    const std::string name(120, 'N');
    auto list = files::read_fort_file(write_temp("1\nName BPV\n" + name + " 12\n"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(std::string(list.first()->name), std::string(79, 'N'));
    EXPECT_EQ(list.first()->bpv, 12);
}

TEST(FortFile, BundledListReads) {
    auto list = files::read_fort_file(std::string(ZEB_SOURCE_DIR) + "/data/fort.dat");
    EXPECT_GE(list.count(), 12);
    for (auto* r = list.first(); r; r = r->next) {
        EXPECT_EQ(std::string(r->name).find('_'), std::string::npos) << r->name;
        EXPECT_LE(std::string(r->name).size(), 25u) << r->name;  // fits the list row
        EXPECT_GT(r->bpv, 0) << r->name;
    }
}
