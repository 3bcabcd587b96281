// The centre and plan extents of everything in a VOR-form scatterer file, in feet east (x)
// and north (y) of the file's own station: the reference points about which the scenario
// writers place a group, and the frame of the site plan's outlines.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

constexpr uint8_t kVorScatPlates = 3;
constexpr uint8_t kVorScatCylinders = 4;
constexpr uint8_t kVorScatWires = 5;
// dblX0 of a file that does not exist.
constexpr double kNoVorScatFile = 99999;

// Sets bytVorScatKind from the last three letters of the name (PSC, CSC, WSC; any other
// name leaves it). A missing file, or a path ending in a separator, sets only dblX0 to
// kNoVorScatFile. Otherwise the centre and, per pair given, the extents; a file without
// records gives the centre (0, 0) between the unset extents 9999999 and -9999999.
// Returns "" or, when the file cannot be read, the message
// "'" + what failed + "' in GetScttererCenterVOR"; the outputs then keep their values.
std::string GetScttererCenterVOR(const std::string& strFile, double& dblX0, double& dblY0,
                                 uint8_t& bytVorScatKind, double* dblXmaxIt = nullptr,
                                 double* dblXminIt = nullptr, double* dblYmaxIt = nullptr,
                                 double* dblYminIt = nullptr);

} // namespace tessaly
