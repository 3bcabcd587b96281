// On a screen of 1280 x 1000 pixels (this program's screen): a message as long as a VOR run
// with a wind turbine's dozens of plates gives stays on the screen with its OK button, and a
// scatterer placed far out leaves the main window as wide as it was.
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/window_placement.h"
#include "scenario/run/vor_field_warnings.h"
#include "shell/end_to_end_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly::end_to_end {
namespace {

// What a message box showed on the screen: where it and its buttons stood, the box as the
// screen's buffer holds it once the event loop has run, and its text.
struct ShownBox {
  QRect frame;
  std::vector<QRect> buttons; // in screen coordinates
  QImage picture;
  bool pane = false;
  bool text_whole = false; // the label is as high as its wrapped lines
  std::string text;
};

ShownBox Record(QMessageBox& box) {
  const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  ShownBox shown{box.frameGeometry(),
                 {},
                 {},
                 box.findChild<QScrollArea*>() != nullptr,
                 label != nullptr && label->height() >= label->heightForWidth(label->width()),
                 label != nullptr ? label->text().toStdString() : ""};
  for (const QPushButton* button : box.findChildren<QPushButton*>())
    if (button->isVisible())
      shown.buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
  shown.picture = box.screen()->grabWindow(box.winId()).toImage();
  return shown;
}

using MessageBoxScreenTest = EndToEndTest;

// The warnings of a wind turbine's plates as a VOR orbit leaves them: each of its plates turns
// its back on the VOR over part of the orbit.
std::vector<std::string> TurbineWarnings(int plates) {
  std::vector<std::string> warnings;
  for (int plate = 1; plate <= plates; ++plate)
    warnings.push_back("WARNING! 48.6 % of reflective plate " + std::to_string(plate) +
                       " is not facing the system on segment 1.  Part or all of the field is not "
                       "calculated.  Plate " +
                       std::to_string(plate) +
                       " is turbine.psc; not computed at points 1-77 (azimuth 0.0 to 76.0 deg), "
                       "285-361 (azimuth 284.0 to 360.0 deg).");
  return warnings;
}

TEST_F(MessageBoxScreenTest, ALongNotComputedMessageStaysOnTheScreenWithItsButton) {
  StartProgram();
  OpenScenario(Example("vor_turbine.dat"));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1280, 1000));
  std::vector<ShownBox> boxes;
  // Each box is recorded as shown, then closed by its close box (its OK).
  testing::ModalWindowUser<QMessageBox> user([&boxes](QMessageBox& box) {
    for (int round = 0; round < 3; ++round)
      QApplication::processEvents();
    boxes.push_back(Record(box));
  });
  struct Case {
    int plates;
    bool scrolls;
  };
  for (const Case c : {Case{1, false}, Case{60, true}}) {
    SCOPED_TRACE(c.plates);
    platform::ShowMessageBox(
        VorFieldWarningsMessage(Shared().strCurrentDatFile, TurbineWarnings(c.plates)),
        "Field Not Computed in Full", MessageBoxIcon::Exclamation);
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(user.shown));
    const ShownBox& shown = boxes.back();
    EXPECT_TRUE(screen.contains(shown.frame))
        << "the box stands at " << shown.frame.x() << "," << shown.frame.y() << " "
        << shown.frame.width() << "x" << shown.frame.height();
    EXPECT_EQ(shown.pane, c.scrolls);
    EXPECT_TRUE(shown.text_whole) << "lines of the text are cut off";
    ASSERT_EQ(shown.buttons.size(), 1u);
    EXPECT_TRUE(screen.contains(shown.buttons.front())) << "the OK button is off the screen";
    // The button is painted where it stands: its caption's dark pixels are in the picture.
    const QRect button(shown.buttons.front().topLeft() - shown.frame.topLeft(),
                       shown.buttons.front().size());
    int dark = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
      for (int x = button.left(); x <= button.right(); ++x)
        dark += shown.picture.valid(x, y) && qGray(shown.picture.pixel(x, y)) < 80 ? 1 : 0;
    EXPECT_GT(dark, 10) << "the OK button is not on the screen's picture";
  }
  // Every plate's line is in the message, none summarised away.
  EXPECT_NE(boxes.back().text.find("Plate 60 is turbine.psc"), std::string::npos);
}

// A scatterer 1,000,000 ft north of the VOR: the plan's scale caption must not widen the
// window, and a plan too large to draw says so instead of a solid block.
TEST_F(MessageBoxScreenTest, AFarOffsetLeavesTheMainWindowAsWideAsItWas) {
  StartProgram();
  // As the program's start does: the window fits the screen.
  platform::KeepInsideAvailableScreenWhenShown(*main_);
  OpenScenario(Example("localizer_hangar.dat"));
  Settle(*main_);
  const int width = main_->frameGeometry().width();
  const int least = main_->minimumSizeHint().width();
  for (const char* offset : {"1000000", "99999999", "-6000"}) {
    SCOPED_TRACE(offset);
    TypeScattererRow(1, "hangar", {offset});
    Settle(*main_);
    EXPECT_EQ(main_->minimumSizeHint().width(), least);
    EXPECT_EQ(main_->frameGeometry().width(), width);
    if (std::string(offset) == "99999999") {
      // The plan says why it shows no grid, and is no solid block of grid lines.
      const QImage plan = PlanFrame().Plotter->Image().convertToFormat(QImage::Format_RGB32);
      const QRgb ground = plan.pixel(plan.width() / 2, plan.height() - 2);
      int ground_pixels = 0;
      for (int y = 0; y < plan.height(); ++y)
        for (int x = 0; x < plan.width(); ++x)
          ground_pixels += plan.pixel(x, y) == ground ? 1 : 0;
      EXPECT_GT(ground_pixels, plan.width() * plan.height() / 2) << "the plan is a solid block";
    }
  }
  CloseProgram();
}

} // namespace
} // namespace tessaly::end_to_end
