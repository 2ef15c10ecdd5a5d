/*
 * Checks the HTML scenario card by writing it to a temporary file and searching the text that
 * comes back. The tests share one fixed record, and some change fields of their own copy before
 * writing. Expected markup is given as exact fragments, so attribute order and spacing count. The
 * board picture is tested differently: the SVG and the report's text diagram are both parsed back
 * into lists of boards, which must agree column by column. The last two tests cover finding the
 * place in a finished document where more cards can go, and adding bought forces to a card.
 */
#include "files/scenario_card.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "core/generator_tables.h"
#include "files/scenario_report.h"

namespace {

using core::ScenarioRecord;

// Runs a writer on a temporary file and returns its output byte for byte. The writer must return
// true. EXPECT is used because gtest's ASSERT macros return without a value, which a function
// returning a string cannot do.
template <class F>
std::string capture(F write) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(write(f));
    // A stream opened for update has to be repositioned between writing and reading; this also
    // puts the reading back at the first byte.
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<char>(c));
    std::fclose(f);
    return out;
}

std::string card(const ScenarioRecord& r) {
    return capture([&](std::FILE* f) { return files::write_card(r, f); });
}

// The expected strings below depend on these values: years count from 1940, so 4 prints as 1944,
// and 7 turns end the track at 7. The record is returned by value, so each test changes only its
// own copy.
ScenarioRecord fixed_record() {
    ScenarioRecord r;
    r.theatre_no = 1;
    r.month_no = 6;
    r.year = 4;
    r.turns = 7;
    r.nat_name = {"German", "American"};
    r.initiative = {"Defend", "Attack"};
    r.points = {270, 450};
    r.elr = {3, 4};
    r.scen_type = "Fixed Defense";
    r.weather_no = 0;
    std::strcpy(r.ec_text, "Dry");
    r.terrain_name = "Farm";
    std::strcpy(r.wind_text, "None");
    std::strcpy(r.special_ec, "None");
    r.victory_text = core::cond[7];
    r.obj_flag = 6;
    r.board_count = 3;
    r.board = {12, 5, 22, 0, 0, 0};
    r.board_turned = {0, 1, 0, 0, 0, 0};
    // Entries belong to boards by position: the 2 goes with board 22, whose stream line the card
    // must show.
    r.stream = {0, 0, 2, 0, 0, 0};
    return r;
}

struct Box {
    int x, y, w, h;
};
struct DrawnBoard {
    Box box;
    int number, nx, ny;
};

// The boards of the picture, west to east as drawn.
std::vector<DrawnBoard> drawn_boards(const std::string& svg) {
    // Static, so the pattern is compiled once. A board written with other attributes or in another
    // order is not matched at all and shows up as a wrong count.
    static const std::regex board(
        R"re(<g class="board" data-slot="(\d)"><rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"[^>]*/><text class="number" x="(\d+)" y="(\d+)"[^>]*>(\d+)</text></g>)re");
    std::vector<DrawnBoard> out;
    for (std::sregex_iterator i(svg.begin(), svg.end(), board), end; i != end; ++i) {
        const auto n = [&](int k) { return std::stoi((*i)[k].str()); };
        EXPECT_EQ(n(1), static_cast<int>(out.size()));
        // The pattern meets the number's position before the number itself, so group 8 is stored
        // ahead of groups 6 and 7.
        out.push_back({{n(2), n(3), n(4), n(5)}, n(8), n(6), n(7)});
    }
    return out;
}

// The report's diagram read back: per column, the number and whether it
// stands in the top row.
struct ReportBoard {
    int number;
    bool top;
};
std::vector<ReportBoard> report_boards(const ScenarioRecord& r) {
    const std::string text = capture([&](std::FILE* f) { return files::print_boards(f, r); });
    std::vector<std::string> rows;
    // Only text ended by a newline becomes a row, so the closing rule, which has none, is not
    // counted.
    for (std::size_t i = 0, j; (j = text.find('\n', i)) != std::string::npos; i = j + 1)
        rows.push_back(text.substr(i, j - i));
    EXPECT_EQ(rows.size(), 8u);  // the empty line, the rule and six rows
    std::vector<ReportBoard> out;
    for (int c = 0; c < r.board_count; ++c) {
        // A column is six characters wide, a bar and five of content, so the number of column 1
        // starts at offset 1 + 6 * 1 = 7. Row 2 is the top line of the diagram and row 7 the
        // bottom one.
        const std::string top = rows[2].substr(1 + 6 * c, 2), bottom = rows[7].substr(1 + 6 * c, 2);
        // Exactly one of the two places must hold a number; both blank or both filled is an error.
        EXPECT_NE(top == "  ", bottom == "  ") << "column " << c;
        out.push_back({std::stoi(top == "  " ? bottom : top), top != "  "});
    }
    return out;
}

}  // namespace

// In the first case board 5 is turned: the report prints it in the bottom row, and the picture
// must have it in the upper half.
TEST(ScenarioCard, BoardPictureMatchesTheReportDiagram) {
    struct Case {
        const char* name;
        int count;
        std::array<std::int16_t, 6> board, turned;
    } cases[] = {
        {"three, middle turned", 3, {12, 5, 22, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
        {"two, both turned", 2, {1, 33, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}},
        {"six, mixed", 6, {4, 17, 2, 40, 9, 31}, {1, 0, 0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioRecord r = fixed_record();
        r.board_count = static_cast<std::int16_t>(c.count);
        r.board = c.board;
        r.board_turned = c.turned;
        const std::vector<ReportBoard> report = report_boards(r);
        const std::vector<DrawnBoard> picture = drawn_boards(files::card_board_svg(r));
        // Stops at a different count, because the loop indexes the report's list with the
        // picture's positions.
        ASSERT_EQ(picture.size(), report.size());
        for (std::size_t i = 0; i < picture.size(); ++i) {
            const DrawnBoard& d = picture[i];
            // The same board in the same place, west to east, side by side.
            EXPECT_EQ(d.number, report[i].number) << i;
            if (i > 0) {
                EXPECT_EQ(d.box.x, picture[i - 1].box.x + picture[i - 1].box.w) << i;
            }
            EXPECT_GT(d.box.h, 2 * d.box.w) << "boards run north to south";
            EXPECT_GT(d.nx, d.box.x);
            EXPECT_LT(d.nx, d.box.x + d.box.w / 2) << "the number at the left, as on the screen";
            // The report puts an upright board's number at the top, the
            // screen (and the picture) at the bottom; a turned one the other way.
            const bool top = d.ny < d.box.y + d.box.h / 2;
            EXPECT_EQ(top, !report[i].top) << i;
            EXPECT_EQ(top, c.turned[i] == 1) << i;
            EXPECT_GT(d.ny, d.box.y);
            EXPECT_LT(d.ny, d.box.y + d.box.h);
        }
        // The north arrow east of the last board, pointing up the page.
        const std::string svg = files::card_board_svg(r);
        // The match holds iterators into svg, so svg must be a named string that outlives m.
        const std::smatch m = [&] {
            std::smatch m;
            std::regex_search(
                svg, m,
                std::regex(R"re(<text x="(\d+)" y="(\d+)"[^>]*>N</text><path d="M(\d+) (\d+) l-7 14)re"));
            return m;
        }();
        ASSERT_FALSE(m.empty());
        EXPECT_GT(std::stoi(m[1].str()), picture.back().box.x + picture.back().box.w);
        // Group 4 is the y where the path starts. The next point lies 14 further down, so the
        // start is the tip; y grows downwards, and the N above it needs the smaller value.
        EXPECT_LT(std::stoi(m[2].str()), std::stoi(m[4].str())) << "N above the arrow's tip";
    }
}

TEST(ScenarioCard, TheReportsTextsInTheirPlaces) {
    ScenarioRecord r = fixed_record();
    const std::string c = card(r);
    for (const char* expected : {
             "<th>Theatre:</th><td>Western Front</td>",
             "<th>Date:</th><td>June 1944</td>",
             "<th>Length:</th><td>7 Turns</td>",
             "<tr><th>Player 1:</th><td>German</td><td>Defend</td><td>270</td><td>3</td></tr>",
             "<tr><th>Player 2:</th><td>American</td><td>Attack</td><td>450</td><td>4</td></tr>",
             "<th>Scenario Type:</th><td>Fixed Defense</td>",
             "<th>Weather:</th><td>Clear</td>",
             "<th>EC:</th><td>Dry</td>",
             "<th>Special EC:</th><td>None</td>",
             "<th>Wind:</th><td>None</td>",
             "<th>Terrain:</th><td>Farm</td>",
             "<p class=\"victory\">The attacking player must control the Primary and Secondary "
             "Objectives<br>\n"
             "on the enemy board.</p>",
             "<p class=\"objectives\">Primary Objective: Building 12",
             "<td>7</td><td>END</td><td></td></tr>",
             "<p class=\"rules\">Prior to play, the Defending player may either:\n"
             "  (a) Change the north-south orientation of any one board in play\n",
             "The Attacking player moves first.\n\nThe stream on board 22 is ",
         })
        EXPECT_NE(c.find(expected), std::string::npos) << expected << "\nin\n" << c;
    // END comes right after turn 7, so an eighth cell would mean the track ran on.
    EXPECT_EQ(c.find("<td>8</td>"), std::string::npos);
    EXPECT_EQ(c.find('\f'), std::string::npos);

    // Weather 7 builds its text from the fog fields instead of a fixed name. An obj_flag of -1
    // means no objectives, and the paragraph is then left out, not written empty.
    r.weather_no = 7;
    r.fog_level = 2;
    r.fog_density = 1;
    r.obj_flag = -1;
    const std::string fog = card(r);
    EXPECT_NE(fog.find("<th>Weather:</th><td>Level 2 fog at +1 density</td>"), std::string::npos);
    EXPECT_EQ(fog.find("class=\"objectives\""), std::string::npos);
}

TEST(ScenarioCard, EveryTextIsEscaped) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Farm & <b>Woods</b>", "Farm &amp; &lt;b&gt;Woods&lt;/b&gt;"},
        {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
        {"caf\xC3\xA9 \xE2\x86\x91", "caf\xC3\xA9 \xE2\x86\x91"},  // UTF-8 stays
        {"Ru\xDF"
         "land \xC0\xAF \xED\xA0\x80",
         "Ru\xEF\xBF\xBDland \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"bell\a esc\x1b[1m cut\xE2\x86", "bell esc[1m cut\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    // Each byte outside a valid UTF-8 sequence becomes its own U+FFFD: the surrogate ED A0 80
    // gives three, the cut-off E2 86 gives two. The bell and escape characters vanish, but the
    // "[1m" after the escape stays.
    for (const auto& c : cases) EXPECT_EQ(files::html_escape(c.in), c.out) << c.in;

    ScenarioRecord r = fixed_record();
    r.nat_name[0] = "<script>alert(1)</script>";
    r.terrain_name = "Bocage & \"Hedges\"";
    std::strcpy(r.wind_text, "Gusts <10>");
    const std::string c = card(r);
    EXPECT_EQ(c.find("<script"), std::string::npos);
    EXPECT_NE(c.find("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"), std::string::npos);
    EXPECT_NE(c.find("<td>Bocage &amp; &quot;Hedges&quot;</td>"), std::string::npos);
    EXPECT_NE(c.find("<td>Gusts &lt;10&gt;</td>"), std::string::npos);
}

TEST(ScenarioCard, OnlyItsOwnDocumentsTakeMoreCards) {
    const ScenarioRecord r = fixed_record();
    const std::string head = capture([](std::FILE* f) { return files::write_card_head(f); });
    const std::string body = head + card(r);
    const std::string doc = body + capture([](std::FILE* f) { return files::write_card_tail(f); });
    // The result is the offset where the tail begins, so a further card can go in there. A
    // document with a head and a tail but no card yet counts as well.
    EXPECT_EQ(files::card_document_end(doc), body.size());
    EXPECT_EQ(
        files::card_document_end(head + capture([](std::FILE* f) { return files::write_card_tail(f); })),
        head.size());
    for (const std::string& other : {
             std::string("Theatre: Western Front\n"),
             doc.substr(0, doc.size() - 1),                                             // cut short
             "<!DOCTYPE html>\n<html><head></head><body>\n" + doc.substr(head.size()),  // someone else's page
             " " + doc,
         })
        EXPECT_EQ(files::card_document_end(other), std::string::npos) << other.substr(0, 60);
}

TEST(ScenarioCard, ForcesBoughtFollowTheRules) {
    const ScenarioRecord r = fixed_record();
    const auto with = [&](const std::array<std::string, 2>& forces) {
        return capture([&](std::FILE* f) { return files::write_card(r, f, forces); });
    };
    const std::string plain = card(r);
    // An empty pair of braces makes two empty strings, meaning no forces for either side; the
    // output must equal the card written without that argument.
    EXPECT_EQ(with({}), plain);
    EXPECT_EQ(plain.find("Forces"), std::string::npos);
    EXPECT_EQ(plain.find("<pre"), std::string::npos);

    // The report's own closing blank lines and form feed go; its texts are escaped.
    const std::string allied = "\n   Nationality: American  <Para & Co>\n   2 x \"M4\" 'Sherman'\n\n\n\n\f";
    const std::string one = with({"", allied});
    // Searching backwards from position 0 can only match at the start. The closing tag is cut off
    // first because the forces go inside the section, just before it.
    ASSERT_EQ(one.rfind(plain.substr(0, plain.size() - std::strlen("</section>\n")), 0), 0u)
        << "the forces follow the unchanged card";
    // Matching up to the next "<" takes in the whole list, since escaping leaves none inside it.
    const std::regex pre(R"re(<h3 data-side="(\d)"[^>]*>([^<]*)</h3>\n<pre[^>]*>([^<]*)</pre>\n)re");
    std::vector<std::smatch> parts;
    // The iterator refers to pre and the matches point into one, so both must outlive their use
    // here.
    for (auto it = std::sregex_iterator(one.begin(), one.end(), pre); it != std::sregex_iterator(); ++it)
        parts.push_back(*it);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0][1], "1");
    EXPECT_EQ(parts[0][2], "American");
    // The leading newline is dropped, but the indentation of the first line is kept.
    EXPECT_EQ(parts[0][3],
              "   Nationality: American  &lt;Para &amp; Co&gt;\n   2 x &quot;M4&quot; &#39;Sherman&#39;");
    EXPECT_NE(one.find("<h2>Forces</h2>"), std::string::npos);
    EXPECT_TRUE(one.ends_with("</pre>\n</div>\n</section>\n"));

    // Both sides: the Axis first, under one heading.
    const std::string both = with({"Nationality: German\nPzKpfw IV\n", allied});
    const std::size_t german = both.find(">German</h3>\n<pre");
    const std::size_t american = both.find(">American</h3>\n<pre");
    ASSERT_NE(german, std::string::npos);
    ASSERT_NE(american, std::string::npos);
    EXPECT_LT(german, american);
    EXPECT_NE(both.find(">Nationality: German\nPzKpfw IV</pre>"), std::string::npos);
    // The first and the last occurrence being the same means there is a single heading.
    EXPECT_EQ(both.find("<h2>Forces</h2>"), both.rfind("<h2>Forces</h2>"));
}
