#!/usr/bin/env bash
# One of the browser tests, as scripts/web_test.sh runs them through ctest:
# skipped (77) unless that script has just built the page.
# Usage: tests/web/run.sh TEST.mjs ARGS...
[ -n "${ZEB_WEB_TESTS:-}" ] || { echo "SKIP: run by make web-test, after the page is built"; exit 77; }
exec node "$(dirname "$0")/$1" "${@:2}"
