// What the main window shows a person, with the program's real windows on a fresh program
// folder: the program folder and the scenario's path each on a line of its own, the trace
// panel of each navaid kind, and the word of the distance unit in force.
#include <fstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "common/shared_state.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/path_label.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "shell/end_to_end_test_support.h"
#include "shell/main_window_test_support.h"

namespace tessaly::end_to_end {
namespace {

class MainWindowLookTest : public EndToEndTest {
protected:
  void LetItDraw() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  QWidget* Control(const char* name) {
    QWidget* widget = main_->centralWidget()->findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  platform::PathLabel* Path(const char* name) {
    return main_->centralWidget()->findChild<platform::PathLabel*>(name);
  }
  std::string BoxText(Box box) { return testing::PanelBox(*main_, box)->text().toStdString(); }
  // The settings file of an installed program folder, with the given distance unit.
  void StoreDistanceUnit(int code) {
    std::ofstream(folder_ / "Veltrane.ini", std::ios::binary) << "0\r\n\"\"\r\n"
                                                              << code << "\r\n2\r\n";
  }
};

// How many pixels of the widget's picture differ from its top-left corner: a label that
// draws nothing has none.
int InkIn(QWidget& widget) {
  const QImage picture = widget.grab().toImage();
  const QRgb background = picture.pixel(0, 0);
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      ink += picture.pixel(x, y) != background;
  return ink;
}

TEST_F(MainWindowLookTest, TheProgramFolderAndTheScenarioPathEachKeepALineOfTheirOwn) {
  // A scenario deep in folders whose path alone is wider than the window.
  const fs::path deep = folder_ / std::string(60, 'd') / std::string(60, 'e') / "runways";
  fs::create_directories(deep);
  const fs::path scenario = deep / "vor_turbine.dat";
  fs::copy_file(Example("vor_turbine.dat"), scenario);

  StartProgram();
  LetItDraw();
  const int width_before = main_->width();
  const int minimum_width_before = main_->minimumSizeHint().width();
  OpenScenario(scenario);
  LetItDraw();

  platform::PathLabel* start = Path("lblStartDir");
  platform::PathLabel* file = Path("lblFilename");
  ASSERT_NE(start, nullptr);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(start->text().toStdString(), folder_.string());
  EXPECT_EQ(file->text().toStdString(), scenario.string());
  EXPECT_EQ(file->toolTip(), file->text()) << "the whole path is one pointer away";

  const QRect start_area(start->mapTo(main_.get(), QPoint(0, 0)), start->size());
  const QRect file_area(file->mapTo(main_.get(), QPoint(0, 0)), file->size());
  EXPECT_FALSE(start_area.intersects(file_area));
  EXPECT_GE(file_area.top(), start_area.bottom()) << "the scenario's path is below the folder";
  EXPECT_LE(file_area.right(), main_->width());
  EXPECT_EQ(main_->width(), width_before) << "the long path widened the window";
  // The VOR panel hides the localizer's key labels, so the window may need less, never more.
  EXPECT_LE(main_->minimumSizeHint().width(), minimum_width_before);

  // What is drawn: the start of the path and the file's name, the middle given way.
  const QString shown = file->ShownText();
  EXPECT_TRUE(shown.endsWith("vor_turbine.dat")) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith(QString::fromStdString(folder_.string()).left(5)))
      << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(file->fontMetrics().horizontalAdvance(shown), file->contentsRect().width());
  EXPECT_GT(InkIn(*start), 0);
  EXPECT_GT(InkIn(*file), 0);
  SaveScreenshot(*main_, "look_long_scenario_path");
  CloseProgram();
}

TEST_F(MainWindowLookTest, OnlyIlsScenariosShowTheTraceParameter) {
  // The trace parameter, its choice arrow, its caption and the heading above it.
  const char* const kIlsParameter[] = {"txtInData(30)", "imgDropList(30)", "lblDefTraces(1)",
                                       "lblDefTraces(14)"};
  struct Step {
    const char* what;
    std::vector<QString> menu; // empty: File > Open of the VOR example
    bool ils;
  };
  const Step steps[] = {
      {"the VOR example opened", {}, false},
      {"a new localizer", {"File", "New", "Localizer"}, true},
      {"the VOR example again", {}, false},
      {"a new VOR", {"File", "New", "VOR"}, false},
  };
  StartProgram();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.menu.empty())
      OpenScenario(Example("vor_turbine.dat"));
    else
      testing::MainMenuEntry(*main_, step.menu)->trigger();
    LetItDraw();
    for (const char* name : kIlsParameter)
      EXPECT_EQ(Control(name)->isVisible(), step.ils) << name;
    EXPECT_EQ(Control("fraOutputChoices")->isVisible(), !step.ils);
    if (step.ils)
      EXPECT_EQ(BoxText(Box::TraceParameter), "CDI Digital");
    else
      EXPECT_EQ(BoxText(Box::TraceOutput1), "Brg Error")
          << "a VOR trace's quantity is in its output box";
  }
  SaveScreenshot(*main_, "look_new_vor_traces");
  CloseProgram();
}

TEST_F(MainWindowLookTest, TheDistanceUnitInForceShowsItsOwnWord) {
  struct Case {
    int code;
    const char* box;  // the panel's distance unit box
    const char* word; // after a distance asked for in a message
  };
  const Case cases[] = {{0, "feet", "ft"}, {1, "meters", "m"}, {2, "nmi", "nmi"}, {4, "km", "km"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    StoreDistanceUnit(c.code);
    StartProgram();
    OpenScenario(Example("vor_turbine.dat"));
    LetItDraw();
    EXPECT_EQ(Shared().udtRunSettings.bytDistUnits, c.code);
    EXPECT_EQ(BoxText(Box::DistanceUnits), c.box);

    // The right button on the use column of the scatterer table asks for a distance.
    platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
    const QPoint at = grid.visualRect(grid.model()->index(1, 1)).center();
    responder_->Then({"frmMessage", "", {}, "cmdOKMid"});
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
    ASSERT_FALSE(responder_->Shown().empty());
    const std::string line = responder_->Shown().back().texts.at("lblmessage(1)");
    EXPECT_EQ(line, "  Distance. =" + std::string(17, ' ') + c.word);
    CloseProgram();
  }
}

} // namespace
} // namespace tessaly::end_to_end
