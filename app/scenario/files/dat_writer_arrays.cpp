/*
 * Builds the array blocks of an ILS scenario file from the array's parameter file, a .gdu for the
 * glide slope and a .ldu otherwise. That file is read once from top to bottom, and each block goes
 * out as heading, count line, position line, element lines and pattern, first for the course array
 * and then, if a CL line turns up, for the clearance array. Element lines are copied, or go
 * through StepElements when an iteration steps them. Reading only moves forward here, so the order
 * of the Next() calls must match the file.
 */
#include "scenario/files/dat_writer_arrays.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/text_basics.h"
#include "scenario/files/dat_writer_element_step.h"
#include "scenario/files/dat_writer_input.h"
#include "scenario/files/dat_writer_lines.h"
#include "scenario/files/dat_writer_patterns.h"

namespace tessaly {
namespace {

// Bits of intItOptions, tested together as 12288; either one alone, say 8192, turns on the stepped
// element lines.
constexpr int16_t kStepAmplitudes = 4096;
constexpr int16_t kStepPhases = 8192;
constexpr int16_t kStepLocalizerElementX = 64; // bit of intScatRefBits

bool StartsWith(std::string_view line, std::string_view start) {
  // substr stops at the end of a short line, so a line shorter than the start compares unequal and
  // nothing is thrown.
  return line.substr(0, start.size()) == start;
}

bool OpensClearanceBlock(std::string_view line) {
  const std::string trimmed = TrimBlanks(line);
  return StartsWith(trimmed, "CL");
}

struct ArrayPlace {
  double x, y, z, rotation_deg; // display length unit, degrees
};

// The step is added in display units, and the sum is converted to feet only when the line is
// written: a step of 10 on an X of 300 metres gives 310, written as 1017.06. The height has no
// step, and the rotation stays in degrees.
ArrayPlace CoursePlace(const IlsWriteContext& context) {
  const ScenarioRecord& s = context.input.shared.udtScenario;
  const DatFileSteps& steps = context.input.steps;
  return {steps.dblItFacX + s.CourseArrayX, steps.dblItFacY + s.CourseArrayY, s.CourseArrayZ,
          steps.dblItFacT + s.CourseArrayRotationDeg};
}

// Takes the same steps as the course array, so both move together and keep their offsets from each
// other.
ArrayPlace ClearancePlace(const IlsWriteContext& context) {
  const ScenarioRecord& s = context.input.shared.udtScenario;
  const DatFileSteps& steps = context.input.steps;
  return {steps.dblItFacX + s.ClearanceArrayX, steps.dblItFacY + s.ClearanceArrayY,
          s.ClearanceArrayZ, steps.dblItFacT + s.ClearanceArrayRotationDeg};
}

// The position line of an array: the readers split it at blanks, so a number that fills its
// field would join the one before it, and one wider than the first field would be cut. Such
// a number is refused, naming the block, the field and the text.
class PlaceLine {
public:
  PlaceLine(std::string first, const char* block, std::string_view mask)
      : line_(std::move(first)), line_name_(std::string(block) + " array position line"),
        mask_(mask) {}

  PlaceLine& First(double value, int width, std::string_view what) {
    line_ += FirstValueIn(value, mask_, width, what, line_name_);
    return *this;
  }
  PlaceLine& Then(double value, int width, std::string_view what,
                  std::optional<std::string_view> mask = std::nullopt) {
    line_ += ValueAfterBlank(value, mask.value_or(mask_), width, what, line_name_);
    return *this;
  }
  // Refers to the line held in this object, so a chain on a temporary has to copy it in the same
  // statement, as the two callers do by returning a string.
  const std::string& Text() const { return line_; }

private:
  std::string line_;
  std::string line_name_;
  // Only a view, so the mask text must outlive the object, as the literals passed here do.
  std::string_view mask_;
};

// Glide-slope position line; the clearance block writes its height in 13.
std::string GlideSlopePlaceLine(const ArrayPlace& place, double f, int z_width, const char* block) {
  return PlaceLine("", block, "#####0.00#")
      .First(place.x * f, 13, "X (ft)")
      .Then(place.y * f, 10, "Y (ft)")
      .Then(place.z * f, z_width, "Z (ft)")
      .Then(place.rotation_deg, 10, "rotation (degrees)")
      .Text();
}

std::string LocalizerPlaceLine(const ArrayPlace& place, double f, uint8_t random_du_errors,
                               const char* block) {
  return PlaceLine("   ", block, "#####0.00")
      .First(place.x * f, 10, "X (ft)")
      .Then(place.y * f, 10, "Y (ft)")
      .Then(place.z * f, 10, "Z (ft)")
      .Then(place.rotation_deg, 10, "rotation (degrees)")
      .Then(random_du_errors, 5, "random error setting", "0")
      .Text();
}

// Items 1 to 4 of a clearance count line: count, spacing, amplitude and phase units.
std::string ClearanceCountItems(const std::string& count_line) {
  // Whatever follows the fourth item is dropped; the localizer block adds the panel's width and
  // separation after these. Items that fit their widths take 6 + 15 + 7 + 7 = 35 columns.
  return PadToWidth(ParameterFile::Item(count_line, 1), 6) +
         PadToWidth(ParameterFile::Item(count_line, 2), 15) +
         PadToWidth(ParameterFile::Item(count_line, 3), 7) +
         PadToWidth(ParameterFile::Item(count_line, 4), 7);
}

void CopyLines(ParameterFile& file, long count, std::string& out) {
  for (long i = 0; i < count; ++i)
    AppendLine(out, file.Next("all its element lines"));
}

class ArrayBlockWriter {
public:
  explicit ArrayBlockWriter(IlsWriteContext& context)
      : context_(context), scenario_(context.input.shared.udtScenario),
        iter_(context.input.shared.udtIterSettings), f_(context.feet_per_unit),
        currents_stepped_((iter_.intItOptions & (kStepAmplitudes | kStepPhases)) != 0) {}

  void WriteGlideSlope() {
    ParameterFile file = Open(".gdu");
    // The first line is read only to get past it; the CO line written out is the second.
    file.Next("its CO line");
    AppendLine(Out(), file.Next("its CO line"));
    const std::string count_line = file.Next("its count line");
    const long count = file.WholeNumber(ParameterFile::Item(count_line, 1), 0, 255);
    AppendLine(Out(), "    " + TrimBlanks(count_line) + "    " + context_.array_name);
    AppendLine(Out(), GlideSlopePlaceLine(CoursePlace(context_), f_, 10, "course"));
    std::optional<std::string> clearance_line;
    if (currents_stepped_)
      clearance_line = StepElements(file, ElementBlock::GlideSlopeCourse, count_line);
    else
      CopyLines(file, count, Out());
    WriteGlideSlopePattern(context_, PatternBlock::Course);

    // StepElements may already have read the CL line and returned it. Reading again in that case
    // would take the line after it, so the next line is fetched only when none came back.
    if (!clearance_line && !file.AtEnd()) {
      std::string next = file.Next("its CL line");
      if (OpensClearanceBlock(next))
        clearance_line = next;
    }
    if (!clearance_line)
      return;
    AppendLine(Out(), *clearance_line);
    const std::string clearance_count = file.Next("its clearance count line");
    const long clearance_elements =
        file.WholeNumber(ParameterFile::Item(clearance_count, 1), 0, 255);
    AppendLine(Out(), ClearanceCountItems(clearance_count) + "    " + context_.array_name);
    AppendLine(Out(), GlideSlopePlaceLine(ClearancePlace(context_), f_, 13, "clearance"));
    if (currents_stepped_)
      StepElements(file, ElementBlock::Clearance, clearance_count);
    else
      CopyLines(file, clearance_elements, Out());
    WriteGlideSlopePattern(context_, PatternBlock::Clearance);
  }

  void WriteLocalizer() {
    ParameterFile file = Open(".ldu");
    file.Next("its CO line");
    std::string co_line = file.Next("its CO line");
    // One CM line may stand where the CO line is expected; it is skipped and not written.
    if (StartsWith(co_line, "CM"))
      co_line = file.Next("its CO line");
    AppendLine(Out(), co_line);
    // The count is not turned into a number here: the plain copy below runs to the CL line or the
    // end of the file instead of counting lines.
    const std::string count_line = file.Next("its count line");
    AppendLine(Out(), count_line + "    " + context_.array_name);
    AppendLine(Out(),
               LocalizerPlaceLine(CoursePlace(context_), f_, scenario_.RandomDuErrors, "course"));

    // The element X step concerns the course array alone. With intItOptions 0 and intScatRefBits
    // 64 the course lines are stepped, while the clearance lines further down are copied.
    const bool course_stepped =
        currents_stepped_ || (iter_.intScatRefBits & kStepLocalizerElementX) != 0;
    std::optional<std::string> clearance_line;
    if (course_stepped) {
      clearance_line = StepElements(file, ElementBlock::LocalizerCourse, count_line);
      if (!clearance_line && !file.AtEnd()) {
        std::string next = file.Next("its CL line");
        if (OpensClearanceBlock(next))
          clearance_line = next;
      }
    } else {
      while (!file.AtEnd()) {
        std::string line = file.Next("its element lines");
        if (StartsWith(line, "CL")) {
          clearance_line = line;
          break;
        }
        AppendLine(Out(), line);
      }
    }
    // The course pattern has to precede the CL line, which may have been read by now;
    // clearance_line holds it back until the course block is complete.
    WriteLocalizerPattern(context_, PatternBlock::Course);
    if (!clearance_line)
      return;

    AppendLine(Out(), *clearance_line);
    const std::string clearance_count = file.Next("its clearance count line");
    const ClearancePanelTexts& panel = context_.input.panel;
    AppendLine(Out(), ClearanceCountItems(clearance_count) +
                          PadToWidth(TrimBlanks(panel.clearance_width), 10) +
                          PadToWidth(TrimBlanks(panel.clearance_separation), 10) + "    " +
                          context_.array_name);
    AppendLine(Out(), LocalizerPlaceLine(ClearancePlace(context_), f_, scenario_.RandomDuErrors,
                                         "clearance"));
    if (currents_stepped_) {
      StepElements(file, ElementBlock::Clearance, clearance_count);
    } else {
      while (!file.AtEnd())
        AppendLine(Out(), file.Next("its element lines"));
    }
    WriteLocalizerPattern(context_, PatternBlock::Clearance);
  }

private:
  std::string& Out() { return context_.out; }

  ParameterFile Open(const char* extension) {
    return ParameterFile(context_.input.program_folder, context_.array_name + extension);
  }

  std::optional<std::string> StepElements(ParameterFile& file, ElementBlock block,
                                          const std::string& count_line) {
    return WriteSteppedElementLines(
        file, {block, count_line, context_.input.steps, iter_.intItOptions, context_.carrier_mhz},
        Out());
  }

  IlsWriteContext& context_;
  ScenarioRecord& scenario_;
  const IterSettings& iter_;
  double f_;
  // Has to stay declared below iter_: members are initialised in the order declared, and this
  // one's initialiser reads iter_.
  bool currents_stepped_;
};

} // namespace

// Every kind but the glide slope is written as a localizer, so the caller must come here with ILS
// kinds only.
void WriteArrayBlocks(IlsWriteContext& context) {
  ArrayBlockWriter writer(context);
  if (context.input.shared.udtScenario.NavaidType == kNavaidGlideSlope)
    writer.WriteGlideSlope();
  else
    writer.WriteLocalizer();
}

} // namespace tessaly
