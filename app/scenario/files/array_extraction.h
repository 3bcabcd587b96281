// Array files of the para folder met from the other side: the array blocks of a scenario
// file copied into an array file, the clearance values of a localizer array file, the
// range of a user flight profile and the names of the glide-slope array types.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The array file made from the "CO" and "CL" blocks of a scenario file: a "CM" line
// naming it, then each block's header, its count line without the array name and its
// element lines; position lines and pattern tables stay behind.
struct ExtractedArray {
  std::string name;               // the array name, in capitals; empty when there is none
  std::vector<std::string> lines; // the array file's lines
  std::string failure;            // why no array file can be made; empty when it can
};

// `extension` is "LDU" for localizer arrays, "GDU" for glide-slope arrays.
ExtractedArray ExtractArrayBlocks(const std::vector<std::string>& scenario_lines,
                                  const std::string& extension);

// The array file of the para folder that a scenario's arrays are extracted to.
std::string ArrayFileExtension(uint8_t navaid_type);

// Takes the clearance course width and clearance-to-course separation of the localizer
// array file `<program>/para/<strName>.ldu` into the four traces. A file that does not
// begin with a "CM" line, or has no "CL" block, changes nothing. A value that is not a
// number raises the type-mismatch error; the traces keep what they had.
void ReadLocArrayInfo(SharedState& state, const std::string& strName);

// A glide-slope array file read into the scenario's course and clearance arrays (element
// positions in display length units, currents as written and as complex values, the
// capture-effect flag, the clearance values of every trace).
struct GsArrayFileRead {
  uint8_t result = 1;  // 0 read to its end, 1 not opened, 2 reading failed
  std::string failure; // "'<description>' in ReadGSARrayFile" for results 1 and 2
  std::string box38;   // the clearance course width text, when a "CL" block was read
  std::string box41;   // the clearance-to-course separation text
};
GsArrayFileRead ReadGSARrayFile(SharedState& state, const std::string& strPath);

// "Null_Ref" 1, "SB_Ref" 2, "Capt_Eff" 3, "Error" for anything else.
std::string GetGSArray(int varType);

// The flight range of a user flight profile: the header's code keeps its two digits
// apart (coordinate system, reference variable); the start and stop are the largest and
// smallest value of the reference variable (the smallest first unless the code is 0). A
// missing file changes nothing.
void GetUserFlightRange(RunSettings& run, const std::string& strPath);

} // namespace tessaly
