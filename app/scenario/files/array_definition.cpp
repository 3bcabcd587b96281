/*
 * Fills the course (index 0) or clearance (index 1) array record, taking the block either from an
 * open scenario file or from an array file with its element file. Both routes run the same steps
 * in one order: count line, array position, element lines, pattern, element name. The order
 * matters, as the element step needs the count and units of the first step and adds the position
 * of the second. Results go into the shared array and scenario records, and a failure ends in a
 * message box with whatever was stored by then still in place.
 */
#include "scenario/files/array_definition.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>

#include "common/complex.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/units.h"
#include "scenario/files/catalogue_lookup.h"

namespace tessaly {
namespace {

// A localizer's SBO current leads its CSB current by a quarter period.
constexpr double kQuarterPeriod = 1.570796326794895;
constexpr double kDegreesBetweenTablePoints = 10;

std::string FirstLetter(const std::string& word) {
  return UpperCase1252(TrimBlanks(word).substr(0, 1));
}

// Whole numbers kept in bytes round halves to the even neighbour.
uint8_t ReadByte(const std::string& text) {
  const double value = std::nearbyint(ReadScenarioItem(text));
  // Written as a negated comparison so that NaN fails it too; a double outside the int64_t range
  // must not reach the cast below, where the result would be undefined.
  if (!(std::fabs(value) < 1e15))
    RaiseRunTimeError(kErrOverflow);
  return CheckedByte(static_cast<int64_t>(value));
}

// Tests by trying the conversion. A failure is an expected answer here, so the program's error
// record is cleared again.
bool IsLocaleNumber(const std::string& text) {
  try {
    ReadScenarioItem(text);
    return true;
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return false;
  }
}

// How the numbers on a block's element lines are scaled, from words 2 to 4 of its count line.
// Amplitudes not marked as dB are taken as linear, and phases not marked as degrees as radians.
struct BlockUnits {
  double spacing_ft = 0; // feet per spacing unit; 0 for an unknown word
  bool amplitudes_db = false;
  bool phases_deg = false;
};

// What is known of an element pattern before its table is read. The count stays text until
// ReadPatternTable converts it, since a built-in element leaves it unused and possibly empty; its
// sign tells the table's layout.
struct PatternHeader {
  std::string count_text;
  std::string unit_word;
  std::string element_name;
  double boresight_deg = 0;
};

// Stores the element count in both the array and the scenario record and returns the units for
// ReadElements. In array file mode the array's name comes from the file's path instead of the
// line.
BlockUnits ReadCountLine(std::string& line, SharedState& state, int index, bool array_file_mode,
                         const std::string& array_path) {
  ScenarioRecord& scenario = state.udtScenario;
  AntennaArrayRecord& array = state.udtAntennaArray[static_cast<std::size_t>(index)];
  array.ElementCount = ReadByte(Item(line, 1));
  (index == 0 ? scenario.CourseElementCount : scenario.ClearanceElementCount) = array.ElementCount;
  const std::string spacing = FirstLetter(Item(line, 2));
  BlockUnits units;
  units.amplitudes_db = FirstLetter(Item(line, 3)) == "D";
  units.phases_deg = FirstLetter(Item(line, 4)) == "D";
  if (spacing == "W")
    units.spacing_ft = scenario.WavelengthFt;
  else if (spacing == "F")
    units.spacing_ft = 1.0;
  else if (spacing == "M")
    units.spacing_ft = kFeetPerMetre;

  if (index == 0) {
    scenario.ArrayName =
        array_file_mode ? FileNameFromPath(array_path, 0) : TrimBlanks(Item(line, 5));
    scenario.ArrayCode =
        ConvertArrayToNumerical(state, scenario.NavaidType, scenario.ArrayName).value_or(0);
    return units;
  }
  // A clearance line with six or more words gives width and separation as words 5 and 6: "2
  // wavelengths mag deg 2.2 -18.00 LOC_CE" has seven, so it sets 2.2, -18 and, from a scenario
  // file, the name. With five words the fifth is the name and the two values take defaults by
  // navaid kind. A shorter line leaves the stored values alone.
  const int items = CountFields(line, " ");
  if (items >= 6) {
    scenario.ClearanceCourseWidthDeg = ReadScenarioItem(Item(line, 5));
    scenario.ArrayClrCrsSeparation = ReadScenarioItem(Item(line, 6));
    if (!array_file_mode && items == 7)
      scenario.ArrayName = TrimBlanks(Item(line, 7));
  } else if (items == 5) {
    if (!array_file_mode)
      scenario.ArrayName = Item(line, 5);
    const bool localizer = IsLocalizerKind(scenario.NavaidType);
    scenario.ClearanceCourseWidthDeg = localizer ? 3.0 : 0.7;
    scenario.ArrayClrCrsSeparation = localizer ? -6.0 : 1.0;
  }
  return units;
}

// Turns each element line into a position and two complex currents, then averages the positions
// into the centroid. The array's count, position and rotation must be set beforehand.
void ReadElements(ScenarioFileCursor& file, AntennaArrayRecord& array, const BlockUnits& units,
                  bool localizer) {
  double sums[3] = {0, 0, 0};
  for (int j = 0; j < array.ElementCount; ++j) {
    std::string line = file.ReadLine();
    // Element number and position letter come first, except on a glide-slope line written
    // without the letter, whose seven numbers start the line.
    const int first = (localizer || CountFields(line, " ") == 9) ? 3 : 1;
    double v[7];
    for (int k = 0; k < 7; ++k)
      v[k] = ReadScenarioItem(Item(line, first + k));
    double x = v[0], y = v[1];
    const double z = v[2];
    // The offset is turned about the array's own origin before the position is added: at 90
    // degrees (1, 0) becomes (0, 1). The new x waits in a temporary because the y line still needs
    // the old one.
    if (localizer && array.RotationDeg != 0) {
      const double theta = array.RotationDeg * kRadiansPerDegree;
      const double turned_x = std::cos(theta) * x - std::sin(theta) * y;
      y = std::sin(theta) * x + std::cos(theta) * y;
      x = turned_x;
    }
    array.ElemX[j] = units.spacing_ft * x + array.PositionX;
    array.ElemY[j] = units.spacing_ft * y + array.PositionY;
    array.ElemZ[j] = units.spacing_ft * z + array.PositionZ;
    sums[0] += array.ElemX[j];
    sums[1] += array.ElemY[j];
    sums[2] += array.ElemZ[j];

    double csb_amp = v[3], csb_phase = v[4], sbo_amp = v[5], sbo_phase = v[6];
    // Decibels here are amplitude decibels, hence the 20: -20 dB gives 0.1.
    if (units.amplitudes_db) {
      csb_amp = std::pow(10.0, csb_amp / 20);
      sbo_amp = std::pow(10.0, sbo_amp / 20);
    }
    if (units.phases_deg) {
      csb_phase *= kRadiansPerDegree;
      sbo_phase *= kRadiansPerDegree;
    }
    // The quarter period is in radians, so it can be added only after the degrees have been
    // converted.
    if (localizer)
      sbo_phase += kQuarterPeriod;
    // PolarToRect works in place: afterwards the amplitude variable holds the real part and the
    // phase variable the imaginary part.
    PolarToRect(csb_amp, csb_phase);
    PolarToRect(sbo_amp, sbo_phase);
    array.CsbCurrent[j] = {csb_amp, csb_phase};
    array.SboCurrent[j] = {sbo_amp, sbo_phase};
  }
  // Raised by hand, since a floating-point 0 / 0 would quietly give NaN centroids instead of an
  // error.
  if (array.ElementCount == 0)
    RaiseRunTimeError(kErrDivisionByZero);
  for (int k = 0; k < 3; ++k)
    array.Centroid[k] = sums[k] / array.ElementCount;
}

// Accepts three layouts, told apart by the first word: "EL" with the name, followed by a line of
// count, boresight and unit; a number, with count, boresight, unit and name all on one line; or
// the element name followed by its boresight.
PatternHeader ReadScenarioPatternHeader(ScenarioFileCursor& file, const SharedState& state) {
  std::string line = file.ReadLine();
  const std::string first = Item(line, 1);
  PatternHeader header;
  if (first == "EL") {
    header.element_name = TrimBlanks(Item(line, 2));
    std::string count_line = file.ReadLine();
    header.count_text = Item(count_line, 1);
    header.boresight_deg = ReadScenarioItem(Item(count_line, 2));
    header.unit_word = Item(count_line, 3);
  } else if (IsLocaleNumber(first)) {
    header.count_text = first;
    header.boresight_deg = ReadScenarioItem(Item(line, 2));
    header.unit_word = Item(line, 3);
    header.element_name = TrimBlanks(Item(line, 4));
  } else {
    header.boresight_deg = ReadScenarioItem(Item(line, 2));
    header.element_name = first;
    header.count_text =
        std::to_string(FindElementIndex(state, state.udtScenario.NavaidType, first));
  }
  return header;
}

// ReadPattern and BuiltInSpelling compare against the same two names, so a further built-in
// element has to be added in all three places.
bool IsBuiltInElement(const std::string& name) {
  const std::string upper = UpperCase1252(TrimBlanks(name));
  return upper == "GRN-27" || upper == "DIPOLE";
}

// The element file gives no boresight: take the one the scenario writer puts on the
// pattern line of this block.
double ArrayFileBoresightDeg(const ScenarioRecord& scenario, int index, const std::string& name) {
  if (IsLocalizerKind(scenario.NavaidType))
    return index == 0 ? scenario.CourseElementRotationDeg : scenario.ClearanceElementRotationDeg;
  return IsBuiltInElement(name) ? scenario.GsAntennaRotationDeg : scenario.CourseElementRotationDeg;
}

// The element's pattern header from its element file; the file stays open in
// `element_file` for the table.
PatternHeader ReadElementFileHeader(const SharedState& state, int index,
                                    const std::string& array_path,
                                    std::optional<ScenarioFileCursor>& element_file) {
  const ScenarioRecord& scenario = state.udtScenario;
  const bool localizer = IsLocalizerKind(scenario.NavaidType);
  const NameCatalogue& catalogue = localizer ? state.strLocElementList : state.strGsElementList;
  const uint8_t code = index == 0 ? scenario.CourseElementCode : scenario.ClearanceElementCode;
  PatternHeader header;
  header.element_name = TrimBlanks(catalogue[code].Trimmed());
  header.boresight_deg = ArrayFileBoresightDeg(scenario, index, header.element_name);
  // Returning with `element_file` still empty tells DefineFromArrayFile that there is no table to
  // read.
  if (IsBuiltInElement(header.element_name))
    return header;
  const std::string file_name = header.element_name + (localizer ? ".LEL" : ".GEL");
  // The element file is looked for in the array file's folder; a localizer element named ABC is
  // read from ABC.LEL.
  element_file = ScenarioFileCursor::Open(ResolveInFolder(FolderFromPath(array_path), file_name));
  if (!element_file)
    throw FileNotFound();
  std::string line = element_file->ReadLine();
  // After an "EL" line the unit is the third word of the count line; the second is passed over
  // because the boresight was already taken from the scenario. Without "EL" the count and unit are
  // the first two words.
  if (Item(line, 1) == "EL") {
    header.element_name = TrimBlanks(Item(line, 2));
    std::string count_line = element_file->ReadLine();
    header.count_text = Item(count_line, 1);
    header.unit_word = Item(count_line, 3);
  } else {
    header.count_text = Item(line, 1);
    header.unit_word = Item(line, 2);
  }
  return header;
}

// The numbers of a pattern table, taken item by item across lines. A line of the next
// record ("FP", "CL") ends a table that is shorter than its count and is left for the
// caller to read.
class TableItems {
public:
  explicit TableItems(ScenarioFileCursor& file) : file_(file), remembered_(file.Position()) {}

  // The next value comes from a new line; `remember` keeps the place of each new line.
  void StartSection(bool remember) {
    remember_ = remember;
    // Forgetting the current line drops values still unread on it, so a new section cannot pick up
    // leftovers of the last one.
    index_ = count_ = 0;
  }

  // An empty result means the next record has begun, and the caller must stop reading the table.
  std::optional<double> Next() {
    if (index_ >= count_) {
      // The place is taken before the line is read; taken afterwards, a rewind would lose the
      // record line that ended the table.
      if (remember_)
        remembered_ = file_.Position();
      line_ = file_.ReadLine();
      if (StartsWithRecord(line_, "FP") || StartsWithRecord(line_, "CL")) {
        file_.Rewind(remembered_);
        return std::nullopt;
      }
      count_ = CountFields(line_, " ");
      index_ = 0;
    }
    ++index_;
    return ReadScenarioItem(GetField(line_, index_, " "));
  }

private:
  ScenarioFileCursor& file_;
  std::size_t remembered_;
  std::string line_;
  int count_ = 0;
  int index_ = 0;
  bool remember_ = true;
};

// The sign of the count selects the layout. A count of -3 means three angles and then three gains,
// the gains starting on a new line; a count of 19 means gains alone, at 0, 10, up to 180 degrees.
void ReadPatternTable(ScenarioFileCursor& file, AntennaArrayRecord& array,
                      const PatternHeader& header) {
  const double count = ReadScenarioItem(header.count_text);
  const double points = std::nearbyint(std::fabs(count));
  // The point count is kept in a byte, so a larger one is refused before the cast could wrap it.
  if (points > 255)
    RaiseRunTimeError(kErrOverflow);
  array.PatternPoints = static_cast<uint8_t>(points);
  const bool values_db = FirstLetter(header.unit_word) == "D";
  const int n = array.PatternPoints;
  TableItems items(file);
  items.StartSection(true);
  if (count < 0) {
    for (int i = 0; i < n; ++i) {
      const std::optional<double> angle = items.Next();
      if (!angle)
        return;
      array.PatternAngleDeg[i] = *angle;
    }
    items.StartSection(false);
  }
  for (int i = 0; i < n; ++i) {
    const std::optional<double> value = items.Next();
    if (!value)
      return;
    array.PatternGain[i] = values_db ? std::pow(10.0, *value / 20) : *value;
    if (count >= 0)
      array.PatternAngleDeg[i] = kDegreesBetweenTablePoints * i;
  }
}

// Sets the boresight in radians and the pattern kind. A built-in element gets a kind of its own
// and no points, and `table_file` is then left untouched; other elements have kind 0 and a table.
void ReadPattern(ScenarioFileCursor& table_file, AntennaArrayRecord& array, PatternHeader header) {
  const std::string upper = UpperCase1252(TrimBlanks(header.element_name));
  array.PatternBoresight = header.boresight_deg * kRadiansPerDegree;
  if (upper == "DIPOLE" || upper == "GRN-27") {
    array.PatternKind = upper == "DIPOLE" ? 1 : 3;
    array.PatternPoints = 0;
    return;
  }
  array.PatternKind = 0;
  ReadPatternTable(table_file, array, header);
}

// Brings any letter case of a built-in name to one spelling, so "dipole" is stored as "Dipole";
// other names are merely trimmed.
std::string BuiltInSpelling(const std::string& name) {
  const std::string upper = UpperCase1252(TrimBlanks(name));
  if (upper == "DIPOLE")
    return "Dipole";
  if (upper == "GRN-27")
    return "GRN-27";
  return TrimBlanks(name);
}

// Keeps name and code in step: the code is looked up from the spelling just stored, and is 0 when
// the lookup finds none. On the array file route this must follow ReadElementFileHeader, which
// still needs the earlier code to find the element.
void StoreElementName(SharedState& state, int index, const std::string& name) {
  ScenarioRecord& scenario = state.udtScenario;
  std::string& stored = index == 0 ? scenario.CourseElementName : scenario.ClearanceElementName;
  stored = BuiltInSpelling(name);
  (index == 0 ? scenario.CourseElementCode : scenario.ClearanceElementCode) =
      ConvertElementToNumerical(state, scenario.NavaidType, stored).value_or(0);
}

// Moves the array file to the line after the block header; false when it has none.
bool FindBlock(ScenarioFileCursor& file, int index) {
  while (!file.AtEnd()) {
    if (StartsWithRecord(file.ReadLine(), index == 0 ? "CO" : "CL"))
      return true;
  }
  return false;
}

// Expects the cursor on the count line, just past the block header, and consumes the block line by
// line in file order, so no step can be moved.
void DefineFromScenarioFile(SharedState& state, int index, ScenarioFileCursor& file) {
  AntennaArrayRecord& array = state.udtAntennaArray.at(static_cast<std::size_t>(index));
  ScenarioRecord& scenario = state.udtScenario;
  std::string count_line = file.ReadLine();
  const BlockUnits units = ReadCountLine(count_line, state, index, false, "");
  std::string position_line = file.ReadLine();
  array.PositionX = ReadScenarioItem(Item(position_line, 1));
  array.PositionY = ReadScenarioItem(Item(position_line, 2));
  array.PositionZ = ReadScenarioItem(Item(position_line, 3));
  array.RotationDeg = ReadScenarioItem(Item(position_line, 4));
  // The scenario record gets the position multiplied by the length factor, while the array record
  // keeps the numbers as they stand in the file.
  const double unit_factor = scenario.LengthUnitFactor;
  (index == 0 ? scenario.CourseArrayY : scenario.ClearanceArrayY) = unit_factor * array.PositionY;
  (index == 0 ? scenario.CourseArrayX : scenario.ClearanceArrayX) = unit_factor * array.PositionX;
  ReadElements(file, array, units, IsLocalizerKind(scenario.NavaidType));
  const PatternHeader header = ReadScenarioPatternHeader(file, state);
  ReadPattern(file, array, header);
  StoreElementName(state, index, header.element_name);
}

// Counterpart of DefineFromScenarioFile for an array file. No position line is read from it, so
// the position comes from the scenario record, and the pattern from the element file.
void DefineFromArrayFile(SharedState& state, int index, const std::string& path,
                         ScenarioFileCursor& file) {
  AntennaArrayRecord& array = state.udtAntennaArray.at(static_cast<std::size_t>(index));
  const ScenarioRecord& scenario = state.udtScenario;
  std::string count_line = file.ReadLine();
  const BlockUnits units = ReadCountLine(count_line, state, index, true, path);
  // The record holds the position in display units; the model works in feet.
  const double feet_per_unit = FeetPerDisplayUnit(state.udtRunSettings);
  array.PositionX = (index == 0 ? scenario.CourseArrayX : scenario.ClearanceArrayX) * feet_per_unit;
  array.PositionY = (index == 0 ? scenario.CourseArrayY : scenario.ClearanceArrayY) * feet_per_unit;
  array.PositionZ = (index == 0 ? scenario.CourseArrayZ : scenario.ClearanceArrayZ) * feet_per_unit;
  ReadElements(file, array, units, IsLocalizerKind(scenario.NavaidType));
  std::optional<ScenarioFileCursor> element_file;
  const PatternHeader header = ReadElementFileHeader(state, index, path, element_file);
  // An empty cursor fills the parameter for a built-in element, whose pattern ReadPattern sets
  // without reading.
  ScenarioFileCursor no_table({});
  ReadPattern(element_file ? *element_file : no_table, array, header);
  StoreElementName(state, index, header.element_name);
}

} // namespace

// An empty path selects the open scenario file, any other path an array file. Nothing is returned
// and standard exceptions do not get out, so a caller learns of a failure only through the message
// box.
void define_array(SharedState& state, int Index, const std::string& strPath,
                  ScenarioFileCursor* scenario_file) {
  try {
    // Checked inside the try block so that a bad index is reported like any other failure.
    if (Index != 0 && Index != 1)
      RaiseRunTimeError(kErrSubscriptOutOfRange);
    if (strPath.empty()) {
      if (scenario_file == nullptr)
        throw InputPastEndOfFile();
      DefineFromScenarioFile(state, Index, *scenario_file);
      return;
    }
    // With an error code the file test does not throw; a path that cannot be examined counts as no
    // file, and the record stays as it was.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(strPath, ignored))
      return;
    std::optional<ScenarioFileCursor> array_file = ScenarioFileCursor::Open(strPath);
    if (!array_file)
      throw FileNotFound();
    // An array file without the wanted block, such as one with no clearance part, is no error: the
    // function ends quietly and changes nothing.
    if (!FindBlock(*array_file, Index))
      return;
    DefineFromArrayFile(state, Index, strPath, *array_file);
  } catch (const std::exception& failure) {
    ProgramError().Clear();
    ShowPlatformMessageBox("'" + std::string(failure.what()) + "' in define_array");
  }
}

} // namespace tessaly
