#include "tools/digitizer/frmRavelin.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "platform/picture_box.h"
#include "platform/pseudo_terminal_test_support.h"
#include "platform/serial_ports.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"
#include "shell/main_window_test_support.h"
#include "tools/digitizer/record_digitizer_link.h"
#include "tools/digitizer/tablet_digitizing.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& prefix) {
  const fs::path folder =
      fs::temp_directory_path() / (prefix + "_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(folder);
  fs::create_directories(folder / "para");
  return folder;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's port table for one test: ports named by number, the rest unused.
class PortTable {
public:
  explicit PortTable(const std::map<int, std::string>& ports) : kept_(platform::SerialPorts()) {
    platform::SerialPorts() = {};
    for (const auto& [port, device] : ports)
      platform::SerialPorts()[static_cast<std::size_t>(port - 1)] = device;
  }
  ~PortTable() { platform::SerialPorts() = kept_; }

private:
  platform::SerialPortTable kept_;
};

// The tablet on the far side of the pair: it answers the self-test by itself, and answers
// each prompt the window shows with the reply the test gave for it, once the window waits.
class Tablet {
public:
  explicit Tablet(std::string answer) : answer_(std::move(answer)) {
    listener_ = std::thread([this] { Listen(); });
  }
  ~Tablet() {
    stop_ = true;
    listener_.join();
  }
  const std::string& Device() const { return pair_.Device(); }
  std::string Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  void ClearReceived() {
    std::lock_guard lock(mutex_);
    received_.clear();
  }
  // Replies keyed by the status text the window shows.
  void AnswerPrompts(QLabel* status, std::map<QString, std::string> replies) {
    replies_ = std::move(replies);
    auto* hand = new QTimer(status);
    hand->setInterval(0);
    QObject::connect(hand, &QTimer::timeout, status, [this, status] {
      // The window lets its events run once before it waits: a reply sent then would lose
      // its first character to the wait's opening read, as a tablet pressed too early does.
      if (status->text() != seen_) {
        seen_ = status->text();
        looks_ = 0;
      }
      if (++looks_ != 3)
        return;
      const auto reply = replies_.find(seen_);
      if (reply != replies_.end())
        pair_.Send(reply->second);
    });
    hand->start();
  }

private:
  void Listen() {
    while (!stop_) {
      const std::string bytes = pair_.Take();
      if (bytes.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        continue;
      }
      std::lock_guard lock(mutex_);
      received_ += bytes;
      if (received_.ends_with("\x1bw\r") && !answer_.empty())
        pair_.Send(answer_);
    }
  }

  platform::testing::PseudoTerminal pair_;
  std::string answer_;
  std::thread listener_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
  std::map<QString, std::string> replies_;
  QString seen_;
  int looks_ = 0;
};

// The record folder starts at the current directory: the test's folder for one test.
class CurrentFolder {
public:
  explicit CurrentFolder(const fs::path& folder) : kept_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~CurrentFolder() { fs::current_path(kept_); }

private:
  fs::path kept_;
};

class RavelinTest : public testing::WindowTest {
protected:
  RavelinTest() : folder_(FreshFolder("ravelin")) {}
  ~RavelinTest() override { fs::remove_all(folder_); }

  std::unique_ptr<frmRavelin> Open() {
    auto window = std::make_unique<frmRavelin>(folder_.string());
    window->show();
    QCoreApplication::processEvents();
    return window;
  }
  // A left click in the middle of the control, as the mouse gives it.
  static void Click(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->click();
    } else {
      const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
      const QPointF global = widget->mapToGlobal(at);
      QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(widget, &press);
      QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QApplication::sendEvent(widget, &release);
    }
    QCoreApplication::processEvents();
  }
  static void Wait(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  static std::string Status(frmRavelin& window) { return window.lblStatus->text().toStdString(); }
  // The window over the test's folder, connected to the tablet on port 1.
  std::unique_ptr<frmRavelin> OpenConnected(Tablet& tablet) {
    PortTable table({{1, tablet.Device()}});
    CurrentFolder current(folder_);
    auto window = Open();
    Click(window->cmdDigitize);
    return window;
  }

  fs::path folder_;
};

TEST_F(RavelinTest, ToolsRecordDigitizerShowsTheWindowAfreshEachTime) {
  testing::SlotInstall digitizer(TheRecordDigitizer, RecordDigitizerWindow());
  const fs::path program = FreshFolder("ravelin_program");
  auto main = testing::MakeMainWindow(program);
  QAction* entry = testing::MainMenuEntry(*main, {"Tools", "Record Digitizer"});
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->isEnabled());
  responder_->Then({"frmRavelin", "", {}, ""}).Then({"frmRavelin", "", {}, ""});
  entry->trigger();
  entry->trigger();
  ASSERT_EQ(responder_->Shown().size(), 2u);
  for (const auto& shown : responder_->Shown()) {
    EXPECT_EQ(shown.caption, "Ravelin - v021609");
    EXPECT_EQ(shown.texts.at("cmdDigitize"), "Connect");
    EXPECT_EQ(shown.texts.at("lblStatus"), "Idle");
  }
  EXPECT_EQ(responder_->Shown()[0].texts.count("txtRunName"), 0u) << "the panel starts hidden";
  EXPECT_TRUE(responder_->Problems().empty());
  main.reset();
  fs::remove_all(program);
}

TEST_F(RavelinTest, LampsSwitchTheInputAndPanelsNeverOverlap) {
  auto window = Open();
  frmRavelin& w = *window;
  EXPECT_EQ(w.cmdDigitize->text(), "Connect");
  EXPECT_FALSE(w.cmdLoadImage->isVisible());
  EXPECT_FALSE(w.cmdAbort->isVisible());

  Click(w.Label6);
  EXPECT_EQ(w.cmdDigitize->text(), "Start");
  EXPECT_TRUE(w.cmdLoadImage->isVisible());
  EXPECT_TRUE(w.cmdAbort->isVisible());
  EXPECT_EQ(Status(w), "Idle");
  Click(w.cmdParams);
  ASSERT_TRUE(w.fraPref->isVisible());
  EXPECT_FALSE(w.txtCommPort->isEnabled()) << "the port belongs to tablet input";
  EXPECT_FALSE(w.txtHiCalVal->isEnabled());
  Click(w.imgDigitizer); // the lamps sleep while the parameters are open
  EXPECT_EQ(w.cmdDigitize->text(), "Start");
  Click(w.cmdPlotPrefs);
  EXPECT_FALSE(w.fraPlotPref->isVisible());
  testing::PressKey(w.txtRunName, Qt::Key_Escape);
  EXPECT_FALSE(w.fraPref->isVisible());
  EXPECT_TRUE(w.isVisible()) << "Escape closes the panel, not the window";

  Click(w.Label5);
  EXPECT_EQ(w.cmdDigitize->text(), "Connect");
  Click(w.cmdPlotPrefs);
  EXPECT_TRUE(w.fraPlotPref->isVisible());
  Click(w.cmdParams);
  EXPECT_TRUE(w.fraPref->isVisible());
  EXPECT_FALSE(w.fraPlotPref->isVisible());
  EXPECT_TRUE(w.txtCommPort->isEnabled());
  Click(w.cmdDownPref[1]);
  EXPECT_EQ(w.fraPref->pos(), QPoint(2, 333));
  Click(w.cmdUpPref[1]);
  EXPECT_EQ(w.fraPref->pos(), QPoint(2, 53));
  Click(w.cmdCLosePref[1]);
  EXPECT_FALSE(w.fraPref->isVisible());
}

// A program folder without the lamp pictures: the window draws its own, so the active
// input shows; a picture in the Graphics folder wins.
TEST_F(RavelinTest, TheLampsShowTheActiveInputWithOrWithoutTheirPictures) {
  const auto centre = [](frmRavelin& w, QLabel* lamp) {
    const QImage shot = w.grab().toImage();
    return shot.pixelColor(lamp->geometry().center());
  };
  const auto green = [](QColor c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; };
  const auto grey = [](QColor c) {
    return std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8 &&
           c.red() > 100 && c.red() < 250;
  };
  {
    auto window = Open();
    frmRavelin& w = *window;
    EXPECT_TRUE(green(centre(w, w.imgDigitizer))) << centre(w, w.imgDigitizer).name().toStdString();
    EXPECT_TRUE(grey(centre(w, w.imgMouse))) << centre(w, w.imgMouse).name().toStdString();
    Click(w.Label6);
    EXPECT_TRUE(grey(centre(w, w.imgDigitizer)));
    EXPECT_TRUE(green(centre(w, w.imgMouse)));
    Click(w.cmdPlotPrefs);
    const QImage sight = w.imgCursor->pixmap().toImage();
    EXPECT_GT(sight.pixelColor(16, 7).alpha(), 0) << "the sight's ring is drawn";
    EXPECT_EQ(sight.pixelColor(16, 16).alpha(), 0) << "its centre stays open";
  }
  fs::create_directories(folder_ / "Graphics");
  QImage blue(8, 8, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  ASSERT_TRUE(
      blue.save(QString::fromStdString((folder_ / "Graphics" / "led_green.gif").string()), "PNG"));
  auto window = Open();
  EXPECT_EQ(centre(*window, window->imgDigitizer), QColor(Qt::blue));
}

TEST_F(RavelinTest, TheWindowKeepsItsMinimumSizeAndShowsThePlotBackground) {
  auto window = Open();
  window->resize(200, 100);
  Wait(20);
  EXPECT_GE(window->width(), 716);
  EXPECT_GE(window->height(), 379);
  window->resize(900, 600);
  Wait(20);
  EXPECT_EQ(window->Plotter->geometry(), QRect(4, 36, 900 - 16, 600 - 111));
  const QImage shot = window->grab().toImage();
  const QPoint middle = window->Plotter->geometry().center();
  EXPECT_EQ(shot.pixelColor(middle), QColor(0xC0, 0xFF, 0xFF));
  const QRect status = window->lblStatus->geometry();
  for (QLabel* hint : window->msgImage)
    EXPECT_FALSE(status.intersects(hint->geometry())) << "prompts never run under a hint";
}

TEST_F(RavelinTest, ARefusedStartShowsItsErrorInRedAndWakesTheControls) {
  auto window = Open();
  frmRavelin& w = *window;
  Click(w.Label6);
  Click(w.cmdDigitize);
  EXPECT_EQ(Status(w), "Error: Event Start and Stop are Equal");
  EXPECT_EQ(w.lblStatus->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(w.state.bytParamError, 10);
  for (QWidget* control :
       std::initializer_list<QWidget*>{w.imgDigitizer, w.Label5, w.imgMouse, w.Label6, w.cmdParams,
                                       w.cmdDigitize, w.cmdPlotPrefs})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(w.txtEventEdit->text(), "5,4,3,2,1,0") << "an empty list is filled at the start";

  // A trace scale that is no number names its box. The refused start left a run at its
  // first step: each new start asks to reset it first.
  EXPECT_EQ(w.cmdDigitize->text(), "Reset");
  Click(w.cmdParams);
  w.txtScaleBottom[0]->setText("100");
  w.txtScaleTop[1]->setText("high");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  Click(w.cmdDigitize);
  EXPECT_EQ(Status(w), "Error: Trace 1 Scale Top is not a number");
  w.txtScaleTop[1]->setText("-100");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  Click(w.cmdDigitize);
  EXPECT_EQ(Status(w), "Digitize *Lower Left* Limit of the Recording");
  EXPECT_EQ(responder_->Shown().size(), 2u);
  EXPECT_TRUE(responder_->Problems().empty());
  EXPECT_EQ(w.cmdDigitize->text(), "Reset");
  EXPECT_TRUE(w.cmdLoadImage->isEnabled()) << "a picture can be loaded during a run";
  EXPECT_EQ(w.state.bytParamError, 0);
}

// Mouse input on the fixture scan: the picture fills the surface, the corners, a release
// that opens the record, a traced line and the right button that ends the run.
class MouseRavelinTest : public RavelinTest {
protected:
  static void Mouse(QWidget* surface, QEvent::Type type, QPoint at, Qt::MouseButton button,
                    Qt::MouseButtons held, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), surface->mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(surface, &event);
    QCoreApplication::processEvents();
  }
  static void Release(QWidget* surface, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(surface, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
  }
  std::unique_ptr<frmRavelin> OpenWithScan() {
    CurrentFolder current(folder_);
    auto window = Open();
    frmRavelin& w = *window;
    Click(w.Label6);
    responder_->Then({"FileDialog",
                      "",
                      {{"FileName", (fs::path(DIGITIZER_TESTDATA) / "scan.bmp").string()}},
                      "Open"});
    Click(w.cmdLoadImage);
    Click(w.cmdParams);
    w.txtRunName->setText("scan1");
    w.txtScaleBottom[0]->setText("100");
    w.txtScaleTop[1]->setText("-100");
    Click(w.cmdCLosePref[1]);
    return window;
  }
  void Corners(frmRavelin& w) {
    Click(w.cmdDigitize);
    for (QPoint corner : {QPoint(40, 400), QPoint(42, 80), QPoint(640, 404), QPoint(642, 84)})
      Release(w.Plotter, corner);
  }
  std::string Record(const char* name) const { return ReadBytes(folder_ / name); }
};

TEST_F(MouseRavelinTest, AWholeRunOnAScanWritesTheRecordAndItsResults) {
  auto window = OpenWithScan();
  frmRavelin& w = *window;
  ASSERT_FALSE(w.Canvas.isNull());
  EXPECT_EQ(responder_->Shown().at(0).texts.at("Filter"),
            "*.bmp;*.gif;*.jpg;*.png|*.bmp;*.gif;*.jpg;*.png");
  // The scan fills the surface: its black trace shows on the screen.
  QImage shot = w.Plotter->grab().toImage();
  const double zoom = w.state.sngPicZoom;
  EXPECT_EQ(shot.pixelColor(static_cast<int>(40.5 * zoom), static_cast<int>(27.5 * zoom)),
            QColor(Qt::black));
  EXPECT_EQ(shot.pixelColor(static_cast<int>(40.5 * zoom), static_cast<int>(10.5 * zoom)),
            QColor(Qt::white));

  Corners(w);
  EXPECT_EQ(Status(w), "Event Entry Successful... Press any mouse button");
  // The guide lines outline the recording in the trace colour.
  shot = w.grab().toImage();
  const QPoint left_edge = w.Plotter->mapTo(&w, QPoint(41, 240));
  EXPECT_EQ(shot.pixelColor(left_edge), QColor(Qt::red));
  Release(w.Plotter, QPoint(300, 300), Qt::MiddleButton);
  EXPECT_EQ(Status(w), "Start digitizing the trace - Right Click to stop");
  Mouse(w.Plotter, QEvent::MouseButtonPress, QPoint(100, 300), Qt::LeftButton, Qt::LeftButton);
  for (QPoint at : {QPoint(200, 280), QPoint(150, 270), QPoint(300, 260)})
    Mouse(w.Plotter, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  Release(w.Plotter, QPoint(400, 250));
  Release(w.Plotter, QPoint(500, 240), Qt::MiddleButton);
  Release(w.Plotter, QPoint(500, 240), Qt::RightButton);
  EXPECT_EQ(Status(w), "Adjustment Complete...");
  EXPECT_EQ(w.cmdDigitize->text(), "Start") << "the window stays in mouse input";
  EXPECT_EQ(w.state.bytInputMode, 0);
  EXPECT_TRUE(w.cmdLoadImage->isVisible());
  EXPECT_TRUE(w.imgDigitizer->isEnabled());
  const fs::path data = DIGITIZER_TESTDATA;
  for (const char* name : {"scan1.dat", "scan1.out", "scan1.plt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Record(name), ReadBytes(data / name));
  }
  EXPECT_TRUE(responder_->Problems().empty());
}

// Digitizing again under a name that has a record asks first; No starts nothing, and a new
// record that cannot be written whole (here its file cannot be made, as on a full disk)
// leaves the earlier raw record and plot file as they were.
TEST_F(MouseRavelinTest, DigitizingAgainAsksAndAFailedRecordLeavesTheEarlierOneWhole) {
  const fs::path data = DIGITIZER_TESTDATA;
  fs::copy_file(data / "scan1.dat", folder_ / "scan1.dat");
  fs::copy_file(data / "scan1.plt", folder_ / "scan1.plt");
  const std::string earlier = Record("scan1.dat");
  auto window = OpenWithScan();
  frmRavelin& w = *window;
  responder_->Then({"MsgBox", "", {}, "No"});
  Click(w.cmdDigitize);
  EXPECT_TRUE(responder_->Shown()
                  .back()
                  .texts.at("qt_msgbox_label")
                  .starts_with("A record named \"scan1\" is already in"));
  EXPECT_EQ(w.state.bytMouseStep, 0);
  EXPECT_EQ(w.cmdDigitize->text(), "Start");

  fs::create_directories(folder_ / "scan1.dat.new" / "in the way");
  responder_->Then({"MsgBox", "", {}, "Yes"});
  Corners(w);
  Release(w.Plotter, QPoint(300, 300)); // opens the new record, which fails
  EXPECT_TRUE(Status(w).starts_with("The record cannot be written")) << Status(w);
  EXPECT_EQ(w.state.bytMouseStep, 0);
  EXPECT_EQ(Record("scan1.dat"), earlier);
  EXPECT_EQ(Record("scan1.plt"), ReadBytes(data / "scan1.plt"));
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(MouseRavelinTest, SnappingKeysResetAndAbort) {
  auto window = OpenWithScan();
  frmRavelin& w = *window;
  // Shift with colour detection picks the colour under the pointer: the trace's black.
  w.chkAssist->setChecked(true);
  responder_->Then({"ColorDialog", "", {{"Color", "255"}}, "OK"});
  Click(w.imgCAColorPick);
  ASSERT_EQ(w.shpAssistColor->palette().color(QPalette::Window), QColor(Qt::red));
  const double zoom = w.state.sngPicZoom;
  const QPoint on_trace(static_cast<int>(40.5 * zoom), static_cast<int>(27.5 * zoom));
  Mouse(w.Plotter, QEvent::MouseButtonRelease, on_trace, Qt::LeftButton, Qt::NoButton,
        Qt::ShiftModifier);
  EXPECT_EQ(w.shpAssistColor->palette().color(QPalette::Window), QColor(Qt::black));

  Corners(w);
  Release(w.Plotter, QPoint(300, 300));
  // A point a few pixels above the trace lands on it (the radius reaches it).
  w.sliRadius->setValue(10);
  const QPoint above(on_trace.x(), on_trace.y() - 5);
  const QImage before = w.Plotter->Image().copy();
  Release(w.Plotter, above, Qt::MiddleButton);
  // The run streams into a new record beside any earlier one.
  const std::string record = Record("scan1.dat.new");
  const std::size_t last = record.rfind("\r\n", record.size() - 3);
  const std::string point = record.substr(last + 2);
  // Written where the surface shows the trace's black, a diagonal step off the cross
  // through the pointer (the nearest match lies just below it, the later one on the right).
  const double unit = w.Plotter->ScaleHeight() / w.Plotter->height();
  const std::size_t comma = point.find(',');
  const QPoint snapped(static_cast<int>(std::lround(std::stod(point) / unit)),
                       static_cast<int>(std::lround(std::stod(point.substr(comma + 1)) / unit)));
  EXPECT_EQ(before.pixelColor(snapped), QColor(Qt::black)) << point;
  EXPECT_EQ(w.Plotter->Image().pixelColor(snapped), QColor(Qt::red)) << "drawn in the pen colour";
  EXPECT_EQ(snapped.x(), above.x() + 1) << point;
  EXPECT_GT(snapped.y(), above.y()) << point;
  EXPECT_LE(snapped.y(), above.y() + 10) << point;
  // Keys move the picture while the run's units stay.
  const double run_width = w.Plotter->ScaleWidth();
  testing::PressKey(w.Plotter, Qt::Key_Right);
  EXPECT_EQ(w.state.sngPicOffsetX, 1);
  testing::PressKey(w.Plotter, Qt::Key_Equal);
  EXPECT_FLOAT_EQ(w.state.sngPicZoom, static_cast<float>(zoom) * 1.1f);
  EXPECT_EQ(w.Plotter->ScaleWidth(), run_width);

  // No to the reset question keeps the run; Abort gives it up.
  responder_->Then({"MsgBox", "", {}, "No"});
  Click(w.cmdDigitize);
  EXPECT_EQ(w.state.bytMouseStep, 7);
  EXPECT_EQ(w.Plotter->ScaleWidth(), run_width);
  responder_->Then({"MsgBox", "", {}, "Yes"});
  Click(w.cmdAbort);
  const auto& texts = responder_->Shown().back().texts;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& text) {
    return text.second == "Abort Mouse Digitizing?";
  }));
  EXPECT_EQ(w.state.bytMouseStep, 0);
  EXPECT_EQ(Status(w), "Idle");
  EXPECT_EQ(w.cmdDigitize->text(), "Start");
  EXPECT_FALSE(record.empty());
  EXPECT_FALSE(fs::exists(folder_ / "scan1.dat.new")) << "an aborted run leaves no record";
  EXPECT_FALSE(fs::exists(folder_ / "scan1.dat")) << "only a whole record takes the name";
  EXPECT_FALSE(fs::exists(folder_ / "scan1.out"));
  // The loaded picture stays on the screen for the next run: the scan's black trace shows.
  ASSERT_FALSE(w.Canvas.isNull());
  const auto blackPixels = [&w] {
    const QImage seen = w.Plotter->grab().toImage();
    int count = 0;
    for (int y = 0; y < seen.height(); ++y)
      for (int x = 0; x < seen.width(); ++x)
        count += seen.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    return count;
  };
  EXPECT_GT(blackPixels(), 100);

  // Closing the window in the middle of a run discards the run's record as well.
  Corners(w);
  Release(w.Plotter, QPoint(300, 300));
  Release(w.Plotter, above, Qt::MiddleButton);
  ASSERT_TRUE(fs::exists(folder_ / "scan1.dat.new"));
  window.reset();
  EXPECT_FALSE(fs::exists(folder_ / "scan1.dat.new"));
  EXPECT_TRUE(responder_->Problems().empty());
}

// The distances of a .plt, one per point line (the blank line between traces skipped).
std::vector<std::pair<double, double>> PlotPoints(const std::string& bytes) {
  std::vector<std::pair<double, double>> points;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos)
      end = bytes.size();
    const std::string line = bytes.substr(at, end - at);
    at = end + 2;
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos)
      continue;
    points.emplace_back(std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1)));
  }
  return points;
}

// Tools > Record Digitizer with the window's defaults (Prevent Reverse Motion on), mouse input
// on a scan, Edges from 0 to 10 nm and a straight trace dragged in the direction the window
// names: the plot file's distances run from one edge to the other, within a pixel, one
// value per point and never back. With the scale falling to the right the trace is taken
// from right to left, and the window says so.
TEST_F(MouseRavelinTest, AStraightTraceFromTheDefaultsSpansTheMarkedScale) {
  testing::SlotInstall digitizer(TheRecordDigitizer, RecordDigitizerWindow());
  const fs::path program = FreshFolder("ravelin_trace_program");
  auto main = testing::MakeMainWindow(program);
  QAction* entry = testing::MainMenuEntry(*main, {"Tools", "Record Digitizer"});
  ASSERT_NE(entry, nullptr);
  struct Case {
    const char* left;
    const char* right;
    int from_x, to_x; // the drag along the trace, surface pixels
    const char* named;
  };
  const Case cases[] = {
      {"0", "10", 40, 640, "Trace from left to right (toward increasing distance)"},
      {"10", "0", 640, 40, "Trace from right to left (toward increasing distance)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    CurrentFolder current(folder_);
    testing::ModalWindowUser<frmRavelin> user([&](frmRavelin& w) {
      EXPECT_EQ(w.lblTraceDirection->text(), "Trace toward increasing distance");
      EXPECT_TRUE(w.chkNoReverse->isChecked());
      Click(w.Label6);
      responder_->Then({"FileDialog",
                        "",
                        {{"FileName", (fs::path(DIGITIZER_TESTDATA) / "scan.bmp").string()}},
                        "Open"});
      Click(w.cmdLoadImage);
      Click(w.cmdParams);
      w.txtRunName->setText("trace");
      w.txtScaleTop[0]->setText(c.left);
      w.txtScaleBottom[0]->setText(c.right);
      Click(w.cmdCLosePref[1]);
      if (fs::exists(folder_ / "trace.dat")) // the first case's record: replace it
        responder_->Then({"MsgBox", "", {}, "Yes"});
      Corners(w);
      Release(w.Plotter, QPoint(300, 300)); // opens the record
      EXPECT_EQ(w.lblTraceDirection->text().toStdString(), c.named);
      // The whole text shows at the window's size.
      EXPECT_GE(w.lblTraceDirection->width(),
                w.lblTraceDirection->fontMetrics().horizontalAdvance(w.lblTraceDirection->text()));
      EXPECT_TRUE(w.rect().contains(w.lblTraceDirection->geometry()));
      const int step = c.to_x > c.from_x ? 10 : -10;
      Mouse(w.Plotter, QEvent::MouseButtonPress, QPoint(c.from_x, 300), Qt::LeftButton,
            Qt::LeftButton);
      for (int x = c.from_x + step; x != c.to_x + step; x += step)
        Mouse(w.Plotter, QEvent::MouseMove, QPoint(x, 300), Qt::NoButton, Qt::LeftButton);
      Release(w.Plotter, QPoint(c.to_x, 300), Qt::RightButton);
      EXPECT_EQ(Status(w), "Adjustment Complete...");
      // On the screen: the trace is drawn across the recording in the pen colour.
      for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
      const QImage seen = w.screen()->grabWindow(w.winId()).toImage();
      EXPECT_EQ(seen.pixelColor(w.Plotter->mapTo(&w, QPoint(340, 300))), QColor(Qt::red));
    });
    entry->trigger();
    ASSERT_EQ(user.shown, 1);
    const auto points = PlotPoints(Record("trace.plt"));
    ASSERT_GE(points.size(), 60u);
    const double pixel = 10.0 / 600; // nm per surface pixel between the edges
    EXPECT_NEAR(points.front().first, 0, pixel);
    EXPECT_NEAR(points.back().first, 10, pixel);
    for (std::size_t i = 1; i < points.size(); ++i)
      EXPECT_GE(points[i].first, points[i - 1].first) << "point " << i;
    // Every dragged point has a place of its own along the scale.
    std::vector<double> distances;
    for (const auto& point : points)
      distances.push_back(point.first);
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    EXPECT_GE(distances.size(), 60u);
  }
  EXPECT_TRUE(responder_->Problems().empty());
  main.reset();
  fs::remove_all(program);
}

// The window's parameters, its input and its plot preferences are as the user left them
// when it is opened again.
TEST_F(RavelinTest, ParametersAreKeptBetweenOpenings) {
  testing::SlotInstall digitizer(TheRecordDigitizer, RecordDigitizerWindow());
  const fs::path program = FreshFolder("ravelin_keep_program");
  auto main = testing::MakeMainWindow(program);
  QAction* entry = testing::MainMenuEntry(*main, {"Tools", "Record Digitizer"});
  ASSERT_NE(entry, nullptr);
  {
    testing::ModalWindowUser<frmRavelin> user([&](frmRavelin& w) {
      Click(w.Label6);
      Click(w.cmdParams);
      w.txtRunName->setText("run7");
      w.txtScaleTop[0]->setText("0");
      w.txtScaleBottom[0]->setText("10");
      w.txtScaleTop[1]->setText("150");
      w.txtScaleBottom[1]->setText("-150");
      Click(w.chkUse[2]);
      Click(w.optXaxis[1]);
      w.txtEventEdit->setText("5,4,3");
      Click(w.chkNoReverse);
      Click(w.cmdCLosePref[1]);
      w.chkAssist->setChecked(true);
      w.sliRadius->setValue(4);
    });
    entry->trigger();
    ASSERT_EQ(user.shown, 1);
  }
  testing::ModalWindowUser<frmRavelin> again([&](frmRavelin& w) {
    EXPECT_EQ(w.cmdDigitize->text(), "Start") << "still in mouse input";
    EXPECT_EQ(w.txtRunName->text(), "run7");
    EXPECT_EQ(w.txtScaleBottom[0]->text(), "10");
    EXPECT_EQ(w.txtScaleTop[1]->text(), "150");
    EXPECT_EQ(w.txtScaleBottom[1]->text(), "-150");
    EXPECT_TRUE(w.chkUse[2]->isChecked());
    EXPECT_TRUE(w.txtScaleTop[2]->isEnabled());
    EXPECT_TRUE(w.optXaxis[1]->isChecked());
    EXPECT_TRUE(w.txtEventEdit->isEnabled());
    EXPECT_EQ(w.txtEventEdit->text(), "5,4,3");
    EXPECT_FALSE(w.chkNoReverse->isChecked());
    EXPECT_TRUE(w.chkAssist->isChecked());
    EXPECT_EQ(w.sliRadius->value(), 4);
  });
  entry->trigger();
  EXPECT_EQ(again.shown, 1);
  main.reset();
  fs::remove_all(program);
}

TEST_F(RavelinTest, EditBuildsTheListAndTurnsTheStep) {
  auto window = Open();
  frmRavelin& w = *window;
  Click(w.cmdParams);
  EXPECT_FALSE(w.cmdEditEvents->isEnabled());
  Click(w.optXaxis[1]);
  EXPECT_TRUE(w.cmdEditEvents->isEnabled());
  EXPECT_FALSE(w.txtScaleTop[0]->isEnabled());
  Click(w.cmdEditEvents);
  EXPECT_EQ(w.txtEventStep->text(), "-1");
  EXPECT_EQ(w.txtEventEdit->text(), "5,4,3,2,1,0");
  w.txtEventStart->setText("0");
  w.txtEventStop->setText("5");
  w.txtEventStep->setText("-2");
  Click(w.cmdEditEvents);
  EXPECT_EQ(w.txtEventStep->text(), "2");
  EXPECT_EQ(w.txtEventEdit->text(), "0,2,4");

  // The trace rows follow their boxes.
  EXPECT_FALSE(w.txtScaleTop[2]->isEnabled());
  Click(w.chkUse[2]);
  EXPECT_TRUE(w.txtScaleTop[2]->isEnabled());
  EXPECT_TRUE(w.txtOffset[2]->isEnabled());
}

TEST_F(RavelinTest, PlusAndRescanCycleThroughThePresentPorts) {
  platform::testing::PseudoTerminal one, three, six;
  struct Case {
    std::map<int, std::string> ports;
    std::vector<QString> shown; // after the scan, then after each "+"
  };
  const Case cases[] = {
      {{{1, one.Device()}, {3, three.Device()}, {6, six.Device()}}, {"1", "3", "6", "1", "3"}},
      {{{3, three.Device()}, {2, "/nonexistent/tty"}}, {"3", "3"}},
      {{}, {"0", "0"}},
      {{{10, three.Device()}}, {"0"}},
  };
  for (const Case& c : cases) {
    PortTable table(c.ports);
    auto window = Open();
    Click(window->cmdParams);
    EXPECT_EQ(window->txtCommPort->text(), c.shown[0]);
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
      Click(window->cmdCommPlus);
      EXPECT_EQ(window->txtCommPort->text(), c.shown[i]);
    }
    Click(window->cmdRescan);
    EXPECT_EQ(window->txtCommPort->text(), c.shown[0]);
  }
}

// The folder dialog is the system's own: the test answers it as a user would, once it is up.
void AnswerFolderDialog(const QString& choose) {
  QTimer::singleShot(0, [choose] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Select Directory");
    if (choose.isEmpty()) {
      dialog->reject();
    } else {
      dialog->setDirectory(choose);
      static_cast<QDialog*>(dialog)->accept();
    }
  });
}

TEST_F(RavelinTest, TheFolderChoiceKeepsTheFolderOnCancel) {
  auto window = Open();
  frmRavelin& w = *window;
  Click(w.cmdParams);
  platform::ModalResponder* responder = platform::InstallModalResponder(nullptr);
  const std::string chosen = (folder_ / "para").string();
  AnswerFolderDialog(QString::fromStdString(chosen));
  Click(w.Command1);
  EXPECT_EQ(w.lblFilename->text().toStdString(), chosen + "/");
  AnswerFolderDialog(QString());
  Click(w.Command1);
  platform::InstallModalResponder(responder);
  EXPECT_EQ(w.lblFilename->text().toStdString(), chosen + "/");
  EXPECT_EQ(w.state.strRecordDir, chosen + "/");
}

TEST_F(RavelinTest, AChosenCalibrationFileBecomesTheCalibrationName) {
  CurrentFolder current(folder_);
  fs::create_directories(folder_ / "charts");
  for (const char* name : {"chart5.cal", "charts/old.cal"})
    std::ofstream(folder_ / name) << " 5  1  2 \r\n";
  auto window = Open();
  frmRavelin& w = *window;
  Click(w.cmdParams);
  struct Case {
    std::string chosen;
    std::string name;
  };
  const Case cases[] = {
      {(folder_ / "chart5.cal").string(), "chart5"},
      {(folder_ / "charts" / "old.cal").string(), (folder_ / "charts" / "old").string()},
      {(folder_ / "missing.cal").string(), (folder_ / "charts" / "old").string()},
  };
  for (const Case& c : cases) {
    responder_->Then({"FileDialog", "", {{"FileName", c.chosen}}, "Open"});
    Click(w.cmdCal);
    EXPECT_EQ(w.txtCalName->text().toStdString(), c.name) << c.chosen;
    EXPECT_TRUE(w.txtCalName->isEnabled());
  }
  responder_->Then({"FileDialog", "", {}, "Cancel"});
  Click(w.cmdCal);
  EXPECT_EQ(w.txtCalName->text().toStdString(), cases[1].name);
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown()[0].texts.at("Filter"), "Calibration Files (*.cal)|*.cal");
  EXPECT_TRUE(responder_->Problems().empty());
}

TEST_F(RavelinTest, ColoursCursorAndUnitKeys) {
  auto window = Open();
  frmRavelin& w = *window;
  responder_->Then({"ColorDialog", "", {{"Color", "65280"}}, "OK"});
  Click(w.imgTraceColor);
  EXPECT_EQ(w.state.lngTracePenColor, 0x00FF00u);
  EXPECT_EQ(w.shpForeColor->palette().color(QPalette::Window), QColor(0, 255, 0));
  responder_->Then({"ColorDialog", "", {}, "Cancel"});
  Click(w.imgBackColorPick);
  EXPECT_EQ(w.state.lngPlotBackColor, 0xFFFFC0u);
  // A colour to detect chosen while snapping is off: the window says how snapping works and
  // offers to switch it on; No leaves it off.
  responder_->Then({"ColorDialog", "", {{"Color", "255"}}, "OK"}).Then({"MsgBox", "", {}, "No"});
  Click(w.imgCAColorPick);
  EXPECT_EQ(w.lblCAPatch->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(w.lblCAPatch->palette().color(QPalette::WindowText), QColor(Qt::black));
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_EQ(responder_->Shown().back().caption, "Color Detection");
  EXPECT_EQ(responder_->Shown().back().texts.at("qt_msgbox_label"),
            "Trace points snap to the colour to detect only while \"Use Color Detection\" is "
            "ticked in Plot Prefs, and only where that colour lies within the Search Radius set "
            "there (now 1 pixel) of the point. Use colour detection now?");
  EXPECT_FALSE(w.chkAssist->isChecked());

  // The toolbar's sample says whether points snap to the colour, which "Use Color Detection"
  // in Plot Prefs alone decides.
  EXPECT_EQ(w.lblCAPatch->text(), "off");
  Click(w.cmdPlotPrefs);
  Click(w.chkAssist);
  EXPECT_EQ(w.lblCAPatch->text(), " ca");
  EXPECT_EQ(w.lblCAPatch->palette().color(QPalette::Window), QColor(255, 0, 0));
  Click(w.chkAssist);
  EXPECT_EQ(w.lblCAPatch->text(), "off");
  EXPECT_NE(w.imgCAColorPick->toolTip().indexOf("Use Color Detection"), -1);
  // Yes to the offer switches snapping on, and the sample says so; a colour chosen while it
  // is on asks nothing.
  responder_->Then({"ColorDialog", "", {{"Color", "65280"}}, "OK"}).Then({"MsgBox", "", {}, "Yes"});
  Click(w.imgCAColorPick);
  EXPECT_TRUE(w.chkAssist->isChecked());
  EXPECT_EQ(w.lblCAPatch->text(), " ca");
  const std::size_t asked = responder_->Shown().size();
  responder_->Then({"ColorDialog", "", {{"Color", "255"}}, "OK"});
  Click(w.imgCAColorPick);
  EXPECT_EQ(responder_->Shown().size(), asked + 1); // the colour dialog alone
  Click(w.chkAssist);
  // The sliders show their values beside them, as they move.
  for (auto [slider, value] :
       {std::pair{w.sliRadius, w.lblRadiusValue}, {w.SliSens, w.lblSensValue}}) {
    EXPECT_TRUE(value->isVisible());
    EXPECT_EQ(value->text(), QString::number(slider->value()));
    slider->setFocus();
    testing::PressKey(slider, Qt::Key_Right);
    EXPECT_EQ(value->text(), QString::number(slider->value()));
    EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance("10"));
  }
  for (Qt::CursorShape shape : {Qt::ArrowCursor, Qt::CrossCursor}) {
    Click(w.imgCursor);
    EXPECT_EQ(w.Plotter->cursor().shape(), shape);
  }
  Click(w.imgCursor);
  EXPECT_EQ(w.state.lngCursorKind, 1);

  for (auto [keys, choice] : {std::pair{"04x", 0}, {"2", 2}, {"9", 2}, {"3", 3}}) {
    testing::TypeText(w.txtUnit, keys);
    EXPECT_EQ(w.state.bytUnitChoice, choice) << keys;
  }
}

// The self-test takes its 3.4 s pauses: one table, one window each.
TEST_F(RavelinTest, ConnectTestsTheTabletOnTheChosenPort) {
  struct Case {
    std::string answer;
    const char* port_box;
    std::string status;
    QString caption;
  };
  const Case cases[] = {
      {"_", "1", "Tablet OK.. Idle", "Digitize"},
      {"", "1", "Tablet Failed Self Test. Error code is 'Tablet not Found'", "Connect"},
      {"X", "1", "Tablet Failed Self Test. Error code is X", "Connect"},
      {"_", "0", "Comm Port Error", "Connect"},
      {"_", "256", "Comm Port Error", "Connect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer + " on " + c.port_box);
    Tablet tablet(c.answer);
    PortTable table({{1, tablet.Device()}});
    auto window = Open();
    Click(window->cmdParams);
    window->txtCommPort->setText(c.port_box);
    Click(window->cmdDigitize);
    EXPECT_EQ(Status(*window), c.status);
    EXPECT_EQ(window->cmdDigitize->text(), c.caption);
    EXPECT_TRUE(window->cmdDigitize->isEnabled());
    EXPECT_TRUE(window->imgMouse->isEnabled());
    if (c.port_box == std::string("1")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      EXPECT_EQ(tablet.Received(), std::string("\x1b"
                                               "C2\r\x1bZ\r\x1bQ\r\x1bT1\r\x11\r\x1b"
                                               "a\r\x1bt\r\x1bw\r") +
                                       (c.caption == "Digitize" ? "\x13\r" : ""));
    } else {
      EXPECT_EQ(tablet.Received(), "");
    }
  }
}

TEST_F(RavelinTest, ARegularDigitizingWritesTheRecordFromTheTablet) {
  Tablet tablet("W");
  auto window = OpenConnected(tablet);
  frmRavelin& w = *window;
  ASSERT_EQ(Status(w), "Tablet OK.. Idle");
  Click(w.cmdParams);
  EXPECT_EQ(w.lblFilename->text().toStdString(), folder_.string() + "/");
  w.txtRunName->setText("run 12");
  w.txtScaleBottom[0]->setText("100");
  tablet.AnswerPrompts(
      w.lblStatus,
      {{"Digitize *Lower Left* Limit of the Recording", "+01000,+02000,01,1\r\n"},
       {"Digitize *Upper Left* Limit of the Recording", "+01000,+09000,01,1\r\n"},
       {"Digitize *Lower Right* Limit of the Recording", "+15000,+02000,01,1\r\n"},
       {"Digitize *Upper Right* Limit of the Recording", "+15000,+09000,01,1\r\n"},
       {"Start digitizing the first trace",
        "?\n+01234,+05678,01,1234\r\n+01300,+05600,00,1234\r\n+01240,+05690,02,1234\r\n"}});
  // The self test's last command may still be on its way over the line: it is no part of
  // the run.
  for (int waited = 0; waited < 400 && !tablet.Received().ends_with("\x13\r"); ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  tablet.ClearReceived();
  Click(w.cmdDigitize);
  EXPECT_EQ(Status(w), "Complete");
  EXPECT_EQ(ReadBytes(folder_ / "run 12.dat"), " 1000 , 2000 ,\"  = lower left limit\"\r\n"
                                               " 1000 , 9000 ,\"  = upper left limit\"\r\n"
                                               " 15000 , 2000 ,\"  = lower right limit\"\r\n"
                                               " 15000 , 9000 ,\"  = upper right limit\"\r\n"
                                               " 1234 , 5678 \r\n"
                                               " 999999        999999 \r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(tablet.Received(), "\x1b"
                               "C2\r\x1bM1\r\x11\r"
                               "\x1b"
                               "C2\r\x11\r\x1bI025\r\x1bR7\r\x1bM2\r"
                               "\x1bM3\r\x1bG\r\x1bM2\r");
  EXPECT_EQ(w.state.dblEventX[2], 15000);
  EXPECT_TRUE(w.cmdParams->isEnabled());
  EXPECT_TRUE(w.cmdDigitize->isEnabled());
  for (QLabel* hint : w.msgImage)
    EXPECT_FALSE(hint->isVisible());

  // Digitizing again under the same name asks first; No leaves the record and the tablet be.
  const std::string record = ReadBytes(folder_ / "run 12.dat");
  tablet.ClearReceived();
  responder_->Then({"MsgBox", "", {}, "No"});
  Click(w.cmdDigitize);
  ASSERT_FALSE(responder_->Shown().empty());
  EXPECT_TRUE(responder_->Shown()
                  .back()
                  .texts.at("qt_msgbox_label")
                  .starts_with("A record named \"run 12\" is already in"));
  EXPECT_EQ(ReadBytes(folder_ / "run 12.dat"), record);
  EXPECT_FALSE(fs::exists(folder_ / "run 12.dat.new"));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(tablet.Received(), "");
  EXPECT_TRUE(w.cmdDigitize->isEnabled());
}

TEST_F(RavelinTest, EscapeStopsADigitizingThatWaitsForTheTablet) {
  Tablet tablet("_");
  auto window = OpenConnected(tablet);
  frmRavelin& w = *window;
  ASSERT_EQ(Status(w), "Tablet OK.. Idle");
  w.txtScaleBottom[0]->setText("100");
  tablet.AnswerPrompts(
      w.lblStatus, {{"Digitize *Lower Left* Limit of the Recording", "+00001,+00002,01,1\r\n"}});
  QTimer::singleShot(2500, &w, [&w] { testing::PressKey(&w, Qt::Key_Escape); });
  Click(w.cmdDigitize);
  EXPECT_EQ(Status(w), kDigitizingCancelled);
  // What was taken stays in the new record beside the earlier one.
  EXPECT_EQ(ReadBytes(folder_ / "file1.dat.new"), " 1 , 2 ,\"  = lower left limit\"\r\n");
  EXPECT_FALSE(fs::exists(folder_ / "file1.dat"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.cmdDigitize->isEnabled());
}

} // namespace
} // namespace tessaly
