// The refusals of the critical-area Plot Parameters stand whole on a screen of 1280 x 1000
// pixels, as many laptops have, with their button, wherever the dialog stands. The test
// program runs on such a screen of its own.
#include "critical_area/frmCritPlotParams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "platform/modal.h"
#include "platform/test_application.h"
#include "platform/text_1252.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

// Set before the program's application object, and so its screen, is made.
const bool kSmallScreen = [] {
  return qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + CRITICAL_AREA_TESTDATA
                                        "/screen_1280x1000.json");
}();

std::string Place(const QRect& r) {
  return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " + " +
         std::to_string(r.x()) + " + " + std::to_string(r.y());
}

// What the screen showed of each refusal: whether the box, its button and every line of its
// text lay whole on the screen, and the text.
struct SeenRefusal {
  std::string text;
  bool box_on_screen = false;
  bool button_on_screen = false;
  bool text_whole = false;
  std::string where;
};

// Looks at each window shown modally as the user would, after the events ran, then presses
// its one button.
class ScreenLooker final : public platform::ModalResponder {
public:
  void AnswerModal(QWidget& window) override {
    window.show();
    for (int round = 0; round < 3; ++round)
      QApplication::processEvents();
    const QRect screen = window.screen()->geometry();
    SeenRefusal seen;
    seen.where = Place(window.frameGeometry());
    seen.box_on_screen = screen.contains(window.frameGeometry());
    // The flushed screen holds the box: its picture is as large as the box.
    const QImage grabbed = window.screen()->grabWindow(window.winId()).toImage();
    seen.box_on_screen = seen.box_on_screen && grabbed.size() == window.size();
    QPushButton* button = nullptr;
    for (QPushButton* candidate : window.findChildren<QPushButton*>())
      if (candidate->isVisible())
        button = candidate;
    if (button != nullptr)
      seen.button_on_screen =
          screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())) &&
          window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size()));
    seen.text_whole = true;
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
        continue;
      seen.text += platform::ToWindows1252(label->text());
      const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                          : label->sizeHint().width() <= label->width();
      const QRect on_screen(label->mapToGlobal(QPoint(0, 0)), label->size());
      seen.text_whole = seen.text_whole && fits && screen.contains(on_screen);
    }
    refusals.push_back(seen);
    if (button != nullptr)
      button->click();
    else
      window.close();
  }
  void ShownModeless(QWidget&) override {}
  void Poll() override {}
  std::optional<std::string> AnswerFileDialog(const platform::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::vector<SeenRefusal> refusals;
};

TEST(CritPlotParamsOnASmallScreen, EveryRefusalStandsWholeOnTheScreenWithItsButton) {
  ASSERT_TRUE(kSmallScreen);
  platform::testing::EnsureApplication();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 1000));
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ResetSharedRecords(Shared());
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.bytCritXScaleMode = plot.bytCritYScaleMode = 1;
  plot.dblCritXLeft = -12000;
  plot.dblCritXRight = 2000;
  plot.dblCritXInc = 2000;
  plot.dblCritYTop = 600;
  plot.dblCritYInc = 100;
  ScreenLooker looker;
  platform::ModalResponder* previous = platform::InstallModalResponder(&looker);

  struct Case {
    const char* what;
    QString right; // typed into X Right, then OK
    const char* said;
  };
  const Case cases[] = {
      {"a letter", "x", "X Right takes a number: digits, a minus sign and the decimal separator"},
      {"an empty end", "", "X Right is empty: it takes a number other than X Left"},
      {"equal ends", "-12000", "The two X limits are equal"},
  };
  // The dialog at the screen's top left and at its bottom right: the refusal stays on it.
  for (const QPoint at : {QPoint(0, 0), QPoint(1100, 900)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(at.x()));
      frmCritPlotParams dialog{CritPlotParamsHost{}};
      dialog.move(at);
      dialog.show();
      QApplication::processEvents();
      QLineEdit* right = dialog.txtInData[5];
      right->setFocus();
      right->selectAll();
      looker.refusals.clear();
      if (c.right == "x") {
        testing::TypeText(right, c.right);
      } else {
        right->setText(c.right);
        dialog.cmdOK_Click();
      }
      ASSERT_EQ(looker.refusals.size(), 1U);
      const SeenRefusal& seen = looker.refusals.front();
      EXPECT_NE(seen.text.find(c.said), std::string::npos) << seen.text;
      EXPECT_NE(seen.text.find("Nothing has been changed."), std::string::npos) << seen.text;
      EXPECT_TRUE(seen.box_on_screen) << seen.where;
      EXPECT_TRUE(seen.button_on_screen) << seen.where;
      EXPECT_TRUE(seen.text_whole) << seen.text;
    }
  }
  platform::InstallModalResponder(previous);
}

} // namespace
} // namespace tessaly
