// The main window as the areas' frame: the frame it installs, the menu entries the areas
// switch by command, and the scenario path it shows.
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "common/shared_state.h"
#include "scenario/interface_stand_ins_test_support.h"
#include "services/main_frame.h"
#include "services/window_test_support.h"
#include "shell/frmMain.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One menu command paired with the titles that lead to its entry, so the tests can compare the
// frame's view of a command with the QAction itself.
struct CommandCase {
  MenuCommand command;
  std::vector<QString> path;
  bool available = true; // false: greyed for good in this version
};

// The rows drive both the outer and the inner loop of the entry test, so a command added here is
// checked against the others as well. The list is built at the first call and returned by
// reference.
const std::vector<CommandCase>& Commands() {
  static const std::vector<CommandCase> cases = {
      {MenuCommand::NewLocalizer, {"File", "New", "Localizer"}},
      {MenuCommand::NewGlideSlope, {"File", "New", "GlideSlope"}},
      {MenuCommand::NewVor, {"File", "New", "VOR"}},
      {MenuCommand::SwitchToLocalizer, {"File", "Switch to", "Localizer"}},
      {MenuCommand::SwitchToGlideSlope, {"File", "Switch to", "Glide Slope"}},
      {MenuCommand::PlotTitles, {"Parameters", "Plot Titles / Parameters"}},
      {MenuCommand::PullScatterers, {"Tools", "Extract from Data File", "Scatterers"}},
      {MenuCommand::RunFull, {"Run", "Run Full"}},
      {MenuCommand::Plot, {"Run", "Plot"}},
      {MenuCommand::OpenPlot, {"Run", "Open Plot"}},
      {MenuCommand::IterateRunToFields, {"Run", "Iterative Analysis", "Iterate / Run to Fields"}},
  };
  return cases;
}

// Joins the titles for failure messages: {"File", "New", "VOR"} gives "File > New > VOR". The
// separator is left out before the first part, while the text is still empty.
QString PathText(const std::vector<QString>& path) {
  QString text;
  for (const QString& part : path)
    text += (text.isEmpty() ? "" : " > ") + part;
  return text;
}

// Gives each test a newly built window over its own empty program folder.
class MainFrameTest : public testing::WindowTest {
protected:
  MainFrameTest() {
    // The process id and the test's name keep test runs that go on at the same time out of each
    // other's folders.
    folder_ = fs::temp_directory_path() /
              ("main_frame_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    main_ = std::make_unique<frmMain>(folder_, "");
  }
  ~MainFrameTest() override {
    // The window has to go before its folder. Left to the member's own destruction, it would still
    // be alive while the folder is deleted.
    main_.reset();
    fs::remove_all(folder_);
  }

  fs::path folder_;
  std::unique_ptr<frmMain> main_;
};

TEST_F(MainFrameTest, TheWindowIsTheFrameWhileItLives) {
  ASSERT_TRUE(TheMainFrame.Installed());
  EXPECT_EQ(&TheMainFrame().Window(), main_.get());
  EXPECT_EQ(TheMainFrame().ProgramFolder(), folder_);

  // Destroying the window must also take it out of the slot, or the areas would go on calling a
  // dead frame.
  main_.reset();
  EXPECT_FALSE(TheMainFrame.Installed());
  EXPECT_THROW(TheMainFrame().Window(), MissingInterface);
}

// The session belongs to the shared state, so it outlives the window. The test dirties four of its
// bytes and expects the next window to zero them.
TEST_F(MainFrameTest, AWindowMadeAgainStartsItsSessionAfresh) {
  ScenarioSession& session = Shared().udtSession;
  session.bytFirstActivation = 1;
  session.bytPlotAfterActivation = 1;
  session.bytScenarioChanged = 1;
  session.bytScenarioFlags = kScenarioFromNoFile;
  // The old window is destroyed first. Assigning straight to main_ would build the second window
  // while the first still lived.
  main_.reset();

  main_ = std::make_unique<frmMain>(folder_, "");
  EXPECT_EQ(session.bytFirstActivation, 0) << "the start-up defaults would be skipped";
  EXPECT_EQ(session.bytPlotAfterActivation, 0);
  EXPECT_EQ(session.bytScenarioChanged, 0);
  EXPECT_EQ(session.bytScenarioFlags, 0);
}

// Switches each command off and on again through the frame, and compares the menu entry after each
// step.
TEST_F(MainFrameTest, EachCommandSwitchesItsOwnEntryAndOnlyThat) {
  QMenuBar& bar = *main_->menuBar();
  for (const CommandCase& c : Commands()) {
    SCOPED_TRACE(PathText(c.path).toStdString());
    QAction* entry = testing::MenuEntryUnder(bar, c.path);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->isEnabled(), c.available);

    TheMainFrame().EnableCommand(c.command, false);
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_FALSE(TheMainFrame().CommandEnabled(c.command));
    // Each round ends with its command enabled again, so the other entries must still be in their
    // starting state here. Two commands wired to one entry would fail at this point.
    for (const CommandCase& other : Commands())
      if (other.command != c.command) {
        SCOPED_TRACE("other: " + PathText(other.path).toStdString());
        EXPECT_EQ(testing::MenuEntryUnder(bar, other.path)->isEnabled(), other.available);
      }

    // Enabling gives back the entry's starting state, not simply true: a row with available false
    // has to stay grey.
    TheMainFrame().EnableCommand(c.command, true);
    EXPECT_EQ(entry->isEnabled(), c.available);
    EXPECT_EQ(TheMainFrame().CommandEnabled(c.command), c.available);
  }
}

TEST_F(MainFrameTest, AConnectedCommandRunsWhenChosenAndNotWhileGreyed) {
  QAction* entry = testing::MenuEntryUnder(*main_->menuBar(), {"Run", "Open Plot"});
  ASSERT_NE(entry, nullptr);
  // The window's own handler of the entry goes to the run commands: a quiet one here.
  testing::RunCommandsStandIn run_commands([](QWidget&, RunCommand) {});
  // Installed before the first trigger, because the window's own handler runs beside the connected
  // one and would otherwise reach for the real run commands.
  testing::SlotInstall<RunCommands> installed(TheRunCommands, &run_commands);
  int runs = 0;
  TheMainFrame().ConnectCommand(MenuCommand::OpenPlot, [&runs] { ++runs; });

  entry->trigger();
  EXPECT_EQ(runs, 1);
  // QAction ignores trigger() while it is disabled, so the count stays at 1 and the connection
  // survives for the third trigger, which makes it 2.
  TheMainFrame().EnableCommand(MenuCommand::OpenPlot, false);
  entry->trigger();
  EXPECT_EQ(runs, 1) << "a greyed entry cannot be chosen";
  TheMainFrame().EnableCommand(MenuCommand::OpenPlot, true);
  entry->trigger();
  EXPECT_EQ(runs, 2);
}

TEST_F(MainFrameTest, TheScenarioPathIsShownInUnicodeAndReadBackAsShown) {
  const auto* label = main_->findChild<QLabel*>("lblFilename");
  ASSERT_NE(label, nullptr);
  // The path arrives as the files keep it, in Windows-1252: 0xB0 is the degree sign.
  TheMainFrame().ShowScenarioPath("/data/runway 27\xB0.dat");
  EXPECT_EQ(label->text(), QString::fromUtf8("/data/runway 27\u00B0.dat"));
  EXPECT_EQ(TheMainFrame().ScenarioPathShown(), label->text());

  // An empty path must clear the label, not leave the last path standing.
  TheMainFrame().ShowScenarioPath("");
  EXPECT_TRUE(label->text().isEmpty());
}

} // namespace
} // namespace tessaly
