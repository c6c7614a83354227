#!/usr/bin/env bash
# Makes (once) an album whose titles and folder name lie outside code page
# 932, to show that every title reads as written:
#   tools/demo/make-unicode-album.sh OUT_DIR
#     -> OUT_DIR/Ünïcödé 한국 ☕/Mélange 노래.zip (the path is printed)
# Five short tracks from sox, lame at 128 kbit/s CBR, tagged by eyeD3 in
# ID3v2.4 with texts in UTF-16 (encoding 1) and UTF-8 (encoding 3): Latin
# accents, Korean and mixed titles; stored with zip -0.
set -euo pipefail
out=$(realpath -m "$1")
folder="$out/Ünïcödé 한국 ☕"
album="$folder/Mélange 노래.zip"
if [ -f "$album" ]; then
  echo "$album"
  exit 0
fi
work="$out/unicode-work"
rm -rf "$work"
mkdir -p "$work" "$folder"

# number|title|artist|encoding|seconds|first note Hz|second note Hz
tracks=(
  "1|Café de la Noël|Chloé Émile|utf16|6|262|330"
  "2|한국어 노래|김민지|utf8|5|294|370"
  "3|Mixed 日本 한국 Ñandú ☕|Artiste 가수|utf16|6|330|415"
  "4|Smørrebrød & Œuvre|Chloé Émile|utf8|5|220|277"
  "5|봄날의 꿈 (Spring Dream)|김민지|utf16|6|247|311"
)
members=()
for line in "${tracks[@]}"; do
  IFS='|' read -r n title artist encoding seconds f1 f2 <<<"$line"
  wav="$work/$n.wav"
  mp3=$(printf '%02d.mp3' "$n")
  sox -n -r 44100 -c 2 -b 16 "$wav" synth "$seconds" sine "$f1" sine "$f2" \
    fade q 0.3 "$seconds" 0.8 vol 0.4
  lame --quiet --cbr -b 128 --resample 44.1 "$wav" "$work/$mp3"
  eyeD3 --quiet --to-v2.4 --encoding "$encoding" -t "$title" -a "$artist" -n "$n" \
    "$work/$mp3" >/dev/null
  rm -f "$wav"
  members+=("$mp3")
done
(cd "$work" && zip -q -0 -X "$work/album.zip" "${members[@]}")
mv "$work/album.zip" "$album"
rm -rf "$work"
echo "$album"
