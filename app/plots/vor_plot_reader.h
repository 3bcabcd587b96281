// The reader of run control's VOR plot-point file (segment blocks of observation points, up
// to four traces against azimuth or distance) and the few facts it takes from the VOR
// scenario file and result file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

constexpr int32_t kMaxVorPlotPoints = 60001;
constexpr int kMaxVorSegments = 50;

// The positions and trace values of a VOR plot file, points 0 to 60000.
struct VorPlotBuffers {
  VorPlotBuffers();
  std::vector<float> sngXData;
  std::array<std::vector<float>, 4> sngYData; // traces 1 to 4 at 0 to 3
};

// Reads the file named by strPtsFile and draws; `strFile` names it in the titles. A fix
// flight only fills the bearing errors: the traces shown stay as they are.
void ReadVORPlotFile(PlotTraceModel& model, SharedState& state, const std::string& strFile);

// As ReadVORPlotFile, and gives the flight-inspection trace's slot room for as many points as
// a VOR file holds (the points it has stay). A file that cannot be read to its end (missing,
// a line short or missing, a value that is no number, too many traces, segments or points)
// shows "File Read Error" and changes neither the plot nor the plot settings. Returns whether
// the file was read.
bool ReadVORPlotFileAlt(PlotTraceModel& model, SharedState& state, const std::string& strFile);

// Parses a VOR plot file into the VOR plot block of the plot settings and the buffers. Stops
// silently at the first thing it cannot read, keeping what it got; an empty or missing name
// does nothing but reset the ranges. Returns whether every announced row was read.
bool ReadVORPlotData(SharedState& state, const std::string& strFile, VorPlotBuffers& buffers);

// Test type of the first flight segment of a VOR scenario file: 1 orbital, 2 radial, 3 RNAV;
// 0 for a missing file or no segment; 1 when the file cannot be decoded.
uint8_t GetFlightType(const std::string& strFile);

// Start DME of the first flight segment of the scenario file (nmi); 0 when the file is
// missing or the field is no number.
double VorOrbitRadius(const std::string& strCurrentDatFile);

// Start range of the first segment in the VOR result file beside the scenario file; 0 when
// there is none or the field is no number.
double ReadPrnStartRange(const std::string& strCurrentDatFile);

} // namespace tessaly
