/*
 * Tests the drop-down lists in the real main window: a test clicks the arrow of a field, picks an
 * entry by its text, and checks the shared records, the field texts and the list widget. The
 * fixture installs the lists and shows the window first, since several tests measure heights and
 * positions. An open list makes further arrow clicks do nothing, so tests that open lists in a
 * loop hide the last one before the next click. Message boxes are answered by a responder that has
 * to be told beforehand.
 */
#include "panel/choice_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include "common/text_basics.h"
#include "navaid/navaid_editors_test_support.h"
#include "panel/panel_command_links.h"
#include "panel/panel_frame.h"
#include "panel/panel_launchers.h"
#include "panel/panel_values_test_support.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class ChoiceListTest : public PanelValuesTest {
protected:
  ChoiceListTest() {
    TheChoiceLists.Install(&ChoiceListsOfTheMainWindow());
    list_ = &ChoiceListOf(*main_);
    main_->resize(1400, 900);
    main_->show();
    // Lets Qt work off the show and resize events, so that the fields have their final size before
    // a test measures them.
    QApplication::processEvents();
  }

  QListWidget* List() { return list_->lstToggle; }
  // Goes through the arrow button as a user would; the field number is the index of the button.
  void Open(int field) { MainPanelFrame().imgDropList[static_cast<std::size_t>(field)]->click(); }
  // The entry a user clicks, by its text.
  void Choose(const std::string& text) {
    // A missing or doubled text fails here, but the assertion leaves just this helper and the
    // calling test runs on.
    const auto found = List()->findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    // Making the entry current is enough to trigger the choice; no mouse event is sent.
    List()->setCurrentItem(found[0]);
  }
  // The row under a point just inside the top left corner, or -1 when no entry lies there.
  int TopRow() { return List()->indexAt(QPoint(2, 2)).row(); }
  // The height of the list in field heights. The division drops the remainder, so a thin frame
  // does not count as a row: 162 pixels over fields of 20 gives 8.
  int RowsHigh(int field) { return List()->height() / Field(field)->height(); }
  void SetLocalizerArrays(int count) {
    // Starting again from 0 makes the names replace the loaded ones; otherwise they would be added
    // after them.
    shared().bytLocArrayCount = 0;
    for (int k = 1; k <= count; ++k)
      AppendCatalogueName(shared().strLocArrayList, shared().bytLocArrayCount,
                          "ARRAY" + std::to_string(k));
  }

  ChoiceList* list_ = nullptr;
};

// Opening alone already marks the scenario as changed, before anything is chosen. The list covers
// its field, with the same corner and width, and leaves the keyboard focus where it was.
TEST_F(ChoiceListTest, UnlistedTextOpensAtTheTopWithNothingSelected) {
  SetText(1, "108.10"); // the plan's first channel is not an entry
  Open(1);
  ASSERT_TRUE(List()->isVisible());
  EXPECT_EQ(List()->count(), 39);
  EXPECT_EQ(TopRow(), 0);
  EXPECT_TRUE(List()->selectedItems().isEmpty());
  EXPECT_EQ(RowsHigh(1), 8);
  EXPECT_EQ(List()->geometry().topLeft(), Field(1)->mapTo(main_.get(), QPoint(0, 0)));
  EXPECT_EQ(List()->width(), Field(1)->width());
  EXPECT_EQ(panel_->ActiveField(), Box::Frequency);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
  EXPECT_NE(QApplication::focusWidget(), List());
}

// The blanks around the text must not stop the match. The current value is shown by its position
// at the top and not by a selection.
TEST_F(ChoiceListTest, MatchingEntryIsScrolledToTheTop) {
  SetText(1, " 110.30 ");
  Open(1);
  EXPECT_EQ(List()->item(TopRow())->text(), "110.30");
  EXPECT_TRUE(List()->selectedItems().isEmpty());
}

// The list was one row shorter than its catalogue: a single name opened nothing and the
// last of two or three names was cut off.
TEST_F(ChoiceListTest, CatalogueListShowsEveryNameUpToEightRowsHigh) {
  struct Case {
    int names;
    int rows;
    bool scrolls;
  };
  constexpr Case kCases[] = {
      {1, 1, false}, {2, 2, false}, {3, 3, false}, {5, 5, false}, {50, 8, true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.names);
    SetLocalizerArrays(c.names);
    // The list of the previous case is still open and would swallow the next click.
    list_->Hide();
    Open(2);
    ASSERT_TRUE(List()->isVisible());
    EXPECT_EQ(RowsHigh(2), c.rows);
    QApplication::processEvents();
    const QRect shown = List()->viewport()->rect();
    const QRect last = List()->visualItemRect(List()->item(List()->count() - 1));
    // The whole rectangle of the last entry must lie in the view, so a row that is half cut off
    // fails too. With 50 names it has to lie outside until the user scrolls.
    EXPECT_EQ(shown.contains(last), !c.scrolls) << "the last name is cut off";
    EXPECT_TRUE(shown.contains(List()->visualItemRect(List()->item(0))));
  }
}

TEST_F(ChoiceListTest, EmptyCatalogueIsReportedAndShowsNothing) {
  SetLocalizerArrays(0);
  // The answer is queued before the click, because the message box opens during the click and
  // waits for it.
  responder_->Then({"MsgBox", "", {}, "OK"});
  Open(2);
  EXPECT_FALSE(List()->isVisible());
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"), "'Overflow' in ShowListToggle");
  // Nothing left in the queue shows that the box really came up and took its answer.
  EXPECT_EQ(responder_->Pending(), 0u);
}

TEST_F(ChoiceListTest, VorElementHasNoListAndItsArrayListsTheStationTypes) {
  shared().udtScenario.NavaidType = kNavaidVor;
  Open(3);
  EXPECT_FALSE(List()->isVisible());
  Open(2);
  ASSERT_TRUE(List()->isVisible());
  EXPECT_EQ(List()->count(), 3);
  Choose("Doppler");
  // The second row is code 2, since the array codes of a VOR count from 1.
  EXPECT_EQ(shared().udtScenario.ArrayCode, 2);
  EXPECT_EQ(Text(2), "Doppler");
  EXPECT_FALSE(List()->isVisible());
}

// The capture effect is asked for when the list opens and is stored in the scenario, so the list
// follows the array in use and not an older value: one entry without it, three with it.
TEST_F(ChoiceListTest, UseCourseClearanceListFollowsTheArraysCaptureEffect) {
  for (uint8_t capture : {0, 1}) {
    // Replaces the capture check of the fixture with a fixed answer for this pass.
    clearance_.check = [capture](const std::string&) { return capture; };
    shared().udtPlotSettings.bytTraceOutput[1] = 0;
    list_->Hide();
    Open(34);
    ASSERT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->count(), capture == 1 ? 3 : 1);
    EXPECT_EQ(RowsHigh(34), List()->count());
    EXPECT_EQ(shared().udtScenario.CaptureEffect, capture);
  }
  // The list from the last pass, with capture effect 1, is still open here.
  Choose("Both");
  EXPECT_EQ(shared().udtPlotSettings.bytTraceSignal[1], 2);
}

// Near Field is the second row but is stored as 3, so storing the row number would fail. Automatic
// is stored as 0.
TEST_F(ChoiceListTest, NearFieldIsStoredAndShownAgainAfterARefill) {
  Open(13);
  Choose("Near Field");
  EXPECT_EQ(shared().udtIterSettings.bytFieldCalc, 3);
  SetText(13, "");
  // Builds the text again from the stored code after the field was emptied, which shows that code
  // 3 leads back to the same text.
  panel_->SetField(Box::FieldCalculation, panel_->SetToggleBox(Box::FieldCalculation, 0));
  EXPECT_EQ(Text(13), "Near Field");
  Open(13);
  Choose("Automatic");
  EXPECT_EQ(shared().udtIterSettings.bytFieldCalc, 0);
  EXPECT_EQ(shared().udtRunSettings.bytScaleUpdate & 1, 1);
}

TEST_F(ChoiceListTest, ClearanceElementFollowsOnlyWhenItWasTheCourseElement) {
  struct Case {
    const char* clearance;
    const char* clearance_after;
    uint8_t clearance_code_after;
  };
  // The names decide, not the codes. In the first case the clearance element has the course
  // element's name but code 7 against 2, and it still follows to ALF with code 1. In the second
  // the name differs and both name and code stay.
  constexpr Case kCases[] = {{"LPD", "ALF", 1}, {"SB-9", "SB-9", 7}};
  for (const Case& c : kCases) {
    ScenarioRecord& s = shared().udtScenario;
    s.CourseElementName = "LPD";
    s.CourseElementCode = 2;
    s.ClearanceElementName = c.clearance;
    s.ClearanceElementCode = 7;
    list_->Hide();
    Open(3);
    Choose("ALF");
    EXPECT_EQ(s.CourseElementName, "ALF");
    EXPECT_EQ(s.CourseElementCode, 1);
    EXPECT_EQ(s.ClearanceElementName, c.clearance_after);
    EXPECT_EQ(s.ClearanceElementCode, c.clearance_code_after);
    EXPECT_EQ(Text(3), "ALF");
  }
}

// The catalogue was read before the editor opened, so a pattern saved in it could not be
// chosen from the list; a new name that sorts first must not move the element in use either.
TEST_F(ChoiceListTest, ElementSavedInTheEditorIsOfferedTheNextTimeTheListOpens) {
  ThePanelLaunchers.Install(&MainWindowPanelLaunchers());
  testing::NavaidEditorsStandIn editors;
  // Stands in for the editor: when it is opened, it saves a new pattern file in the parameter
  // folder.
  editors.element_editor = [this](const std::string&) {
    Write("para/AAA.tel", "    1    mag\r\n");
  };
  testing::SlotInstall<NavaidEditors> editors_installed{TheNavaidEditors, editors};
  ScenarioRecord& s = shared().udtScenario;
  s.NavaidType = kNavaidTacan;
  panel_->MainScreenSetup(kNavaidTacan);
  SetText(3, "RTA-2");
  s.CourseElementName = s.ClearanceElementName = "RTA-2";
  // RTA-2 is the one TACAN element at this point, so its code is 1.
  s.CourseElementCode = s.ClearanceElementCode = 1;
  Open(3);
  ASSERT_TRUE(List()->isVisible());
  EXPECT_EQ(List()->count(), 1);
  testing::PressKey(List(), Qt::Key_Escape);

  main_->findChild<QAbstractButton*>("imgElementType")->click();
  // AAA sorts ahead of RTA-2 and takes code 1, so the element in use has to move to code 2 to
  // remain the same element. The clearance element is moved in the same way.
  EXPECT_EQ(s.CourseElementCode, 2);
  EXPECT_EQ(s.ClearanceElementCode, 2);
  Open(3);
  ASSERT_TRUE(List()->isVisible());
  ASSERT_EQ(List()->count(), 2);
  EXPECT_EQ(List()->item(0)->text(), "AAA");
  Choose("AAA");
  EXPECT_EQ(Text(3), "AAA");
  EXPECT_EQ(s.CourseElementName, "AAA");
  EXPECT_EQ(s.CourseElementCode, 1);
}

// The record and the text stay as they were, yet the changed mark remains, because it is set on
// opening and closing does not take it back.
TEST_F(ChoiceListTest, EscapeClosesWithoutAChoiceButMarksTheScenarioChanged) {
  shared().udtRunSettings.bytRunType = 2;
  SetText(9, "ILS 2/Level Run");
  Open(9);
  ASSERT_TRUE(List()->isVisible());
  testing::PressKey(List(), Qt::Key_Escape);
  EXPECT_FALSE(List()->isVisible());
  EXPECT_EQ(shared().udtRunSettings.bytRunType, 2);
  EXPECT_EQ(Text(9), "ILS 2/Level Run");
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
}

TEST_F(ChoiceListTest, SecondArrowAndDisabledFieldOpenNothing) {
  Open(9);
  ASSERT_TRUE(List()->isVisible());
  // With a list open, a second arrow is ignored: the active field and the four flight types of
  // field 9 remain.
  Open(10);
  EXPECT_EQ(panel_->ActiveField(), Box::FlightType);
  EXPECT_EQ(List()->count(), 4);
  list_->Hide();
  Shared().udtSession.bytScenarioChanged = 0;
  panel_->EnableField(Box::Approach, false);
  // Calls the handler directly, so that its own check of the disabled field is tested and not the
  // button's.
  list_->imgDropList_Click(10);
  EXPECT_FALSE(List()->isVisible());
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 0);
}

// Coming from the offset localizer, choosing Localizer resets the array, both elements, the
// frequency and the widths. The values set beforehand differ from the defaults, so one that is not
// reset shows. The clearance frequency again lies 0.004 MHz below: 108.1 gives 108.096.
TEST_F(ChoiceListTest, LocalizerAgainResetsItsDefaults) {
  ScenarioRecord& s = shared().udtScenario;
  PlotSettings& plot = shared().udtPlotSettings;
  s.NavaidType = kNavaidOffsetLocalizer;
  s.ArrayName = "SB-8";
  s.CourseElementName = s.ClearanceElementName = "ALF";
  SetText(1, "110.30");
  // The traces count from 1, and the four of them must take the new widths, not just the current
  // one.
  for (int t = 1; t <= 4; ++t) {
    plot.dblTraceCrsWidth[t] = 5;
    plot.dblTraceClrWidth[t] = 6;
    plot.dblTraceClrCrsSep[t] = 7;
  }
  Open(0);
  Choose("Localizer");
  EXPECT_EQ(s.NavaidType, kNavaidLocalizer);
  EXPECT_EQ(TrimBlanks(s.ArrayName), "WI14-10");
  EXPECT_EQ(TrimBlanks(Text(2)), "WI14-10");
  EXPECT_EQ(TrimBlanks(s.CourseElementName), "LPD");
  EXPECT_EQ(TrimBlanks(s.ClearanceElementName), "LPD");
  EXPECT_EQ(Text(1), "108.10");
  EXPECT_FLOAT_EQ(s.NavaidFrequencyMHz, 108.1f);
  EXPECT_FLOAT_EQ(s.ClearanceFrequencyMHz, 108.096f);
  EXPECT_EQ(s.ClrCrsSeparation, -20);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(plot.dblTraceCrsWidth[t], 3.0) << t;
    EXPECT_EQ(plot.dblTraceClrWidth[t], 2.4) << t;
    EXPECT_EQ(plot.dblTraceClrCrsSep[t], -20) << t;
  }
}

// The Run menu as the user reads it, the Iterative Analysis entries after its own.
std::vector<std::string> VisibleRunEntries(QMainWindow& main) {
  std::vector<std::string> entries;
  QAction* run = testing::MainMenuEntry(main, {"Run"});
  // The submenu is read as a list of its own, because the entries of the Run menu hold just its
  // title.
  QAction* iterative = testing::MainMenuEntry(main, {"Run", "Iterative Analysis"});
  for (QAction* menu : {run, iterative})
    for (QAction* entry : menu->menu()->actions())
      if (entry->isVisible() && !entry->isSeparator())
        entries.push_back(entry->text().remove('&').toStdString());
  // The order is kept, so comparing two results also finds entries that changed places.
  return entries;
}

// Takes the ILS menu once as the reference, then goes to a VOR or TACAN and back. The full
// comparison finds an entry that stays hidden after the return; the check in between makes sure
// that something was hidden at all.
TEST_F(ChoiceListTest, IlsRunMenuIsWholeAgainAfterAVorOrTacanScenario) {
  Open(0);
  Choose("Localizer");
  const std::vector<std::string> ils_entries = VisibleRunEntries(*main_);
  for (const char* field_file_command :
       {"Fields to CDI", "Iterate / Run to Fields", "Run Iterative Fields to CDI"})
    EXPECT_NE(std::find(ils_entries.begin(), ils_entries.end(), field_file_command),
              ils_entries.end())
        << field_file_command;
  const struct {
    const char* other;
    const char* ils;
  } kSwitches[] = {{"VOR", "Localizer"}, {"TACAN", "Glideslope"}};
  for (const auto& change : kSwitches) {
    SCOPED_TRACE(std::string(change.other) + " then " + change.ils);
    Open(0);
    Choose(change.other);
    const std::vector<std::string> other_entries = VisibleRunEntries(*main_);
    EXPECT_EQ(std::find(other_entries.begin(), other_entries.end(), "Fields to CDI"),
              other_entries.end());
    Open(0);
    Choose(change.ils);
    EXPECT_EQ(VisibleRunEntries(*main_), ils_entries);
  }
}

// Both the stored file name and the path shown in the frame must be cleared, or the new scenario
// would seem to belong to the glide-slope file.
TEST_F(ChoiceListTest, TacanStartsWithoutAFileAndShowsNone) {
  shared().strCurrentDatFile = "/data/gs_mygs3.dat";
  TheMainFrame().ShowScenarioPath(shared().strCurrentDatFile);
  Open(0);
  Choose("TACAN");
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_EQ(TheMainFrame().ScenarioPathShown().toStdString(), "");
}

TEST_F(ChoiceListTest, VorOutputChoiceIsWhatTheRunPlots) {
  shared().udtScenario.NavaidType = kNavaidVor;
  // The kind was written straight into the record, so the panel has to be laid out again before
  // the VOR fields can be used.
  panel_->MainScreenSetup(kNavaidVor);
  Open(46);
  ASSERT_TRUE(List()->isVisible());
  Choose("Reflected SS");
  // Field 46 belongs to trace 1, and the third row is output code 2.
  EXPECT_EQ(shared().udtPlotSettings.bytTraceOutput[1], 2);
  EXPECT_EQ(Text(46), "Reflected SS");
  EXPECT_EQ(Text(26), "Sct Field");
}

// The speed is converted so that it stays the same in the new unit: 100 ft/s becomes 30.48 m/s.
// With metres as the distance unit the factor for m/s is 1.
TEST_F(ChoiceListTest, VelocityUnitKeepsTheSpeed) {
  RunSettings& run = shared().udtRunSettings;
  run.bytDistUnits = 1;
  run.bytSpeedUnits = 0;
  run.sngVelocity = 100;
  Open(12);
  Choose("m/s");
  EXPECT_EQ(run.bytSpeedUnits, 1);
  EXPECT_EQ(run.bytPrevSpeedUnits, 0);
  EXPECT_NEAR(run.sngVelocity, 30.48, 1e-4);
  EXPECT_EQ(run.dblSpeedToFtPerSec, 1);
}

// Signal strength allows neither the filter nor Both, so choosing it resets the two codes and
// their texts and locks the filter field. The flag output instead fixes the component at Total and
// locks that field, while the filter opens again.
TEST_F(ChoiceListTest, SignalStrengthParameterSetsCourseOnlyAndUnfiltered) {
  PlotSettings& plot = shared().udtPlotSettings;
  plot.bytTraceFilter[1] = 1;
  plot.bytTraceSignal[1] = 2;
  Open(30);
  Choose("SBO Sig Str");
  EXPECT_EQ(plot.bytTraceOutput[1], 4);
  EXPECT_EQ(plot.bytTraceFilter[1], 0);
  EXPECT_EQ(plot.bytTraceSignal[1], 0);
  EXPECT_EQ(Text(32), "None");
  EXPECT_EQ(Text(34), "Course");
  EXPECT_FALSE(Field(32)->isEnabled());
  EXPECT_TRUE(Field(33)->isEnabled());
  Open(30);
  Choose("Flag");
  EXPECT_EQ(plot.bytTraceComponent[1], 2);
  EXPECT_EQ(Text(33), "Total");
  EXPECT_FALSE(Field(33)->isEnabled());
  EXPECT_TRUE(Field(32)->isEnabled()); // an approach may be filtered
}

} // namespace
} // namespace tessaly
