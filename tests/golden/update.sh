#!/usr/bin/env bash
# Rewrites the golden recordings of the screens (tests/golden/*.txt) from
# the program as it is now, and the README's screen pictures from them.
# Look at the diff before committing it: every change in it is one a player sees.
# Usage: tests/golden/update.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
cmake --build "$BUILD" --target zeb_tests
ZEB_GOLDEN_UPDATE=1 "$BUILD/tests/zeb_tests" --gtest_filter='Journeys/Golden.*' --gtest_brief=1
scripts/readme_figures.py --update
git status --short tests/golden README.md
