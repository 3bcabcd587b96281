// The program-wide records, paths, state bits and name catalogues of the main program.
// The program owns one instance (`Shared()`); every window reads and writes it on the
// user-interface thread. Tests build their own instance and pass it where needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "common/indexed_table.h"
#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

// Bits of `lngStateBits`.
constexpr int32_t kStateComputing = 1;
constexpr int32_t kStateStopRequested = 2;
constexpr int32_t kStateKeepFlightValues = 4;
constexpr int32_t kStateZoomedByHand = 8;
constexpr int32_t kStateShowAllScatterers = 128;
constexpr int32_t kStateShowToolTips = 256;

// How a Boolean is stored as a number: True is -1.
constexpr int16_t BooleanValue(bool value) { return value ? -1 : 0; }

// Element and array names of the parameter folder: at most 50 names of 20 characters.
using NameCatalogue = IndexedTable<FixedText<20>, 1, 50>;
constexpr uint8_t kCatalogueCapacity = 50;

// Bit of `ScenarioSession::bytScenarioFlags`.
constexpr uint8_t kScenarioFromNoFile = 1; // a new scenario, not read from a file

// Where the scenario stands in the main window's life cycle: how far the start-up has come,
// whether a file is being read, and whether the user changed the scenario since it was
// opened, saved or run (Plot and Exit ask before they lose or misrepresent changes).
struct ScenarioSession {
  uint8_t bytFirstActivation = 0;     // 1 once the start-up defaults are in place
  uint8_t bytPlotAfterActivation = 0; // 1: the command line asked for the plot at start-up
  uint8_t bytFileBeingOpened = 0;     // 1 while a scenario file is being read
  uint8_t bytScenarioChanged = 0;
  uint8_t bytScenarioFlags = 0; // kScenarioFromNoFile
  uint8_t bytPrevRunType = 0;   // run type of the last scale recomputation; 0 for a new scenario
};

struct SharedState {
  ScenarioRecord udtScenario;
  AntennaArrayPair udtAntennaArray;
  RunSettings udtRunSettings;
  IterSettings udtIterSettings;
  PlotSettings udtPlotSettings;
  AnalysisResult udtAnalysisResult;
  ScenarioSession udtSession;

  std::string strAppPath;
  std::string strScatDir;
  std::string strDataDir;
  std::string strCurrentDatFile;
  std::string strMsfFile;
  std::string strItlFile;
  std::string strPtsFile;
  std::string strItResultsFile;
  std::string strTrackFile;
  std::string strConverterExe;
  std::string strOverlayFile;
  // The folder the Other-file chooser offers when no Other file is shown; kept across
  // scenarios, empty only at program start.
  std::string strOtherFileDir;

  int32_t lngStateBits = kStateShowAllScatterers;
  uint8_t bytMenuChoice = 0;
  uint8_t bytUseAlphaBeta = 0;
  uint8_t bytArrayGridIndex = 0;
  int16_t intDecimalMode = -1;
  int32_t lngValidateFromMenu = 0;
  // 1 while a scenario file is being read: the panel then keeps the file's values instead
  // of starting the navaid kind or flight type from its defaults.
  uint8_t bytSuppressInit = 0;

  NameCatalogue strLocElementList;
  uint8_t bytLocElementCount = 0;
  NameCatalogue strGsElementList;
  uint8_t bytGsElementCount = 0;
  NameCatalogue strTacanElementList;
  uint8_t bytTacanElementCount = 0;
  NameCatalogue strLocArrayList;
  uint8_t bytLocArrayCount = 0;
  NameCatalogue strGsArrayList;
  uint8_t bytGsArrayCount = 0;
  NameCatalogue strTacanArrayList;
  uint8_t bytTacanArrayCount = 0;
};

// The program's own instance.
SharedState& Shared();

// Clears what a new scenario starts without: the scenario, run, iteration and plot
// records and the analysis result become zeros and empty texts, the scenario's file paths
// are emptied, and the state values return to their reset values. The program folder,
// the scatterer folder, the converter path, the catalogues and the antenna-array records
// keep their values, and so does the session's start-up and change state.
void ResetSharedRecords(SharedState& state);

// What a new scenario starts without in the session: the new-scenario flags and the run type
// the scales were last computed for.
void ResetScenarioSession(ScenarioSession& session);

// Appends a name to a catalogue while it has room (names beyond the 50th are ignored,
// a name is cut to 20 characters). Returns false when the catalogue was full.
bool AppendCatalogueName(NameCatalogue& catalogue, uint8_t& count, std::string_view name);

} // namespace tessaly
