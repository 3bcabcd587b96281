/*
 * Owns the program-wide state and returns a given instance to what a new scenario starts from.
 */
#include "common/shared_state.h"

namespace tessaly {

SharedState& Shared() {
  static SharedState state;
  return state;
}

void ResetSharedRecords(SharedState& state) {
  state.udtAnalysisResult = AnalysisResult{};
  state.udtScenario = ScenarioRecord{};
  state.udtRunSettings = RunSettings{};
  state.udtIterSettings = IterSettings{};
  state.udtPlotSettings = PlotSettings{};

  state.strCurrentDatFile.clear();
  state.strMsfFile.clear();
  state.strItlFile.clear();
  state.strPtsFile.clear();
  state.strItResultsFile.clear();
  state.strDataDir.clear();
  state.strTrackFile.clear();
  state.strOverlayFile.clear();

  state.bytArrayGridIndex = 0;
  // Clears the show-all-scatterers bit too, which a newly built SharedState has set.
  state.lngStateBits = 0;
  state.intDecimalMode = -1;
  state.lngValidateFromMenu = 0;
  ResetScenarioSession(state.udtSession);
}

void ResetScenarioSession(ScenarioSession& session) {
  // Leaves the activation, file-opening and change marks as they are.
  session.bytScenarioFlags = 0;
  session.bytPrevRunType = 0;
}

bool AppendCatalogueName(NameCatalogue& catalogue, uint8_t& count, std::string_view name) {
  if (count >= kCatalogueCapacity)
    return false;
  // Raised before the write because entries start at 1: with a count of 0 the first name goes to
  // entry 1.
  ++count;
  catalogue[count] = name;
  return true;
}

} // namespace tessaly
