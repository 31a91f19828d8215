#!/bin/sh
# Renders one picture source to the pixel size and kind its screen needs.
#   render.sh NAME.KIND.svg OUTPUT [SCALE]
# The size is the SVG's own width and height, times SCALE (default 1: the
# game's own size; 2 for screens at a device pixel ratio of 2). KIND:
#   jpeg    background or portrait, flattened on white
#   bmp24   24-bit bitmap, flattened on white
#   bmp8    8-bit palette bitmap
#   sprite  24-bit bitmap whose white margin is see-through in the game:
#           edges are hard (alpha thresholded, never blended into white) and
#           pure white inside the figure is nudged to 254 so it stays solid.
set -eu
src=$1 out=$2 scale=${3:-1}
kind=$(basename "$src" .svg); kind=${kind##*.}
tmp=$(mktemp --suffix=.png)
trap 'rm -f "$tmp"' EXIT
rsvg-convert --format=png --zoom="$scale" --output="$tmp" "$src"
case $kind in
jpeg)   convert "$tmp" -background white -alpha remove -alpha off -strip \
            -sampling-factor 4:2:0 -quality 90 "JPEG:$out" ;;
bmp24)  convert "$tmp" -background white -alpha remove -alpha off -strip \
            -type TrueColor "BMP3:$out" ;;
bmp8)   convert "$tmp" -background white -alpha remove -alpha off -strip \
            -dither None -colors 256 -type Palette "BMP3:$out" ;;
sprite) convert "$tmp" -channel RGB -fill '#FEFEFE' -opaque white +channel \
            -channel A -threshold 50% +channel \
            -background white -alpha remove -alpha off -strip \
            -type TrueColor "BMP3:$out" ;;
*) echo "render.sh: $src: unknown kind '$kind' (want NAME.jpeg|bmp24|bmp8|sprite.svg)" >&2; exit 2 ;;
esac
