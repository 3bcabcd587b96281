// Replacing the scenario through the File menu with the program's real windows: an edit not
// yet saved is offered for saving first (Cancel keeps it, Yes saves it, No gives it up), and
// the scenario that comes in shows nothing of the one before it.
#include <fstream>
#include <functional>
#include <set>
#include <tuple>

#include <QAction>
#include <QApplication>
#include <QLineEdit>

#include "common/text_basics.h"
#include "common/text_lines.h"
#include "panel/panel_boxes.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly::end_to_end {
namespace {

constexpr Box kSetbackBox = ils_box::AntennaSetback;
constexpr Box kLegendBox = Box::Legend1;

// What the plan drew: each outline's table row and placement.
using OutlineSignature = std::set<std::tuple<int, double, double>>;

OutlineSignature DrawnOutlines() {
  const udtOutlineStore& store = PlanFrame().udtPlanView.udtPlanOutlines;
  OutlineSignature drawn;
  for (std::size_t i = 0; i < store.udtOutlines.size(); ++i)
    drawn.emplace(store.bytOutlineRow.at(i), store.udtOutlines[i].dblOffsetX,
                  store.udtOutlines[i].dblOffsetY);
  return drawn;
}

// The scatterer names the table lists, from row 1 to the first empty one.
std::vector<std::string> ListedScatterers() {
  const platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  std::vector<std::string> names;
  for (int row = 1; row < grid.Rows() && !grid.TextMatrix(row, kScatColName).empty(); ++row)
    names.push_back(TrimBlanks(grid.TextMatrix(row, kScatColName)));
  return names;
}

class ScenarioReplaceTest : public EndToEndTest {
public:
  platform::ScriptedResponder& Responder() { return *responder_; }

protected:
  std::string Panel(Box box) { return testing::PanelBox(*main_, box)->text().toStdString(); }
  // Lets the window draw what the last command left, and keeps a picture of it.
  void LookAtTheWindow(const std::string& name) {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    const QPixmap picture = main_->grab();
    EXPECT_FALSE(picture.isNull());
    SaveScreenshot(*main_, "replace_" + name);
  }
  // The setback typed over, and the box left, as a person edits it.
  void EditSetback(const char* text) {
    TypeIntoPanel(kSetbackBox, text);
    ASSERT_EQ(Shared().udtSession.bytScenarioChanged, 1) << "the edit did not mark the scenario";
  }
  std::string SavedSetbackLine(const fs::path& scenario) {
    for (const std::string& line : ReadTextLines(scenario).value_or(std::vector<std::string>{}))
      if (line.find("1234") != std::string::npos)
        return line;
    return "";
  }
};

// Each command that replaces the scenario, with the answers its own dialogs need when it
// goes on past the save question.
struct ReplaceCommand {
  const char* name;
  std::function<void(ScenarioReplaceTest&, frmMain&, const fs::path& other, bool goes_on)> trigger;
  // The scenario path after the command went through.
  std::function<std::string(const fs::path& other)> path_after;
};

const ReplaceCommand kCommands[] = {
    {"Open",
     [](ScenarioReplaceTest& test, frmMain& main, const fs::path& other, bool goes_on) {
       if (goes_on)
         test.Responder().Then({"FileDialog", "", {{"FileName", other.string()}}, "OK"});
       main.mnuOpen->trigger();
     },
     [](const fs::path& other) { return other.string(); }},
    {"New Localizer",
     [](ScenarioReplaceTest&, frmMain& main, const fs::path&, bool) {
       testing::MainMenuEntry(main, {"File", "New", "Localizer"})->trigger();
     },
     [](const fs::path&) { return std::string(); }},
    {"recent entry",
     [](ScenarioReplaceTest&, frmMain& main, const fs::path&, bool) {
       // The newest entry is the scenario itself; the one below it is the other.
       testing::RecentScenarioEntries(main).at(1)->trigger();
     },
     [](const fs::path& other) { return other.string(); }},
};

TEST_F(ScenarioReplaceTest, AnEditIsKeptSavedOrGivenUpAsTheUserAnswers) {
  const fs::path edited = Example("localizer_hangar.dat");
  const fs::path other = Example("vor_turbine.dat");
  const std::string original = Bytes(edited);
  for (const ReplaceCommand& command : kCommands) {
    for (const char* answer : {"Cancel", "Yes", "No"}) {
      SCOPED_TRACE(std::string(command.name) + ", " + answer);
      std::ofstream(edited, std::ios::binary) << original;
      StartProgram();
      OpenScenario(other); // so that the recent list holds it below the edited one
      OpenScenario(edited);
      EditSetback("1234");
      const std::size_t shown_before = responder_->Shown().size();
      responder_->Then({"MsgBox", "", {}, answer});
      if (std::string(answer) == "Yes")
        AnswerSaveKeepingTheName();
      command.trigger(*this, *main_, other, std::string(answer) != "Cancel");

      const platform::ShownWindow& question = responder_->Shown().at(shown_before);
      EXPECT_EQ(question.caption, "Save Request");
      EXPECT_EQ(question.texts.at("qt_msgbox_label"), "Save changes to the current scenario?");
      if (std::string(answer) == "Cancel") {
        // Not even the Open dialog: everything stays as it was.
        EXPECT_EQ(responder_->Shown().size(), shown_before + 1);
        EXPECT_EQ(Shared().strCurrentDatFile, edited.string());
        EXPECT_EQ(Panel(kSetbackBox), "1234");
        EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
        EXPECT_EQ(Bytes(edited), original);
        responder_->Then({"MsgBox", "", {}, "No"}); // the close below
      } else {
        EXPECT_EQ(Shared().strCurrentDatFile, command.path_after(other));
        EXPECT_NE(Panel(kSetbackBox), "1234");
        EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
        if (std::string(answer) == "Yes")
          EXPECT_NE(SavedSetbackLine(edited), "") << "the edit was not saved";
        else
          EXPECT_EQ(Bytes(edited), original);
        responder_->Then({"MsgBox", "", {}, "No"});
      }
      main_->close();
      main_.reset();
    }
  }
}

TEST_F(ScenarioReplaceTest, ExitAsksTheSameAndCancelKeepsTheWindow) {
  StartProgram();
  OpenScenario(Example("localizer_hangar.dat"));
  EditSetback("1234");
  responder_->Then({"MsgBox", "", {}, "Cancel"});
  EXPECT_FALSE(main_->close());
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"), "Save file before exiting?");
  EXPECT_EQ(Panel(kSetbackBox), "1234");
  responder_->Then({"MsgBox", "", {}, "No"});
  EXPECT_TRUE(main_->close());
  main_.reset();
}

TEST_F(ScenarioReplaceTest, EachScenarioShowsOnlyItsOwnPlanTableTracesAndTitles) {
  // What the VOR example alone draws, in a program that never held another scenario.
  StartProgram();
  OpenScenario(Example("vor_turbine.dat"));
  const OutlineSignature vor_alone = DrawnOutlines();
  ASSERT_FALSE(vor_alone.empty());
  responder_->Then({"MsgBox", "", {}, "No"});
  main_->close();
  main_.reset();

  StartProgram();
  OpenScenario(Example("glideslope_powerline.dat"));
  LookAtTheWindow("glide_slope");
  EXPECT_EQ(ListedScatterers(), std::vector<std::string>{"powerline"});
  EXPECT_FALSE(DrawnOutlines().empty());
  EXPECT_EQ(Panel(Box::NavaidType), "Glideslope");

  OpenScenario(Example("vor_turbine.dat"));
  LookAtTheWindow("vor");
  EXPECT_EQ(ListedScatterers(), (std::vector<std::string>{"turbine", "building"}));
  EXPECT_EQ(DrawnOutlines(), vor_alone) << "the plan still draws the previous scenario";
  EXPECT_EQ(Panel(Box::NavaidType), "VOR");
  EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle1.Trimmed(), "VOR with a wind turbine");
  EXPECT_EQ(TrimBlanks(Panel(kLegendBox)), "Brg Error");

  testing::MainMenuEntry(*main_, {"File", "New", "Localizer"})->trigger();
  LookAtTheWindow("new_localizer");
  EXPECT_TRUE(ListedScatterers().empty());
  EXPECT_TRUE(DrawnOutlines().empty()) << "the plan still draws the previous scenario";
  EXPECT_EQ(Panel(Box::NavaidType), "Localizer");
  // A new localizer's own titles, not the VOR's.
  EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Localizer Low Approach");
  EXPECT_EQ(Shared().udtPlotSettings.strPlotTitle2.Trimmed(), "");
  for (int trace = 0; trace < 4; ++trace)
    EXPECT_NE(TrimBlanks(Panel(Next(kLegendBox, trace))), "Brg Error") << "legend " << trace + 1;
  EXPECT_EQ(Shared().strCurrentDatFile, "");
  EXPECT_EQ(main_->ScenarioPathShown().toStdString(), "");
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
