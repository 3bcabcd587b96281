// Two helpers on the files of a VOR run: the segment list of a plot file, and the result
// listing rewritten with its numbers in plain notation (the original kept as <base>.org).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

// bytNumSegs := the number of segments of the plot file `strFile` and bytSegs the segment
// number of each (bytSegs[0] unused, as the segments count from 1); 0 segments when the
// file is missing, its name empty or its first line lacks "Output File". A damaged file
// ends the reading quietly with what was read.
void getSegsFromOutFile(const std::string& strFile, uint8_t& bytNumSegs,
                        std::vector<uint8_t>& bytSegs);

// Rewrites the listing `<folder>/<base>.PRN` (strFile with its last three characters
// replaced) with every E-notation value as a plain number with six decimals, keeping the
// original as `<folder>/<base>.org`; the listing is replaced in one step, so it is never
// lost. Each "ERR" line is left out and handed to `report_error_line` (trimmed). strFile
// becomes the listing's path. False when the rewrite did not take place; `failure` then
// names the file that could not be read or written and why (empty for a missing listing).
bool ConvertSciNotToStandNot(std::string& strFile,
                             const std::function<void(const std::string&)>& report_error_line,
                             std::string& failure);

} // namespace tessaly
