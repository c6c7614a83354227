#!/usr/bin/env bash
# Starts the stand-in host with the plug-in and the demo album.
#   tools/demo/run.sh ALBUM SCREENSHOT
# With a usable display it stays open until the host is closed. Without one
# it runs inside xvfb-run: plays for a few seconds, moves to the next track
# through the plug-in's message interface (WM_USER, lParam 14, to the
# window of class "MorvelList"), waits a moment, writes a PNG screenshot of
# the whole screen to SCREENSHOT, then opens the plug-in's settings dialog
# through its entry in the host menu (command 25725), writes a second
# screenshot beside the first (settings.png), checks that the dialog did
# appear, and exits.
set -euo pipefail
cd "$(dirname "$0")/../.."
album=$(realpath "$1")
shot=$(realpath -m "$2")
host=build/win32/standin-host.exe
plugins=build/win32/Plugins
export WINEPREFIX=$PWD/build/wineprefix WINEDEBUG=${WINEDEBUG:--all} LC_ALL=ja_JP.UTF-8

mkdir -p "$plugins"
if [ -f build/win32/gen_MvlList.dll ]; then
  cp build/win32/gen_MvlList.dll "$plugins/"
  # The plug-in window beside the host's windows, the cover in the mini
  # browser (the plug-in rewrites this file when it closes).
  printf '[MorvelList]\r\nWX=275\r\nWY=0\r\nWidth=275\r\nHeight=348\r\nOpen=1\r\nShowPicture=1\r\n' \
    > "$plugins/gen_MvlList.ini"
else
  echo "demo: build/win32/gen_MvlList.dll not built yet; showing the host alone"
fi
args=(--plugins "$plugins" --browser-at 550,0 --browser-size 275,348 --play)

display_usable() {
  [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1
}

if display_usable; then
  echo "demo: running on $DISPLAY; close the host window (right click > Exit) to end"
  # A server left over from a display-less wine process cannot open windows.
  wineserver -k 2>/dev/null || true
  wine "$host" "${args[@]}" "$album"
  exit 0
fi

mkdir -p "$(dirname "$shot")"
settings_shot=$(dirname "$shot")/settings.png
export DEMO_HOST=$host DEMO_ALBUM=$album DEMO_SHOT=$shot DEMO_SETTINGS_SHOT=$settings_shot
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  wineserver -k 2>/dev/null; wineserver -w 2>/dev/null
  wineserver -p </dev/null >/dev/null 2>&1
  wine wineboot </dev/null >/dev/null 2>&1
  wine "$DEMO_HOST" '"${args[*]}"' --send-after 5 MorvelList 14 \
    --command-after 9 25725 --exit-after 12 "$DEMO_ALBUM" &
  host=$!
  sleep 8
  import -window root "$DEMO_SHOT"
  sleep 3
  import -window root "$DEMO_SETTINGS_SHOT"
  wait $host
  rc=$?
  wineserver -k 2>/dev/null
  exit $rc
'
echo "demo: screenshot written to $shot"

# The settings dialog opens over the host's windows at the top left: the two
# screenshots must differ there, or the dialog never came up.
if [ -f build/win32/gen_MvlList.dll ]; then
  changed=$(compare -metric AE -crop 340x260+0+0 "$shot" "$settings_shot" null: 2>&1 || true)
  changed=${changed%% *}
  if ! [ "${changed%.*}" -gt 20000 ] 2>/dev/null; then
    echo "demo: the settings dialog did not appear (only ${changed} pixels changed)" >&2
    exit 1
  fi
  echo "demo: settings dialog screenshot written to $settings_shot"
fi
