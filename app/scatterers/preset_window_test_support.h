// The preset generator as its window tests reach it: the scatterer editor of a localizer
// scenario in feet, and the editor's "Presets" button answered by the scripted responder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QPushButton>

#include "common/shared_state.h"
#include "platform/scripted_responder.h"
#include "scatterers/frmEllipseScat.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly::testing {

class PresetWindowFixture : public ScatEditorWindowFixture {
protected:
  explicit PresetWindowFixture(const std::string& folder_prefix)
      : ScatEditorWindowFixture(folder_prefix) {
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytDistUnits = 0;
  }
  ~PresetWindowFixture() override { UnloadEllipseScat(); }

  // The window as a user sees it after the editor's "Presets", answered by `answer`.
  void Presets(frmPlateScatCreate& editor, platform::ScriptedAnswer answer,
               std::vector<platform::ScriptedAnswer> then = {}) {
    responder_->Then(std::move(answer));
    for (platform::ScriptedAnswer& next : then)
      responder_->Then(std::move(next));
    editor.cmdPresets->click();
    QApplication::processEvents();
  }
};

} // namespace tessaly::testing
