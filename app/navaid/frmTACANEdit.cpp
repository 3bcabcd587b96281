/*
 * Implements the dialog that edits a TACAN antenna array as a grid of seven elements with six
 * values each, kept in .tdu files in the para folder. On opening, the array named in the panel's
 * Facility2 field is loaded; OK writes the name back to that field. Keys reach the code through
 * eventFilter: typing on the grid opens txtData over the current cell, and a commit key or a click
 * on the grid stores its text. The flag changed_ is raised by edits and cleared by New, Load and a
 * successful save, and it decides whether OK offers to save.
 */
#include "navaid/frmTACANEdit.h"

#include <cmath>

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "common/system_text.h"
#include "common/text_basics.h"
#include "navaid/grid_cell_editing.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// Both sizes include the fixed part: eight rows are one heading and seven elements, and seven
// columns are the element number and six values.
constexpr int kGridRows = 8;
constexpr int kGridCols = 7;
constexpr int kGridWidthPx = 600;
// Ctrl+V arrives as a typed character with code 22. The constants after it are key codes, which
// eventFilter matches to Qt keys before it looks for a character.
constexpr int kCtrlV = 22;
constexpr int kKeyTab = 9;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr const char* kHeadings[kGridCols] = {"Element",    "X (Lambda)",   "Y (Lambda)",
                                              "Z (Lambda)", "Len.(Lambda)", "Mag. (Norm)",
                                              "Phase (deg)"};
constexpr double kColumnShares[kGridCols] = {0.08, 0.156, 0.156, 0.152, 0.152, 0.152, 0.152};
// The grid's height in rows: the eight rows take 8, and the rest leaves about two thirds of a row
// spare.
constexpr double kGridHeightRows = 8.659;

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // An auto-default button in a dialog would be clicked by Enter, which here has to commit a cell.
  button->setAutoDefault(false);
  return button;
}

// A question on the program's message dialog with Yes and No; true for Yes.
bool AskOnMessageDialog(const std::string& line1, const std::string& line2) {
  frmMessage& form = MessageForm();
  form.UpdateMessage();
  form.Edit([&](MessageDialogState& dialog) {
    dialog.lblmessage[1] = line1;
    dialog.lblmessage[2] = line2;
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"No", true};
  });
  ShowMessageModal();
  // The dialog hands its answer back through the mailbox label, so this is read only after the
  // modal call has returned. Any caption other than Y counts as No.
  return MainMailbox().lblTemp.Caption() == "Y";
}

// Gives no value for a key that does not commit. The left arrow is not among the cases, so it
// keeps moving the caret inside the box.
std::optional<TacanEditKey> EditKeyOf(int key_code) {
  switch (key_code) {
  case kKeyDown:
    return TacanEditKey::Down;
  case kKeyUp:
    return TacanEditKey::Up;
  case kKeyAsciiEnter:
    return TacanEditKey::Enter;
  case kKeyRight:
    return TacanEditKey::Right;
  case kKeyTab:
    return TacanEditKey::Tab;
  default:
    return std::nullopt;
  }
}

} // namespace

// Form_Load comes last because it fills the grid and the name box, which must exist by then.
frmTACANEdit::frmTACANEdit(QWidget* parent) : QDialog(parent) {
  setObjectName("frmTACANEdit");
  setWindowTitle("Edit TACAN Array");
  auto* layout = new QVBoxLayout(this);
  lblHeading = new QLabel("Edit Array Pattern", this);
  lblHeading->setObjectName("lblHeading");
  layout->addWidget(lblHeading);
  auto* name_row = new QHBoxLayout();
  name_row->addWidget(new QLabel("Array Name :", this));
  txtInData = new QLineEdit("(none)", this);
  txtInData->setObjectName("txtInData");
  name_row->addWidget(txtInData, 1);
  layout->addLayout(name_row);
  grdElements = new platform::FlexGrid(this);
  grdElements->setObjectName("grdElements");
  grdElements->setFixedWidth(kGridWidthPx);
  grdElements->installEventFilter(this);
  layout->addWidget(grdElements);
  // Has a parent but no layout, so it can be laid over the cell being edited.
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->hide();
  txtData->installEventFilter(this);
  auto* buttons = new QHBoxLayout();
  cmdNew = Button(this, "cmdNew", "New");
  cmdLoad = Button(this, "cmdLoad", "Load");
  cmdSave = Button(this, "cmdSave", "Save");
  cmdNormalize = Button(this, "cmdNormalize", "Nrmlze to 1");
  cmdOK = Button(this, "cmdOK", "OK");
  for (QPushButton* button : {cmdNew, cmdLoad, cmdSave, cmdNormalize, cmdOK})
    buttons->addWidget(button);
  layout->addLayout(buttons);
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdNormalize, &QPushButton::clicked, this, [this] { cmdNormalize_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(grdElements, &QTableWidget::cellClicked, this, [this] { grdElements_Click(); });
  Form_Load();
}

// Without a name in the panel, or without a matching file, the grid stays empty and the name box
// keeps its starting text; no message appears.
void frmTACANEdit::Form_Load() {
  InitTACANGrid();
  const std::string name = TrimBlanks(ThePanel().FieldText(Box::Facility2));
  if (!name.empty()) {
    const std::filesystem::path path = ResolveInFolder(ParaFolder(), name + ".tdu");
    if (std::filesystem::is_regular_file(path))
      ReadTacanArrayFile(path);
  }
  // Loading is not an edit, so the flag is cleared after the cells are filled.
  changed_ = 0;
}

// Resets the grid to headings, element numbers and empty values. The name box and changed_ are
// left to the callers, which treat them differently.
void frmTACANEdit::InitTACANGrid() {
  // Drawing is held back until the end, so the many cell changes appear as one.
  grdElements->SetRedraw(false);
  grdElements->SetCols(kGridCols);
  grdElements->SetFixedCols(1);
  grdElements->SetRows(kGridRows);
  grdElements->SetFixedRows(1);
  for (int row = 0; row < kGridRows; ++row)
    for (int col = 0; col < kGridCols; ++col)
      grdElements->SetTextMatrix(row, col, "");
  // The shares add up to the whole grid and leave no room for its frame, and were chosen for
  // another font: a column takes its share or its heading's width, whichever is more, and the
  // grid grows to show every column whole, without a horizontal scroll bar.
  for (int col = 0; col < kGridCols; ++col) {
    grdElements->SetTextMatrix(0, col, kHeadings[col]);
    // Column 0 asks for 0.08 of 600, which is 48 pixels, and column 1 for 93.6, rounded to 94. A
    // heading that needs more room wins over its share.
    grdElements->SetColumnWidthFittingHeading(
        col, static_cast<int>(std::lround(kColumnShares[col] * kGridWidthPx)));
  }
  // The final width can be taken only after the columns have their widths.
  grdElements->setFixedWidth(grdElements->WidthShowingAllColumns(false));
  grdElements->setFixedHeight(
      static_cast<int>(std::lround(kGridHeightRows * grdElements->rowHeight(1))));
  for (int row = 1; row < kGridRows; ++row)
    grdElements->SetTextMatrix(row, 0, std::to_string(row));
  grdElements->SetRedraw(true);
}

std::filesystem::path frmTACANEdit::ParaFolder() const {
  return std::filesystem::path(Shared().strAppPath) / "para";
}

std::string frmTACANEdit::ArrayName() const {
  return TrimBlanks(platform::ToWindows1252(txtInData->text()));
}

// Leaves out the heading row and the number column, so grid cell (1, 1) becomes entry [0][0].
TacanGrid frmTACANEdit::GridCells() const {
  TacanGrid grid;
  for (int row = 1; row < kGridRows; ++row)
    for (int col = 1; col < kGridCols; ++col)
      grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
          grdElements->TextMatrix(row, col);
  return grid;
}

void frmTACANEdit::StoreCell(int row, int column, const std::string& text) {
  grdElements->SetTextMatrix(row, column, text);
}

// Asks regardless of changed_, so New and Load put the question even when nothing was edited.
bool frmTACANEdit::ConfirmDiscardEdits() {
  return AskOnMessageDialog("All current data will be lost!", "Continue?");
}

// Rows that were read before an error are still stored in the grid. The name box changes only
// after a complete read, and then shows the file name without folder or extension.
void frmTACANEdit::ReadTacanArrayFile(const std::filesystem::path& path) {
  // The prefix is needed: the member function has the same name and would otherwise hide the free
  // function that reads the file.
  const TacanFileRead read = tessaly::ReadTacanArrayFile(path);
  for (std::size_t index = 0; index < read.rows.size(); ++index)
    for (std::size_t col = 0; col < read.rows[index].size(); ++col)
      StoreCell(static_cast<int>(index) + 1, static_cast<int>(col) + 1, read.rows[index][col]);
  if (read.error) {
    platform::ShowMessageBox(*read.error, "Edit TACAN Array",
                             platform::MessageBoxIcon::Exclamation);
    return;
  }
  txtInData->setText(platform::FromWindows1252(path.stem().string()));
}

// Returns true only when the file was written. After a failure the message is shown and the name
// box stays as it was.
bool frmTACANEdit::WriteTacanArrayFile(const std::filesystem::path& path) {
  if (const std::optional<std::string> error = tessaly::WriteTacanArrayFile(path, GridCells())) {
    platform::ShowMessageBox(*error, "Edit TACAN Array", platform::MessageBoxIcon::Exclamation);
    return false;
  }
  txtInData->setText(platform::FromWindows1252(path.stem().string()));
  return true;
}

// Cancelling the dialog and failing to write both return false, which cmdOK_Click uses to keep the
// window open. Only a finished write clears changed_.
bool frmTACANEdit::SaveThroughDialog() {
  platform::FileDialogRequest request;
  request.title = "Save";
  request.initial_folder = ParaFolder().string();
  // Proposes the current array name: the starting text (none) would be offered as (none).tdu.
  request.file_name = (ParaFolder() / (ArrayName() + ".tdu")).string();
  request.filter = "*.tdu|*.tdu";
  request.save = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return false;
  if (!WriteTacanArrayFile(*chosen))
    return false;
  changed_ = 0;
  return true;
}

void frmTACANEdit::cmdNew_Click() {
  if (!ConfirmDiscardEdits())
    return;
  InitTACANGrid();
  changed_ = 0;
}

void frmTACANEdit::cmdLoad_Click() {
  if (!ConfirmDiscardEdits())
    return;
  platform::FileDialogRequest request;
  request.title = "Load";
  request.initial_folder = ParaFolder().string();
  request.file_name = (ParaFolder() / "*.tdu").string();
  request.filter = "*.tdu|*.tdu";
  request.must_exist = true;
  // The grid is still untouched at this point, so cancelling here keeps the current array even
  // though the question was answered with Yes.
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  // The new array replaces the old one whole: rows the file does not fill stay empty.
  InitTACANGrid();
  ReadTacanArrayFile(*chosen);
  changed_ = 0;
}

void frmTACANEdit::cmdSave_Click() { SaveThroughDialog(); }

void frmTACANEdit::cmdOK_Click() {
  // The three tests run from left to right: unedited data asks nothing, a No closes without
  // saving, and only a Yes leads to the save dialog.
  if (changed_ == 1 && AskOnMessageDialog("Save data before exiting?", "") && !SaveThroughDialog())
    return; // the edits are not on disk: the window stays open
  const std::string name = ArrayName();
  // The panel field is written only when the name differs, so an unchanged name causes no field
  // update.
  if (name != TrimBlanks(ThePanel().FieldText(Box::Facility2)))
    ThePanel().SetField(Box::Facility2, name);
  // Set here as well as in closeEvent, because accept() hides the dialog without sending it a
  // close event.
  unloaded_ = true;
  accept();
}

// Rescales the magnitude column through NormalizeMagnitudes, which sees the seven cells as trimmed
// text. If it returns nothing, the message reports that maximum and minimum are 0 and the grid
// keeps its values.
void frmTACANEdit::cmdNormalize_Click() {
  changed_ = 1;
  std::array<std::string, kTacanElements> magnitudes;
  for (int row = 1; row < kGridRows; ++row)
    magnitudes[static_cast<std::size_t>(row - 1)] =
        TrimBlanks(grdElements->TextMatrix(row, kTacanMagnitudeColumn));
  const auto normalized = NormalizeMagnitudes(magnitudes);
  if (!normalized) {
    frmMessage& form = MessageForm();
    form.UpdateMessage();
    form.Edit([](MessageDialogState& dialog) {
      dialog.lblmessage[1] = "Error: Max and Min are 0";
      dialog.cmdOKMid = {"Ok", true};
    });
    ShowMessageModal();
    return;
  }
  for (int row = 1; row < kGridRows; ++row)
    StoreCell(row, kTacanMagnitudeColumn, (*normalized)[static_cast<std::size_t>(row - 1)]);
}

// Starts or continues editing the current cell. The cell is remembered in edit_row_ and edit_col_,
// because a later click moves the grid's current cell before the text can be stored.
void frmTACANEdit::grdElements_KeyPress(int key_ascii) {
  edit_row_ = grdElements->Row();
  edit_col_ = grdElements->Col();
  // The number column and the heading row cannot be edited.
  if (edit_col_ < 1 || edit_col_ >= kGridCols || edit_row_ < 1)
    return;
  changed_ = 1;
  // The edit box is already open but the grid received the key, so the text is added at the end of
  // what the box holds.
  if (!txtData->isHidden()) {
    if (key_ascii == kCtrlV) {
      txtData->setText(txtData->text() + platform::FromWindows1252(ClipboardText()));
      txtData->setSelection(1, txtData->text().size());
    } else {
      txtData->setText(txtData->text() + QChar(key_ascii));
    }
    return;
  }
  if (key_ascii == kCtrlV) {
    // For a paste the box opens with the clipboard text, and Enter is passed as the key in place
    // of the Ctrl+V control character. Ordinary typing below passes the cell's present text and
    // the typed key.
    OpenCellEditBox(*txtData, *grdElements, *this, ClipboardText(), kKeyAsciiEnter);
    txtData->setSelection(1, txtData->text().size());
    return;
  }
  OpenCellEditBox(*txtData, *grdElements, *this, grdElements->TextMatrix(edit_row_, edit_col_),
                  key_ascii);
}

// Stores the text, closes the box and moves on to the cell chosen by MoveAfterCommit. Returns
// false for a key that does not commit, so the box handles it itself.
bool frmTACANEdit::txtData_KeyDown(int key_code) {
  const std::optional<TacanEditKey> key = EditKeyOf(key_code);
  if (!key)
    return false;
  const int row = grdElements->Row();
  const int col = grdElements->Col();
  if (col >= 1 && col < kGridCols)
    if (const std::optional<std::string> text =
            CommitTypedCell(platform::ToWindows1252(txtData->text()), col))
      StoreCell(row, col, *text);
  CloseCellEditBox(*txtData);
  const TacanMove move = MoveAfterCommit({row, col}, *key);
  grdElements->SetCurrentCell(move.cell.row, move.cell.column);
  // At the end of the entry the move stops here: the selection is not extended and the focus is
  // not handed back to the grid.
  if (move.ends)
    return true;
  grdElements->SetSelectionCorner(move.cell.row, move.cell.column);
  grdElements->setFocus();
  return true;
}

void frmTACANEdit::txtData_KeyPress(int key_ascii) {
  changed_ = 1;
  // Escape closes the box without storing its text, so the cell keeps what it had.
  if (key_ascii == kKeyAsciiEscape)
    CloseCellEditBox(*txtData);
}

// A click elsewhere in the grid commits the open edit. It writes to the remembered cell and not to
// the current one, which is already the cell that was clicked.
void frmTACANEdit::grdElements_Click() {
  if (!!txtData->isHidden())
    return;
  if (const std::optional<std::string> text =
          CommitClickedCell(platform::ToWindows1252(txtData->text()), edit_col_,
                            Shared().udtRunSettings.bytDistUnits))
    StoreCell(edit_row_, edit_col_, *text);
  CloseCellEditBox(*txtData);
  grdElements->viewport()->update();
}

// Handles key presses for the grid and the edit box; returning true keeps the key from the control
// itself.
bool frmTACANEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (watched == grdElements) {
    const int typed = TypedCharacter(*key);
    // A key that produces no character is left to the grid.
    if (typed == 0)
      return false;
    grdElements_KeyPress(typed);
    return true;
  }
  if (watched == txtData) {
    // Checked before the typed character, since Enter and Tab also produce characters. Return and
    // the keypad's Enter share one code and so behave alike.
    static const std::pair<int, int> kCommitKeys[] = {
        {Qt::Key_Down, kKeyDown},         {Qt::Key_Up, kKeyUp},
        {Qt::Key_Return, kKeyAsciiEnter}, {Qt::Key_Enter, kKeyAsciiEnter},
        {Qt::Key_Right, kKeyRight},       {Qt::Key_Tab, kKeyTab}};
    for (const auto& [qt_key, key_code] : kCommitKeys)
      if (key->key() == qt_key)
        return txtData_KeyDown(key_code);
    const int typed = TypedCharacter(*key);
    if (typed != 0)
      txtData_KeyPress(typed);
    // Escape is swallowed here; passed on, it would reach the dialog and close the whole window.
    // Other characters go on to the box, which inserts them.
    return typed == kKeyAsciiEscape;
  }
  return QDialog::eventFilter(watched, event);
}

// Closing from the window frame goes through neither the save question nor the panel update of
// cmdOK_Click.
void frmTACANEdit::closeEvent(QCloseEvent* event) {
  unloaded_ = true;
  event->accept();
}

void ShowTacanArrayEditor() {
  // The window is a local object, so it lives exactly as long as the modal call.
  frmTACANEdit window(&TheMainFrame().Window());
  platform::ShowModal(window);
}

} // namespace tessaly
