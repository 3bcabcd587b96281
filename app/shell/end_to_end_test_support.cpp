/*
 * Drives the real main window the way a user would, for tests that run against a throwaway program
 * folder. The constructor fills that folder and connects the windows, StartProgram builds the main
 * window on it, and the destructor removes both. Since a dialog is answered while the command that
 * shows it is still running, each helper queues its scripted answers in the responder first and
 * triggers the menu entry afterwards. TearDown then fails the test on a problem the responder
 * noted or an answer left unused. The file's end holds helpers that read files and the screen back
 * and compare bytes.
 */
#include "shell/end_to_end_test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <QToolButton>
#include <QWindow>

#include "common/number_helpers.h"
#include "panel/panel_controls_test_support.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "plots/frmOutput.h"
#include "scatterers/scat_cell_editor.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatterer_row.h"
#include "shell/first_run.h"
#include "shell/main_window_test_support.h"
#include "shell/program_windows.h"

namespace tessaly::end_to_end {

namespace {

void WriteFile(const fs::path& file, const std::string& bytes) {
  // Binary mode keeps the \r\n line ends as given. The temporary stream closes at the end of the
  // statement, so the bytes are on disk when the function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A left click as the mouse gives it: the press, then the release at the same point.
void ClickAt(QWidget& widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

// Typing into the table's current cell: the first character opens the cell's text box, the
// rest goes into the box, and Tab writes the entry and moves on.
void TypeIntoTableCell(platform::FlexGrid& grid, const QString& text) {
  // The first character goes to the grid, not the box, because it is what opens the editor; the
  // box is fetched only after that.
  testing::TypeText(&grid, text.left(1));
  QLineEdit* box = ScatCellEditorOf().txtData;
  testing::TypeText(box, text.mid(1));
  testing::PressKey(box, Qt::Key_Tab);
}

} // namespace

EndToEndTest::EndToEndTest() {
  // A parameterised test's name holds a '/'.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Left in, the '/' would split the name into a folder within a folder:
  // "OpenChangeRunJudgeSaveReopen/vor" becomes "OpenChangeRunJudgeSaveReopen_vor". The process id
  // in the path keeps test programs running at the same time apart.
  std::replace(name.begin(), name.end(), '/', '_');
  folder_ = fs::temp_directory_path() / ("end_to_end_" + std::to_string(::getpid()) + "_" + name);
  fs::remove_all(folder_);
  // The installed sets beside the program reach a new program folder as on a first start.
  EXPECT_TRUE(FillProgramFolder(folder_, TESSALY_INSTALL_FOLDER).empty());
  // The fixed true picks the decimal-point set whatever the machine's locale; TakeTheSystemLocale
  // replaces it by asking DecimalIsPoint.
  EXPECT_TRUE(CopyFileSet(folder_, kParameterSet, "para", true).failed.empty());
  EXPECT_TRUE(
      CopyFileSet(folder_, kExampleSet, kExampleSet, true, TESSALY_INSTALL_FOLDER).failed.empty());
  // An installed program folder: no unit question, the change notice already seen.
  WriteFile(folder_ / "Veltrane.ini", "0\r\n\"\"\r\n0\r\n2\r\n");
  WriteFile(folder_ / "RecentUpdates.tmp", "062310a\r\n");
  platform::InstallPlatformHooks();
  InstallProgramWindows();
}

EndToEndTest::~EndToEndTest() {
  if (frmOutput* plot = PlotWindow())
    plot->close();
  // The window goes before its folder does. After CloseProgram main_ is already null and the reset
  // does nothing.
  main_.reset();
  fs::remove_all(folder_);
}

void EndToEndTest::TakeTheSystemLocale() {
  locale_.reset();
  for (const fs::directory_entry& file : fs::directory_iterator(folder_ / kParameterSet))
    if (file.is_regular_file())
      fs::remove(file.path());
  EXPECT_TRUE(CopyFileSet(folder_, kParameterSet, kParameterSet, DecimalIsPoint()).failed.empty());
}

void EndToEndTest::TearDown() {
  // Problems become failures first, so that HasFailure below sees them and the list of shown
  // windows is added.
  for (const std::string& problem : responder_->Problems())
    ADD_FAILURE() << problem;
  if (HasFailure()) {
    std::string shown = "The windows shown:";
    for (const platform::ShownWindow& window : responder_->Shown()) {
      shown += "\n" + window.window + " '" + window.caption + "'";
      for (const auto& [control, text] : window.texts)
        shown += "\n    " + control + ": " + text;
    }
    ADD_FAILURE() << shown;
  }
  EXPECT_EQ(responder_->Pending(), 0u);
}

void EndToEndTest::StartProgram(const std::string& command_line) {
  // The new window is built before an old one held by main_ would be destroyed, so a restart calls
  // CloseProgram first. Questions asked during start-up need their answers queued before this
  // call.
  main_ = std::make_unique<frmMain>(folder_, command_line);
  main_->show();
  main_->Form_Activate();
}

void EndToEndTest::OpenScenario(const fs::path& file) {
  responder_->Then({"FileDialog", "", {{"FileName", file.string()}}, "OK"});
  if (file.filename().string().starts_with("glideslope_"))
    KeepGlideSlopeAntennas();
  main_->mnuOpen->trigger();
}

void EndToEndTest::KeepGlideSlopeAntennas() {
  responder_->Then({"frmMessage", "25", {}, "cmdCancel"});
}

void EndToEndTest::TypeIntoPanel(Box field, const QString& text) {
  QLineEdit* box = testing::PanelBox(*main_, field);
  box->setFocus();
  // With the old text selected, typing replaces it instead of adding to it.
  box->selectAll();
  testing::TypeText(box, text);
  testing::PanelBox(*main_, Next(field, 1))->setFocus();
}

FieldComputed EndToEndTest::ExampleField(const std::string& example) {
  return fs::path(example).filename() == "vor_turbine.dat" ? FieldComputed::NotInFull
                                                           : FieldComputed::InFull;
}

void EndToEndTest::RunFullAndPlot(FieldComputed field) {
  // Answers are queued in the order the windows appear: the save dialog, the overwrite question,
  // then the message after the run.
  AnswerSaveKeepingTheName();
  if (field == FieldComputed::NotInFull)
    AnswerFieldNotComputedInFull();
  main_->mnuRunPlot->trigger();
}

void EndToEndTest::AnswerFieldNotComputedInFull() {
  responder_->Then({"MsgBox", "", {}, "OK"}); // "Field Not Computed in Full"
}

void EndToEndTest::AnswerSaveKeepingTheName() {
  // The name is read when the answer is queued, so the scenario must already be open. The Yes
  // expects the file to exist; without the overwrite question it would stay pending and fail
  // TearDown.
  responder_->Then({"FileDialog", "Save", {{"FileName", Shared().strCurrentDatFile}}, "OK"})
      .Then({"MsgBox", "", {}, "Yes"}); // "File Exists! Overwrite?"
}

void EndToEndTest::SaveScenario() {
  AnswerSaveKeepingTheName();
  main_->mnuSave->trigger();
}

void EndToEndTest::CloseProgram() {
  if (frmOutput* plot = PlotWindow())
    plot->close();
  responder_->Then({"MsgBox", "", {}, "No"});
  main_->close();
  main_.reset();
}

void EndToEndTest::NewScenario(const QString& kind) {
  QAction* entry = testing::MainMenuEntry(*main_, {"File", "New", kind});
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_NE(entry, nullptr) << kind.toStdString();
  entry->trigger();
}

bool EndToEndTest::ChooseInPanel(Box field, const QString& entry) {
  QLineEdit* box = testing::PanelBox(*main_, field);
  if (!box->isEnabled() || !box->isVisibleTo(main_.get()))
    return false;
  testing::PanelControl<QToolButton>(*main_, QString("imgDropList(%1)").arg(Index(field)))->click();
  auto* list = main_->findChild<QListWidget*>("lstToggle", Qt::FindDirectChildrenOnly);
  if (list == nullptr || !list->isVisible())
    return false;
  const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
  // No match, or several entries with the same text, chooses nothing; Escape closes the list so
  // that it does not stay open over the panel.
  if (found.size() != 1) {
    testing::PressKey(list, Qt::Key_Escape);
    return false;
  }
  // An entry out of view has its rectangle outside the viewport, where the click would miss it.
  list->scrollToItem(found.front());
  ClickAt(*list->viewport(), list->visualItemRect(found.front()).center());
  return !list->isVisible();
}

void EndToEndTest::TypeScattererRow(int row, const QString& file_name,
                                    const QStringList& placement) {
  platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  const QModelIndex name_cell = grid.model()->index(row, kScatColName);
  grid.scrollTo(name_cell);
  ClickAt(*grid.viewport(), grid.visualRect(name_cell).center());
  TypeIntoTableCell(grid, file_name);
  // The description the file gave stays: Tab steps over it to the first offset.
  testing::PressKey(&grid, Qt::Key_Tab);
  for (const QString& value : placement)
    TypeIntoTableCell(grid, value);
}

void EndToEndTest::PressKeyOnMainWindow(int key) {
  main_->activateWindow();
  // Activation arrives through the event loop, and shortcuts depend on which window is active.
  QApplication::processEvents();
  testing::PressKey(main_.get(), key);
}

void EndToEndTest::AnswerSaveAs(const fs::path& file) {
  responder_->Then({"FileDialog", "Save", {{"FileName", file.string()}}, "OK"});
  // Whether the file exists is checked now, not when the dialog opens, so call this just before
  // the command that saves.
  if (fs::exists(file))
    responder_->Then({"MsgBox", "", {}, "Yes"}); // "File Exists! Overwrite?"
}

frmOutput* EndToEndTest::PlotWindow() {
  // A closed plot window may still be among the widgets, so only a visible one counts.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* plot = qobject_cast<frmOutput*>(widget); plot != nullptr && plot->isVisible())
      return plot;
  return nullptr;
}

void EndToEndTest::SaveScreenshot(QWidget& widget, const std::string& name) {
  const fs::path folder = TESSALY_SCREENSHOT_FOLDER;
  fs::create_directories(folder);
  const QString file = QString::fromStdString((folder / (name + ".png")).string());
  EXPECT_TRUE(widget.grab().toImage().save(file, "PNG")) << name;
}

std::string EndToEndTest::Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A missing file yields this marker instead of a failure; callers that need the file test for
  // the "<no file" prefix.
  if (!in)
    return "<no file " + file.string() + ">";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path EndToEndTest::ReferencePoints(const std::string& name) {
  return fs::path(SHELL_TESTDATA) / "example_points" / name;
}

fs::path EndToEndTest::KeepProducedPoints(const std::string& name, const std::string& bytes) {
  const fs::path folder = TESSALY_POINTS_FOLDER;
  fs::create_directories(folder);
  WriteFile(folder / name, bytes);
  return folder / name;
}

namespace {

// The line of the text that holds the byte at the offset, without its line end.
std::string LineAt(const std::string& text, std::size_t offset) {
  if (offset >= text.size())
    return "<end of file>";
  // The search starts one byte before the offset, so a line end belongs to the line it closes. In
  // "ab\ncd", offset 2 gives 'ab' and offset 3 gives 'cd'. At offset 0 a leading '\n' finds
  // itself, which the check below turns into start 0.
  const std::size_t previous_end = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t start =
      previous_end == std::string::npos || previous_end >= offset ? 0 : previous_end + 1;
  std::string line = text.substr(start, text.find('\n', start) - start);
  if (!line.empty() && line.back() == '\r')
    line.pop_back();
  return "'" + line + "'";
}

} // namespace

void Settle(QWidget& window) {
  // The window must have been shown, or windowHandle() is null. The wait gives up without failing
  // after 100 sleeps of 5 ms, about half a second.
  for (int wait = 0; wait < 100 && !window.windowHandle()->isExposed(); ++wait) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
}

QImage OnScreen(frmOutput& plot) {
  const QImage shown =
      plot.screen()->grabWindow(plot.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  return shown.copy(QRect(plot.picPlot->mapTo(&plot, QPoint(0, 0)), plot.picPlot->size()));
}

::testing::AssertionResult SameBytes(const std::string& reference, const std::string& produced) {
  if (reference == produced)
    return ::testing::AssertionSuccess();
  const std::size_t offset = static_cast<std::size_t>(
      std::mismatch(reference.begin(), reference.end(), produced.begin(), produced.end()).first -
      reference.begin());
  const auto line =
      std::count(reference.begin(), reference.begin() + static_cast<std::ptrdiff_t>(offset), '\n') +
      1;
  return ::testing::AssertionFailure()
         << "first differs at byte " << offset << ", line " << line
         << "\n  reference: " << LineAt(reference, offset)
         << "\n  produced:  " << LineAt(produced, offset) << "\n(reference " << reference.size()
         << " bytes, produced " << produced.size() << " bytes)";
}

} // namespace tessaly::end_to_end
