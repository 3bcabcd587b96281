// The tool windows opened from the menus stand whole on a screen of 1280 x 1000 pixels, as
// many laptops have, wherever the window they are opened from stands. The test program runs
// on such a screen of its own.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "studies/get_tolerance_test_support.h"
#include "tools/scaler/frmDigitizePhoto.h"

namespace tessaly {
namespace {

// Set before the program's application object, and so its screen, is made.
const bool kSmallScreen = [] {
  return qputenv("QT_QPA_PLATFORM",
                 QByteArray("offscreen:configfile=") + STUDIES_TESTDATA "/screen_1280x1000.json");
}();

using get_tolerance_test::IterationProcessingTest;
using get_tolerance_test::OpenTabulation;

std::string Place(const QRect& frame) {
  return std::to_string(frame.width()) + " x " + std::to_string(frame.height()) + " + " +
         std::to_string(frame.x()) + " + " + std::to_string(frame.y());
}

TEST_F(IterationProcessingTest, VisualIterationAndTabulateOpenWholeOnTheScreen) {
  ASSERT_TRUE(kSmallScreen);
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(1280, 1000));
  const QRect area = screen->availableGeometry();
  // The main window low on the screen, where the windows once opened partly below its edge.
  main_->setGeometry(2, 455, 1200, 500);
  QApplication::processEvents();

  Choose({"Tools", "Visual Iteration Selection"});
  QApplication::processEvents();
  frmDigitizePhoto* selection = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* found = qobject_cast<frmDigitizePhoto*>(top); found != nullptr && found->isVisible())
      selection = found;
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(area.contains(selection->frameGeometry())) << Place(selection->frameGeometry());

  frmGetTolerance& processing = OpenWindow();
  processing.move(880, 595);
  QApplication::processEvents();
  frmCASResults* tabulate = OpenTabulation(processing);
  ASSERT_NE(tabulate, nullptr);
  EXPECT_TRUE(area.contains(tabulate->frameGeometry())) << Place(tabulate->frameGeometry());
  tabulate->close();
  selection->close();
  processing.close();
  QApplication::processEvents();
}

} // namespace
} // namespace tessaly
