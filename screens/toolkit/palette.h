// The colours the screens are drawn in: the sixteen text-mode colours by
// name, and the roles every screen shares. A screen names the role it means
// instead of a pair of numbers.
#pragma once

#include <cstdint>

namespace scr {

enum Colour : std::int16_t {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGray = 7,
    DarkGray = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

// A foreground on a background.
struct Colours {
    std::int16_t fg;
    std::int16_t bg;
};

namespace pal {
// Boxes: the interior colours a window is drawn in.
inline constexpr Colours kBox{White, Blue};           // text boxes, the purchase screens
inline constexpr Colours kMenuBox{Yellow, Blue};      // menus, headers, lists
inline constexpr Colours kDimBox{LightGray, Blue};    // quieter text in a box
inline constexpr Colours kDarkBox{White, Black};      // OBA, the rules' windows
inline constexpr Colours kDimDark{LightGray, Black};  // a key prompt in a dark box
inline constexpr Colours kQueryBox{Black, Cyan};      // the scenario query, help, detail labels
inline constexpr Colours kQueryValue{White, Cyan};    // detail values
inline constexpr Colours kAlert{White, Red};          // verify and "none available" boxes
inline constexpr Colours kSupportBox{White, Brown};   // the support weapons summary
// Lines inside boxes.
inline constexpr Colours kHighlight{Blue, LightGray};  // the bar, prompts, "hit a key" lines
inline constexpr Colours kInverse{Black, LightGray};   // a bar on a dark box, detail names
inline constexpr Colours kError{Red, LightGray};       // a refusal on the bar
inline constexpr Colours kErrorBright{Red, White};     // a refusal that stands out more
inline constexpr Colours kErrorOnBox{Red, Blue};       // the row cleared under a bright refusal
inline constexpr Colours kBlank{White, White};         // a row painted out in white
// Foregrounds on a box's own background.
inline constexpr std::int16_t kHotLetter = Yellow;         // "-more-", "? for Help", the hot letter of lists
inline constexpr std::int16_t kMenuHotLetter = LightCyan;  // the hot letter of menus
inline constexpr std::int16_t kAlertLetter = Red;          // a hot letter that warns
inline constexpr std::int16_t kText = White;
inline constexpr std::int16_t kBarText = Blue;  // text on the bar
inline constexpr std::int16_t kMarked = Red;    // a bought class in the infantry table
// Backgrounds.
inline constexpr std::int16_t kBarBack = LightGray;
inline constexpr std::int16_t kBoxBack = Blue;
inline constexpr std::int16_t kScreenBack = Black;
inline constexpr std::int16_t kDesktopBack = LightGray;  // behind the main menu without a picture
// The dimmed cells a box's shadow leaves, as one attribute.
inline constexpr int kShadowAttr = DarkGray;
}  // namespace pal

}  // namespace scr
