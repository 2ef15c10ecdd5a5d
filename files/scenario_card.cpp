/*
 * Builds an HTML document of printable scenario cards, one section for each scenario record. The
 * document is written in order: the head once, then the cards, then the tail, and each of these
 * calls reports whether the stream took all its bytes. A card is put together in one string first,
 * with record texts passed through html_escape on the way, and goes out in a single write. To add
 * cards to an earlier document, card_document_end recognises it by its head and tail and gives the
 * offset where the tail starts, which is where the next card belongs.
 */
#include "files/scenario_card.h"

#include <algorithm>
#include <vector>

#include "files/scenario_report.h"
#include "files/text_out.h"

namespace files {
namespace {

// Recognised when cards are added to a document written before.
constexpr std::string_view kGenerator = R"(<meta name="generator" content="Zebmuster scenario card">)";
// card_document_end compares the end of a document with this text byte for byte, so after a change
// here documents written earlier are no longer recognised.
constexpr std::string_view kTail = "<!-- end of the cards -->\n</body>\n</html>\n";

// Both paper sizes: A4 is the narrower, Letter the shorter sheet.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="generator" content="Zebmuster scenario card">
<title>Zeberon scenarios</title>
<style>
@page { size: auto; margin: 12mm 14mm; }
html { color: #000; background: #fff; }
body { margin: 0; font: 10pt/1.3 "DejaVu Serif", Georgia, serif; }
.card { width: 180mm; margin: 0 auto; break-after: page; page-break-after: always; break-inside: avoid; }
.card:last-of-type { break-after: auto; page-break-after: auto; }
@media screen { body { padding: 8mm 0; } .card { margin-bottom: 12mm; } }
.card header { border-top: 2px solid #000; border-bottom: 2px solid #000; text-align: center; padding: 1mm 0; }
.card h1 { font-size: 16pt; letter-spacing: 0.4em; margin: 0; }
.card header p { margin: 0; font-size: 9pt; }
.card h2 { font-size: 10.5pt; margin: 4mm 0 1mm; }
.card table { border-collapse: collapse; }
.card th { text-align: left; font-weight: bold; padding: 0.6mm 3mm 0.6mm 0; white-space: nowrap; vertical-align: top; }
.card td { padding: 0.6mm 6mm 0.6mm 0; vertical-align: top; }
.facts { margin-top: 3mm; }
.sides th, .sides td { border-bottom: 1px solid #999; }
.middle { display: flex; gap: 8mm; align-items: flex-start; margin-top: 4mm; }
.middle figure { margin: 0; flex: none; }
.middle figcaption { font-weight: bold; margin-bottom: 1mm; }
.card p { margin: 0; }
.card .objectives { margin-top: 2mm; }
.turns { width: 100%; table-layout: fixed; }
.card .turns td { border: 1px solid #000; height: 9mm; text-align: center; vertical-align: middle; padding: 0; }
.rules { white-space: pre-wrap; }
</style>
</head>
<body>
)";

// Keeps the count within 0 to 6 before it is used to index the board arrays: -1 gives 0 and 9
// gives 6.
int slots(const core::ScenarioRecord& r) {
    return r.board_count < 0 ? 0 : r.board_count > 6 ? 6 : r.board_count;
}

// The length of the UTF-8 sequence at the start of s, 0 when it is none.
std::size_t utf8_length(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so s must not be empty; html_escape calls this only while
    // text is left.
    const unsigned char c = b(0);
    std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // The size test comes before the loop, so a sequence cut off by the end of the text is turned
    // down without reading past it.
    if (n == 0 || s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((b(i) & 0xC0) != 0x80) return 0;
    // No overlong forms, surrogates or code points above U+10FFFF.
    if (c == 0xE0 && b(1) < 0xA0) return 0;
    if (c == 0xED && b(1) >= 0xA0) return 0;
    if (c == 0xF0 && b(1) < 0x90) return 0;
    // F4 90 80 80 would be U+110000, one past the last code point.
    if (c == 0xF4 && b(1) >= 0x90) return 0;
    return n;
}

// Gives at least one line: empty text becomes one empty line, and "a\n" becomes "a" and an empty
// line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    for (;;) {
        const std::size_t j = text.find('\n', i);
        lines.push_back(text.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos) return lines;
        i = j + 1;
    }
}

// Lines joined by <br>, each escaped.
std::string html_lines(const std::vector<std::string>& lines) {
    // The break depends on what out already holds, not on the line's index, so empty lines at the
    // start leave no break, while one in the middle does.
    std::string out;
    for (const std::string& l : lines) {
        if (!out.empty()) out += "<br>\n";
        out += html_escape(l);
    }
    return out;
}

// Strips newlines only, at both ends; spaces stay, so an indented first line keeps its indent.
// Text made of nothing but newlines comes back empty.
std::string trim_line_ends(const std::string& s) {
    const auto a = s.find_first_not_of('\n');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of('\n') - a + 1);
}

// Only the value is escaped; the label goes in as it is and must already be valid HTML.
void row(std::string& out, const char* label, const std::string& value) {
    out += "<tr><th>";
    out += label;
    out += "</th><td>" + html_escape(value) + "</td></tr>\n";
}

// A text field of the record, up to its NUL or the end of its array.
template <std::size_t N>
std::string field(const char (&text)[N]) {
    // Without a NUL the search stops at text + N, so a completely filled array is taken whole and
    // not read beyond.
    return std::string(text, std::find(text, text + N, '\0'));
}

// True means the stream accepted the bytes; they may still be in its buffer, so a full disk can
// show only when the caller flushes or closes.
bool put(std::FILE* f, std::string_view s) { return std::fwrite(s.data(), 1, s.size(), f) == s.size(); }

}  // namespace

// Quotes are escaped too, so the result fits in attribute values as well as in element text.
std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t n = utf8_length(text.substr(i));
            if (n == 0) {
                // U+FFFD stands in for one bad byte, and the scan resumes at the very next one: C3
                // 41 gives the replacement and then "A", so a valid character after a broken lead
                // byte is not lost.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default:
            // Other control characters, a form feed among them, are dropped; "\r\n" comes out as a
            // space and a newline.
            if (c >= 0x20 || c == '\n' || c == '\t')
                out += static_cast<char>(c);
            else if (c == '\r')
                out += ' ';
            break;
        }
        ++i;
    }
    return out;
}

std::string card_board_svg(const core::ScenarioRecord& r) {
    // Boards are long north to south, about 1 by 2.7, as on the screen.
    constexpr int w = 48, h = 130, pad = 2, arrow = 40;
    const int n = slots(r);
    // Three boards give 2 + 3 * 48 + 40 = 186 by 134 units, drawn at 0.3 mm each as 55.8 by 40.2
    // mm. Six boards take 99 mm of the card's 180 mm, which leaves room for the conditions table
    // beside them.
    const int width = pad + n * w + arrow, height = h + 2 * pad;
    std::string s;
    append_format(
        s,
        R"(<svg xmlns="http://www.w3.org/2000/svg" class="boards" viewBox="0 0 %d %d" width="%.1fmm" height="%.1fmm" role="img" aria-label="Board configuration">)",
        width, height, width * 0.3, height * 0.3);
    s += "\n";
    for (int i = 0; i < n; ++i) {
        const int x = pad + i * w;
        const bool turned = r.board_turned[static_cast<std::size_t>(i)] == 1;
        append_format(
            s,
            R"(<g class="board" data-slot="%d"><rect x="%d" y="%d" width="%d" height="%d" fill="#f4f1e6" stroke="#000" stroke-width="1.5"/>)",
            i, x, pad, w, h);
        // Upright boards show their number at the bottom, turned ones at the top.
        append_format(
            s,
            R"(<text class="number" x="%d" y="%d" font-size="17" font-family="DejaVu Sans, sans-serif">%d</text></g>)",
            x + 5, turned ? pad + 20 : pad + h - 7, r.board[static_cast<std::size_t>(i)]);
        s += "\n";
    }
    // Middle of the strip kept free to the right of the last board; with no boards the arrow
    // stands alone.
    const int ax = pad + n * w + arrow / 2;
    append_format(
        s,
        R"(<g class="north"><text x="%d" y="%d" font-size="16" font-family="DejaVu Sans, sans-serif" text-anchor="middle">N</text>)",
        ax, pad + 20);
    // The path starts at the tip and runs in relative steps, 7 units to either side of ax, so
    // moving ax moves the whole arrow.
    append_format(s, R"(<path d="M%d %d l-7 14 h5 v22 h4 v-22 h5 z" fill="#000"/></g>)", ax, pad + 27);
    s += "\n</svg>";
    return s;
}

bool write_card_head(std::FILE* f) { return put(f, kHead); }

// Must come last: any byte after the tail makes card_document_end turn the document down.
bool write_card_tail(std::FILE* f) { return put(f, kTail); }

bool write_card(const core::ScenarioRecord& r, std::FILE* f, const std::array<std::string, 2>& forces) {
    std::string s = "<section class=\"card\">\n<header><h1>Z E B E R O N</h1><p>Zebmuster</p></header>\n";

    // One line, as the screen's first row.
    s += "<table class=\"facts\">\n<tr><th>Theatre:</th><td>" + html_escape(theatre_text(r)) +
         "</td><th>Date:</th><td>" + html_escape(date_text(r)) + "</td><th>Length:</th><td>";
    append_format(s, "%d Turns</td></tr>\n</table>\n", r.turns);

    s += "<table "
         "class=\"sides\">\n<tr><th></th><th>Side</th><th>Initiative</th><th>Points</th><th>ELR</th></tr>\n";
    for (int side = 0; side < 2; ++side) {
        append_format(s, "<tr><th>Player %d:</th><td>", side + 1);
        s += html_escape(nationality_text(r, side)) + "</td><td>" + html_escape(initiative_text(r, side)) +
             "</td>";
        append_format(s, "<td>%d</td><td>%d</td></tr>\n", r.points[static_cast<std::size_t>(side)],
                      r.elr[static_cast<std::size_t>(side)]);
    }
    s += "</table>\n";

    s += "<div class=\"middle\">\n<figure><figcaption>Board Configuration:</figcaption>\n";
    s += card_board_svg(r);
    s += "\n</figure>\n<table class=\"conditions\">\n";
    row(s, "Scenario Type:", scenario_type_text(r));
    row(s, "Weather:", weather_text(r));
    row(s, "EC:", field(r.ec_text));
    row(s, "Special EC:", field(r.special_ec));
    row(s, "Wind:", field(r.wind_text));
    row(s, "Terrain:", terrain_text(r));
    s += "</table>\n</div>\n";

    std::vector<std::string> victory = lines_of(victory_text(r));
    // The first line stays as it is; each later one loses a single leading space, so deeper
    // indents keep the rest.
    for (std::size_t i = 1; i < victory.size(); ++i)
        if (!victory[i].empty() && victory[i][0] == ' ') victory[i].erase(0, 1);
    s += "<h2>Victory Conditions:</h2>\n<p class=\"victory\">" + html_lines(victory) + "</p>\n";
    if (r.obj_flag != -1) {
        const std::string objectives = trim_line_ends(objective_text(r));
        if (!objectives.empty())
            s += "<p class=\"objectives\">" + html_lines(lines_of(objectives)) + "</p>\n";
    }

    s += "<h2>Turn Record Track</h2>\n<table class=\"turns\"><tr>";
    // The track has two cells more than there are turns, END and a blank one: 6 turns make 8
    // cells.
    for (int t = 1; t <= r.turns; ++t) append_format(s, "<td>%d</td>", t);
    s += "<td>END</td><td></td></tr></table>\n";

    // The rules class keeps white space, so newlines show without the breaks that html_lines adds
    // to the victory text.
    s += "<h2>Special Rules:</h2>\n<p class=\"rules\">" + html_escape(trim_line_ends(special_rules_text(r))) +
         "</p>\n";
    // Styled here, not in the head: a card without forces stays as it was.
    // The reports' 80 columns fit the card's width in this font.
    if (!forces[0].empty() || !forces[1].empty()) {
        s += "<div class=\"forces\" style=\"break-before: page; page-break-before: "
             "always;\">\n<h2>Forces</h2>\n";
        for (std::size_t side = 0; side < 2; ++side) {
            if (forces[side].empty()) continue;
            append_format(s, "<h3 data-side=\"%zu\" style=\"font-size: 10pt; margin: 3mm 0 1mm;\">", side);
            s += html_escape(nationality_text(r, static_cast<int>(side))) + "</h3>\n";
            // The report ends with blank lines and a form feed for the printer.
            std::string text = forces[side];
            // When the report holds nothing but newlines and form feeds, the search gives npos,
            // and npos + 1 wraps to 0, so the whole text is erased.
            text.erase(text.find_last_not_of("\n\f") + 1);
            s +=
                R"(<pre style="font: 7.5pt/1.2 'DejaVu Sans Mono', monospace; margin: 0; white-space: pre-wrap;">)" +
                html_escape(trim_line_ends(text)) + "</pre>\n";
        }
        s += "</div>\n";
    }
    s += "</section>\n";
    return put(f, s);
}

std::size_t card_document_end(std::string_view document) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (document.rfind("<!DOCTYPE html>\n", 0) != 0) return std::string_view::npos;
    const std::size_t head_end = document.find("</head>");
    const std::size_t generator = document.find(kGenerator);
    // The generator tag counts only inside the head; the same text further down does not make a
    // document ours.
    if (head_end == std::string_view::npos || generator == std::string_view::npos || generator > head_end)
        return std::string_view::npos;
    // The size is compared first because the unsigned subtraction would wrap for a document
    // shorter than the tail.
    if (document.size() < kTail.size() || document.substr(document.size() - kTail.size()) != kTail)
        return std::string_view::npos;
    // The tail is 42 bytes long, so a document of 5000 bytes gives 4958; whoever writes new cards
    // from there must write the tail again after them.
    return document.size() - kTail.size();
}

}  // namespace files
