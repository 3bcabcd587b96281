/*
 * Runs the plate scatterer editor: it builds the controls, loads site, units and mode, keeps the
 * rows in grdScat and stores site and scale at the close. ShowPlateScatEditor makes an editor only
 * while EditorSlot is empty, and the links installed at the end reach it through that slot. The
 * mailbox caption carries the mode or a file path in, the message window's answers, and the result
 * text out, so the order of reads and writes matters. OK and the window's own close both pass
 * through CloseScatEditor to Form_Unload, with unloaded_ and in_close_event_ keeping them from
 * running twice.
 */
#include "scatterers/frmPlateScatCreate.h"

#include <GL/gl.h>

#include <algorithm>
#include <exception>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/frmFlightPlot.h"
#include "navaid/loc_placement.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/gl_picture_target.h"
#include "render/gl_textures.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmEllipseScat.h"
#include "scatterers/scat_close_up_3d.h"
#include "scatterers/scat_editor_files.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_editor_site_file.h"
#include "scatterers/scat_geometry_commands.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scat_grid_backup.h"
#include "scatterers/scat_site_boxes.h"
#include "scatterers/scat_site_boxes_window.h"
#include "scatterers/scat_tools_commands.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "services/entry_numbers.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_codes.h"
#include "services/message_requests.h"
#include "services/not_available.h"
#include "services/scatter_grid_links.h"
#include "tools/import/import_windows.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// The QPointer turns null by itself when the editor is deleted. Form_Unload empties it earlier, so
// an editor that is closed but not yet deleted is no longer found and a new one can be opened.
QPointer<frmPlateScatCreate>& EditorSlot() {
  static QPointer<frmPlateScatCreate> editor;
  return editor;
}

// One caption serves for opening texts, questions and answers. A message window leaves its answer
// here, so a text that is still needed must be read before a question is asked.
MailboxLabel& MailboxText() { return MainMailbox().lblTemp; }

// A load step that fails is skipped and the load goes on.
void RunLoadStep(const std::function<void()>& step) {
  // Whatever the step did before it threw stays done. Only exceptions derived from std::exception
  // are swallowed; others leave the load.
  try {
    step();
  } catch (const std::exception&) {
  }
}

// The number a panel box holds; nothing when it holds none.
std::optional<double> BoxNumber(Box box) { return TryReadLocaleNumber(ThePanel().FieldText(box)); }

// Files, mailbox and number helpers work on Windows-1252 bytes while Qt holds Unicode, so box
// texts pass through this pair in both directions.
std::string BoxText(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }
void SetBoxText(QLineEdit* box, std::string_view text) {
  box->setText(platform::FromWindows1252(text));
}

// The preset generator writes into this editor's table, so it goes with it.
void CloseEllipseScatWindow() { UnloadEllipseScat(); }
// The complex-face tutorial is shown from the editor, which owns it; it goes with the editor.
void CloseFlightPlotWindow(QWidget& editor) {
  for (frmFlightPlot* tutorial : editor.findChildren<frmFlightPlot*>(Qt::FindDirectChildrenOnly))
    tutorial->close();
}
// The import window writes into this editor's grid, so it goes with it.
void CloseImportScatWindow() {
  if (TheImportWindows.Installed())
    TheImportWindows().CloseImportScat();
}
} // namespace

// The order counts: the handlers and Form_Load use controls that BuildControls has to make first.
// Because of WA_DeleteOnClose the window frees itself once a close is accepted, so outside code
// should reach it through EditorSlot and not keep a pointer.
frmPlateScatCreate::frmPlateScatCreate(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmPlateScatCreate");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Create Plate Scatterer");
  BuildControls();
  InstallSiteBoxHandlers(*this);
  Form_Load();
}

// Covers an editor that is deleted without being closed. Dependent windows, textures and the crash
// marker still go, but CloseScatEditor is not run, so nothing is asked and the site file is not
// written.
frmPlateScatCreate::~frmPlateScatCreate() {
  if (!unloaded_) {
    in_close_event_ = true; // a window being destroyed closes no more
    Form_Unload();
  }
}

// Controls are children of the window, which frees them. The object names, such as "txtInData(3)",
// are how a control is found from outside by name, so they have to stay in step with the members.
void frmPlateScatCreate::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  lblTitle = new QLabel("Create Plate Scatterer", this);
  lblTitle->setObjectName("lblTitle");
  layout->addWidget(lblTitle);

  auto* boxes = new QGridLayout();
  layout->addLayout(boxes);
  static constexpr std::array<const char*, 14> kBoxLabels{
      "Name :",          "Description :",  "Threshold Lat :", "Threshold Long :", "Stop End Lat :",
      "Stop End Long :", "Ref Location :", "Ref Long :",      "Rwy Brg :",        "Mag Var :",
      "Scale :",         "Ft/Unit :",      "Y Scale :",       "Y Ft/Unit :"};
  static constexpr std::array<const char*, 14> kDesignValues{
      "",      "",     "0.00", "-0.00", "0.00", "-0.00", "0.00",
      "-0.00", "0.00", "0.00", "1",     "1.00", "1",     "1.00"};
  // Two boxes share a grid row, each with its label to the left: box 9 stands in row 4 with its
  // label in column 2 and the box in column 3. Column 4 stays free for the units.
  for (int i = 0; i < 14; ++i) {
    auto* label = new QLabel(kBoxLabels[i], this);
    txtInData[i] = new QLineEdit(kDesignValues[i], this);
    txtInData[i]->setObjectName(QString("txtInData(%1)").arg(i));
    boxes->addWidget(label, i / 2, (i % 2) * 2);
    boxes->addWidget(txtInData[i], i / 2, (i % 2) * 2 + 1);
    // ShowVorControls changes this caption to "VOR Location", so the label of box 6 is kept.
    if (i == 6)
      lblRefLocation = label;
    // Threshold, stop end and runway bearing mean something only where there is a runway. They are
    // collected with their labels so that ShowVorControls can hide them together.
    if ((i >= 2 && i <= 5) || i == 8) {
      runwayControls.push_back(label);
      runwayControls.push_back(txtInData[i]);
    }
    // The second image scale belongs to the complex-face entry, which shows it.
    if (i >= 12) {
      label->hide();
      txtInData[i]->hide();
    }
  }
  lblRwyLen = new QLabel("Rwy Len :", this);
  lblRunwayLength = new QLabel("0.00", this);
  lblRunwayLength->setObjectName("lblRunwayLength");
  for (int i = 0; i < 3; ++i) {
    lblUnit[i] = new QLabel(this);
    lblUnit[i]->setObjectName(QString("lblUnit(%1)").arg(i));
  }
  // Each unit stands beside what it measures: the runway length and the two feet-per-unit
  // boxes (11 and 13, the right-hand boxes of the last two rows).
  auto* runway_length = new QHBoxLayout();
  layout->addLayout(runway_length);
  // The casts give the braced list one common element type; three different pointer types would
  // not compile.
  for (QWidget* widget : {static_cast<QWidget*>(lblRwyLen), static_cast<QWidget*>(lblRunwayLength),
                          static_cast<QWidget*>(lblUnit[0])})
    runway_length->addWidget(widget);
  runway_length->addStretch(1);
  boxes->addWidget(lblUnit[1], 11 / 2, 4);
  boxes->addWidget(lblUnit[2], 13 / 2, 4);
  lblUnit[2]->hide(); // with box 13, in the complex-face entry only

  // Each option is captioned by the system its coordinate cells are placed in: the first
  // gives runway axes from the threshold, the second east and north of the reference.
  optRelMode[0] =
      new QRadioButton("Runway Axes,  TH = (0,0,0) , X = Par to CL, Y = Prp. to CL", this);
  optRelMode[1] = new QRadioButton("'Ref Location' = (0,0,0) , X = East, Y = North", this);
  for (int i = 0; i < 2; ++i) {
    optRelMode[i]->setObjectName(QString("optRelMode(%1)").arg(i));
    layout->addWidget(optRelMode[i]);
  }
  // The two options share a parent and so exclude each other: checking one is enough to clear the
  // other, here and in LoadSiteFile.
  optRelMode[1]->setChecked(true);
  chkLock = new QCheckBox("Lock", this);
  chkLock->setObjectName("chkLock");
  chkLock->hide();
  // Locked scales share the X length: the Y length box shows it and takes no typing.
  connect(chkLock, &QCheckBox::toggled, this, [this](bool locked) {
    // The X length is copied at the moment of locking. Unlocking only makes the box writable again
    // and leaves the copied text in it.
    txtInData[site_boxes::kYImageLengthBox]->setReadOnly(locked);
    if (locked)
      txtInData[site_boxes::kYImageLengthBox]->setText(
          txtInData[site_boxes::kImageLengthBox]->text());
  });
  chkShowRunway = new QCheckBox("Show Runway / Localizer", this);
  chkShowRunway->setObjectName("chkShowRunway");
  lblSnap = new QLabel("Snap Sensitivity:", this);
  lbl3DView = new QLabel("Switch to 3D View", this);
  layout->addWidget(chkLock);
  layout->addWidget(chkShowRunway);
  layout->addWidget(lblSnap);
  layout->addWidget(lbl3DView);

  grdScat = new platform::FlexGrid(this);
  grdScat->setObjectName("grdScat");
  grdScat->installEventFilter(this);
  // Cells change only through the cell box and its entry rules, never by an editor of
  // the table's own that a double click would open.
  grdScat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // An item view gets its mouse events on the viewport and its key and focus events on itself, so
  // both need the filter. Mouse tracking also reports moves with no button held.
  grdScat->viewport()->installEventFilter(this);
  grdScat->viewport()->setMouseTracking(true);
  connect(grdScat, &QTableWidget::cellClicked, this, [this] { click_pending_ = true; });
  // The table is where the user works: it takes the height the boxes and views leave, and
  // shows a dozen rows at least.
  grdScat->setMinimumHeight(12 * grdScat->fontMetrics().height() * 2);
  layout->addWidget(grdScat, 1);
  // The cell box is a child of the viewport because cell rectangles are given in viewport
  // coordinates; it is also clipped at the table's edge there.
  txtData = new QLineEdit(grdScat->viewport());
  txtData->setObjectName("txtData");
  txtData->installEventFilter(this);
  txtData->hide();
  lstScat = new QListWidget(this);
  lstScat->setObjectName("lstScat");
  lstScat->hide();

  auto* views = new QHBoxLayout();
  layout->addLayout(views);
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  SidePlot = new platform::PictureBox(this);
  SidePlot->setObjectName("SidePlot");
  pic3DView = new platform::PictureBox(this);
  pic3DView->setObjectName("pic3DView");
  for (platform::PictureBox* box : {Plotter, SidePlot})
    box->setFixedSize(240, 160);
  pic3DView->setFixedSize(24, 24);
  views->addWidget(Plotter);
  views->addWidget(SidePlot);
  views->addWidget(pic3DView);
  // The 3-D picture is shown only while the 3-D view is on; the plan is the start view.
  SidePlot->hide();
  BuildPlanOptions(views);
  Build3DControls(views);

  // Fourteen buttons in one row make the window wider than a laptop's screen: the table's
  // commands stand in the upper row, the file and window commands in the lower one.
  auto* table_buttons = new QHBoxLayout();
  auto* file_buttons = new QHBoxLayout();
  layout->addLayout(table_buttons);
  layout->addLayout(file_buttons);
  // The helper below captures this pointer by reference, so pointing it at file_buttons later
  // sends the remaining buttons to the lower row.
  QHBoxLayout* buttons = table_buttons;
  const auto button = [&](QPushButton*& target, const char* name, const char* caption) {
    target = new QPushButton(caption, this);
    target->setObjectName(name);
    target->setAutoDefault(false);
    buttons->addWidget(target);
  };
  button(cmdNew, "cmdNew", "New");
  button(cmdReset, "cmdReset", "Reset");
  button(cmdReverse, "cmdReverse", "Reverse");
  button(cmdFlip, "cmdFlip", "Flip");
  button(cmdSysFlip, "cmdSysFlip", "Sys Flip");
  button(cmdAircraft, "cmdAircraft", "Complex Face");
  button(cmdBreakOut, "cmdBreakOut", "Break Out");
  button(cmdRotate, "cmdRotate", "Rotate");
  button(cmdPresets, "cmdPresets", "Presets");
  table_buttons->addStretch(1);
  buttons = file_buttons;
  button(cmdImport, "cmdImport", "Import .txt");
  file_buttons->addStretch(1);
  button(cmdOK, "cmdOK", "OK");
  button(cmdCancel, "cmdCancel", "Cancel");
  button(cmdSave, "cmdSave", "Save");
  button(cmdLoad, "cmdLoad", "Load");
  connect(cmdNew, &QPushButton::clicked, this, &frmPlateScatCreate::cmdNew_Click);
  connect(cmdReset, &QPushButton::clicked, this, &frmPlateScatCreate::cmdReset_Click);
  connect(cmdOK, &QPushButton::clicked, this, &frmPlateScatCreate::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmPlateScatCreate::cmdCancel_Click);
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(*this); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(*this); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(*this); });
  connect(cmdBreakOut, &QPushButton::clicked, this, [this] { cmdBreakOut_Click(*this); });
  connect(cmdReverse, &QPushButton::clicked, this, [this] { cmdReverse_Click(*this); });
  connect(cmdFlip, &QPushButton::clicked, this, [this] { cmdFlip_Click(*this); });
  connect(cmdSysFlip, &QPushButton::clicked, this, [this] { cmdSysFlip_Click(*this); });
  connect(cmdRotate, &QPushButton::clicked, this, [this] { cmdRotate_Click(*this); });
  connect(cmdPresets, &QPushButton::clicked, this, [this] { cmdApproxScat_Click(*this); });
  face_panel = new ComplexFacePanel(*this);

  BuildToolsMenu();
  auto* menu_bar = new QMenuBar(this);
  menu_bar->addMenu(mnuTools);
  layout->setMenuBar(menu_bar);
}

// The window's Tools menu, which also pops up over the table; its commands work on the
// selected rows.
void frmPlateScatCreate::BuildToolsMenu() {
  mnuTools = new QMenu("Tools", this);
  mnuTools->setObjectName("mnuTools");
  // Several actions may share one object name, as the three mnuTranslation entries do; they are
  // told apart by the index their command carries.
  const auto item = [this](QMenu* menu, const char* name, const char* caption,
                           const std::function<void()>& command) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  item(mnuTools, "mnuSelectAll", "Select All", [this] { mnuSelectAll_Click(*this); });
  mnuTools->addSeparator();
  item(mnuTools, "mnuWidth", "Add Width", [this] { mnuWidth_Click(*this); });
  QMenu* translate = mnuTools->addMenu("Translate");
  translate->setObjectName("mnuTranslate");
  static constexpr std::array<const char*, 3> kAxes{"X Axis", "Y Axis", "Z Axis"};
  static constexpr std::array<const char*, 3> kMids{"To X Mid", "To Y Mid", "To X and Y Mid"};
  // The commands count from 1 while the caption arrays count from 0. The index is captured by
  // value, since the loop variable is gone when the action is triggered.
  for (int index = 1; index <= 3; ++index)
    item(translate, "mnuTranslation", kAxes[index - 1],
         [this, index] { mnuTranslation_Click(*this, index); });
  translate->addSeparator();
  for (int index = 1; index <= 3; ++index)
    item(translate, "mnuTranslationAve", kMids[index - 1],
         [this, index] { mnuTranslationAve_Click(*this, index); });
  item(mnuTools, "mnuMoveAndRotate", "Move and Rotate", [this] { mnuMoveAndRotate_Click(*this); });
  item(mnuTools, "mnuRotate", "Rotate", [this] { mnuRotate_Click(*this); });
  item(mnuTools, "mnuDivide", "Divide", [this] { mnuDivide_Click(*this); });
  mnuTools->addSeparator();
  item(mnuTools, "mnuShowScatList", "Show Scatterer List", [this] { ShowScatList(*this, 99); });
  mnuTools->addSeparator();
  mnuImportPlate =
      item(mnuTools, "mnuImportPlate", "Import Plate", [this] { mnuImportPlate_Click(*this); });
  mnuImportWire =
      item(mnuTools, "mnuImportWire", "Import Wire", [this] { mnuImportWire_Click(*this); });
  linImport = mnuTools->addSeparator();
  linImport->setObjectName("linImport");
  item(mnuTools, "mnuMathTool2", "MathTool", [this] { mnuMathTool2_Click(*this); });
}

// Steps 1 to 4 go first; their failure leaves the rest of the load undone.
bool frmPlateScatCreate::LoadFirstSteps() {
  try {
    View.plan_mouse_state = 0;
    View.view_setting = 10;
    mnuImportPlate->setVisible(false);
    mnuImportWire->setVisible(false);
    linImport->setVisible(false);
    IterSettings& iter = Shared().udtIterSettings;
    // Blanks around the delimiter are dropped and an empty one becomes a comma: " ; " gives ";"
    // and a text of blanks gives ",".
    const std::string delimiter = iter.strSecondaryDelimiter.Trimmed();
    iter.strSecondaryDelimiter = delimiter.empty() ? std::string(",") : delimiter;
    View.eye = {200, 200, 200};
    View.look_at = {20, 20, 0};
    View.step_length = 10;
    View.photo_box_colour = 33023;
    View.further_values = {0, 0};
    View.view_integers = {0, 9999};
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Each step runs on its own, so a site file that cannot be read costs only the site boxes. The
// order still matters: the scale boxes are set after the site file, the column width after the
// headings, and the crash check comes last because a restored backup needs the grid's rows and the
// DataColumnCount that SetUpMode sets.
void frmPlateScatCreate::Form_Load() {
  if (LoadFirstSteps()) {
    RunLoadStep([&] {
      const QString unit =
          QString::fromStdString(DistanceUnitAbbreviation(Shared().udtRunSettings.bytDistUnits));
      for (QLabel* label : lblUnit)
        label->setText(unit);
    });
    RunLoadStep([&] {
      View.view_values = {5, 10};
      DataChanged = 0;
      View.photo_step = 0;
      View.zoom_factor = 1.0;
      // The negative height makes y grow upwards: the plot runs from -12000 to 1000 across and
      // from 5000 at the top to -5000 at the bottom.
      Plotter->ScaleLeft(-12000);
      Plotter->ScaleWidth(13000);
      Plotter->ScaleTop(5000);
      Plotter->ScaleHeight(-10000);
      SidePlot->setFixedSize(Plotter->size());
      View.view_flag = 0;
    });
    RunLoadStep([&] { LoadSiteFile(); });
    RunLoadStep([&] {
      ActiveRefBox = 0;
      ComplexFaceMode = 0;
      View.selected_face_box = 0;
      View.face_box_count = 0;
      View.pending_photo_reference = {999999, 999999, 999999, 999999};
    });
    RunLoadStep([&] {
      // The rows must exist before cell (1,1) can be made current. Row 0 holds the headings and
      // column 0 is fixed.
      grdScat->SetRows(kScatEditorRows);
      grdScat->SetFixedCols(1);
      grdScat->SetCurrentCell(1, 1);
    });
    RunLoadStep([&] { ReadMainWindowSite(); });
    RunLoadStep([&] { View.unset_coordinates = {99999, 99999}; });
    RunLoadStep([&] {
      // This replaces what LoadSiteFile put into boxes 10 and 11: the scale is kept between
      // sessions as one ratio, so it is shown as a length of 1 and the feet for that one unit.
      txtInData[10]->setText("1");
      // A new VOR scenario leaves the factor unset (0); like the program's other unit
      // questions, the editor then offers one foot per unit, never a unit of no length.
      const double feet_per_unit = Shared().udtIterSettings.dblUserUnitScale;
      // The pattern gives two to five decimals: 1 shows as 1.00 and a third as 0.33333.
      SetBoxText(txtInData[11],
                 FormatWithPattern(feet_per_unit == 0 ? 1 : feet_per_unit, "######0.00###"));
    });
    RunLoadStep([&] { SetUpMode(); });
    // Column 0 is hidden by giving it no width. This follows SetUpMode because applying the
    // headings lays out the columns anew; InitScatGrid keeps the same order.
    RunLoadStep([&] { grdScat->setColumnWidth(0, 0); });
    RunLoadStep([&] { StartOpenGL(); });
    RunLoadStep([&] { CheckForCrash(); });
  }
  // Taken after SetUpMode, so it holds the mode the editor opened in even if EditorMode changes
  // later.
  OpenedEditorMode = EditorMode;
}

// Without a site file the boxes keep the design values from BuildControls and the reference option
// stays as it is.
void frmPlateScatCreate::LoadSiteFile() {
  const std::optional<SiteFileValues> site = ReadSiteFile(ScratchFolder());
  if (!site)
    return;
  // The file's twelve values belong to boxes 2 to 13; CloseScatEditor writes them with the same
  // offset of two, so both loops must change together.
  for (int i = 0; i < 12; ++i)
    SetBoxText(txtInData[i + 2], site->boxes[i]);
  if (chkLock->isChecked()) {
    txtInData[13]->setText(txtInData[11]->text());
    txtInData[12]->setText(txtInData[10]->text());
  }
  // The runway axes are taken only if their option can be chosen and the file says exactly "True";
  // any other text means the reference location. SetUpMode runs later and forces that choice for a
  // VOR.
  const bool reference_location = optRelMode[0]->isEnabled() && site->relation_line == "True";
  optRelMode[reference_location ? 0 : 1]->setChecked(true);
  UpdateSiteReference(*this);
}

// A panel box that holds no number leaves the scenario's present value alone instead of setting it
// to zero.
void frmPlateScatCreate::ReadMainWindowSite() {
  ScenarioRecord& scenario = Shared().udtScenario;
  if (const auto north = BoxNumber(Box::Facility5))
    scenario.CourseArrayY = *north;
  // The runway length is read before the setback, because for a localizer the array's X is worked
  // out from both. Other kinds just take the negated setback: 1000 gives -1000.
  if (const auto length = BoxNumber(Box::Facility8))
    SiteRunwayLength = *length;
  if (const auto setback = BoxNumber(Box::Facility4)) {
    scenario.CourseArrayX = IsLocalizerKind(scenario.NavaidType)
                                ? SetbackOfArrayX(*setback, SiteRunwayLength)
                                : -*setback;
  }
}

// The mode comes from the mailbox caption, so the caller has to set it before the editor is
// created. Showing the controls comes first, as ApplyLayout touches only the table, titles and
// mode values.
void frmPlateScatCreate::SetUpMode() {
  const MailboxEditorMode chosen = EditorModeFromMailbox(MailboxText().Caption());
  if (chosen.vor_controls)
    ShowVorControls(chosen.mode);
  else
    ShowIlsControls(chosen.mode);
  // Mode 0 stands for no choice: the ILS or VOR controls are set, but headings, EditorMode and
  // DataColumnCount stay as they were.
  if (chosen.mode != 0)
    ApplyLayout(chosen.mode);
}

// Serves ILS plate and wire tables alike. Whatever works only on plates is hidden for wires, while
// Reverse stays in both.
void frmPlateScatCreate::ShowIlsControls(uint8_t mode) {
  const bool plate = mode == kEditorIlsPlate;
  for (QWidget* widget : {static_cast<QWidget*>(lblRwyLen), static_cast<QWidget*>(lblRunwayLength),
                          static_cast<QWidget*>(lblUnit[0])})
    widget->show();
  optRelMode[0]->setEnabled(true);
  chkLock->hide();
  cmdReverse->show();
  for (QPushButton* plate_only :
       {cmdFlip, cmdSysFlip, cmdAircraft, cmdBreakOut, cmdRotate, cmdPresets, cmdImport})
    plate_only->setVisible(plate);
  // The menu offers the import of the other kind: a plate table can take in wires and a wire table
  // can take in plates.
  mnuImportWire->setVisible(plate);
  mnuImportPlate->setVisible(!plate);
  linImport->setVisible(true);
  chkShowRunway->setText("Show Runway / Localizer");
}

// A VOR has no runway, so the runway boxes, the length and the runway axes go. Import and Presets
// remain for plates only, and Break Out stays for both VOR tables.
void frmPlateScatCreate::ShowVorControls(uint8_t mode) {
  for (QWidget* widget : {static_cast<QWidget*>(lblRwyLen), static_cast<QWidget*>(lblRunwayLength),
                          static_cast<QWidget*>(lblUnit[0])})
    widget->hide();
  for (QWidget* widget : runwayControls)
    widget->hide();
  lblRefLocation->setText("VOR Location");
  // The runway option may still be checked from the site file, so disabling it is not enough; the
  // reference option has to be checked as well.
  optRelMode[0]->setEnabled(false);
  optRelMode[1]->setChecked(true);
  chkLock->hide();
  cmdReverse->show();
  for (QPushButton* ils_plate_only : {cmdFlip, cmdSysFlip, cmdAircraft, cmdRotate})
    ils_plate_only->hide();
  // VOR plates take the import window's radar obstacle rows.
  cmdImport->setVisible(mode == kEditorVorPlate);
  cmdBreakOut->show();
  cmdPresets->setVisible(mode == kEditorVorPlate);
  mnuImportWire->setVisible(false);
  mnuImportPlate->setVisible(false);
  linImport->setVisible(false);
  chkShowRunway->hide();
  lblSnap->hide();
  pic3DView->show();
  lbl3DView->show();
}

// The mode must be one that has a layout, because the result of LayoutOfMode is used directly;
// SetUpMode keeps mode 0 away from here.
void frmPlateScatCreate::ApplyLayout(uint8_t mode) {
  const ScatEditorLayout* layout = LayoutOfMode(mode);
  grdScat->ApplyFormatString(
      std::string(HeaderWithUnits(*layout, Shared().udtRunSettings.bytDistUnits)));
  grdScat->setHorizontalScrollBarPolicy(layout->both_scroll_bars ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
  grdScat->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // These two tell the rest of the editor how to read a row: CheckPlateScatterer takes the mode,
  // and the grid backup takes the column count.
  EditorMode = layout->mode;
  DataColumnCount = layout->data_columns;
  // The title is also data: UpdateGridArray is given its text, and InitScatGrid looks for "Wire"
  // in the window title to tell the ILS tables apart. Rewording a layout's title can therefore
  // change how the table is treated.
  lblTitle->setText(
      QString::fromUtf8(layout->title.data(), static_cast<int>(layout->title.size())));
  setWindowTitle(lblTitle->text());
}

void frmPlateScatCreate::StartOpenGL() {
  // Without a surface the switch keeps the plan; EnableOpenGL's box has said why.
  View.view_3d_ready = TheScatEditorTargetMaker().MakeTarget(*SidePlot, gl_);
  // Textures belong to an OpenGL context, so they are loaded only once there is one. Form_Unload
  // deletes them through the same gl_.
  if (View.view_3d_ready)
    LoadTextures(Shared().strAppPath, textures_);
}

// The marker is made when an editor opens and removed in Form_Unload. Finding one here means an
// earlier editor never got that far, so its backed-up rows are offered; the marker then stays in
// place for this session.
void frmPlateScatCreate::CheckForCrash() {
  const std::filesystem::path scratch = ScratchFolder();
  if (!std::filesystem::exists(CrashMarkerPath(scratch))) {
    CreateCrashMarker(scratch);
    return;
  }
  // The question overwrites the mailbox, which may still hold the path of a file to open, so that
  // text is put aside first.
  const std::string opening_text = MailboxText().Caption();
  MessageForm().Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"No", true};
    dialog.lblmessage[0] = "Possible Program Crash Detected.";
    dialog.lblmessage[1] = "Restore Backup Data?";
  });
  ShowMessageModal();
  // After a No the opening text goes back, and Form_Activate can still load the file it names.
  // After a Yes it is not put back, so that file does not replace the restored rows.
  if (MailboxText().Caption() == ansYes)
    LoadScatGridBackup();
  else
    MailboxText().SetCaption(opening_text);
}

// Runs each time the window becomes active, not just at the first show, so a path left in the
// mailbox while the editor is open is loaded when the user returns to it.
void frmPlateScatCreate::Form_Activate() {
  if (const std::optional<std::string> path = PathFromMailbox(MailboxText().Caption())) {
    // The caption is emptied before the load. A dialog shown during the load would activate the
    // window again on closing, and the same file would otherwise be loaded a second time.
    MailboxText().SetCaption("");
    TheScatEditorFiles().LoadScatFile(*this, *path);
  }
  const bool point = DecimalIsPoint();
  for (int box = 2; box <= 9; ++box)
    SetBoxText(txtInData[box], LocaliseRefBoxSeparator(BoxText(txtInData[box]), point));
}

// The answer is left in the mailbox for the caller to read straight after: ansYes, ansCancel, or
// anything else, which both callers treat as No.
void frmPlateScatCreate::AskToSave(const char* second_line) {
  MailboxText().SetCaption(msgSaveQuestion);
  MessageForm().Edit([second_line](MessageDialogState& dialog) {
    dialog.lblmessage[0] = "Scatterer Data Changed...";
    dialog.lblmessage[1] = second_line;
    dialog.cmdOKMid = {"No", true};
    dialog.cmdFarLeftOK.visible = false;
    dialog.cmdOK = {"Yes", true};
    dialog.cmdCancel = {"Cancel", true};
  });
  ShowMessageModal();
}

// Returns false when the editor has to stay open, and true once Form_Unload has run. The scale and
// the site file are stored before the question is asked, so they are kept even if the user then
// cancels the close.
bool frmPlateScatCreate::CloseScatEditor() {
  IterSettings& iter = Shared().udtIterSettings;
  const std::array<std::string, 4> scale = face_panel->TableScaleTexts();
  iter.dblUserUnitScale = UserUnitScaleFromBoxes(scale[0], scale[1], iter.dblUserUnitScale);
  std::array<std::string, 12> site;
  // The first eight values come from boxes 2 to 9 and the last four from the face panel: i = 8
  // takes scale[0], which LoadSiteFile later puts into box 10.
  for (int i = 0; i < 12; ++i)
    site[i] = i < 8 ? BoxText(txtInData[i + 2]) : scale[static_cast<std::size_t>(i - 8)];
  WriteSiteFile(ScratchFolder(), site, optRelMode[0]->isChecked());

  // Worked out before the question, because saving changes both flags. It decides whether the
  // result text is posted at the end: a table neither changed nor saved leaves the mailbox empty.
  const bool answer_due = DataChanged == 1 || FileSaved == 1;
  if (DataChanged == 1 && FileSaved != 1) {
    AskToSave("Save file before exiting?");
    const std::string answer = MailboxText().Caption();
    if (answer == ansYes) {
      // A save that did not happen (dialog cancelled, write failed) must not cost the table.
      const uint8_t changed = DataChanged;
      const uint8_t saved = FileSaved;
      if (!TheScatEditorFiles().SaveScatFile(*this)) {
        // The save may have altered the flags before it failed. Putting them back makes the next
        // close ask again.
        DataChanged = changed;
        FileSaved = saved;
        return false;
      }
      FileSaved = 0;
    } else if (answer == ansCancel) {
      return false;
    } else {
      // The No branch leaves early, so no result text is posted and the mailbox keeps the answer.
      if (MessageForm().isVisible())
        MessageForm().hide();
      DataChanged = 0;
      Form_Unload();
      return true;
    }
  }
  // This must come after the question, since the answer uses the same caption, and before
  // Form_Unload, while the name and description boxes are still there to read.
  MailboxText().SetCaption(answer_due
                               ? ScatEditorResultText(BoxText(txtInData[0]), BoxText(txtInData[1]))
                               : std::string());
  Form_Unload();
  return true;
}

// Setting unloaded_ first lets the close() at the end pass straight through closeEvent, and stops
// changeEvent from loading a file into an editor that is going away.
void frmPlateScatCreate::Form_Unload() {
  unloaded_ = true;
  // The slot is emptied only if it still points here; by now it may hold a newer editor, which
  // must stay reachable.
  if (EditorSlot() == this)
    EditorSlot() = nullptr;
  ThePlanView().Frame().Plotter->Refresh();
  CloseEllipseScatWindow();
  CloseFlightPlotWindow(*this);
  CloseImportScatWindow();
  // Texture names can be deleted only while their context is current, so this comes before
  // DisableOpenGL. If the context cannot be made current, just the list of names is dropped.
  if (!textures_.empty() && MakeOpenGLCurrent(gl_))
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  textures_.clear();
  DisableOpenGL(gl_);
  RemoveCrashMarker(ScratchFolder());
  // Reached from OK, the window is still open and is closed here. Reached from closeEvent or the
  // destructor, Qt is already closing it and another close() would start the event again.
  if (!in_close_event_)
    close();
}

// Two ways lead here. After OK the unloading is done and the event is simply accepted; for the
// title bar or Cancel the unloading runs now, and a false result from CloseScatEditor keeps the
// window open by ignoring the event.
void frmPlateScatCreate::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  in_close_event_ = true;
  const bool closed = CloseScatEditor();
  in_close_event_ = false;
  if (closed)
    event->accept();
  else
    event->ignore();
}

// Qt sends ActivationChange both when the window gains activation and when it loses it, so
// isActiveWindow picks out the gain.
void frmPlateScatCreate::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloaded_)
    Form_Activate();
}

// Returning true keeps the event from the control. Focus changes are noted and passed on, while
// for keys and table mouse events the handler's result decides. Branches that return nothing
// themselves end in the base class call.
bool frmPlateScatCreate::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grdScat) {
    if (event->type() == QEvent::FocusIn) {
      grdScat_GotFocus();
    } else if (event->type() == QEvent::FocusOut) {
      grdScat_LostFocus();
    } else if (event->type() == QEvent::KeyPress) {
      return HandleTableKey(*static_cast<QKeyEvent*>(event));
    }
  } else if (watched == txtData && event->type() == QEvent::KeyPress) {
    return HandleCellBoxKey(*static_cast<QKeyEvent*>(event));
  } else if (watched == grdScat->viewport()) {
    return HandleTableMouse(*event);
  } else if (watched == Plotter) {
    if (HandlePlotterEvent(*event))
      return true;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i)
      if (watched == lblZoom[i]) {
        ZoomClick(i);
        return true;
      }
  }
  return QWidget::eventFilter(watched, event);
}

// OK unloads first and lets Form_Unload close the window. With a cancelled question or a failed
// save the result is false and the editor just stays open.
void frmPlateScatCreate::cmdOK_Click() { CloseScatEditor(); }

// Cancel goes through closeEvent to the same CloseScatEditor, so it also asks about unsaved rows
// and stores the site and scale.
void frmPlateScatCreate::cmdCancel_Click() { close(); }

// Clears the headings along with the cells, so the format string has to be applied again
// afterwards. Drawing is off meanwhile to spare a repaint for each cell.
void frmPlateScatCreate::InitScatGrid() {
  grdScat->SetRedraw(false);
  for (int row = 0; row < grdScat->Rows(); ++row)
    for (int col = 0; col < grdScat->Cols(); ++col)
      grdScat->SetTextMatrix(row, col, "");
  // For the ILS tables the mode is settled by the window title, not by EditorMode: a title with
  // "Wire" in it gives the wire layout and any other the plate layout. VOR modes are used as they
  // stand.
  uint8_t mode = EditorMode;
  if (mode <= kEditorIlsWire)
    mode = windowTitle().contains("Wire") ? kEditorIlsWire : kEditorIlsPlate;
  if (const ScatEditorLayout* layout = LayoutOfMode(mode)) {
    // The headings name the unit the cells are read in: a new table's cells are read in the
    // same unit as the table's before.
    grdScat->ApplyFormatString(
        std::string(HeaderWithUnits(*layout, Shared().udtRunSettings.bytDistUnits)));
    // Only the VOR layouts set scroll bars, mode, column count and title again here; an ILS table
    // keeps those that ApplyLayout gave it.
    if (mode >= kEditorVorPlate) {
      grdScat->setHorizontalScrollBarPolicy(layout->both_scroll_bars ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
      EditorMode = layout->mode;
      DataColumnCount = layout->data_columns;
      lblTitle->setText(
          QString::fromUtf8(layout->title.data(), static_cast<int>(layout->title.size())));
    }
  }
  grdScat->setColumnWidth(0, 0);
  grdScat->SetRedraw(true);
}

// Gives the cells row by row without the heading row and the fixed column, so an untouched table
// yields nothing but empty texts.
std::vector<std::string> frmPlateScatCreate::TableTexts() const {
  std::vector<std::string> texts;
  for (int row = 1; row < grdScat->Rows(); ++row)
    for (int col = 1; col < grdScat->Cols(); ++col)
      texts.push_back(grdScat->TextMatrix(row, col));
  return texts;
}

// True means the rows may be cleared. An empty, unchanged or already saved table passes without a
// question. Otherwise Yes passes only if the save succeeded, No always passes, and Cancel refuses.
bool frmPlateScatCreate::MayDropTableRows() {
  const std::vector<std::string> texts = TableTexts();
  const bool rows_held = std::any_of(texts.begin(), texts.end(),
                                     [](const std::string& text) { return !text.empty(); });
  if (!rows_held || DataChanged != 1 || FileSaved == 1)
    return true;
  AskToSave("Save file before clearing the table?");
  const std::string answer = MailboxText().Caption();
  if (answer == ansCancel)
    return false;
  if (answer == ansYes)
    return TheScatEditorFiles().SaveScatFile(*this);
  // The user let the rows go: nothing is left to ask about at the close.
  DataChanged = 0;
  return true;
}

// The question comes first, because everything after it destroys something: the cells, the name
// and description, the face panel's boxes and the photograph.
void frmPlateScatCreate::cmdNew_Click() {
  if (!MayDropTableRows())
    return;
  InitScatGrid();
  // A new table is no longer the file it was loaded from or saved as: Save asks for a name.
  txtInData[0]->clear();
  txtInData[1]->clear();
  face_panel->ForgetBoxes();
  // 999999 is the value Form_Load starts these with, so the first two entries are back to having
  // no reference waiting.
  View.pending_photo_reference[0] = 999999;
  View.pending_photo_reference[1] = 999999;
  // A new table starts at its first row, where the presets and the picture measurement write.
  grdScat->SetCurrentCell(1, 1);
  // The photograph goes with the table; the views are drawn again without the rows.
  Plotter->Cls();
  ShowRowsInViews();
}

// The button has two meanings. During the complex-face entry the panel resets its own state;
// otherwise the cells are cleared, while the name, description and photograph stay.
void frmPlateScatCreate::cmdReset_Click() {
  if (ComplexFaceMode != 0)
    face_panel->cmdReset_Click();
  else
    InitScatGrid();
}

// The count may move the grid's current cell, so cell and selection are noted and put back. The
// current cell goes first, because setting it gives up the selection that the corner then
// restores.
uint8_t frmPlateScatCreate::CheckPlateScatterer() {
  const int row = grdScat->Row();
  const int col = grdScat->Col();
  const int row_sel = grdScat->RowSel();
  const int col_sel = grdScat->ColSel();
  grdScat->SetRedraw(false);
  // The namespace is written out because the member has the same name and would hide the free
  // function; the same goes for UpdateGridArray and the two backup calls.
  const uint8_t count = tessaly::CheckPlateScatterer(EditorMode, Cells());
  grdScat->SetRedraw(true);
  grdScat->SetCurrentCell(row, col);
  grdScat->SetSelectionCorner(row_sel, col_sel);
  return count;
}

uint8_t frmPlateScatCreate::UpdateGridArray(uint8_t bytNavType, int intCol) const {
  return tessaly::UpdateGridArray(platform::ToWindows1252(lblTitle->text()), bytNavType, intCol);
}

void frmPlateScatCreate::FormatRefBox(int box) {
  SetBoxText(txtInData[box], FormatRefBoxText(box, BoxText(txtInData[box])));
}

// Save and load pass the same folder, navaid type and column count. A backup is read with the
// columns of the layout now open, so the mode has to be set before one is loaded.
void frmPlateScatCreate::SaveScatGridBackup() {
  tessaly::SaveScatGridBackup(ScratchFolder(), Shared().udtScenario.NavaidType, Cells(),
                              DataColumnCount);
}

void frmPlateScatCreate::LoadScatGridBackup() {
  tessaly::LoadScatGridBackup(ScratchFolder(), Shared().udtScenario.NavaidType, Cells(),
                              DataColumnCount);
}

GridCellAccess frmPlateScatCreate::Cells() { return CellsOf(*grdScat); }

// The site file, the crash marker and the grid backup share this folder under the program's path.
// It is worked out anew at each call and so follows a changed strAppPath.
std::filesystem::path frmPlateScatCreate::ScratchFolder() const {
  return ResolveInFolder(Shared().strAppPath, "scratch");
}

frmPlateScatCreate* OpenScatEditor() { return EditorSlot().data(); }

// A new editor reads its mode from the mailbox in its constructor, so the caption must be set
// before this call. An editor already open is only brought forward and keeps its mode; its
// activation still picks up a file path from the mailbox.
void ShowPlateScatEditor() {
  if (EditorSlot().isNull())
    EditorSlot() = new frmPlateScatCreate();
  platform::ShowModeless(*EditorSlot());
  EditorSlot()->activateWindow();
}

// The close-up is drawn only if the check finds at least one plate; with an empty table the
// command just opens the editor.
void ScatEditorTestCommand() {
  ShowPlateScatEditor();
  uint8_t count = EditorSlot()->CheckPlateScatterer();
  uint8_t flags = 255;
  if (count > 0)
    EditorSlot()->DrawCloseUp(count, flags);
}

// close() returns whether the event was accepted, so false means that the user cancelled or a save
// failed and the editor is still open. With no editor there is nothing to refuse.
bool UnloadScatEditor() {
  if (EditorSlot().isNull())
    return true;
  return EditorSlot()->close();
}

namespace {

// Lets other areas use the editor without holding a pointer to it. The slot is looked up at each
// call, so with no editor open the count is 0 and drawing or preset requests do nothing.
class ScatEditorWindow final : public ScatEditorLink {
public:
  void ShowScatEditor() override { ShowPlateScatEditor(); }
  uint8_t CheckPlateRows() override {
    return EditorSlot().isNull() ? 0 : EditorSlot()->CheckPlateScatterer();
  }
  void DrawCloseUp(uint8_t count, uint8_t flag) override {
    if (!EditorSlot().isNull())
      EditorSlot()->DrawCloseUp(count, flag);
  }
  void ShowWindTurbinePreset(const std::vector<PresetBoxText>& boxes) override {
    if (!EditorSlot().isNull())
      tessaly::ShowWindTurbinePreset(*EditorSlot(), boxes);
  }
};

// The calculator's two grids, both the scatterer area's: the editor's while it is shown,
// else the main window's table.
class ScatterAreaGrids final : public ScatterGridLinks {
public:
  // Being shown and having a grid are separate questions: a hidden editor still hands out its grid
  // below. The returned pointer lives only as long as the editor, so it should be fetched again
  // for each use.
  bool ScatEditorVisible() override { return !EditorSlot().isNull() && EditorSlot()->isVisible(); }
  platform::FlexGrid* EditorGrid() override {
    return EditorSlot().isNull() ? nullptr : EditorSlot()->grdScat;
  }
  platform::FlexGrid* MainGrid() override {
    ScatterTableFrame* frame = FindTableFrame();
    return frame == nullptr ? nullptr : frame->grdSelect;
  }
};

} // namespace

// Must run before an editor is opened, since its OpenGL start and its load and save go through
// these links. The links hold plain pointers, so the two objects are static and outlive any
// window.
void InstallScatEditor() {
  TheScatEditorFiles.Install(&ScatFileReaderWriter());
  TheScatEditorTargetMaker.Install(&OpenGlScatEditorTargets());
  static ScatEditorWindow editor;
  TheScatEditor.Install(&editor);
  static ScatterAreaGrids grids;
  TheScatterGrids.Install(&grids);
}

} // namespace tessaly
