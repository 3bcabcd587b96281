#include "studies/frmIteration.h"

#include <filesystem>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "common/atomic_file.h"
#include "common/bit_helpers.h"
#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/records_scenario.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "common/value_expressions.h"
#include "navaid/frmFlightPlot.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/named_controls.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "scatterers/frmDynamicScatterer.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/dat_writer_window.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/case_file_owners.h"
#include "studies/custom_grid.h"
#include "studies/custom_grid_file.h"
#include "studies/dialog_iteration_set.h"
#include "studies/frmLocArrayIt.h"
#include "studies/it_params_window.h"
#include "studies/iteration_list_file.h"
#include "studies/other_params.h"
#include "studies/scat_list_file.h"
#include "studies/study_dialog_look.h"
#include "views/plan_view_area.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr std::array<int, 4> kPanelFirstBox = {16, 19, 22, 43};
constexpr const char* kTitle = "Scatterer Iteration";

// Bit numbers (value 2^(n-1)) the click rules change.
constexpr uint8_t kBitStepScats = 11;  // intItOptions 1024
constexpr uint8_t kBitDynamic = 15;    // intItOptions 16384
constexpr uint8_t kRefBitMaxRange = 6; // intScatRefBits 32
constexpr int16_t kClickedOptions = 256 | 512 | 1024 | 16384;
constexpr int16_t kClickedRefBits = 32;

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }
QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

bool IsEntryBox(int index) { return (index >= 1 && index <= 22) || (index >= 37 && index <= 39); }
bool IsIncrementBox(int index) { return index <= 21 && index % 3 == 0; }
// The first entry box of check box n (1 to 8 and 13).
int FirstBox(int n) { return n == 13 ? 37 : n <= 3 ? 3 * n - 2 : 3 * n - 5; }

// ConvertLengthText numbers kilometres 3; the display unit numbers them 4.
int LengthTarget(uint8_t dist_units) { return dist_units == 4 ? 3 : dist_units; }

void RedrawPlanView() {
  if (ThePlanView.Installed())
    ThePlanView().DrawAllCloseUp();
}

std::vector<MainTableScatRow> MainTableRows() {
  std::vector<MainTableScatRow> rows;
  if (!TheScatterTable.Installed())
    return rows;
  platform::FlexGrid& grid = *TheScatterTable().Frame().grdSelect;
  const GridCellAccess cells = CellsOf(grid);
  for (int row = 1; row < grid.Rows(); ++row)
    rows.push_back({cells.read(row, 1), cells.read(row, 3), cells.read(row, 5), cells.read(row, 6),
                    cells.read(row, 7), cells.read(row, 8)});
  return rows;
}

PanelScatterRanges PanelRanges() {
  PanelScatterRanges panel;
  if (!ThePanel.Installed())
    return panel;
  for (std::size_t k = 0; k < 4; ++k) {
    panel.checked[k] = ThePanel().IterateChecked(static_cast<int>(k));
    for (std::size_t role = 0; role < 3; ++role)
      panel.boxes[k][role] =
          ThePanel().FieldText(BoxAt(kPanelFirstBox[k] + static_cast<int>(role)));
  }
  return panel;
}

void ApplyPanelRanges(const PanelScatterRanges& panel) {
  if (!ThePanel.Installed())
    return;
  for (std::size_t k = 0; k < 4; ++k) {
    if (panel.checked[k])
      for (std::size_t role = 0; role < 3; ++role)
        ThePanel().SetField(BoxAt(kPanelFirstBox[k] + static_cast<int>(role)),
                            panel.boxes[k][role]);
    SetIterateBox(static_cast<int>(k), panel.checked[k]);
    for (int role = 0; role < 3; ++role)
      ThePanel().EnableField(BoxAt(kPanelFirstBox[k] + role), panel.checked[k]);
  }
}

QPointer<frmIteration>& OpenDialog() {
  static QPointer<frmIteration> dialog;
  return dialog;
}

} // namespace

frmIteration::frmIteration(QWidget* parent) : QDialog(parent) {
  setObjectName("frmIteration");
  setWindowTitle(kTitle);
  setAttribute(Qt::WA_DeleteOnClose);
  PaintDialogBlue(*this);

  for (int index = 1; index < static_cast<int>(txtInData.size()); ++index) {
    if (!IsEntryBox(index))
      continue;
    auto* box = new QLineEdit();
    box->setObjectName(Indexed("txtInData", index));
    box->setFixedWidth(70);
    PaintEntryBox(*box, kDialogBlue);
    box->installEventFilter(this);
    txtInData[static_cast<std::size_t>(index)] = box;
  }
  constexpr const char* kCaptions[] = {"",
                                       "Iterate Facility X Location",
                                       "Iterate Facility Y Location",
                                       "Iterate Facility Rotation",
                                       "Iterate Facility Type",
                                       "Iterate Scatterer X Location",
                                       "Iterate Scatterer Y Location",
                                       "Iterate Scatterer Elevation",
                                       "Iterate Scatterer Angle",
                                       "Iterate Single Scatterers",
                                       "Step Through Selected Scatterers",
                                       "Iterate DU Parameters:",
                                       "Dynamic Scatterer",
                                       "Iterate Scat. Max Range"};
  for (int n = 1; n <= 13; ++n) {
    auto* box = new QCheckBox(kCaptions[n]);
    box->setObjectName(Indexed("chkIterate", n));
    chkIterate[static_cast<std::size_t>(n)] = box;
  }
  // A quantity's three boxes stacked under its check box, labelled as the user reads them.
  auto trio = [this](int n) {
    auto* grid = new QGridLayout();
    grid->addWidget(chkIterate[static_cast<std::size_t>(n)], 0, 0, 1, 2);
    constexpr const char* kLabels[] = {"Start :", "Stop :", "Increment :"};
    for (int role = 0; role < 3; ++role) {
      grid->addWidget(new QLabel(kLabels[role]), role + 1, 0, Qt::AlignRight);
      grid->addWidget(txtInData[static_cast<std::size_t>(FirstBox(n) + role)], role + 1, 1);
    }
    return grid;
  };

  // Iteration Options.
  constexpr const char* kMethods[] = {"Open", "Bind/Cycle Two Parameters", "Custom"};
  for (int k = 0; k < 3; ++k) {
    optItMethod[static_cast<std::size_t>(k)] = new QRadioButton(kMethods[k]);
    optItMethod[static_cast<std::size_t>(k)]->setObjectName(Indexed("optItMethod", k));
  }
  lstBindX = new QListWidget();
  lstBindX->setObjectName("lstBindX");
  lstBindY = new QListWidget();
  lstBindY->setObjectName("lstBindY");
  for (QListWidget* list : {lstBindX, lstBindY})
    list->setFixedSize(150, 60);
  cmdBind = platform::NamedButton("cmdBind", "Bind");
  cmdCycle = platform::NamedButton("cmdCycle", "Cycle");
  cmdTutorial = platform::NamedButton("cmdTutorial", "Tutorial");
  auto* methods = new QGridLayout();
  methods->addWidget(optItMethod[0], 0, 0, 1, 3);
  methods->addWidget(new QLabel("Select any number of parameters to iterate"), 1, 0, 1, 3);
  methods->addWidget(optItMethod[1], 2, 0, 1, 3);
  methods->addWidget(new QLabel("X:"), 3, 0);
  methods->addWidget(lstBindX, 3, 1);
  methods->addWidget(cmdBind, 3, 2);
  methods->addWidget(new QLabel("Y:"), 4, 0);
  methods->addWidget(lstBindY, 4, 1);
  methods->addWidget(cmdCycle, 4, 2);
  methods->addWidget(cmdTutorial, 5, 1);
  methods->addWidget(optItMethod[2], 6, 0, 1, 3);
  methods->setRowStretch(7, 1);

  grdCust = new platform::FlexGrid();
  grdCust->setObjectName("grdCust");
  grdCust->SetRows(kCustomGridRows);
  grdCust->SetCols(kCustomGridCols);
  grdCust->SetFixedRows(1);
  grdCust->SetFixedCols(1);
  // Column 0 300 twips, the seven parameter columns 850 twips each.
  grdCust->setColumnWidth(0, 20);
  for (int column = 1; column < kCustomGridCols; ++column)
    grdCust->setColumnWidth(column, 57);
  grdCust->setMinimumSize(8 * 57 + 30, 160);
  grdCust->installEventFilter(this);
  grdCust->viewport()->installEventFilter(this);
  txtData = new QLineEdit(grdCust->viewport());
  txtData->setObjectName("txtData");
  txtData->setVisible(false);
  txtData->installEventFilter(this);
  cmdLoad = platform::NamedButton("cmdLoad", "Load");
  cmdSave = platform::NamedButton("cmdSave", "Save");
  cmdClear = platform::NamedButton("cmdClear", "Clear");
  Command1 = platform::NamedButton("Command1", "Iterate");
  auto* grid_buttons = new QHBoxLayout();
  for (QPushButton* button : {cmdLoad, cmdSave, cmdClear, Command1})
    grid_buttons->addWidget(button);
  grid_buttons->addStretch();
  auto* fills = new QHBoxLayout();
  fills->addSpacing(20);
  for (int column = 0; column < 7; ++column) {
    cmdFill[static_cast<std::size_t>(column)] =
        platform::NamedButton(Indexed("cmdFill", column + 1).toLatin1().constData(), "Fill");
    cmdFill[static_cast<std::size_t>(column)]->setFixedWidth(55);
    fills->addWidget(cmdFill[static_cast<std::size_t>(column)]);
  }
  fills->addStretch();
  auto* grid_side = new QVBoxLayout();
  grid_side->addLayout(grid_buttons);
  grid_side->addLayout(fills);
  grid_side->addWidget(grdCust);

  auto* options_row = new QHBoxLayout();
  options_row->addLayout(methods);
  options_row->addLayout(grid_side, 1);
  auto* options = new QGroupBox("Iteration Options");
  options->setLayout(options_row);

  // Iteration Parameters.
  lstFacilities = new QListWidget();
  lstFacilities->setObjectName("lstFacilities");
  lstFacilities->setSelectionMode(QAbstractItemView::MultiSelection);
  lstFacilities->setFixedSize(170, 80);
  cmdIterateDU = platform::NamedButton("cmdIterateDU", "Choose");
  auto* facility = new QVBoxLayout();
  for (int n = 1; n <= 3; ++n)
    facility->addLayout(trio(n));
  facility->addWidget(chkIterate[4]);
  facility->addWidget(lstFacilities);
  auto* du = new QHBoxLayout();
  du->addWidget(chkIterate[11]);
  du->addWidget(cmdIterateDU);
  facility->addLayout(du);
  facility->addStretch();
  auto* facility_box = new QGroupBox("Facility Iteration");
  facility_box->setLayout(facility);

  auto* scatterer = new QVBoxLayout();
  for (int n = 5; n <= 8; ++n)
    scatterer->addLayout(trio(n));
  scatterer->addStretch();
  auto* scatterer_box = new QGroupBox("Scatterer Iteration");
  scatterer_box->setLayout(scatterer);

  lstScats = new QListWidget();
  lstScats->setObjectName("lstScats");
  lstScats->setSelectionMode(QAbstractItemView::MultiSelection);
  lstScats->setFixedSize(170, 110);
  Command2 = platform::NamedButton("Command2", "Change");
  auto* right = new QVBoxLayout();
  right->addLayout(trio(13));
  right->addWidget(new QLabel("(use negative numbers to exclude scats in that range)"));
  right->addWidget(chkIterate[9]);
  right->addWidget(lstScats);
  right->addWidget(chkIterate[10]);
  auto* dynamic = new QHBoxLayout();
  dynamic->addWidget(chkIterate[12]);
  dynamic->addWidget(Command2);
  right->addLayout(dynamic);
  right->addStretch();

  auto* parameters_row = new QHBoxLayout();
  parameters_row->addWidget(facility_box);
  parameters_row->addWidget(scatterer_box);
  parameters_row->addLayout(right);
  auto* parameters = new QGroupBox("Iteration Parameters");
  parameters->setLayout(parameters_row);

  cmdOK = platform::NamedButton("cmdOK", "OK");
  cmdCancel = platform::NamedButton("cmdCancel", "Cancel");
  auto* bottom = new QHBoxLayout();
  bottom->addWidget(new QLabel("Iteration Rotation Angle (X-Y plane) -"));
  bottom->addWidget(txtInData[22]);
  bottom->addWidget(new QLabel("deg"));
  bottom->addStretch();
  bottom->addWidget(cmdOK);
  bottom->addWidget(cmdCancel);
  for (QPushButton* button : {cmdBind, cmdCycle, cmdLoad, cmdSave, cmdClear, Command1, cmdOK,
                              cmdCancel, cmdTutorial, cmdIterateDU, Command2})
    button->setPalette(QPalette());
  for (QPushButton* button : cmdFill)
    button->setPalette(QPalette());

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(options);
  layout->addWidget(parameters);
  layout->addLayout(bottom);

  // A box set in code runs its click as a user's click does; setting the value it already
  // has runs nothing.
  for (int n = 1; n <= 13; ++n)
    connect(chkIterate[static_cast<std::size_t>(n)], &QCheckBox::toggled, this,
            [this, n] { chkIterate_Click(n); });
  for (int k = 0; k < 3; ++k)
    connect(optItMethod[static_cast<std::size_t>(k)], &QRadioButton::toggled, this,
            [this, k](bool on) {
              if (on)
                optItMethod_Click(k);
            });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdTutorial, &QPushButton::clicked, this, [this] { cmdTutorial_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdIterateDU, &QPushButton::clicked, this, [this] { cmdIterateDU_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  for (int column = 1; column < kCustomGridCols; ++column)
    connect(cmdFill[static_cast<std::size_t>(column - 1)], &QPushButton::clicked, this,
            [this, column] { cmdFill_Click(column); });
  connect(cmdBind, &QPushButton::clicked, this, [this] { cmdBind_Click(); });
  connect(cmdCycle, &QPushButton::clicked, this, [this] { cmdCycle_Click(); });
  connect(cmdClear, &QPushButton::clicked, this, [this] { Clear_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });

  Form_Load();
}

frmIteration::~frmIteration() = default;

void frmIteration::Form_Load() {
  SharedState& shared = Shared();
  IterSettings& settings = shared.udtIterSettings;
  kept_param_mask_ = settings.bytItParamMask;
  kept_options_ = settings.intItOptions;
  kept_ref_bits_ = settings.intScatRefBits;
  kept_crit_rebuild_ = shared.udtPlotSettings.bytCritPlotRebuild;

  for (QLineEdit* box : txtInData)
    if (box != nullptr)
      box->setText(Text(FormatWithPattern(0, "0.00")));
  for (int n : {1, 2, 3, 5, 6, 7, 8, 13})
    EnableTrio(n, false);
  chkIterate[4]->setEnabled(true);
  chkIterate[11]->setEnabled(true);
  lstFacilities->setEnabled(false);
  lstScats->setEnabled(false);
  cmdIterateDU->setEnabled(true);
  {
    // "Open" is the design's choice, not a click: the stored method is restored below.
    const QSignalBlocker quiet(optItMethod[0]);
    optItMethod[0]->setChecked(true);
  }
  grdCust->setEnabled(false);
  Command1->setEnabled(false);
  Command1->setToolTip("Writes one case per row of the custom grid (Bind/Cycle or Custom). For "
                       "the Open method press OK and use File > Save Iterative.");
  for (QPushButton* button : cmdFill)
    button->setVisible(false);
  for (QListWidget* list : {lstBindX, lstBindY}) {
    list->clear();
    for (const GridParameter& parameter : kGridParameters)
      list->addItem(parameter.bind_name);
  }

  const std::string trimmed = TrimBlanks(settings.strSecondaryDelimiter.Trimmed());
  const std::string delimiter = trimmed.empty() ? std::string(1, ',') : trimmed;
  settings.strSecondaryDelimiter = delimiter;
  strDelim = delimiter;

  ShowIterationSettings();

  const uint8_t navaid = shared.udtScenario.NavaidType;
  if (navaid == kNavaidVor) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{lstBindX, lstBindY, cmdTutorial, Command2, cmdIterateDU,
                                         optItMethod[0], optItMethod[1], optItMethod[2], cmdBind,
                                         cmdCycle, Command1, cmdLoad, cmdSave, cmdClear, grdCust})
      control->setEnabled(false);
    for (int n : {1, 2, 3, 4, 11, 12})
      chkIterate[static_cast<std::size_t>(n)]->setEnabled(false);
    chkIterate[9]->setEnabled(true);
    chkIterate[10]->setEnabled(true);
    lstScats->setEnabled(true);
  } else {
    chkIterate[13]->setEnabled(false);
    EnableTrio(13, false);
  }
}

void frmIteration::ShowIterationSettings() {
  SharedState& shared = Shared();
  const IterationRestore restore = tessaly::ShowIterationSettings(
      shared.udtIterSettings, PanelRanges(), shared.udtScenario.NavaidType,
      ReadWholeFile(ScatListPath(shared.strAppPath)), strDelim);
  txtInData[22]->setText(Text(restore.grid_angle));
  optItMethod[static_cast<std::size_t>(restore.method)]->setChecked(true);
  for (std::size_t k = 0; k < 4; ++k) {
    const int n = 5 + static_cast<int>(k);
    SetBox(n, restore.scatter_checked[k]);
    if (restore.scatter_checked[k])
      for (std::size_t role = 0; role < 3; ++role)
        txtInData[static_cast<std::size_t>(FirstBox(n)) + role]->setText(
            Text(restore.scatter_texts[k][role]));
  }
  SetBox(13, restore.max_range);
  if (restore.max_range)
    for (std::size_t role = 0; role < 3; ++role)
      txtInData[37 + role]->setText(Text(restore.max_range_texts[role]));
  if (restore.restore_facility)
    for (std::size_t k : {2u, 0u, 1u}) {
      const int n = static_cast<int>(k) + 1;
      SetBox(n, restore.facility_checked[k]);
      if (restore.facility_checked[k])
        for (std::size_t role = 0; role < 3; ++role)
          txtInData[static_cast<std::size_t>(FirstBox(n)) + role]->setText(
              Text(restore.facility_texts[k][role]));
    }
  if (!restore.facility_entries.empty()) {
    chkIterate[4]->setChecked(true);
    platform::LetEventsRun();
    for (int entry : restore.facility_entries)
      if (QListWidgetItem* item = lstFacilities->item(entry))
        item->setSelected(true);
  }
  if (restore.stepping_box == 10) {
    chkIterate[10]->setChecked(true);
  } else if (restore.stepping_box == 9) {
    chkIterate[9]->setChecked(true);
    FillScatList();
    platform::LetEventsRun();
    std::vector<std::string> entries;
    for (int row = 0; row < lstScats->count(); ++row)
      entries.push_back(Bytes(lstScats->item(row)->text()));
    for (const std::string& name : restore.scat_names)
      if (const std::optional<std::size_t> entry = FindListEntry(entries, name))
        lstScats->item(static_cast<int>(*entry))->setSelected(true);
  }
  chkIterate[11]->setChecked(restore.du);
  chkIterate[12]->setChecked(restore.dynamic);
}

void frmIteration::EnableTrio(int n, bool enabled) {
  for (int role = 0; role < 3; ++role)
    txtInData[static_cast<std::size_t>(FirstBox(n) + role)]->setEnabled(enabled);
}

void frmIteration::SetBox(int n, bool checked) {
  chkIterate[static_cast<std::size_t>(n)]->setChecked(checked);
  if ((n >= 1 && n <= 3) || (n >= 5 && n <= 8) || n == 13)
    EnableTrio(n, checked);
}

void frmIteration::FillScatList() {
  lstScats->clear();
  for (const std::string& file : ListFolderFiles(Shared().strScatDir, "*.PSC"))
    lstScats->addItem(Text(file.substr(0, file.find('.'))));
}

void frmIteration::chkIterate_Click(int n) {
  SharedState& shared = Shared();
  IterSettings& settings = shared.udtIterSettings;
  shared.udtPlotSettings.bytCritPlotRebuild = 1;
  if ((settings.intItOptions & 256) != 0)
    BuildGridHeaders(*this);
  const bool checked = chkIterate[static_cast<std::size_t>(n)]->isChecked();
  auto clear_others = [this](int keep) {
    for (int other = 1; other <= 13; ++other)
      if (other != keep)
        chkIterate[static_cast<std::size_t>(other)]->setChecked(false);
  };
  switch (n) {
  case 4:
    lstFacilities->setEnabled(checked);
    if (checked) {
      lstFacilities->clear();
      const uint8_t navaid = shared.udtScenario.NavaidType;
      if (IsLocalizerKind(navaid))
        for (int k = 1; k <= shared.bytLocArrayCount; ++k)
          lstFacilities->addItem(Text(shared.strLocArrayList[k].Trimmed()));
      else if (navaid == kNavaidGlideSlope)
        for (int k = 1; k <= shared.bytGsArrayCount; ++k)
          lstFacilities->addItem(Text(shared.strGsArrayList[k].Trimmed()));
    }
    break;
  case 9:
    if (checked) {
      bytSkipClear = 1;
      chkIterate[13]->setChecked(false);
      lstScats->setEnabled(true);
      FillScatList();
      clear_others(9);
      bytSkipClear = 0;
    } else {
      lstScats->setEnabled(false);
    }
    break;
  case 10:
    if (checked) {
      bytSkipClear = 1;
      chkIterate[13]->setChecked(false);
      chkIterate[9]->setChecked(false);
      lstFacilities->setEnabled(false);
      lstScats->setEnabled(false);
      clear_others(10);
      bytSkipClear = 0;
    }
    break;
  case 1:
  case 2:
  case 3:
  case 13:
    if (bytSkipClear != 1) {
      if (chkIterate[10]->isChecked()) {
        lstScats->setEnabled(false);
        FillScatList();
        chkIterate[10]->setChecked(false);
      }
      if (chkIterate[9]->isChecked()) {
        chkIterate[9]->setChecked(false);
        lstScats->setEnabled(false);
        lstFacilities->setEnabled(false);
      }
    }
    EnableTrio(n, checked);
    break;
  case 5:
  case 6:
  case 7:
  case 8:
    EnableTrio(n, checked);
    break;
  default:
    break;
  }
  // The box's own bit follows its state.
  if (n >= 1 && n <= 8)
    ChangeBit(settings.bytItParamMask, static_cast<uint8_t>(n), checked ? 1 : 0);
  else if (n == 10)
    ChangeBit(settings.intItOptions, kBitStepScats, checked ? 1 : 0);
  else if (n == 12)
    ChangeBit(settings.intItOptions, kBitDynamic, checked ? 1 : 0);
  else if (n == 13)
    ChangeBit(settings.intScatRefBits, kRefBitMaxRange, checked ? 1 : 0);
}

void frmIteration::optItMethod_Click(int index) {
  IterSettings& settings = Shared().udtIterSettings;
  ChangeBit(settings.intItOptions, 9, 0);
  ChangeBit(settings.intItOptions, 10, 0);
  // "Iterate" writes the custom grid's rows, which the Open method does not use: its study
  // comes from the Start, Stop and Increment boxes through File > Save Iterative.
  Command1->setEnabled(index != 0 && Shared().udtScenario.NavaidType != kNavaidVor);
  if (index == 0) {
    grdCust->setEnabled(false);
    for (QPushButton* button : cmdFill)
      button->setVisible(false);
    return;
  }
  ChangeBit(settings.intItOptions, index == 1 ? 9 : 10, 1);
  BuildGridHeaders(*this);
  grdCust->setEnabled(true);
}

IterationDialogValues frmIteration::Values() const {
  IterationDialogValues values;
  for (std::size_t k = 0; k < optItMethod.size(); ++k)
    if (optItMethod[k]->isChecked())
      values.method = static_cast<int>(k);
  for (std::size_t n = 1; n < chkIterate.size(); ++n)
    values.chkIterate[n] = chkIterate[n]->isChecked();
  for (std::size_t index = 0; index < txtInData.size(); ++index)
    if (txtInData[index] != nullptr)
      values.txtInData[index] = Bytes(txtInData[index]->text());
  for (int row = 0; row < lstFacilities->count(); ++row)
    values.facilities_selected.push_back(lstFacilities->item(row)->isSelected());
  for (int row = 0; row < lstScats->count(); ++row) {
    values.scats.push_back(Bytes(lstScats->item(row)->text()));
    values.scats_selected.push_back(lstScats->item(row)->isSelected());
  }
  return values;
}

bool frmIteration::CommitSettings() {
  SharedState& shared = Shared();
  IterationCommitContext context;
  context.navaid_type = shared.udtScenario.NavaidType;
  context.facility_catalogue_count =
      IsLocalizerKind(context.navaid_type) ? shared.bytLocArrayCount : shared.bytGsArrayCount;
  context.feet_per_unit =
      shared.udtRunSettings.dblFeetPerUnit == 0 ? 1 : shared.udtRunSettings.dblFeetPerUnit;
  context.app_path = shared.strAppPath;
  context.delimiter = strDelim;
  if (chkIterate[10]->isChecked() && !chkIterate[9]->isChecked())
    context.table = MainTableRows();
  PanelScatterRanges panel = PanelRanges();
  if (const std::optional<std::string> refused =
          ApplyIterationSettings(Values(), context, shared.udtIterSettings, panel)) {
    platform::ShowMessageBox(*refused, kTitle, MessageBoxIcon::Exclamation);
    return false;
  }
  committed_ = true;
  ApplyPanelRanges(panel);
  return true;
}

void frmIteration::cmdOK_Click() {
  if (!CommitSettings())
    return;
  RedrawPlanView();
  accept();
}

void frmIteration::cmdCancel_Click() { reject(); }

void frmIteration::RestoreClickedBits() {
  SharedState& shared = Shared();
  IterSettings& settings = shared.udtIterSettings;
  settings.bytItParamMask = kept_param_mask_;
  // Only the bits the clicks write go back: the DU dialog's OK stands on its own.
  settings.intItOptions = static_cast<int16_t>((settings.intItOptions & ~kClickedOptions) |
                                               (kept_options_ & kClickedOptions));
  settings.intScatRefBits = static_cast<int16_t>((settings.intScatRefBits & ~kClickedRefBits) |
                                                 (kept_ref_bits_ & kClickedRefBits));
  shared.udtPlotSettings.bytCritPlotRebuild = kept_crit_rebuild_;
}

void frmIteration::done(int result) {
  if (!committed_)
    RestoreClickedBits();
  QDialog::done(result);
  // The plan follows the records once more as the window goes, whichever way it went. Not in
  // the destructor: the main window may be taking its children down by then.
  RedrawPlanView();
}

void frmIteration::cmdTutorial_Click() { ShowFlightPlot(this, false); }

void frmIteration::Command1_Click() { SaveDialogIterationSet(*this, 1); }

void frmIteration::cmdIterateDU_Click() {
  ShowDuIterationDialog(this);
  const IterSettings& settings = Shared().udtIterSettings;
  chkIterate[11]->setChecked((settings.intItOptions & (4096 | 8192)) != 0 ||
                             (settings.intScatRefBits & 64) != 0);
}

void frmIteration::Command2_Click() {
  if (TheMainFrame.Installed())
    ShowTrackEditor(TheMainFrame().Window());
  const std::string& track = Shared().strTrackFile;
  std::error_code error;
  if (track.empty() || !fs::is_regular_file(ResolveCaseInsensitive(track), error))
    return;
  chkIterate[12]->setChecked(true);
  ChangeBit(Shared().udtIterSettings.intItOptions, kBitDynamic, 1);
}

bool frmIteration::CorrectIncrementBox(int index) {
  const auto text = [this](int at) {
    return Bytes(txtInData[static_cast<std::size_t>(at)]->text());
  };
  const IncrementResult result = CorrectIncrement(text(index - 2), text(index - 1), text(index));
  if (result.bad_box >= 0) {
    const int bad = index - 2 + result.bad_box;
    if (bad != index) // the start or stop box says so itself when it is left
      return true;
    platform::ShowMessageBox(NotANumberText(text(bad), "\"Increment :\""), kTitle,
                             MessageBoxIcon::Exclamation);
    return false;
  }
  txtInData[static_cast<std::size_t>(index)]->setText(Text(result.text));
  return true;
}

bool frmIteration::txtInData_LostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  box->setText(Text(WithLocaleSeparators(Bytes(box->text()), DecimalIsPoint())));
  bool fine = true;
  if (IsIncrementBox(index)) {
    fine = CorrectIncrementBox(index);
  } else if (const std::optional<double> value = RangeBoxNumber(Bytes(box->text()))) {
    box->setText(Text(FormatWithPattern(*value, "####0.00")));
  } else {
    const char* role =
        index == 22 ? "Iteration Rotation Angle" : (index % 3 == 1 ? "Start :" : "Stop :");
    std::string where = "\"";
    where.append(role).append("\"");
    platform::ShowMessageBox(NotANumberText(Bytes(box->text()), where), kTitle,
                             MessageBoxIcon::Exclamation);
    fine = false;
  }
  RedrawPlanView();
  return fine;
}

bool frmIteration::txtInData_KeyDown(int index, int key, const QString& text) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  const bool letter = key == Qt::Key_F || key == Qt::Key_M || key == Qt::Key_N;
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (!letter && !enter)
    return false;
  if (letter) {
    std::string typed = Bytes(box->text() + text);
    ConvertLengthText(typed, LengthTarget(Shared().udtRunSettings.bytDistUnits));
    box->setText(Text(typed));
  }
  if (IsIncrementBox(index) && !CorrectIncrementBox(index))
    return true;
  focusNextChild();
  return true;
}

bool frmIteration::eventFilter(QObject* watched, QEvent* event) {
  if (GridEvent(watched, event))
    return true;
  for (std::size_t index = 0; index < txtInData.size(); ++index) {
    QLineEdit* box = txtInData[index];
    if (box == nullptr || watched != box)
      continue;
    const int at = static_cast<int>(index);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      FollowEntryBoxFocus(*this, *box, *event, [this, at] { return txtInData_LostFocus(at); });
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        break;
      if (txtInData_KeyDown(at, key->key(), key->text()))
        return true;
      // Boxes 1 to 21 take the digits, "," "-" "." "/" and Backspace only.
      const QString typed = key->text();
      const char16_t code = typed.isEmpty() ? 0 : typed[0].unicode();
      if (at <= 21 && code >= 32 && code != 127 && (code < 44 || code > 57))
        return true;
      break;
    }
    default:
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ShowIterationSetupWindow() {
  QPointer<frmIteration>& dialog = OpenDialog();
  if (dialog.isNull()) {
    QWidget* parent = TheMainFrame.Installed() ? &TheMainFrame().Window() : nullptr;
    dialog = new frmIteration(parent);
  }
  platform::ShowModeless(*dialog);
  dialog->activateWindow();
}

std::array<bool, 7> frmIteration::GridParameterChecks() const {
  std::array<bool, 7> checked{};
  for (std::size_t k = 0; k < kGridParameters.size(); ++k)
    checked[k] = chkIterate[static_cast<std::size_t>(kGridParameters[k].box)]->isChecked();
  return checked;
}

GridRangeTexts frmIteration::RangeOf(int parameter) const {
  const int first = kGridParameters[static_cast<std::size_t>(parameter)].first_entry;
  const auto text = [this](int index) {
    return Bytes(txtInData[static_cast<std::size_t>(index)]->text());
  };
  return {text(first), text(first + 1), text(first + 2)};
}

void frmIteration::Refuse(const std::optional<std::string>& refusal) {
  if (refusal)
    platform::ShowMessageBox(*refusal, kTitle, MessageBoxIcon::Exclamation);
}

void frmIteration::cmdFill_Click(int column) {
  grdCust->SetRedraw(false);
  const std::optional<std::string> refusal = FillColumn(
      CellsOf(*grdCust), column,
      [&] {
        const std::optional<int> parameter = ParameterOfHeader(grdCust->TextMatrix(0, column));
        return parameter ? RangeOf(*parameter) : GridRangeTexts{};
      }(),
      grdCust->Row(), grdCust->RowSel());
  grdCust->SetRedraw(true);
  Refuse(refusal);
}

namespace {
int ChosenParameter(const QListWidget& list) {
  const QList<QListWidgetItem*> chosen = list.selectedItems();
  return chosen.isEmpty() ? -1 : list.row(chosen.front());
}
} // namespace

void frmIteration::cmdBind_Click() { FillChosenPair(BindColumns); }

void frmIteration::cmdCycle_Click() { FillChosenPair(CycleColumns); }

// Bind and Cycle fill the columns of the two parameters chosen in the lists, or refuse.
void frmIteration::FillChosenPair(PairFill fill) {
  const int first = ChosenParameter(*lstBindX);
  const int second = ChosenParameter(*lstBindY);
  if (first < 0 || second < 0)
    return;
  grdCust->SetRedraw(false);
  const std::optional<std::string> refusal =
      fill(CellsOf(*grdCust), first, RangeOf(first), second, RangeOf(second));
  grdCust->SetRedraw(true);
  Refuse(refusal);
}

void frmIteration::Clear_Click() {
  if (!platform::ShowYesNoMessageBox("Clear Grid?", "Warning"))
    return;
  grdCust->clearContents();
  BuildGridHeaders(*this);
}

void frmIteration::cmdSave_Click() {
  platform::FileDialogRequest request;
  request.filter = "*.sci|*.sci";
  request.save = true;
  const std::optional<std::string> path = platform::AskFileName(this, request);
  if (!path || path->empty())
    return;
  const double feet =
      Shared().udtRunSettings.dblFeetPerUnit == 0 ? 1 : Shared().udtRunSettings.dblFeetPerUnit;
  const CustomGridFileText file = ComposeCustomGridFile(CellsOf(*grdCust), feet);
  if (!file.refusal.empty())
    return Refuse(file.refusal + " The grid was not saved.");
  std::string error;
  if (!WriteFileAtomically(fs::path(*path), file.bytes, error))
    Refuse("The grid could not be saved to " + *path + ": " + error);
}

void frmIteration::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.filter = "*.sci|*.sci";
  request.must_exist = true;
  const std::optional<std::string> path = platform::AskFileName(this, request);
  for (const GridParameter& parameter : kGridParameters)
    chkIterate[static_cast<std::size_t>(parameter.box)]->setChecked(false);
  std::error_code error;
  if (!path || path->empty() || !fs::is_regular_file(ResolveCaseInsensitive(*path), error))
    return;
  const double feet =
      Shared().udtRunSettings.dblFeetPerUnit == 0 ? 1 : Shared().udtRunSettings.dblFeetPerUnit;
  const std::optional<std::string> bytes = ReadWholeFile(ResolveCaseInsensitive(*path));
  const CustomGridFile file = bytes ? ParseCustomGridFile(*bytes, feet)
                                    : CustomGridFile{"The file cannot be read.", {}, {}};
  if (!file.refusal.empty())
    return Refuse(*path + ": " + file.refusal);
  for (std::size_t k = 0; k < kGridParameters.size(); ++k)
    if (file.checked[k])
      chkIterate[static_cast<std::size_t>(kGridParameters[k].box)]->setChecked(true);
  grdCust->SetRedraw(false);
  grdCust->clearContents();
  BuildGridHeaders(*this);
  const GridCellAccess cells = CellsOf(*grdCust);
  WriteCustomGridRows(file, cells);
  grdCust->SetRedraw(true);
}

void frmIteration::grdCust_KeyPress(int key, const QString& text) {
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  intEditRow = grdCust->Row();
  intEditCol = grdCust->Col();
  if (txtData->isVisible()) {
    if (!enter)
      txtData->setText(txtData->text() + text);
    return;
  }
  const QRect cell = grdCust->visualRect(grdCust->model()->index(intEditRow, intEditCol));
  txtData->setGeometry(cell);
  txtData->setVisible(true);
  txtData->setFocus();
  const QString current = Text(grdCust->TextMatrix(intEditRow, intEditCol));
  if (current.isEmpty()) {
    if (txtData->text().isEmpty() && !enter)
      txtData->setText(text);
  } else if (enter) {
    txtData->setText(current);
    txtData->selectAll();
  } else {
    txtData->setText(text);
  }
  if (!(enter && !current.isEmpty()))
    txtData->setCursorPosition(static_cast<int>(txtData->text().size()));
}

void frmIteration::txtData_Commit() {
  std::string text = Bytes(txtData->text());
  NormalizeDecimal(text);
  if (text.find_first_of("+-", 1) != std::string::npos || text.find('*') != std::string::npos) {
    std::string result;
    ParseValueExpression(text, result);
    text = result;
  }
  if (grdCust->Col() != 0)
    grdCust->SetTextMatrix(intEditRow, intEditCol, text);
  txtData_Cancel();
  const SharedState& shared = Shared();
  std::string cell = grdCust->TextMatrix(grdCust->Row(), grdCust->Col());
  try {
    ParseLengthWithUnit(cell, shared.udtRunSettings.bytDistUnits + 1, shared.udtScenario,
                        shared.udtRunSettings);
    grdCust->SetTextMatrix(grdCust->Row(), grdCust->Col(), cell);
  } catch (const std::exception&) {
    // Text that is no length stays as typed; Save and the writer name it.
  }
  const int row = grdCust->Row();
  const int col = grdCust->Col();
  if (col >= 1 && col <= 6) {
    grdCust->SetCurrentCell(row, col + 1);
  } else if (row == 100) {
    grdCust->SetCurrentCell(row, 6);
    return;
  } else if (row < kCustomGridLastRow) {
    grdCust->SetCurrentCell(row + 1, 1);
  }
  grdCust->setFocus();
}

void frmIteration::txtData_Cancel() {
  // The grid takes the focus first: a hidden focus widget hands it on as a Tab would, and
  // the grid would move its cursor for that Tab.
  if (txtData->hasFocus())
    grdCust->setFocus(Qt::OtherFocusReason);
  txtData->setVisible(false);
  txtData->clear();
}

void frmIteration::grdCust_Click() {
  if (!txtData->isVisible())
    return;
  grdCust->SetTextMatrix(intEditRow, intEditCol, Bytes(txtData->text()));
  txtData_Cancel();
}

bool frmIteration::grdCust_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  const int row = grdCust->Row();
  const GridCellAccess cells = CellsOf(*grdCust);
  if (key == Qt::Key_Insert) {
    Refuse(InsertGridRow(cells, row));
  } else if (key == Qt::Key_Delete && (modifiers & Qt::ShiftModifier)) {
    DeleteGridRow(cells, row);
  } else if (key == Qt::Key_Delete) {
    if (grdCust->Col() >= 1)
      grdCust->SetTextMatrix(row, grdCust->Col(), "");
  } else {
    return false;
  }
  return true;
}

bool frmIteration::GridEvent(QObject* watched, QEvent* event) {
  if (watched == txtData && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      txtData_Commit();
      return true;
    }
    if (key == Qt::Key_Escape) {
      txtData_Cancel();
      grdCust->setFocus();
      return true;
    }
    return false;
  }
  if (watched == grdCust->viewport() && event->type() == QEvent::MouseButtonPress) {
    grdCust_Click();
    return false;
  }
  if (watched != grdCust || event->type() != QEvent::KeyPress)
    return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (grdCust_KeyDown(key->key(), key->modifiers()))
    return true;
  if (key->modifiers() & Qt::ControlModifier)
    return false; // Ctrl+C copies, as the grid does
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (!enter && (key->text().isEmpty() || key->text()[0].unicode() < 32))
    return false; // arrows and the like move the cursor
  if (grdCust->Row() < 1 || grdCust->Col() < 1)
    return true;
  grdCust_KeyPress(key->key(), key->text());
  return true;
}

void BuildGridHeaders(frmIteration& dialog) {
  platform::FlexGrid& grid = *dialog.grdCust;
  grid.SetRedraw(false);
  grid.SetCols(kCustomGridCols);
  grid.SetRows(kCustomGridRows);
  for (int row = 1; row <= 99; ++row)
    grid.SetTextMatrix(row, 0, FormatWithPattern(row, "###"));
  const std::array<std::string, 7> headers = GridHeaders(dialog.GridParameterChecks());
  const bool open = dialog.optItMethod[0]->isChecked();
  for (int column = 1; column < kCustomGridCols; ++column) {
    const std::string& header = headers[static_cast<std::size_t>(column - 1)];
    grid.SetTextMatrix(0, column, header);
    dialog.cmdFill[static_cast<std::size_t>(column - 1)]->setVisible(!header.empty() && !open);
  }
  grid.SetRedraw(true);
}

void SaveDialogIterationSet(frmIteration& dialog, int /*mode*/) {
  SharedState& shared = Shared();
  platform::FileDialogRequest request;
  request.file_name = shared.strCurrentDatFile.empty() ? "*.dat" : shared.strCurrentDatFile;
  request.filter = "*.dat|*.dat";
  request.save = true;
  const std::optional<std::string> chosen = platform::AskFileName(&dialog, request);
  if (!chosen)
    return;
  std::string name = !chosen->empty() && chosen->front() == '*' ? std::string() : *chosen;
  std::error_code error;
  if (!name.empty() && fs::exists(ResolveCaseInsensitive(name), error) && !FileOverwriteConfirmed())
    name.clear();
  if (ThePanel.Installed())
    ThePanel().GetValues(0);
  if (!name.empty()) {
    shared.strDataDir = FolderFromPath(name);
    shared.strCurrentDatFile = name;
    if (dialog.CommitSettings())
      WriteDialogIterationSet(dialog, shared.strCurrentDatFile);
  }
  MessageForm().Unload();
}

void WriteDialogIterationSet(frmIteration& dialog, std::string& strDatFile) {
  SharedState& shared = Shared();
  const IterSettings& settings = shared.udtIterSettings;
  DialogIterationInput input;
  input.options = settings.intItOptions;
  for (int k = 1; k <= settings.intItFacTypes[0] && k <= 50; ++k)
    input.facility_types.push_back(settings.intItFacTypes[k]);
  input.scat_count = settings.bytItScatCount;
  input.delimiter = settings.strSecondaryDelimiter.Trimmed();
  input.navaid_type = shared.udtScenario.NavaidType;
  input.array_code = shared.udtScenario.ArrayCode;
  input.run_type = shared.udtRunSettings.bytRunType;
  input.feet_per_unit = shared.udtRunSettings.dblFeetPerUnit;
  input.loc_arrays = &shared.strLocArrayList;
  input.gs_arrays = &shared.strGsArrayList;
  input.study_file = strDatFile;
  input.list_folder = FolderFromPath(shared.strCurrentDatFile);
  input.case_folder = (settings.intItOptions & 64) != 0
                          ? ResolveInFolder(shared.strAppPath, "scratch").string() + "/"
                          : shared.strDataDir + "/";
  input.use_text = ThePanel.Installed() ? ThePanel().FieldText(BoxAt(25)) : std::string("all");
  if (input.scat_count > 0)
    input.scat_list = ReadWholeFile(ScatListPath(shared.strAppPath));
  const DialogIterationSet set = FormDialogIterationSet(CellsOf(*dialog.grdCust), input);
  if (!set.refusal.empty()) {
    platform::ShowMessageBox(set.refusal + " No study was written.", kTitle,
                             MessageBoxIcon::Exclamation);
    return;
  }
  // A list of its header alone runs nothing: the cases of "Iterate" are the grid's rows.
  if (set.cases.empty()) {
    platform::ShowMessageBox(
        "The custom grid holds no case, so \"Iterate\" wrote nothing.\n\n\"Iterate\" writes "
        "one case per row of the grid: choose \"Custom\" or \"Bind/Cycle Two Parameters\" and "
        "fill the grid (Fill, Bind, Cycle or Load). To write the study from the Start, Stop and "
        "Increment boxes instead, press OK and use File > Save Iterative.",
        kTitle, MessageBoxIcon::Information);
    return;
  }
  {
    std::vector<std::string> paths;
    for (const DialogIterationCase& item : set.cases)
      paths.push_back(item.path);
    const CaseFileOwners owners = FindCaseFileOwners(paths, set.list_path);
    if (!owners.cases.empty() &&
        !platform::ShowYesNoMessageBox(CaseFileOwnersQuestion(owners, set.list_path), kTitle))
      return;
  }
  QWidget& main = TheMainFrame.Installed() ? TheMainFrame().Window() : *dialog.parentWidget();
  for (const DialogIterationCase& item : set.cases) {
    MessageForm().Edit([&](MessageDialogState& message) {
      message.lblmessage[1] = FileNameFromPath(item.path, 0);
    });
    platform::LetEventsRun();
    // The writer reports its own failures; the study goes on with the next case.
    WriteDatFile(main, item.path, item.steps);
  }
  std::string failure;
  if (!WriteFileAtomically(set.list_path, IterationListBytes(set.list_lines), failure)) {
    platform::ShowMessageBox("The iteration list " + set.list_path +
                                 " could not be written: " + failure,
                             kTitle, MessageBoxIcon::Exclamation);
    return;
  }
  strDatFile = set.list_path;
}

} // namespace tessaly
