#!/usr/bin/env python3
"""Writes the example scenarios a new user starts from: Examples/Normal (decimal point) and
Examples/Regional (decimal comma), each scenario with its scatterer files beside it. The
first start of a program folder copies the set of its locale into Examples.

Run it from this folder after changing an example; the files it writes are kept in the
repository. The flights are short, so that every example runs in seconds."""
import math
import os

from make_validation_sets import (CAPT_EFF, LOC_SYSTEM, LPD_ELEMENTS, flight, localizer_array,
                                  plate, trailer, wire, with_comma, write_lines)

# Each scatterer file holds its plates in its own coordinates (feet, from the file's origin);
# the scenario places the origin on the site. The plate's lit side lies to the right of its
# bottom edge walked from corner 1 to corner 2: each faces the localizer, or the library leaves
# it out of the field.
HANGAR_PLATES = [("west door", 0.0, 200.0, 0.0, 0.0, 55.0),
                 ("north wall", 0.0, 0.0, 300.0, 18.6, 55.0)]
AIRCRAFT_PLATES = [("fuselage", 120.0, 0.0, 0.0, 0.0, 20.0),
                   ("tail fin", 125.0, 0.0, 100.0, 0.0, 40.0)]
POWER_LINE = (0.0, 0.0, 0.0, 1600.0, 50.0, 0.05)  # end 1, end 2, height, diameter


def ils_plate_file(file_name, description, plates):
    lines = ["CM  %s       %s" % (file_name, description)]
    for label, x1, y1, x2, y2, height in plates:
        lines += ["SP    " + label, "    f    0    1    2",
                  "    %.2f    %.2f    %.2f    %.2f    0.00    %.2f    0.00" %
                  (x1, y1, x2, y2, height)]
    return lines


def ils_wire_file(file_name, description, line):
    x1, y1, x2, y2, height, diameter = line
    return ["CM  %s       %s" % (file_name, description), "SW    top wire", "    f    0    0    0",
            "    %.2f    %.2f    %.2f    %.2f    %.2f    %.2f    %.4f" %
            (x1, y1, x2, y2, height, height, diameter)]


def placed(name, description, x, y, plates):
    return plate(name, description, x, y, 0.0,
                 [(label, x + x1, y + y1, x + x2, y + y2, height)
                  for label, x1, y1, x2, y2, height in plates])


# The localizer of the validation cases, 11 000 ft from the threshold, fed as the installed
# array file lpd_8.ldu feeds it (sidebands in quadrature), so that the first save writes the
# array as it stands here. The hangar stands beside the runway between threshold and
# localizer, the aircraft waits on the taxiway.
LOCALIZER = LOC_SYSTEM + localizer_array(
    [(n, side, y, csb, sbo, 90.0 if side == "L" else -90.0)
     for n, side, y, csb, sbo, _ in LPD_ELEMENTS])
LOC_APPROACH = flight("A", "     10000.00      0.00      0.00",
                      "      20000.0    1000.0    250.00      0.00      3.00   50000.0     50.00"
                      "     50.00", "       236.29")
LOCALIZER_HANGAR = (LOCALIZER + LOC_APPROACH +
                    placed("hangar.psc", "Hangar", -9000.0, 300.0, HANGAR_PLATES) +
                    placed("aircraft.psc", "Aircraft on the taxiway", -6000.0, -450.0,
                           AIRCRAFT_PLATES) +
                    trailer([(0, "CDI"), (3, "CSB")], "Localizer with a hangar",
                            "Example: hangar and aircraft on the taxiway", "27  ", "EXA ", "."))

GS_APPROACH = flight("A", "     10000.00  -1000.00    400.00",
                     "      20000.0    2000.0    500.00      0.00      3.00   30000.0     50.00"
                     "     50.00", "       200.00")
GLIDE_SLOPE_LINE = (CAPT_EFF + GS_APPROACH +
                    wire("powerline.wsc", "Power line", 3000.0, -800.0, 3000.0, 800.0, 50.0,
                         0.05) +
                    trailer([(0, "CDI"), (3, "CSB")], "Glide slope with a power line",
                            "Example: power line across the approach", "27  ", "EXA ", "."))

# The VOR form: site line (frequency, array, antenna height, counterpoise radius and height,
# station north and east, ground elevation, ground type), flight segments (type, start
# radial, range in nmi and altitude, end radial, range and altitude, step), then one group
# per scatterer file: record count, included, north, east, height and angle of the group,
# file and description, and each record's type line and values (range, azimuth, ground
# elevation, base height, length or diameter, height, rotation, tilt, sector start and end).
# The records stand where they are on the site (range and azimuth from the station), so the
# groups are not moved: the tower 3000 ft out at 60 degrees, the building south-west.
TOWER_RECORD = (" 3  1  1  Tower", [3000.0, 60.0, 0.0, 0.0, 14.0, 260.0, 0.0, 0.0, 0.0, 360.0])


def vor_wall(type_line, end1, end2, height):
    # A plate reflects on one face only: the one on the right of its bottom edge walked from
    # end 1 to end 2. The record gives the centre's range and azimuth, the length, and the
    # rotation: the bearing from end 2 to end 1.
    (x1, y1), (x2, y2) = end1, end2
    centre_x, centre_y = (x1 + x2) / 2, (y1 + y2) / 2
    return (type_line, [math.hypot(centre_x, centre_y),
                        math.degrees(math.atan2(centre_x, centre_y)) % 360.0, 0.0, 0.0,
                        math.hypot(x2 - x1, y2 - y1),
                        height, math.degrees(math.atan2(x1 - x2, y1 - y2)) % 360.0, 0.0])


# The building, 200 ft east-west by 120 ft north-south, stands west of the station and a
# little south of it (east -2400 to -2200 ft, north -200 to -80 ft). Only its two walls that
# face the station are modelled, each with its reflecting face towards the station: the north
# wall (walked west, so its north face reflects) and the east wall (walked north, its east
# face). The orbit north-east of the station lies in front of both faces at every point, so
# the run computes their fields in full.
BUILDING_RECORDS = [vor_wall(" 1  1  3  North wall", (-2200.0, -80.0), (-2400.0, -80.0), 40.0),
                    vor_wall(" 1  1  3  East wall", (-2200.0, -200.0), (-2200.0, -80.0), 40.0)]


def values(numbers):
    return "".join("%13.4f" % n for n in numbers)


def vor_file(header, records):
    lines = [header]
    for type_line, numbers in records:
        lines += [type_line, values(numbers)]
    return lines


def vor_group(file_name, description, north, east, records):
    # The scenario carries each record placed on the site: range and azimuth from the
    # station of the record's point moved by the group's offsets (the group is not turned).
    lines = ["%3d  1%12.1f%12.1f%12.1f%12.1f   \"%s\"   \"%s\"" %
             (len(records), north, east, 0.0, 0.0, file_name, description)]
    for type_line, numbers in records:
        azimuth_rad = math.radians(numbers[1])
        placed_east = east + numbers[0] * math.sin(azimuth_rad)
        placed_north = north + numbers[0] * math.cos(azimuth_rad)
        placed = [math.hypot(placed_east, placed_north),
                  math.degrees(math.atan2(placed_east, placed_north)) % 360.0] + numbers[2:]
        lines += [type_line, values(placed + [0.0] * (10 - len(placed)))]
    return lines


VOR_TURBINE = (["113.00  1     4.00     26.0     12.0      0.0      0.0      0.0  2", "   1",
                "  1  30.0  3.00  2000.0  90.0  3.00  2000.0   2.000"] +
               vor_group("turbine.csc", "Wind turbine tower", 0.0, 0.0, [TOWER_RECORD]) +
               vor_group("building.psc", "Office building", 0.0, 0.0, BUILDING_RECORDS))

def as_the_program_writes(lines, replacements):
    # The forms the program's writer gives these lines, so that an example opened and saved
    # unchanged keeps its bytes.
    return [replacements.get(line, line) for line in lines]


# The signal-strength traces get their own axis on the right, in dB as the program's
# defaults scale it: -110 dB at the lower edge, 0 dB at the upper.
# The plan view draws the runway, the direction line and the arrows, as on a new scenario.
SHOW_RUNWAY = {'    0    0    0    0    0 "  "': '    0    1    0    1    1 "  "'}
PS_DB_AXIS = {" 0        0.0        0.0        0.0   0": " 3     -110.0        0.0       10.0  11"}
# The power line bends the glide path by a few tenths of a microampere: on the full +-150 uA
# the deviation trace would lie flat on the zero axis, so its axis spans +-0.5 uA.
GS_DEVIATION_AXIS = {" 0      150.0     -150.0       50.0  10       99999.000":
                     " 0        0.5       -0.5        0.1  10       99999.000"}
# The examples' iteration lists hold cases with all four columns, as the study window makes
# of a word 0 (with the word 0 the first iterative run wrote batch lines that no study
# could read); scratch files are kept.
ITERATION_OPTIONS = 15
START_UP_OPTIONS = {'       128    3      0  ",    "        .000        .000':
                    '       128    3    %3d  ",    "        .000        .000' % ITERATION_OPTIONS}
# Each trace carries the course width the analysis judges it by: the localizer's 700 ft at
# the threshold seen from 11 000 ft, and the glide slope's 0.7 degrees. A width of 0 left the
# glide path fit, and with it the threshold crossing height, unreckoned.
def course_width(degrees):
    return {"      0.00       0.00       0.00": "%10.2f       0.00       0.00" % degrees}


LOCALIZER_COURSE_WIDTH_DEG = 2.0 * math.degrees(math.atan(350.0 / 11000.0))
GLIDE_SLOPE_COURSE_WIDTH_DEG = 0.7
LOCALIZER_HANGAR = as_the_program_writes(LOCALIZER_HANGAR, dict(
    PS_DB_AXIS, **SHOW_RUNWAY, **START_UP_OPTIONS, **course_width(LOCALIZER_COURSE_WIDTH_DEG),
    **{"     10000.00      0.00      0.00": "     10000.00 -11000.00      0.00"}))
GLIDE_SLOPE_LINE = as_the_program_writes(GLIDE_SLOPE_LINE, dict(
    PS_DB_AXIS, **GS_DEVIATION_AXIS, **SHOW_RUNWAY, **START_UP_OPTIONS,
    **course_width(GLIDE_SLOPE_COURSE_WIDTH_DEG),
    **{"     gs    ce    auto    ground": "     gs    ce    near    ground"}))

# A VOR scenario keeps its plot settings beside it, in the form the program writes them: the
# titles, the azimuth and bearing-error axes and the one bearing-error trace.
def quoted(text, width=101):
    return '"' + text.ljust(width) + '"'


VOR_TURBINE_PLOT = [
    quoted("VOR with a wind turbine"), quoted("Example: turbine tower and office building"),
    '"16-Dec-26" "    " "EXA "', quoted(""),
    " 1        0.0      360.0       30.0  12   0",
    " 0       -5.0        5.0        1.0  10   1   9",
    " 3        0.0        0.0        0.0   0   1   9",
    " 1  0  0 0  0",
    ' 0  0  2  0  0  0 "Brg Error  "',
    " 1"]

# The iteration set-up beside each ILS example: nothing iterated, and the option word its OP
# block holds.
def no_iteration(base_name):
    no_range = " 0  0          0             0 "
    return (["Iteration Parameters for file " + base_name, " %d " % ITERATION_OPTIONS,
             "FACILITY"] + [no_range] * 3 +
            ["0 0", "SCATTERER"] + [no_range] * 4)


EXAMPLES = {
    "localizer_hangar.dat": LOCALIZER_HANGAR,
    "localizer_hangar.itp": no_iteration("localizer_hangar"),
    "hangar.psc": ils_plate_file("hangar.PSC", "Hangar", HANGAR_PLATES),
    "aircraft.psc": ils_plate_file("aircraft.PSC", "Aircraft on the taxiway", AIRCRAFT_PLATES),
    "glideslope_powerline.dat": GLIDE_SLOPE_LINE,
    "glideslope_powerline.itp": no_iteration("glideslope_powerline"),
    "powerline.wsc": ils_wire_file("powerline.WSC", "Power line", POWER_LINE),
    "vor_turbine.dat": VOR_TURBINE,
    "vor_turbine.ppp": VOR_TURBINE_PLOT,
    "turbine.csc": vor_file("turbine.CSC  Wind turbine tower", [TOWER_RECORD]),
    "building.psc": vor_file("building.PSC       Office building", BUILDING_RECORDS),
}


def with_regional_delimiter(line):
    # Where the decimal sign is a comma the iteration files separate their fields by "/\",
    # as the program's start-up sets it: a "," would split every number of a study table.
    return with_comma(line).replace('",    "', '"/\\   "')


def write_examples():
    for variant, convert in (("Normal", lambda l: l), ("Regional", with_regional_delimiter)):
        folder = os.path.join("Examples", variant)
        os.makedirs(folder, exist_ok=True)
        for name, lines in EXAMPLES.items():
            write_lines(os.path.join(folder, name), [convert(l) for l in lines])


if __name__ == "__main__":
    write_examples()
