// The areas that the parameter panel and the main window's start-up call, standing quietly
// in a test that is about something else: no array has a clearance block, the scatterer
// table and the tolerance evaluation have nothing to reset, and the scenario files start
// nothing afresh.
#pragma once

#include <cstdint>
#include <string>

#include "plots/tolerance_zone_reset.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/new_scenario_commands.h"

namespace tessaly::testing {

struct QuietArrayClearance : ArrayClearance {
  uint8_t CheckCaptureEffect(const std::string&) override { return 0; }
  void ReadLocArrayInfo(const std::string&) override {}
};

struct QuietScatterTableReset : ScatterTableReset {
  void ClearScatGrid() override {}
  void SetScatGridHeader() override {}
};

struct QuietToleranceZoneReset : ToleranceZoneReset {
  void ClearToleranceZoneLimits() override {}
};

struct QuietNewScenario : NewScenarioCommands {
  void NewLocalizer(uint8_t, uint8_t) override {}
  void NewGlideSlope(uint8_t, uint8_t) override {}
  void NewVOR(uint8_t) override {}
  void SwitchToLocalizer() override {}
  void SwitchToGlideSlope() override {}
  void ResetScenario() override {}
  void WriteDefaultGSArrayFiles() override {}
};

} // namespace tessaly::testing
