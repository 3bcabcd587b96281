/*
 * Lets the user edit the segments of a VOR or TACAN flight in a grid, one segment per row below a
 * heading row, and writes them out on OK. The constructor builds the controls, then derives the
 * unit factors from the shared run settings, sizes the grid and fills it from the stored flight.
 * Rows travel between grid and file helpers as VorSegmentRow values of eight text cells, so
 * parsing and file formats stay outside the dialog. Keys and mouse events reach the grid handlers
 * through eventFilter, which decides what Qt still gets to see. The shared bytErrorFlag carries
 * the outcome of a write to later steps.
 */
#include "navaid/frmVORFlight.h"

#include <algorithm>
#include <filesystem>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/shared_state.h"
#include "navaid/grid_cell_editing.h"
#include "navaid/vor_segment_file.h"
#include "navaid/vor_segment_load.h"
#include "navaid/vor_segment_rows.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr uint8_t kNavaidVorType = 2;
constexpr float kKmPerNmi = 1.8519648f;
constexpr int kTwipsPerPixel = 15;
// Widths are in twips and are divided by 15 as integers, so 1269 becomes 84 pixels and 1400
// becomes 93.
constexpr int kColumnTwips[8] = {1000, 1269, 1400, 1269, 1269, 1400, 1269, 1269};

QLabel* Label(const char* name, const char* text) {
  auto* label = new QLabel(platform::FromWindows1252(text));
  label->setObjectName(name);
  return label;
}

QPushButton* Button(const char* name, const char* text) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  return button;
}

// Gives eight headings separated by bars, one for each grid column, with the range unit filled in.
// \xB0 is the degree sign in Windows-1252. A hex escape runs on for as long as hex digits follow,
// so a letter from A to F or a digit placed straight after it would change the character.
std::string GridFormat(bool km) {
  const char* range = km ? "km" : "nmi";
  return std::string("^Flight Type|^Start Radial (\xB0)|^Start Range (") + range +
         ")|^Start Alt. (ft)|^End Radial (\xB0)|^End Range (" + range +
         ")|^End Alt. (ft)|^Step Size (\xB0," + range + ")";
}

} // namespace

// Static, so the folder outlives the dialog and the next one opened in the same run starts there.
std::string frmVORFlight::strLoadFolder;

// The order matters: Form_Load uses the title label, the grid and the layout that BuildControls
// creates.
frmVORFlight::frmVORFlight(QWidget* parent) : QDialog(parent), shared_(Shared()) {
  setObjectName("frmVORFlight");
  BuildControls();
  Form_Load();
}

void frmVORFlight::BuildControls() {
  // CustomizeWindowHint drops the default title bar buttons, and only the title is asked for
  // again.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle("User-Defined Parameters");
  lblTitle = Label("lblTitle", "");
  QFont heading = lblTitle->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  lblTitle->setFont(heading);

  grdPoints = new platform::FlexGrid;
  grdPoints->setObjectName("grdPoints");
  // Without tracking, Qt reports mouse moves only while a button is held, and the cell tips would
  // not follow the pointer. Key events go to the grid itself and mouse events to its viewport, so
  // both get the filter.
  grdPoints->setMouseTracking(true);
  grdPoints->viewport()->setMouseTracking(true);
  grdPoints->installEventFilter(this);
  grdPoints->viewport()->installEventFilter(this);
  connect(grdPoints, &QTableWidget::currentCellChanged, this, [this] { grdPoints_EnterCell(); });

  cmdNew = Button("cmdNew", "New");
  cmdLoad = Button("cmdLoad", "Load");
  cmdOK = Button("cmdOK", "OK");
  cmdCancel = Button("cmdCancel", "Cancel");
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  Label1 = Label("Label1", "- Linear step should be 50' (0.008nmi, 15.23m, 0.01523km) for CDI "
                           "filter sample rate to be correct! ");
  Label2 =
      Label("Label2",
            "- Ensure that multiple segments of a flight are in ascending or descending order:");
  Label3 = Label("Label3", "(Ex. 14-7nmi then 7-0nmi, or 0-5nmi then 5-15nmi)");
  Label7 = Label("Label7", " Quick Help:");
  lblTip = Label("lblTip", "");

  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->setFont(QFont("Arial", 9));
  txtData->setStyleSheet("background-color: rgb(240, 240, 240)");
  txtData->installEventFilter(this);
  txtData->hide();
  fraHistory = new QFrame(this);
  fraHistory->setObjectName("fraHistory");
  fraHistory->setFrameShape(QFrame::NoFrame);
  // The selector limits the black background to the frame; a bare rule would also be inherited by
  // the list inside it.
  fraHistory->setStyleSheet("QFrame#fraHistory { background-color: black }");
  lstScat = new QListWidget(fraHistory);
  lstScat->setObjectName("lstScat");
  QFont list_font("Arial");
  list_font.setPointSizeF(8.25);
  lstScat->setFont(list_font);
  lstScat->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstScat->installEventFilter(this);
  connect(lstScat, &QListWidget::itemDoubleClicked, this, [this] { lstScat_DblClick(); });
  fraHistory->hide();
  connect(grdPoints, &QTableWidget::cellClicked, this, [this] { grdPoints_Click(); });

  auto* tip_row = new QHBoxLayout;
  tip_row->addWidget(Label7);
  tip_row->addWidget(lblTip, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {cmdNew, cmdLoad, cmdOK, cmdCancel})
    buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addWidget(grdPoints, 1);
  layout->addLayout(tip_row);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(Label3);
  layout->addLayout(buttons);
}

void frmVORFlight::Form_Load() {
  lblTitle->setText(shared_.udtScenario.NavaidType == kNavaidVorType ? "VOR Flight Parameters"
                                                                     : "TACAN Flight Parameters");
  RunSettings& run = shared_.udtRunSettings;
  // Sets the range factor that LoadFromDat later hands to LoadVorSegments, so this must run before
  // any load. dblFeetPerUnit is written straight into the shared run settings and stays changed
  // even if the dialog is cancelled.
  switch (run.bytDistUnits) {
  case 0:
    run.dblFeetPerUnit = 1;
    sngRangeFactor = 1;
    break;
  case 1:
    run.dblFeetPerUnit = 3.28083989501;
    sngRangeFactor = kKmPerNmi;
    break;
  case 2:
    run.dblFeetPerUnit = 6076;
    sngRangeFactor = 1;
    break;
  case 3:
    sngRangeFactor = kKmPerNmi;
    break;
  default:
    break;
  }
  // The grid needs its rows and final column widths first: the window width is computed from those
  // columns, and the stored flight is then written into those rows.
  SetupSegmentGrid();
  resize(WidthShowingAllColumns(), 480);
  ReadVorFlightFile();
}

bool frmVORFlight::RangesInKm() const {
  // The qualifier is needed because the member of the same name hides the free function.
  return tessaly::RangesInKm(shared_.udtRunSettings.bytDistUnits);
}

// Row 0 holds the headings, hence one row more than kSegmentRows; segments start at row 1.
void frmVORFlight::SetupSegmentGrid() {
  grdPoints->SetRows(kSegmentRows + 1);
  grdPoints->SetFixedRows(1);
  grdPoints->SetFixedCols(0);
  grdPoints->ApplyFormatString(GridFormat(RangesInKm()));
  // The widths were chosen for another font: a column too narrow for its header in this one
  // grows, so the header keeps its unit, which tells nautical miles from kilometres.
  for (int col = 0; col < 8; ++col)
    grdPoints->SetColumnWidthFittingHeading(col, kColumnTwips[col] / kTwipsPerPixel);
}

int frmVORFlight::WidthShowingAllColumns() const {
  const QMargins margins = layout()->contentsMargins();
  return grdPoints->WidthShowingAllColumns(true) + margins.left() + margins.right();
}

VorSegmentRow frmVORFlight::GridRow(int row) const {
  VorSegmentRow cells;
  for (int col = 0; col < 8; ++col)
    cells[static_cast<std::size_t>(col)] = grdPoints->TextMatrix(row, col);
  return cells;
}

void frmVORFlight::SetGridRow(int row, const VorSegmentRow& cells) {
  for (int col = 0; col < 8; ++col)
    grdPoints->SetTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
}

// Takes rows 1 to kVorFileSegmentRows as they stand, blank ones included, so the position in the
// vector is always the grid row minus one.
std::vector<VorSegmentRow> frmVORFlight::WrittenRows() const {
  std::vector<VorSegmentRow> rows;
  for (int row = 1; row <= kVorFileSegmentRows; ++row)
    rows.push_back(GridRow(row));
  return rows;
}

void frmVORFlight::ShowError(const std::string& text) { platform::ShowMessageBox(text, "Error"); }

// Rows that were read are shown even when a failure is reported with them. read.rows[0] goes to
// grid row 1.
void frmVORFlight::ReadVorFlightFile() {
  const VorFlightRead read =
      ReadVorFlightRows(shared_.strAppPath, shared_.udtRunSettings.bytDistUnits, kSegmentRows);
  for (std::size_t i = 0; i < read.rows.size(); ++i)
    SetGridRow(static_cast<int>(i) + 1, read.rows[i]);
  if (!read.failure.empty())
    ShowError(read.failure);
}

// Reports two things separately. The return value says whether the file was written; the error
// flag is also raised for a zero step. A flight written with a zero step therefore returns true
// with the flag at 1, and the caller has to check both.
bool frmVORFlight::WriteVorFlightFile() {
  const VorFlightWrite written =
      WriteVorFlightRows(WrittenRows(), shared_.udtRunSettings.bytDistUnits, shared_.strAppPath,
                         shared_.strCurrentDatFile);
  // A flight that could not be written is a failed step too: nothing downstream runs on it.
  shared_.udtIterSettings.bytErrorFlag = (!written.written || written.zero_step) ? 1 : 0;
  if (!written.written)
    ShowError(written.failure);
  return written.written;
}

void frmVORFlight::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.title = "Load";
  // The starting folder is the one used last, else that of the current data file, else the
  // dialog's own default.
  if (!strLoadFolder.empty())
    request.initial_folder = strLoadFolder;
  else if (!shared_.strCurrentDatFile.empty())
    request.initial_folder =
        std::filesystem::path(shared_.strCurrentDatFile).parent_path().string();
  request.file_name = "*.dat";
  request.filter = "*.dat|*.dat;*.*|*.*";
  // A cancelled dialog leaves the name "*.dat", which names no file.
  const std::string path = platform::AskFileName(this, request).value_or("*.dat");
  grdPoints->SetRedraw(false);
  LoadFromDat(path);
  grdPoints->SetRedraw(true);
  strLoadFolder = std::filesystem::path(path).parent_path().string();
}

// Loads from the current row downwards, overwriting what is there; a current row on the heading
// counts as row 1. Room is what remains up to the last row that gets written: 1 when starting on
// that row, 0 when starting below it.
void frmVORFlight::LoadFromDat(const std::string& strFile) {
  const int first = std::max(1, grdPoints->Row());
  const int room = std::max(0, kVorFileSegmentRows - first + 1);
  const std::filesystem::path path =
      strFile.empty() ? std::filesystem::path() : ResolveCaseInsensitive(strFile);
  const VorSegmentLoad load = LoadVorSegments(path, sngRangeFactor, room);
  for (std::size_t i = 0; i < load.rows.size(); ++i)
    SetGridRow(first + static_cast<int>(i), load.rows[i]);
  // At most one message appears, the most basic problem first. Segments that fitted are already in
  // the grid by then.
  if (load.no_segments)
    ShowError(path.string() + " holds no VOR/TACAN segments: line 2 is no segment count.");
  else if (!load.failure.empty())
    ShowError(load.failure);
  else if (load.left_out > 0)
    ShowError(std::to_string(load.left_out) + " of the segments did not fit: the flight holds " +
              "rows 1 to " + std::to_string(kVorFileSegmentRows) +
              ". Delete rows or choose a higher row, then load again.");
}

// Removes the selected rows by moving the later ones up. A selection dragged upwards works too:
// with Row 5 and RowSel 3, top is 3, bottom is 5 and k is 3, so row 3 receives row 6. With only
// the heading selected, k is 0 and each row is copied onto itself.
void frmVORFlight::DeleteSegmentRows() {
  const int sel = grdPoints->RowSel() < 0 ? grdPoints->Row() : grdPoints->RowSel();
  const int top = std::max(1, std::min(grdPoints->Row(), sel));
  const int bottom = std::max(grdPoints->Row(), sel);
  const int k = bottom - top + 1;
  // Going from top to bottom reads each source row before it is overwritten. The last k rows have
  // no source and are blanked.
  for (int i = top; i <= kVorFileSegmentRows; ++i)
    SetGridRow(i, i + k <= kVorFileSegmentRows ? GridRow(i + k) : VorSegmentRow{});
}

// Works on a copy of the row and writes all eight cells back, so the free function deals with
// plain text cells and not with the grid.
void frmVORFlight::LinkSegmentCells(int16_t& row, int16_t& col) {
  VorSegmentRow cells = GridRow(row);
  tessaly::LinkSegmentCells(cells, col);
  SetGridRow(row, cells);
}

void frmVORFlight::grdPoints_EnterCell() { ShowColumnTip(grdPoints->Col()); }

// The question is asked only for Delete. eventFilter passes 0 for other keys, which just refreshes
// the column tip.
void frmVORFlight::grdPoints_KeyDown(int key_code) {
  if (key_code == kKeyDelete && platform::ShowYesNoMessageBox("Delete Row(s)?", ""))
    DeleteSegmentRows();
  ShowColumnTip(grdPoints->Col());
}

// While the history is open, a press with any button only closes it, so a second right click does
// not reopen it at once.
void frmVORFlight::grdPoints_MouseDown(Qt::MouseButton button) {
  if (!fraHistory->isHidden())
    fraHistory->hide();
  else if (button == Qt::RightButton)
    ShowFlightHistory();
}

// Ignores the heading row and anything outside the grid. A cell without a tip keeps the previous
// one. The text is set on the viewport too, since that is the widget under the pointer.
void frmVORFlight::grdPoints_MouseMove(int row, int col) {
  if (row < 1 || row >= grdPoints->Rows() || col < 0 || col >= grdPoints->Cols())
    return;
  if (const std::optional<std::string> tip = SegmentCellTip(GridRow(row), col, RangesInKm())) {
    const QString text = platform::FromWindows1252(*tip);
    grdPoints->setToolTip(text);
    grdPoints->viewport()->setToolTip(text);
  }
}

// The dialog closes only after a written flight without a zero step. When the write fails,
// WriteVorFlightFile has already shown the reason, so this just returns; the flag then catches the
// zero step, and the user stays in the grid to correct it.
void frmVORFlight::cmdOK_Click() {
  if (!WriteVorFlightFile())
    return;
  if (shared_.udtIterSettings.bytErrorFlag != 0) {
    MainMailbox().lblTemp.SetCaption("Step Size Cannot Be Zero!");
    frmMessage& message = MessageForm();
    message.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = true; });
    message.UpdateMessage();
    message.Edit([](MessageDialogState& dialog) { dialog.lblTitle = "Error"; });
    ShowMessageModal();
    // The message form is reached by reference and is not created here, so the button shown for
    // this message is hidden again afterwards.
    message.Edit([](MessageDialogState& dialog) { dialog.cmdOKMid.visible = false; });
    return;
  }
  accept();
}

void frmVORFlight::cmdCancel_Click() { reject(); }

// Returning true consumes the event; false or the base class result lets the watched control
// handle it as usual.
bool frmVORFlight::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstScat)
    return FilterHistoryEvent(event) || QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress && (watched == grdPoints || watched == txtData)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const int typed = TypedCharacter(*key);
    if (watched == txtData) {
      // Ordinary characters go on to the line edit, which does the typing itself. Only Enter and
      // Escape are handled here.
      if (typed != kKeyEnter && typed != kKeyEscape)
        return false;
      // An Enter the editor refuses still must not reach the dialog's default button.
      txtData_KeyPress(typed);
      return true;
    }
    grdPoints_KeyDown(key->key() == Qt::Key_Delete ? kKeyDelete : 0);
    // Other control characters (Tab, Backspace) keep their grid meaning.
    if (typed == kKeyEnter || typed == kKeyCtrlV || (typed >= 32 && typed < 256)) {
      grdPoints_KeyPress(typed);
      return true;
    }
  } else if (watched == grdPoints->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      // indexAt expects viewport coordinates, which is what events watched on the viewport carry.
      // Past the last row or column the index is invalid and no handler runs.
      const QModelIndex cell = grdPoints->indexAt(static_cast<QMouseEvent*>(event)->pos());
      if (cell.isValid())
        grdPoints_MouseMove(cell.row(), cell.column());
    } else if (event->type() == QEvent::MouseButtonPress) {
      // The press is not consumed, so the table still selects the clicked cell afterwards.
      grdPoints_MouseDown(static_cast<QMouseEvent*>(event)->button());
    }
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace tessaly
