// Moving from one scenario to another through File > New and File > Open with the program's
// real windows: what the new scenario saves (its file and its iteration ranges) and what the
// quick help line says of the field holding the cursor are its own, whatever was open, run or
// typed before; the results panel of an ILS analysis shows every caption after a VOR analysis.
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "panel/panel_controls_test_support.h"
#include "plots/frmOutput.h"
#include "plots/results_panel.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::end_to_end {
namespace {

// The panel's field 6: the main height of an ILS, the antenna height of a VOR.
constexpr Box kHeightField = Box::Facility6;

// What a scenario left behind that the next one must not show.
struct Outcome {
  std::string dat;  // the scenario file saved
  std::string ppp;  // the plot-parameter file beside it (VOR)
  std::string itp;  // the iteration ranges beside it
  std::string help; // the quick help line
  // Per iteration range: whether it is ticked, and whether its boxes take typing.
  std::string ranges_open;
};

// File > New of a kind (its menu caption), or File > Open of an example.
struct SwitchCommand {
  const char* new_kind;
  const char* example;
};

// The scenario file without its scatterer folder line: the folder is the user's choice, kept
// from one scenario to the next.
std::string WithoutScattererFolder(const std::string& bytes) {
  const std::size_t line = bytes.find("\r\nSD  ");
  if (line == std::string::npos)
    return bytes;
  const std::size_t end = bytes.find("\r\n", line + 2);
  return bytes.substr(0, line) + (end == std::string::npos ? "" : bytes.substr(end));
}

class ScenarioSwitchTest : public EndToEndTest {
protected:
  // Lets the event loop run, paints and flushes included.
  static void Settle() {
    for (int round = 0; round < 3; ++round) {
      QApplication::processEvents();
      QThread::msleep(5);
    }
    QApplication::processEvents();
  }

  // The program started afresh; `before`, when named, opened and run (F4); with
  // `type_range`, an X iteration range ticked and typed, its scenario left unsaved; the
  // cursor put into the height field; then `command`, and what it made saved as out.dat.
  Outcome Switch(const char* before, const SwitchCommand& command, bool type_range = false) {
    StartProgram();
    if (before != nullptr) {
      OpenScenario(Example(before));
      RunFullAndPlot(ExampleField(before));
      EXPECT_NE(PlotWindow(), nullptr) << before << " was not plotted";
      if (frmOutput* plot = PlotWindow())
        plot->close();
    }
    main_->activateWindow();
    if (type_range) {
      testing::IterateBox(*main_, 0)->click();
      TypeIntoPanel(Box::IterateXStart, "100");
      TypeIntoPanel(Box::IterateXStop, "500");
      TypeIntoPanel(Box::IterateXIncrement, "50");
      responder_->Then({"MsgBox", "", {}, "No"}); // "Save changes to the current scenario?"
    }
    testing::PanelBox(*main_, kHeightField)->setFocus();
    Settle();
    if (command.new_kind != nullptr)
      NewScenario(command.new_kind);
    else
      OpenScenario(Example(command.example));
    Settle();
    Outcome outcome;
    outcome.help = main_->findChild<QLabel*>("lblTip")->text().toStdString();
    for (int range = 0; range < 4; ++range) {
      const Box first = range == 3 ? Box::IterateAngleStart : Next(Box::IterateXStart, 3 * range);
      outcome.ranges_open += testing::IterateBox(*main_, range)->isChecked() ? "ticked " : "- ";
      outcome.ranges_open += testing::PanelBox(*main_, first)->isEnabled() ? "open; " : "shut; ";
    }
    AnswerSaveAs(Out(".dat"));
    main_->mnuSave->trigger();
    outcome.dat = WithoutScattererFolder(Bytes(Out(".dat")));
    if (fs::exists(Out(".ppp")))
      outcome.ppp = Bytes(Out(".ppp"));
    outcome.itp = Bytes(Out(".itp"));
    CloseProgram();
    fs::remove(Out(".dat"));
    fs::remove(Out(".ppp"));
    fs::remove(Out(".itp"));
    return outcome;
  }

  fs::path Out(const char* extension) const {
    return folder_ / "Data" / (std::string("out") + extension);
  }

  // The widget as the screen shows it: what its window last flushed, cut to the widget.
  static QImage OnScreen(QWidget& widget) {
    QWidget& window = *widget.window();
    const QImage shown =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return shown.copy(QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
  }
};

const SwitchCommand kCommands[] = {
    {"Localizer", nullptr},
    {"GlideSlope", nullptr},
    {"VOR", nullptr},
    {nullptr, "localizer_hangar.dat"},
    {nullptr, "glideslope_powerline.dat"},
    {nullptr, "vor_turbine.dat"},
};

TEST_F(ScenarioSwitchTest, NewAndOpenGiveEachKindItsOwnDefaultsWhateverRanBefore) {
  for (const SwitchCommand& command : kCommands) {
    SCOPED_TRACE(command.new_kind != nullptr ? std::string("New ") + command.new_kind
                                             : std::string("Open ") + command.example);
    const Outcome fresh = Switch(nullptr, command);
    EXPECT_FALSE(fresh.dat.empty());
    for (const char* before : {"vor_turbine.dat", "localizer_hangar.dat"}) {
      SCOPED_TRACE(std::string("after ") + before);
      const Outcome after = Switch(before, command);
      EXPECT_TRUE(SameBytes(fresh.dat, after.dat)) << "the scenario file";
      EXPECT_TRUE(SameBytes(fresh.ppp, after.ppp)) << "the plot-parameter file";
      EXPECT_TRUE(SameBytes(fresh.itp, after.itp)) << "the iteration ranges";
      EXPECT_EQ(after.help, fresh.help) << "the quick help line";
    }
  }
}

// A range typed into the scenario replaced once stayed in its boxes after New, and the first
// save kept it for the new scenario.
TEST_F(ScenarioSwitchTest, NewAndOpenShowTheirOwnIterationRangesAfterOneWasTyped) {
  for (const SwitchCommand& command : kCommands) {
    SCOPED_TRACE(command.new_kind != nullptr ? std::string("New ") + command.new_kind
                                             : std::string("Open ") + command.example);
    const Outcome fresh = Switch(nullptr, command);
    const Outcome after = Switch(nullptr, command, true);
    EXPECT_FALSE(fresh.itp.empty());
    EXPECT_TRUE(SameBytes(fresh.itp, after.itp)) << "the iteration ranges";
    EXPECT_TRUE(SameBytes(fresh.dat, after.dat)) << "the scenario file";
    EXPECT_EQ(after.ranges_open, fresh.ranges_open) << "the range boxes";
  }
}

// The captions of an ILS verdict come back after a VOR orbit's panel hid them, and show on
// the screen, not only in the labels.
TEST_F(ScenarioSwitchTest, IlsVerdictsShowEveryCaptionAfterAVorAnalysis) {
  StartProgram();
  const char* const kExamples[] = {"vor_turbine.dat", "localizer_hangar.dat",
                                   "glideslope_powerline.dat", "localizer_hangar.dat"};
  for (const char* example : kExamples) {
    SCOPED_TRACE(example);
    OpenScenario(Example(example));
    RunFullAndPlot(ExampleField(example));
    frmOutput* plot = PlotWindow();
    ASSERT_NE(plot, nullptr);
    plot->mnuCategory.at(1)->trigger();
    Settle();
    frmResults* panel = LoadedResultsPanel();
    ASSERT_NE(panel, nullptr);
    if (std::string(example).starts_with("vor"))
      continue;
    for (int wait = 0; wait < 100 && !panel->windowHandle()->isExposed(); ++wait)
      Settle();
    Settle();
    for (const auto& [index, caption] : {std::pair{25, "Zone1:"}, std::pair{26, "95%:"},
                                         std::pair{4, "Zone2:"}, std::pair{8, "BFSL:"}}) {
      SCOPED_TRACE(caption);
      QLabel* label = panel->lblResults.at(static_cast<std::size_t>(index));
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->isVisibleTo(panel));
      EXPECT_EQ(label->text().toStdString(), caption);
      // The caption's cyan letters are on the screen.
      const QImage shown = OnScreen(*label);
      int cyan = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
          const QRgb pixel = shown.pixel(x, y);
          cyan += qRed(pixel) < 100 && qGreen(pixel) > 150 && qBlue(pixel) > 150 ? 1 : 0;
        }
      EXPECT_GT(cyan, 10) << "the caption is not on the screen";
    }
  }
  SaveScreenshot(*LoadedResultsPanel(), "switch_ils_panel_after_vor");
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
