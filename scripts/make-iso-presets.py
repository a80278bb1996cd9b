#!/usr/bin/env python3
"""Writes the shipped "ISO n" denoise presets that the automatic denoise picks from.

Usage (developers only; neither the build nor the tests run it):

    python3 scripts/make-iso-presets.py [output folder]

The output folder defaults to src/resources/program/settings beside this script's
repository root; commit the files it writes. For each of the 51 ISO steps of the
noise scale it writes two presets:

  nivorelpp_v2_percent_iso0000100.ini   category "percent", DisplayName "ISO 100":
      luminance patch-similarity denoise (HD), a second such pass (switched on from
      the steps that need it) and the colour denoise;
  nivorelpp_v2_sharpen_iso0000100.ini   category "sharpen", the same denoise
      followed by a moderate HD luminance sharpen.

The step is zero-padded to seven digits so that sorting by file name keeps ISO
order. The strengths come from STEPS below, one row per step; change a row there
and re-run the script rather than editing a generated file. The rows were tuned by
running the pipeline on synthetic photographs whose measured noise lies in each
step's band (measured as the pipeline measures its result, on photographs of at
least 1050 x 1050 pixels), so that the result lands near the automatic denoise's
default target (result noise 0.011) and higher steps always denoise at least as much
as lower ones.

The files follow the preset format exactly as the program saves a preset: a
[General] section with the header and version keys, one section per operator, one
sub-group per parameter holding its kind and the non-zero values as value x 1000.
"""

import os
import struct
import sys

# One row per ISO step, in ISO order:
#   (ISO step, strength, amount, second amount, second quality, colour)
# Strength and quality are relative slider positions 0 ... 1 of the luminance denoise's
# "Schärfe" and "Qualität" rows (HD quality 0.223: patch radius 2, search radius 3). An
# amount is the flat level of an operator's "Maskierung" curve: how much of the filtered
# image replaces what it was given. The strength follows the noise of the step's band,
# so the filter evens out noise of that size while it keeps larger steps; the amount
# sets how far the result goes towards the target. The lowest steps are already cleaner
# than the target and take off only a trace. From the step where one pass at full
# amount no longer reaches the target, a second luminance pass of the same strength
# follows (switched off below that step). Colour is the colour denoise's "Intensität";
# it leaves the luminance noise alone and cleans the colour blotches that remain.
STEPS = [
    (     10, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 0
    (     20, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 1
    (     25, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 2
    (     40, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 3
    (     50, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 4
    (     80, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 5
    (    100, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 6
    (    125, 0.020, 0.114, 0.000, 0.223, 0.100),  # row 7
    (    160, 0.020, 0.165, 0.000, 0.223, 0.100),  # row 8
    (    200, 0.020, 0.297, 0.000, 0.223, 0.100),  # row 9
    (    250, 0.024, 0.414, 0.000, 0.223, 0.100),  # row 10
    (    320, 0.029, 0.511, 0.000, 0.223, 0.100),  # row 11
    (    400, 0.036, 0.583, 0.000, 0.223, 0.100),  # row 12
    (    500, 0.043, 0.637, 0.000, 0.223, 0.100),  # row 13
    (    640, 0.051, 0.684, 0.000, 0.223, 0.102),  # row 14
    (    800, 0.060, 0.723, 0.000, 0.223, 0.120),  # row 15
    (   1000, 0.069, 0.754, 0.000, 0.223, 0.138),  # row 16
    (   1250, 0.080, 0.790, 0.000, 0.223, 0.160),  # row 17
    (   1600, 0.092, 0.824, 0.000, 0.223, 0.184),  # row 18
    (   2000, 0.105, 0.854, 0.000, 0.223, 0.210),  # row 19
    (   2500, 0.118, 0.881, 0.000, 0.223, 0.236),  # row 20
    (   3200, 0.134, 0.911, 0.000, 0.223, 0.268),  # row 21
    (   4000, 0.151, 0.940, 0.000, 0.223, 0.302),  # row 22
    (   5000, 0.168, 0.968, 0.000, 0.223, 0.336),  # row 23
    (   6400, 0.187, 1.000, 0.003, 0.223, 0.374),  # row 24
    (   8000, 0.208, 1.000, 0.086, 0.223, 0.416),  # row 25
    (  10000, 0.229, 1.000, 0.158, 0.223, 0.458),  # row 26
    (  12800, 0.253, 1.000, 0.228, 0.223, 0.506),  # row 27
    (  16000, 0.278, 1.000, 0.297, 0.223, 0.556),  # row 28
    (  19200, 0.301, 1.000, 0.352, 0.223, 0.602),  # row 29
    (  25600, 0.329, 1.000, 0.411, 0.223, 0.658),  # row 30
    (  32000, 0.362, 1.000, 0.470, 0.223, 0.724),  # row 31
    (  38400, 0.389, 1.000, 0.514, 0.223, 0.778),  # row 32
    (  51200, 0.422, 1.000, 0.567, 0.223, 0.844),  # row 33
    (  64000, 0.460, 1.000, 0.622, 0.223, 0.920),  # row 34
    (  76800, 0.492, 1.000, 0.662, 0.223, 0.984),  # row 35
    ( 102400, 0.531, 1.000, 0.707, 0.223, 1.000),  # row 36
    ( 128000, 0.575, 1.000, 0.754, 0.223, 1.000),  # row 37
    ( 153600, 0.612, 1.000, 0.792, 0.223, 1.000),  # row 38
    ( 204800, 0.657, 1.000, 0.839, 0.223, 1.000),  # row 39
    ( 256000, 0.708, 1.000, 0.889, 0.223, 1.000),  # row 40
    ( 307200, 0.750, 1.000, 0.933, 0.223, 1.000),  # row 41
    ( 409600, 0.801, 1.000, 0.985, 0.223, 1.000),  # row 42
    ( 512000, 0.859, 1.000, 1.000, 0.223, 1.000),  # row 43
    ( 614400, 0.906, 1.000, 1.000, 0.223, 1.000),  # row 44
    ( 819200, 0.964, 1.000, 1.000, 0.223, 1.000),  # row 45
    (1000000, 1.000, 1.000, 1.000, 0.334, 1.000),  # row 46
    (2000000, 1.000, 1.000, 1.000, 0.334, 1.000),  # row 47
    (3000000, 1.000, 1.000, 1.000, 0.445, 1.000),  # row 48
    (4000000, 1.000, 1.000, 1.000, 0.445, 1.000),  # row 49
    (5000000, 1.000, 1.000, 1.000, 0.556, 1.000),  # row 50
]

# Quality of the first luminance pass.
QUALITY = 0.223

# Radius of the colour denoise (relative; its control is hidden, the catalogue's default).
COLOUR_RADIUS = 1.0

# The sharpen series: relative "Stärke", "Qualität" and the flat "Maskierung" level that
# sets how much of the sharpened detail is mixed in.
SHARPEN_STRENGTH = 0.25
SHARPEN_QUALITY = 0.0
SHARPEN_AMOUNT = 0.3

# Fixed so that regenerating unchanged presets gives identical files.
TIME_STAMP = 1765497600  # 2025-12-12 00:00 UTC

ENHANCE_TYPE = 1  # operator type "enhance"
SLIDER, SPLINE, COMBO, GEOMETRY = 0, 2, 5, 6


def flat_spline(level):
    """A "Maskierung" curve through six evenly spaced points at one level (x, y pairs)."""
    values = []
    for i in range(6):
        values += [i / 5.0, level]
    return values


def filter_operator(kernel, first, second, amount=1.0):
    """An operator with two sliders (such as strength and quality), the masking curve,
    the layer row (normal layer at 100 % opacity) and an unused geometry row."""
    return (kernel, [
        (SLIDER, [first]),
        (SLIDER, [second]),
        (SPLINE, flat_spline(amount)),
        (COMBO, [0.0, 100.0]),
        (GEOMETRY, []),
    ], True)


def f32(x):
    """x rounded to single precision, as the program holds parameter values."""
    return struct.unpack("f", struct.pack("f", x))[0]


def resaved(k):
    """What the program writes for a stored k after reading it: k x 0.001 in single
    precision, then x 1000 truncated toward zero."""
    return int(f32(f32(float(k)) * f32(0.001)) * 1000.0)


def stored(value):
    """value x 1000 truncated toward zero, as the program stores it. The small guard keeps
    a table value such as 0.029 (which binary floating point holds as 0.0289999...) at 29;
    a number that the program would write back one lower after reading it (0.514 reads
    as 0.51399999) is lowered here already, so re-saving a shipped preset changes nothing."""
    k = int(value * 1000.0 + 1e-6)
    while k > 0 and resaved(k) != k:
        k -= 1
    return k


def parameter_key(index):
    return "Parameter_%d" % index if index < 10 else "Parameter_" + chr(ord("a") + index - 10)


def operator_lines(index, kernel, parameters, active):
    lines = ["[Operator_%06d]" % index]
    keys = {
        "Kernel": kernel,
        "bActive": "true" if active else "false",
        "bCalcBW": "false",
        "bCalcGradation": "false",
        "bReadBWPoint": "false",
        "eType": str(ENHANCE_TYPE),
        "iprecalcSmooth": "0",
    }
    for j, (kind, values) in enumerate(parameters):
        prefix = parameter_key(j) + "\\"
        keys[prefix + "eType"] = str(kind)
        size = 0
        for k, v in enumerate(values):
            if v != 0.0:
                size = k + 1
        keys[prefix + "pfValues\\size"] = str(size)
        for k in range(size):
            if values[k] != 0.0:
                keys[prefix + "pfValues\\%d\\uiValue" % (k + 1)] = str(stored(values[k]))
    # The settings writer orders keys by name (code units).
    for key in sorted(keys):
        lines.append("%s=%s" % (key, keys[key]))
    return lines


def preset_text(category, iso, operators):
    header = {
        "Category": category,
        "DisplayName": "ISO %d" % iso,
        "SearchTag": "",
        "TimeStamp": str(TIME_STAMP),
        "VersionBuild": "3498",
        "VersionFamily": "5",
        "VersionMajor": "3",
        "VersionMinor": "32",
    }
    lines = ["[General]"] + ["%s=%s" % (k, header[k]) for k in sorted(header)]
    for i, (kernel, parameters, active) in enumerate(operators):
        lines.append("")
        lines += operator_lines(i, kernel, parameters, active)
    return "\n".join(lines) + "\n"


def denoise_operators(row):
    _, strength, amount, second_amount, second_quality, colour = row
    second = filter_operator("MP_calcPixelDeNoiseLumHD", strength, second_quality, second_amount)
    if second_amount == 0.0:
        second = (second[0], second[1], False)
    return [
        filter_operator("MP_calcPixelDeNoiseLumHD", strength, QUALITY, amount),
        second,
        # The colour denoise's radius control is hidden; it stays at its catalogue default.
        filter_operator("MP_calcPixelDeNoiseColor", COLOUR_RADIUS, colour, amount),
    ]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src", "resources", "program", "settings")
    if len(STEPS) != 51:
        sys.exit("STEPS must hold one row for each of the 51 ISO steps")
    for previous, row in zip(STEPS, STEPS[1:]):
        if row[0] <= previous[0] or any(b < a for a, b in zip(previous[1:], row[1:])):
            sys.exit("STEPS must rise: ISO %d after ISO %d" % (row[0], previous[0]))
    os.makedirs(folder, exist_ok=True)
    sharpen = filter_operator("MP_calcPixelHDLumSharpen", SHARPEN_STRENGTH, SHARPEN_QUALITY, SHARPEN_AMOUNT)
    for row in STEPS:
        iso = row[0]
        for category, operators in (("percent", denoise_operators(row)),
                                    ("sharpen", denoise_operators(row) + [sharpen])):
            path = os.path.join(folder, "nivorelpp_v2_%s_iso%07d.ini" % (category, iso))
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(preset_text(category, iso, operators))
    print("wrote %d presets to %s" % (2 * len(STEPS), folder))


if __name__ == "__main__":
    main()
