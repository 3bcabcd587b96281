// An obstacle list (comma-separated, three heading lines, one obstacle a line) as a KML
// 2.2 document of point placemarks, for viewing the obstacles on a map.
//
// Fields of an obstacle line, runs of commas counting as one separator:
//   1 name; 2-4 latitude degrees (signed), minutes, seconds; 5-7 longitude the same;
//   8 elevation; 11 type (first description line); 13 obstruction surface; 14 height.
#pragma once

#include <string>
#include <vector>

#include "scenario/files/composed_file.h"

namespace tessaly {

// The KML file's bytes (UTF-8, CR LF), or the failure naming the input and its line.
// Numbers carry a point (commas separate the fields); coordinates are always written with
// a point, as KML readers require, whatever the user locale.
ComposedFile ComposeObstacleKml(const std::vector<std::string>& csv_lines,
                                const std::string& csv_name);

} // namespace tessaly
