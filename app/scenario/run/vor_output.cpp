/*
 * Converts the listing of a VOR run into the .PTS file for plotting. ConvertVorResult builds a
 * request from the panel, or from the stored plot settings when silent, and reads the listing.
 * ComposeVorPlotFile then makes the whole text in memory, passing over the listing once for the
 * field maximum, if a field is plotted, and once for the points. Errors in the listing arrive as
 * exceptions and end as a failure text, so the plot file is written only from a complete
 * conversion. For RNAV flights, GetRnavSegmentOffsets turns distances within a leg into distances
 * to the end of the selected route.
 */
#include "scenario/run/vor_output.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "common/atomic_file.h"
#include "common/file_resolver.h"
#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/text_basics.h"
#include "common/text_fields.h"
#include "common/text_lines.h"
#include "navaid/vor_segment_file.h"
#include "scenario/run/vor_output_listing.h"

namespace tessaly {
namespace {

constexpr int kMaxSegments = 50;
constexpr int kValueWidth = 13;
// As wide as the title "   Seg  Pts   Position", so the value columns start at the same place in
// the titles, the units and the point rows.
constexpr int kPositionWidth = 22;
// Shorter than a value column, so that neighbouring legends stay apart.
constexpr std::size_t kLegendLength = 10;
// Field strengths below this ratio are shown at the floor of -140 dB.
constexpr double kSmallestRatio = 1e-7;
constexpr double kFloorDb = -140;
constexpr double kRadiansPerDegree = 0.017453292519943278;

// Output 0 is the bearing error, which is plotted in degrees as it stands. The other outputs are
// field strengths and are divided by the maximum.
bool IsFieldTrace(uint8_t trace_output) { return trace_output != 0; }

std::string DefaultLegend(uint8_t trace_output) {
  switch (trace_output) {
  case 0:
    return "Brg Error";
  case 1:
    return "Dir Field";
  case 2:
    return "Sct Field";
  default:
    return "Tot Field";
  }
}

std::vector<int> TracesOn(const PlotSettings& plot) {
  std::vector<int> traces;
  // The per-trace arrays of the plot settings are used from index 1 to 4.
  for (int trace = 1; trace <= 4; ++trace)
    if (plot.bytTraceOn[trace] != 0)
      traces.push_back(trace);
  return traces;
}

void AddLine(std::string& bytes, std::string_view line) {
  bytes += line;
  bytes += "\r\n";
}

// A point on a radial (degrees from north) at a distance, in east/north coordinates.
struct PlanePoint {
  double x;
  double y;
};
PlanePoint OnRadial(double radial_deg, double distance) {
  // Radials run clockwise from north, while cosine and sine expect an angle counterclockwise from
  // east. Radial 0 becomes 90 degrees and points along y; radial 90 becomes 0 and points along x.
  const double angle = (90 - radial_deg) * kRadiansPerDegree;
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

double LegLength(const VorSegmentEnds& ends) {
  const PlanePoint start = OnRadial(ends.start_radial_deg, ends.start_distance_nmi);
  const PlanePoint end = OnRadial(ends.end_radial_deg, ends.end_distance_nmi);
  // The straight line between the two ends: from 3 nmi on radial 0 to 4 nmi on radial 90 is 5 nmi.
  return std::hypot(end.x - start.x, end.y - start.y);
}

double PlotValue(double value, uint8_t trace_output, double normaliser, bool decibels) {
  if (!IsFieldTrace(trace_output))
    return value;
  // Reached when the maximum of the plotted fields is zero. ComposeVorPlotFile catches the
  // exception and reports its text as the failure.
  if (normaliser == 0)
    throw VorListingError("Division by zero");
  const double ratio = value / normaliser;
  if (!decibels)
    return ratio;
  // The floor meets the curve without a step, as 20 * log10(1e-7) is -140, and it keeps a ratio of
  // zero away from the logarithm. Half the maximum gives about -6 dB.
  return ratio > kSmallestRatio ? 20 * std::log10(ratio) : kFloorDb;
}

int FlightTypeCode(const std::array<bool, 4>& options) {
  // The first option set wins and gives 1 to 3. The fourth is not looked at, so it gives 0 just as
  // no choice does.
  for (int option = 0; option < 3; ++option)
    if (options[static_cast<std::size_t>(option)])
      return option + 1;
  return 0;
}

int SelectedCount(const VorSegmentChoice& choice) {
  int count = 0;
  for (const bool selected : choice.lstPlotTypeSelected)
    count += selected ? 1 : 0;
  return std::min(count, kMaxSegments);
}

void TakeTraceTexts(PlotSettings& plot, const VorOutputPanel& panel) {
  static constexpr std::pair<std::string_view, uint8_t> kOutputs[] = {
      {"Br", 0}, {"Di", 1}, {"Sc", 2}, {"To", 3}};
  for (int trace = 1; trace <= 4; ++trace) {
    // The panel counts its traces from 0, the plot settings from 1.
    const auto index = static_cast<std::size_t>(trace - 1);
    plot.strLegend[trace] = TrimBlanks(panel.legend_texts[index]).substr(0, kLegendLength);
    const std::string output = TrimBlanks(panel.output_texts[index]);
    // The first two letters decide the output. A text that matches none of them leaves the trace's
    // earlier output in place.
    for (const auto& [prefix, code] : kOutputs)
      if (output.starts_with(prefix))
        plot.bytTraceOutput[trace] = code;
  }
}

// The offsets of the selected entries in list order, one per converted segment.
std::vector<double> SelectedOffsets(const VorOutputPanel& panel) {
  // The offsets come with one entry per list entry, unselected ones included. Dropping those makes
  // the index agree with the running number of the converted segment.
  const std::vector<double> offsets = GetRnavSegmentOffsets(panel);
  std::vector<double> selected;
  for (std::size_t entry = 0; entry < offsets.size(); ++entry)
    if (panel.choice.lstPlotTypeSelected[entry])
      selected.push_back(offsets[entry]);
  return selected;
}

} // namespace

std::vector<VorSegmentEnds> SegmentEndsOfTables(const VorSegmentTables& tables, std::size_t entries,
                                                uint8_t bytDistUnits) {
  const double nmi_per_unit = NmiPerRangeUnit(bytDistUnits);
  // Entries beyond the table's rows get no ends, which keeps the loop inside the arrays.
  const std::size_t rows = std::min(entries, static_cast<std::size_t>(VorSegmentTables::kRows));
  std::vector<VorSegmentEnds> ends(rows);
  for (std::size_t r = 0; r < rows; ++r)
    ends[r] = {tables.dblSegStartRadial[r], tables.dblSegStartRange[r] * nmi_per_unit,
               tables.dblSegEndRadial[r], tables.dblSegEndRange[r] * nmi_per_unit};
  return ends;
}

std::vector<double> GetRnavSegmentOffsets(const VorOutputPanel& panel) {
  const std::vector<bool>& selected = panel.choice.lstPlotTypeSelected;
  std::vector<double> offsets(selected.size(), 0.0);
  // Walks from the last entry to the first, so that sum holds the length of the selected legs
  // flown later. Selected legs of 2, 3 and 4 nmi get the offsets 7, 4 and 0. An unselected entry
  // keeps 0 and adds nothing.
  double sum = 0;
  for (std::size_t entry = selected.size(); entry-- > 0;) {
    if (!selected[entry])
      continue;
    offsets[entry] = sum;
    // An entry without known ends still gets its offset but adds no length for the entries before
    // it.
    if (entry < panel.entry_ends.size())
      sum += LegLength(panel.entry_ends[entry]);
  }
  return offsets;
}

ComposedFile ComposeVorPlotFile(const std::vector<std::string>& listing,
                                const VorPlotRequest& request, const PlotSettings& plot) {
  ComposedFile file;
  const std::vector<int> traces = TracesOn(plot);
  std::string& out = file.bytes;
  AddLine(out, "   Data File:  " + request.base + "     Output File:  " + request.base);
  // The count of value columns: a reader takes this many columns from every point row.
  AddLine(out, "   Flight Segments:  " + FormatWithPattern(request.segment_count, "#0") +
                   "      Traces:  " + FormatWithPattern(static_cast<double>(traces.size()), "0"));
  AddLine(out, "");
  std::string titles = "   Seg  Pts   Position";
  std::string units = PadToWidth(request.position_in_degrees ? "(deg)" : "(nmi)", kPositionWidth);
  uint8_t field_mask = 0;
  for (const int trace : traces) {
    const uint8_t output = plot.bytTraceOutput[trace];
    const std::string legend = plot.strLegend[trace].Trimmed();
    titles += PadToWidth(legend.empty() ? DefaultLegend(output) : legend, kValueWidth);
    units += PadToWidth(!IsFieldTrace(output) ? "(deg)"
                        : request.decibels    ? "(dB)"
                                              : "(mag)",
                        kValueWidth);
    // One bit per plotted field trace: field traces 1 and 3 give 1 + 4 = 5. Bearing error traces
    // stay out, since degrees must not count towards the field maximum.
    if (IsFieldTrace(output))
      field_mask |= static_cast<uint8_t>(1 << (trace - 1));
  }
  AddLine(out, titles);
  AddLine(out, units);
  try {
    // One maximum is taken over the requested segments together, so their curves stay comparable.
    // With no field trace there is nothing to search for, and 1.0 is not used.
    const double normaliser =
        field_mask != 0
            ? FindMaxFieldStrength(listing, request.segment_count, field_mask, plot.bytTraceOutput)
            : 1.0;
    VorListingReader reader(listing);
    reader.SkipToFirstSegment();
    for (int segment = 1; segment <= request.segment_count; ++segment) {
      const int points = reader.BeginSegment();
      AddLine(out, "   " + PadLeftToWidth(FormatWithPattern(segment, "#0"), 5) +
                       FormatWithPattern(points, "##0"));
      const auto k = static_cast<std::size_t>(segment - 1);
      // Only RNAV positions are shifted. With an offset of 4, a point 1.5 nmi from the end of its
      // leg is written as 5.500.
      const double offset =
          request.flight_type_code == kVorFlightRnav && k < request.segment_offsets.size()
              ? request.segment_offsets[k]
              : 0.0;
      for (int point = 0; point < points; ++point) {
        const std::vector<double> row = reader.PointRow();
        std::string line =
            PadToWidth(FormatWithPattern(row.at(0) + offset, "######0.000"), kPositionWidth);
        for (const int trace : traces) {
          const uint8_t output = plot.bytTraceOutput[trace];
          const auto column = static_cast<std::size_t>(ListingColumn(output));
          // ListingColumn counts from 1. A row too short for the wanted output ends the conversion
          // instead of being read past its end.
          if (column > row.size())
            throw VorListingError("Subscript out of range");
          line += PadToWidth(
              FormatWithPattern(PlotValue(row[column - 1], output, normaliser, request.decibels),
                                "0.000E+00"),
              kValueWidth);
        }
        AddLine(out, line);
      }
      reader.EndSegment();
    }
  } catch (const std::exception& error) {
    // Drops the header and the rows already composed, so a failure carries no partial text.
    file.bytes.clear();
    file.failure = error.what();
    return file;
  }
  AddLine(out, "[plot parameters]");
  return file;
}

VorOutputOutcome ConvertVorResult(SharedState& state, const std::string& strFilename,
                                  const VorOutputPanel& panel, bool silent) {
  VorOutputOutcome outcome;
  PlotSettings& plot = state.udtPlotSettings;
  VorPlotRequest request;
  // Taken from the panel even when silent, although the flight type then comes from the plot
  // settings.
  request.position_in_degrees = panel.optFlightTYpe[0];
  request.decibels = panel.decibels;
  // A silent conversion covers one segment, leaves legends and outputs as stored, and does not
  // check for the file first; a missing listing still fails below.
  if (silent) {
    request.segment_count = 1;
    request.flight_type_code = plot.bytVorFlightType;
  } else {
    std::error_code error;
    // The error_code overload reports a path that cannot be examined as not existing instead of
    // throwing.
    if (strFilename.empty() ||
        !std::filesystem::exists(ResolveCaseInsensitive(strFilename), error)) {
      outcome.result = VorOutputResult::FileError;
      return outcome;
    }
    request.segment_count = SelectedCount(panel.choice);
    if (request.segment_count == 0) {
      outcome.result = VorOutputResult::NoSegments;
      return outcome;
    }
    request.flight_type_code = FlightTypeCode(panel.optFlightTYpe);
    // This changes the shared plot settings, so it comes after the checks: a call refused above
    // leaves them as they were.
    TakeTraceTexts(plot, panel);
  }
  // SelectedCount stops at 50, so the count fits in a byte. It is also set when the conversion
  // fails later on.
  outcome.bytConvertedSegCount = static_cast<uint8_t>(request.segment_count);
  if (request.flight_type_code == kVorFlightRnav)
    request.segment_offsets = SelectedOffsets(panel);

  request.base = TrimBlanks(FileNameFromPath(strFilename, 0));
  const std::filesystem::path folder = FolderFromPath(strFilename);
  const auto listing = ReadTextLines(ResolveInFolder(folder, request.base + ".PRN"));
  // Set in advance so that each early return below reports a failure; only a completed write
  // replaces it.
  outcome.result = VorOutputResult::Failed;
  if (!listing) {
    outcome.failure = "File not found";
    return outcome;
  }
  const ComposedFile plot_file = ComposeVorPlotFile(*listing, request, plot);
  if (!plot_file.ok()) {
    outcome.failure = plot_file.failure;
    return outcome;
  }
  // A failed write puts its reason into outcome.failure, and the result stays Failed.
  if (!WriteFileAtomically(folder / (request.base + ".PTS"), plot_file.bytes, outcome.failure))
    return outcome;
  outcome.result = VorOutputResult::Written;
  return outcome;
}

} // namespace tessaly
