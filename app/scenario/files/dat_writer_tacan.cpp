/*
 * Builds the text of a TACAN scenario in one string, section by section. ComposeTacanScenario at
 * the end runs five append steps in the order the sections stand in the file, and each adds
 * finished lines to the same string. The array and pattern come from files found through the
 * program folder, the scatterer list from the grid rows and the files they name. A step that
 * cannot go on throws, and the caller gets a failure text from ComposeOrExplain. In the scatterer
 * part x is east, y is north and azimuths run clockwise from north.
 */
#include "scenario/files/dat_writer_tacan.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/angles.h"
#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/scratch_flight_file.h"
#include "scenario/files/vor_scatterer_centre.h"
#include "scenario/files/vor_scatterer_file.h"

namespace tessaly {
namespace {

// A text mask of n "@": right-aligned in at least n characters, a longer text whole.
std::string AtLeastWidth(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A name right-aligned in its column; one that fills the column is written whole after a
// blank instead of being cut, so that the reader still finds it as an item of its own.
std::string NameItem(const std::string& name, std::size_t width) {
  // The test is strict, so a name exactly as long as the column also gets its blank. With width
  // 10, "tacan_dipole" (12 characters) becomes an item of 13.
  if (name.size() < width)
    return PadToWidth(name, static_cast<int>(width));
  std::string item(1, ' ');
  item += name;
  return item;
}

void AppendSystemRecord(std::string& out, const ScenarioRecord& s) {
  AppendLine(out, "SY  System Parameters");
  AppendLine(out, PadToWidth("tcn", 7) + NumberIn(s.VorGroundType, "0", 5));
  AppendLine(out, NumberIn(s.NavaidFrequencyMHz, "###0.00", 13));
}

// The array block: the array file's header and count lines, the station line, then the
// element lines up to the end of the file or its "FP" line. An element-pair iteration case
// writes no element lines.
void AppendArray(std::string& out, const ScenarioRecord& s, const IterSettings& iter,
                 double feet_per_unit, const DatFileSteps& it_case,
                 const std::filesystem::path& app_path) {
  const std::string array_name = TrimBlanks(s.ArrayName);
  ParameterFile array(app_path, array_name + ".tdu");
  // Next moves forward one line at a time, so this line is read only to be passed over; without
  // the call the header and count would shift.
  array.Next("its name line");
  AppendLine(out, array.Next("its array header line"));
  AppendLine(out, array.Next("its element count line") + "    " + array_name);
  std::string station = "   ";
  // The facility steps are added before the scaling, so they count in the unit of the station
  // position: north -1234.5 with a step of -5 is scaled as -1239.5.
  station += NumberIn((s.StationNorth + it_case.dblItFacY) * feet_per_unit, "#####0.00", 10);
  station += NumberIn((s.StationEast + it_case.dblItFacX) * feet_per_unit, "#####0.00", 10);
  station += NumberIn(s.AntennaHeight * feet_per_unit, "#####0.00", 10);
  station += NumberIn(s.GroundElevation * feet_per_unit, "#####0.00", 10);
  station += NumberIn(s.RandomDuErrors, "0", 5);
  AppendLine(out, station);
  if ((iter.intItOptions & kItElementPairSteps) != 0)
    return;
  do {
    const std::string line = array.Next("its element lines");
    // The "FP" line is not copied, because AppendFlight writes its own heading of that name and it
    // would otherwise stand twice.
    if (line.starts_with("FP"))
      break;
    AppendLine(out, line);
  } while (!array.AtEnd());
}

// The pattern line and, for a positive point count, the element file's table rewritten
// with four decimals.
void AppendPattern(std::string& out, const ScenarioRecord& s, const std::filesystem::path& app_path,
                   int16_t& pattern_points) {
  const std::string element_name = TrimBlanks(s.CourseElementName);
  ParameterFile element(app_path, element_name + ".tel");
  const std::string first = element.Next("its point count line");
  const std::string count_text = ParameterFile::Item(first, 1);
  const std::string unit_word = ParameterFile::Item(first, 2);
  // Set before any table line is read, so the caller has the count even when it is negative or a
  // later step fails.
  pattern_points = static_cast<int16_t>(element.WholeNumber(count_text, -32768, 32767));
  AppendLine(out, PadToWidth(AtLeastWidth(count_text, 2), 6) +
                      NumberIn(s.CourseElementRotationDeg, "#####0.00", 10) +
                      NameItem(AtLeastWidth(unit_word, 3), 7) +
                      NameItem(AtLeastWidth(element_name, 8), 10));
  if (pattern_points <= 0)
    return;
  // Each table line counts for six points. The 6.0 keeps the division from truncating: 7 points
  // give 1.17 and so 2 lines, where whole-number division would give 1.
  const int32_t table_lines = CeilInt(pattern_points / 6.0);
  for (int32_t i = 0; i < table_lines; ++i) {
    std::string line = element.Next("the lines of its pattern table");
    std::string text = "    ";
    const int16_t fields = CountFields(line, " ");
    for (int16_t field = 1; field <= fields; ++field)
      text += NumberIn(element.Number(ParameterFile::Item(line, field)), "####0.0000", 11);
    AppendLine(out, text);
  }
}

void AppendFlight(std::string& out, const std::filesystem::path& app_path) {
  AppendLine(out, "FP  Flight Profile");
  const std::optional<ScratchFlightSegments> flight = ReadScratchFlightFile(app_path);
  AppendLine(out, NumberIn(flight ? flight->Count : 0, "0", 4));
  if (flight)
    for (const std::string& line : flight->Segments)
      AppendLine(out, line);
}

// The placement of one scatterer file: turned clockwise by the group angle about the
// file's centre, then moved by (E, N).
struct TacanPlacement {
  // North and East are in the output unit, as Write scales the grid offsets. The centre and the
  // record values are used unscaled, so scatterer files have to be in that unit already.
  double North = 0;
  double East = 0;
  double AngleDeg = 0;
  double CentreX = 0;
  double CentreY = 0;

  void Place(udtScatGeometry& g) const {
    // The turn must come first, because the centre belongs to the unmoved file. With centre (0,
    // 0), angle 90, East 5 and North 2, the point (0, 10) turns to (10, 0) and lands at (15, 2);
    // moving first would give (12, -5).
    RotateSegment(g.End1X, g.End1Y, g.End2X, g.End2Y, CentreX, CentreY, AngleDeg);
    g.End1X += East;
    g.End1Y += North;
    g.End2X += East;
    g.End2Y += North;
  }
};

// Eight record items become ten columns. Items 0, 1, 4 and 6 go through PlacedRecord and come back
// as centre range, centre azimuth, length and heading; item 5 takes the height step, the others
// are copied, and the last two columns are 0.
std::string PlateValues(const std::vector<double>& v, const TacanPlacement& p, double height_step) {
  const udtScatGeometry plate = PlacedRecord(v[0], v[1], v[4], v[6], p);
  float rotation = static_cast<float>(plate.Heading);
  if (rotation > 180)
    rotation -= 360;
  return NumberIn(plate.CentreRange, "#####0.00", 10) +
         NumberIn(plate.CentreAzimuth, "#####0.00", 7) + NumberIn(v[2], "#####0.0", 7) +
         NumberIn(v[3], "#####0.00", 8) + NumberIn(plate.Length, "#####0.00", 9) +
         NumberIn(v[5] + height_step, "#####0.0", 7) + NumberIn(rotation, "#####0.00", 8) +
         NumberIn(v[7], "#####0.00", 7) + NumberIn(0, "#####0.0", 6) + NumberIn(0, "#####0.0", 6);
}

std::string CylinderValues(const std::vector<double>& v, const TacanPlacement& p,
                           double height_step) {
  // Only the centre is wanted here, so length and heading go in as 0. The turn is added to the
  // record's own rotation instead: 170 with a group angle of 30 gives 200, written as -160.
  const udtScatGeometry centre = PlacedRecord(v[0], v[1], 0, 0, p);
  double rotation = v[6] + p.AngleDeg;
  if (rotation > 180)
    rotation -= 360;
  std::string text;
  const double values[] = {centre.CentreRange,
                           centre.CentreAzimuth,
                           v[2],
                           v[3],
                           v[4],
                           v[5] + height_step,
                           rotation,
                           v[7],
                           v[8],
                           v[9]};
  const char* const masks[] = {"#####0.00", "#####0.00", "#####0.0",  "#####0.00", "#####0.00",
                               "#####0.0",  "#####0.00", "#####0.00", "#####0.0",  "#####0.0"};
  for (int i = 0; i < 10; ++i)
    text += NumberIn(values[i], masks[i], 10);
  return text;
}

// A wire turns about the file's centre and moves once by (E, N); its range and azimuth are
// those of its own middle, so every wire of a file lands where it would land alone.
std::string WireValues(const std::vector<double>& v, const TacanPlacement& p, double height_step) {
  const double centre_x = RoundHalfEven(p.CentreX, 5);
  const double centre_y = RoundHalfEven(p.CentreY, 5);
  // Items 1 to 3 and 4 to 6 hold range, azimuth and height of the two ends. 90 minus the azimuth
  // is the angle from the x axis, so range 100 at azimuth 90 gives x = 100, y = 0.
  double x1 = v[1] * std::cos((90 - v[2]) * kDegToRad);
  double y1 = v[1] * std::sin((90 - v[2]) * kDegToRad);
  double x2 = v[4] * std::cos((90 - v[5]) * kDegToRad);
  double y2 = v[4] * std::sin((90 - v[5]) * kDegToRad);
  RotateSegment(x1, y1, x2, y2, centre_x, centre_y, p.AngleDeg);
  // Rounding after the turn clears the tiny remainders of sine and cosine, so a wire along an axis
  // has a difference of exactly 0 between its ends when the heading is taken.
  x1 = RoundHalfEven(x1, 5) + p.East;
  y1 = RoundHalfEven(y1, 5) + p.North;
  x2 = RoundHalfEven(x2, 5) + p.East;
  y2 = RoundHalfEven(y2, 5) + p.North;
  const double middle_x = (x1 + x2) / 2;
  const double middle_y = (y1 + y2) / 2;

  const double range = std::sqrt(middle_x * middle_x + middle_y * middle_y);
  double azimuth = RoundHalfEven(AngleOfDelta(middle_y, middle_x) * kRadToDeg, 10);
  float heading = static_cast<float>(RoundHalfEven(AngleOfDelta(y2 - y1, x2 - x1) * kRadToDeg, 10));
  const double plan_length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  const double rise = v[6] - v[3];
  double tilt = -AngleOfDelta(rise, plan_length) * kRadToDeg;

  // A wire's direction is stated so that it points to the left of the station's radial
  // through its middle (positive sine against the azimuth); a wire pointing the other way
  // is reversed, and its tilt with it.
  float s = static_cast<float>(std::sin((azimuth - heading) * kDegToRad));
  bool decided = false;
  // This test comes before azimuth is wrapped further down, so an angle held as -135 does not
  // count as 225 here. Moving the wrap up would change which wires reach these cases.
  if (azimuth > 180 && azimuth < 270) {
    const double cos_heading = RoundHalfEven(std::cos(heading * kDegToRad), 10);
    if (cos_heading == 1) {
      // Heading 0 is restated as its opposite, so the tilt changes sign. In the next case 180 and
      // -180 are the same direction and the tilt stays. The last wrap leaves -180 as it is.
      heading = -180;
      tilt = -tilt;
      decided = true;
    } else if (cos_heading == -1) {
      heading = -180;
      decided = true;
    } else if (std::cos(azimuth * kDegToRad) == std::cos(3.9269908169872374) &&
               std::cos(heading * kDegToRad) == std::cos(0.7853981633974475)) {
      // The tilt is kept here, and decided stops the sine rule from turning the heading round to
      // 225.
      heading = 45;
      decided = true;
    }
  }
  // A sine from -1e-11 to just below 0 leaves the wire as it is, while an exact 0, a wire along
  // the radial, is reversed. At azimuth 90, heading 0 gives sine 1 and stays; heading 180 gives -1
  // and becomes 360, wrapped to 0 below.
  if (!decided && !(s >= static_cast<float>(-1e-11) && s < 0)) {
    s = static_cast<float>(RoundHalfEven(s, 12));
    if (s <= 0) {
      heading += 180;
      tilt = -tilt;
    }
  }

  // This is the slanted length: 30 in plan with a rise of 40 gives 50. The height is that of the
  // middle, so ends at 10 and 50 give 30 before the step.
  const double length = std::sqrt(plan_length * plan_length + rise * rise);
  const double middle_height = v[3] + rise / 2 + height_step;
  if (azimuth < 0)
    azimuth += 360;
  else if (azimuth >= 360)
    azimuth -= 360;
  // A reversal can push the heading past a full turn, hence two stages: 380 becomes 20 in the
  // first, 270 becomes -90 in the second.
  if (heading >= 360)
    heading -= 360;
  if (heading < -180)
    heading += 360;
  else if (heading > 180)
    heading -= 360;
  return NumberIn(range, "#####0.00", 10) + NumberIn(azimuth, "###0.00", 7) +
         NumberIn(v[0], "####0.0", 7) + NumberIn(middle_height, "####0.00", 8) +
         NumberIn(length, "#####0.00", 9) + NumberIn(v[7], "##0.000", 7) +
         NumberIn(heading, "####0.00", 8) + NumberIn(tilt, "###0.00", 7) +
         NumberIn(0, "###0.0", 6) + NumberIn(0, "###0.0", 6);
}

class TacanEntryWriter {
public:
  // The settings, the case and the output string are held by reference and must outlive the
  // writer.
  TacanEntryWriter(const IterSettings& iter, double feet_per_unit, const DatFileSteps& it_case,
                   std::string& out)
      : iter_(iter), feet_per_unit_(feet_per_unit), case_(it_case), out_(out) {}

  void Write(std::size_t row, const ScatGridRow& cells, const std::string& name,
             const std::filesystem::path& path, VorScatKind kind) {
    const VorScatFile file = ReadVorScatFile(path);
    TacanPlacement placement;
    std::string line = NumberIn(static_cast<double>(file.Records.size()), "#0", 2);
    line += cells.Use == "X" ? "  1" : "  0";
    const double north = GridCellNumber(cells.Offset1, row, "N offset") * feet_per_unit_;
    const double east = GridCellNumber(cells.Offset2, row, "E offset") * feet_per_unit_;
    const double z = GridCellNumber(cells.Z, row, "Z offset") * feet_per_unit_;
    placement.AngleDeg = GridCellNumber(cells.Angle, row, "angle");
    // A stepping case lists E before N; a plain save keeps N before E whatever the
    // iteration settings hold, so that the file reads back with its offsets in place.
    const bool stepping =
        case_.bytWritingIterative == 1 && (iter_.intItOptions & kItStepThroughScatterers) != 0;
    if (stepping) {
      placement.North = north;
      placement.East = east;
      line += NumberIn(east, "######0.0", 8) + NumberIn(north, "######0.0", 8);
    } else {
      // The use value is a factor, so 0 leaves the row where the grid puts it. Steps are added
      // after the scaling and count in output units: with factor 1, east -50 and a step of 40 give
      // -10.
      const uint8_t use = case_.UseOf(row);
      placement.North = north + static_cast<double>(case_.dblItY) * use;
      placement.East = east + static_cast<double>(case_.dblItX) * use;
      placement.AngleDeg += case_.dblItT * use;
      line += NumberIn(placement.North, "######0.0", 8) + NumberIn(placement.East, "######0.0", 8);
    }
    line += NumberIn(z, "######0.0", 8);
    line += NumberIn(placement.AngleDeg, "###0.0", 7);
    line += NameItem(name + VorScatExtension(kind), 13) + " " + VorScatDescription(file.Header);
    AppendLine(out_, line);

    uint8_t centre_kind = 0;
    // The centre must be known before the first record is placed. An empty text means success; on
    // failure the group line is already in out_, so the string is then incomplete.
    const std::string failure =
        GetScttererCenterVOR(path.string(), placement.CentreX, placement.CentreY, centre_kind);
    if (!failure.empty())
      throw ScenarioWriteFailure(failure);
    for (const VorScatRecordLines& record : file.Records) {
      AppendLine(out_, ScenarioTypeLine(record.TypeLine));
      AppendLine(out_, Values(file, record, placement, kind));
    }
  }

private:
  std::string Values(const VorScatFile& file, const VorScatRecordLines& record,
                     const TacanPlacement& placement, VorScatKind kind) const {
    // The counts passed are one more than the highest index each function reads. A kind added
    // without its own case would be written as a cylinder. The height step reaches every record,
    // whatever the use value of its row.
    switch (kind) {
    case VorScatKind::Plate:
      return PlateValues(ReadValueItems(file, record, 8), placement, case_.dblItHeight);
    case VorScatKind::Wire:
      return WireValues(ReadValueItems(file, record, 8), placement, case_.dblItHeight);
    case VorScatKind::Cylinder:
      break;
    }
    return CylinderValues(ReadValueItems(file, record, 10), placement, case_.dblItHeight);
  }

  const IterSettings& iter_;
  double feet_per_unit_;
  const DatFileSteps& case_;
  std::string& out_;
};

// Every named row in order until the first empty name; a stepping case writes only its
// one file, placed as row 1.
void AppendScatterers(std::string& out, const IterSettings& iter, double feet_per_unit,
                      const std::vector<ScatGridRow>& rows, const DatFileSteps& it_case,
                      const std::filesystem::path& scat_dir) {
  AppendLine(out, "SC  Scatterer List");
  TacanEntryWriter writer(iter, feet_per_unit, it_case, out);
  const bool single_name = !it_case.strScatterer.empty();
  if (single_name && (iter.intItOptions & kItStepThroughScatterers) == 0 &&
      iter.bytItScatCount == 0)
    return;
  for (std::size_t row = 1; row <= rows.size(); ++row) {
    const ScatGridRow& cells = rows[row - 1];
    // The case's name replaces the grid's, but offsets, angle, use mark and kind still come from
    // row 1. With no grid rows nothing is written, even for a named case.
    const std::string name = single_name ? it_case.strScatterer : TrimBlanks(cells.Name);
    if (name.empty())
      return;
    const VorScatKind kind = VorScatKindFromCode(cells.Kind);
    const std::filesystem::path path = ScatFilePath(scat_dir, name, kind);
    std::error_code error;
    // The error_code form gives false when the path cannot be examined, so that also ends in
    // MissingScatFile instead of a filesystem exception.
    if (!std::filesystem::is_regular_file(path, error))
      throw MissingScatFile(path);
    writer.Write(row, cells, name, path, kind);
    if (single_name)
      return;
  }
}

} // namespace

ComposedFile ComposeTacanScenario(const ScenarioRecord& scenario, const IterSettings& iterSettings,
                                  double dblFeetPerUnit, const std::vector<ScatGridRow>& gridRows,
                                  const DatFileSteps& itCase,
                                  const std::filesystem::path& strAppPath,
                                  const std::filesystem::path& strScatDir,
                                  int16_t& CoursePatternPoints) {
  return ComposeOrExplain([&](std::string& bytes) {
    AppendSystemRecord(bytes, scenario);
    AppendArray(bytes, scenario, iterSettings, dblFeetPerUnit, itCase, strAppPath);
    AppendPattern(bytes, scenario, strAppPath, CoursePatternPoints);
    AppendFlight(bytes, strAppPath);
    AppendScatterers(bytes, iterSettings, dblFeetPerUnit, gridRows, itCase, strScatDir);
  });
}

} // namespace tessaly
