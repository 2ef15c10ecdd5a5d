#include <gtest/gtest.h>

#include <cstring>

#include "core/scenario.h"

TEST(ScenarioRecord, InitRestoresDefaultsFreesExtrasKeepsStreams) {
    core::ScenarioRecord r;
    r.year = 1;
    r.board_count = 6;
    r.stream[2] = 3;
    std::strcpy(r.file_name, "other.txt");
    std::strcpy(r.wind_text, "None");
    r.night_info = std::make_unique<core::NightInfo>();
    r.river_info = std::make_unique<core::RiverInfo>();
    core::Init(r);
    EXPECT_EQ(r.year, 4);
    EXPECT_EQ(r.month_no, 12);
    EXPECT_EQ(r.board_count, 4);
    EXPECT_EQ(r.board[5], 5);
    EXPECT_STREQ(r.file_name, "scen.txt");
    EXPECT_STREQ(r.wind_text, "");
    EXPECT_EQ(r.nat_name[0], nullptr);
    EXPECT_FALSE(r.night_info);
    EXPECT_FALSE(r.river_info);
    EXPECT_EQ(r.stream[2], 3);
}
