/*
 * Lets the user edit a table of wires, see them in a plan, and load or save them as a wire file.
 * The grid holds the working data: row tools and cell entries copy it into a WireTable, let the
 * older_wire functions change the copy, and write the differing cells back. A file path arrives
 * through the mailbox at the first showing, and the name of a saved file leaves the same way.
 * Closing compares the grid with saved_rows_, the state last loaded, saved or cleared, and asks
 * when they differ. Keys from the grid, the cell editor and the site boxes all enter through
 * eventFilter.
 */
#include "scatterers/frmWireScatCreate.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/geodesy.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "scatterers/older_wire_file.h"
#include "scatterers/older_wire_sketch.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_dialog.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

using namespace older_wire;

constexpr std::uint32_t kPanelColour = 0x7A3F42;
constexpr std::uint32_t kFocusColour = 0xFF0000;
// The window size is given in twips: 11160 by 7890 at 15 to the pixel makes 744 by 526 pixels.
constexpr int kTwipsPerPixel = 15;
// The key handlers take a single character, so these three keys travel as their control codes.
// IsTypedCharacter rejects everything below a blank, which keeps typed text from being mistaken
// for them.
constexpr char kEnter = 13;
constexpr char kCtrlC = 3;
constexpr char kEscape = 27;
// The bar at the start leaves column 0 without a heading; InitWireGrid gives that column no width.
const char* const kWireGridFormat =
    "|<Units  |<X1                 |<Y1                 |<Z1                 |<X2           "
    "      |<Y2                 |<Z2                |<Radius           |<Comment          "
    "                                  ";

// Texts are Windows-1252 bytes everywhere except inside Qt widgets, so each text crosses through Q
// on its way in and S on its way out. With one byte to a character, the first char of S is a whole
// character.
QString Q(std::string_view text) { return platform::FromWindows1252(text); }
std::string S(const QString& text) { return platform::ToWindows1252(text); }

// A key that types a character: Qt gives control keys (Backspace, Delete's DEL) a text too,
// which opened the cell editor holding a character no one can see.
bool IsTypedCharacter(const QString& text) {
  return !text.isEmpty() && text.front() >= QChar(' ') && text.front() != QChar(0x7F);
}

// Line edits fill themselves with the Base colour and plain widgets with Window, so both are set
// to let one function serve either kind.
void Paint(QWidget& widget, std::uint32_t colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, platform::ToQColor(colour));
  palette.setColor(QPalette::Base, platform::ToQColor(colour));
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w, int h = 18) {
  auto* label = new QLabel(Q(text), parent);
  label->setGeometry(x, y, w, h);
  label->setStyleSheet("color: white");
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, int x, int y, int w = 70) {
  auto* button = new QPushButton(Q(text), parent);
  button->setObjectName(name);
  button->setGeometry(x, y, w, 24);
  return button;
}

// Only capitals count, and only as the first character. The empty test comes first because front()
// needs at least one.
bool IsHemisphereLetter(const std::string& text) {
  return !text.empty() && std::string_view("WESN").find(text.front()) != std::string_view::npos;
}

std::vector<OlderWireRow> FileRowsOf(const WireTable& table) {
  std::vector<OlderWireRow> rows;
  // Starts below the heading row and keeps empty rows too, so entry i of the result is always
  // table row i + 1. Messages about a bad cell rely on that numbering.
  for (int row = 1; row <= kLastRow; ++row) {
    OlderWireRow file_row;
    file_row.units = table[row][kUnits];
    // The seven numbers stand side by side from X1 to the radius.
    for (int i = 0; i < 7; ++i)
      file_row.values[i] = table[row][kX1 + i];
    file_row.comment = table[row][kComment];
    rows.push_back(file_row);
  }
  return rows;
}

// The mailbox carries the request to the dialog and the answer back, so whatever it held before is
// lost. The caption is compared only after the dialog has gone.
bool OverwriteConfirmed() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  mailbox.SetRequest(msgFileExists);
  MessageForm().UpdateMessage();
  ShowMessageModal();
  MessageForm().Unload();
  return mailbox.Caption() == ansYes;
}

// The save question of the editors, with Yes, No and Cancel; the answer word.
std::string AskSaveBeforeClosing() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  mailbox.SetCaption(msgSaveQuestion);
  MessageForm().Edit([](MessageDialogState& d) {
    // All buttons are hidden first, so that none from an earlier message stays beside the three
    // set here.
    HideAllButtons(d);
    d.lblmessage[0] = "Wire Data Changed...";
    d.lblmessage[1] = "Save file before exiting?";
    d.cmdOK = {"Yes", true};
    d.cmdOKMid = {"No", true};
    d.cmdCancel = {"Cancel", true};
  });
  ShowMessageModal();
  MessageForm().Unload();
  return mailbox.Caption();
}

} // namespace

frmWireScatCreate::frmWireScatCreate(QWidget& parent)
    : QWidget(&parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
  setObjectName("frmWireScatCreate");
  setWindowTitle("Create Wire Scatterer");
  // An accepted close deletes the window, so a pointer to it must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(11160 / kTwipsPerPixel, 7890 / kTwipsPerPixel);
  Paint(*this, kPanelColour);
  // The controls must exist before Form_Load, which fills the grid at once. A file is not read
  // here but at the first showing.
  BuildControls();
  Form_Load();
}

void frmWireScatCreate::BuildControls() {
  Caption(this, "File :", 8, 8, 40);
  Caption(this, "Desc. :", 180, 8, 44);
  auto* title = Caption(this, "Create Wire Scatterer", 420, 6, 150, 22);
  title->setObjectName("lblTitle");
  cmdNew = Button(this, "cmdNew", "New", 580, 6, 50);
  cmdLoad = Button(this, "cmdLoad", "Load", 634, 6, 50);
  cmdSave = Button(this, "cmdSave", "Save", 688, 6, 50);

  grdScat = new platform::FlexGrid(this);
  grdScat->setObjectName("grdScat");
  grdScat->setGeometry(8, 36, 728, 250);
  // Qt's own cell editing is switched off, because typing goes through txtData and its entry rules
  // instead.
  grdScat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdScat->installEventFilter(this);
  connect(grdScat, &QTableWidget::cellClicked, this, [this] { grdScat_Click(); });
  // A child of the window rather than of the grid, laid over the current cell when needed.
  // OpenCellEditor therefore has to work out its position in window coordinates.
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->hide();
  txtData->installEventFilter(this);

  cmdReverse = Button(this, "cmdReverse", "Reverse", 8, 294);
  cmdFlip = Button(this, "cmdFlip", "Flip", 82, 294);
  cmdSysFlip = Button(this, "cmdSysFlip", "Sys Flip", 156, 294);
  BuildSiteBoxes();

  // The help panel on the entry methods, its texts as the window has always shown them.
  const char* const help[] = {"Relative Coordinate Parameters",
                              "Two (X,Y) Points",
                              "- X1 = Start X, Y1 = Start Y, X2 = Length, Y2 =Angle",
                              "Center Point (X,Y), Length, Rotation ",
                              "- X1 =Range, Y1 = Bearing, X2 = Length, Y2 =Angle",
                              "Center Point (Range/Bearing), Length, Rotation",
                              "- X1 = Start X, Y1 = Start Y, X2 = Length, Y2 =Angle"};
  // Seven texts at steps of 26 pixels run from 294 to 476, which ends just above the buttons at
  // 492.
  int y = 294;
  for (const char* text : help) {
    QLabel* label = Caption(this, text, 240, y, 230, 26);
    label->setWordWrap(true);
    label->setStyleSheet("color: white; font-size: 8pt");
    y += 26;
  }

  cmdOK = Button(this, "cmdOK", "OK", 8, 492);
  cmdCancel = Button(this, "cmdCancel", "Cancel", 82, 492);

  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->setGeometry(476, 294, 260, 190);
  Plotter->BackColor(0x000000);
  chkAutoZoom = new QCheckBox("AutoZoom", this);
  chkAutoZoom->setObjectName("chkAutoZoom");
  chkAutoZoom->setGeometry(476, 492, 90, 22);
  chkAutoZoom->setChecked(true);
  chkShowRwyLoc = new QCheckBox("Show Runway / Localizer", this);
  chkShowRwyLoc->setObjectName("chkShowRwyLoc");
  chkShowRwyLoc->setGeometry(570, 492, 170, 22);
  chkShowRwyLoc->setChecked(true);

  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdReverse, &QPushButton::clicked, this, [this] { cmdReverse_Click(); });
  connect(cmdFlip, &QPushButton::clicked, this, [this] { cmdFlip_Click(); });
  connect(cmdSysFlip, &QPushButton::clicked, this, [this] { cmdSysFlip_Click(); });
  // OK and Cancel both do nothing but close, so either one, like the close box, goes through
  // closeEvent and its question.
  connect(cmdOK, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  connect(chkAutoZoom, &QCheckBox::clicked, this, [this] { RedrawWirePlan(); });
}

void frmWireScatCreate::BuildSiteBoxes() {
  struct Box {
    int x, y, w;
    const char* start;
  };
  // The position in this list is the box's number, which other methods use directly: 0 and 1 are
  // name and description, 2 and 3 the threshold, 4 and 5 the stop end, 6 and 7 the reference
  // point, 8 the runway heading, 9 the variation, 10 and 11 the scale. Inserting a box would shift
  // them all.
  const Box boxes[12] = {{50, 6, 120, "(none)"}, {226, 6, 190, "(none)"}, {96, 326, 66, ""},
                         {166, 326, 66, ""},     {96, 350, 66, ""},       {166, 350, 66, ""},
                         {96, 374, 66, "0.00"},  {166, 374, 66, "0.00"},  {96, 398, 66, "0.00"},
                         {96, 422, 66, "0.00"},  {96, 446, 50, "1.00"},   {166, 446, 50, "1.00"}};
  for (int i = 0; i < 12; ++i) {
    auto* box = new QLineEdit(Q(boxes[i].start), this);
    box->setObjectName(QString("txtInData(%1)").arg(i));
    box->setGeometry(boxes[i].x, boxes[i].y, boxes[i].w, 22);
    // Without the filter, neither Enter nor a change of focus in the box would reach this window.
    box->installEventFilter(this);
    txtInData[i] = box;
  }
  Caption(this, "TH Location :", 8, 328, 86);
  Caption(this, "SE Location :", 8, 352, 86);
  Caption(this, "Ref Location :", 8, 376, 86);
  Caption(this, "Rwy Mag Hdg :", 8, 400, 86);
  Caption(this, "MagVar :", 8, 424, 86);
  Caption(this, "Scale :", 8, 448, 86);
  Caption(this, "u =", 150, 448, 16);
  Caption(this, "ft", 220, 448, 16);
}

void frmWireScatCreate::Form_Load() {
  // One row more than there are wires, as row 0 holds the headings.
  grdScat->SetRows(kLastRow + 1);
  InitWireGrid();
  grdScat->SetCurrentCell(1, kUnits);
  // Set by the first click on a cell. CommitWireEntry receives it, and CommitCellEditor redraws
  // the plan only when it is set.
  GridClicked = false;
  // The course array and the runway from the main window's panel, when they are numbers.
  ScenarioRecord& site = Shared().udtScenario;
  // Each value is taken on its own, so a field without a number leaves the scenario's earlier
  // value in place. The values go into the shared record and outlast this window.
  if (const auto x = CellNumber(ThePanel().FieldText(Box::Facility4)))
    site.CourseArrayX = *x;
  if (const auto y = CellNumber(ThePanel().FieldText(Box::Facility5)))
    site.CourseArrayY = *y;
  if (const auto length = CellNumber(ThePanel().FieldText(Box::Facility8)))
    site.RunwayLength = *length;
  // Makes the empty table the state to compare with, so an editor closed untouched asks nothing.
  RememberSavedRows();
}

// Runs at every showing; activated_ lets only the first one through.
void frmWireScatCreate::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Activate();
}

void frmWireScatCreate::Form_Activate() {
  // Only the first activation: later ones follow the editor's own dialogs, whose answers
  // are no paths.
  if (activated_)
    return;
  activated_ = true;
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  if (mailbox.Caption().empty())
    return;
  const std::string path = mailbox.Caption();
  // The path is copied and the mailbox emptied before loading, because the same label carries the
  // requests and answers of the message dialogs.
  mailbox.SetCaption("");
  LoadWireFile(path);
}

// Ignoring the event keeps the window and its rows. Passing it on closes the window and, with
// delete-on-close set, destroys it.
void frmWireScatCreate::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// Yes closes only if the save went through: a file dialog left without a choice makes
// cmdSave_Click return false, and the window stays. No drops the changes, and Cancel keeps the
// window open. Only the wire rows count as changes, not the name, the description or the site
// boxes.
bool frmWireScatCreate::MayClose() {
  if (!RowsChanged())
    return true;
  const std::string answer = AskSaveBeforeClosing();
  if (answer == ansYes)
    return cmdSave_Click();
  return answer != ansCancel;
}

// Clears every cell including the headings, so the format string has to be applied afterwards to
// bring them back. Drawing is off meanwhile to avoid repainting for each cell.
void frmWireScatCreate::InitWireGrid() {
  grdScat->SetRedraw(false);
  for (int row = 0; row < grdScat->Rows(); ++row)
    for (int col = 0; col < grdScat->Cols(); ++col)
      grdScat->SetTextMatrix(row, col, "");
  grdScat->ApplyFormatString(kWireGridFormat);
  grdScat->setColumnWidth(0, 0);
  grdScat->SetRedraw(true);
}

// Row and column numbers are the same as in the grid, with the headings in row 0 and column 0 left
// empty.
WireTable frmWireScatCreate::TableOfGrid() const {
  WireTable table{};
  for (int row = 0; row <= kLastRow; ++row)
    for (int col = 1; col <= kComment; ++col)
      table[row][col] = grdScat->TextMatrix(row, col);
  return table;
}

// Writes only cells whose text differs and never the heading row, so a tool that changes one row
// leaves the others untouched.
void frmWireScatCreate::PutTable(const WireTable& table) {
  for (int row = 1; row <= kLastRow; ++row)
    for (int col = 1; col <= kComment; ++col)
      if (grdScat->TextMatrix(row, col) != table[row][col])
        grdScat->SetTextMatrix(row, col, table[row][col]);
}

void frmWireScatCreate::RememberSavedRows() { saved_rows_ = TableOfGrid(); }

// Compares texts from row 1 on. "5" and "5.0" therefore count as different, while a cell that was
// changed and put back does not count.
bool frmWireScatCreate::RowsChanged() const {
  const WireTable now = TableOfGrid();
  return !std::equal(now.begin() + 1, now.end(), saved_rows_.begin() + 1);
}

void frmWireScatCreate::LoadWireFile(const std::string& path) {
  // The table is emptied and remembered first, so each early return below leaves an empty table
  // that counts as unchanged.
  InitWireGrid();
  RememberSavedRows();
  // A star means the pattern offered by the load dialog came back instead of a real file.
  if (path.empty() || path.find('*') != std::string::npos || !std::filesystem::exists(path))
    return;
  const std::optional<std::vector<std::string>> lines = ReadTextLines(path);
  if (!lines) {
    platform::ShowMessageBox("The wire file " + path + " could not be read.", "Load");
    return;
  }
  const OlderWireFileContent content = ReadOlderWireFile(*lines);
  // A file of another kind is passed over without a message, and the table stays empty.
  if (!content.is_card_file)
    return;
  txtInData[0]->setText(Q(content.name));
  txtInData[1]->setText(Q(content.description));
  grdScat->SetRedraw(false);
  for (std::size_t i = 0; i < content.rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    const OlderWireRow& wire = content.rows[i];
    grdScat->SetTextMatrix(row, kUnits, wire.units);
    for (int v = 0; v < 7; ++v)
      grdScat->SetTextMatrix(row, kX1 + v, wire.values[v]);
    grdScat->SetTextMatrix(row, kComment, wire.comment);
  }
  grdScat->SetRedraw(true);
  // Remembered again now that the rows are in, or closing right after loading would ask to save
  // them.
  RememberSavedRows();
  // This message and the two below are independent, so one file can raise all three. They come
  // after the rows are in place and leave the table alone.
  if (content.wires_left_out > 0)
    platform::ShowMessageBox(
        std::to_string(content.wires_left_out) + " wire(s) after the 30th in " + path +
            " were left out: the table holds 30 wires. Saving over the file would drop them.",
        "Load");
  if (!content.rows_without_unit.empty()) {
    std::string numbers;
    // Rows 2 and 5 become "2, 5": the comma is put before each number except the first.
    for (const int row : content.rows_without_unit)
      numbers += (numbers.empty() ? "" : ", ") + std::to_string(row);
    platform::ShowMessageBox("The wire(s) in row(s) " + numbers + " of " + path +
                                 " carry no unit letter (f, m, i or w); their Units cells are "
                                 "empty. Choose each one's unit before saving.",
                             "Load");
  }
  if (content.ends_inside_group)
    platform::ShowMessageBox("The file " + path +
                                 " ends inside a wire's three lines; that last wire was not read.",
                             "Load");
}

void frmWireScatCreate::cmdNew_Click() {
  InitWireGrid();
  // The cleared table becomes the new reference, so closing straight after New asks nothing.
  RememberSavedRows();
}

void frmWireScatCreate::cmdLoad_Click() {
  platform::FileDialogRequest request;
  // The dialog starts in the scatterer folder with the pattern as its file name, which is why
  // LoadWireFile has to refuse a star.
  request.file_name = (std::filesystem::path(Shared().strScatDir) / "*.wsc").string();
  request.filter = "*.wsc|*.wsc";
  request.must_exist = true;
  // A dialog closed without a choice leaves the table as it is.
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return;
  LoadWireFile(*chosen);
  RedrawWirePlan();
}

// Returns true only once the file has been written, which MayClose relies on before it lets the
// window go. Every refusal or failure on the way returns false and leaves the remembered rows
// alone, so the changes still count as unsaved.
bool frmWireScatCreate::cmdSave_Click() {
  const std::string name = TrimBlanks(S(txtInData[0]->text()));
  platform::FileDialogRequest request;
  request.file_name = (std::filesystem::path(Shared().strScatDir) / (name + ".wsc")).string();
  request.filter = "*.wsc|*.wsc";
  request.save = true;
  // A dialog closed without a choice writes nothing.
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return false;
  std::string save_path = *chosen;
  // The name box follows the file chosen in the dialog, and the name written into the file is then
  // read back from it. The box keeps the new name even when a later step stops the save.
  txtInData[0]->setText(Q(TrimBlanks(FileNameFromPath(save_path, 0))));
  if (save_path.empty() || save_path.find('*') != std::string::npos)
    return false;
  const std::vector<OlderWireRow> rows = FileRowsOf(TableOfGrid());
  const std::string file_name = TrimBlanks(S(txtInData[0]->text()));
  const std::string description = TrimBlanks(S(txtInData[1]->text()));
  // A text the file cannot hold would read back as something else, or not at all.
  if (const std::optional<UnwritableWireCell> bad =
          FirstCellThatCannotBeWritten(file_name, description, rows)) {
    // Row 0 stands for one of the two boxes above the table. Any other number is a table row,
    // giving for instance "Row 4, column X1".
    const std::string where = bad->row == 0
                                  ? "The box \"" + bad->column + " :\""
                                  : "Row " + std::to_string(bad->row) + ", column " + bad->column;
    platform::ShowMessageBox(where + " holds \"" + bad->text + "\", " + bad->problem +
                                 ". Correct it, then save again. Nothing was written.",
                             "Save");
    return false;
  }
  // Asked only after the contents have passed the check, so nobody agrees to replace a file that
  // could not be written anyway.
  if (std::filesystem::exists(save_path) && !OverwriteConfirmed())
    return false;
  const std::vector<std::string> lines = ComposeOlderWireFile(file_name, description, rows);
  // An empty text means success; otherwise it holds the reason shown to the user.
  if (const std::string failure = WriteTextLines(save_path, lines); !failure.empty()) {
    platform::ShowMessageBox("The wire file could not be saved to " + save_path + ": " + failure +
                                 ". Any earlier file of that name is unchanged.",
                             "Save");
    return false;
  }
  // Has to come after the overwrite question, which uses the same label for its answer.
  MainMailbox().lblTemp.SetCaption(file_name);
  RememberSavedRows();
  return true;
}

std::pair<int, int> frmWireScatCreate::ToolRows() const {
  // Without a selection the tools work on the first row alone.
  if (grdScat->ColSel() == 0 && grdScat->RowSel() == 0)
    return {1, 1};
  // A selection dragged upwards from row 7 to row 3 gives 3 and 7. The int pair of the return type
  // matters: std::minmax returns references to its arguments, which may be gone once the statement
  // ends.
  return std::minmax(grdScat->Row(), grdScat->RowSel());
}

// The tool works on a copy of the whole table, so it can swap or rewrite cells without reading
// back its own changes from the grid. The selected rows are passed in rising order, both ends
// included.
void frmWireScatCreate::ApplyRowTool(const RowTool& tool) {
  const auto [first, last] = ToolRows();
  WireTable table = TableOfGrid();
  grdScat->SetRedraw(false);
  tool(table, first, last);
  PutTable(table);
  grdScat->SetRedraw(true);
  RedrawWirePlan();
}

void frmWireScatCreate::cmdReverse_Click() { ApplyRowTool(ReverseRows); }

void frmWireScatCreate::cmdFlip_Click() { ApplyRowTool(FlipRows); }

void frmWireScatCreate::cmdSysFlip_Click() {
  // Read from the panel at each click, so a length changed there since the editor opened is used.
  // Without a length, or with zero, no row is touched.
  const std::optional<double> length = CellNumber(ThePanel().FieldText(Box::Facility8));
  if (!length || *length == 0)
    return;
  ApplyRowTool([length = *length](WireTable& table, int first, int last) {
    SysFlipRows(table, first, last, length);
  });
}

void frmWireScatCreate::RedrawWirePlan() {
  const WireTable table = TableOfGrid();
  const int count = CountWires(table);
  if (count == 0)
    return;
  const ScenarioRecord& scenario = Shared().udtScenario;
  // Collects the drawing settings afresh for each plan. Form_Load and UpdateRunwayFromSite both
  // write the runway length used here, and the later one wins.
  SketchSite site;
  site.auto_zoom = chkAutoZoom->isChecked();
  site.show_runway = chkShowRwyLoc->isChecked();
  site.course_array_x = scenario.CourseArrayX;
  site.course_array_y = scenario.CourseArrayY;
  site.runway_length = scenario.RunwayLength;
  site.navaid_frequency_mhz = scenario.NavaidFrequencyMHz;
  DrawWirePlan(*Plotter, table, count, site);
  Plotter->Refresh();
}

void frmWireScatCreate::grdScat_Click() {
  GridClicked = true;
  if (!txtData->isVisible())
    return;
  // Goes to the cell the editor was opened on, not to the current one, which the click has already
  // moved. The text is stored as typed, without passing through CommitWireEntry.
  grdScat->SetTextMatrix(EditRow, EditCol, S(txtData->text()));
  CloseCellEditor();
}

void frmWireScatCreate::grdScat_KeyPress(char key) {
  // Noted before anything else, since grdScat_Click and OpenCellEditor need the cell later, when
  // the cursor may be elsewhere.
  EditRow = grdScat->Row();
  EditCol = grdScat->Col();
  if (EditRow < 1 || EditRow > kLastRow)
    return;
  // The unit is not typed: any key but Enter steps it on, and Enter moves to X1.
  if (EditCol == kUnits) {
    if (key == kEnter) {
      grdScat->SetCurrentCell(EditRow, kX1);
      EditCol = kX1;
      return;
    }
    WireTable table = TableOfGrid();
    CycleWireRowUnit(table, EditRow, Shared().udtScenario.NavaidFrequencyMHz);
    PutTable(table);
    return;
  }
  if (EditCol < kX1 || EditCol > kComment)
    return;
  // Takes over the end of the previous wire for the current column instead of copying to the
  // clipboard. The cursor is then set back on the same cell.
  if (key == kCtrlC) {
    WireTable table = TableOfGrid();
    if (CopyPreviousWireEnd(table, EditCol, EditRow))
      PutTable(table);
    grdScat->SetCurrentCell(EditRow, EditCol);
    return;
  }
  // The grid can still receive a key while the cell editor is showing; the character is then added
  // to the text already there.
  if (txtData->isVisible()) {
    if (key != kEnter)
      txtData->setText(txtData->text() + QChar::fromLatin1(key));
    return;
  }
  OpenCellEditor(key);
}

void frmWireScatCreate::OpenCellEditor(char key) {
  // The cell's position counts from the grid's viewport, which lies inside the grid, so both
  // offsets are added to reach window coordinates.
  const QPoint origin = grdScat->geometry().topLeft() + grdScat->viewport()->geometry().topLeft();
  txtData->setGeometry(origin.x() + grdScat->CellLeft(), origin.y() + grdScat->CellTop(),
                       grdScat->CellWidth(), grdScat->CellHeight());
  txtData->show();
  txtData->raise();
  txtData->setFocus();
  // Enter opens the cell with its present text selected, ready to be kept or overtyped. Any other
  // key starts a new text with that character, and the cursor goes behind it so that typing
  // continues.
  if (key == kEnter) {
    txtData->setText(Q(grdScat->TextMatrix(EditRow, EditCol)));
    txtData->selectAll();
  } else {
    txtData->setText(QString(QChar::fromLatin1(key)));
    txtData->setCursorPosition(1);
  }
}

void frmWireScatCreate::CloseCellEditor() {
  txtData->hide();
  txtData->clear();
}

// True means the key is used up. False hands it to the line edit, so ordinary characters,
// Backspace and Ctrl+C work there as usual.
bool frmWireScatCreate::txtData_KeyPress(char key) {
  if (key == kEscape) {
    CloseCellEditor();
    return true;
  }
  if (key != kEnter)
    return false;
  CommitCellEditor();
  return true;
}

// CommitWireEntry judges the text and may change other cells of the table copy. Its outcome
// decides whether the editor stays open, closes on the same cell, or closes and moves on.
void frmWireScatCreate::CommitCellEditor() {
  const int row = grdScat->Row();
  const int col = grdScat->Col();
  WireTable table = TableOfGrid();
  const EntryOutcome outcome =
      CommitWireEntry(table, row, col, S(txtData->text()), GridClicked, SiteBoxTexts(), Shared());
  // The grid is still untouched at this point, so the user can correct the text or leave with
  // Escape.
  if (outcome.end == EntryEnd::KeepOpen)
    return;
  PutTable(table);
  CloseCellEditor();
  const bool rule_ran = GridClicked && col >= kX1 && col <= kRadius;
  if (outcome.end == EntryEnd::Stays)
    return;
  if (rule_ran)
    RedrawWirePlan();
  // The next cell is counted from the column the entry rules report, which need not be the one
  // typed in. After the comment of row 5 comes the unit of row 6; after the comment of the last
  // row the cursor steps one column back.
  const int from = outcome.cursor_col;
  if (from < kComment)
    grdScat->SetCurrentCell(row, from + 1);
  else if (row < kLastRow)
    grdScat->SetCurrentCell(row + 1, kUnits);
  else
    grdScat->SetCurrentCell(row, from - 1);
  // Gives the keyboard back to the grid, so that the next key opens the next cell.
  grdScat->setFocus();
}

SiteBoxes frmWireScatCreate::SiteBoxTexts() const {
  SiteBoxes boxes;
  for (int i = 0; i < 12; ++i)
    boxes[i] = S(txtInData[i]->text());
  return boxes;
}

// An apostrophe decides first, so a text with both an apostrophe and a leading hemisphere letter
// goes through ConvertCell. Plain numbers match neither test and stay as typed.
void frmWireScatCreate::ConvertSiteBox(int index) {
  std::string text = S(txtInData[index]->text());
  if (text.find('\'') != std::string::npos)
    txtInData[index]->setText(Q(ConvertCell(text)));
  else if (IsHemisphereLetter(text))
    txtInData[index]->setText(Q(ConvertCell2(text)));
}

// Works out the runway's bearing and length from threshold and stop end. All four boxes are read
// before anything is stored, so a half-typed position cannot mix with the old one.
void frmWireScatCreate::UpdateRunwayFromSite(const char* bearing_format) {
  std::array<double, 4> ends{};
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> value = CellNumber(S(txtInData[2 + i]->text()));
    if (!value)
      return; // a site box without a number: the runway stays as it was
    ends[i] = *value;
  }
  ScenarioRecord& site = Shared().udtScenario;
  site.ThresholdLat = ends[0];
  site.ThresholdLon = ends[1];
  site.StopEndLat = ends[2];
  site.StopEndLon = ends[3];
  udtScatGeometry threshold;
  threshold.Latitude = ends[0];
  threshold.Longitude = ends[1];
  udtScatGeometry stop_end;
  stop_end.Latitude = ends[2];
  stop_end.Longitude = ends[3];
  // The result comes back in stop_end, as azimuth and range seen from the threshold. If it fails,
  // the four coordinates are already stored, but bearing, length and box 8 keep their earlier
  // values.
  if (!LatLongToLocal(threshold, stop_end))
    return; // nearly antipodal ends: no runway to draw between them
  site.RunwayBearingDeg = stop_end.CentreAzimuth;
  site.RunwayLength = stop_end.CentreRange;
  txtInData[8]->setText(Q(FormatWithPattern(stop_end.CentreAzimuth, bearing_format)));
}

void frmWireScatCreate::SiteBoxLostFocus(int index) {
  Paint(*txtInData[index], kPanelColour);
  // Every box gets its normal colour back, but only the four coordinates of the runway ends lead
  // to a new bearing.
  if (index < 2 || index > 5)
    return;
  ConvertSiteBox(index);
  UpdateRunwayFromSite("##0.00000");
}

void frmWireScatCreate::SiteBoxEnter(int index) {
  // The reference boxes 6 and 7 are converted here and not when they lose the focus. For boxes 2
  // to 5, moving on below also triggers SiteBoxLostFocus, which writes the bearing again with five
  // places instead of two.
  if (index >= 2 && index <= 7) {
    ConvertSiteBox(index);
    UpdateRunwayFromSite("##0.00");
  }
  // From the variation box, Enter goes to OK and leaves the scale out. Box 10 leads to box 11, and
  // from box 11 the focus stays put.
  if (index == 9)
    cmdOK->setFocus();
  else if (index < 11)
    txtInData[index + 1]->setFocus();
}

bool frmWireScatCreate::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key_event = static_cast<QKeyEvent*>(event);
    const bool enter = key_event->key() == Qt::Key_Return || key_event->key() == Qt::Key_Enter;
    // Zero means a key these handlers have no use for, such as an arrow key or Backspace.
    char key = enter ? kEnter : 0;
    if (key_event->key() == Qt::Key_Escape)
      key = kEscape;
    else if (key_event->key() == Qt::Key_C && key_event->modifiers() & Qt::ControlModifier)
      key = kCtrlC;
    else if (!enter && IsTypedCharacter(key_event->text()))
      key = S(key_event->text()).front();
    // Returning true keeps the table's own key handling away from typed characters. Escape and
    // unused keys pass through, so the arrow keys still move the cursor.
    if (watched == grdScat && key != 0 && key != kEscape) {
      grdScat_KeyPress(key);
      return true;
    }
    if (watched == txtData)
      return txtData_KeyPress(key);
    // Only Enter is taken over in the site boxes; all other keys are left to the box itself.
    for (int i = 0; i < 12; ++i)
      if (watched == txtInData[i] && enter) {
        SiteBoxEnter(i);
        return true;
      }
  } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    for (int i = 0; i < 12; ++i) {
      if (watched != txtInData[i])
        continue;
      if (event->type() == QEvent::FocusIn) {
        Paint(*txtInData[i], kFocusColour);
        // The text is set before it is selected, because setText removes a selection.
        txtInData[i]->setText(Q(TrimBlanks(S(txtInData[i]->text()))));
        txtInData[i]->selectAll();
      } else {
        SiteBoxLostFocus(i);
      }
    }
  }
  // Focus events arrive here even after they were handled above, so the box still does its own
  // work, such as showing the cursor.
  return QWidget::eventFilter(watched, event);
}

// A path for the editor must be in the mailbox before this call, because show() already leads to
// Form_Activate, which reads it. The window belongs to the main frame and deletes itself on
// closing, so the returned pointer is good only until then.
frmWireScatCreate* ShowWireScatEditor() {
  auto* window = new frmWireScatCreate(TheMainFrame().Window());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

} // namespace tessaly
