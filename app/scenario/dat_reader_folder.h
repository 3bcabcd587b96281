// The scatterer folder a scenario file names ("SD" record) and the files it keeps.
#pragma once

#include <string>

namespace tessaly {

// The named folder when it holds at least one file, else the program's "para" folder. A
// path with a dot that names no existing folder (a file's path) is cut to its folder; a
// folder whose name holds a dot (a version number) stays.
std::string ChooseScatterFolder(const std::string& candidate, const std::string& program_folder);

// What the scatterer table shows as a scatterer file's description: the text after the
// first blank of the file's first line, trimmed (the whole line when it has no blank);
// "[Not Avial]" when the folder holds no such file.
std::string ScatterFileDescription(const std::string& scatter_folder, const std::string& file_name);

} // namespace tessaly
