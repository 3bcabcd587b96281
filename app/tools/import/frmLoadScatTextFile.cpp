/*
 * Builds a dialog that reads a delimited plate list into a grid, lets the user correct its cells,
 * and writes the rows out as scatterer files. Loading a list and changing the delimiter both go
 * through ReadScatListFile, which refills the grid and records its state in loaded_list_ and
 * grid_edited_. Key presses pass through eventFilter, which turns them into character codes for
 * the grid and editor handlers; a handler sets the code to 0 to swallow the key. Go takes its rows
 * from the grid rather than from the list, so corrections stored there are written, and it checks
 * the rows and asks about existing files before writing.
 */
#include "tools/import/frmLoadScatTextFile.h"

#include <filesystem>

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/number_helpers.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_lines.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/folder_lists.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "tools/import/folder_path_label.h"
#include "tools/import/scat_list_import.h"
#include "tools/import/scat_text_grid.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr int kEnter = 13;
constexpr int kEscape = 27;

// Widths are in twips; ClearGrid divides them by 15 to get pixels, so 1520 becomes 101 and 900
// becomes 60.
struct GridColumn {
  const char* title;
  int twips;
};
// The position in this table is the grid column, and also the field index within a TextGridRow, so
// reordering entries here would put headings over the wrong data.
constexpr GridColumn kColumns[kTextGridColumns] = {
    {"Name", 1520},    {"X1", 900},     {"Y1", 900},   {"X2", 900},      {"Y2", 900},
    {"Gnd Elev", 900}, {"Height", 900}, {"Tilt", 900}, {"Comment", 2000}};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Without this, QDialog could let Enter in one of the text fields press a button.
  button->setAutoDefault(false);
  return button;
}

// Gives the Windows-1252 code of a key press, or 0 for a key that yields no single character, such
// as an arrow or function key. Both Enter keys give 13.
int KeyAscii(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
    return kEnter;
  if (key.key() == Qt::Key_Escape)
    return kEscape;
  const std::string text = platform::ToWindows1252(key.text());
  // The cast keeps codes above 127 positive. An e with acute accent is 233; as a signed char it
  // would be negative and grdScat_KeyPress would drop it as a control key.
  return text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

} // namespace

void NoOpGridHandler(int, int) {}

frmLoadScatTextFile::frmLoadScatTextFile(QWidget* parent) : QDialog(parent) {
  setObjectName("frmLoadScatTextFile");
  setWindowTitle("Load Scatterer Text File");
  auto* page = new QVBoxLayout(this);

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(new QLabel("File :", this));
  for (int i = 0; i < 2; ++i) {
    txtInData[static_cast<std::size_t>(i)] = new QLineEdit(this);
    txtInData[static_cast<std::size_t>(i)]->setObjectName(QString("txtInData(%1)").arg(i));
  }
  // Display text: ReadScatListFile writes the name of the list here, and typing into the field
  // does not choose a file.
  txtInData[0]->setText("(none)");
  file_row->addWidget(txtInData[0], 1);
  file_row->addWidget(new QLabel("Start at File Row  :", this));
  // Rows count from 1. A list that begins with a line of titles is read with 2 here.
  txtInData[1]->setText("1");
  txtInData[1]->setMaximumWidth(60);
  file_row->addWidget(txtInData[1]);
  cmdNew = Button("cmdNew", "New", this);
  cmdLoad = Button("cmdLoad", "Load", this);
  cmdSave = Button("cmdSave", "Save", this);
  file_row->addWidget(cmdNew);
  file_row->addWidget(cmdLoad);
  file_row->addWidget(cmdSave);
  page->addLayout(file_row);

  grdScat = new platform::FlexGrid(this);
  grdScat->setObjectName("grdScat");
  grdScat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The width comes to 688 + 40 = 728 pixels, enough for the columns, which take 101 + 7 x 60 +
  // 133 = 654.
  grdScat->setMinimumSize(10320 / 15 + 40, 300);
  page->addWidget(grdScat, 1);
  // The cell editor belongs to no layout. It stays hidden until grdScat_KeyPress lays it over the
  // current cell.
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->hide();

  auto* choices = new QHBoxLayout;
  auto* delimiters = new QGroupBox(this);
  auto* delimiter_rows = new QVBoxLayout(delimiters);
  const char* delimiter_captions[] = {"Space Delimited", "Comma Delimited", "Tab Delimited"};
  for (int i = 0; i < 3; ++i) {
    auto*& option = optDelimiter[static_cast<std::size_t>(i)];
    option = new QRadioButton(delimiter_captions[i], delimiters);
    option->setObjectName(QString("optDelimiter(%1)").arg(i));
    delimiter_rows->addWidget(option);
    connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
      // Choosing one button also toggles the previous one off; without this test a single choice
      // would call DelimiterChosen twice.
      if (chosen)
        DelimiterChosen();
    });
  }
  // This fires the toggled handler connected above, which does nothing yet because loaded_list_ is
  // still empty.
  optDelimiter[0]->setChecked(true);
  choices->addWidget(delimiters);

  auto* units = new QGroupBox(this);
  auto* unit_rows = new QVBoxLayout(units);
  unit_rows->addWidget(new QLabel("Distance Units :", units));
  const char* unit_captions[] = {"", "Feet", "Meters", "Nmi"};
  // Starts at 1 so that a button's index matches the optUnits numbering that cmdOK_Click reads.
  for (int i = 1; i <= 3; ++i) {
    auto*& option = optUnits[static_cast<std::size_t>(i)];
    option = new QRadioButton(unit_captions[i], units);
    option->setObjectName(QString("optUnits(%1)").arg(i));
    unit_rows->addWidget(option);
  }
  optUnits[1]->setChecked(true);
  choices->addWidget(units);

  auto* output = new QGroupBox(this);
  auto* output_rows = new QGridLayout(output);
  output_rows->addWidget(new QLabel("Output Dir :", output), 0, 0);
  Drive1 = new platform::DriveListBox(output);
  Drive1->setObjectName("Drive1");
  output_rows->addWidget(Drive1, 0, 1);
  Dir1 = new platform::DirListBox(output);
  Dir1->setObjectName("Dir1");
  Dir1->setMaximumHeight(110);
  output_rows->addWidget(Dir1, 1, 0, 1, 2);
  output_rows->addWidget(FolderShownBy(*Dir1, output), 2, 0, 1, 2);
  choices->addWidget(output, 1);

  auto* buttons = new QVBoxLayout;
  cmdOK = Button("cmdOK", "Go", this);
  cmdCancel = Button("cmdCancel", "Exit", this);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  choices->addLayout(buttons);
  page->addLayout(choices);

  connect(cmdNew, &QPushButton::clicked, this, &frmLoadScatTextFile::cmdNew_Click);
  connect(cmdLoad, &QPushButton::clicked, this, &frmLoadScatTextFile::cmdLoad_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmLoadScatTextFile::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmLoadScatTextFile::cmdCancel_Click);
  connect(grdScat, &QTableWidget::cellClicked, this, [this] { grdScat_Click(); });
  // Picking another drive moves the folder list to it; Go reads its output folder from Dir1 alone.
  connect(Drive1, &platform::DriveListBox::DriveChanged, this,
          [this](const QString& drive) { Dir1->SetPath(drive); });
  // Both widgets are filtered because a key may arrive at the grid, where it opens the editor, or
  // at the open editor, where Enter and Escape end it.
  grdScat->installEventFilter(this);
  txtData->installEventFilter(this);

  const QString data = QString::fromStdString(Shared().strDataDir);
  Drive1->SetDriveText(data);
  Dir1->SetPath(data);
  ClearGrid();
}

// Sets up the size, headings and widths as well as blanking the cells, so the constructor uses it
// for the first layout too. Row 0 holds the headings, which is why there is one row more than
// kTextGridRows and data starts at row 1.
void frmLoadScatTextFile::ClearGrid() {
  grdScat->SetRows(kTextGridRows + 1);
  grdScat->SetCols(kTextGridColumns);
  grdScat->SetFixedRows(1);
  grdScat->SetFixedCols(0);
  for (int column = 0; column < kTextGridColumns; ++column) {
    grdScat->setColumnWidth(column, kColumns[column].twips / 15);
    grdScat->SetTextMatrix(0, column, kColumns[column].title);
    for (int row = 1; row <= kTextGridRows; ++row)
      grdScat->SetTextMatrix(row, column, "");
  }
  grdScat->SetCurrentCell(1, 1);
}

void frmLoadScatTextFile::cmdNew_Click() {
  ClearGrid();
  // With no list remembered, a later change of delimiter leaves the empty grid alone instead of
  // bringing the old list back.
  loaded_list_.clear();
}

// Reads the remembered list again, since the grid keeps cells already split by the earlier
// delimiter. Answering No keeps the grid, while the new button stays checked and applies to the
// next load.
void frmLoadScatTextFile::DelimiterChosen() {
  if (loaded_list_.empty())
    return;
  if (grid_edited_ &&
      !platform::ShowYesNoMessageBox("The grid holds changes typed since the list was read. "
                                     "Read the list again with the new delimiter and drop them?",
                                     "Load Scatterer Text File"))
    return;
  ReadScatListFile(loaded_list_);
}

void frmLoadScatTextFile::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.title = "Open";
  request.file_name = (fs::path(Shared().strDataDir) / "*.txt").string();
  request.filter = "*.txt|*.txt;*.*|*.*";
  // Starts as the wildcard path, so a cancelled dialog leaves a name containing an asterisk, which
  // ReadScatListFile refuses with its message.
  std::string chosen = request.file_name;
  if (const auto answer = platform::AskFileName(this, request))
    chosen = *answer;
  ReadScatListFile(chosen);
  // The output folder follows the list: unless the user picks another folder afterwards, Go writes
  // next to the file just read.
  const QString folder = platform::FromWindows1252(FolderFromPath(chosen));
  Dir1->SetPath(folder);
  Drive1->SetDriveText(folder);
}

// Replaces the grid's contents with the list at strPath, split by the delimiter and from the start
// row now set in the window. A blank or wildcard path is refused before the grid is touched; a
// list that cannot be read leaves the grid blank and no list remembered.
void frmLoadScatTextFile::ReadScatListFile(const std::string& strPath) {
  if (strPath.empty() || strPath.find('*') != std::string::npos) {
    platform::ShowMessageBox("File Error!  Filename is blank, or file does not exist",
                             "File Error!");
    return;
  }
  grdScat->SetRedraw(false);
  ClearGrid();
  txtInData[0]->setText(platform::FromWindows1252(FileNameFromPath(strPath, 0)));
  const int start_row = TextGridStartRow(platform::ToWindows1252(txtInData[1]->text()));
  // Maps button positions to the codes ListDelimiter takes: comma is button 1 and code 1, tab is
  // button 2 and code 3, space is button 0 and code 2.
  strListDelimiter = ListDelimiter(optDelimiter[1]->isChecked()   ? 1
                                   : optDelimiter[2]->isChecked() ? 3
                                                                  : 2);
  const auto lines = ReadTextLines(strPath);
  // When DelimiterChosen calls, strPath refers to loaded_list_ itself. The conditional builds a
  // separate string before the assignment, but strPath must not be relied on after this line, as
  // it may now be empty.
  loaded_list_ = lines ? strPath : std::string();
  grid_edited_ = false;
  TextGridRead read;
  if (lines)
    read = ReadTextGridRows(*lines, start_row, strListDelimiter);
  // Entry 0 of the result goes to grid row 1, below the headings.
  for (std::size_t i = 0; i < read.rows.size(); ++i)
    for (int column = 0; column < kTextGridColumns; ++column)
      grdScat->SetTextMatrix(static_cast<int>(i) + 1, column,
                             read.rows[i][static_cast<std::size_t>(column)]);
  // Redrawing is turned on again before the message box, so the filled grid can be seen behind it.
  grdScat->SetRedraw(true);
  if (read.lines_not_taken > 0)
    platform::ShowMessageBox(
        std::to_string(read.lines_not_taken) +
            (read.lines_not_taken == 1 ? " line of the list was" : " lines of the list were") +
            " not taken: the grid holds 100 rows and reads at most 500 "
            "lines of a list.",
        "Results");
}

// Collects the grid, checks it, asks about replacing files and then writes. The order matters: a
// refusal or a No returns before WriteTextGridFiles is called, so the folder stays as it was.
void frmLoadScatTextFile::cmdOK_Click() {
  const std::string folder = Dir1->Path().toStdString();
  if (folder.empty())
    return;
  // Blank rows are passed along as well; grid row 1 becomes entry 0, and row 100 entry 99.
  std::vector<TextGridRow> rows(kTextGridRows);
  for (int row = 1; row <= kTextGridRows; ++row)
    for (int column = 0; column < kTextGridColumns; ++column)
      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)] =
          grdScat->TextMatrix(row, column);
  // A row that makes no plate would become a file no run can use: nothing is written.
  if (const std::string problem = TextGridRowsProblem(rows); !problem.empty()) {
    platform::ShowMessageBox(problem, "File Error");
    return;
  }
  // Files of the same names already in the folder are replaced only when the user says so.
  const std::vector<std::string> existing = ExistingTextGridFiles(folder, rows);
  if (!existing.empty() &&
      !platform::ShowYesNoMessageBox(ReplaceFilesQuestion(folder, existing), "Replace Files"))
    return;
  // Feet is the fallback when neither Meters nor Nmi is checked.
  const char unit = optUnits[2]->isChecked() ? 'm' : optUnits[3]->isChecked() ? 'n' : 'f';
  const TextGridWrite result = WriteTextGridFiles(folder, rows, unit);
  // A complete run with no files means row 1 has no Name. After a failed run the list of files is
  // used even when empty, so the message does not blame the Name.
  const std::string written =
      result.written.empty() && result.complete
          ? "Nothing was written: the plates end at the first row without a Name, and row 1 "
            "has none."
          : WrittenFilesMessage(folder, result.written);
  if (result.complete)
    platform::ShowMessageBox("Import Complete\r\n\r\n" + written, "");
  else
    platform::ShowMessageBox(result.error + "\r\n\r\n" + written, "File Error");
}

void frmLoadScatTextFile::cmdCancel_Click() { close(); }

// Opens the cell editor for a typed character or Enter, or passes a character on to an editor
// already open. Other control keys leave ascii unchanged, so eventFilter lets the grid handle
// them, apart from Escape.
void frmLoadScatTextFile::grdScat_KeyPress(int& ascii) {
  // The cell is remembered because a mouse click moves the grid's current cell before
  // grdScat_Click stores the text.
  intEditRow = static_cast<int16_t>(grdScat->Row());
  intEditCol = static_cast<int16_t>(grdScat->Col());
  if (txtData->isVisible()) {
    if (ascii >= 32)
      txtData->setText(txtData->text() + platform::FromWindows1252(std::string(1, char(ascii))));
    ascii = 0;
    return;
  }
  if (ascii != kEnter && ascii < 32)
    return;
  // The cell position is relative to the grid's viewport, but the editor is a child of the dialog,
  // so the corner has to be converted.
  const QPoint corner =
      grdScat->viewport()->mapTo(this, QPoint(grdScat->CellLeft(), grdScat->CellTop()));
  txtData->setGeometry(corner.x(), corner.y(), grdScat->CellWidth(), grdScat->CellHeight());
  const std::string cell = grdScat->TextMatrix(intEditRow, intEditCol);
  // Enter on a filled cell offers the old text selected, so typing replaces it. A typed character
  // starts a new text instead, with the cursor after it so that the next one follows.
  if (ascii == kEnter && !cell.empty()) {
    txtData->setText(platform::FromWindows1252(cell));
    txtData->selectAll();
  } else {
    txtData->setText(ascii == kEnter ? QString()
                                     : platform::FromWindows1252(std::string(1, char(ascii))));
    txtData->end(false);
  }
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  ascii = 0;
}

// Discards the editor's text, so callers that want to keep it must store it first.
void frmLoadScatTextFile::HideCellEditor() {
  txtData->hide();
  txtData->clear();
}

// Enter stores the text with its decimal mark normalized and moves to the next cell; Escape drops
// it. Other keys keep their code and go on to the line edit.
void frmLoadScatTextFile::txtData_KeyPress(int& ascii) {
  if (ascii == kEnter) {
    std::string text = platform::ToWindows1252(txtData->text());
    grdScat->SetTextMatrix(grdScat->Row(), grdScat->Col(), NormalizeDecimal(text));
    grid_edited_ = true;
    const auto [row, column] = TextGridCellAfterEnter(grdScat->Row(), grdScat->Col());
    grdScat->SetCurrentCell(row, column);
    // The grid takes the focus before the editor is hidden; otherwise Qt would pass the focus on
    // to some other widget and typing could not continue in the next cell.
    grdScat->setFocus();
    HideCellEditor();
    ascii = 0;
  } else if (ascii == kEscape) {
    HideCellEditor();
    grdScat->setFocus();
    ascii = 0;
  }
}

void frmLoadScatTextFile::grdScat_Click() {
  if (!txtData->isVisible()) {
    NoOpGridHandler(0, 0);
    return;
  }
  // Stores into the cell the editor was opened for, not the one clicked, and keeps the text as
  // typed, without the NormalizeDecimal step that Enter applies.
  grdScat->SetTextMatrix(intEditRow, intEditCol, platform::ToWindows1252(txtData->text()));
  grid_edited_ = true;
  HideCellEditor();
  grdScat->viewport()->update();
}

// Returning true stops the key here; returning false hands it to the widget, so arrows still move
// through the grid and Backspace still edits the text.
bool frmLoadScatTextFile::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == grdScat || watched == txtData)) {
    int ascii = KeyAscii(static_cast<QKeyEvent&>(*event));
    if (ascii == 0)
      return false;
    if (watched == grdScat) {
      grdScat_KeyPress(ascii);
      // Escape on the grid is no cell key, and must not close the window either.
      return ascii == 0 || ascii == kEscape;
    }
    txtData_KeyPress(ascii);
    return ascii == 0;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace tessaly
