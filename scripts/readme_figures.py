#!/usr/bin/env python3
"""The README's generated figures, each between its markers:

  <!-- begin NAME: scripts/readme_figures.py --update -->
  ...
  <!-- end NAME -->

  nations    unit counts per nationality, from data/nations/*.toml
  screen-*   the screens, from the golden recordings in tests/golden (the
             screen named in SCREENS, text without its colours)
  report-scenario  the scenario report that recording's run wrote
  web-sizes  the web page's files and their gzip-compressed sizes, from a
             web build (--web DIR, e.g. build/web); left alone without it

  readme_figures.py [--web DIR] --check    fails when the README's copy differs
  readme_figures.py [--web DIR] --update   writes the figures into the README
"""
import argparse
import difflib
import gzip
import os
import re
import sys
import tomllib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The README's pictures of the screens: figure -> (recording, named screen).
SCREENS = {
    "screen-scenario": ("scenario_and_purchase", "scenario"),
    "screen-infantry": ("scenario_and_purchase", "infantry"),
}

# What the web page loads, in the order of the table.
WEB_FILES = ["index.html", "zeb.js", "zeb.css", "zebmono.woff2", "zebmuster.js", "zebmuster.wasm", "zebmuster.data"]
# The program itself: what a new version changes.
WEB_PROGRAM = ["zebmuster.js", "zebmuster.wasm", "zebmuster.data"]


def nations():
    rows = ["| Nationality | Infantry | Vehicles | Guns | OBA | SW |", "|---|---|---|---|---|---|"]
    folder = os.path.join(ROOT, "data", "nations")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".toml"):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            d = tomllib.load(f)
        counts = [len(d.get(k, [])) for k in ("infantry", "vehicle", "ordnance", "oba", "support_weapon")]
        rows.append("| %s | %s |" % (name[:-5], " | ".join(str(n) for n in counts)))
    return rows


def screen(recording, name):
    """The text of a named screen of a golden recording: its first screen in
    full, then the rows that changed, each row as NN |80 characters|."""
    path = os.path.join(ROOT, "tests", "golden", recording + ".txt")
    rows = [""] * 25
    pending = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r"^(\d\d) \|(.*)\|$", line)
            if m:
                rows[int(m.group(1)) - 1] = m.group(2)
                continue
            if re.match(r"^\d\d    |^cursor ", line):
                continue
            if line.startswith("== file "):
                break
            if pending == name:
                return ["```"] + rows + ["```"]
            pending = line[3:] if line.startswith("== ") else None
    sys.exit("%s has no screen named %s" % (path, name))


def report(recording, name):
    """The first report of a file a golden recording's run wrote: its text up
    to the report's closing form feed, without spaces at the ends of lines."""
    path = os.path.join(ROOT, "tests", "golden", recording + ".txt")
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    start = text.find("\n== file %s\n" % name)
    if start < 0:
        sys.exit("%s has no file %s" % (path, name))
    body = text[start + len("\n== file %s\n" % name):]
    lines = [line.rstrip() for line in body[:body.index("\f")].rstrip("\n").split("\n")]
    return ["```"] + lines + ["```"]


def kib(n):
    return "%d KiB" % round(n / 1024)


def web_sizes(web):
    rows = ["| File | Size | gzip -9 |", "|---|---|---|"]
    total = total_gz = program_gz = 0
    for name in WEB_FILES:
        with open(os.path.join(web, name), "rb") as f:
            data = f.read()
        gz = len(gzip.compress(data, compresslevel=9, mtime=0))
        total += len(data)
        total_gz += gz
        if name in WEB_PROGRAM:
            program_gz += gz
        rows.append("| `%s` | %s | %s |" % (name, kib(len(data)), kib(gz)))
    rows.append("| whole page | %s | %s |" % (kib(total), kib(total_gz)))
    rows.append("| script + wasm + data (goal: under 1.5 MB) | | %s |" % kib(program_gz))
    return rows


def section(text, name):
    m = re.search(r"(<!-- begin %s: [^>]*-->\n)(.*?)(<!-- end %s -->)" % (re.escape(name), re.escape(name)),
                  text, re.S)
    if not m:
        sys.exit("README.md has no section %s between its markers" % name)
    return m


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--web", help="a web build (the folder with index.html)")
    ap.add_argument("--readme", default=os.path.join(ROOT, "README.md"))
    what = ap.add_mutually_exclusive_group(required=True)
    what.add_argument("--check", action="store_true")
    what.add_argument("--update", action="store_true")
    args = ap.parse_args()

    figures = {"nations": nations()}
    for figure, (recording, name) in SCREENS.items():
        figures[figure] = screen(recording, name)
    figures["report-scenario"] = report("scenario_and_purchase", "scen.txt")
    if args.web:
        figures["web-sizes"] = web_sizes(args.web)

    with open(args.readme, encoding="utf-8") as f:
        text = f.read()
    stale = []
    for name, rows in figures.items():
        m = section(text, name)
        want = "\n".join(rows) + "\n"
        if m.group(2) != want:
            stale.append(name)
            if args.check:
                sys.stdout.writelines(difflib.unified_diff(m.group(2).splitlines(True), want.splitlines(True),
                                                           "README.md (%s)" % name, "generated"))
            text = text[:m.start(2)] + want + text[m.end(2):]
    if args.update:
        if stale:
            with open(args.readme, "w", encoding="utf-8") as f:
                f.write(text)
        print("README.md: %s" % ("updated " + ", ".join(stale) if stale else "up to date"))
        return 0
    if stale:
        web = " --web " + args.web if args.web else ""
        print("README.md is out of date (%s): run scripts/readme_figures.py%s --update" % (", ".join(stale), web))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
