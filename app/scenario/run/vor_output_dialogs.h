// The VOR result conversion as the user meets it: the panel's choices go in, and a missing
// file, an empty segment choice or a failed conversion is told in a dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scenario/run/vor_output.h"

namespace tessaly {

// What the conversion reads of the main window and its panel now, the ends of the listed
// segments (the lengths of RNAV legs) from the panel's segment tables.
VorOutputPanel ReadVorOutputPanel();

// Converts the listing beside `strFilename` into its plot file. `bytErrFlag`, when given,
// is set to 1 on every failure, and the plot file is then left as it was.
void VOROutput(std::string& strFilename, uint8_t* bytErrFlag = nullptr);

// The listing rewrite in plain notation; an "ERR" line of the listing is shown as
// "Error from Output Data:" with the line below it and sets the run error flag; a listing
// that cannot be read or rewritten is named in a message with the reason.
void ConvertSciNotToStandNot(std::string& strFile);

} // namespace tessaly
