#include <filesystem>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "common/paths.h"
#include "common/text_lines.h"
#include "critical_area/plot_screen_test_support.h"
#include "studies/get_tolerance_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Plot = std::pair<std::string, int>; // the table handed to the plotter and its FormSwitch

constexpr const char* kZoneTitles =
    "ScatSB,ScatOS,Z2ft,Z2uA,Z2%,Z3ft,Z3uA,Z3%,Z4ft,Z4uA,Z4%,Z5ft,Z5uA,Z5%,MaxZone";

// A zone row at (x, y) whose zone 2 holds `z2` percent and zone 3 `z3`.
std::string ZoneRow(const char* x, const char* y, const char* z2, const char* z3) {
  return std::string(x) + "," + y + ",12000.0,3.10," + z2 + ",9000.0,2.00," + z3 +
         ",3000.0,1.00,0.0,500.0,0.50,0.0,2";
}

class TableCommandsTest : public get_tolerance_test::IterationProcessingTest {
protected:
  frmGetTolerance& OpenTables() {
    frmGetTolerance& window = OpenWindow();
    window.ShowPlotter = [this](const std::string& table, int form_switch) {
      plots_.emplace_back(table, form_switch);
    };
    return window;
  }
  std::string Table(const std::string& name, const std::string& first,
                    const std::vector<std::string>& rows, const char* titles = kZoneTitles) {
    std::vector<std::string> lines{first, titles};
    lines.insert(lines.end(), rows.begin(), rows.end());
    EXPECT_EQ(WriteTextLines(data_ / name, lines), "");
    return (data_ / name).string();
  }
  void Find(frmGetTolerance& window, int n, const std::string& path) {
    responder_->Then({"FileDialog", "", {{"FileName", path}}, "OK"});
    (n == 1 ? window.cmdFind1 : window.cmdFind2)->click();
  }
  std::string MessageShown() const {
    const platform::ShownWindow* shown = LastShown("frmMessage");
    return shown == nullptr ? "<none>" : shown->texts.at("lblmessage(1)");
  }
  // Whether the last message box holds `part` in any of its texts.
  bool BoxSaid(const std::string& part) const {
    const platform::ShownWindow* shown = LastShown("MsgBox");
    if (shown == nullptr)
      return false;
    for (const auto& [name, text] : shown->texts)
      if (text.find(part) != std::string::npos)
        return true;
    return false;
  }
  // A study's list under its own name.
  std::string StudyList(const char* name, const std::vector<std::string>& values) {
    const fs::path list = data_ / name;
    fs::rename(WriteStudy(values), list);
    return list.string();
  }
  void NewIterationList(frmGetTolerance& window, const std::string& list) {
    responder_->Then({"FileDialog", "", {{"FileName", list}}, "OK"});
    window.cmdLoad->click();
  }
  // The plotter's titles after the rows of a table, as a plot of it leaves them.
  std::string AddTitles(const std::string& table) {
    std::optional<std::vector<std::string>> lines = ReadTextLines(table);
    EXPECT_TRUE(lines);
    lines->insert(lines->end(), {"END", "\"Title 1\",\"" + table + "\""});
    EXPECT_EQ(WriteTextLines(table, *lines), "");
    return testing::ReadBytes(table);
  }
  std::size_t Questions() const {
    std::size_t asked = 0;
    for (const platform::ShownWindow& shown : responder_->Shown())
      asked += shown.window == "MsgBox" && shown.caption == "Table Exists" ? 1 : 0;
    return asked;
  }
  static QWidget* TopLevel(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == name && top->isVisible())
        return top;
    return nullptr;
  }

  std::vector<Plot> plots_;
};

TEST_F(TableCommandsTest, FindCombineAndTheFramePlotsShowTheComposite) {
  frmGetTolerance& window = OpenTables();
  const QImage before = window.grab().toImage();
  ASSERT_NE(window.cmdCombine, nullptr);
  for (const auto& [button, caption] :
       {std::pair{window.cmdFind1, "Find #1"}, std::pair{window.cmdFind2, "Find #2"},
        std::pair{window.cmdCombine, "Combine"}, std::pair{window.Command2, "Append"},
        std::pair{window.cmdCMBPlot, "Plot"}, std::pair{window.cmdMaxCmbPlot, "Plot Max Cmb"},
        std::pair{window.Command1, "Plot"}, std::pair{window.cmdCancel, "Exit"}}) {
    EXPECT_EQ(button->text(), caption);
    EXPECT_TRUE(button->isVisible()) << caption;
    EXPECT_TRUE(window.rect().contains(button->mapTo(&window, button->rect().bottomRight())))
        << caption << " lies outside the window";
  }
  EXPECT_FALSE(before.isNull());
  EXPECT_EQ(window.txtInData[3]->text(), "(none)");
  EXPECT_EQ(window.txtInData[5]->text(), "File #1");
  EXPECT_EQ(window.txtInData[6]->text(), "File #2");
  EXPECT_EQ(window.chkInvertY->text(), "2nd file is opposite syst.");
  EXPECT_EQ(window.cmbGrtrThan2->currentText(), "100");

  const std::string near =
      Table("near.cas", "Cat2,Localizer,",
            {ZoneRow("-10500", "300", "40.0", "0.5"), ZoneRow("-2000", "0", "100.0", "20.0"), "END",
             "MODEL PARAMETERS"});
  const std::string far =
      Table("far end.cas", "Cat1,Glideslope,",
            {ZoneRow("500", "-300", "75.5", "3.0"), ZoneRow("8000", "250", "101.0", ".5")});
  Find(window, 1, near);
  Find(window, 2, far);
  EXPECT_EQ(window.txtInData[3]->text().toStdString(), near);
  EXPECT_EQ(window.txtInData[5]->text(), "near");
  EXPECT_EQ(window.lblFile1Type->text(), "Cat II LLZ");
  EXPECT_EQ(window.txtInData[6]->text(), "far end");
  EXPECT_EQ(window.lblFile2Type->text(), "Cat I GS");
  // A cancelled Find keeps what the row shows.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.cmdFind2->click();
  EXPECT_EQ(window.txtInData[4]->text().toStdString(), far);

  window.txtInData[5]->setText(" My Area ");
  window.txtInData[6]->setText("Far End");
  window.chkInvertY->click();
  window.chkGrtrThan2->click();
  window.cmbGrtrThan2->setEditText("75.5");
  shared().udtScenario.RunwayLength = 10000;
  window.imgDropList[1]->click();
  window.lstToggle_Click(2); // Cat III: line 1 follows the scenario, not the tables
  window.cmdCombine->click();
  QApplication::processEvents();
  const fs::path composite = data_ / "My_Area-Far_End.cmb";
  EXPECT_EQ(
      ReadTextLines(composite),
      (std::vector<std::string>{"Cat3,Localizer", "My_Area,Far_End,75.5", "-18000,-250,0,101,101",
                                "-10500,300,0,0,0", "-2000,0,100,0,100", "END"}))
      << "table 2 turned into table 1's system matches (-10500, 300); 75.5 is no value above "
         "75.5";
  EXPECT_EQ(window.strTableFile, composite.string());
  EXPECT_EQ(window.bytTableKind, 3);
  EXPECT_TRUE(window.lblTimeStatus->text().startsWith("Last command executed in "));
  EXPECT_EQ(TopLevel("frmMessage"), nullptr) << "the progress display goes with the command";
  // The user is told where the composite went.
  const platform::ShownWindow* notice = LastShown("WrittenComposite");
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->texts.at("qt_msgbox_label").find(composite.string()), std::string::npos);
  if (QWidget* box = TopLevel("WrittenComposite"))
    box->close();

  window.cmdCMBPlot->click();
  responder_->Then({"FileDialog", "", {{"FileName", composite.string()}}, "OK"});
  window.cmdMaxCmbPlot->click();
  EXPECT_EQ(LastShown("FileDialog")->texts.at("Filter"), "*.cmb|*.cmb");
  EXPECT_EQ(LastShown("FileDialog")->texts.at("FileName"), composite.string());
  // Plot Max Cmb ends quietly on a cancelled dialog.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.cmdMaxCmbPlot->click();
  EXPECT_EQ(plots_, (std::vector<Plot>{{composite.string(), 3}, {composite.string(), 4}}));

  // A table that is gone is named; nothing is written and the current table stays.
  fs::remove(composite);
  const std::string gone = (data_ / "gone.cas").string();
  window.txtInData[4]->setText(QString::fromStdString(gone));
  responder_->Then({"MsgBox", "", {}, "OK"});
  window.cmdCombine->click();
  EXPECT_TRUE(BoxSaid("File #2 not found: " + gone));

  // A label that would lead the composite out of the folder is refused in a box that shows the
  // whole refusal, from the label to the step that mends it.
  window.txtInData[5]->setText("../../escape");
  responder_->Then({"MsgBox", "", {}, "OK"});
  window.cmdCombine->click();
  const platform::ShownWindow* refusal = LastShown("MsgBox");
  ASSERT_NE(refusal, nullptr);
  const std::string said = refusal->texts.at("qt_msgbox_label");
  EXPECT_NE(said.find("../../escape"), std::string::npos) << said;
  EXPECT_NE(said.find("Type a label without them and combine again."), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(composite));
  EXPECT_EQ(window.strTableFile, composite.string());

  window.cmdCancel->click();
  QApplication::processEvents();
  EXPECT_EQ(TopLevel("frmGetTolerance"), nullptr);
}

TEST_F(TableCommandsTest, AppendWritesBothTablesRowsAndTheFramePlotShowsTheResult) {
  frmGetTolerance& window = OpenTables();
  // An empty current table: the frame's Plot asks for a composite, and a cancelled dialog
  // still shows the plotter.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.cmdCMBPlot->click();
  EXPECT_EQ(LastShown("FileDialog")->texts.at("Filter"), "*.cmb|*.cmb");
  EXPECT_EQ(window.bytTableKind, 3);

  std::vector<std::string> rows1, rows2;
  for (int n = 0; n < 40; ++n)
    rows1.push_back(ZoneRow(std::to_string(n).c_str(), "0", "1", "1"));
  for (int n = 0; n < 25; ++n)
    rows2.push_back(ZoneRow(std::to_string(-n).c_str(), "5", "2", "2"));
  rows1.insert(rows1.end(), {"END", "MODEL PARAMETERS", "\"Title\"", "\"Value\""});
  Find(window, 1, Table("one.cas", "Cat1,Localizer,", rows1));
  Find(window, 2, Table("two.cas", "Cat1,Localizer,", rows2));

  // A cancelled save writes nothing and leaves the frame's Plot as it was.
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.Command2->click();
  const platform::ShownWindow* asked = LastShown("FileDialog");
  EXPECT_EQ(asked->texts.at("Filter"), "*.cas");
  EXPECT_EQ(asked->texts.at("FileName"), "*.cas");
  EXPECT_EQ(asked->texts.at("Folder"), data_.string()) << "the study's folder, table 1's";
  EXPECT_EQ(window.bytTableKind, 3);
  EXPECT_EQ(window.strTableFile, "");

  const fs::path both = data_ / "both.cas";
  responder_->Then({"FileDialog", "", {{"FileName", both.string()}}, "OK"});
  window.Command2->click();
  const std::vector<std::string> lines = ReadTextLines(both).value_or(std::vector<std::string>{});
  ASSERT_EQ(lines.size(), 71u) << "2 + 40 + 25 lines, then table 1's END line and its block";
  EXPECT_EQ(lines[42], rows2[0]) << "table 2's rows come before table 1's END";
  EXPECT_EQ(lines[67], "END");
  EXPECT_EQ(window.strTableFile, both.string());
  EXPECT_EQ(window.bytTableKind, 2);
  window.cmdCMBPlot->click();
  EXPECT_EQ(plots_, (std::vector<Plot>{{"", 3}, {both.string(), 1}}));
}

TEST_F(TableCommandsTest, StudyPlotNeedsTwoParametersAndATableOfZonesOrBends) {
  frmGetTolerance& window = OpenTables();
  NameList(window, WriteStudy({"0.00", "50.00"}));
  // Each refusal names the real cause and what to do.
  responder_->Then({"MsgBox", "", {}, "OK"});
  window.Command1->click();
  EXPECT_TRUE(BoxSaid("Plot Requires at Least Two Iteration Params"));
  EXPECT_TRUE(BoxSaid("Tick \"Iteration Conditions\""));

  window.Check1->click();
  for (int box : {7, 1})
    window.chkItParam[static_cast<std::size_t>(box)]->click();
  // No table yet, then tables of level runs and of orbits: no plot of theirs.
  const std::string structure = Table("level.cas", "Cat1,Localizer,", {}, "N,E,StructureAngle");
  const std::string width = Table("orbit.cas", "Cat1,Localizer,", {}, "N,E,Width");
  struct Refusal {
    std::string table;
    const char* said;
  };
  for (const Refusal& refusal :
       {Refusal{std::string(), "Tick \"Send max tolerance to .CAS file\" and press Begin"},
        Refusal{structure, "Plot Not Available For Run Type"},
        Refusal{width, "Plot Not Available For Run Type"}}) {
    SCOPED_TRACE(refusal.table);
    responder_->Then({"FileDialog", "", {{"FileName", refusal.table}}, "OK"});
    window.cmdMaxCmbPlot->click(); // the way a user makes a chosen table the current one
    plots_.clear();
    responder_->Then({"MsgBox", "", {}, "OK"});
    window.Command1->click();
    EXPECT_TRUE(BoxSaid(refusal.said));
    EXPECT_TRUE(plots_.empty());
  }
  plots_.clear();

  window.chkSendResults->click();
  Begin(window);
  const std::string study = window.strTableFile;
  ASSERT_TRUE(fs::exists(study));
  const std::string other = Table("other.cas", "Cat1,Localizer,", {ZoneRow("1", "2", "3", "4")});
  responder_->Then({"FileDialog", "", {{"FileName", other}}, "OK"});
  window.Command1->click();
  EXPECT_EQ(LastShown("FileDialog")->texts.at("Filter"), "*.cas|*.cas");
  EXPECT_EQ(LastShown("FileDialog")->texts.at("FileName"), study);
  EXPECT_EQ(window.lblParamSelect->text(), "1;7");
  EXPECT_EQ(window.strTableFile, study) << "the chosen table is plotted, not made current";
  EXPECT_EQ(judged_, 2);

  // A new list: nothing ready, the dialog cancelled, so the list is evaluated and the table
  // it wrote is the one plotted.
  const fs::path second = WriteStudy({"0.00"});
  fs::rename(second, data_ / "second.itl");
  responder_->Then({"FileDialog", "", {{"FileName", (data_ / "second.itl").string()}}, "OK"});
  window.cmdLoad->click();
  ASSERT_EQ(window.bytTableReady, 0);
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  window.Command1->click();
  EXPECT_EQ(judged_, 3);
  EXPECT_EQ(plots_, (std::vector<Plot>{{other, 1}, {window.strTableFile, 1}}));
}

// Two studies processed one after the other in one window, each under its own table name; a
// table that another list or category wrote is replaced only when the user says so.
TEST_F(TableCommandsTest, TwoStudiesInOneWindowKeepTheirTablesAndTitles) {
  frmGetTolerance& window = OpenTables();
  const std::string fac = StudyList("fac.itl", {"0.00", "50.00"});
  const std::string hgt = StudyList("hgt.itl", {"0.00", "50.00", "100.00"});
  window.chkSendResults->setChecked(true);
  NewIterationList(window, fac);
  window.Check1->click();
  Begin(window);
  const fs::path fac_table = data_ / "fac-Cat I.cas";
  ASSERT_TRUE(fs::exists(fac_table));
  const std::string fac_bytes = AddTitles(fac_table.string());

  // The height study: the name offered is its own, and the facility study's table stays.
  NewIterationList(window, hgt);
  EXPECT_EQ(window.txtInData[2]->text(), "hgt-Cat I");
  Begin(window);
  EXPECT_EQ(judged_, 5);
  const fs::path hgt_table = data_ / "hgt-Cat I.cas";
  ASSERT_TRUE(fs::exists(hgt_table));
  const std::string hgt_bytes = AddTitles(hgt_table.string());
  EXPECT_EQ(testing::ReadBytes(fac_table), fac_bytes);

  // Category II through the drop list names its own table.
  window.imgDropList[1]->click();
  window.lstToggle_Click(1);
  EXPECT_EQ(window.txtInData[2]->text(), "hgt-Cat II");
  Begin(window);
  EXPECT_TRUE(fs::exists(data_ / "hgt-Cat II.cas"));
  EXPECT_EQ(testing::ReadBytes(hgt_table), hgt_bytes);
  EXPECT_EQ(Questions(), 0u) << "each study wrote a table of its own without a question";

  // The user names the facility study's table: the question names its study; No keeps it
  // and evaluates nothing.
  window.txtInData[2]->setText("fac-Cat I");
  responder_->Then({"MsgBox", "", {}, "No"});
  Begin(window);
  ASSERT_EQ(Questions(), 1u);
  EXPECT_TRUE(BoxSaid(fac_table.string() + " holds the critical-area table of the list fac.itl "
                                           "(Cat I LLZ)"));
  EXPECT_TRUE(BoxSaid("the table of the list hgt.itl (Cat II LLZ). Replace it?"));
  EXPECT_EQ(testing::ReadBytes(fac_table), fac_bytes);
  EXPECT_EQ(judged_, 8);
  EXPECT_EQ(window.strTableFile, (data_ / "hgt-Cat II.cas").string()) << "still the last table";
  // Yes replaces it.
  responder_->Then({"MsgBox", "", {}, "Yes"});
  Begin(window);
  EXPECT_EQ(Questions(), 2u);
  EXPECT_EQ(judged_, 11);
  const std::optional<std::vector<std::string>> replaced = ReadTextLines(fac_table);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->front(), "Cat2,Localizer,");
  EXPECT_EQ(replaced->size(), 5u) << "identification, titles and three rows";
  // Evaluating the same study again writes over its own table without a word.
  Begin(window);
  EXPECT_EQ(Questions(), 2u);

  // Conditions off: the list's own table, whose category its first line tells.
  window.Check1->click();
  Begin(window);
  const fs::path plain = data_ / "hgt.cas";
  ASSERT_TRUE(fs::exists(plain));
  const std::string plain_bytes = testing::ReadBytes(plain);
  testing::PressKey(window.txtInData[1], Qt::Key_X); // Category III
  responder_->Then({"MsgBox", "", {}, "No"});
  Begin(window);
  EXPECT_EQ(Questions(), 3u);
  EXPECT_TRUE(BoxSaid("(Cat II LLZ)"));
  EXPECT_EQ(testing::ReadBytes(plain), plain_bytes);
}

// Begin without "Send max tolerance to .CAS file" writes no table, and says how to get one.
TEST_F(TableCommandsTest, BeginThatWritesNoTableSaysHowToGetOne) {
  frmGetTolerance& window = OpenTables();
  NameList(window, WriteStudy({"0.00", "50.00"}));
  const auto notices = [this] {
    std::vector<std::string> texts;
    for (const platform::ShownWindow& shown : responder_->Shown())
      if (shown.window == "NoTableWritten")
        for (const auto& [name, text] : shown.texts)
          if (text.find("wrote no critical-area table") != std::string::npos)
            texts.push_back(text);
    return texts;
  };
  Begin(window);
  EXPECT_EQ(judged_, 2);
  EXPECT_FALSE(fs::exists(data_ / "study.cas"));
  std::vector<std::string> said = notices();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("\"Send max tolerance to .CAS file\" is not ticked"), std::string::npos);
  EXPECT_NE(
      said[0].find("Tick it and press Begin again to write " + (data_ / "study.cas").string()),
      std::string::npos)
      << said[0];
  QWidget* notice = window.findChild<QWidget*>("NoTableWritten");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());

  window.chkSendResults->setChecked(true);
  Begin(window);
  EXPECT_TRUE(fs::exists(data_ / "study.cas"));
  EXPECT_EQ(notices().size(), 1u) << "a Begin that wrote its table says nothing";
}

// Labels of 20 characters name a composite of 45; Combine writes it and the frame's Plot shows
// it in the Critical Area Plot under its name cut to the label's room. With that window open,
// Plot shows the composite there again, in front, once another table was drawn in it.
TEST_F(TableCommandsTest, ACompositeOfLongLabelsPlotsAndPlotShowsItInTheOpenWindow) {
  frmGetTolerance& window = OpenWindow(); // the program's plotter, not a recorder
  const std::string near =
      Table("near.cas", "Cat2,Localizer,", {ZoneRow("-10500", "300", "40.0", "0.5")});
  const std::string far =
      Table("far.cas", "Cat2,Localizer,", {ZoneRow("-2000", "100", "80.0", "3.0")});
  Find(window, 1, near);
  Find(window, 2, far);
  window.txtInData[5]->setText("NorthApronStudy_2026");
  window.txtInData[6]->setText("SouthApronStudy_2026");
  window.cmdCombine->click();
  QApplication::processEvents();
  const fs::path composite = data_ / "NorthApronStudy_2026-SouthApronStudy_2026.cmb";
  ASSERT_TRUE(fs::exists(composite));
  if (QWidget* box = TopLevel("WrittenComposite"))
    box->close();
  window.cmdCMBPlot->click();
  frmPlotter* plot = testing::ShownPlotWindow();
  ASSERT_NE(plot, nullptr) << "the program is still there and shows the plot";
  EXPECT_EQ(plot->strCRTFile, composite.string());
  EXPECT_EQ(plot->FormSwitch, 3);
  const std::string shown = plot->lblFilename->text().toStdString();
  EXPECT_EQ(shown, ShortenPathToFit(composite.string(), 30));
  EXPECT_LE(shown.size(), 30U);
  EXPECT_EQ(shown.substr(0, 8), "NorthApr");
  EXPECT_EQ(LastShown("MsgBox"), nullptr) << "no error on the way";

  // Another table in the open window, then the frame's Plot again: the composite comes back.
  plot->strCRTFile = near;
  plot->FormSwitch = 1;
  plot->cmdRedraw->click();
  EXPECT_NE(plot->lblFilename->text().toStdString(), shown);
  window.activateWindow();
  window.cmdCMBPlot->click();
  EXPECT_EQ(testing::ShownPlotWindow(), plot);
  EXPECT_EQ(plot->strCRTFile, composite.string());
  EXPECT_EQ(plot->lblFilename->text().toStdString(), shown) << "drawn at once";
  plot->close();
  QApplication::processEvents();
}

} // namespace
} // namespace tessaly
