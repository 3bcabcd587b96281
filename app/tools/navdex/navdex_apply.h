// What "Exit and Keep" of the facility lookup makes of the values the last search fetched:
// the scenario record stored before the new localizer, glide-slope or VOR scenario starts,
// the values set after it, and the editor's site file lines.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/records_scenario.h"
#include "tools/navdex/navdex_pages.h"

namespace tessaly::navdex {

// The lookup window's state that outlives one search.
struct NavdexState {
  int lngSearchKind = 0;   // 1 LOC/GS, 2 VOR, 3 FIX/INT: the last search button pressed
  int lngNavaidDataOK = 0; // the last LOC/GS or VOR query read its list page and kept a pick
  int lngFixFound = 0;     // a fix page was read in this window
  ListRow chosen;          // the picked row's cells, trimmed; `place` is the airport or location
  SheetValues values;
  std::string fix_ident;
  FixLocation fix;
};

enum class NewScenario { None, Localizer, GlideSlope, VOR };

struct KeepPlan {
  // The record to store before the new scenario starts (or as the result when none does).
  ScenarioRecord record;
  NewScenario new_scenario = NewScenario::None;
  // Set after the new scenario has started.
  std::optional<double> reference_lat;
  std::optional<double> reference_lon;
  std::optional<double> magnetic_variation_deg;
  bool reference_message = false;
  // A LOC/GS value that is missing or not a number: nothing is applied.
  bool failed = false;
  // When failed: the sheet's sections that lack a value, one line each ("Glide slope
  // section: GS Freq, GS Setback, GS Offset, Dist to Pt C missing"), as the window names them.
  std::vector<std::string> missing;
};

// `current` is the scenario record open in the main window; its NavaidType chooses between a
// localizer and a glide slope.
KeepPlan PlanExitAndKeep(NavdexState state, const ScenarioRecord& current);

// The thirteen lines of PlateScat.temp from the record (locale's decimal separator).
std::vector<std::string> SiteFileLines(const ScenarioRecord& record);

// Rewrites the editor's site file of the program folder from the record when the file exists
// (through a temporary file, so a failed write keeps the old one); never creates it.
void RewriteSiteFileIfPresent(const std::filesystem::path& program_folder,
                              const ScenarioRecord& record);

} // namespace tessaly::navdex
