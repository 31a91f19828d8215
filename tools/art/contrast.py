#!/usr/bin/env python3
"""Contrast of a text colour against the part of a picture it is drawn on.

    contrast.py PICTURE R,G,B X,Y,W,H [X,Y,W,H ...]

For each area prints the worst, median and best contrast ratio (the WCAG
formula, 1 to 21) between the text colour and the area's pixels. Reads any
picture ImageMagick reads (JPEG, BMP, PNG)."""
import statistics
import subprocess
import sys


def luminance(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    hi, lo = max(a, b), min(a, b)
    return (hi + 0.05) / (lo + 0.05)


def pixels(picture, x, y, w, h):
    out = subprocess.run(["convert", picture, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-depth", "8", "RGB:-"], check=True, capture_output=True).stdout
    return [tuple(out[i:i + 3]) for i in range(0, len(out) - 2, 3)]


def main(argv):
    if len(argv) < 4:
        sys.exit(__doc__)
    picture, text = argv[1], tuple(int(c) for c in argv[2].split(","))
    text_lum = luminance(text)
    for area in argv[3:]:
        x, y, w, h = (int(v) for v in area.split(","))
        ratios = sorted(ratio(text_lum, luminance(p)) for p in pixels(picture, x, y, w, h))
        print(f"{area}: worst {ratios[0]:.1f}:1, median {statistics.median(ratios):.1f}:1, best {ratios[-1]:.1f}:1")


if __name__ == "__main__":
    main(sys.argv)
