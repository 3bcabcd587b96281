// The plot file of a VOR or TACAN run: the chosen flight segments of the result listing,
// one column per trace that is on, field strengths relative to the file's strongest value
// (or in dB), and for an RNAV flight the legs laid end to end.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "panel/panel_link.h"
#include "scenario/files/composed_file.h"

namespace tessaly {

// Ends of one flight segment of the list, as the panel holds them per entry.
struct VorSegmentEnds {
  double start_radial_deg = 0; // degrees from north
  double start_distance_nmi = 0;
  double end_radial_deg = 0;
  double end_distance_nmi = 0;
};

// What the conversion reads of the main window.
struct VorOutputPanel {
  VorSegmentChoice choice;                 // lstPlotType and bytEntrySegment
  std::vector<VorSegmentEnds> entry_ends;  // per list entry
  std::array<std::string, 4> legend_texts; // txtInData(26) to txtInData(29)
  std::array<std::string, 4> output_texts; // txtInData(46) to txtInData(49)
  std::array<bool, 4> optFlightTYpe{};     // Orbital, Radial, RNAV, Fix
  bool decibels = false;                   // optUnits(1)
};

// Flight-type codes of the conversion: 0 Fix, 1 orbital, 2 radial, 3 RNAV.
constexpr int kVorFlightRnav = 3;

// The ends of the first `entries` rows of the panel's segment tables, one per list entry,
// with ranges in nautical miles as the listing's positions are: under a metric length unit
// the tables hold kilometres.
std::vector<VorSegmentEnds> SegmentEndsOfTables(const VorSegmentTables& tables, std::size_t entries,
                                                uint8_t bytDistUnits);

// The offset of every list entry for an RNAV flight: the summed lengths of the selected
// legs after it (the last selected leg gets 0); entries that are not selected add nothing.
std::vector<double> GetRnavSegmentOffsets(const VorOutputPanel& panel);

// What the plot file is made of besides the listing.
struct VorPlotRequest {
  std::string base;                 // the scenario's base name, trimmed
  int segment_count = 0;            // selected segments, in listing order
  int flight_type_code = 0;         // see kVorFlightRnav
  bool position_in_degrees = false; // Orbital chosen: "(deg)", else "(nmi)"
  bool decibels = false;
  std::vector<double> segment_offsets; // offset of the k-th selected segment (RNAV)
};

// Composes the whole plot file from the listing's lines; a listing too short for the
// chosen segments, a value that is no number or a reference level of 0 leaves a failure
// ("Input past end of file", "Type mismatch", "Division by zero").
ComposedFile ComposeVorPlotFile(const std::vector<std::string>& listing,
                                const VorPlotRequest& request, const PlotSettings& plot);

enum class VorOutputResult { Written, FileError, NoSegments, Failed };

struct VorOutputOutcome {
  VorOutputResult result = VorOutputResult::Written;
  std::string failure; // Failed: why, for the message "'" + failure + "' in VOROutput"
  uint8_t bytConvertedSegCount = 0;
};

// Converts `<folder>/<base>.prn` beside the file `strFilename` into `<folder>/<base>.PTS`,
// written whole or not at all. `silent` (the validation window is loaded) converts one
// segment with the flight type the validation set and reads no legend or output box.
// Updates the legends and outputs of the plot settings from the panel.
VorOutputOutcome ConvertVorResult(SharedState& state, const std::string& strFilename,
                                  const VorOutputPanel& panel, bool silent);

} // namespace tessaly
