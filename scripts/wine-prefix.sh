#!/usr/bin/env bash
# Creates (once) the 32-bit Wine prefix that tests and the demo use:
#   scripts/wine-prefix.sh PREFIX_DIR
# Wine's own fonts are copied in, Japanese UI fonts are mapped to the IPA
# fonts, unmanaged windows avoid the 2 s destroy delay, and the crash dialog
# is off so a crash under Xvfb cannot block. Characters the Japanese fonts
# lack (Korean, symbols) come through the system's font links of
# "MS UI Gothic", whose targets are mapped to the Nanum and Symbola fonts.
# The registry part is applied again whenever wine-prefix.reg.txt changes,
# so an existing prefix picks up new settings.
set -euo pipefail
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=ja_JP.UTF-8

settings=$(cat "$here/wine-prefix.reg.txt" "$0" | md5sum | cut -d' ' -f1)
if [ -f "$prefix/.mvl-ready" ] && [ "$(cat "$prefix/.mvl-settings" 2>/dev/null)" = "$settings" ]; then
  exit 0
fi
if [ ! -f "$prefix/.mvl-ready" ]; then
  mkdir -p "$prefix"
  WINEDLLOVERRIDES='mscoree,mshtml=' wineboot -i </dev/null >/dev/null 2>&1
  cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
fi
# The link of "MS UI Gothic" to "Segoe UI Symbol" names its file: Symbola
# under that name is found by it.
symbola=/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf
if [ -f "$symbola" ]; then
  cp "$symbola" "$prefix/drive_c/windows/Fonts/SEGUISYM.TTF"
fi
reg=$(mktemp --suffix=.reg)
{ printf '\xff\xfe'; sed 's/$/\r/' "$here/wine-prefix.reg.txt" | iconv -f UTF-8 -t UTF-16LE; } > "$reg"
wine reg import "$reg" </dev/null >/dev/null 2>&1
rm -f "$reg"
wineserver -k || true
wineserver -w || true
echo "$settings" > "$prefix/.mvl-settings"
touch "$prefix/.mvl-ready"
