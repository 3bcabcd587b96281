// What belongs to one scenario stays with it: a plot window left open when another scenario
// is opened, a save that fails, a validation run between two saves and the Plot Parameters
// dialog change no other scenario's files and nothing of the scenario the user has open.
#include <fstream>
#include <map>
#include <string>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "common/imaging/test_gif_decoder.h"
#include "common/shared_state.h"
#include "panel/panel_controls_test_support.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "shell/end_to_end_test_support.h"

namespace tessaly::end_to_end {
namespace {

// A key combination pressed with the window in front: the window's menu entry that has it
// as its shortcut runs, as the window system dispatches it. False when no entry has it.
bool PressShortcut(QWidget& window, const QKeySequence& keys) {
  window.activateWindow();
  Settle(window);
  for (QAction* action : window.findChildren<QAction*>())
    if (action->shortcut() == keys && action->isEnabled()) {
      action->trigger();
      QApplication::processEvents();
      return true;
    }
  return false;
}

// The share of the GIF's pixels that have the colour of the same pixel of the image.
double SharedPixels(const imaging::testing::DecodedGif& gif, const QImage& image) {
  if (gif.width != image.width() || gif.height != image.height() || gif.width == 0)
    return 0;
  long same = 0;
  for (int y = 0; y < gif.height; ++y)
    for (int x = 0; x < gif.width; ++x) {
      const std::size_t index = gif.indices[static_cast<std::size_t>(y * gif.width + x)];
      const QRgb pixel = image.pixel(x, y);
      same += gif.colourTable[3 * index] == qRed(pixel) &&
                      gif.colourTable[3 * index + 1] == qGreen(pixel) &&
                      gif.colourTable[3 * index + 2] == qBlue(pixel)
                  ? 1
                  : 0;
    }
  return static_cast<double>(same) / (static_cast<double>(gif.width) * gif.height);
}

class ScenarioIsolationTest : public EndToEndTest {
protected:
  // Every file of the folder whose name begins with the stem, with its bytes.
  static std::map<std::string, std::string> FilesOf(const fs::path& folder,
                                                    const std::string& stem) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(stem, 0) == 0)
        files[name] = Bytes(entry.path());
    }
    return files;
  }

  std::string PanelText(Box box) { return testing::PanelBox(*main_, box)->text().toStdString(); }
};

// The choice: a plot window closes when another scenario is opened, since its titles,
// scales and analysis read the scenario open in the program.
TEST_F(ScenarioIsolationTest, APlotWindowSavesWhatItShowsAndClosesWhenAnotherScenarioOpens) {
  StartProgram();
  OpenScenario(Example("glideslope_powerline.dat"));
  RunFullAndPlot();
  QPointer<frmOutput> plot = PlotWindow();
  ASSERT_NE(plot, nullptr) << "no approach plot after the run";
  // Plot Properties: copies and saves as on the screen.
  responder_->Then({"frmPlotProperties", "", {{"optCopySizeScreen", "1"}}, "cmdOK"});
  plot->mnuPlotProperties->trigger();
  Settle(*plot);

  ASSERT_TRUE(PressShortcut(*plot, QKeySequence(Qt::CTRL | Qt::Key_S)));
  const fs::path own_gif = Example("glideslope_powerline.gif");
  const auto saved = imaging::testing::DecodeGif(imaging::testing::ReadFileBytes(own_gif.string()));
  ASSERT_TRUE(saved.ok) << saved.error;
  EXPECT_GE(SharedPixels(saved, OnScreen(*plot)), 0.99)
      << "the GIF is the picture on the screen, under the plot's own scenario's name";

  const std::map<std::string, std::string> before = FilesOf(Example("").parent_path(), "localizer");
  OpenScenario(Example("localizer_hangar.dat"));
  QApplication::processEvents();
  EXPECT_TRUE(plot.isNull() || !plot->isVisible())
      << "the glide slope's plot stays open over the localizer scenario";
  if (!plot.isNull() && plot->isVisible())
    PressShortcut(*plot, QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(FilesOf(Example("").parent_path(), "localizer"), before)
      << "a file of the localizer scenario changed";
  EXPECT_FALSE(fs::exists(Example("localizer_hangar.gif")));
}

TEST_F(ScenarioIsolationTest, AFailedSaveAsLeavesTheNameTheRecentListAndTheNextSave) {
  StartProgram();
  const fs::path scenario = Example("localizer_hangar.dat");
  OpenScenario(scenario);
  TypeIntoPanel(Box::Legend1, "Changed");
  const QString title = main_->windowTitle();
  const std::string settings = Bytes(folder_ / "Veltrane.ini");
  const uint8_t changed = Shared().udtSession.bytScenarioChanged;
  const std::string original = Bytes(scenario);

  // A folder that cannot be made: the save fails and says why.
  AnswerSaveAs("/proc/sarovan_no_folder/elsewhere.dat");
  responder_->Then({"MsgBox", "", {}, "OK"});
  main_->mnuSave->trigger();

  EXPECT_EQ(main_->windowTitle(), title);
  EXPECT_EQ(Shared().strCurrentDatFile, scenario.string());
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, changed);
  EXPECT_EQ(Bytes(folder_ / "Veltrane.ini"), settings) << "the recent list took the failed name";
  EXPECT_EQ(Bytes(scenario), original);
  // The next save offers the scenario's own name.
  responder_->Then({"FileDialog", "Save", {}, "Cancel"});
  main_->mnuSave->trigger();
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().texts.at("FileName"), scenario.string());
}

TEST_F(ScenarioIsolationTest, AValidationRunLeavesTheVorScenarioToBeSavedUnchanged) {
  StartProgram();
  const fs::path scenario = Example("vor_turbine.dat");
  const std::map<std::string, std::string> opened = FilesOf(scenario.parent_path(), "vor_turbine");
  OpenScenario(scenario);
  const std::string panel_navaid = PanelText(Box::NavaidType);
  const std::string panel_frequency = PanelText(Box::Frequency);
  const QString scatterer_folder = TheScatterTable().Frame().lblScatDir->text();
  const uint8_t changed = Shared().udtSession.bytScenarioChanged;

  responder_->Then({"frmValidate", "", {}, "cmdOK"});
  ASSERT_TRUE(PressShortcut(*main_, QKeySequence(Qt::Key_F11)));
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().window, "frmValidate");
  EXPECT_TRUE(main_->isVisible()) << "the validation ended the program";
  EXPECT_EQ(responder_->Shown().back().texts.at("lblStatus"), "Model Validated")
      << "the cases did not all run and pass";

  EXPECT_EQ(PanelText(Box::NavaidType), panel_navaid);
  EXPECT_EQ(PanelText(Box::Frequency), panel_frequency);
  EXPECT_EQ(TheScatterTable().Frame().lblScatDir->text(), scatterer_folder);
  EXPECT_EQ(Shared().strCurrentDatFile, scenario.string());
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, changed);
  SaveScenario();
  const std::map<std::string, std::string> saved = FilesOf(scenario.parent_path(), "vor_turbine");
  for (const auto& [name, bytes] : opened) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(saved.contains(name));
    EXPECT_TRUE(SameBytes(bytes, saved.at(name)));
  }
}

TEST_F(ScenarioIsolationTest, EmptyTitlesStayEmptyAfterPlotParametersOK) {
  StartProgram();
  const fs::path scenario = Example("localizer_hangar.dat");
  OpenScenario(scenario);
  // The user clears the second title; the remarks are empty in the example.
  responder_->Then({"frmPlotParams", "", {{"txtInData(1)", ""}}, "cmdOK"});
  main_->mnuPlotTitles->trigger();
  SaveScenario();
  const std::string bytes = Bytes(scenario);
  EXPECT_EQ(bytes.find("(none)"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("PS  Veltrane Output Parameters\r\n\"Localizer with a hangar "),
            std::string::npos);
  EXPECT_NE(bytes.find("\"\r\n\"" + std::string(101, ' ') + "\"\r\n\"16-Dec-26\""),
            std::string::npos)
      << "the second title is written empty";
}

} // namespace
} // namespace tessaly::end_to_end
