// The scatterer folder a scenario file names ("SD" record) and the files it keeps.
#pragma once

#include <string>

namespace tessaly {

// The named folder when it holds at least one file, else the program's "para" folder. A
// path with a dot that names no existing folder (a file's path) is cut to its folder; a
// folder whose name holds a dot (a version number) stays. A relative folder is looked for
// beside the scenario file first, so that a scenario travels with its scatterer files.
std::string ChooseScatterFolder(const std::string& candidate, const std::string& program_folder,
                                const std::string& scenario_file = "");

// A relative scatterer folder taken beside the scenario file when it exists there; any other
// folder as it stands.
std::string ScatterFolderBesideScenario(const std::string& folder,
                                        const std::string& scenario_file);

// The scatterer folder of a scenario whose file names none (the VOR and TACAN forms): the
// scenario's own folder when it holds a scatterer file, else the program's "para" folder.
std::string UnnamedScatterFolder(const std::string& scenario_file,
                                 const std::string& program_folder);

// What the scatterer table shows as a scatterer file's description: the second quoted text
// of a first line with exactly four double quotes (the plate editor's header), without its
// quotes; else the text after the first blank of the first line, trimmed (the whole line
// when it has no blank); "[Not Avial]" when the folder holds no such file.
std::string ScatterFileDescription(const std::string& scatter_folder, const std::string& file_name);

} // namespace tessaly
