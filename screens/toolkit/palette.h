// The colours the screens are drawn in: the sixteen text-mode colours by
// name, and the roles every screen shares. A screen names the role it means
// instead of a pair of numbers.
#pragma once

#include <cstdint>

namespace scr {

enum Colour : std::int16_t {
    kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6, kLightGray = 7,
    kDarkGray = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kLightMagenta = 13,
    kYellow = 14, kWhite = 15,
};

// A foreground on a background.
struct Colours {
    std::int16_t fg;
    std::int16_t bg;
};

namespace pal {
// Boxes: the interior colours a window is drawn in.
inline constexpr Colours kBox{kWhite, kBlue};          // text boxes, the purchase screens
inline constexpr Colours kMenuBox{kYellow, kBlue};     // menus, headers, lists
inline constexpr Colours kDimBox{kLightGray, kBlue};   // quieter text in a box
inline constexpr Colours kDarkBox{kWhite, kBlack};     // OBA, the rules' windows
inline constexpr Colours kDimDark{kLightGray, kBlack};  // a key prompt in a dark box
inline constexpr Colours kQueryBox{kBlack, kCyan};     // the scenario query, help, detail labels
inline constexpr Colours kQueryValue{kWhite, kCyan};   // detail values
inline constexpr Colours kAlert{kWhite, kRed};         // verify and "none available" boxes
inline constexpr Colours kSupportBox{kWhite, kBrown};  // the support weapons summary
// Lines inside boxes.
inline constexpr Colours kHighlight{kBlue, kLightGray};  // the bar, prompts, "hit a key" lines
inline constexpr Colours kInverse{kBlack, kLightGray};   // a bar on a dark box, detail names
inline constexpr Colours kError{kRed, kLightGray};       // a refusal on the bar
inline constexpr Colours kErrorBright{kRed, kWhite};     // a refusal that stands out more
inline constexpr Colours kErrorOnBox{kRed, kBlue};       // the row cleared under a bright refusal
inline constexpr Colours kBlank{kWhite, kWhite};         // a row painted out in white
// Foregrounds on a box's own background.
inline constexpr std::int16_t kHotLetter = kYellow;     // "-more-", "? for Help", the hot letter of lists
inline constexpr std::int16_t kMenuHotLetter = kLightCyan;  // the hot letter of menus
inline constexpr std::int16_t kAlertLetter = kRed;      // a hot letter that warns
inline constexpr std::int16_t kText = kWhite;
inline constexpr std::int16_t kBarText = kBlue;         // text on the bar
inline constexpr std::int16_t kMarked = kRed;           // a bought class in the infantry table
// Backgrounds.
inline constexpr std::int16_t kBarBack = kLightGray;
inline constexpr std::int16_t kBoxBack = kBlue;
inline constexpr std::int16_t kScreenBack = kBlack;
inline constexpr std::int16_t kDesktopBack = kLightGray;  // behind the main menu without a picture
// The dimmed cells a box's shadow leaves, as one attribute.
inline constexpr int kShadowAttr = kDarkGray;
}  // namespace pal

}  // namespace scr
