// Procedures of other subsystems that the parameter panel calls and that join the program
// separately: the capture-effect check and the localizer array header of the scenario
// files, and the zone limits of the trace tolerance evaluation. Until a subsystem installs
// its hook the check answers 0 and the others do nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly {

class frmMain;

struct PanelSubsystemHooks {
  // 1 when the array has a clearance block; while frmMain::bytPanelFill is 1 it also takes
  // the array's clearance values into the panel and the traces.
  std::function<uint8_t(frmMain& main, const std::string& array_name)> CheckCaptureEffect;
  // Takes the clearance values of a localizer array file into the four traces.
  std::function<void(frmMain& main, const std::string& array_name)> ReadLocArrayInfo;
  // Zeroes the six zone limits of the plot settings.
  std::function<void()> ClearToleranceZoneLimits;
  // Empties the scatterer table, and lays out its header for the current navaid kind.
  std::function<void(frmMain& main)> ClearScatGrid;
  std::function<void(frmMain& main)> SetScatGridHeader;
};

PanelSubsystemHooks& PanelHooks();

uint8_t CheckCaptureEffectHook(frmMain& main, const std::string& array_name);
void ReadLocArrayInfoHook(frmMain& main, const std::string& array_name);
void ClearToleranceZoneLimitsHook();
void ClearScatGridHook(frmMain& main);
void SetScatGridHeaderHook(frmMain& main);

} // namespace tessaly
