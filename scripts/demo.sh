#!/usr/bin/env bash
# The demo: installs what is missing, builds everything, makes the demo
# album (once) and runs the stand-in host with the plug-in on it. Without a
# display it runs headless under Xvfb and writes build/demo/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
scripts/wine-prefix.sh build/wineprefix
tools/demo/make-album.sh build/demo
tools/demo/run.sh build/demo/MorvelDemo.zip build/demo/screenshot.png
