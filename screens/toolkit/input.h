// Prompts and input fields: yes/no, the exit question, the file-name check,
// the one-line text editor and the whole-number field. All read
// their keys as one scr::Question each and answer with the codes of keys.h
// (scr::code).
#pragma once

#include <cstdint>
#include <string>

namespace scr {

// One-key answer at the cursor, default shown: 0 yes, 1 no, -1 Esc, -5 Up,
// -10 Tab (cursor left shown). Enter and Down keep the default `mode`.
std::int16_t yes_no(std::int16_t mode);
// yes_no at the same place until the answer is yes, no or Esc.
std::int16_t firm_yes_no(std::int16_t mode);

// "Exit to DOS? (y/n) " in a red box; the screen under it is put back.
// 0 yes, 1 no, -1 Esc. The box's interior stays the active window.
std::int16_t really_quit();

// Checks a typed file name on the row below the cursor: -1 for an illegal
// character (after a one-second message) or Esc at the question; 0 when the
// file does not exist or Append was chosen; -2 for Overwrite.
std::int16_t CheckFilename(const char* name);

// Edits the text in buf in a field of n cells (1..79) at the cursor, in the
// current colours. Returns 0 Enter, -1 Esc, -2 PgDn, -3 PgUp, -4 Down,
// -5 Up, -10 Tab; on Esc and Tab buf is unchanged, otherwise it gets the
// typed text without leading and trailing blanks. buf must hold n + 1
// bytes, and at least the length of its text plus one.
std::int16_t GetString(char* buf, std::int16_t n);

// Whole number in a field of n cells (1..5) at the cursor. Returns 0 Enter,
// -2..-5 PgDn/PgUp/Down/Up (value read), -1 Esc / -10 Tab (value kept and
// shown again), -100 when n > 5. No range check.
std::int16_t GetInt(std::int16_t* value, std::int16_t n);
// The same field for the configuration screens: Left and Right also end it,
// with -6 and -7, reading the value like Up and Down.
std::int16_t GetBoardInt(std::int16_t* value, std::int16_t n);

// v in decimal, cut to its first `width` characters: how a value wider
// than its field is shown in it.
std::string clipped_number(int v, int width);

// The editing steps of the fields. `copy` is the working copy of the field's
// cells (NUL for an empty cell), pos the cell under the cursor, n the width,
// (fx, fy) the window position of the field's first cell.
void InsertChar(char* copy, char c, int n, int pos, int fx, int fy);
int LeftArrow(int pos, int fx, int fy);
int RightArrow(int pos, int n, int fx, int fy);
void DelCharUnder(char* copy, int pos, int n, int fx, int fy);
int BackSpace(char* copy, int pos, int n, int fx, int fy);
int GoEnd(const char* copy, int n, int fx, int fy);

}  // namespace scr
