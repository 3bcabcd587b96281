/*
 * Drives the parameter panel inside a real main window and checks what the user would see, along
 * with the shared records behind it. A fixture gives each test a fresh folder, a window and its
 * panel; the tests then set the shared scenario, run and plot records, call a panel method or
 * click a control, and read back widgets and records. Order matters in several tests, because a
 * layout is applied on top of the previous one and the flight list carries its check marks over a
 * refill. Message boxes are answered by a scripted responder, so a reply has to be queued before
 * the call that opens the box.
 */
#include "panel/panel_window.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <unistd.h>

#include "panel/panel_boxes.h"
#include "panel/panel_frame.h"
#include "panel/panel_link.h"
#include "scenario/hook_tables_test_support.h"
#include "services/service_dialog_hooks.h"
#include "shell/main_window_test_support.h"
#include "views/plan_view_spy.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Notes whether the window was asked to close.
class CloseWatch : public QObject {
public:
  // Stays true once set, so a test can look at it after the call that closes the window has
  // returned.
  bool closed = false;
  // Installed on the main window, this sees its events before the window does.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close)
      closed = true;
    // False lets the event travel on, so the window still handles its own closing; true would
    // swallow it and change the behaviour under test.
    return false;
  }
};

// Builds the window over a private folder holding the para and Scratch directories the panel works
// with. Widgets are reached either by object name through Control or by index through the panel
// frame, and files are laid down with Write before the call that reads them.
class PanelWindowTest : public testing::ScenarioLayerWindowTest {
protected:
  PanelWindowTest() {
    // Process number and test name together keep tests that run side by side in separate processes
    // out of each other's files.
    folder_ = fs::temp_directory_path() /
              ("panel_window_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that ended early may have left a folder of the same name, and its files would alter
    // what the panel finds.
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "para");
    fs::create_directories(folder_ / "Scratch");
    // The dialog hooks and the panel link go in before the window is made, so anything its
    // construction asks of them is already in place.
    InstallServiceDialogHooks();
    ThePanel.Install(&MainWindowPanel());
    main_ = testing::MakeMainWindow(folder_);
    main_->installEventFilter(&close_watch_);
    // Points the program at the private folder, so paths such as para and Scratch/VORFlight.tmp
    // resolve inside it.
    shared().strAppPath = folder_.string();
    panel_ = &PanelOf(*main_);
  }
  ~PanelWindowTest() override {
    // The window goes first, while the folder, the close watch and the plan view spy still exist.
    main_.reset();
    fs::remove_all(folder_);
  }

  // A missing name is recorded as a failure, but the null pointer is still returned. Callers use
  // the result at once, so a misspelt or renamed control ends in a crash just after the message
  // that names it.
  QWidget* Control(const std::string& name) {
    QWidget* widget = main_->findChild<QWidget*>(QString::fromStdString(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // The index is the number in the object name, so Field(8) is txtInData(8). It is not
  // range-checked.
  QLineEdit* Field(int i) { return MainPanelFrame().txtInData[static_cast<std::size_t>(i)]; }
  std::string Text(int i) { return Field(i)->text().toStdString(); }
  // Creates the parent directories as needed. Binary mode writes the bytes as given, so the \r\n
  // line ends in the flight files reach the reader unchanged.
  void Write(const fs::path& relative, const std::string& bytes) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative, std::ios::binary) << bytes;
  }
  // One entry per row of the flight list in display order, whatever segment numbers the rows stand
  // for.
  std::vector<bool> Checks() {
    std::vector<bool> checks;
    for (int i = 0; i < MainPanelFrame().lstPlotType->count(); ++i)
      checks.push_back(MainPanelFrame().lstPlotType->item(i)->checkState() == Qt::Checked);
    return checks;
  }
  // Goes through the list item as a user's tick would, so the panel's own handling of a changed
  // check mark runs too.
  void Check(int entry, bool on) {
    MainPanelFrame().lstPlotType->item(entry)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }

  fs::path folder_;
  CloseWatch close_watch_;
  testing::PlanViewSpy plan_view_;
  // Declared after the watch and the spy, so that it is destroyed before them even without the
  // explicit reset.
  std::unique_ptr<QMainWindow> main_;
  // Not owned here; it belongs to the window and must not be used once main_ is reset.
  ParameterPanel* panel_ = nullptr;
};

// Covers the state straight after construction, before any layout for a navaid kind has been
// requested by the test.
TEST_F(PanelWindowTest, FieldsStartWithTheirTextsAndStates) {
  struct Case {
    int field;
    const char* text;
    bool enabled;
    // Compared with isHidden, which reports a widget hidden in its own right; a child of a hidden
    // frame does not count as hidden.
    bool hidden;
  };
  const Case cases[] = {
      {0, "(none)", true, false},   {3, "(none)", true, false},     {4, "0.0", true, false},
      {6, "0.00", true, false},     {7, "0.00", true, false},       {8, "0.0", true, false},
      {14, "(none)", false, false}, {15, "(none)", true, true},     {16, "0.0", false, false},
      {24, "0.0", false, false},    {25, "All", true, true},        {26, "(none)", true, false},
      {27, "(none)", false, false}, {31, "(none)", true, true},     {42, "(none)", true, false},
      {45, "0.0", false, false},    {46, "Brg Error", true, false}, {49, "Brg Error", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(Field(c.field)->isEnabled(), c.enabled);
    EXPECT_EQ(Field(c.field)->isHidden(), c.hidden);
  }
  // An arrow has to share the state of its box: box 31 is hidden and box 14 disabled in the table
  // above, and so are their arrows.
  EXPECT_TRUE(Control("imgDropList(31)")->isHidden());
  EXPECT_TRUE(Control("lblDefTraces(2)")->isHidden());
  EXPECT_FALSE(Control("imgDropList(14)")->isEnabled());
  // Only the fields with a choice list have an arrow.
  int arrows = 0;
  // The array has a slot for boxes without a choice list as well, holding null, so each non-null
  // pointer adds one to the count.
  for (QToolButton* arrow : MainPanelFrame().imgDropList)
    arrows += arrow != nullptr;
  EXPECT_EQ(arrows, 19);
  EXPECT_EQ(MainPanelFrame().imgDropList[4], nullptr);
}

// Walks through the kinds 0, 1, 2, 3 and back to 0 on one window. A layout that forgets to undo
// something of its predecessor shows up here, where a fresh window per kind would hide it.
TEST_F(PanelWindowTest, NavaidKindsInTurnLeaveTheLastKindsLayout) {
  struct Expect {
    const char* name;
    bool hidden;
    bool enabled;
  };
  struct Step {
    uint8_t kind;
    std::vector<Expect> controls;
    std::map<int, std::string> texts;
  };
  // The expectations build on each other. Box 8, for instance, is disabled by kind 1, enabled
  // again by kind 2, hidden by kind 3 and must be back, shown and enabled, in the last step.
  // Reordering or dropping a step changes what the following ones prove.
  const Step steps[] = {
      {0,
       {{"txtInData(13)", false, true},
        {"txtInData(6)", false, true},
        {"txtInData(8)", false, true},
        {"fraVORFlightType", true, true},
        {"lblData(2)", true, true},
        {"cmdSysFlip", false, true},
        {"lblCtrlA", false, true},
        {"lblCtrlE", false, true},
        {"lblCtrlF", false, true}},
       {{9, "ILS 3/Approach"}}},
      {1,
       {{"lblCtrlA", false, true},
        {"lblCtrlE", true, true},
        {"txtInData(6)", false, false},
        {"txtInData(8)", false, false},
        {"txtInData(13)", false, false},
        {"imgDropList(13)", false, false}},
       {{8, "0.00"}, {13, "Near Field"}}},
      {2,
       {{"fraVORFlightType", false, true}, {"fraOutputChoices", false, true},
        {"txtInData(30)", true, true},     {"imgDropList(30)", true, true},
        {"lblDefTraces(1)", true, true},   {"lblDefTraces(14)", true, true},
        {"txtInData(32)", true, true},     {"txtInData(42)", true, true},
        {"txtInData(13)", true, false},    {"txtInData(9)", false, false},
        {"imgDropList(3)", true, true},    {"txtInData(8)", false, true},
        {"lblModPara(1)", true, true},     {"Line2", true, true},
        {"cmdSysFlip", true, true},        {"txtInData(14)", false, true},
        {"imgDropList(14)", false, true},  {"txtInData(16)", false, true},
        {"txtInData(19)", false, false},   {"Image4", false, true},
        {"lblCtrlA", true, true},          {"lblCtrlE", true, true}},
       {{9, "VOR"}}},
      {3,
       {{"txtInData(8)", true, true},
        {"lblFacData(9)", true, true},
        {"txtInData(7)", false, true},
        {"lblFacData(8)", false, true},
        {"imgDropList(3)", false, true},
        {"imgArrayType", false, true},
        {"lblCtrlA", false, true},
        {"lblCtrlE", true, true},
        {"Image4", true, true},
        {"txtInData(16)", false, false},
        {"txtInData(30)", true, true}},
       {{9, "TACAN"}}},
      {0,
       {{"txtInData(26)", false, true},   {"txtInData(30)", false, true},
        {"lblDefTraces(1)", false, true}, {"lblDefTraces(14)", false, true},
        {"txtInData(32)", false, true},   {"txtInData(42)", false, true},
        {"txtInData(31)", true, true},    {"imgDropList(30)", false, true},
        {"imgDropList(31)", true, true},  {"imgDropList(32)", false, true},
        {"imgDropList(33)", false, true}, {"imgDropList(34)", false, true},
        {"fraOutputChoices", true, true}, {"fraVORFlightType", true, true},
        {"txtInData(13)", false, true},   {"txtInData(6)", false, true},
        {"txtInData(8)", false, true},    {"lblFacData(9)", false, true},
        {"txtInData(16)", false, true},   {"txtInData(19)", false, false},
        {"lblCtrlA", false, true},        {"lblCtrlE", false, true}},
       {{9, "ILS 2/Level Run"}}},
  };
  shared().udtIterSettings.bytItParamMask = 16;
  shared().udtRunSettings.bytRunType = 1;
  for (const Step& step : steps) {
    SCOPED_TRACE("kind " + std::to_string(step.kind));
    shared().udtScenario.NavaidType = step.kind;
    // Kind 0 occurs twice, so the last step is recognised by its address. Run type 2 instead of 1
    // makes box 9 read "ILS 2/Level Run" where the first step had "ILS 3/Approach".
    if (&step == &steps[4])
      shared().udtRunSettings.bytRunType = 2;
    panel_->MainScreenSetup(step.kind);
    for (const Expect& e : step.controls) {
      SCOPED_TRACE(e.name);
      EXPECT_EQ(Control(e.name)->isHidden(), e.hidden);
      EXPECT_EQ(Control(e.name)->isEnabled(), e.enabled);
    }
    for (const auto& [field, text] : step.texts)
      EXPECT_EQ(Text(field), text) << field;
  }
  EXPECT_EQ(shared().udtIterSettings.bytFieldCalc, 3); // set by the glide slope
  // The VOR layout uses this same label for "VOR Type :", so the text proves that the return to
  // kind 0 rewrote the caption. Reading the text as a property avoids a cast to the label's class.
  EXPECT_EQ(Control("lblFacData(3)")->property("text").toString().toStdString(), "Array Type :");
  EXPECT_EQ(MainPanelFrame().chkIterate[1]->text().toStdString(), "Iterate Scatterer Y Location");
  // The key names beside the editor buttons.
  for (const auto& [name, key] :
       {std::pair{"lblCtrlA", "C-A"}, {"lblCtrlE", "C-E"}, {"lblCtrlF", "C-F"}})
    EXPECT_EQ(Control(name)->property("text").toString().toStdString(), key) << name;
}

// The one table of facility boxes, as the user sees it: each navaid kind shows a value in
// the box the table names, with the table's caption beside that box.
TEST_F(PanelWindowTest, EachNavaidKindShowsItsFacilityValuesWhereTheTableSays) {
  // One row ties a facility value to its box and caption for one kind. The same value may sit
  // elsewhere for another kind: PositionEast is in Facility4 for the VOR but in Facility5 for the
  // TACAN.
  struct Case {
    uint8_t navaid;
    FacilityValue value;
    Box box;
    const char* caption;
  };
  const Case kCases[] = {
      {kNavaidLocalizer, FacilityValue::AntennaSetback, Box::Facility4, "Ant. Setback :"},
      {kNavaidLocalizer, FacilityValue::RunwayLength, Box::Facility8, "Rwy Length :"},
      {kNavaidGlideSlope, FacilityValue::ArrayType, Box::Facility2, "Array Type :"},
      {kNavaidGlideSlope, FacilityValue::MainOffset, Box::Facility5, "Main Offset :"},
      {kNavaidVor, FacilityValue::VorType, Box::Facility2, "VOR Type :"},
      {kNavaidVor, FacilityValue::PositionEast, Box::Facility4, "Position East :"},
      {kNavaidVor, FacilityValue::CounterpoiseRadius, Box::Facility8, "Cntrps Radius :"},
      {kNavaidTacan, FacilityValue::PositionEast, Box::Facility5, "Position East :"},
      {kNavaidTacan, FacilityValue::AntennaHeight, Box::Facility6, "Base Height :"},
      {kNavaidTacan, FacilityValue::GroundElevation, Box::Facility7, "Ground Elev :"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.caption) + " of navaid kind " + std::to_string(c.navaid));
    // Checks the lookup table first, then the window, so a failure tells whether the table or the
    // laid-out panel is wrong.
    EXPECT_EQ(FacilityBox(LayoutOfNavaid(c.navaid), c.value), c.box);
    shared().udtScenario.NavaidType = c.navaid;
    panel_->MainScreenSetup(c.navaid);
    // Caption numbers run one ahead of box numbers: txtInData(8) is labelled by lblFacData(9).
    auto* caption = main_->findChild<QLabel*>(QString("lblFacData(%1)").arg(Index(c.box) + 1));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text().toStdString(), c.caption);
    EXPECT_FALSE(caption->isHidden());
    QLineEdit* box = Field(Index(c.box));
    EXPECT_FALSE(box->isHidden());
    // Beside it: the caption and the box share a row of the facility frame's grid.
    auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    // The two rows start out different on purpose. A widget that is not in the grid leaves its row
    // untouched, and equal starting values would let the comparison pass when neither was found.
    // The column and span results are not used.
    int caption_row = -1, box_row = -2, column = 0, span = 0;
    grid->getItemPosition(grid->indexOf(caption), &caption_row, &column, &span, &span);
    grid->getItemPosition(grid->indexOf(box), &box_row, &column, &span, &span);
    EXPECT_EQ(caption_row, box_row);
  }
}

// Kind 5 has no layout, so the call has to leave the panel as the VOR layout set it.
TEST_F(PanelWindowTest, AnUnknownKindChangesNothing) {
  panel_->MainScreenSetup(2);
  // Records name, hidden state and enabled state of every child widget, plus the text of line
  // edits and labels. Changes to other properties, such as a button's caption, would go unnoticed.
  auto snapshot = [this] {
    std::vector<std::string> states;
    for (QWidget* widget : main_->findChildren<QWidget*>()) {
      QString text;
      if (auto* box = qobject_cast<QLineEdit*>(widget))
        text = box->text();
      else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
      states.push_back(widget->objectName().toStdString() + (widget->isHidden() ? " h" : " s") +
                       (widget->isEnabled() ? " e " : " d ") + text.toStdString());
    }
    return states;
  };
  const std::vector<std::string> before = snapshot();
  panel_->MainScreenSetup(5);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(PanelWindowTest, TraceFieldsFollowKindRunTypeParameterAndTraceState) {
  // In the text columns "keep" means that the panel must not write to the box, since the loop puts
  // that word there beforehand. Any other text is one the panel has to write itself.
  struct Case {
    const char* name;
    uint8_t navaid, run_type, output;
    bool on;
    uint8_t trace, capture, signal;
    bool filter_enabled;
    const char* filter_text;
    bool fields_enabled;
    const char* fields_text;
    bool use_enabled; // field 34
    const char* use_text;
    bool course_enabled, clearance_enabled, legend_enabled;
  };
  // Outputs 0 to 2 lock the component box to "Total", while 3 and 4 leave it free. The filter is
  // forced to "None" in level runs and orbits, and for output 4 even on an approach. Switching
  // trace 2 off releases both boxes, but trace 1 keeps them locked when off. With capture effect,
  // signal 0, 1 or 2 selects course, clearance or both; 7 matches none, so the text stays and both
  // value boxes are disabled.
  const Case cases[] = {
      {"approach CDI", 0, 1, 0, true, 1, 0, 0, true, "keep", false, "Total", true, "Course", true,
       false, true},
      {"level run CDI", 0, 2, 0, true, 2, 0, 0, false, "None", false, "Total", true, "Course", true,
       false, true},
      {"orbit flag", 0, 3, 2, true, 2, 0, 0, false, "None", false, "Total", true, "Course", true,
       false, true},
      {"user profile CDI", 4, 4, 1, true, 3, 0, 0, true, "keep", false, "Total", true, "Course",
       true, false, true},
      {"level run CSB strength", 0, 2, 3, true, 2, 0, 0, false, "None", true, "keep", true,
       "Course", true, false, true},
      {"trace 2 off", 0, 2, 0, false, 2, 0, 0, true, "keep", true, "keep", false, "keep", false,
       false, true},
      {"trace 1 off", 0, 2, 0, false, 1, 0, 0, false, "None", false, "Total", false, "keep", false,
       false, true},
      {"capture effect, both", 1, 1, 4, true, 4, 1, 2, false, "None", true, "keep", true, "Both",
       true, true, true},
      {"capture effect, clearance", 0, 1, 0, true, 1, 1, 1, true, "keep", false, "Total", true,
       "Clearance", false, true, true},
      {"capture effect, unknown use", 0, 1, 0, true, 1, 1, 7, true, "keep", false, "Total", true,
       "keep", false, false, true},
      {"VOR bearing error", 2, 2, 0, true, 1, 0, 0, false, "None", false, "Total", true, "keep",
       true, true, false},
      {"TACAN total strength", 3, 1, 3, true, 2, 0, 0, false, "None", true, "keep", true, "keep",
       true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from enabled boxes, so a box found disabled was disabled by this call and
    // not by the case before it.
    for (int field : {26, 32, 33, 34, 35, 38}) {
      Field(field)->setEnabled(true);
      Field(field)->setText("keep");
    }
    MainPanelFrame().imgDropList[32]->setEnabled(true);
    MainPanelFrame().imgDropList[33]->setEnabled(true);
    PlotSettings& plot = shared().udtPlotSettings;
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtScenario.CaptureEffect = c.capture;
    shared().udtRunSettings.bytRunType = c.run_type;
    plot.bytCurTrace = c.trace;
    plot.bytTraceOn[c.trace] = c.on ? 1 : 0;
    plot.bytTraceOutput[c.trace] = c.output;
    plot.bytTraceSignal[c.trace] = c.signal;
    // Starting values that differ from the forced ones, 0 for "None" and 2 for "Total", make a
    // write to the record visible.
    plot.bytTraceFilter[c.trace] = 1;
    plot.bytTraceComponent[c.trace] = 0;
    panel_->EnablePlotParms();
    EXPECT_EQ(Field(32)->isEnabled(), c.filter_enabled);
    EXPECT_EQ(MainPanelFrame().imgDropList[32]->isEnabled(), c.filter_enabled);
    EXPECT_EQ(Text(32), c.filter_text);
    // Box and record have to agree: where the filter shows "None" the stored choice must have
    // dropped from 1 to 0, otherwise it stays 1.
    EXPECT_EQ(plot.bytTraceFilter[c.trace], std::string(c.filter_text) == "None" ? 0 : 1);
    EXPECT_EQ(Field(33)->isEnabled(), c.fields_enabled);
    EXPECT_EQ(MainPanelFrame().imgDropList[33]->isEnabled(), c.fields_enabled);
    EXPECT_EQ(Text(33), c.fields_text);
    EXPECT_EQ(plot.bytTraceComponent[c.trace], std::string(c.fields_text) == "Total" ? 2 : 0);
    EXPECT_EQ(Field(34)->isEnabled(), c.use_enabled);
    EXPECT_EQ(Text(34), c.use_text);
    EXPECT_EQ(Field(35)->isEnabled(), c.course_enabled);
    EXPECT_EQ(Field(38)->isEnabled(), c.clearance_enabled);
    EXPECT_EQ(Field(26)->isEnabled(), c.legend_enabled);
  }
}

// The para folder has only its two subfolders, Normal and Regional, and no parameter files of its
// own. The panel must copy one set up into it, say so, and close the window because a restart is
// needed.
TEST_F(PanelWindowTest, AnEmptyParameterFolderIsRefilledAndTheProgramCloses) {
  for (const char* set : {"Normal", "Regional"}) {
    Write(fs::path("para") / set / "lpd_8.ldu", "x");
    Write(fs::path("para") / set / "LPD.lel", "x");
    // Named after its set, this file shows afterwards which of the two was copied; the other two
    // files have the same names in both.
    Write(fs::path("para") / set / (std::string(set) + ".gdu"), "x");
  }
  // The earlier locale scope ends before the comma one opens. With a decimal comma in force the
  // Regional set is the one expected.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  responder_->Then({"MsgBox", "", {}, "OK"});
  ThePanel().GetLELandLDU();
  ASSERT_EQ(responder_->Shown().size(), 1u);
  // The two parts of the message are searched separately, so the test does not depend on what
  // stands between them.
  const std::string message = responder_->Shown()[0].texts.at("qt_msgbox_label");
  EXPECT_NE(message.find("Element and Array Files Were Copied From Backup"), std::string::npos);
  EXPECT_NE(message.find("Directory. Please Restart Software"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder_ / "para" / "Regional.gdu"));
  EXPECT_FALSE(fs::exists(folder_ / "para" / "Normal.gdu"));
  EXPECT_TRUE(close_watch_.closed);
}

// The counterpart of the empty folder: one array file and one element file are enough for no
// message, no closing and an array count of 1.
TEST_F(PanelWindowTest, ALocalizerFolderWithItsFilesKeepsTheWindowOpen) {
  Write("para/lpd_8.ldu", "x");
  Write("para/LPD.lel", "x");
  ThePanel().GetLELandLDU();
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_FALSE(close_watch_.closed);
  EXPECT_EQ(shared().bytLocArrayCount, 1);
}

TEST_F(PanelWindowTest, FlightListKeepsChecksByPositionAndCountsThem) {
  Write("Scratch/VORFlight.tmp", "5\r\n2 10 1 1000 10 9 1000 0.1\r\n1 0 10 3000 360 10 3000 0.1\r\n"
                                 "2 20 1 1000 20 9 1000 0.1\r\n1 0 12 3000 360 12 3000 0.1\r\n"
                                 "2 30 1 1000 30 9 1000 0.1\r\n");
  MainPanelFrame().optFlightTYpe[1]->click(); // Radial
  ASSERT_EQ(MainPanelFrame().lstPlotType->count(), 3);
  // Traces the first line of the file: radial 10, from range 1 at 1000 ft to range 9 at 1000 ft.
  EXPECT_EQ(MainPanelFrame().lstPlotType->item(0)->text().toStdString(),
            "Radial  1   10.0\u00B0 radial from    1.0 nmi and  1000.0 ft,  to    9.0 nmi and  "
            "1000.0 ft");
  Check(0, true);
  Check(2, true);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  EXPECT_EQ(shared().udtRunSettings.bytScaleUpdate & 1, 1);
  EXPECT_EQ(panel_->SelectedSegmentCount(), 2);
  EXPECT_EQ(ChosenSegmentNumbers(PanelSegmentChoice()), (std::vector<uint8_t>{1, 5}));

  // Cleared so that the next expectation sees only what the refill does.
  Shared().udtSession.bytScenarioChanged = 0;
  MainPanelFrame().optFlightTYpe[0]->click(); // Orbital
  // Two orbits are listed now. Position 0 keeps its check, position 1 had none, and the check at
  // position 2 has no row to fall on.
  EXPECT_EQ(Checks(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0)
      << "refilling the list is no change of the scenario";
  EXPECT_EQ(PanelSegmentTables().dblSegStartRange[1], 12);
}

// Checks far down a long list, up to the last row, must survive repeated refills without loss,
// shift or message.
TEST_F(PanelWindowTest, ALongFlightRefilledTwiceKeepsEveryCheck) {
  std::string flight = "30\r\n";
  for (int i = 1; i <= 30; ++i)
    flight += "1 0 " + std::to_string(i) + " 3000 360 10 3000 1\r\n";
  Write("Scratch/VORFlight.tmp", flight);
  panel_->Command2_Click();
  ASSERT_EQ(MainPanelFrame().lstPlotType->count(), 30);
  for (int entry : {0, 21, 25, 29})
    Check(entry, true);
  const std::vector<bool> checked = Checks();
  panel_->Command2_Click();
  panel_->Command2_Click();
  EXPECT_EQ(Checks(), checked);
  EXPECT_EQ(panel_->CountSelectedSegments(), 4);
  EXPECT_TRUE(responder_->Shown().empty());
}

// The list is filled with one entry first, so that the final count of 0 proves the failed reading
// emptied it and did not just leave it empty.
TEST_F(PanelWindowTest, TacanScenarioWithoutFlightSaysSo) {
  Write("tacan.dat", "TACAN site\r\n1\r\n1 0 10 3000 360 10 3000 1\r\n");
  shared().strCurrentDatFile = (folder_ / "tacan.dat").string();
  shared().udtScenario.NavaidType = 3;
  panel_->Command2_Click();
  ASSERT_EQ(MainPanelFrame().lstPlotType->count(), 1);
  // The reply names cmdOKMid, the button this message offers; further down, cmdOK must not appear
  // among the shown texts.
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  panel_->FillVORFlightTypeList(shared().strCurrentDatFile);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  const platform::ShownWindow& shown = responder_->Shown()[0];
  EXPECT_EQ(shown.texts.at("lblmessage(1)"), "Error in TACAN Data File");
  EXPECT_EQ(shown.texts.at("lblmessage(2)"), "No Flight Found");
  EXPECT_EQ(shown.texts.count("cmdOK"), 0u);
  EXPECT_EQ(MainPanelFrame().lstPlotType->count(), 0);
}

// With trace 2 current, the course widths 1, 2, 3, 4 all become 2 and the capture angles 10, 20,
// 30, 40 all become 20. The outputs keep their own 1 to 4, because the copy covers a trace's
// values and not what it plots.
TEST_F(PanelWindowTest, CopyingATracesDataLeavesTheOtherSettings) {
  PlotSettings& plot = shared().udtPlotSettings;
  plot.bytCurTrace = 2;
  // Traces are numbered from 1 in these arrays, and the differing values show where a copied
  // number came from.
  for (int trace = 1; trace <= 4; ++trace) {
    plot.dblTraceCrsWidth[trace] = trace;
    plot.dblTraceCaptureAng[trace] = 10 * trace;
    plot.bytTraceOutput[trace] = static_cast<uint8_t>(trace);
  }
  panel_->Command3_Click();
  for (int trace = 1; trace <= 4; ++trace) {
    SCOPED_TRACE(trace);
    EXPECT_EQ(plot.dblTraceCrsWidth[trace], 2);
    EXPECT_EQ(plot.dblTraceCaptureAng[trace], 20);
    EXPECT_EQ(plot.bytTraceOutput[trace], trace);
  }
}

} // namespace
} // namespace tessaly
