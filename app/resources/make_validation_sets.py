#!/usr/bin/env python3
"""Writes the self-validation's six ILS cases: Validation/Normal (decimal point) and
Validation/Regional (decimal comma), each case as <case>_WIN.DAT.

The reference plot files <case>_DOS.PTS are made once by this program's own run chain, not
by this script: build validation_window_test, then run

    TESSALY_VALIDATION_OUTPUT=<folder> build/release/bin/validation_window_test \
        --gtest_also_run_disabled_tests --gtest_filter='*MakeReferencePlotFiles*'

which runs the cases of both sets (the Regional one under a comma locale) and leaves
<folder>/Normal/<case>_DOS.PTS and <folder>/Regional/<case>_DOS.PTS, and then

    python3 make_validation_sets.py --references <folder>

to copy them in. Run it from this folder; the files it writes are kept in the repository."""
import os
import re
import shutil
import sys

# Four localizer cases on the eight-element log-periodic array, 11 000 ft from the threshold
# of a 10 000 ft runway, flown as a short approach down the centre line; two glide-slope
# cases beside the threshold.
LOC_SYSTEM = ["SY  System Parameters", "    loc    sc    auto    ground", "       109.70"]

# The sidebands of the two halves are fed in antiphase, so the course lies on the centre line.
LPD_ELEMENTS = [
    (1, "L", 0.25, 1.0, 0.25, 0.0), (2, "L", 0.75, 0.85, 0.7, 0.0),
    (3, "L", 1.25, 0.6, 0.95, 0.0), (4, "L", 1.75, 0.3, 0.8, 0.0),
    (5, "R", -0.25, 1.0, 0.25, 180.0), (6, "R", -0.75, 0.85, 0.7, 180.0),
    (7, "R", -1.25, 0.6, 0.95, 180.0), (8, "R", -1.75, 0.3, 0.8, 180.0),
]
# The element pattern over the whole circle, alike on both sides of the boresight.
LPD_HALF = [1.0, 0.9746, 0.9012, 0.7886, 0.6495, 0.4993, 0.3536, 0.2256, 0.125, 0.056,
            0.05, 0.05, 0.05]
LPD_ANGLES = [15.0 * k for k in range(-12, 13)]
LPD_VALUES = LPD_HALF[:0:-1] + LPD_HALF


def rows(values, first, rest):
    lines = []
    for start in range(0, len(values), 6):
        chunk = values[start:start + 6]
        lines.append((first % chunk[0]) + "".join(rest % v for v in chunk[1:]))
    return lines


def localizer_array(elements=LPD_ELEMENTS):
    lines = ["CO  " + "Eight Element LPD".ljust(36) + "Course Array",
             "     8    wavelengths    mag    deg    lpd_8",
             "    -11000.00      0.00      5.57      0.00    0"]
    for number, side, y, csb, sbo, phase in elements:
        lines.append("%2d %s%12.3f%10.3f%10.3f%10.4f%10.2f%10.4f%10.2f" %
                     (number, side, 0.0, y, 0.0, csb, 0.0, sbo, phase))
    lines.append("   -%d      0.00    mag       LPD" % len(LPD_ANGLES))
    lines += rows(LPD_ANGLES, "%16.4f", "%12.4f")
    lines += rows(LPD_VALUES, "%15.4f", "%11.4f")
    return lines


def flight(pattern, origin, path, speed):
    return ["FP  Flight Profile", "    %s    f    f    front" % pattern, origin, path, speed]


LOC_FLIGHT = flight("A", "     10000.00      0.00      0.00",
                      "       6000.0    2000.0    500.00      0.00      3.00   50000.0     50.00     50.00",
                      "       236.29")
GS_FLIGHT = flight("A", "     10000.00  -1000.00    400.00",
                     "      20000.0    2000.0   2000.00      0.00      3.00   30000.0     50.00     50.00",
                     "       200.00")
# An orbit across the course, 10 000 ft out from the localizer, from 10 degrees on one
# side to 10 degrees on the other.
LOC_ORBIT = flight("D", "     10000.00 -11000.00      0.00",
                   "        -10.0      10.0      2.50   10000.0    500.00", "       200.00")


def plate(name, description, x, y, rotation, cards):
    # A scatterer entry: the file it came from, its placement (move reference 0: by its
    # origin) and its plate cards: two bottom corners, base height, height, tilt, in feet.
    # The plate's normal lies to the left of its bottom edge walked from corner 1 to 2 and
    # must point away from the array for the plate to be lit.
    lines = ["SG  0", "CM  %s   %s" % (name, description),
             "CM  1%16.2f%10.2f%10.2f      0.00         0" % (x, y, rotation)]
    for label, x1, y1, x2, y2, height in cards:
        lines += ["SP    " + label, "    f    0    1    2",
                  "%13.2f%10.2f%10.2f%10.2f      0.00%10.2f      0.00" % (x1, y1, x2, y2, height)]
    return lines


def wire(name, description, x1, y1, x2, y2, height, diameter):
    return ["SG  0", "CM  %s   %s" % (name, description),
            "CM  1%16.2f%10.2f      0.00      0.00         0" % (x1, y1),
            "SW    top wire", "    f    0     0    0",
            "%13.2f%10.2f%10.2f%10.2f%10.2f%10.2f%10.4f" %
            (x1, y1, x2, y2, height, height, diameter)]


# The plot's X scale is stored in the plot's own X unit: nautical miles along an approach
# (0 to 5 by 0.5), degrees of azimuth along an orbit.
APPROACH_X = "        0.0        5.0        0.5  10"
ORBIT_X = "      -10.0       10.0        2.5   8"


def trailer(traces, title="Self-validation", subtitle="Stored case", runway="27  ",
            site="VAL ", scatterer_folder="scat", x_scale=APPROACH_X):
    # SD, then the plot block with its traces (style line, definition line with the output
    # quantity fifth, course and clearance parameter lines) and the other parameters. The
    # traces are total fields, unfiltered and uncorrected, so every scatterer shows in them.
    lines = ["EN  End of Input", "SD  " + scatterer_folder, "PS  Veltrane Output Parameters",
             '"' + title.ljust(101) + '"',
             '"' + subtitle.ljust(101) + '"',
             '"16-Dec-26" "%s" "%s"' % (runway, site), '"' + " " * 101 + '"',
             " %d" % len(traces) + x_scale,
             " 0      150.0     -150.0       50.0  10       99999.000",
             " 0        0.0        0.0        0.0   0"]
    for number, (output, legend) in enumerate(traces, start=1):
        lines += [" 1  %d  0  0  0" % (number - 1),
                  " %d  0  2  0  %d  0 \"%s\"" % (number, output, legend.ljust(11)),
                  "      0.00       0.00       0.00",
                  "      0.00       0.00       0.00       1.00       1.70"]
    return lines + ["OP  Veltrane Other Parameters",
                    '       128    3      0  ",    "        .000        .000',
                    '    0    0    0    0    0 "  "', " 1000     270.00 150 "]


LOC_TRACES = [(0, "CDI"), (3, "CSB")]
GS_TRACES = [(0, "DDM"), (3, "CSB")]

# Each wall is turned so that the localizer's signal reflects onto the centre line of the
# approach; the mirrored pair are each other's images in the vertical plane of the course,
# so the course stays on the centre line. The power line crosses the approach off centre.
HANGAR = plate("hangar.psc", "Hangar wall", -9000.0, 300.0, 0.0,
               [("south face", -9000.0, 300.0, -8700.0, 318.6, 60.0)])
MIRRORED = (plate("wall.psc", "North wall", -9000.0, 300.0, 0.0,
                  [("face", -9000.0, 300.0, -8700.0, 318.6, 60.0)]) +
            plate("wall.psc", "South wall", -8700.0, -318.6, 0.0,
                  [("face", -8700.0, -318.6, -9000.0, -300.0, 60.0)]))
FENCE = wire("line.wsc", "Power line", -8000.0, -500.0, -8000.0, 200.0, 40.0, 0.05)
GS_SHED = plate("shed.psc", "Equipment shed", 1560.0, 930.0, 0.0,
                [("face", 1560.0, 930.0, 1500.0, 900.0, 20.0)])

CAPT_EFF = [
    "SY  System Parameters", "     gs    ce    auto    ground", "       333.20      8.0",
    "CO  Capture Effect Glide Slope          Course Array",
    "    3    wavelengths    mag    deg    CAPT_EFF",
    "     -1000.00    400.00      0.00      0.00",
    " 1 L       0.000     0.254     4.777    1.0000       0.00    0.5000     180.00",
    " 2 M       0.000     0.000     9.554    0.5000     180.00    1.0000       0.00",
    " 3 U       0.000    -0.423    14.331    0.0000       0.00    0.5000     180.00",
    "      GRN-27      0.00",
    "CL  Capture Effect Glide Slope          Clearance Array",
    "     2    wavelengths    mag    deg    CAPT_EFF",
    "     -1000.00    400.00         0.00      0.00",
    " 1 L       0.000     0.254     4.777    0.5000       0.00    0.5000       0.00",
    " 2 U       0.000    -0.423    14.331    0.5000       0.00    0.5000       0.00",
    "      GRN-27      0.00",
]
SB_REF = [
    "SY  System Parameters", "     gs    sc    auto    ground", "       333.20",
    "CO  Sideband Reference Glide Slope      Course Array",
    "    2    wavelengths    mag    deg    SB_REF",
    "     -1000.00    400.00      0.00      0.00",
    " 1 L       0.000    -0.113     2.388    1.0000      0.00    1.0000    180.00",
    " 2 U       0.000     0.113     7.165    0.0000      0.00    1.0000      0.00",
    "      GRN-27      0.00",
]

LOCALIZER = LOC_SYSTEM + localizer_array()
CASES = {
    "01A": LOCALIZER + LOC_FLIGHT + trailer(LOC_TRACES),
    "01D": LOCALIZER + LOC_FLIGHT + HANGAR + trailer(LOC_TRACES),
    "02A": LOCALIZER + LOC_ORBIT + MIRRORED + trailer(LOC_TRACES, x_scale=ORBIT_X),
    "03A": LOCALIZER + LOC_FLIGHT + FENCE + trailer(LOC_TRACES),
    "03B": CAPT_EFF + GS_FLIGHT + GS_SHED + trailer(GS_TRACES),
    "04A": SB_REF + GS_FLIGHT + trailer(GS_TRACES),
}

# A point between digits, or before the digits of a number, is a decimal point; points in
# file names and inside quoted texts are not.
DECIMAL_POINT = re.compile(r"(?<![A-Za-z])\.(?=\d)")


def with_comma(line):
    if line.startswith('"'):
        return line
    return DECIMAL_POINT.sub(",", line)


def write_lines(path, lines):
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def write_cases():
    for variant, convert in (("Normal", lambda l: l), ("Regional", with_comma)):
        folder = os.path.join("Validation", variant)
        os.makedirs(folder, exist_ok=True)
        for name, lines in CASES.items():
            write_lines(os.path.join(folder, name + "_WIN.DAT"), [convert(l) for l in lines])


def copy_references(made):
    for variant in ("Normal", "Regional"):
        for name in CASES:
            file_name = name + "_DOS.PTS"
            shutil.copyfile(os.path.join(made, variant, file_name),
                            os.path.join("Validation", variant, file_name))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--references":
        copy_references(sys.argv[2])
    else:
        write_cases()
