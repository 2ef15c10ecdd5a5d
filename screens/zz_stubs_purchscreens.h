// TEMPORARY: the console toolkit and scenario screen as their contracts
// describe them, until those branches land. Goes away on merge.
#pragma once

#include <cstdint>

#include "core/scenario.h"

namespace scr {

struct WindowSpec {
    std::int16_t fg = 15, bg = 1;
    std::int16_t x1 = 1, y1 = 1, x2 = 80, y2 = 25;
    const char* title = "";
};
extern WindowSpec header_screen, data_screen, tmp_data_screen;

void MakeShadowWindow(const WindowSpec& w);
void NewWindow(const WindowSpec& w);
void set(std::int16_t fg, std::int16_t bg);
void PopScreenBuffer();
void PopDataScreenBuffer();

std::int16_t control();
std::int16_t mygetchar();
void MenuPrint(const char* text, std::int16_t pos, std::int16_t colour);

std::int16_t yes_no(std::int16_t mode);
std::int16_t GetInt(std::int16_t* value, std::int16_t n);

void PrintScreen(core::ScenarioRecord& record);

}  // namespace scr
