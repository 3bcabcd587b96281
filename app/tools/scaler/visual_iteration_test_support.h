// Test support for the visual iteration selection: mouse events on its picture area, and a
// fixture with a main window, a site picture and the window opened from the Tools menu.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>

#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/scaler/frmDigitizePhoto.h"
#include "tools/scaler/visual_iteration_link.h"

namespace tessaly::testing {

inline void Mouse(frmDigitizePhoto& window, QEvent::Type type, QPointF at, Qt::MouseButton button,
                  Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QMouseEvent event(type, at, window.Plotter->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(window.Plotter, &event);
  QApplication::processEvents();
}

// A drag on the picture area: press, one move, release.
inline void Drag(frmDigitizePhoto& window, QPointF from, QPointF to, Qt::MouseButton button,
                 Qt::KeyboardModifiers keys = Qt::NoModifier) {
  Mouse(window, QEvent::MouseButtonPress, from, button, button, keys);
  Mouse(window, QEvent::MouseMove, to, Qt::NoButton, button, keys);
  Mouse(window, QEvent::MouseButtonRelease, to, button, Qt::NoButton, keys);
}

inline void LeftClick(frmDigitizePhoto& window, QPointF at) {
  Mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  Mouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

class VisualIterationTest : public WindowTest {
protected:
  VisualIterationTest()
      : folder_(std::filesystem::temp_directory_path() /
                (std::string("visual_iteration_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // A site picture: grey with a dark square at (100, 100) to (200, 200).
    QImage site(900, 700, QImage::Format_RGB32);
    site.fill(QColor(200, 200, 200));
    for (int y = 100; y < 200; ++y)
      for (int x = 100; x < 200; ++x)
        site.setPixelColor(x, y, QColor(20, 40, 60));
    site.save(QString::fromStdString((folder_ / "site.bmp").string()));
    main_ = MakeMainWindow(folder_ / "program");
    InstallVisualIteration();
  }
  ~VisualIterationTest() override {
    if (window_ != nullptr)
      window_->close();
    QApplication::processEvents();
    main_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Tools > Visual Iteration Selection, sized to show an 800 x 600 picture area.
  frmDigitizePhoto& OpenFromTheMenu() {
    QAction* entry = MainMenuEntry(*main_, {"Tools", "Visual Iteration Selection"});
    EXPECT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    QApplication::processEvents();
    window_ = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<frmDigitizePhoto*>(top))
        window_ = found;
    EXPECT_NE(window_, nullptr);
    window_->resize(814, 614 + window_->fraScales->height());
    window_->show();
    QApplication::processEvents();
    return *window_;
  }

  void LoadSite(frmDigitizePhoto& window) {
    responder_->Then({"FileDialog", "", {{"FileName", (folder_ / "site.bmp").string()}}, "Open"});
    window.cmdLoadPic->click();
    QApplication::processEvents();
  }

  // Axes from (100, 500) to the right, a scale of 200 pixels for 100 ft.
  static void SetUp(frmDigitizePhoto& window) {
    window.cmdSetAxes->click();
    Drag(window, {100, 500}, {300, 500}, Qt::RightButton);
    window.cmdSetScale->click();
    Drag(window, {100, 100}, {300, 100}, Qt::RightButton);
    window.txtXUnitFeet->setText("100");
  }

  // The worked field: first side 420 px up from (300, 450), depth 190 px to the right.
  static void DrawTheWorkedField(frmDigitizePhoto& window) {
    LeftClick(window, {300, 450});
    LeftClick(window, {300, 30});
    LeftClick(window, {490, 300});
  }

  static std::vector<std::string> IterationBoxes() {
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i)
      texts.push_back(ThePanel().FieldText(Next(Box::IterateXStart, i)));
    return texts;
  }

  std::filesystem::path folder_;
  std::unique_ptr<QMainWindow> main_;
  frmDigitizePhoto* window_ = nullptr;
};

} // namespace tessaly::testing
