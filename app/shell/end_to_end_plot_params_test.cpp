// Plot Parameters from the approach plot of the glide-slope example, as a user works it: OK
// after changing one Y axis changes that axis and nothing else, on the plot, in the file the
// dialog writes and in the next Save.
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "plots/frmOutput.h"
#include "plots/frmPlotParams.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; in >> field;)
    fields.push_back(field);
  return fields;
}

// The user types over a box's text, as a user selects it and types.
void TypeOver(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  testing::PressKey(box, Qt::Key_Backspace);
  testing::TypeText(box, text);
}

class PlotParamsOkTest : public EndToEndTest {};

TEST_F(PlotParamsOkTest, ChangingOneYAxisKeepsTitlesTheXAxisAndEveryOtherValue) {
  const fs::path scenario = Example("glideslope_powerline.dat");
  // The example's run as a finished run leaves it beside the scenario.
  fs::copy_file(ReferencePoints("glideslope_powerline.PTS"),
                scenario.parent_path() / "glideslope_powerline.PTS");
  StartProgram();
  OpenScenario(scenario);
  PressKeyOnMainWindow(Qt::Key_F7);
  frmOutput* plot = PlotWindow();
  ASSERT_NE(plot, nullptr) << "no approach plot after F7";
  SaveScenario();
  const std::string before = Bytes(scenario);
  const PlotSettings kept = Shared().udtPlotSettings;
  ASSERT_EQ(kept.strPlotTitle1.Trimmed(), "Glide slope with a power line");
  ASSERT_EQ(kept.dblXInc, 0.5);

  testing::ModalWindowUser<frmPlotParams> user([](frmPlotParams& dialog) {
    if (dialog.chkAutoTitle->isChecked())
      dialog.chkAutoTitle->click();
    TypeOver(dialog.txtInData[13], "-0.3");
    TypeOver(dialog.txtInData[14], "0.2");
    TypeOver(dialog.txtInData[15], "0.1");
    EXPECT_EQ(dialog.txtInData[16]->text().toStdString(), "Manual");
    dialog.cmdOK->click();
  });
  EXPECT_EQ(plot->mnuPlotTitles->shortcut(), QKeySequence(Qt::Key_F2));
  plot->mnuPlotTitles->trigger(); // F2
  ASSERT_EQ(user.shown, 1);
  const std::string after_ok = Bytes(scenario);

  const PlotSettings& now = Shared().udtPlotSettings;
  EXPECT_EQ(now.strPlotTitle1, kept.strPlotTitle1);
  EXPECT_EQ(now.strPlotTitle2, kept.strPlotTitle2);
  EXPECT_EQ(now.dblXLeft, kept.dblXLeft);
  EXPECT_EQ(now.dblXRight, kept.dblXRight);
  EXPECT_EQ(now.dblXInc, 0.5);
  EXPECT_EQ(now.dblYTop[2], kept.dblYTop[2]);
  EXPECT_EQ(now.dblYInc[2], kept.dblYInc[2]);
  EXPECT_EQ(now.dblYTop[1], -0.3);
  EXPECT_EQ(now.dblYBottom[1], 0.2);

  SaveScenario();
  const std::string saved = Bytes(scenario);
  EXPECT_TRUE(SameBytes(after_ok, saved)) << "the next Save writes what OK wrote";

  // Byte for byte but the line of Y axis 1 in the plot block.
  const std::vector<std::string> old_lines = Lines(before);
  const std::vector<std::string> new_lines = Lines(saved);
  ASSERT_EQ(new_lines.size(), old_lines.size());
  std::size_t block = 0;
  while (block < old_lines.size() && old_lines[block].rfind("PS  ", 0) != 0)
    ++block;
  ASSERT_LT(block + 6, old_lines.size());
  const std::size_t y1_line = block + 6;
  for (std::size_t i = 0; i < old_lines.size(); ++i) {
    if (i == y1_line)
      continue;
    EXPECT_EQ(new_lines[i], old_lines[i]) << "line " << i + 1;
  }
  const std::vector<std::string> y1 = Fields(new_lines[y1_line]);
  const std::vector<std::string> old_y1 = Fields(old_lines[y1_line]);
  ASSERT_EQ(y1.size(), 6u) << new_lines[y1_line];
  EXPECT_EQ(y1[0], old_y1[0]) << "the unit";
  EXPECT_EQ(y1[1], "-0.3");
  EXPECT_EQ(y1[2], "0.2");
  EXPECT_EQ(y1[3], "0.1");
  EXPECT_EQ(y1[5], old_y1[5]) << "where Y axis 1 is drawn";
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
