/*
 * Runs the modal editor for a scatterer track: a grid of nodes, a checkable list of the scatterers
 * it applies to, and a choice between two speed units. The speeds are kept only as cell text, so
 * the unit they are in is remembered beside the grid and has to change together with them. Keys
 * pass through one event filter, which hands typing in the grid and in the floating cell box to
 * their own handlers. Edits to the list set a changed flag, and closing consults that flag before
 * the window is let go.
 */
#include "scatterers/frmDynamicScatterer.h"

#include <filesystem>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "platform/flex_grid.h"
#include "platform/key_ascii.h"
#include "platform/modal.h"
#include "platform/named_controls.h"
#include "platform/text_1252.h"
#include "scatterers/scatter_table_frame.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr const char* kNote =
    "Scatterer names in 'Applied to' box are for reference only. Whatever scatterer file "
    "currently occupies that row of the 'Select Scatterers' grid on the main form will be "
    "iterated.";

// The tip for grid column n is entry n - 1, because column 0 holds the row numbers.
constexpr std::array<const char*, kTrackGridCols> kNodeTips = {
    " Enter Setback relative to Threshold", " Enter Offset relative to Threshold",
    " Enter Height relative to Threshold", " Enter angle to add to current orientation",
    " Enter speed at this node"};

// A unit without a known text gives an empty caption.
QString SpeedOptionCaption(int speed_unit) {
  return QString::fromStdString(SpeedUnitText(static_cast<uint8_t>(speed_unit)).value_or(""));
}

} // namespace

using platform::NamedButton;
using platform::NamedLabel;

// The order is fixed: connecting needs the controls to exist, and loading reads the speed buttons
// and fills the list. Since the signals are live by the time of loading, code that fills the list
// has to raise `filling_list_` to keep from marking the track as changed.
frmDynamicScatterer::frmDynamicScatterer(QWidget& main, QWidget* parent)
    : QDialog(parent), main_(main), shared_(Shared()) {
  BuildControls();
  ConnectControls();
  Form_Load();
}

void frmDynamicScatterer::BuildControls() {
  setObjectName("frmDynamicScatterer");
  setWindowTitle("Dynamic Scatterer");

  auto* title = NamedLabel("lblTitle", "Create Dynamic Scatterer Track");
  QFont heading = title->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  title->setFont(heading);

  grdPoints = new platform::FlexGrid;
  grdPoints->setObjectName("grdPoints");
  // The table's own cell editors are switched off because text is typed into `txtData` instead,
  // and two editors would compete for the same keys.
  grdPoints->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdPoints->setMinimumSize(560, 320);
  // Gets the dialog as its parent directly, since it belongs to no layout. The other controls are
  // adopted when the outer layout is built.
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->hide();

  lstScats = new QListWidget;
  lstScats->setObjectName("lstScats");
  cmdAll = NamedButton("cmdAll", "All");
  cmdNone = NamedButton("cmdNone", "None");
  for (int index = 0; index < 2; ++index) {
    auto* option = new QRadioButton;
    option->setObjectName(QString("optSpeed(%1)").arg(index));
    optSpeed[static_cast<std::size_t>(index)] = option;
  }
  cmdNew = NamedButton("cmdNew", "New");
  cmdLoad = NamedButton("cmdLoad", "Load");
  cmdSave = NamedButton("cmdSave", "Save");
  cmdOK = NamedButton("cmdOK", "Generate");
  lblFile = NamedLabel("lblFile", "");
  lblTip = NamedLabel("lblTip", "");
  lblNote = NamedLabel("lblNote", kNote);
  lblNote->setWordWrap(true);

  auto* list_buttons = new QHBoxLayout;
  list_buttons->addWidget(cmdAll);
  list_buttons->addWidget(cmdNone);
  auto* speed = new QHBoxLayout;
  speed->addWidget(new QLabel("Speed Unit:"));
  speed->addWidget(optSpeed[0]);
  speed->addWidget(optSpeed[1]);
  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel("File:"));
  file->addWidget(lblFile, 1);

  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Applied to:"));
  side->addWidget(lstScats, 1);
  side->addLayout(list_buttons);
  side->addWidget(lblNote);
  side->addLayout(speed);
  side->addLayout(file);

  auto* body = new QHBoxLayout;
  body->addWidget(grdPoints, 1);
  body->addLayout(side);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* push : {cmdNew, cmdLoad, cmdSave})
    buttons->addWidget(push);
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(body, 1);
  layout->addWidget(lblTip);
  layout->addLayout(buttons);
  resize(900, 540);
  // Needed because the grid is adopted by the dialog later than the box and so lies above it;
  // unraised, the box would open hidden behind the cells.
  txtData->raise();
}

void frmDynamicScatterer::ConnectControls() {
  connect(cmdAll, &QPushButton::clicked, this, [this] { cmdAll_Click(); });
  connect(cmdNone, &QPushButton::clicked, this, [this] { cmdNone_Click(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // clicked() is sent for the user's clicks but not for setChecked(), so the code can select an
  // option without starting a conversion.
  for (int index = 0; index < 2; ++index)
    connect(optSpeed[static_cast<std::size_t>(index)], &QRadioButton::clicked, this,
            [this, index] { optSpeed_Click(index); });
  connect(lstScats, &QListWidget::itemChanged, this, [this] {
    if (!filling_list_)
      bytTrackChanged = 1;
  });
  connect(grdPoints, &QTableWidget::currentCellChanged, this,
          [this](int, int col) { ShowNodeTip(col); });
  // Covers the dialog and the children that exist at this point, at any depth. A control created
  // later would need the filter installed separately.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

// Fills the list, settles the speed unit, builds the empty grid and only then loads the track
// file. The unit has to be known before the grid, whose header names it.
void frmDynamicScatterer::Form_Load() {
  const RunSettings& run = shared_.udtRunSettings;
  FillAppliedList();
  lblFile->clear();
  bytTrackChanged = 0;
  // Captions, header and factors all come from the display length unit's family; the main
  // program's speed unit only picks the option when it belongs to that family.
  const std::array<int, 2> pair = TrackSpeedUnitPair(run.bytDistUnits);
  const int option = TrackInitialSpeedOption(run.bytDistUnits, run.bytSpeedUnits);
  for (std::size_t index = 0; index < 2; ++index)
    optSpeed[index]->setText(SpeedOptionCaption(pair[index]));
  optSpeed[static_cast<std::size_t>(option)]->setChecked(true);
  bytGridSpeedUnits = static_cast<uint8_t>(pair[static_cast<std::size_t>(option)]);
  InitPointsGrid();
  if (option == 1)
    optSpeed_Click(1);
  grdPoints->SetCurrentCell(1, 1);
  const std::string& track = shared_.strTrackFile;
  // With the error code passed in, a path that cannot be examined counts as no file instead of
  // throwing, and the editor opens with an empty grid.
  std::error_code error;
  if (!track.empty() && std::filesystem::is_regular_file(track, error))
    LoadTrackFile();
}

// Empties the grid and sets the remembered unit from the selected option. No speeds are converted,
// since none are left; the extra row is the header.
void frmDynamicScatterer::InitPointsGrid() {
  const RunSettings& run = shared_.udtRunSettings;
  grdPoints->SetRedraw(false);
  grdPoints->clearContents();
  grdPoints->SetRows(kTrackGridRows + 1);
  grdPoints->SetFixedRows(1);
  grdPoints->SetFixedCols(1);
  const int option = optSpeed[1]->isChecked() ? 1 : 0;
  bytGridSpeedUnits =
      static_cast<uint8_t>(TrackSpeedUnitPair(run.bytDistUnits)[static_cast<std::size_t>(option)]);
  grdPoints->ApplyFormatString(TrackGridHeaderFormat(run.bytDistUnits, bytGridSpeedUnits));
  for (int row = 1; row <= kTrackGridRows; ++row)
    grdPoints->SetTextMatrix(row, 0, FormatWithPattern(row, "#0"));
  grdPoints->SetRedraw(true);
}

// Lists the named rows of the main form's grid, all unchecked. Unnamed rows are skipped, so list
// positions and grid rows drift apart and `item_rows_` links them: names in rows 1 and 4 become
// items 0 and 1 with the entries 1 and 4.
void frmDynamicScatterer::FillAppliedList() {
  filling_list_ = true;
  lstScats->clear();
  item_rows_.clear();
  const platform::FlexGrid& main_list = *TableFrame().grdSelect;
  for (int row = 1; row < main_list.Rows(); ++row) {
    const std::string name = main_list.TextMatrix(row, 3);
    if (name.empty())
      continue;
    auto* item = new QListWidgetItem(
        platform::FromWindows1252(FormatWithPattern(row, "#0") + " - " + name), lstScats);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item_rows_.push_back(row);
  }
  const bool any = !item_rows_.empty();
  for (QWidget* control : {static_cast<QWidget*>(lstScats), static_cast<QWidget*>(cmdAll),
                           static_cast<QWidget*>(cmdNone)})
    control->setEnabled(any);
  filling_list_ = false;
}

// Each check box that changes would report itself as a user's edit, so the flag mutes them. The
// callers mark the track as changed themselves.
void frmDynamicScatterer::SetAllChecks(bool checked) {
  filling_list_ = true;
  for (int index = 0; index < lstScats->count(); ++index)
    lstScats->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  filling_list_ = false;
}

// The result follows the list positions, so entry i belongs to grid row item_rows_[i].
std::vector<bool> frmDynamicScatterer::AppliedChecks() const {
  std::vector<bool> checks;
  for (int index = 0; index < lstScats->count(); ++index)
    checks.push_back(lstScats->item(index)->checkState() == Qt::Checked);
  return checks;
}

void frmDynamicScatterer::cmdAll_Click() {
  SetAllChecks(true);
  bytTrackChanged = 1;
}

void frmDynamicScatterer::cmdNone_Click() {
  SetAllChecks(false);
  bytTrackChanged = 1;
}

// A column outside the data, such as -1 when no cell is current, leaves the last tip standing.
void frmDynamicScatterer::ShowNodeTip(int col) {
  if (col >= 1 && col <= kTrackGridCols)
    lblTip->setText(kNodeTips[static_cast<std::size_t>(col - 1)]);
}

// Switches the grid to the pair's other unit and converts the speeds in it. The old unit must stay
// in `bytGridSpeedUnits` until the conversion has used it; set earlier, the numbers would stay the
// same under a new header.
void frmDynamicScatterer::optSpeed_Click(int index) {
  const int chosen =
      TrackSpeedUnitPair(shared_.udtRunSettings.bytDistUnits)[static_cast<std::size_t>(index)];
  optSpeed[static_cast<std::size_t>(index)]->setChecked(true);
  grdPoints->SetTextMatrix(0, kTrackGridCols, TrackSpeedCaption(chosen));
  TrackGridCells cells = GridCells();
  ConvertTrackSpeeds(cells, bytGridSpeedUnits, chosen);
  SetGridCells(cells);
  bytGridSpeedUnits = static_cast<uint8_t>(chosen);
}

// Grid row 1, column 1 becomes cells[0][0]; the header row and the number column are left out.
TrackGridCells frmDynamicScatterer::GridCells() const {
  TrackGridCells cells;
  for (int row = 1; row <= kTrackGridRows; ++row)
    for (int col = 1; col <= kTrackGridCols; ++col)
      cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
          grdPoints->TextMatrix(row, col);
  return cells;
}

void frmDynamicScatterer::SetGridCells(const TrackGridCells& cells) {
  grdPoints->SetRedraw(false);
  for (int row = 1; row <= kTrackGridRows; ++row)
    for (int col = 1; col <= kTrackGridCols; ++col) {
      const std::string& text =
          cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
      if (text != grdPoints->TextMatrix(row, col))
        grdPoints->SetTextMatrix(row, col, text);
    }
  grdPoints->SetRedraw(true);
}

// Returning true swallows the key and returning false lets the control handle it as usual. For the
// cell box, its key handler makes that decision.
bool frmDynamicScatterer::eventFilter(QObject* watched, QEvent* event) {
  if (unloaded_)
    return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::FocusIn && watched == grdPoints) {
    ShowNodeTip(grdPoints->Col());
  } else if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtData)
      return txtData_KeyDown(key->key());
    if (watched == grdPoints) {
      const int code = platform::KeyAscii(*key);
      if (key->key() == Qt::Key_Tab) {
        grdPoints_KeyPress(kKeyTab);
        return false; // Tab keeps its grid meaning
      }
      // Enter, Ctrl+C, Ctrl+V and the character codes 32 to 255 except 127 go to the grid's
      // handler alone. Other keys fall through, so the table can still act on them.
      const bool grid_key = code == kKeyEnter || code == kKeyCtrlC || code == kKeyCtrlV ||
                            (code >= 32 && code < 256 && code != 127);
      if (grid_key) {
        grdPoints_KeyPress(code);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Escape and the window's close button both arrive here through QDialog. An open cell box takes
// the first one for itself: it is closed and the dialog stays.
void frmDynamicScatterer::reject() {
  if (unloaded_)
    return;
  if (txtData->isVisible()) {
    HideCellEditor();
    grdPoints->setFocus();
    return;
  }
  // Closing keeps the user's edits unless he declines to save them; a save he starts but
  // does not finish keeps the window open.
  if (bytTrackChanged == 1 && AskYesNo(1, "Track Data Changed!", "Save changes?") == 1 &&
      !SaveUnderChosenName())
    return;
  // Reached when nothing was changed, when the user declined to save, or when the save went
  // through.
  Unload();
}

void frmDynamicScatterer::Unload() {
  if (unloaded_)
    return;
  // Set before done(), so that events arriving while the dialog closes skip the key handling and a
  // second close request returns at once.
  unloaded_ = true;
  done(QDialog::Accepted);
}

// The window lives only for this call, so nothing it holds outlasts the closing except what it has
// written elsewhere.
void ShowTrackEditor(QWidget& main) {
  frmDynamicScatterer window(main, &TheMainFrame().Window());
  platform::ShowModal(window);
}

void ShowTrackMessage(const std::vector<std::string>& lines) {
  const auto line = [&lines](std::size_t index) {
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
  };
  if (!line(2).empty())
    AskYesNo(2, line(1), line(2), line(0));
  else
    AskYesNo(2, line(0), line(1));
}

} // namespace tessaly
