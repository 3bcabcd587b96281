// The main window over a test program folder, for the scenario layer's window tests.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/hook_tables_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::testing {

// Gives each test its own window and program folder, with the clearance boxes preset to 2.20 and
// -18.00 so that a test sets only what it varies.
class MainWindowTest : public ScenarioLayerWindowTest {
protected:
  MainWindowTest() {
    platform::InstallPlatformHooks();
    ThePanel.Install(&MainWindowPanel());
    main_ = testing::MakeMainWindow(folder_.path()).release();
    ThePanel().SetField(Box::ClearanceWidth, "2.20");
    ThePanel().SetField(Box::ClearanceSeparation, "-18.00");
    TableFrame().lblScatDir->setText("/scat");
  }
  ~MainWindowTest() override { delete main_.data(); }

  ProgramFolder folder_;
  // Owned by the fixture after release(); QPointer turns null if the window is destroyed earlier,
  // and the destructor's delete then does nothing.
  QPointer<QMainWindow> main_;
};

} // namespace tessaly::testing
