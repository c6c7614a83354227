#!/usr/bin/env bash
# Creates (once) the 32-bit Wine prefix that tests and the demo use:
#   scripts/wine-prefix.sh PREFIX_DIR
# Wine's own fonts are copied in, Japanese UI fonts are mapped to the IPA
# fonts, unmanaged windows avoid the 2 s destroy delay, and the crash dialog
# is off so a crash under Xvfb cannot block.
set -euo pipefail
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=ja_JP.UTF-8

if [ -f "$prefix/.mvl-ready" ]; then exit 0; fi
mkdir -p "$prefix"
WINEDLLOVERRIDES='mscoree,mshtml=' wineboot -i </dev/null >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
reg=$(mktemp --suffix=.reg)
{ printf '\xff\xfe'; sed 's/$/\r/' "$here/wine-prefix.reg.txt" | iconv -f UTF-8 -t UTF-16LE; } > "$reg"
wine reg import "$reg" </dev/null >/dev/null 2>&1
rm -f "$reg"
wineserver -k || true
wineserver -w || true
touch "$prefix/.mvl-ready"
