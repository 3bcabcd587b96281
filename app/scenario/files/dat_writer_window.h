// The scenario writer as the main window calls it: the panel's array, clearance boxes and
// scatterer-folder label go in, the refreshed boxes come back, notices and failures are
// shown to the user.
#pragma once

#include <filesystem>

#include "scenario/files/capture_effect.h"
#include "scenario/files/dat_writer.h"

class QWidget;

namespace tessaly {

ClearancePanelTexts ReadClearancePanel();
// The boxes are left alone while the self-validation runs.
void WriteClearancePanel(const ClearancePanelTexts& panel);

// Writes the scenario file for one case; false when it was not written (the user has
// been told why and `bytErrorFlag` is 1).
bool WriteDatFile(QWidget& main, const std::filesystem::path& strdatFile,
                  const DatFileSteps& steps);

} // namespace tessaly
