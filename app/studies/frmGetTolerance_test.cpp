#include "studies/frmGetTolerance.h"

#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "common/text_lines.h"
#include "scenario/iteration/iteration_link.h"
#include "services/window_test_support.h"
#include "studies/get_tolerance_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using get_tolerance_test::IterationProcessingTest;
using testing::ReadBytes;

TEST_F(IterationProcessingTest, NewIterationListReadsTitleAndHeaderFirstListsAlike) {
  frmGetTolerance& window = OpenWindow();
  EXPECT_EQ(window.windowTitle(), "Iteration Processing");
  EXPECT_EQ(window.cmdOK->text(), "Begin");
  EXPECT_EQ(window.lblTimeStatus->text(), "Last command executed in 0 minutes");
  EXPECT_TRUE(window.lblParamSelect->isHidden());
  for (bool title : {true, false}) {
    SCOPED_TRACE(title);
    const fs::path list = WriteStudy({"0.00"}, title);
    window.txtResults->setPlainText("old report");
    responder_->Then({"FileDialog", "", {{"FileName", list.string()}}, "OK"});
    window.cmdLoad->click();
    EXPECT_EQ(window.txtInData[0]->text().toStdString(), list.string());
    EXPECT_EQ(shared().strItlFile, list.string());
    const std::vector<std::string> report = ReportLines(window);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0], std::string("Filename") + std::string(32, ' ') + "Pattern   ");
  }
  // A list of another navaid's kind, and one too short to hold a case, change nothing.
  const fs::path kept = data_ / "study.itl";
  std::ofstream(data_ / "orbit.itl", std::ios::binary)
      << "Filename,Flight\r\n\"/r/v_1.dat\",\"Orbital\",0\r\n";
  std::ofstream(data_ / "short.itl", std::ios::binary) << "\"/r/x.dat\"\r\nFilename,Kind\r\n";
  for (const auto& [name, message] : {std::pair{"orbit.itl", "Please Select a ILS Iteration File"},
                                      std::pair{"short.itl", "Iteration File Error!"}}) {
    SCOPED_TRACE(name);
    responder_->Then({"FileDialog", "", {{"FileName", (data_ / name).string()}}, "OK"});
    responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
    window.cmdLoad->click();
    const platform::ShownWindow* shown = LastShown("frmMessage");
    ASSERT_NE(shown, nullptr);
    bool said = false;
    for (const auto& [control, text] : shown->texts)
      said = said || text == message;
    EXPECT_TRUE(said);
    EXPECT_EQ(shared().strItlFile, kept.string());
  }
}

TEST_F(IterationProcessingTest, BeginRefusesAMissingListAndAnUnconfirmedWidthOverride) {
  frmGetTolerance& window = OpenWindow();
  struct Case {
    std::string list;
    const char* title;
    const char* line;
  };
  const Case cases[] = {
      {"  ", "ITL Filename is Empty", "ITL Filename is Empty"},
      {(data_ / "none.itl").string(), "File Not Found", "ITL File Was Not Found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    window.txtInData[0]->setText(QString::fromStdString(c.list));
    responder_->Then({"frmMessage", "", {}, "cmdOK"});
    Begin(window);
    const platform::ShownWindow* shown = LastShown("frmMessage");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->caption, "Warning!");
    EXPECT_EQ(shown->texts.at("lblTitle"), c.title);
    EXPECT_EQ(shown->texts.at("lblmessage(1)"), c.line);
    EXPECT_EQ(shown->texts.at("cmdOK"), "OK");
  }
  EXPECT_EQ(judged_, 0);

  NameList(window, WriteStudy({"0.00", "50.00"}));
  window.chkModifyWidth->setChecked(true);
  window.chkSendResults->setChecked(true);
  responder_->Then({"frmMessage", "", {}, "cmdCancel"});
  Begin(window);
  const platform::ShownWindow* shown = LastShown("frmMessage");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->texts.at("lblTitle"), "Warning: Width Override Active!");
  EXPECT_EQ(shown->texts.at("lblmessage(0)"), "Width override is active:");
  EXPECT_EQ(shown->texts.at("lblmessage(1)"), "Do you wish to continue?");
  EXPECT_EQ(shown->texts.at("cmdOK"), "Yes");
  EXPECT_EQ(shown->texts.at("cmdCancel"), "No");
  EXPECT_EQ(judged_, 0) << "the answer N runs nothing";
  EXPECT_FALSE(fs::exists(data_ / "study.cas"));

  responder_->Then({"frmMessage", "", {}, "cmdOK"});
  Begin(window);
  EXPECT_EQ(judged_, 2);
  EXPECT_TRUE(fs::exists(data_ / "study.cas")) << "conditions off: the list's own table";
  EXPECT_EQ(window.cmdOK->text(), "Begin");
  EXPECT_TRUE(window.lblTimeStatus->text().startsWith("Last command executed in "));
  EXPECT_TRUE(window.lblTimeStatus->text().endsWith(" Seconds"));
}

TEST_F(IterationProcessingTest, CycledConditionRunsOnePassPerValueIntoItsOwnTable) {
  frmGetTolerance& window = OpenWindow();
  NameList(window, WriteStudy({"0.00", "50.00", "100.00", "0.50"}));
  shared().strItlFile = (data_ / "study.itl").string();
  window.chkSendResults->setChecked(true);
  // Category II through the drop list.
  window.imgDropList[1]->click();
  ASSERT_TRUE(window.lstToggle->isVisible());
  window.lstToggle_Click(1);
  EXPECT_EQ(window.txtInData[1]->text(), "Cat II");

  window.Check1->click();
  QApplication::processEvents();
  EXPECT_EQ(Entries(window, 5),
            (std::vector<std::string>{"(Any)", "0.00", "50.00", "100.00", "0.50", "[Cycle]"}));
  Step(window, 5, 5);
  std::vector<std::string> names;
  on_judge_ = [&] { names.push_back(window.txtInData[2]->text().toStdString()); };
  Begin(window);
  EXPECT_EQ(names, (std::vector<std::string>{"study-0.00-Cat II", "study-50.00-Cat II",
                                             "study-100.00-Cat II", "study-0.50-Cat II"}));
  for (const char* table : {"study-0.cas", "study-50.cas", "study-100.cas", "study-0_50.cas"})
    EXPECT_TRUE(fs::exists(data_ / table)) << table;
  EXPECT_EQ(judged_, 4) << "each pass evaluates the one case of its value";

  // Ticking again leaves every list without repeated values.
  window.Check1->click();
  window.Check1->click();
  EXPECT_EQ(Entries(window, 5).size(), 6u);
  EXPECT_EQ(Entries(window, 12), (std::vector<std::string>{"(Any)", "0.0000", "[Cycle]"}));
}

TEST_F(IterationProcessingTest, PlotParameterPairAndTheCategoryBox) {
  frmGetTolerance& window = OpenWindow();
  NameList(window, WriteStudy({"0.00"}));
  window.Check1->click();
  for (int box : {7, 1, 9})
    window.chkItParam[static_cast<std::size_t>(box)]->click();
  Begin(window);
  EXPECT_EQ(window.lblParamSelect->text(), "1;9");
  EXPECT_FALSE(window.chkItParam[7]->isChecked());
  EXPECT_TRUE(IterationConditionsChecked()) << "the plot reads the window's own tick";
  EXPECT_EQ(IterationParamSelection(), "1;9");
  window.chkItParam_MouseUp(13);
  Begin(window);
  EXPECT_EQ(window.lblParamSelect->text(), "0;13");

  // Each key in the category box steps the category.
  std::vector<std::string> shown;
  for (int press = 0; press < 4; ++press) {
    testing::PressKey(window.txtInData[1], Qt::Key_X);
    shown.push_back(window.txtInData[1]->text().toStdString());
  }
  const std::string first = shown[0];
  EXPECT_EQ(shown[3], first);
  EXPECT_NE(shown[1], first);
  EXPECT_EQ(window.txtInData[2]->text().toStdString(), "study-" + shown[3]);
}

TEST_F(IterationProcessingTest, StopEndsThePassBeforeTheNextCaseAndNoLaterPassRuns) {
  frmGetTolerance& window = OpenWindow();
  std::vector<std::string> values(12, "0.00");
  values[11] = "50.00";
  NameList(window, WriteStudy(values));
  shared().strItlFile = (data_ / "study.itl").string();
  window.Check1->click();
  Step(window, 5, 3); // cycle over 0.00 and 50.00
  std::string caption_after_stop;
  on_judge_ = [&] {
    if (judged_ == 10) {
      window.cmdOK_Click();
      caption_after_stop = window.cmdOK->text().toStdString();
    }
  };
  Begin(window);
  EXPECT_EQ(judged_, 10);
  EXPECT_EQ(caption_after_stop, "Begin");
  EXPECT_EQ(window.cmdOK->text(), "Begin");
  EXPECT_EQ(window.bytRunning, 0);
  EXPECT_EQ(window.txtInData[2]->text(), "study-0.00-" + window.txtInData[1]->text())
      << "no second pass";
}

TEST_F(IterationProcessingTest, ReportCasesArePlottedAndInspectedByTheirNames) {
  OpenExample("localizer_hangar.dat", "study.dat");
  frmGetTolerance& window = OpenWindow();
  std::vector<std::string> values(12, "0.00");
  values[11] = "100.00";
  std::vector<std::string> du(12, "");
  du[0] = "P1";
  du[2] = "1U";
  NameList(window, WriteStudy(values, true, du));
  Begin(window);
  const std::vector<std::string> report = ReportLines(window);
  ASSERT_EQ(report.size(), 13u);

  // Double-click on study_12 plots it with the case's titles.
  const std::string scenario = shared().strCurrentDatFile;
  QTextCursor cursor(window.txtResults->document()->findBlockByNumber(12));
  window.txtResults->setTextCursor(cursor);
  // The fixture's plot file holds the trace only, which the plot window says.
  responder_->Then({"MsgBox", "", {}, "OK"});
  window.txtResults_DblClick();
  QApplication::processEvents();
  EXPECT_EQ(shared().udtPlotSettings.strPlotTitle1.Trimmed(), "Bldg1(15.0),100.00,-50.00");
  EXPECT_EQ(shared().strCurrentDatFile, scenario);
  EXPECT_EQ(shared().udtPlotSettings.bytPlotFlags & 4, 0);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmOutput")
      top->close();

  // Right button on lines 2 and 4: the cases those lines name.
  struct Case {
    int line;
    const char* label;
    const char* element;
    const char* file;
  };
  constexpr Case kCases[] = {{2, "Pair:", "1", "study_1.dat"},
                             {4, "Element:", "1U", "study_3.dat"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.line);
    window.txtResults->setTextCursor(
        QTextCursor(window.txtResults->document()->findBlockByNumber(c.line - 1)));
    responder_->Then({"frmToolTip", "", {}, ""});
    window.txtResults_RightUp();
    const platform::ShownWindow* tip = LastShown("frmToolTip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->texts.at("lblElementPair"), c.label);
    EXPECT_EQ(tip->texts.at("lblOut(4)"), c.element);
    EXPECT_EQ(tip->texts.at("lblOut(12)"), c.file);
    EXPECT_EQ(tip->texts.at("lblOut(7)"), "Bldg1");
  }

  // Save proposes study.txt beside the list and writes the report as plain text.
  const fs::path saved = data_ / "study.txt";
  responder_->Then({"FileDialog", "", {{"FileName", saved.string()}}, "OK"});
  window.cmdSave->click();
  const std::string bytes = ReadBytes(saved.string());
  EXPECT_EQ(bytes.substr(0, 8), "Filename");
  EXPECT_NE(bytes.find("study_12"), std::string::npos);
  EXPECT_EQ(bytes.find("<"), std::string::npos) << "no markup";
  EXPECT_EQ(shared().strItResultsFile, saved.string());

  // What the user sees after the run: the list box on the dialogs' dark blue, the report
  // ending in the last case.
  window.txtResults->moveCursor(QTextCursor::End);
  QApplication::processEvents();
  const QImage picture = window.grab().toImage();
  const QLineEdit* box = window.txtInData[0];
  const QPoint inside = box->mapTo(&window, QPoint(box->width() - 8, box->height() / 2));
  EXPECT_EQ(picture.pixelColor(inside * picture.devicePixelRatio()), QColor(66, 63, 122));
  EXPECT_EQ(window.txtResults->document()->lastBlock().previous().text().left(8), "study_12");
}

TEST_F(IterationProcessingTest, TipWithConditionsOnShowsTheCaseItsLineNames) {
  frmGetTolerance& window = OpenWindow();
  std::vector<std::string> values(12, "0.00");
  values[11] = "100.00";
  NameList(window, WriteStudy(values));
  shared().strItlFile = (data_ / "study.itl").string();
  window.Check1->click();
  Step(window, 5, 2); // Scatterer X = 100.00: only study_12 is evaluated
  Begin(window);
  ASSERT_EQ(ReportLines(window).size(), 2u);
  window.txtResults->setTextCursor(
      QTextCursor(window.txtResults->document()->findBlockByNumber(1)));
  responder_->Then({"frmToolTip", "", {}, ""});
  window.txtResults_RightUp();
  const platform::ShownWindow* tip = LastShown("frmToolTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->texts.at("lblOut(12)"), "study_12.dat");
  EXPECT_EQ(tip->texts.at("lblOut(8)"), "100.00");
}

TEST_F(IterationProcessingTest, KeysBeginOutsideTheBoxesAndEscapeStopsBeforeClosing) {
  frmGetTolerance& window = OpenWindow();
  NameList(window, WriteStudy({"0.00", "50.00", "100.00"}));
  // "b" typed into a box is text; elsewhere it is Begin.
  window.txtInData[2]->setFocus();
  testing::TypeText(window.txtInData[2], "b");
  EXPECT_EQ(judged_, 0);
  EXPECT_TRUE(window.txtInData[2]->text().contains('b'));
  window.Check1->setFocus();
  testing::TypeText(window.Check1, "b");
  EXPECT_EQ(judged_, 0) << "the key runs the list of the last Begin, none yet";
  shared().strItlFile = (data_ / "study.itl").string();
  testing::TypeText(window.Check1, "b");
  EXPECT_EQ(judged_, 3);

  // Escape during a run asks the pass to stop; the window goes when the pass has ended.
  QPointer<frmGetTolerance> guard(&window);
  on_judge_ = [&] {
    if (judged_ == 1)
      testing::PressKey(window.cmdOK, Qt::Key_Escape);
    EXPECT_TRUE(guard) << "the window outlives the pass";
  };
  judged_ = 0;
  Begin(*guard);
  QApplication::processEvents();
  EXPECT_EQ(judged_, 1);
  EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

// Drops the menu of the menu bar's title `caption` down as a click on the title does.
QMenu* ClickMenuTitle(QMenuBar& bar, const QString& caption) {
  for (QAction* title : bar.actions())
    if (title->text() == caption) {
      const QPointF at = bar.actionGeometry(title).center();
      QMouseEvent press(QEvent::MouseButtonPress, at, bar.mapToGlobal(at), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&bar, &press);
      QApplication::processEvents();
      return title->menu();
    }
  return nullptr;
}

TEST_F(IterationProcessingTest, KeysPressedInAnOpenMenuAreTheMenusOwn) {
  frmGetTolerance& window = OpenWindow();
  NameList(window, WriteStudy({"0.00", "50.00"}));
  shared().strItlFile = (data_ / "study.itl").string(); // the list "b" runs
  QApplication::setActiveWindow(&window);
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  struct Case {
    const char* menu;
    int key;
    const char* text;
  };
  constexpr Case kCases[] = {
      {"Parameters", Qt::Key_Escape, "\x1b"},
      {"Tables", Qt::Key_Escape, "\x1b"},
      {"Tables", Qt::Key_B, "b"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.menu) + " " + c.text);
    QMenu* menu = ClickMenuTitle(*bar, c.menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    QCoreApplication::sendEvent(menu, &press);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(judged_, 0);
    EXPECT_EQ(menu->isVisible(), c.key != Qt::Key_Escape) << "Escape closes the menu alone";
    if (c.key != Qt::Key_Escape) {
      menu->hide();
      continue;
    }
    // The menu bar is left on the menu's title, as on any window; a second Escape leaves it.
    ASSERT_EQ(QApplication::focusWidget(), bar);
    testing::PressKey(bar, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(QApplication::focusWidget(), bar);
  }

  // With the menus closed the keys are the window's again.
  QPointer<frmGetTolerance> guard(&window);
  testing::TypeText(window.Check1, "b");
  EXPECT_EQ(judged_, 2);
  testing::PressKey(window.Check1, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(IterationProcessingTest, FirstActivationAfterTheStudyCommandEvaluatesTheList) {
  const fs::path list = WriteStudy({"0.00", "50.00"});
  shared().strItlFile = list.string();
  mailbox().lblTemp.SetCaption("ITRUNSTUDYPLOT"); // as It/Run/Study/Plot leaves it
  // The plot that follows needs two ticked parameters, which a window just loaded has not.
  responder_->Then({"MsgBox", "", {}, "OK"});
  frmGetTolerance& window = OpenWindow();
  QApplication::processEvents();
  EXPECT_EQ(window.txtInData[0]->text().toStdString(), list.string());
  EXPECT_EQ(window.bytFirstActivate, 0);
  EXPECT_EQ(window.strTableFile, (data_ / "study.cas").string());
  EXPECT_EQ(window.cmdOK->text(), "Begin");
  const platform::ShownWindow* shown = LastShown("MsgBox");
  ASSERT_NE(shown, nullptr);
  bool said = false;
  for (const auto& [name, text] : shown->texts)
    said = said || text.find("Plot Requires at Least Two Iteration Params") != std::string::npos;
  EXPECT_TRUE(said);
  EXPECT_EQ(ReportLines(window).size(), 3u);
}

TEST_F(IterationProcessingTest, VorStudyTakesOrbitalListsAndShowsBearingError) {
  Choose({"File", "New", "VOR"});
  ASSERT_EQ(shared().udtScenario.NavaidType, 2);
  frmGetTolerance& window = OpenWindow();
  EXPECT_EQ(window.txtInData[1]->text(), "Brg Err");
  testing::PressKey(window.txtInData[1], Qt::Key_X);
  EXPECT_EQ(window.txtInData[1]->text(), "Brg Err") << "the category steps behind it";

  const auto write_list = [&](const char* name, const char* flight) {
    std::ofstream(data_ / name, std::ios::binary)
        << "\"" << (data_ / "vor.dat").string() << "\"\r\nFilename,Flight,Scat,X,Y,Z,Rot\r\n"
        << "\"" << (data_ / "vor_1.dat").string() << "\",\"" << flight
        << "\",\"\",10.00,0.00,0.00,0.00\r\n"
        << "\"" << (data_ / "vor_2.dat").string() << "\",\"" << flight
        << "\",\"Tower\",20.00,0.00,0.00,0.00\r\n";
    return (data_ / name).string();
  };
  const std::string radial = write_list("radial.itl", "Radial");
  const std::string orbital = write_list("orbital.itl", "Orbital");
  responder_->Then({"FileDialog", "", {{"FileName", radial}}, "OK"});
  responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
  window.cmdLoad->click();
  EXPECT_EQ(LastShown("frmMessage")->texts.at("lblmessage(1)"),
            "Please Select a VOR Iteration File");
  EXPECT_NE(shared().strItlFile, radial);
  responder_->Then({"FileDialog", "", {{"FileName", orbital}}, "OK"});
  window.cmdLoad->click();
  EXPECT_EQ(shared().strItlFile, orbital);

  window.Check1->click();
  EXPECT_EQ(Entries(window, 4), (std::vector<std::string>{"(Any)", "Tower", "[Cycle]"}));
  EXPECT_EQ(Entries(window, 5), (std::vector<std::string>{"(Any)", "10.00", "20.00", "[Cycle]"}));
  EXPECT_EQ(Entries(window, 0), std::vector<std::string>{"(Any)"});
  EXPECT_EQ(window.lstCondition[0]->currentRow(), -1) << "VOR selects in lists 4 to 8 only";
  EXPECT_TRUE(window.lstCondition[5]->isEnabled());
  EXPECT_FALSE(window.lstCondition[0]->isEnabled());
}

// Get Iterative Results for another scenario while the window is open: the window takes that
// study's list, offers that study's table name and evaluates that list.
TEST_F(IterationProcessingTest, ShownAgainForAnotherScenarioTakesThatStudysList) {
  fs::rename(WriteStudy({"0.00"}), data_ / "fac.itl");
  fs::rename(WriteStudy({"0.00", "50.00"}), data_ / "hgt.itl");
  OpenExample("localizer_hangar.dat", "fac.dat");
  frmGetTolerance& window = OpenWindow();
  EXPECT_EQ(window.txtInData[0]->text().toStdString(), (data_ / "fac.itl").string());
  Begin(window);
  EXPECT_EQ(judged_, 1);

  OpenExample("localizer_hangar.dat", "hgt.dat");
  ASSERT_EQ(&OpenWindow(), &window) << "the window open is shown again";
  EXPECT_EQ(window.txtInData[0]->text().toStdString(), (data_ / "hgt.itl").string());
  EXPECT_EQ(window.txtInData[2]->text(), "hgt-" + window.txtInData[1]->text());
  EXPECT_EQ(window.bytTableReady, 0);
  EXPECT_EQ(ReportLines(window).size(), 1u) << "the report of the previous study is gone";
  Begin(window);
  EXPECT_EQ(judged_, 3) << "the height study's two cases";
}

// Iteration Conditions ticked again shows exactly the two parameters the study plot takes.
TEST_F(IterationProcessingTest, IterationConditionsTickedAgainShowsThePairThatCounts) {
  frmGetTolerance& window = OpenWindow();
  NameList(window, WriteStudy({"0.00"}));
  shared().strItlFile = (data_ / "study.itl").string();
  const auto ticked = [&window] {
    std::vector<int> boxes;
    for (int i = 1; i <= 15; ++i)
      if (window.chkItParam[static_cast<std::size_t>(i)]->isChecked())
        boxes.push_back(i);
    return boxes;
  };
  window.Check1->click();
  EXPECT_EQ(ticked(), (std::vector<int>{1, 2}));
  for (int box : {7, 8})
    window.chkItParam[static_cast<std::size_t>(box)]->click();
  EXPECT_EQ(ticked(), (std::vector<int>{7, 8}));
  window.Check1->click();
  window.Check1->click();
  EXPECT_EQ(ticked(), (std::vector<int>{7, 8}));
  Begin(window);
  EXPECT_EQ(window.lblParamSelect->text(), "7;8");
}

TEST(AddTextToRTB, InsertsAtTheCaretInTerminal) {
  testing::EnsureApplication();
  QTextEdit box;
  box.setPlainText("abcdef");
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(3);
  cursor.setPosition(5, QTextCursor::KeepAnchor);
  box.setTextCursor(cursor);
  frmGetTolerance::AddTextToRTB(box, "XY", std::nullopt, std::nullopt, 0x0000FF,
                                std::string("Arial"), 6, true, false, true);
  EXPECT_EQ(box.toPlainText(), "abcXYdef") << "no length: the selection is not replaced";
  QTextCursor at(box.document());
  at.setPosition(4);
  const QTextCharFormat format = at.charFormat();
  EXPECT_EQ(format.fontFamilies().toStringList().value(0), "TERMINAL");
  EXPECT_EQ(format.foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(format.fontUnderline());
  frmGetTolerance::AddTextToRTB(box, "Z", 0, 3);
  EXPECT_EQ(box.toPlainText(), "ZXYdef") << "a length replaces";
}

} // namespace
} // namespace tessaly
