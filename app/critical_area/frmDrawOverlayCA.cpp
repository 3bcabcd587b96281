/*
 * A small tool window over the plotter in which the user edits, loads and saves the items drawn
 * over the plot, one item a grid row. The grid is the only store: an action copies all rows out
 * with Rows, changes the copy and puts it back with SetRows, and the plot is then redrawn where
 * the action calls for it. Shared().strOverlayFile names the current file and is emptied when a
 * load or save fails in a way that should not be repeated under that name. Keys and mouse arrive
 * through eventFilter, which opens a line edit over the current cell; intEditRow and intEditCol
 * hold the cell that an edit or a paste belongs to.
 */
#include "critical_area/frmDrawOverlayCA.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

#include "common/atomic_file.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "critical_area/frmPlotter.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/named_controls.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "services/mailbox.h"
#include "services/message_requests.h"
#include "services/relative_values.h"

namespace tessaly {
namespace {

// Sizes are given in twips, 1440 to the inch, which makes 15 a pixel at 96 dots per inch: the
// window's 11205 by 1890 become 747 by 126 pixels.
constexpr int kTwipsPerPixel = 15;
// Column 0 shows the row number; columns 1 to 8 are the cells of an item, stored at index column -
// 1.
constexpr int kColumns = 9;
constexpr const char* kCaption = "Critical Area Overlay Edit";
// The number in the comment packs the colour with blue in the high byte: 16768477 is hex FFDDDD,
// so blue 255, green 221, red 221.
const QColor kHighlight(221, 221, 255); // 16768477
const QColor kWhite(255, 255, 255);

// Asks the message dialog for the layout `code`; the answer left in the mailbox, nothing
// when the dialog closed without one.
std::optional<std::string> AskMessageDialog(MessageCode code) {
  // The request must be in the mailbox before the form updates, as it tells the form which layout
  // to show. An answer replaces it by a caption; if the request is still there after the dialog,
  // no answer was given.
  MainMailbox().lblTemp.SetRequest(code);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  if (MainMailbox().lblTemp.Request()) {
    return std::nullopt;
  }
  return MainMailbox().lblTemp.Caption();
}

// Looks at the last three characters in either case and does not ask for a dot. The length test
// comes first because size() - 3 would wrap round on a shorter path.
bool EndsWithPSC(const std::string& path) {
  return path.size() >= 3 && UpperCase1252(path.substr(path.size() - 3)) == "PSC";
}

} // namespace

// Builds the controls, connects them and fills the grid last, because the column widths need the
// finished layout. As a child of the plotter the window is owned by it and stays above it.
frmDrawOverlayCA::frmDrawOverlayCA(frmPlotter& plotter)
    : QWidget(&plotter, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      plotter_(plotter) {
  setObjectName("frmDrawOverlayCA");
  setWindowTitle(kCaption);
  setFixedSize(11205 / kTwipsPerPixel, 1890 / kTwipsPerPixel);

  cmdRunway = platform::NamedButton("cmdRunway", "Add Runway");
  chkFillRWY = new QCheckBox("Fill Rwy");
  chkFillRWY->setObjectName("chkFillRWY");
  chkFillRWY->setChecked(true);
  cmdSysFlip = platform::NamedButton("cmdSysFlip", "System Flip");
  cmdTranslate = platform::NamedButton("cmdTranslate", "Translate");
  Command1 = platform::NamedButton("Command1", "Clear");
  cmdLoad = platform::NamedButton("cmdLoad", "Load");
  chkAppend = new QCheckBox("Append");
  chkAppend->setObjectName("chkAppend");
  chkAppend->setChecked(true);
  cmdSave = platform::NamedButton("cmdSave", "Save");
  Command2 = platform::NamedButton("Command2", "Exit");
  lblOverlayFile = platform::NamedLabel("lblOverlayFile", "(none)");

  grdSelect = new platform::FlexGrid;
  grdSelect->setObjectName("grdSelect");
  // One row more than there are items, for the headings; items therefore start at grid row 1.
  grdSelect->SetRows(kOverlayRowCount + 1);
  grdSelect->SetCols(kColumns);
  grdSelect->SetFixedRows(1);
  grdSelect->SetFixedCols(1);
  // Key presses go to the grid itself but mouse events to its viewport, so both need the filter.
  grdSelect->installEventFilter(this);
  grdSelect->viewport()->installEventFilter(this);

  // A child of the viewport, so that the cell positions the grid reports can be used for it as
  // they are.
  txtData = new QLineEdit(grdSelect->viewport());
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->setStyleSheet("background-color: rgb(240, 240, 240);"); // 15790320
  txtData->setFont(QFont("Arial", 9));
  txtData->hide();
  txtData->installEventFilter(this);

  mnuTools = new QMenu("Tools", this);
  mnuTools->setObjectName("mnuTools");
  mnuPaste = mnuTools->addAction("Paste");
  mnuPasteCont = mnuTools->addAction("Paste as Cont. Line");

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmdRunway, chkFillRWY, cmdSysFlip, cmdTranslate, Command1,
                                       cmdLoad, chkAppend, cmdSave, Command2}) {
    buttons->addWidget(w);
  }
  auto* file = new QHBoxLayout;
  file->setContentsMargins(0, 0, 0, 0);
  file->addWidget(new QLabel("Overlay File:"));
  file->addWidget(lblOverlayFile, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(1);
  layout->addLayout(buttons);
  layout->addLayout(file);
  layout->addWidget(grdSelect, 1);

  connect(cmdRunway, &QPushButton::clicked, this, &frmDrawOverlayCA::cmdRunway_Click);
  connect(cmdSysFlip, &QPushButton::clicked, this, &frmDrawOverlayCA::cmdSysFlip_Click);
  connect(cmdTranslate, &QPushButton::clicked, this, &frmDrawOverlayCA::cmdTranslate_Click);
  connect(Command1, &QPushButton::clicked, this, &frmDrawOverlayCA::Command1_Click);
  connect(cmdLoad, &QPushButton::clicked, this, &frmDrawOverlayCA::cmdLoad_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmDrawOverlayCA::cmdSave_Click);
  // Exit closes the window like the system's close box: it hides, the rows kept.
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  connect(mnuPaste, &QAction::triggered, this, [this] { PasteClipboardText(0); });
  connect(mnuPasteCont, &QAction::triggered, this, [this] { PasteClipboardText(1); });
  connect(grdSelect, &QTableWidget::currentCellChanged, this, [this] { HighlightRow(); });

  // Gives the grid its real width now; without it InitOverlayGrid would work out the columns from
  // the size of a widget not yet laid out.
  layout->activate();
  InitOverlayGrid();
  grdSelect->SetCurrentCell(1, 1);
  intHighlightRow = 1;
}

// Exit and the close box both end here, so drawing on the plot with the mouse stops whichever way
// the editor is closed.
void frmDrawOverlayCA::closeEvent(QCloseEvent* event) {
  plotter_.EndDrawing();
  QWidget::closeEvent(event);
}

// Sets headings and widths, empties all items and goes back to row 1. It serves both the first
// build and the Clear button.
void frmDrawOverlayCA::InitOverlayGrid() {
  static constexpr std::array<const char*, kColumns> headers{
      " # ", " Use ", " X1 ", " Y1 ", " X2 ", " Y2 ", " Style ", " Color ", " Note "};
  // The old state is put back at the end instead of plain true, as a caller may have switched
  // drawing off for a longer change. SetRows, called in between, does the same.
  const bool redraw = grdSelect->Redraw();
  grdSelect->SetRedraw(false);
  const double width = grdSelect->width() * kTwipsPerPixel;
  for (int c = 0; c < kColumns; ++c) {
    // The shares add up to 0.035 + 0.1 + 7 * 0.12 = 0.975 of the grid's width. With 700 pixels,
    // 10500 twips, a coordinate column gets 1260 twips or 84 pixels and the Use column 70.
    const double fraction = c == 0 ? 0.035 : c == 1 ? 0.1 : 0.12;
    grdSelect->setColumnWidth(c, static_cast<int>(std::lround(fraction * width)) / kTwipsPerPixel);
    grdSelect->SetTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
  }
  SetRows(EmptyOverlayRows());
  // SetRows leaves column 0 alone, so the row numbers are written here.
  for (int r = 1; r <= kOverlayRowCount; ++r) {
    grdSelect->SetTextMatrix(r, 0, std::to_string(r));
  }
  // An emptied grid starts again at row 1: a reopened editor appending its file below the
  // old current row would leave empty rows above it, and the plot draws no item after those.
  grdSelect->SetCurrentCell(1, std::max(grdSelect->Col(), 1));
  grdSelect->SetRedraw(redraw);
}

// Returns a copy with grid row 1 at index 0. Changes to it show only after SetRows.
OverlayRows frmDrawOverlayCA::Rows() const {
  OverlayRows rows(kOverlayRowCount);
  for (int r = 1; r <= kOverlayRowCount; ++r) {
    rows[static_cast<std::size_t>(r - 1)] = RowAt(r);
  }
  return rows;
}

OverlayGridRow frmDrawOverlayCA::RowAt(int row) const {
  OverlayGridRow cells;
  for (int c = 1; c < kColumns; ++c) {
    cells.Cells[static_cast<std::size_t>(c - 1)] = grdSelect->TextMatrix(row, c);
  }
  return cells;
}

void frmDrawOverlayCA::SetRowAt(int row, const OverlayGridRow& cells) {
  for (int c = 1; c < kColumns; ++c) {
    const std::string& text = cells.Cells[static_cast<std::size_t>(c - 1)];
    // Cells that already hold the text are left alone, so putting back all rows after a change to
    // one touches only the cells that differ.
    if (grdSelect->TextMatrix(row, c) != text) {
      grdSelect->SetTextMatrix(row, c, text);
    }
  }
}

// Expects one entry for each of the kOverlayRowCount grid rows; the index is not checked. Drawing
// is off meanwhile, so the grid is painted once and not cell by cell.
void frmDrawOverlayCA::SetRows(const OverlayRows& rows) {
  const bool redraw = grdSelect->Redraw();
  grdSelect->SetRedraw(false);
  for (int r = 1; r <= kOverlayRowCount; ++r) {
    SetRowAt(r, rows[static_cast<std::size_t>(r - 1)]);
  }
  grdSelect->SetRedraw(redraw);
}

// Moves the coloured band from intHighlightRow to the current row. In each column the old cell is
// whitened before the new one is coloured; the other way round the band would vanish when both are
// the same row.
void frmDrawOverlayCA::HighlightRow() {
  const int row = grdSelect->Row();
  for (int c = 1; c < kColumns; ++c) {
    if (QTableWidgetItem* old = grdSelect->item(intHighlightRow, c)) {
      old->setBackground(kWhite);
    }
    if (row >= 1) {
      // A cell never written to has no item to colour, so an empty text is written to give it one.
      if (grdSelect->item(row, c) == nullptr) {
        grdSelect->SetTextMatrix(row, c, "");
      }
      grdSelect->item(row, c)->setBackground(kHighlight);
    }
  }
  // Without a current item row the old number stays, and the next call whitens that row again
  // without harm.
  if (row >= 1) {
    intHighlightRow = row;
  }
  grdSelect->viewport()->update();
}

void frmDrawOverlayCA::RedrawPlot() {
  plotter_.ShowCRTFile();
  plotter_.Plotter->update();
}

// Proposes a file beside the current data file under the same base name, or plain temp.ovr when no
// data file is open.
std::string frmDrawOverlayCA::DefaultOverlayName() const {
  const std::string& dat = Shared().strCurrentDatFile;
  if (dat.empty()) {
    return "temp.ovr";
  }
  return FolderFromPath(dat) + "/" + FileNameFromPath(dat, 0) + ".ovr";
}

// Only the label gets the shortened text; the shared path stays whole for loading and saving.
void frmDrawOverlayCA::ShowFileName(const std::string& path) {
  lblOverlayFile->setText(platform::FromWindows1252(ShortenPathToFit(path, 30)));
}

// Reads the file named by strOverlayFile into the grid, so callers set that path first. The rows
// are prepared in a copy, and the grid changes only after the status has been judged. If the file
// cannot be read, the path is forgotten and the grid stays as it is.
void frmDrawOverlayCA::LoadOverlayFile() {
  std::string& path = Shared().strOverlayFile;
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    path.clear();
    ShowFileName("");
    return;
  }
  OverlayRows rows = Rows();
  const bool append = chkAppend->isChecked();
  // With no current item row, appending starts at row 1.
  const int current = std::max(grdSelect->Row(), 1);
  OverlayLoadResult result;
  if (!EndsWithPSC(path)) {
    // Only a file that holds items replaces the grid's rows; a damaged one leaves them.
    OverlayRows target = append ? rows : EmptyOverlayRows();
    result = ReadOverlayFile(*text, target, append ? current : 1);
    // A read error still takes over the rows that were prepared up to that point.
    if (result.Status == OverlayLoadStatus::Loaded ||
        result.Status == OverlayLoadStatus::ReadError) {
      rows = std::move(target);
    }
  } else {
    OverlayRows target = append ? rows : EmptyOverlayRows();
    // Plates start from an index counted from 0: with grid row 5 current this passes 4 where the
    // other reader gets 5, and 0 instead of 1 without Append.
    result = ReadScattererPlates(*text, FileNameFromPath(path, 0),
                                 Shared().udtRunSettings.dblFeetPerUnit, target,
                                 append ? current - 1 : 0);
    if (result.Status != OverlayLoadStatus::Corrupted) {
      rows = std::move(target);
    }
  }
  switch (result.Status) {
  case OverlayLoadStatus::Corrupted:
    platform::ShowMessageBox("Data File is Corrupted", platform::kProgramTitle);
    return;
  case OverlayLoadStatus::NoData:
    platform::ShowMessageBox("No Data Points in File", platform::kProgramTitle);
    return;
  case OverlayLoadStatus::ReadError:
    // The grid may hold only part of this file. Forgetting the name makes the next file dialog
    // propose the default name instead of it.
    path.clear();
    ShowFileName("");
    break;
  case OverlayLoadStatus::Loaded:
    // The editor opened on the last file shows which one it holds, not "(none)".
    ShowFileName(path);
    break;
  }
  if (result.ItemsLeftOut > 0) {
    // The grid does not hold the whole file: saving it under the same name would drop them.
    platform::ShowMessageBox(
        std::to_string(result.ItemsLeftOut) + " item(s) of " + path + " after grid row " +
            std::to_string(kOverlayRowCount) + " were left out: the grid holds " +
            std::to_string(kOverlayRowCount) + " rows. Saving over that file would drop them.",
        platform::kProgramTitle, platform::MessageBoxIcon::Exclamation);
    // Emptied only after the message, which still names the file.
    path.clear();
    ShowFileName("");
  }
  // The rows must be in the grid before the plot is redrawn from them.
  SetRows(rows);
  RedrawPlot();
  // The row after the last loaded item becomes current, so that another load with Append goes on
  // there. The scroll puts the last loaded row at the top: with NextRow 12 that is row 11.
  grdSelect->SetCurrentCell(result.NextRow, std::max(grdSelect->Col(), 1));
  grdSelect->scrollToItem(grdSelect->item(std::max(result.NextRow - 1, 1), 1),
                          QAbstractItemView::PositionAtTop);
  // Needed beside the signal, because Qt reports a current cell change only when the cell really
  // differs.
  HighlightRow();
}

// Offers the present overlay path, or the default name when there is none, and returns the choice
// without storing it. The caller stores it; an empty result means that the user chose nothing.
std::optional<std::string> frmDrawOverlayCA::AskOverlayFile(platform::FileDialogRequest request) {
  // The flag belongs to the background picture: with none loaded it stays 0, so the mouse
  // keeps drawing and navigating.
  if (plotter_.bytOverlayFileFlag != 0) {
    plotter_.bytOverlayFileFlag = 1;
  }
  std::string& path = Shared().strOverlayFile;
  if (path.empty()) {
    path = DefaultOverlayName();
  }
  request.file_name = path;
  return platform::AskFileName(this, request);
}

void frmDrawOverlayCA::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.title = "Load Overlay File";
  request.filter = "CA Overlay Files|*.ovr|Scatterer Files|*.PSC";
  request.must_exist = true;
  const std::optional<std::string> chosen = AskOverlayFile(request);
  std::string& path = Shared().strOverlayFile;
  if (!chosen) {
    return;
  }
  // LoadOverlayFile takes its file from the shared path, so the choice is stored before the call.
  path = *chosen;
  ShowFileName(path);
  LoadOverlayFile();
  RedrawPlot();
}

// Checks the cells, builds the text and writes the file, in that order, so nothing is written when
// a cell is refused or there is no data. Each way out without a saved file also empties the shared
// path and the label, so the editor never names a file it did not write.
void frmDrawOverlayCA::cmdSave_Click() {
  platform::FileDialogRequest request;
  request.title = "Save Overlay File";
  request.filter = "CA Overlay Files|*.ovr";
  request.save = true;
  request.confirm_overwrite = true;
  const std::optional<std::string> chosen = AskOverlayFile(request);
  std::string& path = Shared().strOverlayFile;
  if (!chosen) {
    path.clear();
    ShowFileName("");
    return;
  }
  path = *chosen;
  // The same copy is checked and then written, so the check holds for what goes into the file.
  const OverlayRows rows = Rows();
  if (const std::optional<UnwritableOverlayCell> bad = FirstOverlayCellThatCannotBeWritten(rows)) {
    platform::ShowMessageBox(
        "Overlay File Not Saved\nRow " + std::to_string(bad->Row) + ", column " + bad->Column +
            " holds \"" + bad->Text + "\": the file cannot hold " +
            (bad->Column == "Note" ? "a line break" : "a \";\" or a line break") +
            " there. Correct the cell, then save again. Nothing was written.",
        platform::kProgramTitle, platform::MessageBoxIcon::Exclamation);
    path.clear();
    ShowFileName("");
    return;
  }
  const std::string text = WriteOverlayFile(rows);
  // An empty text means that no row gave anything to save; an existing file is left alone instead
  // of being overwritten with nothing.
  if (text.empty()) {
    path.clear();
    ShowFileName("");
    platform::ShowMessageBox("No Data to Save", platform::kProgramTitle);
    return;
  }
  std::string error;
  if (!WriteFileAtomically(path, text, error)) {
    platform::ShowMessageBox("Overlay File Not Saved\n" + error, platform::kProgramTitle,
                             platform::MessageBoxIcon::Exclamation);
    path.clear();
    ShowFileName("");
    return;
  }
  ShowFileName(path);
}

// The dialog's answer text is not used: the runway's length and width are read from the shared
// scenario after it has closed. The new rows go in from the current row on.
void frmDrawOverlayCA::cmdRunway_Click() {
  AskMessageDialog(msgRunwayParams);
  const ScenarioRecord& scenario = Shared().udtScenario;
  const PlotSettings& plot = Shared().udtPlotSettings;
  OverlayRows rows = Rows();
  // The plot's limits go along with the runway size and the fill choice. The row handed back
  // becomes current, so further items follow the runway instead of overwriting it.
  const int next = AddRunwayRows(
      rows, std::max(grdSelect->Row(), 1), scenario.RunwayLength, scenario.RunwayWidth,
      {plot.dblCritXLeft, plot.dblCritXRight, plot.dblCritYBottom, plot.dblCritYTop},
      chkFillRWY->isChecked());
  SetRows(rows);
  grdSelect->SetCurrentCell(next, std::max(grdSelect->Col(), 1));
  RedrawPlot();
}

void frmDrawOverlayCA::cmdSysFlip_Click() {
  OverlayRows rows = Rows();
  FlipOverlayRows(rows, Shared().udtScenario.RunwayLength);
  SetRows(rows);
  RedrawPlot();
}

// Shifts the items by the distances typed. No answer, an empty one or one that cannot be read as
// three numbers leaves the grid as it was.
void frmDrawOverlayCA::cmdTranslate_Click() {
  const std::optional<std::string> answer = AskMessageDialog(msgRelativeXYZ);
  if (!answer || answer->empty()) {
    return;
  }
  // The dialog writes each value with the locale's decimal sign and joins them by ",".
  const std::optional<std::array<double, 3>> values = ReadRelativeValues(*answer, ',');
  if (!values) {
    return;
  }
  OverlayRows rows = Rows();
  // The dialog gives three values, but the grid holds only X and Y coordinates, so the third is
  // not used.
  TranslateOverlayRows(rows, (*values)[0], (*values)[1]);
  SetRows(rows);
  update();
}

// Empties the grid only after a yes. The file on disk and the shared path are not touched.
void frmDrawOverlayCA::Command1_Click() {
  if (!platform::ShowYesNoMessageBox("Clear all Overlay Lines?", platform::kProgramTitle)) {
    return;
  }
  InitOverlayGrid();
  RedrawPlot();
}

// Lays the line edit over the current cell. With select the whole text is marked and the next key
// replaces it; without it the caret goes to the end, so that a character that opened the editor
// stays: typing 1 and then 2 gives 12.
void frmDrawOverlayCA::OpenEditor(const QString& text, bool select) {
  txtData->setGeometry(grdSelect->CellLeft(), grdSelect->CellTop(), grdSelect->CellWidth(),
                       grdSelect->CellHeight());
  txtData->setText(text);
  txtData->show();
  txtData->setFocus();
  if (select) {
    txtData->selectAll();
  } else {
    txtData->end(false);
  }
}

// Drops the text without storing it; a caller that wants to keep it writes it to the grid first.
void frmDrawOverlayCA::CloseEditor() {
  txtData->hide();
  txtData->clear();
}

// Handles the keys of the grid while no editor has the focus. True means the key is used up; false
// lets eventFilter see whether it should open the editor.
bool frmDrawOverlayCA::grdSelect_KeyDown(int key) {
  const int row = grdSelect->Row();
  const int col = grdSelect->Col();
  if (row < 1 || col < 1) {
    return false;
  }
  OverlayRows rows = Rows();
  switch (key) {
  // Insert and Delete below change the grid without redrawing the plot; F2 does that on demand.
  case Qt::Key_F2:
    RedrawPlot();
    return true;
  case Qt::Key_Insert:
    InsertOverlayRow(rows, row);
    SetRows(rows);
    return true;
  case Qt::Key_Delete:
    DeleteOverlayRow(rows, row);
    SetRows(rows);
    return true;
  case Qt::Key_Space:
    // Remembered because a later click elsewhere writes the editor's text to this cell, and a
    // paste starts from it.
    intEditRow = row;
    intEditCol = col;
    // The kind, style and colour cells step to their next value instead of being typed, and the
    // plot shows the result at once.
    if (col == kOverlayKindColumn || col == kOverlayStyleColumn || col == kOverlayColorColumn) {
      grdSelect->SetTextMatrix(row, col,
                               NextOverlayCellValue(col, grdSelect->TextMatrix(row, col)));
      RedrawPlot();
    } else if (txtData->isHidden()) {
      OpenEditor(platform::FromWindows1252(grdSelect->TextMatrix(row, col)), true);
    }
    return true;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    intEditRow = row;
    intEditCol = col;
    // From the colour column on, Enter goes to the first cell of the next row, passing over the
    // note: from row 4 to row 5, column 1. In the last row it stays in that row. The scroll bar
    // goes back so that the first columns are in view.
    if (col >= kOverlayColorColumn) {
      grdSelect->SetCurrentCell(std::min(row + 1, kOverlayRowCount), 1);
      grdSelect->horizontalScrollBar()->setValue(0);
    } else {
      grdSelect->SetCurrentCell(row, col + 1);
    }
    return true;
  default:
    return false;
  }
}

// Stores the editor's text, closes the editor and moves on by the key that ended it. The text goes
// into the current column of every selected row, which sets a style or a coordinate for several
// items at once.
void frmDrawOverlayCA::CommitEditor(int key) {
  const int col = grdSelect->Col();
  std::string shown;
  const std::string text = CommitOverlayEditorText(platform::ToWindows1252(txtData->text()), col,
                                                   Shared().udtRunSettings.bytDistUnits, &shown);
  if (!shown.empty()) {
    txtData->setText(platform::FromWindows1252(shown));
  }
  // A selection drawn upwards has its end above its start, so the two are put in order: from row 6
  // up to row 3, rows 3 to 6 are written. The heading row is left out below.
  const int first = std::min(grdSelect->Row(), grdSelect->RowSel());
  const int last = std::max(grdSelect->Row(), grdSelect->RowSel());
  for (int r = std::max(first, 1); r <= last; ++r) {
    grdSelect->SetTextMatrix(r, col, text);
  }
  CloseEditor();
  int row = std::max(first, 1);
  int next = col;
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) {
    // Enter and Right go through the note too, then to column 1 of the next row. The note of the
    // last row has no next row, so the move goes back to its colour column.
    if (col < kOverlayNoteColumn) {
      next = col + 1;
    } else if (row < kOverlayRowCount) {
      ++row;
      next = 1;
    } else {
      next = kOverlayColorColumn;
    }
  } else if (key == Qt::Key_Up) {
    row = std::max(row - 1, 1);
  } else if (key == Qt::Key_Down) {
    row = std::min(row + 1, kOverlayRowCount);
  }
  grdSelect->SetCurrentCell(row, next);
  grdSelect->setFocus();
  // Called outright because the cell may not have changed, for example with Up in row 1, and then
  // no signal comes.
  HighlightRow();
  RedrawPlot();
}

// Right ends the entry instead of moving the caret; keys not named here, such as Left, stay with
// the line edit. Escape leaves the cell as it was.
bool frmDrawOverlayCA::txtData_KeyDown(int key) {
  switch (key) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
  case Qt::Key_Right:
  case Qt::Key_Up:
  case Qt::Key_Down:
    CommitEditor(key);
    return true;
  case Qt::Key_Escape:
    CloseEditor();
    grdSelect->setFocus();
    HighlightRow();
    return true;
  default:
    return false;
  }
}

// Pastes from intEditRow and intEditCol, so whoever calls this sets them first: the key branch
// from the current cell, the menu from the cell under the mouse. A value other than 0 asks for the
// continued-line form.
void frmDrawOverlayCA::PasteClipboardText(int continuous) {
  OverlayRows rows = Rows();
  PasteOverlayText(rows, platform::ToWindows1252(QApplication::clipboard()->text()), intEditRow,
                   intEditCol, continuous != 0);
  SetRows(rows);
  grdSelect->SetCurrentCell(intEditRow, intEditCol);
}

// Returning true keeps an event from the widget it was meant for. Keys for the editor are handled
// first; for the grid the order is copy, paste, the fixed keys and then plain typing.
bool frmDrawOverlayCA::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtData) {
      return txtData_KeyDown(key->key());
    }
    if (watched == grdSelect) {
      if (key->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(
            platform::FromWindows1252(grdSelect->TextMatrix(grdSelect->Row(), grdSelect->Col())));
        return true;
      }
      if (key->matches(QKeySequence::Paste)) {
        intEditRow = grdSelect->Row();
        intEditCol = grdSelect->Col();
        PasteClipboardText(0);
        return true;
      }
      // Must come before the test for typed text: Space is printable too and would otherwise open
      // the editor with a blank.
      if (grdSelect_KeyDown(key->key())) {
        return true;
      }
      const QString typed = key->text();
      // A printable character opens the editor with that character in place of the old text. Keys
      // such as Backspace carry control characters, which isPrint turns away, and the heading row
      // and number column cannot be edited.
      if (!typed.isEmpty() && typed[0].isPrint() && txtData->isHidden() && grdSelect->Row() >= 1 &&
          grdSelect->Col() >= 1 && key->key() != Qt::Key_Tab) {
        intEditRow = grdSelect->Row();
        intEditCol = grdSelect->Col();
        OpenEditor(typed, false);
        return true;
      }
    }
  }
  if (watched == grdSelect->viewport() && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    RedrawPlot();
    const QModelIndex index = grdSelect->indexAt(mouse->pos());
    // The cell under the mouse is noted before the menu opens, since popup returns at once and the
    // paste runs later from that cell.
    if (mouse->button() != Qt::LeftButton) {
      if (index.isValid()) {
        intEditRow = index.row();
        intEditCol = index.column();
      }
      mnuTools->popup(mouse->globalPosition().toPoint());
      return true;
    }
    // A click elsewhere ends an open edit. The press has already moved the current cell, so the
    // text goes to the remembered one; for that reason the remembered cell is changed only
    // afterwards, or the text would land in the cell just clicked.
    if (txtData->isVisible()) {
      grdSelect->SetTextMatrix(intEditRow, intEditCol, platform::ToWindows1252(txtData->text()));
      CloseEditor();
    }
    if (index.isValid()) {
      intEditRow = index.row();
      intEditCol = index.column();
    }
  }
  return QWidget::eventFilter(watched, event);
}

} // namespace tessaly
