#!/usr/bin/env bash
# Installs what is missing, builds both trees with warnings as errors and runs
# every test (native, fuzzer, and the Windows tests under Wine inside Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/wine-prefix.sh build/wineprefix
export WINEPREFIX=$PWD/build/wineprefix
xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/run-tests.sh "$@"
