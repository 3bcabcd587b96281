/*
 * Runs the element pattern editor's window: setting it up, routing its events, loading,
 * transforming and saving the pattern, and switching digitising on and off. The text in grdScat is
 * the working copy of the pattern; mirror and flip read it into rows, change them, write them back
 * and then call DrawPattern. The mailbox label lblTemp carries the element's name into the window
 * and later the questions and answers of the message dialog, so the name has to be read first.
 * bytDigitizeMode decides what the draw button does, and bytDigitizeStep is set back to 0 whenever
 * the digitising procedure starts afresh.
 */
#include "navaid/frmElements.h"

#include <algorithm>
#include <filesystem>

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/element_pattern_points.h"
#include "navaid/grid_cell_editing.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "services/mailbox.h"
#include "services/message_answers.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr const char* kPictureFilter = "*.bmp;*.gif;*.jpg|*.bmp;*.gif;*.jpg";

void HideAll(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls)
    control->hide();
}

// Asks a Yes/No question on the message dialog; true for Yes.
bool AskOnMessageDialog(const std::string& caption, const std::string& line1) {
  // The label is used in both directions: it takes the question before UpdateMessage runs and
  // holds the answer once the modal dialog returns. Whatever it held before is lost.
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  frmMessage& dialog = MessageForm();
  mailbox.SetCaption(line1);
  dialog.UpdateMessage();
  dialog.Edit([&](MessageDialogState& state) {
    // An empty caption leaves the dialog's title and heading as they are.
    if (!caption.empty()) {
      state.caption = caption;
      state.lblTitle = caption;
    }
    PrepareYesNo(state, 1, line1, "", "");
  });
  ShowMessageModal();
  // Anything other than "Y" counts as No.
  return mailbox.Caption() == "Y";
}

} // namespace

// The controls must exist before Form_Load, which fills the grid and measures the plot.
frmElements::frmElements(QWidget* parent) : QDialog(parent), shared_(Shared()) {
  setObjectName("frmElements");
  BuildControls();
  Form_Load();
}

void frmElements::Form_Load() {
  bytFirstPoint = 0;
  bytDigitizeMode = 0;
  bytDigitizeStep = 0;
  // Comes before the file is read, because the layout clears the grid.
  LayOutPatternGrid();
  // An empty name opens the editor on a blank pattern with only its azimuths filled in.
  const std::string name = TrimBlanks(MainMailbox().lblTemp.Caption());
  if (!name.empty())
    ReadElementFile(ResolveInFolder(ParaFolder(), name + Extension()).string());
  sngPicOffsetX = 0;
  sngPicOffsetY = 0;
  sngPicZoom = 1;
  grdScat->SetCurrentCell(1, 1);
  // The plot's size is kept in twips while Qt reports pixels: 300 pixels become 4500.
  sngPlotWidth = static_cast<float>(picElem->width() * kTwipsPerPixel);
  sngPlotHeight = static_cast<float>(picElem->height() * kTwipsPerPixel);
}

void frmElements::LayOutPatternGrid() {
  grdScat->SetRedraw(false);
  grdScat->SetCols(2);
  grdScat->SetRows(kPatternGridRows);
  grdScat->SetFixedRows(1);
  grdScat->SetFixedCols(0);
  // The design widths are in twips and the division drops the remainder: 1300 / 15 gives 86
  // pixels, 1600 / 15 gives 106.
  grdScat->setColumnWidth(0, 1300 / kTwipsPerPixel);
  grdScat->setColumnWidth(1, 1600 / kTwipsPerPixel);
  ClearPatternGrid();
  WidenGridForItsHeadings();
  // Set again so that the fill below does not depend on how the two calls above left the redraw
  // state.
  grdScat->SetRedraw(false);
  // Offers azimuths 0 to 180 in steps of 10: row 1 holds 0, row 19 holds 180. The amplitudes stay
  // empty for the user to type.
  for (int row = 1; row <= 19; ++row)
    grdScat->SetTextMatrix(row, 0, std::to_string((row - 1) * 10));
  grdScat->SetRedraw(true);
}

void frmElements::Form_Activate() { DrawPattern(); }

// Escape acts like OK, including the question about saving. While a cell is being edited it
// belongs to the cell editor and must not close the window.
void frmElements::Form_KeyDown(int key_code) {
  if (key_code == kKeyAsciiEscape && !CellEditorOpen())
    cmdOK_Click();
}

// Each filter sees only the events of its own control, and one that returns true ends the
// handling. What they leave over goes to the window-wide keys and then to QDialog.
bool frmElements::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtData && FilterCellEditorEvent(event))
    return true;
  // A Qt scroll area receives mouse events on its viewport and keys on itself, so both objects are
  // watched.
  if ((watched == grdScat || watched == grdScat->viewport()) && FilterGridEvent(event))
    return true;
  if (watched == picElem && FilterPlotEvent(event))
    return true;
  if (watched == picJoystick && FilterMoverEvent(event))
    return true;
  // The shared key filter gets the window's reactions as callbacks: activation, whether a cell is
  // being edited, and Escape for the cell or for the window.
  const EditorWindowKeys keys{[this] { Form_Activate(); }, [this] { return CellEditorOpen(); },
                              [this] { txtData_KeyPress(kKeyAsciiEscape); },
                              [this] { Form_KeyDown(kKeyAsciiEscape); }};
  if (FilterEditorWindowEvent(this, watched, event, keys))
    return true;
  return QDialog::eventFilter(watched, event);
}

void frmElements::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void frmElements::closeEvent(QCloseEvent* event) {
  unloaded_ = true;
  event->accept();
  QDialog::closeEvent(event);
}

// QDialog calls this on Escape and would close without asking. The buttons are not affected, since
// Unload ends the dialog through done().
void frmElements::reject() {}

std::string frmElements::ParaFolder() const {
  return (std::filesystem::path(shared_.strAppPath) / "para").string();
}

std::string frmElements::Extension() const {
  return ElementExtension(shared_.udtScenario.NavaidType);
}

// The two buttons are alternatives, so the first one alone decides the unit.
bool frmElements::AmplitudesInDb() const { return !optUnit[0]->isChecked(); }

void frmElements::cmdNew_Click() {
  ClearPatternGrid();
  DrawPattern();
}

void frmElements::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.title = "Load Element Pattern";
  request.initial_folder = ParaFolder();
  // The dialog starts with a wildcard for the scenario's navaid type in place of a file name.
  request.file_name =
      (std::filesystem::path(ParaFolder()) / ElementWildcard(shared_.udtScenario.NavaidType))
          .string();
  request.filter = ElementFilter(shared_.udtScenario.NavaidType);
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  // Remembers the folder in the shared state; the picture dialog in cmdDraw_Click starts there.
  shared_.strDataDir = std::filesystem::path(*chosen).parent_path().string();
  ReadElementFile(*chosen);
}

void frmElements::cmdSave_Click() { SaveElementFile(); }

void frmElements::cmdMirror_Click() {
  std::vector<PatternRow> rows = PatternRows();
  // Mirroring can add points, so it is told the limit: 361 grid rows less the heading row leave
  // 360.
  MirrorPatternRows(rows, kPatternGridRows - 1);
  WritePatternRows(rows);
  DrawPattern();
}

void frmElements::Command1_Click() {
  std::vector<PatternRow> rows = PatternRows();
  FlipPatternRows(rows);
  WritePatternRows(rows);
  DrawPattern();
}

void frmElements::optunit_Click(int index) {
  ConvertAmplitudeUnits(index);
  DrawPattern();
}

void frmElements::ConvertAmplitudeUnits(int intIndex) {
  grdScat->SetRedraw(false);
  // Goes through all 360 rows, not just the counted points. A text that yields no converted value
  // stays as it was.
  for (int row = 1; row < kPatternGridRows; ++row)
    if (auto converted = ConvertAmplitudeText(grdScat->TextMatrix(row, 1), intIndex == 1))
      grdScat->SetTextMatrix(row, 1, *converted);
  grdScat->SetRedraw(true);
}

// Works as a switch: in digitising mode it leaves the mode, otherwise it loads a picture and
// enters it.
void frmElements::cmdDraw_Click() {
  if (bytDigitizeMode == 1) {
    bytDigitizeMode = 0;
    HideAll({imgCheck[1], imgCheck[2], linXAxis, linYAxis, lblScale, linScale[1], linScale[2]});
    picElem->Cls();
  } else {
    // Answering No keeps the points already in the grid and goes on to the picture.
    if (AskOnMessageDialog("", "Erase all Data in Grid?"))
      ClearPatternGrid();
    platform::FileDialogRequest request;
    request.title = "Load Picture";
    request.initial_folder = shared_.strDataDir;
    request.filter = kPictureFilter;
    request.must_exist = true;
    const std::optional<std::string> chosen = platform::AskFileName(this, request);
    if (!chosen)
      return;
    // Loaded into a local image first, so a file that cannot be read leaves Canvas and the mode
    // unchanged.
    QImage picture;
    if (!picture.load(platform::FromWindows1252(*chosen)) || picture.isNull()) {
      platform::ShowMessageBox(
          "The picture " + *chosen + " could not be loaded. Choose a .bmp, .gif or .jpg file.", "");
      return;
    }
    Canvas = picture;
    // The smaller ratio makes the whole picture fit without distortion: 1200 by 600 in a plot of
    // 300 by 300 gives min(0.25, 0.5) = 0.25. The null check above rules out a division by 0.
    sngPicZoom =
        std::min(static_cast<float>(picElem->width()) / static_cast<float>(Canvas.width()),
                 static_cast<float>(picElem->height()) / static_cast<float>(Canvas.height()));
    bytDigitizeMode = 1;
  }
  DrawPattern();
  bytDigitizeStep = 0;
  ShowDigitisingControls(bytDigitizeMode == 1);
  ApplyPolarRectRule();
}

void frmElements::optPolarRect_Click(int /*index*/) { ApplyPolarRectRule(); }

// A polar plot covers the full circle, so its azimuth limits are fixed at 0 and 360 and locked.
// Switching to rectangular unlocks the fields and keeps the last values as a starting point.
void frmElements::ApplyPolarRectRule() {
  const bool polar = optPolarRect[0]->isChecked();
  if (polar) {
    txtMinX->setText(platform::FromWindows1252(FormatWithPattern(0, "0.00")));
    txtMaxX->setText(platform::FromWindows1252(FormatWithPattern(360, "##0.00")));
  }
  txtMinX->setEnabled(!polar);
  txtMaxX->setEnabled(!polar);
}

void frmElements::cmdReset_Click() {
  bytDigitizeStep = 0;
  cmdReset->hide();
  imgCheck[1]->hide();
  imgCheck[2]->hide();
  // These are the members' initial values from the header, so the procedure starts as in a new
  // window. The picture, its zoom and the points in the grid are not touched.
  sngAxisStartX = 99999;
  sngAxisStartY = 0;
  sngDownX = sngDownY = sngLastX = sngLastY = sngOriginX = sngOriginY = 0;
  // isHidden tells whether the line itself was hidden, whatever the state of its window. The
  // message appears only if an axis had been drawn.
  if (!linXAxis->isHidden()) {
    HideAll({linXAxis, linYAxis, lblScale, linScale[0], linScale[1]});
    platform::ShowMessageBox("Resetting Digitizing Procedure", "");
  }
}

void frmElements::cmdOK_Click() {
  if (AskSaveElementFile())
    Unload(QDialog::Accepted);
}

// Leaves without the question that OK asks.
void frmElements::cmdCancel_Click() { Unload(QDialog::Rejected); }

bool frmElements::AskSaveElementFile() {
  if (!AskOnMessageDialog("Save Element File?", " Save Element File Before Exiting?"))
    return true;
  return SaveElementFile();
}

void frmElements::Unload(int result) {
  unloaded_ = true;
  done(result);
}

// Takes the texts as they stand, without parsing them. Grid row 1 becomes index 0, and rows after
// the counted points are left out.
std::vector<PatternRow> frmElements::PatternRows() const {
  std::vector<PatternRow> rows;
  const long count = CountPatternPoints(*grdScat);
  for (int row = 1; row <= count; ++row)
    rows.push_back({grdScat->TextMatrix(row, 0), grdScat->TextMatrix(row, 1)});
  return rows;
}

// Overwrites from row 1 on and clears nothing below, so the list must be at least as long as the
// one it replaces and at most 360 rows.
void frmElements::WritePatternRows(const std::vector<PatternRow>& rows) {
  grdScat->SetRedraw(false);
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const int row = static_cast<int>(index) + 1;
    grdScat->SetTextMatrix(row, 0, rows[index].azimuth_deg);
    grdScat->SetTextMatrix(row, 1, rows[index].amplitude);
  }
  grdScat->SetRedraw(true);
}

void ShowElementEditor(QWidget* owner, const std::string& element_name) {
  // Must come before the window is constructed, because the constructor already reads the name.
  // The window is gone once this function returns; an edited pattern outlives it only in a saved
  // file.
  MainMailbox().lblTemp.SetCaption(element_name);
  frmElements window(owner);
  platform::ShowModal(window);
}

} // namespace tessaly
