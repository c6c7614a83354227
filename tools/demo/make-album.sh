#!/usr/bin/env bash
# Makes the demo album archive (once):
#   tools/demo/make-album.sh OUT_DIR      -> OUT_DIR/MorvelDemo.zip
# Five short tracks generated with sox, encoded by lame at 128 kbit/s CBR,
# 44.1 kHz, tagged by id3v2 (ID3v2.3 and ID3v1) with titles and artists in
# code page 932 (Shift-JIS bytes, text encoding 0), and a JPEG cover drawn
# with ImageMagick; all stored uncompressed (zip -0) in album order, the
# cover last so that the archive's stream begins with the first track.
set -euo pipefail
out=$(realpath -m "$1")
album="$out/MorvelDemo.zip"
if [ -f "$album" ]; then
  echo "demo album: $album (already made)"
  exit 0
fi
work="$out/album-work"
rm -rf "$work"
mkdir -p "$work"

sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }

# number|title|artist|seconds|first note Hz|second note Hz
tracks=(
  "1|夜明けの歌|青空バンド|9|220|330"
  "2|Blue Train|青空バンド|7|262|392"
  "3|桜ソング|Hanako & The Echoes|8|294|440"
  "4|Midnight Drive|Hanako & The Echoes|6|196|294"
  "5|さよなら東京|青空バンド|8|247|370"
)
album_title=$(sjis "モーベル・デモ")

members=()
for line in "${tracks[@]}"; do
  IFS='|' read -r n title artist seconds f1 f2 <<<"$line"
  wav="$work/$n.wav"
  mp3=$(printf '%02d.mp3' "$n")
  sox -n -r 44100 -c 2 -b 16 "$wav" synth "$seconds" sine "$f1" sine "$f2" \
    tremolo 4 30 fade q 0.3 "$seconds" 0.8 vol 0.4
  lame --quiet --cbr -b 128 --resample 44.1 "$wav" "$work/$mp3"
  id3v2 --id3v2-only -D "$work/$mp3" >/dev/null 2>&1 || true
  id3v2 -a "$(sjis "$artist")" -t "$(sjis "$title")" -A "$album_title" -T "$n/${#tracks[@]}" \
    -y 2026 "$work/$mp3"
  rm -f "$wav"
  members+=("$mp3")
done

convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
draw=(-size 300x300 gradient:'#203a6a-#0a0a18'
      -fill '#f0c040' -draw 'circle 150,130 150,60'
      -fill '#0a0a18' -draw 'circle 178,112 150,60'
      -fill '#e0e0f0' -draw 'rectangle 30,236 270,240')
if [ -f "$font" ]; then
  draw+=(-font "$font" -pointsize 26 -fill '#e0e0f0' -gravity south -annotate +0+20 'モーベル・デモ')
fi
"$convert" "${draw[@]}" -quality 90 "$work/cover.jpg"
members+=(cover.jpg)

(cd "$work" && zip -q -0 -X "$album.tmp" "${members[@]}")
mv "$album.tmp" "$album"
rm -rf "$work"
echo "demo album: $album"
