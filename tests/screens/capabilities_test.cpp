#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/capability_report.h"
#include "purchase_fixture.h"
#include "screens/capabilities.h"
#include "snapshots.h"

using con::Headless;
namespace key = con::key;

namespace {

int dx(int x) { return x + 3; }
int dy(int y) { return y + 7; }

class Capabilities : public purchase_test::PurchaseScreen {
protected:
    void SetUp() override {
        PurchaseScreen::SetUp();
        scr::MakeShadowWindow(scr::data_screen);
    }
};

TEST_F(Capabilities, YesNoOffersChargeTheirPriceOnlyWhenBought) {
    struct Case {
        const char* what;
        void (*offer)(core::ForceInfo&);
        std::int16_t core::ForceInfo::*count;
        std::int16_t core::ForceInfo::*result;
        int x, y;
        const char* question;
    };
    const Case cases[] = {
        {"vehicle camouflage", [](core::ForceInfo& f) { scr::CheckWinterCamVeh(f); },
         &core::ForceInfo::veh_purchased, &core::ForceInfo::winter_cam_veh, 10, 7,
         "your vehicles for 7 points? "},
        {"MOL", [](core::ForceInfo& f) { scr::CheckMol(f); }, &core::ForceInfo::inf_purchased,
         &core::ForceInfo::mol, 8, 6, "Would you like to purchase MOL capability for 7 points? "},
        {"infantry camouflage", [](core::ForceInfo& f) { scr::CheckWinterCamInf(f); },
         &core::ForceInfo::inf_purchased, &core::ForceInfo::winter_cam_inf, 10, 7,
         "your infantry for 7 points? "},
        {"ski", [](core::ForceInfo& f) { scr::CheckSki(f, 7); }, nullptr, &core::ForceInfo::ski, 8, 7,
         "elite infantry for 14 points? "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t price = c.count ? 7 : 14;
        // Answer no: nothing bought, nothing taken.
        force = core::ForceInfo{};
        if (c.count) force.*c.count = 7;
        force.points_left = price;
        h.type("n");
        c.offer(force);
        EXPECT_EQ(force.points_left, price);
        EXPECT_EQ(force.*c.result, 0);
        // Exactly the price: offered, and buying leaves 0.
        h.type("y");
        c.offer(force);
        EXPECT_EQ(Headless::text(dx(c.x), dy(c.y), static_cast<int>(std::strlen(c.question))), c.question);
        EXPECT_EQ(force.points_left, 0);
        EXPECT_EQ(force.*c.result, 1);
        // One point short: a notice, no question.
        Snapshots rec(h);
        force.*c.result = 0;
        force.points_left = price - 1;
        c.offer(force);
        EXPECT_EQ(force.*c.result, 0);
        ASSERT_EQ(rec.pauses().size(), 1u);
        EXPECT_NE(rec.pauses()[0].screen.find("***Not enough points remaining for "), std::string::npos);
        EXPECT_EQ(h.keys_left(), 0u);
    }
}

TEST_F(Capabilities, NoticeNamesEachOffer) {
    Snapshots rec(h);
    force.points_left = 0;
    force.veh_purchased = force.inf_purchased = 3;
    scr::CheckWinterCamVeh(force);
    scr::CheckMol(force);
    scr::CheckSki(force, 2);
    scr::CheckWinterCamInf(force);
    scr::CheckPara(force, 2);
    const char* names[] = {"Vehicle Camouflage", "MOL", "SKI", "Winter Camouflage", "Parachute"};
    ASSERT_EQ(rec.pauses().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const std::string msg =
            std::string("***Not enough points remaining for ") + names[i] + " capability***";
        EXPECT_EQ(rec.pauses()[static_cast<std::size_t>(i)].text(dx((72 - static_cast<int>(msg.size())) / 2),
                                                                 dy(6), static_cast<int>(msg.size())),
                  msg);
    }
}

TEST_F(Capabilities, OffersWithNothingToApplyToAreNotMade) {
    force.points_left = 100;
    scr::CheckWinterCamVeh(force);
    scr::CheckMol(force);
    scr::CheckWinterCamInf(force);
    scr::CheckSki(force, 0);
    scr::CheckPara(force, 0);
    EXPECT_EQ(force.points_left, 100);
    EXPECT_EQ(h.bells(), 0);
    EXPECT_EQ(h.elapsed_ms(), 0);
}

TEST_F(Capabilities, AQuestionIsNeverWrittenOverTheLastOne) {
    force.points_left = 100;
    force.inf_purchased = 4;
    h.type("y").type("y");
    scr::CheckSki(force, 3);
    scr::CheckWinterCamInf(force);
    EXPECT_EQ(Headless::text(dx(1), dy(6), 73),
              "         Would you like to purchase winter camouflage for" + std::string(16, ' '));
    EXPECT_EQ(Headless::text(dx(1), dy(7), 73),
              "         your infantry for 4 points? y" + std::string(35, ' '));
    EXPECT_EQ(force.points_left, 100 - 6 - 4);
}

TEST_F(Capabilities, SkisCostTwoPointsPerEliteSquad) {
    force.points_left = 100;
    h.type("y");
    scr::CheckSki(force, 30);
    EXPECT_EQ(force.points_left, 40);
    EXPECT_EQ(force.ski, 1);
    EXPECT_EQ(Headless::text(dx(8), dy(6), 50), "Would you like to purchase ski capability for your");
}

TEST_F(Capabilities, ParachutesUpToTheEliteSquadsAndThePointsLeft) {
    force.points_left = 5;
    // [0-5]; 7 is asked again; Esc goes back to the question, then yes and 5.
    h.type("y").type("7").press(key::Enter).press(key::Esc).type("y").press(key::Backspace).type("5");
    h.press(key::Enter);
    scr::CheckPara(force, 12);
    EXPECT_EQ(force.points_left, 0);
    EXPECT_EQ(force.para, 5);
    EXPECT_EQ(Headless::text(dx(5), dy(9), 51), "How many would you like to have parachutes? [0-5]  ");
    EXPECT_EQ(Headless::text(dx(3), dy(6), 66),
              "Would you like to purchase parachute capability for all or some of");
    EXPECT_EQ(Headless::text(dx(1), dy(7), 24), "  your elite infantry? y");
}

TEST_F(Capabilities, ParachutesDeclinedOrLimitedByEliteSquads) {
    force.points_left = 100;
    h.type("y").press(key::Esc).type("n");
    scr::CheckPara(force, 12);
    EXPECT_EQ(force.para, 0);
    EXPECT_EQ(force.points_left, 100);
    h.type("y").press(key::Enter);  // the pre-set maximum
    scr::CheckPara(force, 12);
    EXPECT_EQ(force.para, 12);
    EXPECT_EQ(force.points_left, 88);
    EXPECT_TRUE(Headless::contains("[0-12]"));
}

TEST_F(Capabilities, WeatherOfTheOffers) {
    for (std::int16_t w = 0; w <= 14; ++w) {
        EXPECT_EQ(scr::winter_weather(w), w == 5 || w > 7) << w;
        EXPECT_EQ(scr::para_weather(w), w < 5 && w != 3) << w;
    }
}

TEST_F(Capabilities, ListingOnScreenAndInTheReport) {
    force.winter_cam_veh = 1;
    h.type("x");
    scr::PrintSpecial(picture, force);
    EXPECT_TRUE(Headless::contains(" Special Purchases & Capabilities "));
    EXPECT_EQ(Headless::text(22, 7, 36), "All vehicles have winter camouflage.");
    EXPECT_EQ(trim(Headless::text(22, 8, 50)), "");
    EXPECT_FALSE(Headless::contains("infantry"));

    force = core::ForceInfo{};
    force.ski = force.mol = force.winter_cam_inf = force.winter_cam_veh = 1;
    force.reinforcements = 2;
    force.para = 4;
    h.type("x");
    scr::PrintSpecial(picture, force);
    const char* lines[] = {"All elite infantry have Ski capability.",
                           "All infantry have MOL capability.",
                           "All infantry have winter camouflage.",
                           "All vehicles have winter camouflage.",
                           "Reinforcements = 2",
                           "4 of your elite infantry have parachutes."};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Headless::text(22, 7 + i, static_cast<int>(std::strlen(lines[i]))), lines[i]);

    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(files::FPrintSpecial(f, force));
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    EXPECT_EQ(text,
              "\nSpecial Purchases & Capabilities:\n\n"
              "All elite infantry have Ski capability.\nAll infantry have MOL capability.\n"
              "All infantry have winter camouflage.\nAll vehicles have winter camouflage.\n"
              "Reinforcements = 2\n4 of your elite infantry have parachutes.\n");

    force = core::ForceInfo{};
    force.winter_cam_veh = 1;
    f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(files::FPrintSpecial(f, force));
    std::rewind(f);
    text.clear();
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    EXPECT_EQ(text, "\nSpecial Purchases & Capabilities:\n\nAll vehicles have winter camouflage.\n");
}

TEST_F(Capabilities, ReportTellsWhenWritesFail) {
    std::FILE* f = std::fopen(ZEB_SOURCE_DIR "/CMakeLists.txt", "r");
    ASSERT_NE(f, nullptr);
    force.mol = 1;
    EXPECT_FALSE(files::FPrintSpecial(f, force));
    std::fclose(f);
}

}  // namespace
