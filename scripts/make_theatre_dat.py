#!/usr/bin/env python3
"""Writes data/theatre.dat from the table of campaigns in data/campaigns.toml.

In each theatre and month the nationalities present are those of the
campaigns drawn in that month; 9 means absent. A nationality's initiative
modifier is derived from the offensives of the table: the value of its
offensive (0, or 1 for a lesser one) in a month where a drawn campaign lists
it as attacking, else DEFENCE (2: it mostly defends, but Recon stays
possible). Before writing, every month is checked the way the generator
draws it: any Axis nationality present may meet any Allied one, so each such
pairing must be a meeting of the table, and a main army must be the first
candidate of its side, which gives it at least twice the picks of any other.
`zebdata draw` repeats the checks exactly on the staged file and compares
the drawn shares with the table's.

Usage: scripts/make_theatre_dat.py [--omissions | --shares] > data/theatre.dat
  --omissions  print the campaigns and months left out, as Markdown
  --shares     print each campaign's target and drawn shares (approximate)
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
DEFENCE = 2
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
    """'German*, Italian' -> [(index, None, main)]"""
    out = []
    for part in filter(None, (p.strip() for p in text.split(","))):
        main = part.endswith("*")
        name = part.rstrip("*")
        if name not in names:
            raise ValueError("unknown nationality %r" % name)
        out.append((names.index(name), None, main))
    return out


def share_list(text, names):
    """'German 80, Italian 20' -> {index: percent}"""
    out = {}
    for part in filter(None, (p.strip() for p in text.split(","))):
        name, value = part.split()
        if name not in names:
            raise ValueError("unknown nationality %r" % name)
        out[names.index(name)] = int(value)
    return out


def attacks(text):
    """'German 6/41-11/41; Russian 1 12/41' -> {(name, month): value}"""
    out = {}
    for part in filter(None, (p.strip() for p in text.split(";"))):
        words = part.split(None, 2)
        if len(words) == 3 and words[1] in ("0", "1"):
            name, value, when = words[0], int(words[1]), words[2]
        else:
            name, value, when = words[0], 0, part.split(None, 1)[1]
        for m in months(when):
            out[(name, m)] = value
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
        c["att"] = attacks(c.get("attacks", ""))
        names = {AXIS_NAMES[n] for n, _, _ in c["ax"]} | {ALLIED_NAMES[n] for n, _, _ in c["al"]}
        for name, m in c["att"]:
            if name not in names:
                raise ValueError("%s: %s attacks but is no side of the campaign" % (c["name"], name))
            if m not in c["m"]:
                raise ValueError("%s: %s attacks in %s, outside the campaign" % (c["name"], name, mtext(m)))
        if c.get("shares"):
            ax, _, al = c["shares"].partition("/")
            c["sh"] = (share_list(ax, AXIS_NAMES), share_list(al, ALLIED_NAMES))
            if sum(c["sh"][0].values()) != 100 or sum(c["sh"][1].values()) != 100:
                raise ValueError("%s: the shares of each side must add up to 100" % c["name"])
            if not c.get("basis"):
                raise ValueError("%s: shares without their basis" % c["name"])
    return table


def build(table, theatre):
    v = [[ABSENT] * 17 for _ in range(72)]
    problems = []
    for i in range(72):
        drawn = [c for c in table if c["theatre"] == theatre and i in c["m"] and i not in c["omitted"]]
        for c in drawn:
            for lst, first, names in ((c["ax"], 0, AXIS_NAMES), (c["al"], 7, ALLIED_NAMES)):
                for n, _, _ in lst:
                    val = c["att"].get((names[n], i), DEFENCE)
                    v[i][first + n] = min(v[i][first + n], val)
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
            for lst, cand in ((c["ax"], ax), (c["al"], al)):
                for n, _, main in lst:
                    if main and n != cand[0]:
                        problems.append("%s %s: main army %s is not first of its side (%s)" %
                                        (theatre, mtext(i), (AXIS_NAMES + ALLIED_NAMES)[n + (7 if lst is c["al"] else 0)], c["name"]))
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
is also its initiative modifier: 0 in a month of its offensive, 1 in a
month of a lesser offensive or counter-stroke, 2 when it mostly defended
(a higher number makes Defend likelier). 9 means it was not there.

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


def picks(row):
    """Share of each column 0..16 of the picks of its side in a month."""
    w = [0.0] * 17
    for first, count, faces in ((0, 7, 4), (7, 10, 2)):
        cand = [first + n for n in range(count) if row[first + n] < 5]
        for k, col in enumerate(cand):
            w[col] = (6 - faces) / 6 / len(cand) + (faces / 6 if k == 0 else 0)
    return w


def shares(table):
    out = []
    for code, title in SECTIONS:
        v, _ = build(table, title)
        for c in table:
            if c["theatre"] != title or not c.get("shares"):
                continue
            drawn = sorted(set(c["m"]) - c["omitted"])
            if not drawn:
                continue
            total = [0.0] * 17
            for i in drawn:
                for col, x in enumerate(picks(v[i])):
                    total[col] += x / len(drawn)
            cols = []
            for k, first, names in ((0, 0, AXIS_NAMES), (1, 7, ALLIED_NAMES)):
                target = {first + n: sh for n, sh in c["sh"][k].items()}
                parts = []
                for col in range(first, first + len(names)):
                    t, d = target.get(col, 0), 100 * total[col]
                    if t or d:
                        parts.append("%s %d/%.0f%s" % (names[col - first], t, d, " !!" if abs(t - d) > 10 else ""))
                cols.append(", ".join(parts))
            out.append("%s %s %s\n   %s | %s" % (title, ranges(drawn), c["name"], cols[0], cols[1]))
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
    if "--shares" in sys.argv[1:]:
        sys.stdout.write(shares(table))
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
