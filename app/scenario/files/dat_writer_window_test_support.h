// The main window over a test program folder, for the scenario layer's window tests.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/hook_tables_test_support.h"
#include "shell/frmMain.h"
#include "scatterers/scatter_table_frame.h"

namespace tessaly::testing {

class MainWindowTest : public ScenarioLayerWindowTest {
protected:
  MainWindowTest() {
    platform::InstallPlatformHooks();
    ThePanel.Install(&MainWindowPanel());
    main_ = new frmMain(folder_.path(), "");
    ThePanel().SetField(Box::ClearanceWidth, "2.20");
    ThePanel().SetField(Box::ClearanceSeparation, "-18.00");
    TableFrame().lblScatDir->setText("/scat");
  }
  ~MainWindowTest() override { delete main_.data(); }

  ProgramFolder folder_;
  QPointer<frmMain> main_;
};

} // namespace tessaly::testing
