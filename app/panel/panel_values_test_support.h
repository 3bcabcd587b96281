// Test support of the parameter panel's procedures: a main window with its panel over a
// scratch program folder whose para folder holds one small catalogue of each navaid kind,
// and clicks and keys on the trace option buttons.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <unistd.h>

#include "panel/panel_frame.h"
#include "panel/panel_link.h"
#include "panel/panel_window.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/hook_tables_test_support.h"
#include "services/service_dialog_hooks.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly::panel_test {

namespace fs = std::filesystem;

// Sends press and release straight to the widget, whatever window is active. The release carries
// NoButton as the buttons still held, since Qt gives the state after the event there.
inline void RightClick(QWidget* widget) {
  const QPointF at(4, 4);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

// The capture-effect check as a test scripts it: no clearance block unless `check` says so.
struct ScriptedClearance : ArrayClearance {
  uint8_t CheckCaptureEffect(const std::string& array_name) override {
    return check ? check(array_name) : 0;
  }
  void ReadLocArrayInfo(const std::string&) override {}
  std::function<uint8_t(const std::string& array_name)> check;
};

// Every test gets its own folder, window and catalogues. The scripted clearance is installed
// before the constructor body makes the window, so a capture-effect check made while the window is
// built already reaches it.
class PanelValuesTest : public testing::ScenarioLayerWindowTest {
protected:
  ScriptedClearance clearance_;
  testing::SlotInstall<ArrayClearance> clearance_slot_{TheArrayClearance, clearance_};
  // The order matters: the catalogue files and the links to the panel must be there before the
  // window is made, and the shared settings before the catalogues are read.
  PanelValuesTest() {
    // Process id and test name keep test programs running side by side out of each other's
    // folders; leftovers of an earlier run are removed first.
    folder_ = fs::temp_directory_path() /
              ("panel_values_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    for (const char* file : {"SB-8.ldu", "WI14-10.ldu", "ALF.lel", "LPD.lel", "CAPT_EFF.gdu",
                             "NULL_REF.gdu", "QV-8976.gel", "TACAN.tdu", "RTA-2.tel"})
      Write(fs::path("para") / file, "CM  test\r\n");
    fs::create_directories(folder_ / "Scratch");
    InstallServiceDialogHooks();
    ThePanel.Install(&MainWindowPanel());
    TheNewScenario.Install(&MainWindowNewScenario());
    main_ = testing::MakeMainWindow(folder_);
    SharedState& s = shared();
    s.strAppPath = folder_.string();
    s.udtScenario.LengthUnitFactor = 1;
    s.udtRunSettings.dblFeetPerUnit = 1;
    s.udtRunSettings.bytRunType = 1;
    s.udtPlotSettings.bytCurTrace = 1;
    s.udtPlotSettings.bytTraceOn[1] = 1;
    panel_ = &PanelOf(*main_);
    // The localizer comes last, so a test starts with that kind in the scenario.
    for (uint8_t kind : {kNavaidGlideSlope, kNavaidTacan, kNavaidLocalizer}) {
      s.udtScenario.NavaidType = kind;
      panel_->GetLELandLDU();
    }
  }
  ~PanelValuesTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  // Binary mode keeps the "\r\n" of the catalogue lines byte for byte on every platform.
  void Write(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  QLineEdit* Field(int i) { return MainPanelFrame().txtInData[static_cast<std::size_t>(i)]; }
  std::string Text(int i) { return panel_->FieldText(BoxAt(i)); }
  // Sets the text as code does, not as typing does: no key handler runs, so the character rule
  // does not filter it.
  void SetText(int i, const char* text) { Field(i)->setText(text); }

  fs::path folder_;
  testing::PlanViewSpy plan_view_;
  std::unique_ptr<QMainWindow> main_;
  ParameterPanel* panel_ = nullptr;
};

} // namespace tessaly::panel_test
