#!/usr/bin/env bash
# Screenshot of titles outside code page 932 in the stand-in host:
#   tools/demo/unicode-shot.sh SCREENSHOT
# Makes the demo album and the Unicode album (tools/demo/make-unicode-album.sh,
# under a folder the ANSI code page cannot name) if needed, starts the host
# headless under Xvfb with both in its playlist, the Unicode album current,
# plays for three seconds and writes a PNG of the host's windows and the
# plug-in window. The plug-in opens the album through the host's UTF-16 path.
set -euo pipefail
cd "$(dirname "$0")/../.."
shot=$(realpath -m "$1")
tools/demo/make-album.sh build/demo >/dev/null
unicode=$(tools/demo/make-unicode-album.sh build/demo)
host=build/win32/standin-host.exe
plugins=build/win32/Plugins
export WINEPREFIX=$PWD/build/wineprefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=ja_JP.UTF-8

mkdir -p "$plugins" "$(dirname "$shot")"
cp build/win32/gen_MvlList.dll "$plugins/"
# Beside the host's windows, tall enough for every track; title - artist.
printf '[MorvelList]\r\nWX=275\r\nWY=0\r\nWidth=320\r\nHeight=232\r\nOpen=1\r\nPrintForm=1\r\n' \
  > "$plugins/gen_MvlList.ini"
raw=$(mktemp --suffix=.png)
export SHOT_HOST=$host SHOT_PLUGINS=$plugins SHOT_RAW=$raw SHOT_UNICODE=$unicode \
  SHOT_DEMO=$PWD/build/demo/MorvelDemo.zip
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  wine "$SHOT_HOST" --plugins "$SHOT_PLUGINS" --play --exit-after 6 \
    "$SHOT_UNICODE" "$SHOT_DEMO" &
  host=$!
  sleep 4
  import -window root "$SHOT_RAW"
  wait $host
  rc=$?
  wineserver -k 2>/dev/null
  exit $rc
'
/usr/bin/convert "$raw" -crop 595x348+0+0 +repage "$shot"
rm -f "$raw"
echo "unicode screenshot: $shot"
