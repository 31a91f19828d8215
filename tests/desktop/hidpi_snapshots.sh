#!/bin/sh
# At a device pixel ratio of 2 the screens keep their layout and get sharper:
# runs the README's screenshot scenario on a plain desktop and on one of
# ratio 2 (same expectations of positions, same clicks reaching the same
# controls), then compares each pair of snapshots:
#   - the 2x one is exactly twice the size;
#   - shrunk to 1x it matches the 1x one (same layout, same pictures, the
#     sprites' white margins still see-through);
#   - it has clearly more detail inside each 2x2 block of device pixels than
#     the 1x one blown up smoothly: a picture drawn upscaled has none there
#     (blocky) or little (smooth); art rendered at 2x has its own.
# Usage: hidpi_snapshots.sh RUNNER SCENARIO
set -eu
runner=$1 scenario=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for ratio in 1 2; do
  mkdir "$work/x$ratio"
  cp "$scenario" "$work/x$ratio/shots.scn"
  "$runner" --device-pixel-ratio $ratio "$work/x$ratio/shots.scn" || fail "the scenario failed at ratio $ratio"
done

# Detail finer than 2x2 blocks: how far the picture is from itself averaged
# over each block, 0..1.
detail() {
  convert "$1" -colorspace Gray \( +clone -filter Box -resize 50% -sample 200% \) \
    -compose Difference -composite -format '%[fx:mean]' info:
}

for shot in title hall dialogue map; do
  one=$work/x1/$shot.png two=$work/x2/$shot.png
  size1=$(identify -format '%w %h' "$one") size2=$(identify -format '%w %h' "$two")
  w=${size1% *} h=${size1#* }
  [ "$size2" = "$((w * 2)) $((h * 2))" ] || fail "$shot: ${size2} at ratio 2 for ${size1}"
  convert "$two" -filter Box -resize "${w}x${h}!" "$work/shrunk.png"
  difference=$(compare -metric RMSE "$one" "$work/shrunk.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
  convert "$one" -filter Triangle -resize "$((w * 2))x$((h * 2))!" "$work/blown.png"
  sharp=$(detail "$two") soft=$(detail "$work/blown.png")
  gain=$(echo "$sharp $soft" | awk '{ printf "%.2f", $1 / $2 }')
  echo "$shot: ${w}x${h}; shrunk 2x differs from 1x by $difference (RMSE); fine detail 2x/upscaled = $gain"
  awk "BEGIN { exit !($difference < 0.06) }" || fail "$shot: the 2x screen does not look like the 1x one"
  awk "BEGIN { exit !($gain > 1.0) }" || fail "$shot: the 2x screen is no sharper than the 1x one blown up"
done

# The dwarf's sprite at 2x: its white margin shows the hall through it.
white=$(convert "$work/x2/hall.png" -crop 24x24+624+128 -fill black +opaque white -fill white -opaque white \
  -colorspace Gray -format '%[fx:mean]' info:)
awk "BEGIN { exit !($white < 0.01) }" || fail "the dwarf's white margin is drawn at 2x ($white white)"
echo "ok"
