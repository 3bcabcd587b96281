// The modal tool windows of the Tools menu, minimised, restored and closed by the user: the
// main window takes mouse clicks again afterwards.
#include <filesystem>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include "platform/modal.h"
#include "platform/window_system_click_test_support.h"
#include "services/interface_slot_test_support.h"
#include "services/main_frame.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/digitizer/record_digitizer_link.h"
#include "tools/import/import_windows.h"
#include "tools/scaler/dimension_scaler_link.h"
#include "tools/shown_main_frame_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The shown top-level window of that name, or null.
QWidget* ShownWindow(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name && widget->isVisible())
      return widget;
  return nullptr;
}

class ModalToolWindowsTest : public testing::WindowTest {
protected:
  ModalToolWindowsTest()
      : folder_(fs::temp_directory_path() /
                ("modal_tools_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    InstallDimensionScaler();
  }
  ~ModalToolWindowsTest() override { fs::remove_all(folder_); }

  fs::path folder_;
  testing::SlotInstall<RecordDigitizerLink> digitizer_{TheRecordDigitizer, RecordDigitizerWindow()};
  testing::SlotInstall<ImportWindows> imports_{TheImportWindows, ProgramImportWindows()};
};

TEST_F(ModalToolWindowsTest, MinimisingRestoringAndClosingAToolLeavesTheMainWindowTakingClicks) {
  struct Case {
    const char* entry;
    const char* window;
  };
  const Case cases[] = {
      {"Dimension Scaler", "frmDimensionScaler"},
      {"Record Digitizer", "frmRavelin"},
      {"Load Scat List Text File", "frmLoadScatTextFile"},
  };
  auto main = testing::MakeMainWindow(folder_ / "program");
  // The main window on the screen, owner of the tools; a spot of it that takes a click and
  // does nothing with it.
  testing::ShownFrame frame(TheMainFrame());
  testing::SlotInstall<MainFrame> shown(TheMainFrame, frame);
  QWidget& window = TheMainFrame().Window();
  window.resize(400, 300);
  QWidget spot(&window);
  spot.setGeometry(380, 280, 10, 10);
  spot.show();
  QApplication::processEvents();
  ASSERT_TRUE(platform::testing::WindowSystemClickReaches(spot));
  // The windows are shown for real: no responder answers them.
  platform::ModalResponder* responder = platform::InstallModalResponder(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    QAction* entry = testing::MainMenuEntry(*main, {"Tools", c.entry});
    ASSERT_NE(entry, nullptr);
    std::vector<std::string> seen;
    QPointer<QWidget> tool;
    bool closed = false;
    // The user's hand, while the window waits for its answer: minimise it, and later restore
    // and close it.
    int ticks = 0;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, &window, [&] {
      if (closed || QThread::currentThread()->loopLevel() == 0)
        return;
      if (++ticks == 1) {
        tool = ShownWindow(c.window);
        if (tool == nullptr) {
          seen.push_back("not shown");
          closed = true;
          return;
        }
        seen.push_back(platform::testing::WindowSystemClickReaches(spot) ? "main window taken"
                                                                         : "main window blocked");
        tool->setWindowState(Qt::WindowMinimized);
      } else if (ticks == 5) {
        if (tool != nullptr) {
          tool->setWindowState(Qt::WindowNoState);
          QApplication::processEvents();
          seen.push_back(tool->isVisible() ? "restored" : "gone");
          tool->close();
        }
        closed = true;
      }
    });
    hand.start(10);
    entry->trigger();
    QElapsedTimer clock;
    clock.start();
    while (!closed && clock.elapsed() < 5000) {
      QEventLoop wait; // the menu's own loop once the window came back early
      QTimer::singleShot(10, &wait, &QEventLoop::quit);
      wait.exec();
    }
    QApplication::processEvents();
    EXPECT_EQ(seen, (std::vector<std::string>{"main window blocked", "restored"}));
    EXPECT_EQ(ShownWindow(c.window), nullptr);
    EXPECT_TRUE(platform::testing::WindowSystemClickReaches(spot));
  }
  platform::InstallModalResponder(responder);
}

} // namespace
} // namespace tessaly
