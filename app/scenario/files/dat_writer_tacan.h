// The TACAN command form of the scenario file, the program's save file of a TACAN
// scenario (no library reads it): system record, the array and element pattern copied from
// the para folder with the station's position, the flight segments and the scatterer list
// with every record moved to its place on the site.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"
#include "scenario/files/composed_file.h"
#include "scenario/files/dat_writer_case.h"

namespace tessaly {

// gridRows[i] is row i + 1 of the scatterer table. strAppPath holds para/<ArrayName>.tdu,
// para/<CourseElementName>.tel and scratch/VORFlight.tmp; strScatDir the scatterer files.
// CoursePatternPoints receives the element file's point count once it is read.
ComposedFile ComposeTacanScenario(const ScenarioRecord& scenario, const IterSettings& iterSettings,
                                  double dblFeetPerUnit, const std::vector<ScatGridRow>& gridRows,
                                  const DatFileSteps& itCase,
                                  const std::filesystem::path& strAppPath,
                                  const std::filesystem::path& strScatDir,
                                  int16_t& CoursePatternPoints);

} // namespace tessaly
