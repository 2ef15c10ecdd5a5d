// The scenario card: a self-contained HTML page per scenario, printable on
// one A4 or Letter sheet, with the texts of the text report and the boards
// drawn as a picture.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/scenario.h"

namespace files {

// Text made safe for HTML content and attribute values; bytes that are not
// UTF-8 become U+FFFD and control characters other than line ends go.
std::string html_escape(std::string_view text);

// The board configuration as inline SVG: each board a box west to east, its
// number at the top when turned and at the bottom when upright, as the
// scenario screen shows them, and the north arrow beside them.
std::string card_board_svg(const core::ScenarioRecord& r);

// A whole document is card_head, one card per scenario, card_tail. Each
// returns whether its writes succeeded.
bool write_card_head(std::FILE* f);
// `forces`: the force reports bought for side 0 (Axis) and 1 (Allied), shown
// on the card; empty for a side not bought for.
bool write_card(const core::ScenarioRecord& r, std::FILE* f, const std::array<std::string, 2>& forces = {});
bool write_card_tail(std::FILE* f);

// For a document these functions wrote: the part before its tail, to which
// further cards and a new tail can be written. npos for any other text.
std::size_t card_document_end(std::string_view document);

}  // namespace files
