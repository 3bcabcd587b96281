// The scatterer editor on a screen of 1280 x 1000 pixels, as many laptops have: in every
// layout its buttons and boxes stand whole on the screen, with room left for a window
// manager's frame. The test program runs on such a screen of its own.
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "common/shared_state.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly {
namespace {

// Set before the program's application object, and so its screen, is made.
const bool kSmallScreen = [] {
  return qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + SCATTERERS_TESTDATA
                                        "/screen_1280x1000.json");
}();

// A window manager's frame: a border of a few pixels at each side and a title bar.
constexpr int kFrameSide = 8;
constexpr int kTitleBar = 32;

std::string Place(const QRect& rect) {
  return std::to_string(rect.width()) + " x " + std::to_string(rect.height()) + " + " +
         std::to_string(rect.x()) + " + " + std::to_string(rect.y());
}

// Whether the screen shows more than one colour inside `rect`: something is drawn there.
bool Drawn(const QImage& screen, const QRect& rect) {
  const QRect inside = rect.intersected(screen.rect());
  if (inside.isEmpty())
    return false;
  const QRgb first = screen.pixel(inside.topLeft());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (screen.pixel(x, y) != first)
        return true;
  return false;
}

class ScatEditorSmallScreenTest : public testing::ScatEditorWindowFixture {
protected:
  ScatEditorSmallScreenTest() : ScatEditorWindowFixture("scat_editor_small_screen_") {}
};

TEST_F(ScatEditorSmallScreenTest, EveryLayoutFitsTheScreenWithItsFrame) {
  ASSERT_TRUE(kSmallScreen);
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(1280, 1000));
  struct Case {
    const char* mailbox;
    int navaid;
    uint8_t units;
  };
  const Case kCases[] = {{"IP", 0, 0}, {"IP", 0, 1}, {"IW", 0, 0},
                         {"VP", 2, 1}, {"VC", 2, 0}, {"VW", 2, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.mailbox) + (c.units == 0 ? " ft" : " m"));
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtRunSettings.bytDistUnits = c.units;
    frmPlateScatCreate& editor = Open(c.mailbox);
    editor.move(kFrameSide, kTitleBar);
    QApplication::processEvents();
    const QRect frame = editor.frameGeometry();
    EXPECT_LE(frame.width() + 2 * kFrameSide, 1280) << Place(frame);
    EXPECT_LE(frame.height() + kTitleBar + kFrameSide, 1000) << Place(frame);

    // What the user sees: the buttons' captions and the boxes' right ends on the screen.
    const QImage shown = screen->grabWindow(0).toImage();
    ASSERT_EQ(shown.size(), QSize(1280, 1000));
    for (QPushButton* button : {editor.cmdLoad, editor.cmdSave, editor.cmdImport, editor.cmdOK}) {
      SCOPED_TRACE(button->objectName().toStdString());
      const QRect on_screen(button->mapToGlobal(QPoint(0, 0)), button->size());
      EXPECT_TRUE(screen->geometry().contains(on_screen)) << Place(on_screen);
      EXPECT_TRUE(Drawn(shown, on_screen));
    }
    for (QLineEdit* box : editor.txtInData) {
      if (!box->isVisible())
        continue;
      SCOPED_TRACE(box->objectName().toStdString());
      const QRect on_screen(box->mapToGlobal(QPoint(0, 0)), box->size());
      EXPECT_LE(on_screen.right(), 1279 - kFrameSide) << Place(on_screen);
    }
    editor.close();
    QApplication::processEvents();
  }
}

} // namespace
} // namespace tessaly
