/*
 * Presents the program's general options in one modal dialog and runs a file clean-up from it.
 * Settings travel as an OtherParamsForm: ShowOtherParameters copies one from the shared state into
 * the controls, and on OK FormFromControls builds one that is checked and saved. A few controls
 * write to the shared state as soon as they change. The clean-up runs inside the button's click
 * handler and lets events through while it works, so running_ and stop_requested_ guard the
 * handlers that can be entered meanwhile. How the dialog ended is left for others as a "Y" or "N"
 * in the main mailbox.
 */
#include "studies/frmOtherParameters.h"

#include <filesystem>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "common/bit_helpers.h"
#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "panel/panel_link.h"
#include "platform/folder_lists.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/named_controls.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "scenario/files/other_params_block.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "studies/study_dialog_look.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kWhite = 0xFFFFFF;

QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

QCheckBox* Check(const QString& name, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  return box;
}

QRadioButton* Option(const QString& name, const QString& caption) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  return option;
}

QLabel* Label(const QString& text) { return new QLabel(text); }

// Setting the layout makes the widgets in it children of the group. Option buttons exclude one
// another only among siblings, so giving each set its own group keeps the designator, move
// reference and output choices independent.
QGroupBox* Group(const QString& title, QLayout* layout) {
  auto* group = new QGroupBox(title);
  group->setLayout(layout);
  return group;
}

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }

// ConvertLengthText numbers kilometres 3; the display unit numbers them 4.
int LengthTarget(uint8_t dist_units) { return dist_units == 4 ? 3 : dist_units; }

// Changes only the background role in a copy of the box's palette, so its other colours stay.
void PaintBox(QWidget& box, uint32_t colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, platform::ToQColor(colour));
  box.setPalette(palette);
}

} // namespace

frmOtherParameters::frmOtherParameters(QWidget* parent) : QDialog(parent) {
  setObjectName("frmOtherParameters");
  setWindowTitle("Other Parameters");
  setModal(true);
  PaintDialogBlue(*this);

  lblTitle = platform::NamedLabel("lblTitle", "Iteration Options");
  QFont title_font = lblTitle->font();
  title_font.setPointSize(title_font.pointSize() + 4);
  title_font.setBold(true);
  lblTitle->setFont(title_font);
  lblTitle->setAlignment(Qt::AlignCenter);

  // 1. and 2.: the iteration list and the runs.
  auto* write_as = new QVBoxLayout();
  optItOutput[0] = Option(Indexed("optItOutput", 0), ".ITL For use with Veltrane");
  optItOutput[1] = Option(Indexed("optItOutput", 1), ".BAT for use with Lanvik");
  write_as->addWidget(optItOutput[0]);
  write_as->addWidget(optItOutput[1]);
  constexpr const char* kColumns[] = {"Filename", "Run Type", "Fac.Move", "Scat.Move"};
  auto* columns = new QHBoxLayout();
  // These four are hidden and disabled, yet still part of the form: loading sets them and saving
  // reads them back.
  for (int k = 0; k < 4; ++k) {
    chkOption[static_cast<std::size_t>(k)] = Check(Indexed("chkOption", k), kColumns[k]);
    chkOption[static_cast<std::size_t>(k)]->setChecked(true);
    chkOption[static_cast<std::size_t>(k)]->setEnabled(false);
    chkOption[static_cast<std::size_t>(k)]->setVisible(false);
    columns->addWidget(chkOption[static_cast<std::size_t>(k)]);
  }
  write_as->addLayout(columns);
  auto* running = new QVBoxLayout();
  chkOption[4] = Check(Indexed("chkOption", 4), "Put iteration files in scratch directory");
  // Visible but not for the user to change; its tick comes from the loaded form.
  chkOption[4]->setEnabled(false);
  chkEraseScratchFiles = Check("chkEraseScratchFiles", "Erase scratch files");
  chkEraseDATFiles = Check("chkEraseDATFiles", "Erase iterative .DAT and .PTS files");
  chkEraseDATFiles->setEnabled(false);
  chkEraseDATFiles->setVisible(false);
  chkShowItOnGraph = Check("chkShowItOnGraph", "Show Iter. Steps on Main Window Graph");
  for (QWidget* box :
       {static_cast<QWidget*>(chkOption[4]), static_cast<QWidget*>(chkEraseScratchFiles),
        static_cast<QWidget*>(chkEraseDATFiles), static_cast<QWidget*>(chkShowItOnGraph)})
    running->addWidget(box);

  // Analysis options.
  auto* analysis = new QGridLayout();
  chkZone3Old = Check("chkZone3Old", "Don't Use OLD Halvor Zone 3 Analysis");
  // Hidden as well, but its value still goes through load and save.
  chkZone3Old->setVisible(false);
  chkICAOTolerances = Check("chkICAOTolerances", "Use ICAO Tolerances (No Zone 4 for Cat II Loc)");
  chkLDA = Check("chkLDA", "Analyze Localizer as an LDA");
  chkRestrictAnalysis = Check("chkRestrictAnalysis", "Restrict Analysis to Between");
  // There is no box 2, so its entry stays null and any loop over txtInData has to test for that.
  // The boxes are made here together because the groups further down each take some of them.
  for (int index = 0; index < 10; ++index) {
    if (index == 2)
      continue;
    auto* box = new QLineEdit();
    box->setObjectName(Indexed("txtInData", index));
    box->installEventFilter(this);
    txtInData[static_cast<std::size_t>(index)] = box;
  }
  txtInData[6]->setText("4.0");
  txtInData[7]->setText("4.0");
  // Disabled to match the unticked chkRestrictAnalysis, whose signal comes only when it changes.
  txtInData[6]->setEnabled(false);
  txtInData[7]->setEnabled(false);
  txtInData[6]->setFixedWidth(70);
  txtInData[7]->setFixedWidth(70);
  lblRestrict = platform::NamedLabel("lblRestrict", "ft");
  lblRestrict2 = platform::NamedLabel("lblRestrict2", "ft");
  chkStartPtB = Check("chkStartPtB", "Alignment measured (Pt.B) to (Pt.B + 1nmi)");
  chkZeroAlignmentRef = Check("chkZeroAlignmentRef", "Always Use 0uA for Alignment Reference");
  analysis->addWidget(chkZone3Old, 0, 0, 1, 5);
  analysis->addWidget(chkICAOTolerances, 1, 0, 1, 5);
  analysis->addWidget(chkLDA, 2, 0, 1, 5);
  analysis->addWidget(chkRestrictAnalysis, 3, 0, 1, 5);
  analysis->addWidget(txtInData[6], 4, 0);
  analysis->addWidget(lblRestrict, 4, 1);
  analysis->addWidget(Label("and"), 4, 2);
  analysis->addWidget(txtInData[7], 4, 3);
  analysis->addWidget(lblRestrict2, 4, 4);
  analysis->addWidget(chkStartPtB, 5, 0, 1, 5);
  analysis->addWidget(chkZeroAlignmentRef, 6, 0, 1, 5);

  // Runway data.
  auto* runway = new QGridLayout();
  // The unit texts given here are provisional; loading replaces them according to the distance
  // unit.
  lblWidthUnit = platform::NamedLabel("lblWidthUnit", "ft");
  lblLengthUnit = platform::NamedLabel("lblLengthUnit", "ft");
  lblPTCUnit = platform::NamedLabel("lblPTCUnit", "ft");
  runway->addWidget(Label("Rwy Heading: :"), 0, 0);
  runway->addWidget(txtInData[3], 0, 1);
  runway->addWidget(Label("deg"), 0, 2);
  runway->addWidget(Label("Rwy Width :"), 1, 0);
  runway->addWidget(txtInData[4], 1, 1);
  runway->addWidget(lblWidthUnit, 1, 2);
  runway->addWidget(Label("Rwy Length :"), 2, 0);
  runway->addWidget(txtInData[8], 2, 1);
  runway->addWidget(lblLengthUnit, 2, 2);
  runway->addWidget(Label("ILS PT C :"), 3, 0);
  runway->addWidget(txtInData[9], 3, 1);
  runway->addWidget(lblPTCUnit, 3, 2);
  auto* designators = new QHBoxLayout();
  designators->addWidget(Label("Desig:"));
  constexpr const char* kDesignators[] = {"none", "R", "L", "C"};
  for (int k = 0; k < 4; ++k) {
    optDesig[static_cast<std::size_t>(k)] = Option(Indexed("optDesig", k), kDesignators[k]);
    designators->addWidget(optDesig[static_cast<std::size_t>(k)]);
  }
  // Done before the signal is connected, so this default does not overwrite the stored designator.
  optDesig[0]->setChecked(true);
  runway->addLayout(designators, 4, 0, 1, 3);

  // Scatterer options.
  auto* scatterers = new QVBoxLayout();
  scatterers->addWidget(Label("Selection"));
  chkShowAllScats = Check("chkShowAllScats", "Show ALL Scatterers Found");
  scatterers->addWidget(chkShowAllScats);
  scatterers->addWidget(Label("regardless of associated navaid"));
  auto* reference = new QGridLayout();
  constexpr const char* kReferences[] = {"Scat (0,0)", "Top Left", "Top",   "Top Right",
                                         "Left",       "Center",   "Right", "Bot Left",
                                         "Bottom",     "Bot Right"};
  // Option 0 spans the top row and the other nine form a 3 by 3 grid below it. For k = 6, row 1 +
  // 5 / 3 = 2 and column 5 % 3 = 2 put "Right" at the right end of the middle row.
  for (int k = 0; k < 10; ++k) {
    optScatRef[static_cast<std::size_t>(k)] = Option(Indexed("optScatRef", k), kReferences[k]);
    if (k == 0)
      reference->addWidget(optScatRef[0], 0, 0, 1, 3, Qt::AlignHCenter);
    else
      reference->addWidget(optScatRef[static_cast<std::size_t>(k)], 1 + (k - 1) / 3, (k - 1) % 3);
  }
  optScatRef[0]->setChecked(true);
  auto* move_reference = Group("Move Reference", reference);
  scatterers->addWidget(move_reference);

  // Viewing.
  auto* viewing = new QGridLayout();
  chkPlotStyle = Check("chkPlotStyle", "Draw Dark on White");
  chkShowCompass = Check("chkShowCompass", "Show Compass Rose");
  chkShowAxisLegend = Check("chkShowAxisLegend", "Show Axis Legend");
  chkShowDirLine = Check("chkShowDirLine", "Show green 'Direction-to-Array' line");
  chkShowRWYLoc = Check("chkShowRWYLoc", "Show Runway and System");
  chkShowArrows = Check("chkShowArrows", "Show illumination arrows      Size:");
  slidArrow = new QSlider(Qt::Horizontal);
  slidArrow->setObjectName("slidArrow");
  // The range has to be set before the value, because a slider clamps its value to the range it
  // has at that moment.
  slidArrow->setRange(kArrowSliderMin, kArrowSliderMax);
  slidArrow->setValue(kArrowSliderLayout);
  slidArrow->setMinimumWidth(100);
  int row = 0;
  for (QCheckBox* box :
       {chkPlotStyle, chkShowCompass, chkShowAxisLegend, chkShowDirLine, chkShowRWYLoc})
    viewing->addWidget(box, row++, 0, 1, 2);
  viewing->addWidget(chkShowArrows, row, 0);
  viewing->addWidget(slidArrow, row, 1);

  // Other options.
  auto* other = new QGridLayout();
  other->addWidget(Label("Secondary File Delimiter: "), 0, 0);
  auto* delimiter = new QHBoxLayout();
  delimiter->addWidget(Label("\""));
  txtInData[5]->setText("XXXXX");
  txtInData[5]->setFixedWidth(60);
  delimiter->addWidget(txtInData[5]);
  delimiter->addWidget(Label("\""));
  delimiter->addStretch();
  other->addLayout(delimiter, 0, 1);
  chkShowToolTip = Check("chkShowToolTip", "Show Mouse-Over Tool Tips");
  other->addWidget(chkShowToolTip, 1, 0, 1, 2);
  auto* scale = new QHBoxLayout();
  auto* scale_caption = Label("Scale :");
  auto* scale_u = Label("u");
  auto* scale_equals = Label("=");
  auto* scale_ft = Label("ft");
  // The scale line stays hidden, but its two boxes still carry their values from load to save.
  // Widgets hidden explicitly do not appear when the dialog is shown.
  for (QWidget* part : {static_cast<QWidget*>(scale_caption), static_cast<QWidget*>(txtInData[0]),
                        static_cast<QWidget*>(scale_u), static_cast<QWidget*>(scale_equals),
                        static_cast<QWidget*>(txtInData[1]), static_cast<QWidget*>(scale_ft)}) {
    part->setVisible(false);
    scale->addWidget(part);
  }
  other->addLayout(scale, 2, 0, 1, 2);

  // File maintenance.
  auto* maintenance = new QGridLayout();
  chkDir = Check("chkDir", "Directory other than Scratch Directory");
  chkDir->setChecked(true);
  Drive1 = new platform::DriveListBox();
  Drive1->setObjectName("Drive1");
  Dir1 = new platform::DirListBox();
  Dir1->setObjectName("Dir1");
  Dir1->setMinimumHeight(90);
  chkItFilesOnly = Check("chkItFilesOnly", "Erase only iterative files (marked by \"_\" )");
  chkItFilesOnly->setChecked(true);
  chkDoubleCheck = Check("chkDoubleCheck", "Double-check by reading first line (longer!)");
  chkDoubleCheck->setChecked(true);
  constexpr const char* kTypes[] = {".DAT", ".PTS", ".FLD", ".OUT"};
  auto* types = new QHBoxLayout();
  for (int k = 0; k < 4; ++k) {
    // All file types start ticked. The maintenance controls are not part of the saved form, so
    // these defaults return each time the dialog is opened.
    chkEraseType[static_cast<std::size_t>(k)] = Check(Indexed("chkEraseType", k), kTypes[k]);
    chkEraseType[static_cast<std::size_t>(k)]->setChecked(true);
    types->addWidget(chkEraseType[static_cast<std::size_t>(k)]);
  }
  chkRecurse = Check("chkRecurse", "Recurse 1 directory level");
  chkRecurse->setChecked(true);
  lblStatus = platform::NamedLabel("lblStatus", "Status: Idle");
  Command1 = platform::NamedButton("Command1", "Go");
  maintenance->addWidget(chkDir, 0, 0, 1, 2);
  maintenance->addWidget(Drive1, 1, 0, 1, 2);
  maintenance->addWidget(Dir1, 2, 0, 1, 2);
  maintenance->addWidget(chkItFilesOnly, 3, 0, 1, 2);
  maintenance->addWidget(chkDoubleCheck, 4, 0, 1, 2);
  maintenance->addLayout(types, 5, 0, 1, 2);
  maintenance->addWidget(chkRecurse, 6, 0, 1, 2);
  maintenance->addWidget(lblStatus, 7, 0);
  maintenance->addWidget(Command1, 7, 1);

  cmdOK = platform::NamedButton("cmdOK", "OK");
  cmdCancel = platform::NamedButton("cmdCancel", "Cancel");
  for (QPushButton* button : {Command1, cmdOK, cmdCancel})
    button->setPalette(QPalette());

  auto* left = new QVBoxLayout();
  left->addWidget(Group("1. Write Iteration File as:", write_as));
  left->addWidget(Group("2. When Running:", running));
  left->addWidget(Group("Analysis Options", analysis));
  left->addStretch();
  auto* middle = new QVBoxLayout();
  middle->addWidget(Group("Runway Data", runway));
  middle->addWidget(Group(" Scatterer Options", scatterers));
  middle->addWidget(Group("Viewing", viewing));
  middle->addStretch();
  auto* right = new QVBoxLayout();
  right->addWidget(Group("Other Options", other));
  right->addWidget(Group("File Maintenance", maintenance));
  right->addStretch();
  auto* columns_row = new QHBoxLayout();
  columns_row->addLayout(left);
  columns_row->addLayout(middle);
  columns_row->addLayout(right);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addLayout(columns_row);
  layout->addLayout(buttons);

  // Setting a box or option in code has the effects of a click, as in the load below.
  for (int k = 0; k < 4; ++k)
    connect(optDesig[static_cast<std::size_t>(k)], &QRadioButton::toggled, this, [k](bool on) {
      // The button going off also sends this signal, and without the test it could overwrite the
      // new letter with the old one. The letter goes into the shared settings at once, not on OK.
      if (on)
        Shared().udtPlotSettings.strRwyDesig = DesignatorLetter(k);
    });
  // Writes straight to the shared view bits on each change, without waiting for OK.
  connect(chkShowItOnGraph, &QCheckBox::toggled, this,
          [](bool on) { ChangeBit(Shared().udtIterSettings.lngViewBits, 2, on ? 1 : 0); });
  connect(chkRestrictAnalysis, &QCheckBox::toggled, this, [this](bool on) {
    txtInData[6]->setEnabled(on);
    txtInData[7]->setEnabled(on);
  });
  // Covers changes only; the state at the start is set by ShowOtherParameters.
  connect(chkShowArrows, &QCheckBox::toggled, slidArrow, &QSlider::setEnabled);
  connect(chkDir, &QCheckBox::toggled, this, [this] { chkDir_Click(); });
  // A change of drive moves the folder list along with it.
  connect(Drive1, &platform::DriveListBox::DriveChanged, Dir1, &platform::DirListBox::SetPath);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  SetNavaidOptions();
  // Loading comes last, when all controls exist and their signals are connected, so the ticks it
  // sets also switch the controls that depend on them.
  ShowOtherParameters();
}

void frmOtherParameters::SetNavaidOptions() {
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  // VOR and TACAN are treated alike: the restriction gets its own caption, the unit labels beside
  // its limits disappear, and the two alignment options are disabled.
  const bool vor = navaid == kNavaidVor || navaid == kNavaidTacan;
  if (vor)
    chkRestrictAnalysis->setText("Only Analyze  VOR  Between");
  chkStartPtB->setEnabled(!vor);
  chkZeroAlignmentRef->setEnabled(!vor);
  lblRestrict->setVisible(!vor);
  lblRestrict2->setVisible(!vor);
  // Only a localizer is judged as an LDA: the offset bit on any other kind names no navaid.
  chkLDA->setEnabled(navaid == kNavaidLocalizer || navaid == kNavaidOffsetLocalizer);
}

void frmOtherParameters::ShowOtherParameters() {
  SharedState& shared = Shared();
  // The whole form is taken before any control is touched. Some of the setChecked calls below
  // write to the shared state through their signals, and this way they cannot alter what is still
  // to be loaded.
  const OtherParamsForm form = tessaly::ShowOtherParameters(shared);
  chkZone3Old->setChecked(form.chkZone3Old);
  chkStartPtB->setChecked(form.chkStartPtB);
  txtInData[7]->setText(Text(form.txtInData[7]));
  txtInData[6]->setText(Text(form.txtInData[6]));
  chkRestrictAnalysis->setChecked(form.chkRestrictAnalysis);
  chkZeroAlignmentRef->setChecked(form.chkZeroAlignmentRef);
  chkICAOTolerances->setChecked(form.chkICAOTolerances);
  // The form's number is used directly as an index, so it must be 0 or 1 here; the designator and
  // move reference options below rely on their numbers in the same way.
  optItOutput[static_cast<std::size_t>(form.optItOutput)]->setChecked(true);
  for (std::size_t k = 0; k < chkOption.size(); ++k)
    chkOption[k]->setChecked(form.chkOption[k]);
  chkEraseScratchFiles->setChecked(form.chkEraseScratchFiles);
  chkEraseDATFiles->setChecked(form.chkEraseDATFiles);
  txtInData[0]->setText(Text(form.txtInData[0]));
  txtInData[1]->setText(Text(form.txtInData[1]));
  txtInData[5]->setText(Text(form.txtInData[5]));
  chkLDA->setChecked(form.chkLDA);
  chkPlotStyle->setChecked(form.chkPlotStyle);
  chkShowCompass->setChecked(form.chkShowCompass);
  chkShowAxisLegend->setChecked(form.chkShowAxisLegend);
  chkShowDirLine->setChecked(form.chkShowDirLine);
  chkShowRWYLoc->setChecked(form.chkShowRWYLoc);
  chkShowArrows->setChecked(form.chkShowArrows);
  optDesig[static_cast<std::size_t>(form.optDesig)]->setChecked(true);
  // Needed besides the signal of chkShowArrows: an unticked box that stays unticked sends none,
  // and the slider would remain enabled.
  slidArrow->setEnabled(form.slidArrowEnabled);
  // Otherwise the slider keeps the position given at construction, and that is what
  // FormFromControls reads.
  if (form.slidArrowEnabled)
    slidArrow->setValue(form.slidArrow);
  for (int index : {3, 4, 8, 9})
    txtInData[static_cast<std::size_t>(index)]->setText(
        Text(form.txtInData[static_cast<std::size_t>(index)]));
  // The data folder is where the user's own run files lie; an empty one starts at the
  // program folder.
  if (shared.strDataDir.empty())
    shared.strDataDir = shared.strAppPath;
  Drive1->SetDriveText(Text(shared.strDataDir));
  std::error_code error;
  // With the error argument a missing or unreadable path gives false instead of an exception. The
  // path is then cut back to its folder part, so a setting that names a file also works.
  const std::string folder = fs::is_directory(shared.strDataDir, error)
                                 ? shared.strDataDir
                                 : FolderFromPath(shared.strDataDir);
  // Set after the drive, because a DriveChanged signal sets this list's path too and would replace
  // the folder.
  Dir1->SetPath(Text(folder));
  chkShowAllScats->setChecked(form.chkShowAllScats);
  chkShowToolTip->setChecked(form.chkShowToolTip);
  // Unit 0 is feet; any other display unit is labelled in metres here, kilometres included.
  const char* unit = shared.udtRunSettings.bytDistUnits == 0 ? "ft" : "m";
  for (QLabel* label : {lblRestrict, lblRestrict2, lblWidthUnit, lblLengthUnit, lblPTCUnit})
    label->setText(unit);
  optScatRef[static_cast<std::size_t>(form.optScatRef)]->setChecked(true);
  chkShowItOnGraph->setChecked(form.chkShowItOnGraph);
  // chkDir was ticked before its signal was connected, so the enabled state and colours of the
  // folder controls have to be brought in line by hand.
  chkDir_Click();
}

// Reads hidden and disabled controls like the rest, so settings the user cannot see come back as
// they were loaded.
OtherParamsForm frmOtherParameters::FormFromControls() const {
  OtherParamsForm form;
  form.optItOutput = optItOutput[1]->isChecked() ? 1 : 0;
  for (std::size_t k = 0; k < chkOption.size(); ++k)
    form.chkOption[k] = chkOption[k]->isChecked();
  form.chkEraseScratchFiles = chkEraseScratchFiles->isChecked();
  form.chkEraseDATFiles = chkEraseDATFiles->isChecked();
  form.chkShowItOnGraph = chkShowItOnGraph->isChecked();
  form.chkZone3Old = chkZone3Old->isChecked();
  form.chkICAOTolerances = chkICAOTolerances->isChecked();
  form.chkLDA = chkLDA->isChecked();
  form.chkRestrictAnalysis = chkRestrictAnalysis->isChecked();
  form.chkStartPtB = chkStartPtB->isChecked();
  form.chkZeroAlignmentRef = chkZeroAlignmentRef->isChecked();
  // Box 2 does not exist, so its text in the form keeps the default value.
  for (std::size_t index = 0; index < txtInData.size(); ++index)
    if (txtInData[index] != nullptr)
      form.txtInData[index] = Bytes(txtInData[index]->text());
  // If no option of the set were on, the form's default number would stay.
  for (std::size_t k = 0; k < optDesig.size(); ++k)
    if (optDesig[k]->isChecked())
      form.optDesig = static_cast<int>(k);
  form.chkShowAllScats = chkShowAllScats->isChecked();
  form.chkShowToolTip = chkShowToolTip->isChecked();
  for (std::size_t k = 0; k < optScatRef.size(); ++k)
    if (optScatRef[k]->isChecked())
      form.optScatRef = static_cast<int>(k);
  form.chkPlotStyle = chkPlotStyle->isChecked();
  form.chkShowCompass = chkShowCompass->isChecked();
  form.chkShowAxisLegend = chkShowAxisLegend->isChecked();
  form.chkShowDirLine = chkShowDirLine->isChecked();
  form.chkShowRWYLoc = chkShowRWYLoc->isChecked();
  form.chkShowArrows = chkShowArrows->isChecked();
  form.slidArrow = slidArrow->value();
  return form;
}

bool frmOtherParameters::SaveOtherParameters() {
  // An empty result means the form was accepted. Otherwise it is the message to show, and
  // cmdOK_Click leaves the dialog open.
  const std::optional<std::string> refused =
      tessaly::SaveOtherParameters(FormFromControls(), Shared());
  if (!refused)
    return true;
  platform::ShowMessageBox(*refused, "Other Parameters");
  return false;
}

void frmOtherParameters::cmdOK_Click() {
  // A clean-up lets events run, so this click can arrive while Command1_Click is still on the
  // stack. Closing then would end the dialog under the running work.
  if (running_)
    return;
  if (!SaveOtherParameters())
    return;
  // Must follow the save, as it takes the values from the shared state that the save has just
  // filled.
  AddOtherParmsToDatFile(Shared().strCurrentDatFile, Shared());
  // Set before accept, so the answer is in place by the time the caller goes on.
  MainMailbox().lblTemp.SetCaption("Y");
  accept();
}

void frmOtherParameters::cmdCancel_Click() {
  // The same guard as for OK: a clean-up has to be stopped first.
  if (running_)
    return;
  MainMailbox().lblTemp.SetCaption("N");
  reject();
}

// Greys out the drive and folder lists by giving them the dialog's own background when the scratch
// directory is used.
void frmOtherParameters::chkDir_Click() {
  const bool on = chkDir->isChecked();
  Drive1->setEnabled(on);
  Dir1->setEnabled(on);
  PaintBox(*Drive1, on ? kWhite : kDialogBlue);
  PaintBox(*Dir1, on ? kWhite : kDialogBlue);
}

void frmOtherParameters::Command1_Click() {
  // While a run goes on, the button reads "Stop": a click asks the run to end, and no
  // second run can start inside it.
  if (running_) {
    stop_requested_ = true;
    return;
  }
  const SharedState& shared = Shared();
  // All choices are copied before the run begins, so ticks changed while it goes on have no effect
  // on it.
  MaintenanceChoice choice;
  // Without the tick the work is done in the "scratch" folder resolved under the program folder,
  // whatever the folder list shows.
  choice.base = chkDir->isChecked() ? fs::path(Bytes(Dir1->Path()))
                                    : ResolveInFolder(shared.strAppPath, "scratch");
  choice.recurse = chkRecurse->isChecked();
  choice.iterative_only = chkItFilesOnly->isChecked();
  choice.double_check = chkDoubleCheck->isChecked();
  for (std::size_t k = 0; k < chkEraseType.size(); ++k)
    choice.types[k] = chkEraseType[k]->isChecked();
  // Asks only where the loss could be widest: in a folder the user picked, with files beyond the
  // iterative ones included. With chkDir ticked and chkItFilesOnly unticked this is true; for the
  // scratch directory it is false either way.
  choice.ask_first = chkDir->isChecked() && !choice.iterative_only;
  // Set before the run starts, because the first events let through may already hold another
  // click. The stop flag is cleared so that an earlier request does not end the new run.
  running_ = true;
  stop_requested_ = false;
  Command1->setText("Stop");
  // Returns only when the run is over; the button and both flags are then put back for the next
  // one.
  RunFileMaintenance(choice, *this);
  Command1->setText("Go");
  running_ = false;
  stop_requested_ = false;
}

void frmOtherParameters::ShowStatus(const std::string& text) {
  lblStatus->setText(Text(text));
  // Paints at once, since an ordinary update would wait for the event loop, which the run is
  // holding up.
  lblStatus->repaint();
}

bool frmOtherParameters::StopRequested() {
  // Events have to run before the flag is read: a waiting click on "Stop" is delivered by this
  // call and sets the flag that is returned next. It also means that other handlers of this dialog
  // can run in the middle of the clean-up.
  platform::LetEventsRun();
  return stop_requested_;
}

bool frmOtherParameters::ConfirmErase(const std::string& question) {
  // Only the answer 1 permits erasing; any other counts as a refusal.
  return AskYesNo(1, question) == 1;
}

// Returns true when the key is used up and must not reach the box. Other keys give false and are
// typed as usual.
bool frmOtherParameters::txtInData_KeyPress(int index, int key, const QString& text) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    QWidget* next = nullptr;
    switch (index) {
    case 0:
      next = txtInData[1];
      break;
    case 1:
      next = chkDir;
      break;
    case 3:
      next = txtInData[4];
      break;
    case 4:
      next = chkPlotStyle;
      break;
    default:
      break; // box 5 leads to box 2, which carries nothing
    }
    // A hidden target is passed over and the focus stays: from box 0 the next would be box 1,
    // which is not shown. Enter is consumed even when there is nowhere to go, so it cannot press
    // the dialog's default button.
    if (next != nullptr && next->isVisible())
      next->setFocus();
    return true;
  }
  if (key == Qt::Key_F || key == Qt::Key_M || key == Qt::Key_N) {
    // The letter is put at the end of the whole text, wherever the cursor or selection is, so that
    // ConvertLengthText gets the number together with its letter. It changes the text in place to
    // the display unit; for display unit 4, LengthTarget passes 3.
    std::string typed = Bytes(box->text() + text);
    ConvertLengthText(typed, LengthTarget(Shared().udtRunSettings.bytDistUnits));
    box->setText(Text(typed));
    box->setCursorPosition(static_cast<int>(box->text().size()));
    return true;
  }
  return false;
}

void frmOtherParameters::txtInData_Validate(int index) {
  // Box 5 holds the file delimiter, which is text and not a number, so its commas and points must
  // stay as typed.
  if (index == 5)
    return;
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  box->setText(Text(WithLocaleSeparators(Bytes(box->text()), DecimalIsPoint())));
}

bool frmOtherParameters::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t index = 0; index < txtInData.size(); ++index) {
    QLineEdit* box = txtInData[index];
    // The null test covers the entry without a box.
    if (box == nullptr || watched != box)
      continue;
    switch (event->type()) {
    case QEvent::FocusIn:
      box->setText(box->text().trimmed());
      // Selecting waits until the current event is finished, because the mouse press that gave the
      // focus would otherwise clear the selection again. With the box as context, the call is
      // dropped if the box is destroyed first.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
      break;
    case QEvent::FocusOut:
      txtInData_Validate(static_cast<int>(index));
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Shortcuts go to the box untouched; without this, a combination such as Ctrl+N would be
      // taken for a unit letter.
      if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        break;
      if (txtInData_KeyPress(static_cast<int>(index), key->key(), key->text()))
        return true;
      break;
    }
    default:
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Shows the tick as it stands now, saved or not; done later replaces this with the stored state.
// Without a panel there is nothing to mark.
void frmOtherParameters::ShowLdaMark() {
  if (ThePanel.Installed())
    ThePanel().ShowOffsetLabel(chkLDA->isChecked());
}

void frmOtherParameters::changeEvent(QEvent* event) {
  // Acts when the dialog loses activation while still on screen, for example when the user clicks
  // another window. The visibility test leaves out the loss that comes with closing, which would
  // put the unsaved tick over the mark set by done.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
    ShowLdaMark();
  QDialog::changeEvent(event);
}

void frmOtherParameters::closeEvent(QCloseEvent* event) {
  // During a run, closing the window counts as a request to stop. The event is ignored and the
  // dialog stays, because the run still uses it; the user can close it once the run has ended.
  if (running_) {
    stop_requested_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Both accept and reject end here, so one place sets the mark for either outcome. On OK the
// records have already been saved by this time.
void frmOtherParameters::done(int result) {
  // The mark follows what the records now hold: after Cancel an unsaved tick shows nothing.
  if (ThePanel.Installed())
    ThePanel().ShowOffsetLabel((Shared().udtScenario.NavaidType & kNavaidOffsetLocalizer) != 0);
  QDialog::done(result);
}

void ShowOtherParametersModal() {
  // Without an installed main window the dialog opens with no parent.
  QWidget* parent = TheMainFrame.Installed() ? &TheMainFrame().Window() : nullptr;
  frmOtherParameters dialog(parent);
  platform::ShowModal(dialog);
}

} // namespace tessaly
