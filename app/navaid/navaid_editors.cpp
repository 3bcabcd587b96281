/*
 * Forwards the calls of the editor interface to the free functions that open the dialogs, through
 * one object without state.
 */
#include "navaid/navaid_editors.h"

#include "navaid/frmElements.h"
#include "navaid/frmLocArrParms.h"
#include "navaid/frmLocArrayEdit.h"
#include "navaid/frmTACANEdit.h"
#include "services/main_frame.h"

namespace tessaly {

namespace {

class MainWindowEditors final : public NavaidEditors {
public:
  void ShowLocalizerPlacement() override { ShowLocArrParms(); }
  void ShowArrayFileEditor(const std::string& array_name) override { ShowArrayEditor(array_name); }
  // The qualifier is needed: unqualified, the name would find this member, which would call itself
  // without end.
  void ShowTacanArrayEditor() override { tessaly::ShowTacanArrayEditor(); }
  void ShowElementEditor(const std::string& name) override {
    tessaly::ShowElementEditor(&TheMainFrame().Window(), name);
  }
};

} // namespace

NavaidEditors& MainWindowNavaidEditors() {
  // Built at the first call and kept until the program ends.
  static MainWindowEditors editors;
  return editors;
}

} // namespace tessaly
