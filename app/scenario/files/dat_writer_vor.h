// The VOR positional form of the scenario file: the VOR library's input and the program's
// save file of a VOR scenario. A site line, the chosen flight segments, then one group per
// row of the scatterer table: a group line and the records of the scatterer's file, each
// moved and turned to its place on the site.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"
#include "scenario/files/composed_file.h"
#include "scenario/files/dat_writer_case.h"

namespace tessaly {

// chosenSegments: the segment number (from 1) of every selected entry of the flight list,
// in list order. gridRows[i] is row i + 1 of the scatterer table. strAppPath holds
// scratch/VORFlight.tmp; strScatDir the scatterer files. A scatterer file that a named row
// lacks fails the whole file ("An error occured. Please check all scatterers" and the path).
ComposedFile ComposeVorScenario(const ScenarioRecord& scenario, const IterSettings& iterSettings,
                                double dblFeetPerUnit, const std::vector<uint8_t>& chosenSegments,
                                const std::vector<ScatGridRow>& gridRows,
                                const DatFileSteps& itCase, const std::filesystem::path& strAppPath,
                                const std::filesystem::path& strScatDir);

} // namespace tessaly
