/*
 * Composes the text of a VOR scenario in one string, appended strictly in file order: site line,
 * segment count and segments, then the scatterer groups. AppendGroups decides which table rows
 * take part and hands each to VorGroupWriter, which reads the scatterer file, works out a
 * GroupPlacement from the row and the iteration steps, and writes the group line followed by the
 * placed records. Lengths from the scenario and the table are scaled to feet here, while values
 * from scatterer files and iteration steps are used as they are. A problem met on the way is
 * thrown, and ComposeOrExplain turns it into the failure text of the result.
 */
#include "scenario/files/dat_writer_vor.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/angles.h"
#include "common/geometry.h"
#include "common/number_helpers.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "navaid/vor_segment_file.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/scatterer_centre.h"
#include "scenario/files/scratch_flight_file.h"
#include "scenario/files/vor_scatterer_centre.h"
#include "scenario/files/vor_scatterer_file.h"

namespace tessaly {
namespace {

// 30 is binary 11110, so the mask keeps bits 1 to 4 of intScatRefBits as the reference code: a
// field of 10 gives code 10, and 0 means no reference point. The same field also carries
// kScatterersInGroups.
constexpr int16_t kReferencePointBits = 30;
constexpr int32_t kLeaveOutUnmarkedRows = 1;
constexpr std::size_t kMaxChosenSegments = 50;
// Six digits, the point and four decimals take 11 characters, so a width of 13 still leaves a
// blank before a negative six-digit value.
constexpr std::string_view kValueMask = "#####0.0000";
constexpr int kValueWidth = 13;
// Longest line the VOR library reads, without its line end.
constexpr std::size_t kLongestLibraryLine = 253;

constexpr std::string_view kSiteLine = "site line";

// The fields are 6 + 3 + 9 + 5 * 9 + 3 = 66 characters wide. The frequency and the two codes are
// written unscaled. ValueAfterBlank refuses a value that would leave no blank before it, since the
// fields are told apart by that blank.
std::string SiteLine(const ScenarioRecord& s, double feet_per_unit) {
  std::string line = NumberIn(s.NavaidFrequencyMHz, "##0.00", 6);
  line += ValueAfterBlank(s.ArrayCode, "0", 3, "array code", kSiteLine);
  line += ValueAfterBlank(s.AntennaHeight * feet_per_unit, "#0.00", 9, "antenna height", kSiteLine);
  const std::pair<double, const char*> lengths[] = {{s.CounterpoiseRadius, "counterpoise radius"},
                                                    {s.CounterpoiseHeight, "counterpoise height"},
                                                    {s.StationNorth, "station north"},
                                                    {s.StationEast, "station east"},
                                                    {s.GroundElevation, "ground elevation"}};
  // The array's order is the column order of the site line, and each text names the value in a
  // refusal.
  for (const auto& [length, what] : lengths)
    line += ValueAfterBlank(length * feet_per_unit, "#0.0", 9, what, kSiteLine);
  line += ValueAfterBlank(s.VorGroundType, "0", 3, "ground type", kSiteLine);
  return line;
}

// The count line and the chosen segments in the order of the flight file. Without a
// flight file the count is 0: the library and the readers expect the count line.
void AppendSegments(std::string& out, const std::filesystem::path& app_path,
                    const std::vector<uint8_t>& chosen_segments) {
  // The outer loop runs over the flight file, so the list order of chosen_segments has no effect:
  // 3 and 1 come out as 1, 3. A number listed twice is written twice, and a number beyond the last
  // segment matches nothing and is dropped.
  const std::optional<ScratchFlightSegments> flight = ReadScratchFlightFile(app_path);
  std::vector<std::string> chosen;
  if (flight) {
    for (std::size_t i = 1; i <= flight->Segments.size(); ++i)
      for (const uint8_t number : chosen_segments)
        if (number == i)
          chosen.push_back(flight->Segments[i - 1]);
  }
  // Repeated segments count toward the limit. The check comes before the count line, so no count
  // above 50 is ever appended.
  if (chosen.size() > kMaxChosenSegments)
    throw ScenarioWriteFailure("More than 50 flight segments are chosen; the VOR library takes "
                               "at most 50.");
  // The count is that of the lines that follow, which is smaller than chosen_segments.size() when
  // a number found no segment.
  AppendLine(out, NumberIn(static_cast<double>(chosen.size()), "0", 4));
  for (const std::string& line : chosen)
    AppendLine(out, ScenarioLineFromFlight(line));
}

// The placement of one group: the file's reference point goes to (E, N) from the station
// and the records turn counter-clockwise by the group angle about it.
struct GroupPlacement {
  double North = 0;
  double East = 0;
  double Z = 0;
  double AngleDeg = 0;
  // The pivot in the scatterer file's own coordinates. It stays at the file's origin unless
  // SetReferencePoint changes it.
  double RefEast = 0;
  double RefNorth = 0;

  // RotateSegment turns clockwise, so the group angle goes in negated.
  void Turn(double& x1, double& y1, double& x2, double& y2) const {
    RotateSegment(x1, y1, x2, y2, RefEast, RefNorth, -AngleDeg);
  }
  // The reference point itself lands on (East, North): with a reference of (10, 0) and a placement
  // of E 300, N 200, the point (10, 0) moves by (290, 200) to (300, 200).
  void Move(double& x, double& y) const {
    x += East - RefEast;
    y += North - RefNorth;
  }
  // The turn has to come first, because its pivot is given in file coordinates; after the move the
  // pivot would no longer lie at (RefEast, RefNorth).
  void Place(udtScatGeometry& g) const {
    Turn(g.End1X, g.End1Y, g.End2X, g.End2Y);
    Move(g.End1X, g.End1Y);
    Move(g.End2X, g.End2Y);
  }
};

// Has to run before the first record of the group is placed. Code 0 returns early, which keeps the
// file's origin as pivot and saves reading the file a second time.
void SetReferencePoint(GroupPlacement& placement, int16_t reference_code,
                       const std::filesystem::path& path) {
  if (reference_code == 0)
    return;
  double x0 = 0, y0 = 0, x_max = 0, x_min = 0, y_max = 0, y_min = 0;
  uint8_t kind = 0;
  const std::string failure =
      GetScttererCenterVOR(path.string(), x0, y0, kind, &x_max, &x_min, &y_max, &y_min);
  if (!failure.empty())
    throw ScenarioWriteFailure(failure);
  // The centre call hands back each maximum before its minimum, while the list here runs minimum,
  // centre, maximum, first for x and then for y. All six are doubles, so a swapped pair would
  // compile and misplace the group.
  const PlanPoint reference =
      ReferencePointOf(reference_code, {x_min, x0, x_max, y_min, y0, y_max});
  placement.RefEast = reference.x;
  placement.RefNorth = reference.y;
}

// All three record kinds are written as ten values, 130 characters when each fits its width.
// Plates and wires fill eight and end in two zeros.
struct ValueLine {
  double Values[10] = {};
  std::string Text() const {
    std::string text;
    for (const double value : Values)
      text += NumberIn(value, kValueMask, kValueWidth);
    return text;
  }
};

// The grid angle is added to the record's own angle before placing and applies to plates only. The
// group's Z raises items 2 and 3, while the height step of an iteration goes to item 5 alone.
ValueLine PlateValues(const VorScatFile& file, const VorScatRecordLines& record,
                      const GroupPlacement& placement, double height_step, double grid_angle) {
  const std::vector<double> v = ReadValueItems(file, record, 8);
  const udtScatGeometry plate = PlacedRecord(v[0], v[1], v[4], grid_angle + v[6], placement);
  // Headings above 180 are written as negative angles: 350 becomes -10, and 180 itself stays.
  float rotation = static_cast<float>(plate.Heading);
  if (rotation > 180)
    rotation -= 360;
  return {{plate.CentreRange, plate.CentreAzimuth, v[2] + placement.Z, v[3] + placement.Z,
           plate.Length, v[5] + height_step, rotation, v[7], 0, 0}};
}

// Only the centre is placed, so length and heading go in as 0 and the rotation is worked out apart
// from it.
ValueLine CylinderValues(const VorScatFile& file, const VorScatRecordLines& record,
                         const GroupPlacement& placement, double height_step) {
  const std::vector<double> v = ReadValueItems(file, record, 10);
  const udtScatGeometry centre = PlacedRecord(v[0], v[1], 0, 0, placement);
  // A counter-clockwise group turn lowers the clockwise rotation. A group angle of -100, which
  // keeps its sign in group mode, takes 300 to 400 and then to 40. Two reductions cover results up
  // to 1080; negative results are written as they are, so 0 in a group turned by 90 gives -90.
  double rotation = v[6] - placement.AngleDeg;
  if (rotation > 360)
    rotation -= 360;
  if (rotation > 360)
    rotation -= 360;
  return {{centre.CentreRange, centre.CentreAzimuth, v[2], v[3] + placement.Z, v[4],
           v[5] + height_step, rotation, v[7], v[8], v[9]}};
}

// The library's wire record: placed centre, length, diameter, and the wire's direction as
// rotation and tilt (90 level, below 90 rising toward end 2).
ValueLine WireValues(const VorScatFile& file, const VorScatRecordLines& record,
                     const GroupPlacement& placement, double height_step) {
  // Items 1 to 3 are range, azimuth and height of end 1, items 4 to 6 those of end 2, and item 7
  // is the diameter.
  const std::vector<double> v = ReadValueItems(file, record, 8);
  udtScatGeometry wire;
  // Azimuth counts clockwise from north, so east takes the sine and north the cosine: range 200 at
  // azimuth 90 is x 200, y 0.
  wire.End1X = v[1] * std::sin(v[2] * kDegToRad);
  wire.End1Y = v[1] * std::cos(v[2] * kDegToRad);
  wire.End2X = v[4] * std::sin(v[5] * kDegToRad);
  wire.End2Y = v[4] * std::cos(v[5] * kDegToRad);
  placement.Turn(wire.End1X, wire.End1Y, wire.End2X, wire.End2Y);
  // Sine and cosine leave residues such as 1.2e-14 for 200 * cos(90 degrees). Rounding to five
  // decimals makes them 0 before the offsets are added, so a wire along an axis stays exactly on
  // it.
  for (double* coordinate : {&wire.End1X, &wire.End1Y, &wire.End2X, &wire.End2Y})
    *coordinate = RoundHalfEven(*coordinate, 5);
  placement.Move(wire.End1X, wire.End1Y);
  placement.Move(wire.End2X, wire.End2Y);
  // Needs the final ends, so it follows both moves; the centre, length and heading used below come
  // from it.
  ScatCentreFromEnds(wire);
  // The steps down to the rotation amount to heading + 180, brought to at most 180. Heading 90
  // gives q 0, then 270, then -90; heading 200 gives q -110, then 380, then 20.
  float q = static_cast<float>(90 - wire.Heading);
  if (q < -180)
    q += 360;
  if (q > 180)
    q -= 360;
  float rotation = 270 - q;
  if (rotation >= 360)
    rotation -= 360;
  if (rotation < -180)
    rotation += 360;
  else if (rotation > 180)
    rotation -= 360;
  // Z would raise both ends alike and cancels in the difference, so the tilt uses the file's
  // heights. The length is that of the wire in plan.
  const double tilt = AngleOfDelta(v[6] - v[3], wire.Length) * kRadToDeg;
  // Ends at 10 and 30 with Z 5 and a height step of 2 give (15 + 35) / 2 + 2 = 27.
  const double middle_height = (v[3] + placement.Z + v[6] + placement.Z) / 2 + height_step;
  return {{wire.CentreRange, wire.CentreAzimuth, v[0] + placement.Z, middle_height, wire.Length,
           v[7], rotation, tilt, 0, 0}};
}

// Appends the quoted file name and the quoted description to a group line. Every group
// line carries both, so the reader finds the scatterer whatever the file's header holds. The
// description is only a reminder (the reader takes it from the file): it is cut where the
// line would grow beyond what the VOR library reads as one line.
void AppendFileIdentification(std::string& line, const std::string& file_name,
                              const std::string& header) {
  line += "   \"";
  line += file_name;
  line += "\"   \"";
  std::string description = VorScatDescription(header);
  // One character is kept for the closing quote: a line of 60 characters leaves 253 - 60 - 1 = 192
  // for the description. The comparison comes first because the unsigned subtraction would wrap on
  // a longer line. The file name is never cut.
  const std::size_t room =
      kLongestLibraryLine > line.size() + 1 ? kLongestLibraryLine - line.size() - 1 : 0;
  if (description.size() > room)
    description.resize(room);
  line += description;
  line += '"';
}

// Holds references to the settings, the iteration case and the output, so these must outlive it.
// Each Write appends one complete group, and the walk in AppendGroups sets the order.
class VorGroupWriter {
public:
  VorGroupWriter(const IterSettings& iter, double feet_per_unit, const DatFileSteps& it_case,
                 bool group_mode, std::string& out)
      : iter_(iter), feet_per_unit_(feet_per_unit), case_(it_case), group_mode_(group_mode),
        out_(out) {}

  void Write(std::size_t row, const ScatGridRow& cells, const std::string& name,
             const std::filesystem::path& path, VorScatKind kind) {
    const VorScatFile file = ReadVorScatFile(path);
    // In an iteration case each written group is included whatever its mark. Otherwise only an
    // exact capital X counts; a lower-case x or an added blank gives 0.
    const bool included = case_.bytWritingIterative == 1 || cells.Use == "X";
    std::string line = NumberIn(static_cast<double>(file.Records.size()), "##0", 3);
    line += included ? "  1" : "  0";

    GroupPlacement placement = Offsets(row, cells);
    for (const double offset : {placement.North, placement.East, placement.Z})
      line += "   " + NumberIn(offset, "######0.0", 9);
    line += "   " + NumberIn(placement.AngleDeg, "###0.0", 9);
    AppendFileIdentification(line, name + VorScatExtension(kind), file.Header);
    AppendLine(out_, line);

    // The group line shows the offsets and angle as they are, so the reference point is needed
    // only from here on, for the records.
    SetReferencePoint(placement, iter_.intScatRefBits & kReferencePointBits, path);
    for (const VorScatRecordLines& record : file.Records) {
      AppendLine(out_, ScenarioTypeLine(record.TypeLine));
      AppendLine(out_, Values(file, record, placement, kind).Text());
    }
  }

private:
  GroupPlacement Offsets(std::size_t row, const ScatGridRow& cells) const {
    GroupPlacement p;
    p.North = GridCellNumber(cells.Offset1, row, "N offset") * feet_per_unit_;
    p.East = GridCellNumber(cells.Offset2, row, "E offset") * feet_per_unit_;
    p.Z = GridCellNumber(cells.Z, row, "Z offset") * feet_per_unit_;
    p.AngleDeg = GridCellNumber(cells.Angle, row, "angle");
    // The steps are added after scaling and are not scaled themselves. UseOf works as a factor, so
    // rows with 0 keep their table placement. An angle of 0 stepped by -10 becomes 350; a negative
    // table angle is lifted the same way. In group mode the table's placement stays untouched.
    if (!group_mode_) {
      const uint8_t use = case_.UseOf(row);
      p.North += use * static_cast<double>(case_.dblItY);
      p.East += use * static_cast<double>(case_.dblItX);
      p.AngleDeg += use * case_.dblItT;
      if (p.AngleDeg < 0)
        p.AngleDeg += 360;
    }
    return p;
  }

  ValueLine Values(const VorScatFile& file, const VorScatRecordLines& record,
                   const GroupPlacement& placement, VorScatKind kind) const {
    switch (kind) {
    case VorScatKind::Plate:
      return PlateValues(file, record, placement, case_.dblItHeight, iter_.dblItGridAngle);
    case VorScatKind::Wire:
      return WireValues(file, record, placement, case_.dblItHeight);
    // Cylinders leave the switch for the return below it, which gives the function a result on
    // each path.
    case VorScatKind::Cylinder:
      break;
    }
    return CylinderValues(file, record, placement, case_.dblItHeight);
  }

  const IterSettings& iter_;
  double feet_per_unit_;
  const DatFileSteps& case_;
  bool group_mode_;
  std::string& out_;
};

// The walk over the table's rows: every named row in a plain save; in an iteration case
// either the one stepped file (with row 1's placement) or the rows of the current group.
void AppendGroups(std::string& out, const IterSettings& iter, double feet_per_unit,
                  const std::vector<ScatGridRow>& rows, const DatFileSteps& it_case,
                  const std::filesystem::path& scat_dir) {
  const bool single_name = !it_case.strScatterer.empty();
  const bool step_through = (iter.intItOptions & kItStepThroughScatterers) != 0;
  const bool in_groups = (iter.intScatRefBits & kScatterersInGroups) != 0;
  // Stepping by groups needs all four conditions; a case that names a scatterer but misses one of
  // them writes that single file instead.
  const bool group_mode =
      single_name && it_case.bytWritingIterative == 1 && step_through && in_groups;
  VorGroupWriter writer(iter, feet_per_unit, it_case, group_mode, out);
  const ScatGridRow empty_row;
  // Rows are numbered from 1, and a row outside the table reads as empty cells instead of running
  // past the vector.
  const auto cells = [&](std::size_t row) -> const ScatGridRow& {
    return row >= 1 && row <= rows.size() ? rows[row - 1] : empty_row;
  };

  std::size_t row = 0;
  bool done = false;
  while (!done) {
    // Here row is the number of the last row handled, so the loop ends after the last one. An
    // empty table writes no group, even when the case names a scatterer.
    if (row >= rows.size())
      break;
    std::string name;
    if (!single_name) {
      ++row;
      name = TrimBlanks(cells(row).Name);
    } else if (group_mode) {
      ++row;
      // The last row that can belong to a group is count + size - 1: a count of 2 and a size of 2
      // allow rows 1 to 3, and a marked row 4 is not reached.
      if (row > static_cast<std::size_t>(iter.bytItScatCount) + iter.bytScatGroupSize - 1)
        break;
      // A row outside the current group gets an empty name, which the check below passes over with
      // continue.
      name = it_case.UseOf(row) == 1 ? TrimBlanks(cells(row).Name) : std::string();
    } else {
      if (iter.bytItScatCount == 0)
        break;
      name = it_case.strScatterer;
      // Row 1 supplies kind, offsets and angle for the stepped file, and done ends the loop after
      // this pass.
      row = 1;
      done = true;
    }
    const VorScatKind kind = VorScatKindFromCode(cells(row).Kind);
    const std::filesystem::path path = ScatFilePath(scat_dir, name, kind);
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (name.empty() || !std::filesystem::is_regular_file(path, error)) {
      if (!TrimBlanks(name).empty())
        throw MissingScatFile(path);
      // With stepping in groups an unnamed row is only a gap. Otherwise the first unnamed row ends
      // the table, and named rows after it are not written.
      if (step_through && in_groups)
        continue;
      break;
    }
    // Any mark that is not blank keeps the row, even one that Write then flags 0. The test follows
    // the file check, so an unmarked row whose file is missing still fails the save.
    if ((iter.lngViewBits & kLeaveOutUnmarkedRows) != 0 && TrimBlanks(cells(row).Use).empty())
      continue;
    writer.Write(row, cells(row), name, path, kind);
  }
}

} // namespace

ComposedFile ComposeVorScenario(const ScenarioRecord& scenario, const IterSettings& iterSettings,
                                double dblFeetPerUnit, const std::vector<uint8_t>& chosenSegments,
                                const std::vector<ScatGridRow>& gridRows,
                                const DatFileSteps& itCase, const std::filesystem::path& strAppPath,
                                const std::filesystem::path& strScatDir) {
  return ComposeOrExplain([&](std::string& bytes) {
    AppendLine(bytes, SiteLine(scenario, dblFeetPerUnit));
    AppendSegments(bytes, strAppPath, chosenSegments);
    AppendGroups(bytes, iterSettings, dblFeetPerUnit, gridRows, itCase, strScatDir);
  });
}

} // namespace tessaly
