// The critical-area plot window: its controls, loading, buttons and keys.
#include "critical_area/frmPlotter.h"
#include "critical_area/frmDrawOverlayCA.h"
#include "critical_area/overlay_editor_row.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "critical_area/study_rows.h"
#include "platform/file_dialog.h"
#include "platform/modal.h"
#include "platform/named_controls.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "render/line_primitives.h"
#include "render/text_primitives.h"
#include "scenario/iteration/iteration_link.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

// The plot pictures: 11000 by 8500 twips.
constexpr int kPlotWidthPx = 11000 / 15;
// Integer division drops the fraction, so the pictures are 733 by 566 pixels, at 15 twips to a
// pixel.
constexpr int kPlotHeightPx = 8500 / 15;

// The button has no parent yet; it gets one, and with it an owner, when its layout is installed on
// a widget.
QRadioButton* NamedOption(const QString& name, const QString& caption) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  return option;
}

// The picture measures 733 by 566 pixels but is drawn on in 11000 by 8500 units. Cls comes last so
// that the surface is cleared with the colour and scale just set. The caller must give the box a
// parent.
platform::PictureBox* PlotPicture(const char* name) {
  auto* box = new platform::PictureBox;
  box->setObjectName(name);
  box->setFixedSize(kPlotWidthPx, kPlotHeightPx);
  box->BackColor(0xFFFFFF);
  box->ScaleWidth(11000);
  box->ScaleHeight(8500);
  box->Cls();
  return box;
}

// The "Please Note" question of Load: true for OK.
bool LoadConfirmed() {
  QMessageBox box(QMessageBox::NoIcon, "Please Note",
                  "Please ensure that the critical area plot you are loading is from the data "
                  "file loaded on the main screen",
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setObjectName("MsgBox");
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  ok->setObjectName("OK");
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  cancel->setObjectName("Cancel");
  // Escape or closing the box counts as Cancel, so only a click on OK itself returns true.
  box.setEscapeButton(cancel);
  platform::ShowModal(box);
  return box.clickedButton() == ok;
}

// The error_code form does not throw: a path that cannot be examined gives false, as do an empty
// path and a folder.
bool ExistingFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The folder of `path`, its own separator and the base name (up to the first dot).
std::string Beside(const std::string& path, const std::string& extension) {
  // The folder comes without its trailing separator, which is taken from the path itself so that
  // its style is kept: "/data/a.cas" with ".dat" gives "/data/a.dat". A path with nothing after
  // the folder gets '/'.
  const std::string folder = FolderFromPath(path);
  const char separator = folder.size() < path.size() ? path[folder.size()] : '/';
  return folder + separator + FileNameFromPath(path, 0) + extension;
}

} // namespace

// Builds and wires the controls but reads no plot data: that waits for the first show event, so
// strCRTFile can be set between construction and show().
frmPlotter::frmPlotter(QWidget* parent) : QWidget(parent) {
  setObjectName("frmPlotter");
  setWindowTitle("Critical Area Plot");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setStyleSheet("#frmPlotter { background: black; }");

  Plotter = PlotPicture("Plotter");
  Plotter->setCursor(Qt::CrossCursor);
  ConnectMouse();
  Plotter->Font(QFont("Arial", 8));
  // Canvas is never put in a layout, so it needs this explicit parent to be owned and destroyed
  // with the window.
  Canvas = PlotPicture("Canvas");
  Canvas->setParent(this);
  Canvas->hide();
  OverPic = new platform::PictureBox(this);
  OverPic->setObjectName("OverPic");
  OverPic->hide();
  // A child of the picture, so its position is counted from the picture's top left corner and not
  // from the window's.
  txtFlyout = new QLineEdit(Plotter);
  txtFlyout->setObjectName("txtFlyout");
  txtFlyout->hide();
  ConnectDrawing();

  cmdClose = platform::NamedButton("cmdClose", "Exit");
  cmdRedraw = platform::NamedButton("cmdRedraw", "Redraw");
  cmdOptions = platform::NamedButton("cmdOptions", "Options");
  cmdBackGroundPic = platform::NamedButton("cmdBackGroundPic", "BG Pic");
  Command3 = platform::NamedButton("Command3", "Overlay");
  Command1 = platform::NamedButton("Command1", "Load");
  cmdCycle[0] = platform::NamedButton("cmdCycle_0", "<");
  cmdCycle[1] = platform::NamedButton("cmdCycle_1", ">");
  Command2 = platform::NamedButton("Command2", "Command2");
  Command4 = platform::NamedButton("Command4", "Command4");
  // An explicit hide() holds when the window is shown, so these two buttons stay out of sight
  // although they are laid out and connected below.
  Command2->hide();
  Command4->hide();
  for (QPushButton* button : {cmdClose, cmdRedraw, cmdOptions, cmdBackGroundPic, Command3, Command1,
                              cmdCycle[0], cmdCycle[1]}) {
    button->setStyleSheet("background: white; font: bold 9pt Arial;");
  }
  Label14 = platform::NamedLabel("Label14", "Plot File:");
  txtInData8 = new QLineEdit;
  txtInData8->setObjectName("txtInData_8");
  Label61 = platform::NamedLabel("Label61", "Send Plot To File");
  Image2 = platform::NamedButton("Image2", "GIF");
  Label15 = platform::NamedLabel("Label15", "Data File:");
  lblFilename = platform::NamedLabel("lblFilename", "(none)");
  Label13 = platform::NamedLabel("Label13", "Analysis:");
  optPlotMode[0] = NamedOption("optPlotMode_0", "Structure");
  optPlotMode[1] = NamedOption("optPlotMode_1", "Angle");
  optPlotMode[0]->setChecked(true);
  // Radio buttons exclude each other within one parent. A container of their own keeps the two
  // Analysis options apart from the Marker Step options, which end up directly under the window.
  auto* plot_modes = new QWidget;
  plot_modes->setObjectName("Picture1");
  auto* plot_mode_row = new QHBoxLayout(plot_modes);
  plot_mode_row->setContentsMargins(0, 0, 0, 0);
  plot_mode_row->addWidget(optPlotMode[0]);
  plot_mode_row->addWidget(optPlotMode[1]);
  Label10 = platform::NamedLabel("Label10", "Marker Step:");
  const char* tol_captions[] = {".N", "25%", "25Z", "25 Contour"};
  for (int k = 0; k < 4; ++k) {
    // The object names count from 1 and the array from 0, so optTolMode[1], the option checked at
    // the start, is named optTolMode_2 and reads "25%".
    optTolMode[static_cast<std::size_t>(k)] =
        NamedOption(QString("optTolMode_%1").arg(k + 1), tol_captions[k]);
  }
  optTolMode[1]->setChecked(true);
  lblOSSB = platform::NamedLabel("lblOSSB", "Setback:");
  cmbOSSB = new QComboBox;
  cmbOSSB->setObjectName("cmbOSSB");

  const QString strip_style = "color: #00FFFF; background: #423F7A;";
  for (QWidget* w : std::initializer_list<QWidget*>{Label13, Label10, lblOSSB, Label14, Label61,
                                                    Label15, lblFilename, plot_modes}) {
    w->setStyleSheet(strip_style);
  }
  for (QRadioButton* option : {optPlotMode[0], optPlotMode[1], optTolMode[0], optTolMode[1],
                               optTolMode[2], optTolMode[3]}) {
    option->setStyleSheet("color: #80FFFF; background: #423F7A;");
  }
  // The Marker Step options are one choice of their own, apart from the Analysis options in
  // Picture1: a click on the chosen one keeps it, so a marker step is always chosen.
  auto* tol_modes = new QButtonGroup(this);
  for (QRadioButton* option : optTolMode) {
    tol_modes->addButton(option);
  }

  auto* modes = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label13, plot_modes, Label10, optTolMode[0], optTolMode[1],
                                       optTolMode[2], optTolMode[3], lblOSSB, cmbOSSB}) {
    modes->addWidget(w);
  }
  modes->addStretch(1);
  auto* files = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label15, lblFilename, Label14, txtInData8,
                                                    Label61, Image2}) {
    files->addWidget(w);
  }
  auto* buttons = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmdRedraw, cmdOptions, cmdBackGroundPic, Command3, Command1,
                                       cmdCycle[0], cmdCycle[1], cmdClose, Command2, Command4}) {
    buttons->addWidget(w);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(Plotter, 0, Qt::AlignHCenter);
  layout->addLayout(modes);
  layout->addLayout(files);
  layout->addLayout(buttons);
  // 747 by 643 pixels, a size the user cannot change.
  setFixedSize(11205 / 15, 9645 / 15); // twips at 96 dots per inch

  // The plot parameters are written to the result file before the window closes.
  connect(cmdClose, &QPushButton::clicked, this, [this] {
    AddCAParamsToCASFile();
    close();
  });
  connect(cmdRedraw, &QPushButton::clicked, this, &frmPlotter::cmdRedraw_Click);
  // activated fires only for a choice made by the user. ApplyControls clears and refills this
  // list, and with a signal for every index change each refill would start another redraw.
  connect(cmbOSSB, &QComboBox::activated, this, [this](int) { ShowCRTFile(); });
  connect(cmdOptions, &QPushButton::clicked, this, &frmPlotter::ShowPlotOptions);
  connect(cmdBackGroundPic, &QPushButton::clicked, this, &frmPlotter::cmdBackGroundPic_Click);
  connect(Command3, &QPushButton::clicked, this, &frmPlotter::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { LoadPlotFile(""); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    LoadBackgroundPicture();
    cmdRedraw_Click();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    // Draws a test pattern: nine angles from 0 to 360 in steps of 45, each with nine texts at the
    // crossings of lines at 100, 200 and 300. 3 * i + j gives each crossing its own number from 0
    // to 8.
    for (int angle = 0; angle <= 360; angle += 45) {
      for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<float>(100 * (i + 1));
        graphics::PenLine(Plotter, at, 0, at, 1000, 0, 1, 0);
        graphics::PenLine(Plotter, 0, at, 1000, at, 0, 1, 0);
        for (int j = 0; j < 3; ++j) {
          graphics::TextOutRotated(Plotter, "Testing", at, static_cast<float>(100 * (j + 1)),
                                   3 * i + j, static_cast<float>(angle), 10, "Arial", 0, false);
        }
      }
    }
    Plotter->Refresh();
  });
  connect(cmdCycle[0], &QPushButton::clicked, this, [this] { cmdCycle_Click(0); });
  connect(cmdCycle[1], &QPushButton::clicked, this, [this] { cmdCycle_Click(1); });
  ConnectModesAndExport();
  // Lets the window itself take the focus by click or Tab, so that it receives the plot keys
  // handled in Form_KeyDown.
  setFocusPolicy(Qt::StrongFocus);
}

// Only a context that was really set up is released. The Plotter picture is a child and is
// destroyed after this body, so it still exists here.
frmPlotter::~frmPlotter() {
  if (gl_ready_) {
    DisableOpenGL(gl_);
  }
}

// The order matters: the delimiter and the axis parameters must be in place before SetupForm,
// which passes both on, and Last is taken after it so that it starts with the ranges the set-up
// settled on.
void frmPlotter::Form_Load() {
  SharedState& shared = Shared();
  shared.udtPlotSettings.bytShowRunway = 1;
  // A blank delimiter is replaced in the shared settings too, not just for this window.
  if (shared.udtIterSettings.strSecondaryDelimiter.Trimmed().empty()) {
    shared.udtIterSettings.strSecondaryDelimiter = ",";
  }
  strDelimiter_ = shared.udtIterSettings.strSecondaryDelimiter.Trimmed();
  TakeAxisSelection();
  SetupForm();
  Last = RangesOf(shared.udtPlotSettings);
  sngLineEndX_ = 99999;
}

void frmPlotter::TakeAxisSelection() {
  const std::array<int, 3> before = axis_;
  // With no iteration conditions checked, an empty selection is passed and AxisParamsFromSelection
  // decides the axes from that.
  axis_ = AxisParamsFromSelection(IterationConditionsChecked() ? IterationParamSelection()
                                                               : std::string());
  // Other study parameters on the axes: the titles and ranges made for the last pair say
  // nothing of these, so the set-up makes them afresh (both ranges unset).
  if (loaded_ && axis_ != before) {
    // loaded_ is already true during the first Form_Load, so a first selection that differs from
    // the initial axis_ clears the ranges as well.
    PlotSettings& plot = Shared().udtPlotSettings;
    plot.dblCritXLeft = plot.dblCritXRight = 0;
    plot.dblCritYBottom = plot.dblCritYTop = 0;
    plot.bytCritPlotRebuild = 1;
  }
}

void frmPlotter::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!loaded_) {
    // Set before Form_Load, so a further show event cannot start the loading again. A window that
    // is hidden and shown later keeps its state and is redrawn when it becomes active.
    loaded_ = true;
    Form_Load();
    Activate();
  }
}

void frmPlotter::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // This event comes both when the window gains and when it loses activation; only the gain
  // redraws. Coming back from a dialog or the overlay editor therefore shows the current data.
  // Before the first load there is nothing to draw, so it is passed over.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_) {
    Activate();
  }
}

// Runs on the first show and at every later activation. OpenGL is set up once; if that fails, the
// next activation tries again.
void frmPlotter::Activate() {
  if (!gl_ready_) {
    gl_ready_ = EnableOpenGL(gl_, Plotter->width(), Plotter->height());
  }
  ShowCRTFile();
  // Takes the focus away from the text boxes, because bytTextEditing would otherwise hold back the
  // plot keys.
  Plotter->setFocus();
}

// The result keeps a pointer to `table` and a callback that uses this window, so it must be used
// up while both live. The two callers pass it straight on within the same statement.
CritPlotSetupInput frmPlotter::SetupInput(const std::optional<std::vector<std::string>>& table) {
  const SharedState& shared = Shared();
  CritPlotSetupInput input;
  input.FormSwitch = FormSwitch;
  input.NavaidType = shared.udtScenario.NavaidType;
  input.bytDistUnits = shared.udtRunSettings.bytDistUnits;
  input.bytAxisParam = axis_;
  input.dblItMaxRangeInc = shared.udtIterSettings.dblItMaxRangeInc;
  input.table = &table;
  input.strDelimiter = strDelimiter_;
  input.ReadModelParameters = [this] {
    // A result of 0 means the file gave no parameters, and the default titles and values take
    // their place.
    if (ReadCAParamsFromCASFile() == 0) {
      SetDefaultTitlesValues();
    }
  };
  return input;
}

// Turns kind 3 or 4 into 1 when the table proves to be a study result. It has to run before
// SetupInput, which copies FormSwitch. Without a table the kind stays as it is.
void frmPlotter::KindFromTable(const std::optional<std::vector<std::string>>& table) {
  if ((FormSwitch == 3 || FormSwitch == 4) && table && IsStudyResultTable(*table)) {
    FormSwitch = 1;
  }
}

void frmPlotter::SetupForm() {
  SharedState& shared = Shared();
  const std::optional<std::vector<std::string>> table = ReadCASTable(strCRTFile);
  KindFromTable(table);
  // The namespace is spelled out because the member of the same name hides the free function
  // inside this class.
  const CritPlotSetupResult result =
      tessaly::SetupForm(SetupInput(table), shared.udtPlotSettings, controls_, header_);
  shared.udtRunSettings.dblFeetPerUnit = result.dblFeetPerUnit;
  bytPlotBusy_ = 0;
  KeepOSSBChoice();
  ApplyControls();
}

// A smaller set-up than SetupForm: the table is read again, but the plot kind, the header and the
// feet per unit are left as they are.
void frmPlotter::SetupForm2() {
  const std::optional<std::vector<std::string>> table = ReadCASTable(strCRTFile);
  tessaly::SetupForm2(SetupInput(table), Shared().udtPlotSettings, controls_);
  ApplyControls();
}

void frmPlotter::ApplyControls() {
  Label13->setText(QString::fromStdString(controls_.Label13Caption));
  Label13->setVisible(controls_.Label13Visible);
  optPlotMode[0]->setText(QString::fromStdString(controls_.optPlotMode0Caption));
  optPlotMode[1]->setText(QString::fromStdString(controls_.optPlotMode1Caption));
  for (QRadioButton* option : optPlotMode) {
    option->setVisible(controls_.optPlotModeVisible);
  }
  Label10->setVisible(controls_.Label10Visible);
  // The first three marker options share the label's visibility; the fourth has a flag of its own.
  for (std::size_t k = 0; k < 3; ++k) {
    optTolMode[k]->setVisible(controls_.Label10Visible);
  }
  optTolMode[3]->setVisible(controls_.optTolMode4Visible);
  lblOSSB->setText(QString::fromStdString(controls_.lblOSSBCaption));
  lblOSSB->setVisible(controls_.cmbOSSBVisible);
  cmbOSSB->setVisible(controls_.cmbOSSBVisible);
  // Must be read before clear(), which loses the current text.
  const QString chosen = cmbOSSB->currentText();
  cmbOSSB->clear();
  for (const std::string& value : controls_.cmbOSSB) {
    cmbOSSB->addItem(QString::fromStdString(value));
  }
  // The offset the user chose stays chosen while the table still has it.
  const int keep = cmbOSSB->findText(chosen);
  // If the offset is gone, findText gives -1 and the list stays on its first item, which became
  // current when it was added to the empty list.
  if (keep >= 0) {
    cmbOSSB->setCurrentIndex(keep);
  }
}

void frmPlotter::cmdRedraw_Click() { ShowCRTFile(); }

// Index 0 is the "<" button and 1 is ">". The search changes a copy of the name, so when it comes
// back empty the current file and plot stay as they are.
void frmPlotter::cmdCycle_Click(int index) {
  std::string next = strCRTFile;
  NextFileOfType(next, index);
  if (!next.empty()) {
    strCRTFile = next;
    ShowCRTFile();
  }
}

// An empty path asks the user for a file, any other is taken directly. The parameters of the
// current file are written first, before the question, so they are kept even if the user then
// cancels.
void frmPlotter::LoadPlotFile(const std::string& path) {
  AddCAParamsToCASFile();
  if (!LoadConfirmed()) {
    return;
  }
  std::string strPath = path;
  if (strPath.empty()) {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = FormSwitch == 3 ? "*.cmb|*.cmb" : "*.cas|*.cas";
    strPath = platform::AskFileName(this, request).value_or(std::string());
  }
  // Also covers a cancelled file dialog, whose empty name is not an existing file. The current
  // plot is kept.
  if (!ExistingFile(strPath)) {
    return;
  }
  strCRTFile = strPath;
  ShowCRTFile();
  // The data file goes with the plot just loaded: for "/data/a.cas" it becomes "/data/a.dat".
  Shared().strCurrentDatFile = Beside(strPath, ".dat");
}

// The button works as a switch: with a picture present it removes it and says so, otherwise it
// loads one. The flag is cleared before ShowCRTFile so that the redraw already sees it.
void frmPlotter::cmdBackGroundPic_Click() {
  if (bytOverlayFileFlag == 1) {
    bytOverlayFileFlag = 0;
    ShowCRTFile();
    ShowNoticeOK("", "Background Picture Removed", "");
    return;
  }
  LoadBackgroundPicture();
  ShowCRTFile();
}

// What the button does depends on the editor: shown, it is deleted with its rows; hidden by its
// Exit, it is shown again; absent, it is created. Drawing is ended first, while the editor still
// exists. After the delete OverlayEditor() gives null, so the next click starts a new one.
void frmPlotter::Command3_Click() {
  if (OverlayEditorShown()) {
    EndDrawing();
    delete overlay_.data();
    return;
  }
  ShowOverlayEditor();
  ShowCRTFile();
}

frmDrawOverlayCA* frmPlotter::OverlayEditor() const { return overlay_.data(); }

bool frmPlotter::OverlayEditorShown() const { return overlay_ != nullptr && overlay_->isVisible(); }

void frmPlotter::ShowOverlayEditor() {
  // The plot goes to the top edge of the screen because the editor is placed right under it, at a
  // y equal to the plot's frame height.
  move(x(), 0);
  // An editor hidden by its Exit comes back with its rows: emptying them would lose every
  // item drawn since the last save without a word.
  if (overlay_ == nullptr) {
    overlay_ = new frmDrawOverlayCA(*this);
    // The grid is laid out before the last overlay file is read into it. If the file has since
    // been removed, the editor opens with the empty grid.
    overlay_->InitOverlayGrid();
    const std::string& file = Shared().strOverlayFile;
    if (!file.empty() && std::filesystem::is_regular_file(file)) {
      overlay_->LoadOverlayFile();
    }
  }
  overlay_->move(frameGeometry().left(), frameGeometry().height());
  platform::ShowModeless(*overlay_);
}

// Reached from the Options button and from F2. The set-up runs after the dialog so that it works
// with the settings just entered.
void frmPlotter::ShowPlotOptions() {
  ShowParametersDialog();
  SetupForm();
}

bool frmPlotter::bytTextEditing() const { return txtInData8->hasFocus() || txtFlyout->hasFocus(); }

std::pair<double, double> frmPlotter::MousePlotPoint() const {
  const PlotSettings& plot = Shared().udtPlotSettings;
  // A negative X means there is no mouse position to go by, so the middle of the plot is used: a
  // range of -12000 to 2000 gives -5000.
  if (sngMouseX_ < 0) {
    return {(plot.dblCritXLeft + plot.dblCritXRight) / 2,
            (plot.dblCritYBottom + plot.dblCritYTop) / 2};
  }
  float x = 0, y = 0;
  ScreenToPlot(sngMouseX_, sngMouseY_, x, y);
  return {x, y};
}

// Returns true when the key was used, even if nothing was redrawn, and false when it should get
// its ordinary handling. While a text box has the focus no key is taken, so commas, periods, zeros
// and the letter A can be typed there.
bool frmPlotter::Form_KeyDown(int key) {
  if (bytTextEditing()) {
    return false;
  }
  PlotSettings& plot = Shared().udtPlotSettings;
  switch (key) {
  case Qt::Key_F2:
    ShowPlotOptions();
    return true;
  case Qt::Key_A:
    // Flips the bit of value 4 and leaves the other options alone: 5 becomes 1, and the next press
    // makes it 5 again.
    Shared().udtIterSettings.bytAnalysisOptions ^= 4;
    break;
  case Qt::Key_Comma:
  case Qt::Key_Period: {
    const auto [x, y] = MousePlotPoint();
    // Comma passes the factor 2 and Period 0.5, about the mouse point. When KeyboardZoom returns
    // false the key still counts as used, but the plot is not drawn again.
    if (!KeyboardZoom(plot, Last, x, y, key == Qt::Key_Comma ? 2 : 0.5)) {
      return true;
    }
    break;
  }
  case Qt::Key_0:
    SwapWithPreviousRanges(plot, Last);
    break;
  default:
    return false;
  }
  ShowCRTFile();
  return true;
}

// Keys the plot does not use go to the base class, so they can travel on as usual.
void frmPlotter::keyPressEvent(QKeyEvent* event) {
  if (!Form_KeyDown(event->key())) {
    QWidget::keyPressEvent(event);
  }
}

// Tells of each problem file once, although the plot is redrawn at every activation. Only the last
// reported name is remembered, so a file met again after another one failed is reported anew.
void frmPlotter::ReportUnreadable(const std::string& what) {
  if (reported_file_ == strCRTFile) {
    return;
  }
  // Noted before the notice is shown: closing the notice can make this window active again and so
  // start a redraw, which must find the file already reported.
  reported_file_ = strCRTFile;
  ShowNoticeOK("Critical Area Plot", what, "The plot is incomplete.");
}

} // namespace tessaly
