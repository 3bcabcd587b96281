/*
 * Lets the user edit a table of baseline points and feeds it to the owning plot window. The plot
 * is given a callback that reads the grid's cell texts whenever it is called, so an edit needs no
 * copying step. The on/off switch, the sign and the interpolation choice are written into the
 * owner's plot fields as the controls change, but nothing here redraws until Update is pressed. A
 * single text box floats over the grid as its cell editor: a click opens it, and Enter stores the
 * text and moves it on. A save composes the whole file in memory first, so a row that is no number
 * stops it before the disk is touched.
 */
#include "plots/frmCreateFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/atomic_file.h"
#include "common/paths.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/named_controls.h"
#include "platform/text_1252.h"
#include "plots/frmOutput.h"

namespace tessaly {

namespace {

// Row 0 holds the headings, so the points stand in rows 1 to kBaselineTableRows and a grid row
// number is also the point's number.
constexpr int kGridRows = kBaselineTableRows + 1;
constexpr int kTwipsPerPixel = 15;
constexpr const char* kBaselineFilter = "*.txt|*.txt|*.*|*.*";
// The editor keeps to the grid row of this number after Enter in the Y column.
constexpr int kEditorStopRow = 49;

template <typename Control> Control* Named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// Adding half the divisor (7 in whole numbers) rounds to the nearest pixel: 450 twips give 457 /
// 15 = 30, and 1150 give 1157 / 15 = 77.
int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

} // namespace

frmCreateFile::frmCreateFile(frmOutput& owner) : QWidget(&owner, Qt::Window), owner_(owner) {
  setObjectName("frmCreateFile");
  setWindowTitle("Create Baseline File");
  BuildControls();
  // The callback uses this window, which is the owner's child. It must not be deleted while the
  // owner still redraws.
  owner_.plot.BaselineRows = [this] { return GridRows(); };
  // The box was ticked in BuildControls before its signal was connected, so the plot's flag has to
  // be copied here once by hand.
  owner_.plot.blnTwoWayInterpolation = chkInterp1Way->isChecked();
  ResetBaselineGrid();
  // Has to follow the reset, which leaves the grid enabled. Check1 is still unticked, so this
  // disables the grid with its buttons.
  ApplyBaselineCheck();
  owner_.plot.bytUseBaseLine = 0;
  Check1->setChecked(false);
  ApplyBaselineCheck();
}

void frmCreateFile::BuildControls() {
  Check1 = Named(new QCheckBox("Apply Baseline to Trace #1 -", this), "Check1");
  optAddSubtract[0] =
      Named(new QRadioButton("Add:             New Trace = Trace #1 + Baseline", this),
            "optAddSubtract(0)");
  optAddSubtract[1] = Named(new QRadioButton("Subtract:     New Trace = Trace #1 - Baseline", this),
                            "optAddSubtract(1)");
  optAddSubtract[0]->setChecked(true);
  chkInterp1Way = Named(new QCheckBox("Two-Way Interpolation", this), "chkInterp1Way");
  chkInterp1Way->setChecked(true);
  auto* interp_note = new QLabel(
      "- Use this to add or subtract full traces. Uncheck when adding a few points to a trace.",
      this);
  interp_note->setWordWrap(true);
  cmdNew = platform::NamedButton("cmdNew", "New");
  cmdLoad = platform::NamedButton("cmdLoad", "Load");
  cmdSave = platform::NamedButton("cmdSave", "Save");
  grdFile = Named(new platform::FlexGrid(this), "grdFile");
  lblFilename = platform::NamedLabel("lblFilename", "(No Filename)");
  auto* order_note = new QLabel("- X values must be in DESCENDING order", this);
  auto* table_note =
      new QLabel("To use tabular Flight Inspection data, enter the Zones 1-5 Distance and Error "
                 "in the X and Y columns of rows 1-5, respectively. Uncheck the \"Two-Way "
                 "Interpolation\" box.",
                 this);
  table_note->setWordWrap(true);
  Command1 = platform::NamedButton("Command1", "Update");
  cmdExit = platform::NamedButton("cmdExit", "Exit");
  txtData = Named(new QLineEdit(this), "txtData");
  txtData->setFrame(false);
  txtData->hide();
  // The filter lets eventFilter take Enter before the line edit handles it.
  txtData->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Check1);
  layout->addWidget(optAddSubtract[0]);
  layout->addWidget(optAddSubtract[1]);
  auto* interp_row = new QHBoxLayout;
  interp_row->addWidget(chkInterp1Way);
  interp_row->addWidget(interp_note, 1);
  layout->addLayout(interp_row);
  auto* file_row = new QHBoxLayout;
  for (QPushButton* button : {cmdNew, cmdLoad, cmdSave})
    file_row->addWidget(button);
  layout->addLayout(file_row);
  layout->addWidget(grdFile, 1);
  layout->addWidget(lblFilename);
  layout->addWidget(order_note);
  layout->addWidget(table_note);
  auto* command_row = new QHBoxLayout;
  command_row->addWidget(Command1);
  command_row->addWidget(cmdExit);
  layout->addLayout(command_row);
  resize(360, 560);

  // Connected to clicked, which setChecked does not emit. Code that ticks the box itself must
  // therefore call ApplyBaselineCheck as well.
  connect(Check1, &QCheckBox::clicked, this, [this] { ApplyBaselineCheck(); });
  // The index becomes the plot's code plus one: button 0 stores 1 for adding, button 1 stores 2
  // for subtracting. A 0 is left to mean that the baseline is off.
  for (int index = 0; index < 2; ++index)
    connect(optAddSubtract[static_cast<std::size_t>(index)], &QRadioButton::clicked, this,
            [this, index] { owner_.plot.bytUseBaseLine = static_cast<uint8_t>(index + 1); });
  // Unlike clicked, toggled also fires when code changes the box, so the plot's flag follows
  // either way.
  connect(chkInterp1Way, &QCheckBox::toggled, this,
          [this](bool checked) { owner_.plot.blnTwoWayInterpolation = checked; });
  connect(grdFile, &QTableWidget::cellClicked, this, [this] { ShowtxtData(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmCreateFile::ResetBaselineGrid() {
  // The grid is disabled and its redraw held back while some nine thousand cells are rewritten;
  // both are turned on again at the end.
  grdFile->setEnabled(false);
  grdFile->SetRedraw(false);
  grdFile->clearContents();
  grdFile->SetCols(3);
  grdFile->SetRows(kGridRows);
  grdFile->SetFixedCols(1);
  grdFile->SetFixedRows(1);
  const int widths_twips[] = {450, 1150, 1150};
  for (int col = 0; col < 3; ++col)
    grdFile->setColumnWidth(col, TwipsToPixels(widths_twips[col]));
  for (int row = 0; row < kGridRows; ++row)
    for (int col = 0; col < 3; ++col)
      grdFile->SetTextMatrix(row, col, "");
  grdFile->SetTextMatrix(0, 0, "#");
  grdFile->SetTextMatrix(0, 1, "X(dist or ang)");
  grdFile->SetTextMatrix(0, 2, "Y(cdi or err)");
  for (int row = 1; row < kGridRows; ++row)
    grdFile->SetTextMatrix(row, 0, std::to_string(row));
  grdFile->SetRedraw(true);
  // This enables the grid whatever Check1 says. A caller that needs it off must run
  // ApplyBaselineCheck afterwards.
  grdFile->setEnabled(true);
}

void frmCreateFile::ApplyBaselineCheck() {
  const bool on = Check1->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{optAddSubtract[0], optAddSubtract[1],
                                                          grdFile, cmdLoad, cmdSave, cmdNew})
    control->setEnabled(on);
  owner_.plot.bytUseBaseLine = on ? 1 : 0;
  // Each change of the switch falls back to Add, in step with the code 1 set above. As setChecked
  // emits no clicked, the radio's handler does not run and a 0 for "off" survives.
  optAddSubtract[0]->setChecked(true);
}

// Returns one pair for each table row, blank rows included, with grid row 1 at index 0. Where the
// baseline ends is left to whoever takes the rows.
std::vector<BaselineRow> frmCreateFile::GridRows() const {
  std::vector<BaselineRow> rows;
  rows.reserve(kBaselineTableRows);
  for (int row = 1; row < kGridRows; ++row)
    rows.emplace_back(grdFile->TextMatrix(row, 1), grdFile->TextMatrix(row, 2));
  return rows;
}

void frmCreateFile::ShowtxtData() {
  intEditCol = grdFile->Col();
  intEditRow = grdFile->Row();
  // Row 0 holds the headings and column 0 the row numbers, so neither opens the editor.
  if (intEditRow < 1 || intEditCol < 1)
    return;
  // Over the cell as the grid shows it now, inside its lines.
  const QPoint cell =
      grdFile->viewport()->mapTo(this, QPoint(grdFile->CellLeft() + 1, grdFile->CellTop() + 1));
  txtData->setGeometry(cell.x(), cell.y(), grdFile->CellWidth() - 1, grdFile->CellHeight() - 1);
  // The grid keeps Windows-1252 bytes and the line edit Unicode; CommitEdit converts back on the
  // way into the cell.
  txtData->setText(platform::FromWindows1252(grdFile->TextMatrix(intEditRow, intEditCol)));
  txtData->selectAll();
  txtData->show();
  txtData->raise();
  txtData->setFocus();
}

bool frmCreateFile::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtData && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+J is the line feed character, and it ends an edit just as Enter does.
    const bool line_feed = key->key() == Qt::Key_J && (key->modifiers() & Qt::ControlModifier);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || line_feed) {
      CommitEdit();
      // Returning true keeps the key from the line edit, which would otherwise act on it after the
      // editor has already moved.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmCreateFile::CommitEdit() {
  // The text goes to the cell noted when the editor opened, whatever cell is current now. It is
  // not checked here: a text that is no number is only refused at the save.
  grdFile->SetTextMatrix(intEditRow, intEditCol, platform::ToWindows1252(txtData->text()));
  txtData->hide();
  // Enter runs from X to Y and then to the X of the next row, for example from (48, 1) to (48, 2)
  // to (49, 1).
  if (intEditCol == 1) {
    grdFile->SetCurrentCell(intEditRow, 2);
  } else {
    // By now the text is stored and the editor hidden, so returning simply ends the typing. The
    // second test guards the last row, which has no row below it.
    if (grdFile->Row() == kEditorStopRow || intEditRow + 1 >= kGridRows)
      return;
    grdFile->SetCurrentCell(intEditRow + 1, 1);
  }
  ShowtxtData();
}

void frmCreateFile::cmdNew_Click() {
  if (platform::ShowYesNoMessageBox("All data in grid will be lost! Continue?", ""))
    ResetBaselineGrid();
}

void frmCreateFile::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.filter = kBaselineFilter;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty())
    return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(*chosen, error)) {
    platform::ShowMessageBox("Error: File Not Found", "File Error");
    return;
  }
  // Nothing has been changed up to here, so a cancelled dialog, a missing file or a No leaves the
  // grid as it was.
  if (!platform::ShowYesNoMessageBox("Overwrite Current Data?", "Overwrite Warning"))
    return;
  strBaselineFile = *chosen;
  ResetBaselineGrid();
  grdFile->SetTextMatrix(0, 1, "X");
  grdFile->SetTextMatrix(0, 2, "Y");
  grdFile->SetCurrentCell(1, 0);
  std::ifstream file(*chosen, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const BaselineFilePoints read = ReadBaselineFile(bytes);
  int row = 1;
  // Points fill the rows from 1 in file order; the rows after the last point stay blank from the
  // reset.
  for (const auto& [x, y] : read.points) {
    grdFile->SetTextMatrix(row, 1, BaselineCellText(x));
    grdFile->SetTextMatrix(row, 2, BaselineCellText(y));
    ++row;
  }
  // Checked after the copying, so the points read before a failure are still shown in the grid.
  if (read.failed || file.bad()) {
    platform::ShowMessageBox("File Error!", "");
    return;
  }
  lblFilename->setText(platform::FromWindows1252(ShortenPathToFit(*chosen, 30)));
}

void frmCreateFile::cmdSave_Click() {
  platform::FileDialogRequest request;
  request.filter = kBaselineFilter;
  request.save = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || chosen->empty())
    return;
  std::error_code error;
  if (std::filesystem::exists(*chosen, error) &&
      !platform::ShowYesNoMessageBox("Overwrite Existing File?", "Overwrite Warning"))
    return;
  // The complete text is composed before the disk is touched. A non-zero bad_row names the row to
  // correct, and the file keeps its old content even after a Yes to overwriting.
  const BaselineFileText text = ComposeBaselineFile(GridRows());
  if (text.bad_row != 0) {
    platform::ShowMessageBox("Row " + std::to_string(text.bad_row) + ": '" + text.bad_text +
                                 "' is not a number. Correct it and save again; nothing was "
                                 "saved.",
                             "Save Error");
    return;
  }
  std::string error_text;
  if (!WriteFileAtomically(*chosen, text.bytes, error_text)) {
    platform::ShowMessageBox("The baseline file '" + *chosen + "' could not be saved: " +
                                 error_text + " The file on disk is unchanged.",
                             "Save Error");
    return;
  }
  // The name is taken over only once the write has succeeded, so a failed save leaves the earlier
  // name in place.
  strBaselineFile = *chosen;
  lblFilename->setText(platform::FromWindows1252(ShortenPathToFit(*chosen, 30)));
}

void frmCreateFile::Command1_Click() {
  if (owner_.plot.bytUseBaseLine == 0) {
    owner_.lblBaseline->hide();
    owner_.lblBaselineLabel->hide();
    return;
  }
  // This redraw is what brings typed points into the curve, since the plot asks GridRows for them
  // through its callback.
  owner_.Redraw();
  owner_.lblBaseline->setText(lblFilename->text());
  owner_.strBaselineFilename = strBaselineFile;
  owner_.lblBaseline->show();
  owner_.lblBaselineLabel->show();
  owner_.lblBaselineLabel->setText(owner_.plot.bytUseBaseLine == 1 ? "+Baseline" : "-Baseline");
}

void frmCreateFile::cmdExit_Click() { hide(); }

} // namespace tessaly
