#include "shell/program_windows.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "common/platform_hooks.h"
#include "common/service_dialogs.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "services/interface_slot.h"
#include "services/scatter_grid_links.h"
#include "services/window_test_support.h"
#include "shell/first_run.h"
#include "shell/frmMain.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Whether anything but the menu that shows the action listens to its `triggered`. A menu
// connects itself to every action it holds, and so does an action group; an action put in
// the same menu and group for the count gives the listeners of an unconnected entry.
class Listeners : public QObject {
public:
  static int Of(const QAction& action) {
    return (action.*(&Listeners::receivers))("2triggered(bool)");
  }
};

int UnconnectedListeners(QMenu& menu, QActionGroup* group) {
  QAction* probe = menu.addAction("probe");
  if (group != nullptr)
    group->addAction(probe);
  const int count = Listeners::Of(*probe);
  delete probe;
  return count;
}

struct Entry {
  QMenu* menu;
  QAction* action;
  std::string path; // "Run > Iterative Analysis > Show Result Plot"
};

void CollectEntries(QMenu& menu, const std::string& path, std::vector<Entry>& entries) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator())
      continue;
    const std::string caption = path + " > " + action->text().remove('&').toStdString();
    if (QMenu* submenu = action->menu())
      CollectEntries(*submenu, caption, entries);
    else
      entries.push_back({&menu, action, caption});
  }
}

// The program as it starts: its windows installed, a main window on an installed program
// folder, the start-up run through.
class ProgramWindowsTest : public testing::WindowTest {
protected:
  ProgramWindowsTest() {
    folder_ = fs::temp_directory_path() / ("program_windows_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    EXPECT_TRUE(FillProgramFolder(folder_, TESSALY_INSTALL_FOLDER).empty());
    // No unit question, the change notice already seen.
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n0\r\n2\r\n";
    std::ofstream(folder_ / "RecentUpdates.tmp", std::ios::binary) << "062310a\r\n";
    // As a fresh process finds them, whatever an earlier test of this program installed.
    Platform() = PlatformHooks();
    ServiceDialogs() = ServiceDialogHooks();
    platform::InstallPlatformHooks();
    InstallProgramWindows();
    main_ = std::make_unique<frmMain>(folder_, "");
    main_->show();
    main_->Form_Activate();
  }
  ~ProgramWindowsTest() override {
    main_.reset();
    fs::remove_all(folder_);
  }

  std::vector<Entry> MenuEntries() {
    std::vector<Entry> entries;
    for (QAction* title : main_->menuBar()->actions())
      if (QMenu* menu = title->menu())
        CollectEntries(*menu, title->text().remove('&').toStdString(), entries);
    return entries;
  }

  fs::path folder_;
  std::unique_ptr<frmMain> main_;
};

TEST_F(ProgramWindowsTest, EveryInterfaceIsInstalledAtStartUp) {
  EXPECT_EQ(MissingInterfaces(), std::vector<std::string>{});
  // The plain layer's ports answer silently while unset: the program must fill every one.
  EXPECT_EQ(MissingPlatformHooks(), std::vector<std::string>{});
  EXPECT_EQ(MissingServiceDialogHooks(), std::vector<std::string>{});
}

TEST_F(ProgramWindowsTest, EveryMenuEntryDoesSomethingOrIsGreyedWithItsReason) {
  const std::vector<Entry> entries = MenuEntries();
  ASSERT_GE(entries.size(), 30u); // the walk reached the submenus
  // The group of entries greyed as missing; none when every command is there.
  const auto* not_available = main_->findChild<QActionGroup*>("mnuNotAvailable");
  std::vector<std::string> greyed;
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.path);
    const bool connected = Listeners::Of(*entry.action) >
                           UnconnectedListeners(*entry.menu, entry.action->actionGroup());
    // An entry the current scenario switches off (Switch to) is connected all the same; an
    // entry with nothing behind it, or whose command cannot work in this version (the
    // critical-area plots), is greyed for good and says why.
    const bool greyed_for_good =
        not_available != nullptr && entry.action->actionGroup() == not_available;
    EXPECT_TRUE(connected || greyed_for_good) << "a click that does nothing";
    if (!greyed_for_good)
      continue;
    greyed.push_back(entry.path);
    EXPECT_FALSE(entry.action->isEnabled());
    EXPECT_EQ(entry.action->toolTip(), "Not available in this version.");
    EXPECT_TRUE(entry.menu->toolTipsVisible());
    // The panel's layouts enable entries by name; that must not wake a greyed one.
    entry.action->setEnabled(true);
    EXPECT_FALSE(entry.action->isEnabled());
  }
  // Every command of this version is there: none is greyed as missing.
  EXPECT_EQ(greyed, std::vector<std::string>{});
}

TEST_F(ProgramWindowsTest, ThePlanViewAndTheTableAreFoundThroughTheirSlotsOnTheMainWindow) {
  for (bool installed :
       {ThePlanView.Installed(), TheScatterTable.Installed(), TheScatEditor.Installed(),
        TheScatterExtraction.Installed(), TheScatterGrids.Installed()})
    EXPECT_TRUE(installed);
  PlanViewFrame& plan = ThePlanView().Frame();
  EXPECT_EQ(plan.window(), main_.get());
  EXPECT_EQ(plan.Plotter, main_->findChild<platform::PictureBox*>("Plotter"));
  EXPECT_EQ(plan.chkAutoZoom, main_->findChild<QCheckBox*>("chkAutoZoom"));
  ScatterTableFrame& table = TheScatterTable().Frame();
  EXPECT_EQ(table.window(), main_.get());
  EXPECT_EQ(table.grdSelect, main_->findChild<platform::FlexGrid*>("grdSelect"));
  EXPECT_EQ(table.lblScatDir, main_->findChild<QLabel*>("lblScatDir"));
  // The calculator writes to that same table while no editor is open.
  EXPECT_EQ(CalculatorTargetGrid(), table.grdSelect);
  // A second main window (a test's fresh one) is the one the slots then hand out.
  main_ = std::make_unique<frmMain>(folder_, "");
  EXPECT_EQ(ThePlanView().Frame().window(), main_.get());
  EXPECT_EQ(TheScatterTable().Frame().window(), main_.get());
}

TEST_F(ProgramWindowsTest, UnticksAutoZoomAndTheInstalledPlanViewKeepsThePicturesCentre) {
  PlanViewFrame& frame = ThePlanView().Frame();
  frame.Plotter->ScaleLeft(-100);
  frame.Plotter->ScaleWidth(400);
  frame.Plotter->ScaleTop(300);
  frame.Plotter->ScaleHeight(-200);
  frame.chkAutoZoom->setChecked(false);
  EXPECT_DOUBLE_EQ(frame.udtPlanView.dblViewCentreX, 100);
  EXPECT_DOUBLE_EQ(frame.udtPlanView.dblViewCentreY, 200);
}

} // namespace
} // namespace tessaly
