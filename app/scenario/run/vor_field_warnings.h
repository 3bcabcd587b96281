// What a VOR run could not compute. The VOR library's plates and cylinders reflect from their
// lit face only: at an observation point behind every lit patch or facet (the shadow and the
// forward scatter), or anywhere when no part faces the station, the scatterer adds nothing,
// and the bearing error there is the one without it. The library warns after the last
// segment's block of the result listing, one warning per scatterer and segment, with the
// stretches of points it missed. The program says so once after the run, keeps the warnings
// in the note beside the scenario (for a study's evaluation and for the plot, which marks the
// stretches) and names each scatterer's file and the stretch in azimuth or distance.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plots/not_computed_bands.h"

namespace tessaly {

// The warnings of a VOR result listing, each as one line in the program's words: the
// listing's warning, the scatterer's file, and its stretches as points and as azimuth
// (orbit) or distance (radial, RNAV), e.g. "WARNING! 42.7 % of reflective plate 1 is not
// facing the system on segment 1.  Part or all of the field is not calculated.  Plate 1 is
// wall.PSC; not computed at points 1-77 (azimuth 0.0 to 76.0 deg), 285-361 (...)."
// `scenario_lines` are the computation input the listing came from.
std::vector<std::string> VorFieldWarnings(const std::vector<std::string>& listing_lines,
                                          const std::vector<std::string>& scenario_lines);

// The stretches that warnings of VorFieldWarnings name, in their order.
std::vector<VorNotComputedStretch>
VorNotComputedStretches(const std::vector<std::string>& warnings);

// The listing the VOR library writes beside `scenario`.
std::filesystem::path VorListingPath(const std::string& scenario);

// After a VOR computation of `scenario`: reads the result listing beside it, writes the
// warnings into the note beside the scenario, or removes an earlier note when there are none;
// returns the warnings. A note that cannot be written is reported in `error`.
std::vector<std::string> RecordVorFieldWarnings(const std::string& scenario, std::string& error);

// The message of a VOR run with such warnings: the case's name, the warnings, and what they
// mean for its bearing errors.
std::string VorFieldWarningsMessage(const std::string& scenario,
                                    const std::vector<std::string>& warnings);

} // namespace tessaly
