/*
 * Turns panel text, table rows and stored settings into value lists, one per iterated quantity,
 * and walks their combinations to form numbered cases and list lines. ExpandIterationSet does this
 * in a fixed order: scatterer ranges, scatterer passes, the remaining ranges, the header lines,
 * then the walk. Input that can't be used ends it early with a refusal text, before a case is
 * formed. The range helpers decide how many passes a quantity has and what value each takes. The
 * settings passed in are both read and updated on the way, so the order of reads and writes
 * matters.
 */
#include "studies/iteration_set.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "common/geometry.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/plain_file_name.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr double kRadiansPerDegree = 0.017453292519943278;
// Facility types and the pass index of an unstepped ILS scatterer share this marker; real facility
// type indexes stop at 50, so the two can't be confused.
constexpr uint8_t kNoIndex = 254; // the one pass of an index range that is not iterated

// Bits of the iteration settings read here.
constexpr uint8_t kMaskFacX = 1, kMaskFacY = 2, kMaskFacRot = 4;
constexpr int16_t kOptionDuAmp = 4096, kOptionDuPhase = 8192;
constexpr int16_t kRefMaxRange = 32, kRefDuX = 64;

// The exact comparison holds in both precisions, because 999999 is a whole number that a float
// represents exactly. A range that really passes through 999999 also counts as no change there.
double NoChange(double value) { return value == kNotIterated ? 0 : value; }

// Tries the user's locale first and falls back to the point form, so in a comma locale "0,5" is
// read by the first attempt. Blank text gives nothing, which the panel treats as a refusal and
// CellNumber turns into 0.
std::optional<double> BoxNumber(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty())
    return std::nullopt;
  try {
    return ReadLocaleNumber(trimmed);
  } catch (const RunTimeError&) {
    // The failed locale attempt must leave no program error behind, since the point form may still
    // succeed.
    ProgramError().Clear();
  }
  return ReadPointNumber(trimmed);
}

// A table cell: empty counts as 0; nothing when it holds no number.
std::optional<double> CellNumber(const std::string& text) {
  if (TrimBlanks(text).empty())
    return 0.0;
  return BoxNumber(text);
}

// The values of a range's passes.
std::vector<double> RangeValues(const IterationRange& range, bool single) {
  // An empty result is meaningful: a range without a pass empties the whole set, because
  // ForEachCombination then makes no visit.
  std::vector<double> values;
  const int64_t count = RangePassCount(range, single);
  values.reserve(static_cast<std::size_t>(std::max<int64_t>(count, 0)));
  for (int64_t k = 0; k < count; ++k)
    values.push_back(RangeValue(range, k, single));
  return values;
}

// Both ends are included, so equal ends give the single pass that a quantity left alone needs.
std::vector<double> IndexValues(int first, int last) {
  std::vector<double> values;
  for (int k = first; k <= last; ++k)
    values.push_back(k);
  return values;
}

// A scatterer range of the panel: the step takes its sign from stop − start.
std::optional<IterationRange> PanelRange(const std::array<std::string, 12>& boxes, int which,
                                         bool iterated, bool vor_kind, std::string& refusal) {
  // The boxes of a range that is switched off are not read, so leftover text in them can't refuse
  // the set.
  if (!iterated)
    return IterationRange{};
  static const char* const kIls[] = {"X", "Y", "Z", "Angle"};
  static const char* const kVor[] = {"N", "E", "Z", "Angle"};
  static const char* const kParts[] = {"start", "stop", "increment"};
  double numbers[3] = {};
  for (int part = 0; part < 3; ++part) {
    // Boxes lie in triples per quantity: the stop of Z is which 2, part 1, and so box 7.
    const std::optional<double> value =
        BoxNumber(boxes[static_cast<std::size_t>(which * 3 + part)]);
    if (!value) {
      refusal = std::string("Iteration ") + kParts[part] + " of Scatterer " +
                (vor_kind ? kVor : kIls)[which] + " is not a number";
      return std::nullopt;
    }
    numbers[part] = *value;
  }
  // The sign typed in the increment box is dropped: 10 to 0 by 5 and 10 to 0 by -5 both step by -5
  // and give 10, 5, 0.
  const double direction = numbers[1] - numbers[0] < 0 ? -1 : 1;
  double step = std::fabs(numbers[2]) * direction;
  // Keeps a zero out of the range. With equal start and stop, 0 to 0 by 0 becomes a step of 1 and
  // gives one pass.
  if (step == 0)
    step = 1;
  return IterationRange{numbers[0], numbers[1], step};
}

// Unlike the panel ranges, a stored step keeps its sign, so 10 to 0 by 5 has no pass; a step of 0
// is replaced.
IterationRange StoredRange(bool iterated, double start, double stop, double step) {
  return iterated ? WithUsableStep({start, stop, step}) : IterationRange{};
}

// Gives the array name in double quotes. Without an iterated type it is the study's own array,
// padded to the catalogue width; an iterated type gives its trimmed name. A missing catalogue or a
// code outside 1 to kCatalogueCapacity leaves just the pair of quotes.
std::string ArrayNameOf(const IterationSetInput& input, const IterSettings& settings,
                        int type_index) {
  const NameCatalogue* catalogue =
      input.navaid_type == kNavaidGlideSlope ? input.gs_arrays : input.loc_arrays;
  std::string name;
  if (catalogue != nullptr) {
    if (type_index == kNoIndex) {
      if (input.array_code >= 1 && input.array_code <= kCatalogueCapacity)
        name = (*catalogue)[input.array_code].Padded();
    } else {
      // Element 0 of intItFacTypes holds the number of types, so the type indexes start at 1.
      const int code = settings.intItFacTypes[type_index];
      if (code >= 1 && code <= kCatalogueCapacity)
        name = (*catalogue)[code].Trimmed();
    }
  }
  // A catalogue name that already starts with a quote is taken as it is, so it doesn't get a
  // second pair.
  if (name.empty() || name.front() != '"')
    name = "\"" + name + "\"";
  return name;
}

// The scatterer a pass of the scatterer index stands for.
struct ScattererPass {
  // Counts from 1 when scatterers are stepped. It is read back in group mode, to find which rows
  // belong to the pass.
  double index = kNoIndex;
  std::string name;
  ScatListEntry offsets; // name unused; zeros when the pass adds none
};

struct Rotation {
  double angle = 0; // degrees
  double x_start = 0, y_start = 0;
};

// Turns the plan change (first, second) about the start of the grid; `first` is measured
// from the second axis toward the first.
void RotateAboutGridStart(const Rotation& rotation, float& first, float& second, double first_start,
                          double second_start) {
  // Works in polar form: the distance from the grid start is kept and the angle is increased. With
  // the start at (0, 0) and a rotation of 90, the change (100, 0) has the angle 90, turns to 180
  // and becomes (0, -100). Both coordinates are replaced in place and rounded to single precision
  // at the end.
  const double d_first = static_cast<double>(first) - first_start;
  const double d_second = static_cast<double>(second) - second_start;
  const double distance = std::sqrt(d_first * d_first + d_second * d_second);
  // The second axis goes in first, which makes the angle run from that axis; sin then belongs to
  // `first` and cos to `second` below.
  const double theta = AngleOfDelta(d_second, d_first) * kDegreesPerRadian + rotation.angle;
  first = static_cast<float>(first_start + distance * std::sin(theta * kRadiansPerDegree));
  second = static_cast<float>(second_start + distance * std::cos(theta * kRadiansPerDegree));
}

// Walks every combination of the value lists, the last varying fastest.
void ForEachCombination(const std::vector<std::vector<double>>& levels,
                        const std::function<void(const std::vector<std::size_t>&)>& visit) {
  // One empty level means no combination exists. Without this check the walk would hand out index
  // 0 of an empty list.
  for (const auto& level : levels)
    if (level.empty())
      return;
  // Works like an odometer. With levels of 2 and 3 values the visits are (0,0), (0,1), (0,2),
  // (1,0), (1,1), (1,2).
  std::vector<std::size_t> at(levels.size(), 0);
  for (;;) {
    visit(at);
    std::size_t k = levels.size();
    while (k > 0) {
      --k;
      // A level that still has values ends the carry. Otherwise it goes back to 0 and the next
      // level outward moves on; a carry out of level 0 ends the walk.
      if (++at[k] < levels[k].size())
        break;
      at[k] = 0;
      if (k == 0)
        return;
    }
    // With no levels the inner loop doesn't run, so this ends the walk after its single visit.
    if (levels.empty())
      return;
  }
}

} // namespace

int64_t RangePassCount(const IterationRange& range, bool single) {
  double start = range.start, stop = range.stop, step = range.step;
  // The count must use the same precision as RangeValue, or the last pass could miss or overshoot
  // the stop.
  if (single) {
    start = static_cast<float>(start);
    stop = static_cast<float>(stop);
    step = static_cast<float>(step);
  }
  // Settled before the division below: a zero step has one pass when start equals stop and none
  // otherwise.
  if (step == 0)
    return start == stop ? 1 : 0;
  const double steps = (stop - start) / step;
  // The tolerance is a fraction of a step. A quotient a hair below zero still counts as standing
  // at the start, while 10 to 0 by 5 gives -2 and no pass.
  if (steps < -1e-6)
    return 0;
  // For 0 to 1 by 0.1 in single precision the quotient falls just short of 10; the tolerance lifts
  // it over, and floor gives 10, plus the start pass makes 11. A range not iterated has 0 /
  // 999999, so one pass.
  return static_cast<int64_t>(std::floor(steps + 1e-6)) + 1;
}

double RangeValue(const IterationRange& range, int64_t index, bool single) {
  if (single) {
    const auto start = static_cast<float>(range.start);
    const auto step = static_cast<float>(range.step);
    // Multiplying by the index keeps rounding errors from adding up over many passes, and the
    // arithmetic stays in float until the result is formed.
    return static_cast<double>(start + static_cast<float>(index) * step);
  }
  return range.start + static_cast<double>(index) * range.step;
}

IterationRange WithUsableStep(IterationRange range) {
  // Equal start and stop get a step of 1, which still yields a single pass.
  if (range.step == 0)
    range.step = range.stop < range.start ? -1 : 1;
  return range;
}

std::string IlsCaseBaseName(const std::string& base, int32_t case_number) {
  const std::string n = std::to_string(case_number);
  const auto length = static_cast<int>(n.size());
  // One character goes to the underscore, so 7 minus the digits is left for the base. RUNWAY09
  // with case 12 keeps 5 characters and becomes RUNWA_12. The second condition stops the cut when
  // no character would remain.
  if (length + static_cast<int>(base.size()) + 1 > 8 && 7 - length > 0)
    return base.substr(
        0, static_cast<std::size_t>(std::min<int>(7 - length, static_cast<int>(base.size()))));
  return base;
}

std::string VorCaseBaseName(const std::string& base, int32_t case_number) {
  const std::string n = std::to_string(case_number);
  const auto length = static_cast<int>(n.size());
  const auto base_length = static_cast<int>(base.size());
  // Shortens the base by the digits and the underscore, and only if the whole name would pass 8
  // characters. LONGSTUDYNAME with case 5 keeps 13 - 1 - 1 = 11 characters; STUDY with 1234 would
  // keep none and so stays whole.
  if (length + base_length + 1 > 8 && base_length - length - 1 > 0)
    return base.substr(0, static_cast<std::size_t>(base_length - length - 1));
  return base;
}

IterationSet ExpandIterationSet(const IterationSetInput& input, IterSettings& settings) {
  IterationSet set;
  const bool vor_kind = input.navaid_type == kNavaidVor || input.navaid_type == kNavaidTacan;
  const double f = input.feet_per_unit;
  // The default goes back into the settings, so what the caller stores matches the delimiter the
  // list was written with.
  if (settings.strSecondaryDelimiter.Trimmed().empty())
    settings.strSecondaryDelimiter = ",";
  const std::string delimiter = settings.strSecondaryDelimiter.Trimmed();
  // The group bit has no effect unless stepping is switched on too.
  const bool stepping = (settings.intItOptions & kItStepThroughScatterers) != 0;
  const bool groups = stepping && (settings.intScatRefBits & kScatterersInGroups) != 0;
  const std::size_t rows = input.table.size();

  // The scatterer ranges of the panel, and the table rows in use.
  const uint8_t mask = settings.bytItParamMask;
  std::array<IterationRange, 4> scat_ranges;
  for (int which = 0; which < 4; ++which) {
    // The mask bits 16, 32, 64 and 128 stand for X, Y, Z and angle in the order of the boxes. The
    // first range that can't be read ends the expansion with its own message.
    const std::optional<IterationRange> range =
        PanelRange(input.boxes, which, (mask & (16 << which)) != 0, vor_kind, set.refusal);
    if (!range)
      return set;
    scat_ranges[static_cast<std::size_t>(which)] = *range;
  }
  // Element 0 is unused so that a table row number indexes its mark directly. The vector has at
  // least 201 elements even for a short table.
  std::vector<uint8_t> use(std::max<std::size_t>(rows + 1, 201), 0);
  uint8_t marked = 0;
  for (std::size_t row = 1; row <= rows; ++row)
    if (UpperCase1252(input.table[row - 1].Use) == "X") {
      use[row] = 1;
      ++marked;
    }
  settings.bytItScatTotal = marked;
  // The setting is one byte wide, so longer tables are held at 255 instead of wrapping round.
  settings.bytItScatIndex = static_cast<uint8_t>(std::min<std::size_t>(rows, 255));

  // Group mode: the rows marked, in table order, become the scatterer list.
  std::vector<std::size_t> selection; // from index 1
  // The placeholder makes the pass index, which counts from 1, a direct index: with rows 2 and 4
  // marked the list is 0, 2, 4, and pass 2 means row 4.
  selection.push_back(0);
  std::vector<ScatListEntry> group_entries;
  if (groups) {
    for (std::size_t row = 1; row <= rows; ++row) {
      const ScatGridRow& cells = input.table[row - 1];
      if (TrimBlanks(cells.Use).empty())
        continue;
      const std::optional<double> x = CellNumber(cells.Offset1), y = CellNumber(cells.Offset2),
                                  z = CellNumber(cells.Z), a = CellNumber(cells.Angle);
      if (!x || !y || !z || !a) {
        set.refusal =
            "Scatterer row " + std::to_string(row) + " holds an offset that is not a number";
        return set;
      }
      ScatListEntry entry;
      entry.name = TrimBlanks(cells.Name);
      // Table offsets are in the display unit and are converted to feet here, which is why list
      // offsets are added later without a factor. The angle changes its sign on the way into the
      // list.
      entry.dx = static_cast<float>(*x * f);
      entry.dy = static_cast<float>(*y * f);
      entry.dz = static_cast<float>(*z * f);
      entry.rot = static_cast<float>(-*a);
      group_entries.push_back(entry);
      selection.push_back(row);
    }
    // The size is one scatterer per group whatever was stored.
    settings.bytScatGroupSize = 1;
    // With the size set to 1 this refuses a table that has no rows.
    if (rows < static_cast<std::size_t>(settings.bytScatGroupSize)) {
      set.refusal = "Not enough scatterers for groups of " +
                    FormatWithPattern(settings.bytScatGroupSize, "##0") + "!";
      return set;
    }
  }

  // The passes of the scatterer index and the scatterer each stands for.
  std::vector<ScattererPass> scatterer_passes;
  if (!stepping) {
    // A single pass without a name or offsets keeps the scatterer level from being empty.
    scatterer_passes.push_back({vor_kind ? 0.0 : kNoIndex, "", {}});
  } else if (groups) {
    // With a group size of 1 this is the number of marked rows: 2 - 1 + 1 = 2.
    settings.bytItScatCount =
        static_cast<uint8_t>(settings.bytItScatTotal - settings.bytScatGroupSize + 1);
    const int count = settings.bytItScatCount;
    // With no row marked, one unnamed pass still lets the other ranges run.
    if (count == 0)
      scatterer_passes.push_back({0, "", {}});
    for (int index = 1; index <= count; ++index) {
      ScattererPass pass{static_cast<double>(index), "", {}};
      if (static_cast<std::size_t>(index) < selection.size())
        pass.name = TrimBlanks(input.table[selection[static_cast<std::size_t>(index)] - 1].Name);
      scatterer_passes.push_back(pass);
    }
    // The bytes are only handed back here; the pass itself carries no offsets in group mode.
    set.scat_list_rewrite = ScatListBytes(group_entries, ScatListForm::StepThrough, delimiter);
  } else {
    // A missing list and an empty one are told apart: an empty one goes on and is refused below
    // for having too few lines.
    if (!input.scat_list) {
      set.refusal = "Scatterer list not found";
      return set;
    }
    const std::vector<std::string> lines = SplitTextLines(*input.scat_list);
    // Must be read before the next statement, which replaces the setting with the number of lines
    // in the list.
    const int stored = settings.bytItScatCount;
    settings.bytItScatCount = static_cast<uint8_t>(std::min<std::size_t>(lines.size(), 255));
    // The ILS form steps through the count the set-up chose, the VOR form through the list.
    const int wanted = std::max(1, vor_kind ? static_cast<int>(settings.bytItScatCount) : stored);
    if (static_cast<std::size_t>(wanted) > lines.size()) {
      set.refusal = "Scatterer list has fewer lines than selected scatterers";
      return set;
    }
    for (int index = 1; index <= wanted; ++index) {
      // Lines count from 0 and passes from 1; the refusal text below uses the count from 1.
      const std::optional<ScatListEntry> entry =
          ReadScatListLine(lines[static_cast<std::size_t>(index - 1)], delimiter);
      if (!entry) {
        set.refusal = "Scatterer list line " + std::to_string(index) +
                      " holds no number where an offset is expected";
        return set;
      }
      scatterer_passes.push_back({static_cast<double>(index), entry->name, *entry});
    }
  }
  // A VOR study's stepped scatterer names its case files: a name that holds a folder
  // separator would put them outside the study's folder.
  for (const ScattererPass& pass : scatterer_passes) {
    if (vor_kind && stepping && !IsPlainNamePart(pass.name)) {
      set.refusal = NotAPlainNameMessage(pass.name, "a case file",
                                         "Rename the scatterer and save the study again.");
      return set;
    }
  }

  // The other ranges.
  const IterationRange fac_rot = StoredRange((mask & kMaskFacRot) != 0, settings.dblItFacRotStart,
                                             settings.dblItFacRotStop, settings.dblItFacRotInc);
  const IterationRange fac_x = StoredRange((mask & kMaskFacX) != 0, settings.dblItFacXStart,
                                           settings.dblItFacXStop, settings.dblItFacXInc);
  const IterationRange fac_y = StoredRange((mask & kMaskFacY) != 0, settings.dblItFacYStart,
                                           settings.dblItFacYStop, settings.dblItFacYInc);
  const IterationRange max_range =
      StoredRange((settings.intScatRefBits & kRefMaxRange) != 0, settings.dblItMaxRangeStart,
                  settings.dblItMaxRangeStop, settings.dblItMaxRangeInc);
  // For the DU ranges a zero increment means not iterated, in contrast to StoredRange, which turns
  // it into a step of 1. The option bit must be set as well.
  const IterationRange du_amp =
      settings.dblItDUAmpInc != 0 && (settings.intItOptions & kOptionDuAmp) != 0
          ? IterationRange{settings.dblItDUAmpStart, settings.dblItDUAmpStop,
                           settings.dblItDUAmpInc}
          : IterationRange{};
  const IterationRange du_phs =
      settings.dblItDUPhaseInc != 0 && (settings.intItOptions & kOptionDuPhase) != 0
          ? IterationRange{settings.dblItDUPhaseStart, settings.dblItDUPhaseStop,
                           settings.dblItDUPhaseInc}
          : IterationRange{};
  const IterationRange du_x =
      settings.dblItDUXInc != 0 && (settings.intScatRefBits & kRefDuX) != 0
          ? IterationRange{settings.dblItDUXStart, settings.dblItDUXStop, settings.dblItDUXInc}
          : IterationRange{};
  // The element names and facility types are tables of 100 and 50 entries.
  const int du_count = std::clamp<int>(settings.intItDUCount, 0, 100);
  // Without DU elements the level still has one pass, with the value 0, which later gives an empty
  // element name.
  const std::vector<double> du_index = du_count != 0 ? IndexValues(1, du_count) : IndexValues(0, 0);
  const int fac_types = std::clamp<int>(settings.intItFacTypes[0], 0, 50);
  const std::vector<double> fac_type =
      fac_types != 0 ? IndexValues(1, fac_types) : IndexValues(kNoIndex, kNoIndex);
  std::vector<double> scatterer_index;
  // These are positions in scatterer_passes, counted from 0, and not the passes' own index values.
  for (std::size_t k = 0; k < scatterer_passes.size(); ++k)
    scatterer_index.push_back(static_cast<double>(k));

  // The list's header.
  const std::string folder = FolderFromPath(input.current_dat_file);
  // The list takes the study's uncut name and the folder of the base scenario; the two paths may
  // differ.
  const std::string base = FileNameFromPath(input.strPath, 0);
  set.list_path = (folder.empty() ? "" : folder + "/") + base + ".itl";
  set.list_lines.push_back(IterationListPathLine(input.current_dat_file));
  set.list_lines.push_back(IterationListNamesLine(
      vor_kind ? IterationListForm::SetVor : IterationListForm::SetIls, delimiter));
  const std::string run_type = IterationRunTypeWord(vor_kind, input.run_type);

  // The turning point comes from the stored X and Y starts, converted to feet. It is copied before
  // the end of this function sets the starts of ranges not iterated to zero.
  const Rotation rotation{settings.dblItGridAngle, settings.dblItScatXStart * f,
                          settings.dblItScatYStart * f};
  const auto& [scat_x, scat_y, scat_z, scat_angle] = scat_ranges;
  const IterationRange one_pass{};
  const bool ils = !vor_kind;
  // Outermost first: facility rotation, Y, X; scatterer Z, Y, X, angle; facility type; DU
  // element, amplitude, phase, X; scatterer; maximum range. The VOR form runs only the
  // scatterer quantities.
  const std::vector<std::vector<double>> levels = {
      RangeValues(ils ? fac_rot : one_pass, false),
      RangeValues(ils ? fac_y : one_pass, true),
      RangeValues(ils ? fac_x : one_pass, true),
      RangeValues(scat_z, false),
      RangeValues(scat_y, true),
      RangeValues(scat_x, true),
      RangeValues(scat_angle, false),
      ils ? fac_type : IndexValues(kNoIndex, kNoIndex),
      ils ? du_index : IndexValues(0, 0),
      RangeValues(ils ? du_amp : one_pass, false),
      RangeValues(ils ? du_phs : one_pass, false),
      RangeValues(ils ? du_x : one_pass, false),
      scatterer_index,
      RangeValues(max_range, false),
  };

  // Case numbers follow the walk and go into the file names, so two cases of one set can't share a
  // name.
  int32_t number = 1;
  // A range without a pass gives no visit: the set then has its two header lines, no case and no
  // refusal.
  ForEachCombination(levels, [&](const std::vector<std::size_t>& at) {
    // Levels are addressed by position: scatterer Z, Y and X are 3, 4 and 5, the scatterer pass is
    // 12 and the maximum range 13. A change in the order of `levels` must be carried through to
    // these numbers.
    auto value = [&](std::size_t level) { return levels[level][at[level]]; };
    const ScattererPass& pass = scatterer_passes[at[12]];
    IterationCase item;
    item.number = number;
    DatFileSteps& steps = item.steps;
    steps.bytWritingIterative = 1;
    // The case gets its own copy of the marks, because group mode changes them below.
    steps.bytUse = use;
    steps.strScatterer = pass.name;
    // Left unset when the maximum range isn't iterated, so 999999 is not taken for a range.
    if (max_range.NotIterated() == false)
      item.max_range = value(13);
    IterationListCase line;
    line.run_type = run_type;
    line.scatterer = pass.name;
    // Offsets belong to passes read from the scatterer list; group passes hold zeros.
    const bool adds_offsets = stepping && !groups;
    if (ils) {
      const double rot = NoChange(value(0));
      const double fy = NoChange(value(1)), fx = NoChange(value(2));
      auto x = static_cast<float>(NoChange(value(5)) * f);
      auto y = static_cast<float>(NoChange(value(4)) * f);
      double z = NoChange(value(3)) * f;
      double angle = NoChange(value(6));
      const auto du = static_cast<int>(value(8));
      // The list gets the facility shift in feet, while the writer gets it in the display unit
      // further down: 2 metres is listed as 6.56 and passed on as 2.
      line.fac_dx = fx * f;
      line.fac_dy = fy * f;
      line.fac_dt = rot;
      line.array_name = ArrayNameOf(input, settings, static_cast<int>(value(7)));
      // Filled before the scatterer's offsets and the rotation are added, so the ILS list shows
      // the change that the ranges alone give. Moving this below them would alter the list.
      line.scat_dx = x;
      line.scat_dy = y;
      line.scat_dz = z;
      line.scat_drot = angle;
      line.du_name = du >= 1 ? settings.strItDUNames[du].Trimmed() : "";
      line.du_amp = NoChange(value(9));
      line.du_phs = NoChange(value(10));
      line.du_antx = NoChange(value(11));
      // The list offsets of a stepped scatterer are feet already.
      if (adds_offsets) {
        x += pass.offsets.dx;
        y += pass.offsets.dy;
        z += pass.offsets.dz;
        angle += pass.offsets.rot;
      }
      // Comes after the offsets, so the total change is turned, and the scatterer's own angle
      // turns along with it. An angle of 0 skips the trip through sine and cosine and its
      // rounding.
      if (rotation.angle != 0) {
        RotateAboutGridStart(rotation, x, y, rotation.x_start, rotation.y_start);
        angle += rotation.angle;
      }
      const std::string name = IlsCaseBaseName(base, number);
      item.path = input.case_folder + name + "_" + std::to_string(number) + ".dat";
      if (groups) {
        // Unmarked rows stay in use for the whole ILS set; marked rows are then switched off
        // unless they belong to this pass. With B and D marked among A to E, pass 1 gives 1, 1, 1,
        // 0, 1.
        std::fill(steps.bytUse.begin() + 1,
                  steps.bytUse.begin() + static_cast<std::ptrdiff_t>(rows + 1), uint8_t{1});
        const auto first = static_cast<std::size_t>(pass.index);
        for (std::size_t k = 1; k <= std::size_t{settings.bytItScatTotal} && k < selection.size();
             ++k)
          steps.bytUse[selection[k]] =
              first <= k && k <= first + settings.bytScatGroupSize - 1 ? 1 : 0;
      }
      steps.dblItX = x;
      steps.dblItY = y;
      steps.dblItHeight = z;
      steps.dblItT = angle;
      steps.dblItFacX = static_cast<float>(fx);
      steps.dblItFacY = static_cast<float>(fy);
      steps.dblItFacT = static_cast<float>(rot);
      steps.strItArray = line.array_name;
      steps.strElemPair = line.du_name;
      steps.dblItFacAmp = line.du_amp;
      steps.dblItFacPhs = line.du_phs;
      steps.dblItFacAntX = line.du_antx;
      line.case_path = item.path;
      // One case may give several lines or just one, depending on the option bits, so line and
      // case numbers need not run together.
      for (std::string& text : IlsSetCaseLines(line, settings.intItOptions, delimiter))
        set.list_lines.push_back(std::move(text));
    } else {
      // The X boxes mean north and the Y boxes east in this form, so east comes from level 4 and
      // north from level 5.
      auto east = static_cast<float>(NoChange(value(4)) * f);
      auto north = static_cast<float>(NoChange(value(5)) * f);
      double z = NoChange(value(3)) * f;
      double angle = NoChange(value(6));
      // The list's second field is the table's first offset column, north in these kinds.
      if (adds_offsets) {
        north += pass.offsets.dx;
        east += pass.offsets.dy;
        z += pass.offsets.dz;
        angle += pass.offsets.rot;
      }
      if (rotation.angle != 0) {
        // East takes the place of the first axis, so the angle runs from north toward east, and
        // the Y start goes with east.
        RotateAboutGridStart(rotation, east, north, rotation.y_start, rotation.x_start);
        angle += rotation.angle;
      }
      std::string name = VorCaseBaseName(base, number) + "_" + std::to_string(number);
      // The scatterer's name becomes part of the file name here, which is why the names were
      // checked before the walk.
      if (!pass.name.empty() && stepping)
        name += "_" + pass.name;
      item.path = input.case_folder + name + ".dat";
      if (groups) {
        const auto first = static_cast<std::size_t>(pass.index);
        for (std::size_t row = 1; row <= rows; ++row)
          steps.bytUse[row] = first <= row && row <= first + settings.bytScatGroupSize - 1 ? 1 : 0;
      }
      // Filled after the offsets and the rotation, so unlike the ILS list this one shows the final
      // change.
      line.scat_dx = east;
      line.scat_dy = north;
      line.scat_dz = z;
      line.scat_drot = angle;
      // The list line gets the raw pass value, which is 999999 when the maximum range isn't
      // iterated.
      line.max_range = value(13);
      steps.dblItX = east;
      steps.dblItY = north;
      steps.dblItHeight = z;
      steps.dblItT = angle;
      line.case_path = item.path;
      for (std::string& text : VorSetCaseLines(line, settings.intItOptions, delimiter))
        set.list_lines.push_back(std::move(text));
    }
    set.cases.push_back(std::move(item));
    ++number;
  });

  // What was not iterated is stored as zeros.
  struct Stored {
    // Ties a range to the three settings it is stored in, so that one loop can clear them.
    IterationRange range;
    double *start, *stop, *step;
  };
  const Stored stored[] = {
      {scat_x, &settings.dblItScatXStart, &settings.dblItScatXStop, &settings.dblItScatXInc},
      {scat_y, &settings.dblItScatYStart, &settings.dblItScatYStop, &settings.dblItScatYInc},
      {scat_z, &settings.dblItScatZStart, &settings.dblItScatZStop, &settings.dblItScatZInc},
      {scat_angle, &settings.dblItScatAngleStart, &settings.dblItScatAngleStop,
       &settings.dblItScatAngleInc},
      {fac_x, &settings.dblItFacXStart, &settings.dblItFacXStop, &settings.dblItFacXInc},
      {fac_y, &settings.dblItFacYStart, &settings.dblItFacYStop, &settings.dblItFacYInc},
      {fac_rot, &settings.dblItFacRotStart, &settings.dblItFacRotStop, &settings.dblItFacRotInc},
  };
  // Runs last because the ranges and the turning point were formed from these settings. A panel
  // range typed as 999999 three times counts as not iterated too. The DU and maximum range
  // settings are not in this table and keep their values.
  for (const Stored& entry : stored)
    if (entry.range.NotIterated())
      *entry.start = *entry.stop = *entry.step = 0;
  return set;
}

} // namespace tessaly
