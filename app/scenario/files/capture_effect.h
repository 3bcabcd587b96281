// Whether an array is a two-frequency (capture-effect) system: its array file holds a
// clearance block, opened by a line beginning "CL". While a newly chosen array is being
// applied, the clearance course width and clearance-to-course separation of its clearance
// count line also become the panel's, the scenario's and the four traces' values.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

// The panel texts the check reads and may rewrite.
struct ClearancePanelTexts {
  std::string clearance_width;      // txtInData(38)
  std::string clearance_separation; // txtInData(41)
  std::string scatter_folder;       // caption of lblScatDir
};

struct CaptureEffectContext {
  ScenarioRecord& scenario;
  PlotSettings& plot;
  ClearancePanelTexts& panel;
  std::filesystem::path program_folder;
  bool new_array_chosen = false; // the panel was filled for a new array
  bool validate_loaded = false;  // frmValidate is loaded: the boxes are left alone
};

struct CaptureEffectResult {
  uint8_t result = 0;  // 1 when the array file holds a clearance block
  std::string message; // for frmMessage ("Error:   LDU or LEL File Missing"), else empty
};

// The check for the array named `strFile` (base name of the array file in para).
CaptureEffectResult CheckCaptureEffect(std::string_view strFile, CaptureEffectContext context);

} // namespace tessaly
