#!/usr/bin/env bash
# The embedded cover in the stand-in host: an album without a picture member
# whose second track carries the cover in its tag (an APIC front cover added
# by eyeD3), shown by the plug-in in the host's mini browser.
#   tools/demo/embedded-cover.sh DEMO_DIR SCREENSHOT
# DEMO_DIR holds MorvelDemo.zip (tools/demo/make-album.sh); its tracks and
# cover make DEMO_DIR/MorvelEmbedded.zip. The host runs headless under
# xvfb-run, the library's folder cannot take the INI file (its path is a
# folder), so the settings and the picture live in the host's settings
# folder; the screenshot shows the host's windows, the track list and the
# mini browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
demo=$(realpath "$1")
shot=$(realpath -m "$2")
work="$demo/embedded-work"
album="$demo/MorvelEmbedded.zip"
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && unzip -q "$demo/MorvelDemo.zip")
eyeD3 --quiet --add-image "$work/cover.jpg:FRONT_COVER" "$work/02.mp3" >/dev/null
rm -f "$album"
(cd "$work" && zip -q -0 -X "$album" 0?.mp3)

export WINEPREFIX=$PWD/build/wineprefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=ja_JP.UTF-8
plugins="$work/Plugins"
settings="$work/Settings"
mkdir -p "$plugins/gen_MvlList.ini" "$settings"
cp build/win32/gen_MvlList.dll "$plugins/"
printf '[MorvelList]\r\nWX=275\r\nWY=0\r\nWidth=275\r\nHeight=348\r\nOpen=1\r\nShowPicture=1\r\n' \
  > "$settings/gen_MvlList.ini"

export DEMO_HOST=build/win32/standin-host.exe DEMO_ALBUM=$album DEMO_SHOT=$shot
export DEMO_PLUGINS=$plugins DEMO_SETTINGS=$settings
mkdir -p "$(dirname "$shot")"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  wine "$DEMO_HOST" --plugins "$DEMO_PLUGINS" --settings-folder "$DEMO_SETTINGS" \
    --browser-at 550,0 --browser-size 275,348 --play --exit-after 6 "$DEMO_ALBUM" &
  host=$!
  sleep 4
  import -window root -crop 825x348+0+0 +repage "$DEMO_SHOT"
  wait $host
  rc=$?
  wineserver -k 2>/dev/null
  exit $rc
'
# The picture the plug-in exported is the one in the tag, byte for byte.
cmp "$work/cover.jpg" "$settings/gen_MvlList.jpg"
echo "embedded cover: screenshot written to $shot"
