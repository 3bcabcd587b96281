// The plot-point files the approach plot window steps through with PgUp and PgDn: the
// ".pts" files of the scenario's folder in name order, ignoring case.
#pragma once

#include <string>

namespace tessaly {

// The plot-point file after (forward non-zero) or before the one named like the scenario
// file, wrapping around; the first (forward) or the last (back) when the scenario has none
// there; "" when the folder holds no plot-point file.
std::string StepPtsFile(const std::string& strCurrentDatFile, int forward);

// The scenario file that belongs to a plot-point file: same folder and name, ".dat".
std::string ScenarioOfPtsFile(const std::string& strPtsFile);

// A plot-point file as the window's file label shows it: shortened to 30 characters, or
// its bare file name when even that is longer.
std::string ShownPtsName(const std::string& strPtsFile);

} // namespace tessaly
