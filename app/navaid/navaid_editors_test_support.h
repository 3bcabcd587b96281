// The navaid editors as the panel's and the placement dialog's tests see them: each opening
// runs the test's own body instead of a modal dialog, and does nothing unless given one.
#pragma once

#include <functional>
#include <string>

#include "navaid/navaid_editors.h"

namespace tessaly::testing {

class NavaidEditorsStandIn final : public NavaidEditors {
public:
  std::function<void()> localizer_placement = [] {};
  std::function<void(const std::string& array_name)> array_file_editor = [](const std::string&) {};
  std::function<void()> tacan_array_editor = [] {};
  std::function<void(const std::string& name)> element_editor = [](const std::string&) {};

  void ShowLocalizerPlacement() override { localizer_placement(); }
  void ShowArrayFileEditor(const std::string& array_name) override {
    array_file_editor(array_name);
  }
  void ShowTacanArrayEditor() override { tacan_array_editor(); }
  void ShowElementEditor(const std::string& name) override { element_editor(name); }
};

} // namespace tessaly::testing
