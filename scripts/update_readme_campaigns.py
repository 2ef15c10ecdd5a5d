#!/usr/bin/env python3
"""Rewrites the two generated sections of README.md: the campaigns left out
(scripts/make_theatre_dat.py --omissions) and the report of the drawn war
(zebdata draw --readme). `make test` fails while they differ.

Usage: scripts/update_readme_campaigns.py [build directory, default build]
"""

import os
import re
import subprocess
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def replace(text, begin, end, body):
    pattern = re.compile(r"(^%s[^\n]*\n).*?(^%s)" % (re.escape(begin), re.escape(end)), re.S | re.M)
    if not pattern.search(text):
        sys.exit("README.md has no section %r" % begin)
    return pattern.sub(lambda m: m.group(1) + body + m.group(2), text, count=1)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    omissions = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make_theatre_dat.py"), "--omissions"],
                               capture_output=True, text=True, check=True).stdout
    report = subprocess.run([os.path.join(build, "zebdata"), "draw", "--theatre", os.path.join(ROOT, "data", "theatre.dat"),
                             "--campaigns", os.path.join(ROOT, "data", "campaigns.toml"), "--readme"],
                            capture_output=True, text=True).stdout
    path = os.path.join(ROOT, "README.md")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = replace(text, "<!-- campaigns left out", "<!-- end of the campaigns left out", omissions)
    text = replace(text, "<!-- zebdata draw --readme", "<!-- end of zebdata draw", report)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
