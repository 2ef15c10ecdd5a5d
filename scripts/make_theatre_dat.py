#!/usr/bin/env python3
"""Writes data/theatre.dat from the table of campaigns in data/campaigns.toml.

In each theatre and month the nationalities present are those of the
campaigns drawn in that month, with the initiative modifier the table gives
(the last drawn campaign that lists a nationality decides); 9 means absent.
Before writing, every month is checked the way the generator draws it: any
Axis nationality present may meet any Allied one, so each such pairing must
be a meeting of the table, and a main army must get at least half of its
side's picks (the first candidate of a side is preferred). `zebdata draw`
repeats the check exactly on the staged file.

Usage: scripts/make_theatre_dat.py [--omissions] > data/theatre.dat
  --omissions  print the campaigns and months left out, as Markdown
"""

import os
import sys
import tomllib

AXIS = ["Ge", "Fi", "It", "Rm", "Hu", "Bu", "Ja"]
ALLIED = ["Ru", "Am", "Fr", "Br", "Be", "Du", "No", "Gr", "Ch", "Pa"]
AXIS_NAMES = ["German", "Finnish", "Italian", "Rumanian", "Hungarian", "Bulgarian", "Japanese"]
ALLIED_NAMES = ["Russian", "American", "French", "British", "Belgian", "Dutch", "Norwegian", "Greek",
                "Chinese", "Partisan"]
ABSENT = 9
# Section order of the file, with each section's theatre name.
SECTIONS = [("ef", "Eastern Front"), ("wf", "Western Front"), ("ib", "Italy/Balkans"),
            ("na", "North Africa"), ("pac", "Pacific"), ("china", "China/Burma")]
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "campaigns.toml")


def month_index(text):
    m, y = text.strip().split("/")
    m, y = int(m), int(y)
    if not (1 <= m <= 12 and 40 <= y <= 45):
        raise ValueError("month %r outside 1/40-12/45" % text)
    return (y - 40) * 12 + m - 1


def months(text):
    out = []
    for part in filter(None, (p.strip() for p in text.split(","))):
        a, _, b = part.partition("-")
        out += range(month_index(a), month_index(b or a) + 1)
    return out


def side(text, names):
    """'German* 0, Italian 2' -> [(index, value, main)]"""
    out = []
    for part in filter(None, (p.strip() for p in text.split(","))):
        name, value = part.split()
        main = name.endswith("*")
        name = name.rstrip("*")
        if name not in names:
            raise ValueError("unknown nationality %r" % name)
        out.append((names.index(name), int(value), main))
    return out


def mtext(i):
    return "%d/%d" % (i % 12 + 1, 40 + i // 12)


def ranges(idx):
    out, idx = [], sorted(idx)
    for i in idx:
        if out and out[-1][1] == i - 1:
            out[-1][1] = i
        else:
            out.append([i, i])
    return ", ".join(mtext(a) if a == b else mtext(a) + "-" + mtext(b) for a, b in out)


def load():
    with open(TABLE, "rb") as f:
        table = tomllib.load(f)["campaign"]
    for c in table:
        c["m"] = months(c["months"])
        c["omitted"] = set(c["m"]) if c.get("drawn", True) is False else set(months(c.get("omit", "")))
        c["ax"] = side(c.get("axis", ""), AXIS_NAMES)
        c["al"] = side(c.get("allied", ""), ALLIED_NAMES)
    return table


def first_share(n, first_faces):
    """Share of the first candidate of n when faces 1..first_faces take it."""
    return first_faces / 6 + (6 - first_faces) / 6 / n


def build(table, theatre):
    v = [[ABSENT] * 17 for _ in range(72)]
    problems = []
    for i in range(72):
        drawn = [c for c in table if c["theatre"] == theatre and i in c["m"] and i not in c["omitted"]]
        for c in drawn:
            for n, val, _ in c["ax"]:
                v[i][n] = val
            for n, val, _ in c["al"]:
                v[i][7 + n] = val
        ax = [n for n in range(7) if v[i][n] < 5]
        al = [n for n in range(10) if v[i][7 + n] < 5]
        if not ax or not al:
            if ax or al:
                problems.append("%s %s: one side only" % (theatre, mtext(i)))
            v[i] = [ABSENT] * 17
            continue
        met = {(a, b) for c in table if c["theatre"] == theatre and i in c["m"]
               for a, _, _ in c["ax"] for b, _, _ in c["al"]}
        for a in ax:
            for b in al:
                if (a, b) not in met:
                    problems.append("%s %s: %s never met %s" % (theatre, mtext(i), AXIS_NAMES[a],
                                                                ALLIED_NAMES[b]))
        for c in drawn:
            for lst, cand, faces, names in ((c["ax"], ax, 4, AXIS_NAMES), (c["al"], al, 2, ALLIED_NAMES)):
                for n, _, main in lst:
                    share = first_share(len(cand), faces) if n == cand[0] else (6 - faces) / 6 / len(cand)
                    if main and share < 0.5:
                        problems.append("%s %s: main army %s gets %.0f%% of its side (%s)" %
                                        (theatre, mtext(i), names[n], 100 * share, c["name"]))
    return v, problems


HEADER = """\
Zebmuster theatre data: which nationalities fought in which theatre, month
by month from January 1940 to December 1945. Written by
scripts/make_theatre_dat.py from data/campaigns.toml, the table of who
fought whom: edit that table, not this file.

Six sections, in this order: Eastern Front, Western Front, Italy/Balkans,
North Africa, Pacific, China/Burma. Each starts with an underscore word and
the section code, followed by 72 lines, one per month: twelve lines for
1940 (January to December), a blank line, twelve lines for 1941, and so on
to 1945. A line holds 17 numbers: 7 Axis nationalities, then 10 Allied ones.

A number below 5 means the nationality fought there that month; the number
is also its initiative modifier: 0 means it usually attacked, 4 that it
mostly defended. 9 means it was not there.

Only numbers may stand inside a section: every text, like this one, goes
before or between the sections.
"""


def legend():
    return ("columns:  " + " ".join(AXIS) + "    " + " ".join(ALLIED) + "\n"
            "(German Finnish Italian Rumanian Hungarian Bulgarian Japanese, then\n"
            "Russian American French British Belgian Dutch Norwegian Greek Chinese\n"
            "Partisan)\n")


def history(table, theatre):
    lines = []
    for c in table:
        if c["theatre"] != theatre:
            continue
        drawn = sorted(set(c["m"]) - c["omitted"])
        if drawn:
            lines.append("  %s: %s" % (ranges(drawn), c["name"]))
    return "Campaigns drawn:\n" + "\n".join(lines) + "\n"


def section(code, title, table, v):
    out = ["", "-" * 76, title + ".", history(table, title), legend(), "_ " + code]
    for y in range(6):
        if y:
            out.append("")
        for m in range(12):
            row = v[y * 12 + m]
            out.append("          " + " ".join("%2d" % x for x in row[:7]) + "    " +
                       " ".join("%2d" % x for x in row[7:]))
    return "\n".join(out) + "\n"


def omissions(table):
    out = []
    for code, title in SECTIONS:
        for c in table:
            if c["theatre"] == title and c["omitted"]:
                out.append("- %s, %s (%s): %s." % (title, c["name"], ranges(c["omitted"]), c["why"]))
    return "\n".join(out) + "\n"


def main():
    table = load()
    names = {t for _, t in SECTIONS}
    for c in table:
        if c["theatre"] not in names:
            sys.exit("unknown theatre %r in %s" % (c["theatre"], c["name"]))
        if c["omitted"] and not c.get("why"):
            sys.exit("campaign %r leaves months out without saying why" % c["name"])
    if "--omissions" in sys.argv[1:]:
        sys.stdout.write(omissions(table))
        return
    text, problems = HEADER, []
    for code, title in SECTIONS:
        v, p = build(table, title)
        problems += p
        text += section(code, title, table, v)
    if problems:
        sys.exit("\n".join(problems))
    sys.stdout.write(text + "\nEnd of theatre data.\n")


if __name__ == "__main__":
    main()
