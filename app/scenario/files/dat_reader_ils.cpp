// The ILS command form: system block, localizer or glide-slope array blocks, flight
// profile, scatterer entries and the program's own trailing records.
#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "common/file_resolver.h"
#include "common/geometry.h"
#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/loc_placement.h"
#include "panel/panel_link.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/dat_reader_folder.h"
#include "scenario/files/dat_reader_run.h"
#include "scenario/files/other_params_block.h"
#include "scenario/files/plot_params_block.h"
#include "scenario/files/scatterer_centre.h"
#include "scenario/files/user_profile.h"

namespace tessaly {
namespace {

// Array and element blocks of one side (course or clearance) as the reader fills them.
struct ArraySide {
  // These are references into the scenario record, so ReadUnitWords can fill the course or the
  // clearance fields with the same code.
  uint8_t& spacing_units;
  uint8_t& amp_units;
  uint8_t& phase_units;
};

// An empty word gives a null character, which matches no case in ReadSpacingWord and so leaves the
// unit unchanged.
char FirstLetterLower(const std::string& word) {
  return word.empty() ? '\0' : LowerChar1252(word.front());
}

// Spacing word: its first letter picks feet, wavelengths or metres; `k` becomes one
// spacing unit in feet (glide-slope element coordinates are written in that unit).
void ReadSpacingWord(const std::string& word, uint8_t& spacing_units, double* k,
                     float frequency_mhz) {
  switch (FirstLetterLower(word)) {
  case 'f':
    spacing_units = 1;
    if (k)
      *k = 1;
    break;
  case 'w':
    spacing_units = 2;
    // The localizer passes a null `k` because it does not store its element coordinates. For the
    // glide slope, one wavelength at 330 MHz is about 2.98 ft.
    if (k)
      *k = kSpeedOfLightFeetPerSecond / (1e6 * frequency_mhz);
    break;
  case 'm':
    spacing_units = 3;
    if (k)
      *k = kFeetPerMetre;
    break;
  default:
    break;
  }
}

void ReadUnitWords(std::string& count_line, ArraySide side, double* k, float frequency_mhz) {
  ReadSpacingWord(Item(count_line, 2), side.spacing_units, k, frequency_mhz);
  // Only "mag" and "deg", in either case, select unit 1; any other word selects unit 2.
  side.amp_units = LowerCase1252(Item(count_line, 3)) == "mag" ? 1 : 2;
  side.phase_units = LowerCase1252(Item(count_line, 4)) == "deg" ? 1 : 2;
}

// Reads the ILS form strictly from top to bottom. Each method takes the lines of its block and
// leaves the file at the line where the next method starts, so the order of calls and the number
// of lines taken must match the file. Values go straight into the shared records, and the matching
// panel texts go into the outcome through run_.
class IlsReader {
public:
  IlsReader(ReaderRun& run, DatLines& file)
      : run_(run), file_(file), s_(run.state), sc_(run.state.udtScenario),
        rs_(run.state.udtRunSettings) {}

  void Read() {
    if (!SystemBlock())
      return;
    // False means that the file ended after a glide-slope clearance block, so there is no flight
    // profile or scatterer entry left to read.
    const bool reached_flight_profile =
        IsLocalizerKind(sc_.NavaidType) ? LocalizerBlocks() : GlideSlopeBlocks();
    if (!reached_flight_profile)
      return;
    FlightProfile();
    ScattererEntriesAndTrailingBlocks();
  }

private:
  bool SystemBlock() {
    std::string line = file_.Next();
    if (!BeginsWith(line, "SY"))
      return false;
    line = file_.Next();
    run_.InitialiseNavaidFromWord(LowerCase1252(Item(line, 1)));
    std::string copy = run_.file_copy;
    run_.RestoreCurrentFile(copy);
    const std::string frequency_word = LowerCase1252(Item(line, 2));
    // A word that is neither "ce" nor "sc" leaves the earlier setting; the field and ground words
    // below work the same way.
    if (frequency_word == "ce")
      sc_.CaptureEffect = 1;
    else if (frequency_word == "sc")
      sc_.CaptureEffect = 0;
    const std::string field_word = LowerCase1252(Item(line, 3));
    // A glide slope is set to near field whatever the file's word says. Otherwise the codes are
    // those of the panel's texts: 1 automatic, 2 far field, 3 near field.
    uint8_t& field_calc = s_.udtIterSettings.bytFieldCalc;
    if (sc_.NavaidType == kNavaidGlideSlope)
      field_calc = 3;
    else if (field_word == "near")
      field_calc = 3;
    else if (field_word == "far")
      field_calc = 2;
    else if (field_word == "auto")
      field_calc = 1;
    const std::string ground_word = LowerCase1252(Item(line, 4));
    if (ground_word == "ground")
      s_.udtIterSettings.bytGroundType = 0;
    else if (ground_word == "free")
      s_.udtIterSettings.bytGroundType = 1;
    return true;
  }

  // Item 2 of the frequency line is the course-to-clearance separation in kHz.
  void ReadSeparation(std::string& line) {
    // The carrier frequency must already be stored, because the clearance frequency lies half the
    // separation below it. For 110.10 MHz and 8 kHz it becomes 110.096 MHz.
    const float separation_khz = static_cast<float>(ItemLeading(Item(line, 2)));
    sc_.ClearanceFrequencyMHz = sc_.NavaidFrequencyMHz - separation_khz / 1000.0f / 2.0f;
  }

  // Unit words and array name of the course count line.
  void ReadCourseWords(std::string& count_line, double* k) {
    ReadUnitWords(count_line, {sc_.CourseSpacingUnits, sc_.CourseAmpUnits, sc_.CoursePhaseUnits}, k,
                  sc_.NavaidFrequencyMHz);
    const std::string name = Item(count_line, 5);
    sc_.ArrayName = name;
    // A name the catalogue does not hold gets code 0, while the name itself is kept in the record
    // and shown on the panel.
    sc_.ArrayCode = ConvertArrayToNumerical(s_, sc_.NavaidType, name).value_or(0);
    run_.Box(ils_box::ArrayType, name);
  }

  // X, Y and Z of the course array; the panel shows its Y and height.
  void ReadCoursePosition(std::string& line) {
    sc_.CourseArrayX = run_.ToDisplay(ItemDouble(Item(line, 1)));
    sc_.CourseArrayY = run_.ToDisplay(ItemDouble(Item(line, 2)));
    run_.Box(ils_box::MainOffset, FormatWithPattern(sc_.CourseArrayY, "#####0.0#"));
    sc_.CourseArrayZ = run_.ToDisplay(ItemDouble(Item(line, 3)));
    run_.Box(ils_box::MainHeight, FormatWithPattern(sc_.CourseArrayZ, "#####0.0#"));
  }

  // Lines up to the one that opens the clearance block ("CL") or the flight profile
  // ("FP"); true for the clearance block.
  bool SeekClearanceOrFlightProfile() {
    // The header line found here is used up, so the caller continues with the first line inside
    // the block. The loop has no end-of-file test of its own.
    for (;;) {
      const std::string line = file_.Next();
      if (BeginsWith(line, "CL"))
        return true;
      if (BeginsWith(line, "FP"))
        return false;
    }
  }

  void SkipLines(int count) {
    for (int i = 0; i < count; ++i)
      file_.Next();
  }

  bool LocalizerBlocks() {
    std::string line = file_.Next();
    sc_.NavaidFrequencyMHz = static_cast<float>(ItemLeading(Item(line, 1)));
    run_.Box(Box::Frequency, FormatWithPattern(sc_.NavaidFrequencyMHz, "###0.00"));
    ReadSeparation(line);
    file_.Next(); // CO header

    line = file_.Next();
    sc_.CourseElementCount = WholeByte(WholeInteger(ItemLeading(Item(line, 1))));
    ReadCourseWords(line, nullptr);

    line = file_.Next();
    ReadCoursePosition(line);
    const std::string rotation = Item(line, 4);
    sc_.CourseArrayRotationDeg = ItemDouble(rotation);
    run_.Box(ils_box::ArrayRotation, rotation);
    // The fifth item is optional; a line with only four items means 0.
    sc_.RandomDuErrors =
        ItemCount(line) >= 5 ? WholeByte(WholeInteger(ItemDouble(Item(line, 5)))) : uint8_t{0};
    // The localizer's element lines are passed over without being stored. The count has to be
    // right, or the element pattern line after them would be read from the wrong place.
    SkipLines(sc_.CourseElementCount);

    line = file_.Next();
    sc_.CourseElementRotationDeg = ItemDouble(Item(line, 2));
    const std::string element = Item(line, 4);
    sc_.CourseElementName = TrimBlanks(element);
    sc_.CourseElementCode =
        ConvertElementToNumerical(s_, sc_.NavaidType, sc_.CourseElementName).value_or(0);
    sc_.ClearanceElementCode = sc_.CourseElementCode;
    run_.Box(ils_box::ElementType, element);

    if (SeekClearanceOrFlightProfile()) {
      LocalizerClearanceBlock();
      // The "FP" line is used up here, as it is when no clearance block exists, so FlightProfile
      // starts on the line after it in both cases.
      while (!BeginsWith(file_.Next(), "FP")) {
      }
    }
    return true;
  }

  void LocalizerClearanceBlock() {
    std::string line = file_.Next();
    sc_.ClearanceElementCount = WholeByte(WholeInteger(ItemDouble(Item(line, 1))));
    ReadUnitWords(line, {sc_.ClearanceSpacingUnits, sc_.ClearanceAmpUnits, sc_.ClearancePhaseUnits},
                  nullptr, sc_.NavaidFrequencyMHz);
    sc_.ClearanceCourseWidthDeg = ItemDouble(Item(line, 5));
    sc_.ClrCrsSeparation = ItemDouble(Item(line, 6));

    line = file_.Next();
    sc_.ClearanceArrayX = run_.ToDisplay(ItemDouble(Item(line, 1)));
    sc_.ClearanceArrayY = run_.ToDisplay(ItemDouble(Item(line, 2)));
    sc_.ClearanceArrayZ = run_.ToDisplay(ItemDouble(Item(line, 3)));
    // The course block has already written the height and rotation boxes. Writes are kept in
    // order, so for a file with a clearance block these later values are the ones left showing.
    run_.Box(ils_box::MainHeight, FormatWithPattern(sc_.ClearanceArrayZ, "#####0.0#"));
    const std::string rotation = Item(line, 4);
    sc_.ClearanceArrayRotationDeg = ItemLeading(rotation);
    run_.Box(ils_box::ArrayRotation, rotation);
    SkipLines(sc_.ClearanceElementCount);

    line = file_.Next();
    sc_.ClearanceElementRotationDeg = ItemDouble(Item(line, 2));
    sc_.ClearanceElementName = TrimBlanks(Item(line, 4));
  }

  // Element lines of a glide-slope block: a six-character label, then X, Y, Z in spacing
  // units and the CSB and SBO currents.
  void GlideSlopeElements(int count, double k, ElementTable& x, ElementTable& y, ElementTable& z,
                          ElementTable& csb_amp, ElementTable& csb_phase, ElementTable& sbo_amp,
                          ElementTable& sbo_phase) {
    for (int i = 1; i <= count; ++i) {
      std::string line = file_.Next();
      // The label may contain blanks and would upset the item numbers, so it is cut by width. "ANT
      // 1 0 0 4.5" leaves "0 0 4.5", whose third item is the height. A line of six characters or
      // fewer leaves an empty text.
      line = line.size() > 6 ? line.substr(6) : std::string();
      // `k` turns the file's spacing unit into feet before ToDisplay turns feet into the display
      // unit. A height of 4 in metres becomes about 13.12 ft, and 4 again when metres are
      // displayed.
      x[i - 1] = run_.ToDisplay(ItemDouble(Item(line, 1)) * k);
      y[i - 1] = run_.ToDisplay(ItemDouble(Item(line, 2)) * k);
      z[i - 1] = run_.ToDisplay(ItemDouble(Item(line, 3)) * k);
      csb_amp[i - 1] = ItemDouble(Item(line, 4));
      csb_phase[i - 1] = ItemDouble(Item(line, 5));
      sbo_amp[i - 1] = ItemDouble(Item(line, 6));
      sbo_phase[i - 1] = ItemDouble(Item(line, 7));
    }
  }

  // A built-in element is written by name and boresight; a tabulated one by point count,
  // boresight, unit and name.
  static std::string PatternElementName(std::string& line) {
    // "DIPOLE 0.0" has two items and gives item 1; "37 0.0 deg NAME" gives item 4. The boresight
    // is item 2 in both forms, so the callers read it without a test.
    return Item(line, ItemCount(line) == 2 ? 1 : 4);
  }

  bool GlideSlopeBlocks() {
    // Disabling a box does not stop its text: ReadCoursePosition still writes the height and
    // FlightProfile the runway length.
    run_.Disable(ils_box::MainHeight);
    run_.Disable(ils_box::RunwayLength);
    std::string line = file_.Next();
    // The catalogues are rebuilt before the array and element names below are looked up in them.
    if (run_.context.GetLELandLDU)
      run_.context.GetLELandLDU();
    sc_.NavaidFrequencyMHz = ItemSingle(Item(line, 1));
    run_.Box(Box::Frequency, FormatWithPattern(sc_.NavaidFrequencyMHz, "###0.00"));
    ReadSeparation(line);
    file_.Next(); // CO header

    // ReadCourseWords sets the factor from the course count line, so it has to run before the
    // element lines are read. The clearance count line sets it again for its own elements.
    double k = 0;
    line = file_.Next();
    sc_.CourseElementCount = WholeByte(ItemDouble(Item(line, 1)));
    ReadCourseWords(line, &k);

    line = file_.Next();
    ReadCoursePosition(line);
    sc_.CourseArrayRotationDeg = ItemLeading(Item(line, 4));
    GlideSlopeElements(sc_.CourseElementCount, k, sc_.CourseElemX, sc_.CourseElemY, sc_.CourseElemZ,
                       sc_.CourseCsbAmp, sc_.CourseCsbPhase, sc_.CourseSboAmp, sc_.CourseSboPhase);

    // For these three arrays the path angle follows from the heights of the first two course
    // elements, so the element lines must have been read by now. The heights are stored in display
    // units and are turned back into feet for the calculation. Other arrays get 3 degrees.
    const std::string upper_name = UpperCase1252(sc_.ArrayName);
    if (upper_name == "CAPT_EFF" || upper_name == "NULL_REF" || upper_name == "SB_REF")
      sc_.GlidePathAngleDeg =
          GsPathAngle(sc_.ArrayName, sc_.CourseElemZ[0] * run_.FeetPerUnit(),
                      sc_.CourseElemZ[1] * run_.FeetPerUnit(), sc_.NavaidFrequencyMHz);
    else
      sc_.GlidePathAngleDeg = 3.0;

    line = file_.Next();
    const std::string element = PatternElementName(line);
    sc_.CourseElementName = TrimBlanks(element);
    run_.Box(ils_box::ElementType, element);
    sc_.CourseElementCode =
        ConvertElementToNumerical(s_, sc_.NavaidType, sc_.CourseElementName).value_or(0);
    const std::string boresight = Item(line, 2);
    sc_.CourseElementRotationDeg = ItemDouble(boresight);
    // A built-in element (GRN-27, DIPOLE) is written with the antenna rotation as its
    // boresight; the records take it back even when no panel box carries it.
    if (ItemCount(line) == 2)
      sc_.GsAntennaRotationDeg = sc_.CourseElementRotationDeg;
    run_.Box(ils_box::ArrayRotation, boresight);

    if (!SeekClearanceOrFlightProfile())
      return true;
    line = file_.Next();
    sc_.ClearanceElementCount = WholeByte(WholeInteger(ItemDouble(Item(line, 1))));
    ReadUnitWords(line, {sc_.ClearanceSpacingUnits, sc_.ClearanceAmpUnits, sc_.ClearancePhaseUnits},
                  &k, sc_.NavaidFrequencyMHz);
    line = file_.Next();
    sc_.ClearanceArrayX = run_.ToDisplay(ItemDouble(Item(line, 1)));
    sc_.ClearanceArrayY = run_.ToDisplay(ItemDouble(Item(line, 2)));
    sc_.ClearanceArrayZ = run_.ToDisplay(ItemDouble(Item(line, 3)));
    GlideSlopeElements(sc_.ClearanceElementCount, k, sc_.ClearanceElemX, sc_.ClearanceElemY,
                       sc_.ClearanceElemZ, sc_.ClearanceCsbAmp, sc_.ClearanceCsbPhase,
                       sc_.ClearanceSboAmp, sc_.ClearanceSboPhase);
    line = file_.Next();
    sc_.ClearanceElementName = TrimBlanks(PatternElementName(line));
    // The writer names the clearance element by its catalogue number: a number left from
    // the scenario open before would save another element's pattern.
    sc_.ClearanceElementCode =
        ConvertElementToNumerical(s_, sc_.NavaidType, sc_.ClearanceElementName).value_or(0);
    sc_.ClearanceElementRotationDeg = ItemDouble(Item(line, 2));

    // A glide-slope file may end after its clearance block: the reading ends quietly.
    while (!file_.AtEnd()) {
      std::string next = file_.Next();
      if (Item(next, 1) == "FP")
        return true;
    }
    return false;
  }

  // Velocity factor: one unit of the file's speed letter in the base speed of the display
  // length unit (ft/s for feet, m/s for metres, knots for nautical miles).
  void ReadVelocityLetter(const std::string& letter) {
    static constexpr double kFactors[3][3] = {
        {1, kFeetPerMetre, 1.68780986},
        {1 / kFeetPerMetre, 1, 0.514444444},
        {1 / 1.68780986, 1 / 0.514444444, 1},
    };
    // With feet displayed, the letter "n" gives 1.68780986, one knot in feet per second. An
    // unknown letter leaves the factor as it was.
    const int column = letter == "f" ? 0 : letter == "m" ? 1 : letter == "n" ? 2 : -1;
    if (column >= 0 && rs_.bytDistUnits <= 2)
      v_ = kFactors[rs_.bytDistUnits][column];
  }

  // FlightProfile has to set `d_` first. The file's number becomes feet and then the display unit,
  // so 5 nautical miles stay 5 when nautical miles are displayed.
  double FileLength(std::string& line, int item) {
    return run_.ToDisplay(ItemDouble(Item(line, item)) * d_);
  }

  void ReadSpeed(std::string& line, int item) {
    // The divisor is 0 when the display or speed unit lies outside its table, and the error raised
    // here ends the whole reading. As an example, 100 knots with metres and km/h selected gives
    // 100 * 0.514444444 / 0.277777778, about 185.2.
    if (rs_.dblSpeedToFtPerSec == 0)
      RaiseRunTimeError(kErrDivisionByZero);
    rs_.sngVelocity =
        static_cast<float>(ItemDouble(Item(line, item)) * v_ / rs_.dblSpeedToFtPerSec);
  }

  void FlightProfile() {
    std::string line = file_.Next();
    const std::string pattern = LowerCase1252(Item(line, 1));
    // The letter chooses the run type, and the run type decides in FlightLines how the lines that
    // follow are read. Both "c" and "d" lead to type 3.
    if (pattern == "a") {
      rs_.bytRunType = 1;
      run_.Box(Box::FlightType, "ILS 3/Approach");
      PanelInitILS3(sc_.NavaidType);
    } else if (pattern == "b") {
      rs_.bytRunType = 2;
      run_.Box(Box::FlightType, "ILS 2/Level Run");
      PanelInitLevelRunFlight();
    } else if (pattern == "c" || pattern == "d") {
      rs_.bytRunType = 3;
      run_.Box(Box::FlightType, "ILS 1/Orbit/Slice");
      PanelInitOrbitFlight(sc_.NavaidType);
    } else if (pattern == "u") {
      rs_.bytRunType = 4;
      run_.Box(Box::FlightType, "User Defined");
    }
    const std::string distance = LowerCase1252(Item(line, 2));
    if (distance == "f")
      d_ = 1;
    else if (distance == "m")
      d_ = kFeetPerMetre;
    else if (distance == "n")
      d_ = kFeetPerNauticalMile;
    ReadVelocityLetter(LowerCase1252(Item(line, 3)));
    const std::string side = LowerCase1252(Item(line, 4));
    if (side == "front") {
      rs_.bytCourseSide = 0;
      run_.Box(Box::Approach, "Front Course");
    } else if (side == "back") {
      rs_.bytCourseSide = 1;
      run_.Box(Box::Approach, "Back Course");
    }

    line = file_.Next();
    const double runway_file_units = ItemDouble(Item(line, 1));
    if (rs_.bytRunType == 4) {
      rs_.dblUserFlightXOffset = FileLength(line, 2);
      rs_.dblUserFlightYOffset = FileLength(line, 3);
    }
    FlightLines();
    sc_.RunwayLength = run_.ToDisplay(runway_file_units * d_);
    run_.Box(ils_box::RunwayLength, FormatWithPattern(sc_.RunwayLength, "#####0.0#"));
    // The runway length must be stored before this, since a localizer's setback is worked out from
    // it. A glide slope only changes the sign: an array at X -1000 shows 1000.0.
    const double setback = IsLocalizerKind(sc_.NavaidType)
                               ? SetbackOfArrayX(sc_.CourseArrayX, sc_.RunwayLength)
                               : -sc_.CourseArrayX;
    run_.Box(ils_box::AntennaSetback, FormatWithPattern(setback, "#####0.0#"));
  }

  void FlightLines() {
    std::string line;
    // Types 1 to 3 take two lines, the second holding the speed: as item 1 for an approach and as
    // item 6 for the other two. Type 4 takes a single line with the path of a profile file.
    switch (rs_.bytRunType) {
    case 1:
      line = file_.Next();
      rs_.dblFlightStart = FileLength(line, 1);
      rs_.dblFlightStop = FileLength(line, 2);
      rs_.dblFlightLinearStep = FileLength(line, 3);
      rs_.dblFlightAzimuth = ItemDouble(Item(line, 4));
      rs_.dblFlightElevation = ItemDouble(Item(line, 5));
      rs_.dblRangeAtIntercept = FileLength(line, 6);
      rs_.dblAltAtThreshold = ItemDouble(Item(line, 7));
      rs_.dblMinAltitude = ItemDouble(Item(line, 8));
      line = file_.Next();
      ReadSpeed(line, 1);
      break;
    case 2:
      line = file_.Next();
      rs_.dblFlightStart = ItemDouble(Item(line, 1));
      rs_.dblFlightStop = ItemDouble(Item(line, 2));
      // The step is converted as feet, without the profile's distance unit `d_`.
      rs_.dblFlightLinearStep = run_.ToDisplay(ItemDouble(Item(line, 3)));
      rs_.dblFlightAzimuth = ItemDouble(Item(line, 4));
      rs_.dblFlightAltitude = ItemDouble(Item(line, 5));
      line = file_.Next();
      ReadSpeed(line, 6);
      break;
    case 3:
      line = file_.Next();
      rs_.dblFlightStart = ItemDouble(Item(line, 1));
      rs_.dblFlightStop = ItemDouble(Item(line, 2));
      rs_.dblFlightAngularStep = ItemDouble(Item(line, 3));
      rs_.dblFlightRange = FileLength(line, 4);
      rs_.dblFlightAltitude = ItemDouble(Item(line, 5));
      line = file_.Next();
      ReadSpeed(line, 6);
      break;
    case 4: {
      const std::string path = TrimBlanks(file_.Next());
      // An empty line keeps the path stored before. A path is stored even if no such file exists,
      // but then no profile is loaded.
      if (path.empty())
        break;
      rs_.strUserFlightFile = path;
      if (std::filesystem::is_regular_file(path)) {
        // The call works on local copies, so whatever it does to these two arguments does not
        // reach the settings through them.
        std::string profile = path;
        double speed_factor = rs_.dblSpeedToFtPerSec;
        LoadUserProfile(profile, speed_factor, rs_);
      }
      break;
    }
    default:
      break;
    }
  }

  void ScattererEntriesAndTrailingBlocks() {
    FolderOfTheEntries();
    int row = 0;
    // The code lives outside the loop because an entry without its own reference code uses the one
    // from the entry before it; the first starts from 0.
    int32_t code = 0;
    do {
      std::string line = file_.Next();
      const std::string first = Item(line, 1);
      if (BeginsWith(first, "CM")) {
        ScattererEntry(line, row, code);
      } else if (BeginsWith(first, "PS")) {
        // The block reader works on its own cursor, starting after the "PS" line. Without the seek
        // to `block.next`, the loop would go through the block's lines a second time.
        BlockCursor block{file_.Lines(), file_.Position()};
        ReadPlotParamsBlock(block, s_.udtPlotSettings);
        file_.Seek(block.next);
        s_.udtIterSettings.bytPlotParamsRead = 1;
        // Clears the lowest bit and keeps the others, so 7 becomes 6.
        rs_.bytScaleUpdate &= static_cast<uint8_t>(~1u);
      } else if (BeginsWith(first, "OP")) {
        // Values in a braced list are evaluated from left to right, so the three lines keep their
        // file order. Ordinary function arguments would not promise that.
        const std::array<std::string, 3> block{file_.Next(), file_.Next(), file_.Next()};
        ReadOtherParamsBlock(block, s_);
      } else if (BeginsWith(line, "SD")) {
        // FolderOfTheEntries has already used the first "SD" line. Taking each one again as it is
        // reached means that the last one stands at the end.
        ScatterFolder(line);
      }
    } while (!file_.AtEnd());
  }

  // One entry takes three lines: the "CM" line with file name and description, the placement line,
  // and a card line that decides column 2.
  void ScattererEntry(std::string& file_line, int& row, int32_t& code) {
    const int r = run_.NextScatterRow(row);
    const std::string name = Item(file_line, 2);
    // The table shows the name up to its first dot, so "HANGAR.PSC" becomes "HANGAR"; the full
    // name is still needed below to find the file.
    run_.Cell(r, 3, name.substr(0, name.find('.')));
    const std::size_t at = file_line.find(name);
    // Skips the name and the one character after it. In "CM HANGAR.PSC North wall" the name starts
    // at 3 and is 10 long, so the description starts at 14. The length test below keeps substr
    // from throwing when nothing follows the name.
    const std::size_t description_start = at + name.size() + 1;
    run_.Cell(r, 4,
              description_start < file_line.size() ? TrimBlanks(file_line.substr(description_start))
                                                   : std::string());

    std::string placement = file_.Next();
    run_.Cell(r, 1, Item(placement, 2) == "1" ? "X" : "");
    const float x_ft = ItemSingle(Item(placement, 3));
    const float y_ft = ItemSingle(Item(placement, 4));
    const float x = static_cast<float>(run_.ToDisplay(x_ft));
    const float y = static_cast<float>(run_.ToDisplay(y_ft));
    const float rotation = ItemSingle(Item(placement, 5));
    // 0 - R: a zero rotation shows as 0.00 whichever sign it was written with.
    run_.Cell(r, 8, TableNumber(0.0 - rotation));
    const float z = static_cast<float>(run_.ToDisplay(ItemSingle(Item(placement, 6))));
    run_.Cell(r, 7, TableNumber(z));
    if (ItemCount(placement) == 7) {
      code = WholeInteger(ItemDouble(Item(placement, 7)));
      int16_t& bits = s_.udtIterSettings.intScatRefBits;
      // The mask 225 keeps bits 0, 5, 6 and 7 and makes room for the new code in bits 1 to 4. With
      // stored bits 35 and code 4, 35 & 225 is 33 and the result is 37.
      bits = static_cast<int16_t>((bits & 225) | code);
    }
    const auto [x_cell, y_cell] =
        ReferencePointCells(name, code & 30, rotation, {x_ft, y_ft}, {x, y});
    run_.Cell(r, 5, x_cell);
    run_.Cell(r, 6, y_cell);

    std::string card = file_.Next();
    run_.Cell(r, 2, Item(card, 1) == "SP" ? "IP" : "IW");
  }

  // The file holds where the scatterer file's origin lies; the table shows where the
  // chosen reference point of the turned scatterer lies, as the offsets that the save
  // turns back into the file's origin.
  std::pair<std::string, std::string>
  ReferencePointCells(const std::string& name, int32_t reference_code, float rotation_deg,
                      std::pair<float, float> origin_ft, std::pair<float, float> shown) {
    const auto [x_ft, y_ft] = origin_ft;
    const auto [x, y] = shown;
    const std::pair<std::string, std::string> unshifted{TableNumber(x), TableNumber(y)};
    // Code 0 means that the file's origin is itself the reference point, so the position is shown
    // as it is and the scatterer file is not opened.
    if (reference_code == 0)
      return unshifted;
    const std::filesystem::path path = ResolveInFolder(s_.strScatDir, name);
    if (!std::filesystem::is_regular_file(path))
      return unshifted;
    // A file that cannot be measured has been reported; its entry then stays unshifted.
    PlanExtent extent;
    GetScattererCenter(path.string(), extent.x_centre, extent.y_centre, extent.x_max, extent.x_min,
                       extent.y_max, extent.y_min, sc_);
    // The reference point is found on the unturned outline and then turned with the scatterer,
    // giving an offset in feet from the origin. With feet displayed, an origin at 100 and an
    // offset of -20 give 80.
    const PlanPoint offset =
        TurnedReferenceOffset(ReferencePointOf(reference_code, extent), rotation_deg);
    const double f = run_.FeetPerUnit();
    return {
        ReferenceOffsetCell(static_cast<float>(x + run_.ToDisplay(offset.x)), x_ft, offset.x, f),
        ReferenceOffsetCell(static_cast<float>(y + run_.ToDisplay(offset.y)), y_ft, offset.y, f)};
  }

  // The entries are placed by measuring their files, which live in the folder that the
  // SD line after them names: take that folder before the first entry.
  void FolderOfTheEntries() {
    // Looks ahead by index, so the reading position does not move and the entries are still read
    // from their start. Without an "SD" line the folder stays as it was.
    for (std::size_t i = file_.Position(); i < file_.LineCount(); ++i)
      if (BeginsWith(file_.LineAt(i), "SD")) {
        ScatterFolder(file_.LineAt(i));
        return;
      }
  }

  void ScatterFolder(const std::string& line) {
    // The folder name starts at the fifth character, so "SD  scat" gives "scat". A shorter line
    // gives an empty name, for which ChooseScatterFolder returns the program's "para" folder.
    const std::string candidate = line.size() > 4 ? line.substr(4) : std::string();
    s_.strScatDir = ChooseScatterFolder(candidate, s_.strAppPath, file_.Path());
    run_.out.scat_dir_label = s_.strScatDir;
  }

  ReaderRun& run_;
  DatLines& file_;
  SharedState& s_;
  ScenarioRecord& sc_;
  RunSettings& rs_;
  double d_ = 0; // one distance unit of the flight profile in feet
  double v_ = 0; // the profile's speed unit in the display unit's base speed
};

} // namespace

// The reader holds references to `run` and `file`, so it is made for this one call and not kept.
void ReadIlsForm(ReaderRun& run, DatLines& file) { IlsReader(run, file).Read(); }

} // namespace tessaly
