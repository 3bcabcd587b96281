#!/usr/bin/env python3
"""Writes the installation's parameter sets: para/Normal (decimal point) and para/Regional
(decimal comma). Run it from this folder after changing a file below; the files it writes
are kept in the repository."""
import math
import os

NULL_REF = [
    "CM NULL_REF.GDU",
    "CO  Null Reference Glide Slope          Course Array",
    "     2    wavelengths    mag    deg",
    " 1 U       0.000     0.169     4.777    1.0000      0.00    0.0000      0.00",
    " 2 U       0.000    -0.169     9.554    0.0000      0.00    1.0000      0.00",
]
CAPT_EFF = [
    "CM CAPT_EFF.GDU",
    "CO  Capture Effect Glide Slope          Course Array",
    "     3    wavelengths    mag    deg",
    " 1 L       0.000     0.254     4.777    1.0000       0.00    0.5000     180.00",
    " 2 M       0.000     0.000     9.554    0.5000     180.00    1.0000       0.00",
    " 3 U       0.000    -0.423    14.331    0.0000       0.00    0.5000     180.00",
    "CL  Capture Effect Glide Slope          Clearance Array",
    "     2    wavelengths    mag    deg      0.70       1.0",
    " 1 L       0.000     0.254     4.777    0.5000       0.00    0.5000       0.00",
    " 2 U       0.000    -0.423    14.331    0.5000       0.00    0.5000       0.00",
]
SB_REF = [
    "CM SB_REF.GDU",
    "CO  Sideband Reference Glide Slope      Course Array",
    "     2    wavelengths    mag    deg",
    " 1 L       0.000    -0.113     2.388    1.0000      0.00    1.0000    180.00",
    " 2 U       0.000     0.113     7.165    0.0000      0.00    1.0000      0.00",
]


def localizer_array():
    # Eight log-periodic dipoles half a wavelength apart, fed for a 4-degree course width.
    lines = ["CM  lpd_8.ldu", "CO  " + "Eight Element LPD".ljust(36) + "Course Array",
             "     8    wavelengths    mag    deg"]
    number = 1
    for side, sign in (("L", 1.0), ("R", -1.0)):
        for k in range(4):
            y = sign * (0.25 + 0.5 * k)
            csb = [1.0, 0.85, 0.6, 0.3][k]
            sbo = [0.25, 0.7, 0.95, 0.8][k]
            lines.append("%2d%2s%12.3f%10.3f%10.3f%10.4f%10.2f%10.4f%10.2f" %
                         (number, side, 0.0, y, 0.0, csb, 0.0, sbo, 90.0 * sign))
            number += 1
    return lines


def element_pattern():
    # A log-periodic dipole: strong forward lobe, small back lobe. The table covers the
    # whole circle: the models give no gain at an azimuth outside the table.
    azimuths = list(range(-180, 181, 15))
    amplitudes = [max(0.05, math.cos(math.radians(a) / 2) ** 3) for a in azimuths]
    lines = ["    %d    mag" % -len(azimuths)]
    for block, form in ((azimuths, "%12.4f"), (amplitudes, "%12.4f")):
        for start in range(0, len(block), 6):
            lines.append("".join(form % v for v in block[start:start + 6]))
    return lines


def tacan_array():
    # A central radiator inside a ring of six parasitic elements a third of a wavelength
    # out, each driven a sixth of a turn later than the one before it.
    lines = ["CM  TACAN.tdu", "AR  TACAN Array",
             "%6d%15s%7s%7s" % (7, "wavelengths", "mag", "deg")]
    elements = [(0.0, 0.0, 0.0, 0.5, 1.0, 0.0)]
    for k in range(6):
        angle = math.radians(60 * k)
        elements.append((math.cos(angle) / 3, math.sin(angle) / 3, 0.0, 0.5, 0.3,
                         60.0 * k))
    for x, y, z, length, mag, phase in elements:
        cells = ["%.3f" % x, "%.3f" % y, "%.3f" % z, "%.3f" % length, "%.4f" % mag,
                 "%.3f" % phase]
        lines.append("".join(cell.replace("-0.000", "0.000").rjust(15) for cell in cells))
    return lines


def dipole_pattern():
    # A vertical dipole radiates alike in every azimuth.
    azimuths = list(range(0, 361, 30))
    lines = ["    %d    mag" % -len(azimuths)]
    for block in (azimuths, [1.0] * len(azimuths)):
        for start in range(0, len(block), 6):
            lines.append("".join("%12.4f" % v for v in block[start:start + 6]))
    return lines


FILES = {
    "NULL_REF.gdu": NULL_REF,
    "CAPT_EFF.gdu": CAPT_EFF,
    "SB_REF.gdu": SB_REF,
    "lpd_8.ldu": localizer_array(),
    "LPD.lel": element_pattern(),
    "TACAN.tdu": tacan_array(),
    "DIPOLE.tel": dipole_pattern(),
}


def with_comma(line):
    if line.startswith("CM") or line.startswith("CO") or line.startswith("CL"):
        return line
    return line.replace(".", ",")


for variant, convert in (("Normal", lambda l: l), ("Regional", with_comma)):
    folder = os.path.join("para", variant)
    os.makedirs(folder, exist_ok=True)
    for name, lines in FILES.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write("".join(convert(l) + "\r\n" for l in lines).encode("cp1252"))
