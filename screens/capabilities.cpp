#include "screens/capabilities.h"

#include "console/console.h"
#include "screens/list_common.h"
#include "screens/purchase_header.h"

namespace scr {

namespace {

// Where the offers are asked, in the data window, and where the summary
// of what was bought stands.
struct OfferLayout {
    int question_y;        // its first line; a second one below it
    int para_x;            // the parachute question
    int count_x, count_y;  // how many get parachutes
};
constexpr OfferLayout kOffer{6, 3, 5, 9};
constexpr int kCamouflageX = 10, kMolX = 8, kSkiX = 8;
constexpr WindowSpec kSpecialBox{pal::kBox, 3, 2, 77, 22, "Special Purchases & Capabilities"};
constexpr int kSpecialX = 19, kSpecialFirstY = 5;

// The common pattern of the four yes/no offers.
void offer(core::ForceInfo& force, std::int32_t price, const char* name, std::int16_t& field, int x,
           const char* line1, const char* line2) {
    if (force.points_left - price < 0) {
        NotEnough(name);
        return;
    }
    // Each question starts on a clear window: a bought offer leaves its
    // question standing, and the next one is asked at other columns.
    con::clrscr();
    con::gotoxy(x, kOffer.question_y);
    if (line2 == nullptr) {
        con::cprintf(line1, static_cast<int>(price));
    } else {
        con::cputs(line1);
        con::gotoxy(x, kOffer.question_y + 1);
        con::cprintf(line2, static_cast<int>(price));
    }
    if (yes_no(1) == 0) {
        force.points_left -= price;
        field = 1;
        print_header(force, HeaderRf::None);
        NewWindow(data_screen);
    } else {
        con::clrscr();
    }
}

}  // namespace

bool winter_weather(std::int16_t weather_no) { return weather_no == 5 || weather_no > 7; }
bool para_weather(std::int16_t weather_no) { return weather_no < 5 && weather_no != 3; }

void CheckWinterCamVeh(core::ForceInfo& force) {
    if (force.veh_purchased <= 0) return;
    offer(force, force.veh_purchased, "Vehicle Camouflage", force.winter_cam_veh, kCamouflageX,
          "Would you like to purchase winter camouflage for", "your vehicles for %d points? ");
}

void CheckMol(core::ForceInfo& force) {
    if (force.inf_purchased <= 0) return;
    offer(force, force.inf_purchased, "MOL", force.mol, kMolX,
          "Would you like to purchase MOL capability for %d points? ", nullptr);
}

void CheckSki(core::ForceInfo& force, std::int16_t elite) {
    if (elite <= 0) return;
    offer(force, 2 * std::int32_t{elite}, "SKI", force.ski, kSkiX,
          "Would you like to purchase ski capability for your", "elite infantry for %d points? ");
}

void CheckWinterCamInf(core::ForceInfo& force) {
    if (force.inf_purchased <= 0) return;
    offer(force, force.inf_purchased, "Winter Camouflage", force.winter_cam_inf, kCamouflageX,
          "Would you like to purchase winter camouflage for", "your infantry for %d points? ");
}

void CheckPara(core::ForceInfo& force, std::int16_t elite) {
    if (force.points_left <= 0) {
        NotEnough("Parachute");
        return;
    }
    if (elite <= 0) return;
    for (bool asking = true; asking;) {
        con::clrscr();
        con::gotoxy(kOffer.para_x, kOffer.question_y);
        con::cputs(
            "Would you like to purchase parachute capability for all or some of\n\r  your elite infantry? ");
        if (yes_no(1) != 0) {
            con::clrscr();
            break;
        }
        const std::int16_t most =
            force.points_left > elite ? elite : static_cast<std::int16_t>(force.points_left);
        for (;;) {
            con::gotoxy(kOffer.count_x, kOffer.count_y);
            con::cprintf("How many would you like to have parachutes? [0-%d]  ", most);
            std::int16_t n = most;
            set(pal::kHighlight);
            const std::int16_t rc = GetInt(&n, 3);
            set(pal::kBox);
            if (rc == -1) {
                con::gotoxy(kOffer.count_x, kOffer.count_y);
                con::clreol();
                break;  // back to the question
            }
            if (rc != 0 || n > most) continue;
            force.points_left -= n;
            force.para = n;
            asking = false;
            break;
        }
    }
    print_header(force, HeaderRf::None);
    NewWindow(data_screen);
}

void PrintSpecial(const ScreenBuffer& picture, core::ForceInfo& force) {
    PopScreenBuffer(picture);
    MakeShadowWindow(kSpecialBox);
    int y = kSpecialFirstY;
    auto line = [&y](const char* fmt, int v = 0) {
        con::gotoxy(kSpecialX, y++);
        con::cprintf(fmt, v);
    };
    if (force.ski) line("All elite infantry have Ski capability.");
    if (force.mol) line("All infantry have MOL capability.");
    if (force.winter_cam_inf) line("All infantry have winter camouflage.");
    if (force.winter_cam_veh) line("All vehicles have winter camouflage.");
    if (force.reinforcements != 0) line("Reinforcements = %d", force.reinforcements);
    if (force.para != 0) line("%d of your elite infantry have parachutes.", force.para);
    mygetchar();
}

}  // namespace scr
