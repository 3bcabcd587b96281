#include "scenario/validation/plot_comparison.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "plots/plot_reader_steps.h"
#include "scenario/files/dat_reader_lines.h"

namespace tessaly {
namespace {

constexpr uint8_t kCdiDigital = 0;
constexpr uint8_t kCdiAnalog = 1;
constexpr uint8_t kFlag = 2;
constexpr uint8_t kCsbStrength = 3;
constexpr uint8_t kSboStrength = 4;
constexpr uint8_t kNoQuantity = 0xFF; // the flight variable under a heading of no unit

std::string Field(const std::string& line, int index) {
  std::string text = line;
  return GetField(text, index, " ");
}

// The number at the start of a field as the plot file holds it (with the separator of the
// locale it was written under): single precision.
float FieldNumber(const std::string& line, int index) {
  return static_cast<float>(ItemLeading(Field(line, index)));
}

int FieldCount(const std::string& line, int index) {
  return static_cast<int>(std::lround(FieldNumber(line, index)));
}

PlotComparison Differ(const std::string& reason) { return {reason, true}; }

// The two files from their first lines on; a file that ends early stops with PlotFileStop.
PlotComparison CompareLines(LineCursor& reference, LineCursor& fresh, uint8_t navaid_type,
                            const TraceBytes& trace_outputs) {
  reference.Required();
  fresh.Required();
  const std::string reference_counts = reference.Required();
  const std::string new_counts = fresh.Required();
  const int points = FieldCount(reference_counts, 3);
  const int traces = FieldCount(reference_counts, 5);
  if (points != FieldCount(new_counts, 3))
    return Differ("Err: # of points is different");
  if (traces != FieldCount(new_counts, 5))
    return Differ("Err: # of traces is different");

  std::string reference_line;
  std::string new_line;
  do {
    reference_line = reference.Required();
    new_line = fresh.Required();
  } while (!TrimBlanks(reference_line).starts_with("("));

  // Column c (1 = the flight variable) is a unit column when field c of the unit line is a
  // unit; a heading holding a blank takes two fields and shifts the kinds after it.
  std::vector<std::optional<double>> unit_tolerance(static_cast<std::size_t>(traces) + 2);
  for (int column = 1; column <= traces + 1; ++column)
    unit_tolerance[column] = UnitTolerance(Field(reference_line, column));

  // The line after the units is read here; each point's line once, in the loop.
  std::optional<std::string> reference_point = reference.Next();
  std::optional<std::string> new_point = fresh.Next();
  int unit_mismatches = 0;
  for (int point = 1; point <= points; ++point) {
    if (reference_point && reference_point->empty()) {
      reference_point = reference.Next();
      new_point = fresh.Next();
    }
    if (!reference_point || !new_point)
      throw PlotFileStop{};
    for (int column = 1; column <= traces + 1; ++column) {
      const double difference =
          std::fabs(FieldNumber(*reference_point, column) - FieldNumber(*new_point, column));
      if (const std::optional<double> tolerance = unit_tolerance[column]) {
        if (difference > *tolerance && ++unit_mismatches > traces)
          return Differ("Err: Traces differ");
      } else {
        const int trace = column - 1;
        const uint8_t output = trace >= 1 && trace <= 4 ? trace_outputs[trace] : kNoQuantity;
        if (difference > TraceTolerance(output, navaid_type))
          return Differ("Err: Results differ");
      }
    }
    reference_point = reference.Next();
    new_point = fresh.Next();
  }
  return {};
}

} // namespace

double TraceTolerance(uint8_t output_type, uint8_t navaid_type) {
  switch (output_type) {
  case kCdiDigital:
  case kCdiAnalog:
    return 0.01;
  case kFlag:
    return 0.1;
  case kCsbStrength:
  case kSboStrength:
    return IsLocalizerKind(navaid_type) ? 0.001 : 2.0;
  default:
    return 0.0;
  }
}

std::optional<double> UnitTolerance(const std::string& unit) {
  if (unit == "(degrees)")
    return 0.01;
  if (unit == "(feet)" || unit == "(meters)")
    return 0.1;
  if (unit == "(nmi)")
    return 0.02;
  return std::nullopt;
}

PlotComparison ComparePlotFiles(const std::filesystem::path& folder, const std::string& name,
                                uint8_t navaid_type, const TraceBytes& trace_outputs) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos || dot == 0)
    return {};
  const std::string base = name.substr(0, dot);
  const auto reference_lines = ReadTextLines(ResolveInFolder(folder, base + "_DOS.pts"));
  if (!reference_lines)
    return Differ("Err: Reference file missing");
  const auto new_lines = ReadTextLines(ResolveInFolder(folder, base + ".pts"));
  if (!new_lines)
    return Differ("Err: Plot file missing");
  LineCursor reference(*reference_lines);
  LineCursor fresh(*new_lines);
  try {
    return CompareLines(reference, fresh, navaid_type, trace_outputs);
  } catch (const PlotFileStop&) {
    return Differ("Err: Plot file ends early");
  }
}

} // namespace tessaly
