// The VOR positional form and the TACAN command form: station, flight segments (copied
// back into the scratch flight file), scatterer groups and the plot-parameter file.
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"
#include "panel/panel_link.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/choice_texts.h"
#include "scenario/files/dat_reader_folder.h"
#include "scenario/files/dat_reader_run.h"
#include "scenario/files/plot_params_block.h"

namespace tessaly {
namespace {

// The scratch flight file: the segment count, then the segment lines.
void WriteScratchFlightFile(const std::string& program_folder, uint8_t count,
                            const std::vector<std::string>& segments) {
  std::string count_line(1, ' ');
  count_line.append(FormatWithPattern(count, "#0"));
  std::vector<std::string> lines{count_line};
  lines.insert(lines.end(), segments.begin(), segments.end());
  const std::string failure = WriteTextLines(VorFlightFilePath(program_folder), lines);
  if (!failure.empty())
    throw ReaderFailure(failure);
}

// The kind code of a scatterer file: "V" and the letter after the dot in capitals (VP,
// VW, VC for .psc, .wsc, .csc).
std::string KindAfter(const std::string& text, std::size_t dot) {
  // Positions are kept in a byte: a dot beyond character 255 overflows.
  if (dot != std::string::npos && dot + 1 > 255)
    RaiseRunTimeError(kErrOverflow);
  std::string kind(1, 'V');
  kind.append(
      UpperCase1252(dot == std::string::npos ? text.substr(0, 1) : text.substr(dot + 1, 1)));
  return kind;
}

class VorTacanReader {
public:
  VorTacanReader(ReaderRun& run, DatLines& file)
      : run_(run), file_(file), s_(run.state), sc_(run.state.udtScenario) {}

  void ReadVor() {
    sc_.NavaidType = kNavaidVor;
    std::string line = file_.Next();
    sc_.NavaidFrequencyMHz = ItemSingle(Item(line, 1));
    sc_.ArrayCode = WholeByte(ItemDouble(Item(line, 2)));
    sc_.AntennaHeight = Length(line, 3);
    sc_.CounterpoiseRadius = Length(line, 4);
    sc_.CounterpoiseHeight = Length(line, 5);
    sc_.StationNorth = Length(line, 6);
    sc_.StationEast = Length(line, 7);
    sc_.GroundElevation = Length(line, 8);
    sc_.VorGroundType = WholeByte(ItemDouble(Item(line, 9)));
    s_.udtIterSettings.bytGroundType = GroundListIndexOf(sc_.VorGroundType);

    line = file_.Next();
    const uint8_t count = WholeByte(ItemDouble(Item(line, 1)));
    std::vector<std::string> segments;
    for (int i = 0; i < count; ++i)
      segments.push_back(FlightLineFromScenario(file_.Next()));
    std::error_code ignored;
    std::filesystem::remove(VorFlightFilePath(s_.strAppPath), ignored);
    WriteScratchFlightFile(s_.strAppPath, count, segments);
    if (!run_.context.validation_loaded)
      PanelFillVORFlightTypeList("VORFlight.Tmp");

    int row = 0;
    while (!file_.AtEnd()) {
      line = file_.Next();
      if (BeginsWith(line, "OP"))
        break;
      const uint8_t records = WholeByte(WholeInteger(ItemDouble(Item(line, 1))));
      if (records == 0)
        continue;
      const int r = run_.NextScatterRow(row);
      UseFlag(line, r);
      if (CountOccurrences(line, "\"", true) == 4)
        QuotedGroupLine(line, r);
      else
        OlderGroupLine(line, r);
      SkipRecords(records);
    }
    PlotSettings();
  }

  void ReadTacan() {
    file_.Next();
    sc_.NavaidType = kNavaidTacan;
    std::string line = file_.Next();
    const std::string ground = Item(line, 2);
    sc_.VorGroundType = ground.empty() ? uint8_t{1} : WholeByte(ItemLeading(ground));
    s_.udtIterSettings.bytGroundType = GroundListIndexOf(sc_.VorGroundType);
    line = file_.Next();
    sc_.NavaidFrequencyMHz = ItemSingle(Item(line, 1));
    run_.Box(Box::Frequency, TrimBlanks(line));
    file_.Next();
    line = file_.Next();
    sc_.CourseElementCount = WholeByte(ItemDouble(Item(line, 1)));
    sc_.ArrayName = Item(line, 5);
    sc_.ArrayCode = ConvertArrayToNumerical(s_, sc_.NavaidType, sc_.ArrayName).value_or(0);
    run_.Box(tacan_box::ArrayType, TrimBlanks(sc_.ArrayName));
    line = file_.Next();
    sc_.StationNorth = Length(line, 1);
    sc_.StationEast = Length(line, 2);
    sc_.AntennaHeight = Length(line, 3);
    sc_.GroundElevation = Length(line, 4);
    if (ItemCount(line) >= 5)
      sc_.RandomDuErrors = WholeByte(WholeInteger(ItemDouble(Item(line, 5))));
    for (int i = 0; i < sc_.CourseElementCount; ++i)
      file_.Next();

    // Point count, boresight, unit and then the element name as the last item.
    line = file_.Next();
    if (ItemCount(line) >= 4)
      sc_.CourseElementRotationDeg = ItemDouble(Item(line, 2));
    sc_.CourseElementName = TrimBlanks(Item(line, ItemCount(line)));
    sc_.CourseElementCode =
        ConvertElementToNumerical(s_, sc_.NavaidType, sc_.CourseElementName).value_or(0);
    run_.Box(tacan_box::ElementType, sc_.CourseElementName);

    SeekTacanSegmentCount();
    const uint8_t count = WholeByte(ItemDouble(TrimBlanks(file_.Next())));
    if (count != 0) {
      std::vector<std::string> segments;
      for (int i = 0; i < count; ++i)
        segments.push_back(file_.Next());
      WriteScratchFlightFile(s_.strAppPath, count, segments);
    }
    file_.Next(); // scatterer list header

    int row = 0;
    while (!file_.AtEnd()) {
      line = file_.Next();
      const uint8_t records = WholeByte(WholeInteger(ItemDouble(Item(line, 1))));
      if (records == 0)
        continue;
      const int r = run_.NextScatterRow(row);
      UseFlag(line, r);
      run_.Cell(r, 5, TableNumber(Length(line, 3, true)));
      run_.Cell(r, 6, TableNumber(Length(line, 4, true)));
      run_.Cell(r, 7, TableNumber(Length(line, 5, true)));
      std::string file_name;
      std::string seventh = ItemCount(line) >= 7 ? Item(line, 7) : std::string();
      if (seventh.find('.') != std::string::npos) {
        // The angle stands before the file name, the file's comment after it.
        file_name = seventh;
        run_.Cell(r, 8, TableNumber(ItemSingle(Item(line, 6))));
        run_.Cell(r, 2, KindAfter(file_name, file_name.rfind('.')));
      } else {
        file_name = Item(line, 6);
        run_.Cell(r, 2, KindAfter(line, line.rfind('.')));
      }
      run_.Cell(r, 3, FileNameFromPath(file_name, 0));
      run_.Cell(r, 4, ScatterFileDescription(s_.strScatDir, file_name));
      SkipRecords(records);
    }
    PlotSettings();
  }

private:
  double Length(std::string& line, int item, bool single = false) {
    const double value = single ? ItemSingle(Item(line, item)) : ItemDouble(Item(line, item));
    return run_.ToDisplay(value);
  }

  void UseFlag(std::string& line, int r) {
    run_.Cell(r, 1, WholeByte(WholeInteger(ItemDouble(Item(line, 2)))) == 1 ? "X" : "");
  }

  void SkipRecords(uint8_t records) {
    for (int i = 0; i < 2 * records; ++i)
      file_.Next();
  }

  // Count, flag, N, E, Z, angle, then the file name and a description in double quotes.
  // The offsets are the table's own: no reference-point shift applies to them.
  void QuotedGroupLine(const std::string& line, int r) {
    const std::size_t quote = line.find('"');
    std::string numbers = line.substr(0, quote);
    const std::string quoted = line.substr(quote);
    run_.Cell(r, 5, TableNumber(Length(numbers, 3, true)));
    run_.Cell(r, 6, TableNumber(Length(numbers, 4, true)));
    run_.Cell(r, 7, TableNumber(Length(numbers, 5, true)));
    run_.Cell(r, 8, TableNumber(ItemSingle(Item(numbers, 6))));
    const std::string file_name = TrimBlanks(GetQuotedField(quoted, 1));
    run_.Cell(r, 2, KindAfter(file_name, file_name.find('.')), true);
    run_.Cell(r, 3, FileNameFromPath(file_name, 0));
    run_.Cell(r, 4, ScatterFileDescription(s_.strScatDir, file_name));
  }

  // Count, flag, N, E, Z and the file name; no angle.
  void OlderGroupLine(std::string& line, int r) {
    run_.Cell(r, 5, TableNumber(Length(line, 3, true)));
    run_.Cell(r, 6, TableNumber(Length(line, 4, true)));
    run_.Cell(r, 8, "0.00", true);
    run_.Cell(r, 7, TableNumber(Length(line, 5, true)));
    const std::string file_name = Item(line, 6);
    run_.Cell(r, 3, FileNameFromPath(file_name, 0));
    run_.Cell(r, 2, KindAfter(line, line.rfind('.')));
    run_.Cell(r, 4, ScatterFileDescription(s_.strScatDir, file_name));
  }

  // Leaves the file before the segment count: the line after "FP  Flight Profile", or
  // the sixth line after the pattern line in files without that line.
  void SeekTacanSegmentCount() {
    const std::size_t after_pattern = file_.Position();
    for (std::size_t i = after_pattern; i < file_.LineCount(); ++i)
      if (BeginsWith(file_.LineAt(i), "FP")) {
        file_.Seek(i + 1);
        return;
      }
    file_.Seek(after_pattern + 5);
  }

  // The plot settings of these kinds live in <folder>/<base name before its first dot>.ppp.
  void PlotSettings() {
    const std::filesystem::path scenario(run_.file_copy);
    const std::filesystem::path ppp =
        ResolveInFolder(scenario.parent_path(), FileNameFromPath(run_.file_copy, 0) + ".ppp");
    RunSettings& rs = s_.udtRunSettings;
    if (!run_.file_copy.empty() && std::filesystem::is_regular_file(ppp)) {
      uint8_t signal_unit = 0;
      ReadPlotParamFileAt(ppp, s_.udtPlotSettings, rs, signal_unit);
      s_.udtIterSettings.bytPlotParamsRead = 1;
      if (!run_.context.validation_loaded) {
        if (signal_unit == 1 || signal_unit == 2)
          PanelSetUnitsOption(signal_unit, true);
        PanelShowTraceLegends();
      }
      rs.bytScaleUpdate &= static_cast<uint8_t>(~1u);
    } else {
      rs.bytScaleUpdate |= 1;
    }
  }

  ReaderRun& run_;
  DatLines& file_;
  SharedState& s_;
  ScenarioRecord& sc_;
};

} // namespace

void ReadVorForm(ReaderRun& run, DatLines& file) { VorTacanReader(run, file).ReadVor(); }
void ReadTacanForm(ReaderRun& run, DatLines& file) { VorTacanReader(run, file).ReadTacan(); }

} // namespace tessaly
