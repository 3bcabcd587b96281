// The user's scenario as a command that works through the shared records and the main
// window finds it, and puts back when the command must leave no trace: the self-validation,
// which runs its cases through the user's records and panel, and an open that failed halfway.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "common/shared_state.h"
#include "panel/panel_boxes.h"

namespace tessaly {

struct KeptScenario {
  SharedState records;
  std::array<std::string, kBoxCount> boxes;
  std::array<bool, kBoxCount> boxes_enabled{};
  std::array<bool, 4> flight_types{};
  std::array<bool, 3> units{};
  QString scatterer_folder;
  QString reference_point;
  // The scatterer table, header row included, row by row.
  std::vector<std::vector<std::string>> table;
  // The VOR/TACAN flight of the scratch folder, which opening a VOR or TACAN file rewrites.
  std::optional<std::string> vor_flight;
};

KeptScenario KeepScenario();
// Puts the records, the panel (laid out for the kept navaid kind), the table and its labels,
// the scenario path and the flight back, and redraws the plan view.
void RestoreScenario(const KeptScenario& kept);

} // namespace tessaly
