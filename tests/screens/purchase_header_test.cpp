#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"
#include "core/force.h"
#include "core/scenario.h"
#include "screens/purchase_header.h"
#include "screens/toolkit/windows.h"

using con::Headless;

namespace {

core::ForceInfo known_side() {
    core::ForceInfo f;
    std::snprintf(f.nationality, sizeof f.nationality, "German");
    f.theatre_no = 0;
    f.total_points = 500;
    f.points_left = 450;
    f.year = 44;
    f.month = 6;
    f.vehicle_rf = 1.3f;
    f.ordnance_rf = 1.1f;
    return f;
}

// The header box interior starts at screen (3, 2).
void draw_header() {
    MakeShadowWindow(scr::header_screen);
    scr::DrawHeaderScreen();
}

}  // namespace

TEST(PurchaseHeader, LabelsAndValuesInTheirFields) {
    Headless h;
    draw_header();
    core::ForceInfo f = known_side();
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(3, 2, 29), "Nationality:  German         ");
    EXPECT_EQ(Headless::text(32, 2, 19), "Total Points: 500  ");
    EXPECT_EQ(Headless::text(3, 3, 28), "Date:  6-44, Eastern Front  ");
    EXPECT_EQ(Headless::text(32, 3, 23), "Points Remaining: 450  ");
    EXPECT_EQ(con::gettextattr(), 0x0F);  // white on black for the caller
}

TEST(PurchaseHeader, FieldsNotSetYetAreEmpty) {
    Headless h;
    draw_header();
    core::ForceInfo f;  // the starting values
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(17, 2, 15), std::string(15, ' '));
    EXPECT_EQ(Headless::text(46, 2, 5), std::string(5, ' '));
    EXPECT_EQ(Headless::text(10, 3, 16), std::string(16, ' '));
    EXPECT_EQ(Headless::text(50, 3, 5), std::string(5, ' '));

    // A month without a year is not shown; a year without a month is.
    f.month = 6;
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(10, 3, 6), std::string(6, ' '));
    f.month = -1;
    f.year = 43;
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(10, 3, 5), "-43, ");
}

TEST(PurchaseHeader, NewValuesOverwriteOldOnes) {
    Headless h;
    draw_header();
    core::ForceInfo f = known_side();
    std::snprintf(f.nationality, sizeof f.nationality, "Hungarian");
    f.points_left = 1234;
    scr::print_header(f, scr::HeaderRf::None);
    std::snprintf(f.nationality, sizeof f.nationality, "Dutch");
    f.points_left = 7;
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(17, 2, 15), "Dutch          ");
    EXPECT_EQ(Headless::text(50, 3, 5), "7    ");
}

TEST(PurchaseHeader, ModeSelectsTheRarityFactors) {
    struct Case {
        scr::HeaderRf mode;
        bool ordnance, vehicle;
    };
    using enum scr::HeaderRf;
    for (const Case c : {Case{None, false, false}, Case{Vehicle, false, true}, Case{Ordnance, true, false},
                         Case{Both, true, true}}) {
        Headless h;
        draw_header();
        core::ForceInfo f = known_side();
        scr::print_header(f, c.mode);
        EXPECT_EQ(Headless::text(59, 2, 16) == "Ordnance RF: 1.1", c.ordnance) << static_cast<int>(c.mode);
        EXPECT_EQ(Headless::text(59, 3, 15) == "Vehicle RF: 1.3", c.vehicle) << static_cast<int>(c.mode);
    }
}

TEST(PurchaseHeader, RarityFactorStaysUntilTheHeaderIsRedrawn) {
    Headless h;
    draw_header();
    core::ForceInfo f = known_side();
    scr::print_header(f, scr::HeaderRf::Vehicle);
    scr::print_header(f, scr::HeaderRf::None);
    EXPECT_EQ(Headless::text(59, 3, 15), "Vehicle RF: 1.3");
}

TEST(PurchaseSan, PricesAndRefusals) {
    struct Case {
        const char* scen_type;
        std::int32_t points;
        const char* keys;
        std::int16_t san;
        std::int32_t left;
        int bells;
    };
    const Case cases[] = {
        {"Night Assault", 500, "y7\n", 7, 400, 0},
        {nullptr, 500, "y7\n", 7, 450, 0},
        {"Meeting Engagement", 500, "y2\n", 2, 500, 0},
        {nullptr, 500, "y4\n", 4, 480, 0},
        {nullptr, 500, "n", 2, 500, 0},
        {nullptr, 500, "\n", 2, 500, 0},
        {nullptr, 500, "\x1b", 2, 500, 0},
        {nullptr, 49, "y7\nn", 2, 49, 1},  // 50 needed
        {nullptr, 50, "y7\n", 7, 0, 0},    // exactly enough
        {"Night Assault", 99, "y7\nn", 2, 99, 1},
        {nullptr, 500, "y8\nn", 2, 500, 1},     // illegal level
        {nullptr, 500, "y1\ny3\n", 3, 490, 1},  // asked again after a refusal
        {nullptr, 500, "y\x1bn", 2, 500, 0},    // Esc in the level field asks again
    };
    for (const Case& c : cases) {
        Headless h;
        const scr::ScreenBuffer picture;  // none: only the window is drawn
        h.type(c.keys);
        core::ScenarioRecord s;
        s.scen_type = c.scen_type;
        core::ForceInfo f;
        f.points_left = c.points;
        EXPECT_EQ(scr::det_san(picture, f, s), 0);
        EXPECT_EQ(f.san, c.san) << c.keys;
        EXPECT_EQ(f.points_left, c.left) << c.keys;
        EXPECT_EQ(h.bells(), c.bells) << c.keys;
        EXPECT_EQ(h.keys_left(), 0u) << c.keys;
    }
}

TEST(PurchaseSan, ShowsTheCostOfOneStep) {
    Headless h;
    const scr::ScreenBuffer picture;  // none: only the window is drawn
    core::ScenarioRecord s;
    s.scen_type = "Night Assault";
    core::ForceInfo f;
    f.points_left = 500;
    EXPECT_THROW(scr::det_san(picture, f, s), con::OutOfKeys);
    // data window interior from screen (4, 8)
    EXPECT_EQ(Headless::text(26, 13, 30), "SAN costs are 20 per increment");
    EXPECT_EQ(Headless::text(13, 14, 53), "Your base SAN is 2.  Would you like to change this? n");
}

TEST(PurchaseNone, NoticeInARedWindowForTwoAndAHalfSeconds) {
    Headless h;
    const scr::ScreenBuffer picture;  // none: only the window is drawn
    scr::PostNoneWindow(picture, "German", "vehicles");
    EXPECT_EQ(Headless::text(20, 13, 43), "No German vehicles available for this date.");
    EXPECT_EQ(Headless::bg(20, 13), 4);
    EXPECT_EQ(Headless::fg(20, 13), 15);
    EXPECT_TRUE(Headless::contains(" None Available "));
    EXPECT_EQ(h.elapsed_ms(), 2500);
}
