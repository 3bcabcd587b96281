#include "scenario/files/dat_writer_scatterers.h"

#include <cmath>
#include <optional>
#include <vector>

#include "common/angles.h"
#include "common/file_resolver.h"
#include "common/geometry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/scat_cards.h"
#include "scenario/files/scatterer_centre.h"

namespace tessaly {
namespace {

constexpr int16_t kScattererGroups = 1;           // intScatRefBits
constexpr int16_t kReferenceCodeBits = 30;        // intScatRefBits
constexpr int16_t kStepSelectedScatterers = 1024; // intItOptions
constexpr int16_t kDynamicScatterers = 16384;     // intItOptions
constexpr std::size_t kDescriptionWidth = 26;
constexpr int16_t kCardNumbers =
    7; // x1, y1, x2, y2, then base and height and tilt, or two heights and the diameter

// Where a scatterer's cards are put: the file's origin on the site, the turn and the
// height added.
struct Placement {
  double origin_x = 0; // feet
  double origin_y = 0;
  double rotation_deg = 0;
  double z = 0;
  bool included = true;
};

// The point of the file's extents that the table's offsets locate. Codes 2 to 18 walk
// the extents row by row from the top left: X minimum, centre, maximum; Y maximum,
// centre, minimum. Every other code takes the centre.
class ScattererWalker {
public:
  explicit ScattererWalker(IlsWriteContext& context)
      : context_(context), input_(context.input), shared_(context.input.shared),
        steps_(context.input.steps), iter_(context.input.shared.udtIterSettings),
        step_mode_(steps_.bytWritingIterative == 1 &&
                   (iter_.intItOptions & kStepSelectedScatterers) != 0),
        groups_((iter_.intScatRefBits & kScattererGroups) != 0) {}

  void Walk() {
    ReadTrackRows();
    int r = 0;
    bool done = false;
    while (!done) {
      std::string name;
      if (step_mode_) {
        if (++r > iter_.bytItScatIndex)
          break;
        if (groups_)
          name = Use(r) == 1 ? TrimBlanks(Row(r).Name) : "";
        else
          name = TrimBlanks(Use(r) == 1 ? steps_.strScatterer : Row(r).Name);
      } else if (steps_.strScatterer.empty()) {
        if (++r > static_cast<int>(input_.scatter_rows.size()))
          break;
        name = TrimBlanks(Row(r).Name);
      } else {
        if (iter_.bytItScatCount > 0)
          name = TrimBlanks(steps_.strScatterer);
        r = 1;
        done = true;
      }
      if (name.empty()) {
        if (step_mode_ && groups_)
          continue;
        break; // an empty name ends the list
      }
      const std::string extension =
          UpperCase1252(Row(r).Kind).find('P') != std::string::npos ? ".psc" : ".wsc";
      const std::filesystem::path path =
          ResolveInFolder(TrimBlanks(shared_.strScatDir), name + extension);
      std::error_code ignored;
      if (!std::filesystem::is_regular_file(path, ignored))
        throw ScenarioWriteFailure("the scatterer file " + path.string() + " of row " +
                                   std::to_string(r) + " is missing");
      WriteEntry(r, name + extension, path);
    }
  }

private:
  const ScatGridRow& Row(int r) const {
    static const ScatGridRow empty;
    if (r < 1 || r > static_cast<int>(input_.scatter_rows.size()))
      return empty;
    return input_.scatter_rows[static_cast<std::size_t>(r - 1)];
  }

  uint8_t Use(int r) const { return r < 0 ? 0 : steps_.UseOf(static_cast<std::size_t>(r)); }

  // An empty or non-numeric offset counts as 0.
  static double GridNumber(const std::string& cell) {
    const std::string text = TrimBlanks(cell);
    try {
      return text.empty() ? 0 : ReadLocaleNumber(text);
    } catch (const RunTimeError&) {
      ProgramError().Clear();
      return 0;
    }
  }

  void ReadTrackRows() {
    if (steps_.bytWritingIterative != 1 || (iter_.intItOptions & kDynamicScatterers) == 0)
      return;
    const std::string track_path = TrimBlanks(shared_.strTrackFile);
    std::error_code ignored;
    if (track_path.empty() || !std::filesystem::is_regular_file(track_path, ignored)) {
      if (input_.continue_without_track && input_.continue_without_track())
        return;
      input_.abandoned_by_user = true;
      throw ScenarioWriteFailure("dynamic scatterers are selected but no track file exists");
    }
    std::optional<std::vector<std::string>> lines = ReadTextLines(track_path);
    if (!lines)
      throw ScenarioWriteFailure("the track file " + track_path + " cannot be opened");
    const auto number = [&](const std::string& text, std::size_t line, double limit) {
      double value = 0;
      try {
        value = ReadLocaleNumber(text);
      } catch (const RunTimeError&) {
        ProgramError().Clear();
        value = -1;
      }
      if (value < 0 || value >= limit)
        throw ScenarioWriteFailure(
            "the track file " + track_path + " line " + std::to_string(line) + ": '" + text +
            "' is no count or row number below " + std::to_string(static_cast<int>(limit)));
      return static_cast<int>(std::nearbyint(value));
    };
    if (lines->empty())
      throw ScenarioWriteFailure("the track file " + track_path + " is empty");
    const int count = number((*lines)[0], 1, 255);
    if (static_cast<int>(lines->size()) <= count)
      throw ScenarioWriteFailure("the track file " + track_path + " ends before its " +
                                 std::to_string(count) + " row lines");
    for (int i = 1; i <= count; ++i) {
      std::string line = (*lines)[static_cast<std::size_t>(i)];
      track_rows_.push_back(number(GetField(line, 1, " "), static_cast<std::size_t>(i) + 1, 256));
    }
  }

  Placement PlaceRow(int r, const std::filesystem::path& path) {
    const double f = context_.feet_per_unit;
    const double u = Use(r);
    Placement place;
    place.included = steps_.bytWritingIterative != 0 || Use(r) == 1;
    double x, y;
    if (step_mode_) {
      x = GridNumber(Row(r).Offset1) * f;
      y = GridNumber(Row(r).Offset2) * f;
      place.rotation_deg = -GridNumber(Row(r).Angle);
      place.z = GridNumber(Row(r).Z) * f;
    } else {
      x = GridNumber(Row(r).Offset1) * f + u * steps_.dblItX;
      y = GridNumber(Row(r).Offset2) * f + u * steps_.dblItY;
      place.rotation_deg = -GridNumber(Row(r).Angle) + u * steps_.dblItT;
      place.z = GridNumber(Row(r).Z) * f + u * steps_.dblItHeight;
    }
    // A file's origin itself is held in single precision, as the site plan holds it; a
    // reference point's offset is taken off in double (OriginOfShownOffset).
    place.origin_x = static_cast<float>(x);
    place.origin_y = static_cast<float>(y);
    const int code = ScattererReferenceCode(iter_.intScatRefBits);
    if (code != 0) {
      ScattererExtents extents;
      const std::string failure = MeasureScattererFile(path, CarrierAsWritten(), extents);
      if (!failure.empty())
        throw ScenarioWriteFailure(failure);
      const PlanPoint offset =
          TurnedReferenceOffset(ReferencePointOf(code, extents.Plan()), place.rotation_deg);
      place.origin_x = OriginOfShownOffset(x, offset.x);
      place.origin_y = OriginOfShownOffset(y, offset.y);
    }
    return place;
  }

  void WriteEntry(int r, const std::string& file_name, const std::filesystem::path& path) {
    std::string& out = context_.out;
    bool listed = false;
    for (const int row : track_rows_) {
      if (row == r) {
        AppendLine(out, "SG  1   " + TrimBlanks(shared_.strTrackFile));
        listed = true;
      }
    }
    if (!listed)
      AppendLine(out, "SG  0");
    const bool unavailable =
        steps_.bytWritingIterative != 0 && (iter_.intItOptions & kStepSelectedScatterers) != 0;
    // Cut, then trimmed again: a cut that ends in blanks would lose them on the next save.
    const std::string description =
        unavailable ? "UNAVAIL"
                    : TrimBlanks(TrimBlanks(Row(r).Description).substr(0, kDescriptionWidth));
    AppendLine(out, "CM  " + file_name + "   " + description);
    const Placement place = PlaceRow(r, path);
    const std::string line_name = "placement line of table row " + std::to_string(r);
    AppendLine(
        out,
        std::string(place.included ? "CM  1   " : "CM  0   ") +
            FirstValueIn(place.origin_x, "#####0.00", 13, "X offset (ft)", line_name) +
            ValueAfterBlank(place.origin_y, "#####0.00", 10, "Y offset (ft)", line_name) +
            ValueAfterBlank(place.rotation_deg, "#####0.00", 10, "rotation (degrees)", line_name) +
            ValueAfterBlank(place.z, "#####0.00", 10, "Z offset (ft)", line_name) +
            ValueAfterBlank(ScattererReferenceCode(iter_.intScatRefBits), "0", 10, "reference code",
                            line_name));
    WriteCards(path, place, r);
  }

  void WriteCards(const std::filesystem::path& path, const Placement& place, int r) {
    std::optional<std::vector<std::string>> lines = ReadTextLines(path);
    if (!lines)
      throw ScenarioWriteFailure("the scatterer file " + path.string() + " cannot be opened");
    const std::string name = path.filename().string();
    const ScatCardList list = ReadScatCards(*lines);
    // A card cut short would be written from made-up numbers; the write stops before it.
    if (!list.problems.empty()) {
      const ScatCardProblem& problem = list.problems.front();
      if (problem.cut)
        throw ScenarioWriteFailure("the scatterer file " + name + " ends inside a card");
      throw ScenarioWriteFailure("the scatterer file " + name + " line " +
                                 std::to_string(problem.line) + " " + problem.what +
                                 "; correct it in the scatterer editor or choose another file");
    }
    for (const ScatCard& card : list.cards) {
      const bool plate = !card.wire;
      AppendLine(context_.out, card.head);
      const std::size_t i = card.line + 2; // the values line
      const double k = CardUnitFeet(card.Units(), name, card.line + 1);
      const std::string sign = place.included ? card.SignCode() : "2";
      if (plate) {
        AppendLine(context_.out, "    f    " + sign + "    1    " + card.Material());
      } else {
        AppendLine(context_.out, "    f    " + sign + "     0    " + card.parameters[2]);
      }
      // A line cut short would have its missing numbers taken from its first ones again: the
      // plate would be written with a made-up size.
      if (const auto count = static_cast<int16_t>(card.values.size()); count < kCardNumbers)
        throw ScenarioWriteFailure("the scatterer file " + name + " line " + std::to_string(i) +
                                   " holds " + std::to_string(count) + " of the " +
                                   std::to_string(kCardNumbers) +
                                   " numbers of a card; the file may be cut: correct it in "
                                   "the scatterer editor or choose another file");
      const auto value = [&](int index) {
        const std::string& item = card.values[static_cast<std::size_t>(index - 1)];
        // Written under either locale: a point reads as well as the locale's separator.
        if (const std::optional<double> number = ReadPointOrLocaleNumber(item))
          return *number;
        throw ScenarioWriteFailure("the scatterer file " + name + " line " + std::to_string(i) +
                                   ": '" + item + "' is not a number");
      };
      double x1 = value(1) * k + place.origin_x, y1 = value(2) * k + place.origin_y;
      double x2 = value(3) * k + place.origin_x, y2 = value(4) * k + place.origin_y;
      RotateSegment(x1, y1, x2, y2, place.origin_x, place.origin_y, place.rotation_deg);
      // The library reads the card's numbers split at blanks, as the readers read the lines.
      const std::string where =
          "card at line " + std::to_string(i) + " of " + name + ", table row " + std::to_string(r);
      const auto after = [&](double number, std::string_view what, std::string_view mask) {
        return ValueAfterBlank(number, mask, 10, what, where);
      };
      std::string line = FirstValueIn(x1, "#####0.00", 13, "x1 (ft)", where) +
                         after(y1, "y1 (ft)", "#####0.00") + after(x2, "x2 (ft)", "#####0.00") +
                         after(y2, "y2 (ft)", "#####0.00");
      if (plate)
        line += after(value(5) * k + place.z, "base elevation (ft)", "#####0.00") +
                after(value(6) * k, "height (ft)", "#####0.00") +
                after(value(7), "tilt (degrees)", "#####0.00");
      else
        line += after(value(5) * k + place.z, "z1 (ft)", "#####0.00") +
                after(value(6) * k + place.z, "z2 (ft)", "#####0.00") +
                after(value(7) * k, "thickness (ft)", "#####0.0000");
      AppendLine(context_.out, line);
    }
    // A file without one card would drop the scatterer from the scenario without a word.
    if (list.cards.empty())
      throw ScenarioWriteFailure("the scatterer file " + name +
                                 " holds no plate or wire; the file may be empty or cut: "
                                 "correct it in the scatterer editor or choose another file");
  }

  // A letter the library does not know would silently take the previous card's factor;
  // the write stops instead and names the card.
  double CardUnitFeet(const std::string& letter, const std::string& name, std::size_t line) const {
    if (const std::optional<double> feet = CardUnitFeetOf(letter, context_.carrier_mhz))
      return *feet;
    throw ScenarioWriteFailure("the scatterer file " + name + " line " + std::to_string(line) +
                               ": the unit letter '" + letter +
                               "' is none of f, m, i and w; convert the card to one of them");
  }

  // The scenario with its carrier as the file gives it: the reader measures the scatterer
  // file at that frequency when it places the row again.
  ScenarioRecord CarrierAsWritten() const {
    ScenarioRecord scenario = shared_.udtScenario;
    scenario.NavaidFrequencyMHz = context_.carrier_mhz;
    return scenario;
  }

  IlsWriteContext& context_;
  DatWriterInput& input_;
  const SharedState& shared_;
  const DatFileSteps& steps_;
  const IterSettings& iter_;
  bool step_mode_;
  bool groups_;
  std::vector<int> track_rows_;
};

} // namespace

int ScattererReferenceCode(int16_t intScatRefBits) { return intScatRefBits & kReferenceCodeBits; }

void WriteScattererEntries(IlsWriteContext& context) { ScattererWalker(context).Walk(); }

} // namespace tessaly
