#!/usr/bin/env bash
# Runs inside xvfb-run: one persistent wineserver for the whole run, started
# with its stdio detached so CTest's pipes do not wait for it, then one CTest
# run over both trees. Tests labelled "serial" run alone (RUN_SERIAL).
set -uo pipefail
cd "$(dirname "$0")/.."
: "${WINEPREFIX:?}"
export WINEDEBUG=-all LC_ALL=ja_JP.UTF-8
wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1
LC_ALL=C.UTF-8 ctest --test-dir build --output-on-failure -j "$(nproc)" "$@"
rc=$?
wineserver -k 2>/dev/null
exit $rc
