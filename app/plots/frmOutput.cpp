/*
 * Runs the plot window: it reads a plot-point file into the model, draws it on a picture box, and
 * turns keys, mouse and menus into zooms, file steps and analysis choices. The constructor builds
 * the controls, then sets the links through which the model reaches back into the window, and only
 * then runs Form_Load, which resets everything and reads the first file. Reading a file also draws
 * it; later changes are drawn through Redraw. An event filter sees the keys before the focused
 * control does and hands mouse events on in the plot's world coordinates. Settings live in the
 * shared state, so a choice made here changes that state for its other users too.
 */
#include "plots/frmOutput.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "platform/loaded_windows.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "plots/frmOutputProperties.h"
#include "plots/ils_plot_reader.h"
#include "plots/plot_window_files.h"
#include "plots/vor_plot_reader.h"
#include "services/frmMessage.h"
#include "services/main_frame.h"
#include "services/message_requests.h"

namespace tessaly {

namespace {

// Trace slots are counted from 1 to 5, and loops over them start at 1.
constexpr int kTraceSlots = 5;
constexpr int32_t kFlippedColours[] = {0x80FF80, 0x8080FF, 0x800000};
constexpr int32_t kTraceColours[] = {0xFF0000, 0xFF, 0x7F00};

// Codes 2 and 3 are read by the VOR reader, and every other code by ReadFile. Codes 0, 1 and 4
// show the further categories and the signal strength menu.
bool IsVorOrTacan(uint8_t navaid) { return navaid == 2 || navaid == 3; }
bool IsIlsNavaid(uint8_t navaid) { return navaid == 0 || navaid == 1 || navaid == 4; }

// Takes null as well, so the result of a window lookup can be passed in unchecked.
void HideWhenVisible(QWidget* window) {
  if (window != nullptr && window->isVisible())
    window->hide();
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

// The keys that move the focus or press a button stay with the control after the form saw them.
bool ControlKey(int key) {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Space ||
         key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// Searches the top-level windows, hidden ones included, by object name. It finds only windows that
// set their objectName, returns the first match, and gives null when there is none.
QWidget* LoadedWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name)
      return window;
  return nullptr;
}

frmOutput::frmOutput(QWidget* main, SharedState& state)
    : QMainWindow(nullptr), plot(model, state, OutputPropertiesOfProgram()), main_(main),
      state_(state), other_import_(OtherTraceSeams(*this)) {
  setObjectName("frmOutput");
  // The window deletes itself when closed, so it must be made with new, and a pointer kept beyond
  // close() has to be a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Plot");
  resize(760, 560);
  BuildControls();
  BuildMenus();
  // Held as a replaceable function, so that another handler can stand in for the menu's blocking
  // exec.
  PopupMenu = [](QMenu& menu, QPoint at) { menu.exec(at); };
  // The links must be set before Form_Load, because the file read there is drawn through them.
  model.links.ApplyPlotWindow = [this] { plot.ApplyPlotWindow(); };
  model.links.plotImage = [this] { Redraw(); };
  model.links.LetEventsRun = [] { platform::LetEventsRun(); };
  // Empties the history and stores the present window as its first entry, the point to which Back
  // can return.
  model.links.StartZoomHistory = [this] {
    history.Restart();
    PushZoomHistory();
  };
  Form_Load();
}

frmOutput::~frmOutput() = default;

void frmOutput::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  // Form_Resize follows the size of this inner widget, which already leaves out the menu bar.
  client->installEventFilter(this);

  picPlot = new platform::PictureBox(client);
  picPlot->setObjectName("picPlot");
  picPlot->setCursor(Qt::CrossCursor);
  // Without tracking, Qt reports moves only while a button is held, and the cursor position would
  // not follow the mouse.
  picPlot->setMouseTracking(true);
  picPlot->installEventFilter(this);
  picBitmap = new platform::PictureBox(client);
  picBitmap->setObjectName("picBitmap");
  picBitmap->hide();
  picBitmap2 = new platform::PictureBox(client);
  picBitmap2->setObjectName("picBitmap2");
  picBitmap2->hide();
  plot.picPlot = picPlot;
  plot.picBitmap = picBitmap;
  // The analysis gets the address of the window's own field, so a new detail level takes effect at
  // the next redraw without being copied.
  plot.analysis.bytAnalysisDetail = &bytAnalysisDetail;
  plot.analysis.window = this;
  plot.analysis.bitmap = picBitmap;
  // Plots are drawn black on white paper, on screen as in copies.
  for (platform::PictureBox* picture : {picPlot, picBitmap, picBitmap2}) {
    picture->BackColor(0xFFFFFF);
    picture->FillColor(0xFFFFFF);
    picture->ForeColor(0);
  }

  cmdBack = new QPushButton("Back", client);
  cmdBack->setObjectName("cmdBack");
  cmdBack->setEnabled(false);
  cmdForward = new QPushButton("Forward", client);
  cmdForward->setObjectName("cmdForward");
  cmdForward->setEnabled(false);
  connect(cmdBack, &QPushButton::clicked, this, [this] { ZoomBack(); });
  connect(cmdForward, &QPushButton::clicked, this, [this] { ZoomForward(); });

  lblLabel[0] = NewLabel(client, "lblLabel(0)", "Zoom History:");
  lblCursorCoord = NewLabel(client, "lblCursorCoord", "");
  lblCursorCoord->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblCursorCoord->resize(220, lblCursorCoord->sizeHint().height());
  lblFilename = NewLabel(client, "lblFilename", "");
  lblFilename->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblFilename->resize(320, lblFilename->sizeHint().height());
  lblBaseline = NewLabel(client, "lblBaseline", "");
  lblBaseline->hide();
  lblBaselineLabel = NewLabel(client, "lblBaselineLabel", "Baseline:");
  lblBaselineLabel->hide();

  // Every key of the window reaches the form's handlers first, whatever control has the focus.
  for (QWidget* control : findChildren<QWidget*>())
    control->installEventFilter(this);
  installEventFilter(this);

  PlotPropertiesDialog = new frmPlotProperties(OutputPropertiesOfProgram(), this);
}

void frmOutput::BuildMenus() {
  mnuPlot = menuBar()->addMenu("&Plot");
  mnuPlot->setObjectName("mnuPlot");
  mnuOpenFile = mnuPlot->addAction("&Open File...");
  mnuOpenFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuPlotSave = mnuPlot->addAction("&Save...");
  mnuPlotSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuPlotSaveAs = mnuPlot->addAction("Save &As...");
  mnuPlotPrint = mnuPlot->addAction("&Print...");
  mnuPlotPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  mnuPlotCopy = mnuPlot->addAction("&Copy");
  mnuPlotCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  mnuBaseline = mnuPlot->addAction("Baseline");
  mnuSetAtCursor = mnuPlot->addMenu("Set At Cursor");
  mnuTagPoint = mnuSetAtCursor->addMenu("Tag Point");
  mnuTagLabel = mnuSetAtCursor->addMenu("Tag Label");
  // The action arrays count from 0 and the captions from 1: index 0 is "Trace1".
  for (int trace = 0; trace < 4; ++trace) {
    const QString caption = "Trace" + QString::number(trace + 1);
    mnuTagPointTrace[trace] = mnuTagPoint->addAction(caption);
    mnuTagLabelTrace[trace] = mnuTagLabel->addAction(caption);
  }
  mnuTagPointNone = mnuTagPoint->addAction("No Traces");
  mnuTagLabelNone = mnuTagLabel->addAction("No Traces");
  mnuTagPointNone->setEnabled(false);
  mnuTagLabelNone->setEnabled(false);
  mnuSetAtCursor->addAction("Legend")->setEnabled(false);
  mnuZoom = mnuPlot->addMenu("Zoom");
  mnuZoomIn = mnuZoom->addAction("Zoom In 1.5x");
  mnuZoomOut = mnuZoom->addAction("Zoom Out 1.5x");
  mnuZoomX = mnuZoom->addAction("X only");
  mnuZoomY = mnuZoom->addAction("Y only");
  mnuZoomXY = mnuZoom->addAction("XY");
  for (const char* unused : {"Smart", "Default", "Fit All"})
    mnuZoom->addAction(unused)->setEnabled(false);
  connect(mnuZoomIn, &QAction::triggered, this, [this] { mnuZoomIn_Click(); });
  connect(mnuZoomOut, &QAction::triggered, this, [this] { mnuZoomOut_Click(); });
  connect(mnuZoomX, &QAction::triggered, this,
          [this] { StartMouseAction(kActionZoomX, udtBand.sngLastX, udtBand.sngLastY); });
  connect(mnuZoomY, &QAction::triggered, this,
          [this] { StartMouseAction(kActionZoomY, udtBand.sngLastX, udtBand.sngLastY); });
  connect(mnuZoomXY, &QAction::triggered, this,
          [this] { StartMouseAction(kActionZoomXY, udtBand.sngLastX, udtBand.sngLastY); });

  mnuAnalysis = mnuPlot->addMenu("Analysis");
  mnuAnalysisNone = mnuAnalysis->addAction("None");
  const char* categories[] = {"Category I", "Category II", "Category III"};
  // The actions are stored from index 1, so a category number is its own index; the captions are
  // shifted by one.
  for (int category = 1; category <= 3; ++category)
    mnuCategory[category] = mnuAnalysis->addAction(categories[category - 1]);
  mnuBackCourse = mnuAnalysis->addAction("Back Course");
  mnuSignalStrength = mnuAnalysis->addMenu("Signal Strength");
  QMenu* tolerances = mnuSignalStrength->addMenu("Array Tolerances");
  // Numbers the six tolerance entries from 0 to 5, CSB before SBO within each aperture.
  // CheckAnalysisMenu relies on this order: "Medium-Ap DF" CSB has index 2 and is ticked for code
  // 7.
  int code = 0;
  for (const char* aperture : {"Medium-Ap SF", "Medium-Ap DF", "Wide-Ap DF"}) {
    QMenu* kind = tolerances->addMenu(aperture);
    mnuArrayTolerance[code++] = kind->addAction("CSB");
    mnuArrayTolerance[code++] = kind->addAction("SBO");
  }
  mnuMaxSignal = mnuSignalStrength->addAction("Max Signal Level");
  // Covers only the entries directly in this menu and leaves out those that open a submenu, so it
  // has to come after they have all been added. The tolerance entries sit deeper and are made
  // checkable in the loop below.
  for (QAction* entry : mnuAnalysis->actions())
    entry->setCheckable(!entry->menu());
  for (QAction* entry : mnuArrayTolerance)
    entry->setCheckable(true);

  mnuPlotProperties = mnuPlot->addAction("P&roperties...");
  connect(mnuPlotProperties, &QAction::triggered, this, [this] { mnuPlotProperties_Click(); });
  mnuExit = mnuPlot->addAction("E&xit");
  mnuCancelSeparator = mnuPlot->addSeparator();
  mnuCancel = mnuPlot->addAction("Cancel");
  // These entries are kept out of sight in the menu bar's copy of the menu.
  for (QAction* context_only :
       {mnuSetAtCursor->menuAction(), mnuZoom->menuAction(), mnuCancelSeparator, mnuCancel})
    context_only->setVisible(false);

  mnuView = menuBar()->addMenu("&View");
  mnuView->menuAction()->setVisible(false);
  mnuToolbar = mnuView->addAction("&Toolbar");
  mnuToolbar->setCheckable(true);
  mnuParameters = menuBar()->addMenu("Parameters");
  const auto parameter = [this](const char* caption, Qt::Key key) {
    QAction* entry = mnuParameters->addAction(caption);
    entry->setShortcut(QKeySequence(key));
    return entry;
  };
  mnuPlotTitles = parameter("Plot Titles / Parameters", Qt::Key_F2);
  mnuOtherParameters = parameter("Other Parameters", Qt::Key_F3);
  mnuIterationParams = parameter("Iteration Parameters", Qt::Key_F4);
  // While this entry is hidden its F4 shortcut does nothing, and Form_KeyDown answers the key
  // instead.
  mnuIterationParams->setVisible(false);
  mnuRemoveBias = parameter("Remove Bias", Qt::Key_F1);
  Toolbar1 = addToolBar("Toolbar1");
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->hide();
  // Comes last, when every menu entry to be connected exists.
  ConnectMenuCommands();
}

// Puts the shared settings, the window, the model and the program's output properties into their
// starting state, then reads the file. The reading has to stay last, because it draws with all
// that is set before it.
void frmOutput::Form_Load() {
  PlotSettings& settings = state_.udtPlotSettings;
  const uint8_t navaid = state_.udtScenario.NavaidType;
  bytAnalysisDetail = 2;
  bytFixFlight = 0;
  settings.bytOtherLoaded = 0;
  plot.bytUseBaseLine = 0;
  strBaselineFilename.clear();

  // A blank delimiter is replaced in the shared state itself, not only in the window's copy.
  if (state_.udtIterSettings.strSecondaryDelimiter.Trimmed().empty())
    state_.udtIterSettings.strSecondaryDelimiter = ",";
  strListDelimiter = state_.udtIterSettings.strSecondaryDelimiter.Trimmed();

  plot.bytSigStrMode = 0;
  ShowFileName(TrimBlanks(state_.strPtsFile));
  HideWhenVisible(&MessageForm());

  settings.bytTraceSlots = kTraceSlots;
  mnuOpenFile->setVisible(false);

  intPlotMargin = 20;
  // The band kept free below the plot: the taller of button and coordinate label, plus 22 pixels
  // for the gaps.
  intButtonBand = std::max(cmdBack->height(), lblCursorCoord->height()) + 20 + 2;
  picPlot->ScaleMode(platform::kScalePixels);
  picPlot->resize(100, picPlot->height());
  // The outer width less the drawable width gives both side borders together. Form_Resize needs it
  // to tell when a window is too small.
  intPlotBorder = picPlot->width() - picPlot->contentsRect().width();
  picPlot->move(20, 20);
  cmdBack->move(110, cmdBack->y());
  cmdForward->move(cmdBack->x() + cmdBack->width() + 5, cmdForward->y());

  strBaseCaption = "Veltrane Output";
  setWindowTitle(QString::fromStdString(strBaseCaption));

  const bool ils = IsIlsNavaid(navaid);
  mnuBackCourse->setVisible(false);
  mnuAnalysisNone->setVisible(true);
  mnuAnalysisNone->setEnabled(true);
  mnuCategory[1]->setVisible(true);
  mnuCategory[1]->setEnabled(true);
  mnuCategory[1]->setText(IsVorOrTacan(navaid) ? "VOR Tol." : "Category I");
  // Categories II and III are offered for the ILS codes only; entry 1 stays visible for all and
  // just changes its caption.
  for (int category = 2; category <= 3; ++category) {
    mnuCategory[category]->setVisible(ils);
    mnuCategory[category]->setEnabled(ils);
  }
  mnuSignalStrength->menuAction()->setVisible(ils);

  plot.lngGridColor = 0x7D7D7D;
  udtBand = ZoomBand{};
  model.lngPlotPoints = 0;
  model.bytPlotTraces = 0;
  strSaveName.clear();
  model.strShownFile.clear();

  const auto title_font = [](PlotLabel& label, float size, bool bold) {
    label.fntLabel = PlotFont{"Arial", size, bold};
  };
  model.udtTitle1.strText = settings.strPlotTitle1.Trimmed();
  model.udtTitle2.strText = settings.strPlotTitle2.Trimmed();
  title_font(model.udtTitle1, 12, true);
  title_font(model.udtTitle2, 12, true);
  for (PlotLabel* axis : {&model.udtXLabel, &model.udtY1Label, &model.udtY2Label}) {
    axis->strText.clear();
    title_font(*axis, 10, false);
  }

  for (int slot = 1; slot <= kTraceSlots; ++slot) {
    PlotTrace& trace = model.udtTraces[slot];
    trace.blnTraceOn = true;
    trace.fntLegend = PlotFont{};
    trace.strTraceLegend = "Trace" + std::to_string(slot);
    trace.lngLineColor = 0;
    trace.bytLineStyle = static_cast<uint8_t>(slot);
    // Spreads the tags in fifths of the range, a little apart from each other. Slot 1 gets a point
    // at 0.12 and a label at 0.08 and 0.1; slot 5 gets 0.92, 0.88 and 0.9.
    trace.sngTagPointX = static_cast<float>((slot - 0.4) / 5);
    trace.sngTagLabelX = static_cast<float>((slot - 0.6) / 5);
    trace.sngTagLabelY = static_cast<float>((slot - 0.5) / 5);
    trace.blnTagOn = false;
  }
  // The second legend decides the colours. The flipped set is also written to the shared settings,
  // while the usual set goes to the model alone.
  const bool flipped = settings.strLegend[2].Trimmed() == "Flipped";
  for (int slot = 1; slot <= 3; ++slot) {
    // Only slots 1 to 3 get a colour of their own; 4 and 5 keep the 0 from the loop above.
    model.udtTraces[slot].lngLineColor = (flipped ? kFlippedColours : kTraceColours)[slot - 1];
    if (flipped)
      settings.lngTraceColor[slot] = kFlippedColours[slot - 1];
  }

  PlotPropertiesDialog->setWindowTitle(
      QString::fromStdString(strBaseCaption + " - Plot Properties"));

  OutputProperties& properties = OutputPropertiesOfProgram();
  properties.SizeTraceSlots(kTraceSlots);
  properties.blnXAxisOn = properties.blnXTicksOn = properties.blnXLabelOn = true;
  properties.blnXGridOn = properties.blnYGridOn = true;
  properties.blnY1AxisOn = properties.blnY1TicksOn = properties.blnY1LabelOn = true;
  properties.blnY2AxisOn = properties.blnY2TicksOn = properties.blnY2LabelOn = true;
  properties.blnDataPointsOn = false;
  properties.blnLegendOn = true;
  // The labels and titles are copied from the model, so this must come after they were set above;
  // the axis labels are still empty here.
  properties.strXLabel = model.udtXLabel.strText;
  properties.strY1Label = model.udtY1Label.strText;
  properties.strY2Label = model.udtY2Label.strText;
  properties.strTitle1 = model.udtTitle1.strText;
  properties.strTitle2 = model.udtTitle2.strText;
  properties.blnTagsOn = false;
  properties.blnCopySizeFixed = true;
  properties.intCopySizeX = 1024;
  properties.intCopySizeY = 768;
  // One action for each mouse event, with the place in the array as the event's number.
  const uint8_t actions[] = {kActionNone, kActionMove, kActionContextMenu, kActionZoomXY};
  for (int event = 0; event < 4; ++event)
    properties.setMouseAction(event, actions[event]);
  properties.bytMouseDragSense = 2;

  mnuToolbar->setChecked(true);
  // Created before the file is read, as the StartZoomHistory link restarts this history.
  history.Create(kTraceSlots);

  model.sngXLeft = static_cast<float>(settings.dblXLeft);
  model.sngXRight = static_cast<float>(settings.dblXRight);
  // X comes from the settings. For Y no data have been read yet, so it begins at 0 to 100.
  model.SetPlotWindow(model.sngXLeft, 0, model.sngXRight, 100);
  plot.bytCurSlot = 0;
  settings.bytOtherLoaded = static_cast<uint8_t>(LoadOtherTrace(0));
  ReadPlotFile();
}

void frmOutput::ReadPlotFile() {
  strShownPtsFile = state_.strPtsFile;
  // Before the reading, which draws the traces it read.
  plot.TakeNotComputedNote(strShownPtsFile);
  // The navaid is looked up at every reading, so stepping to another file uses the reader that
  // fits the state at that time.
  if (IsVorOrTacan(state_.udtScenario.NavaidType))
    ReadVORPlotFile(model, state_, state_.strPtsFile);
  else
    ReadFile(model, state_, state_.strPtsFile);
}

void frmOutput::Redraw() {
  // The picture box keeps what is drawn in its image; the screen shows it only once the
  // widget is told, so every redraw ends here, failed or not.
  RunPlotCommand("plotImage", [this] { plot.plotImage(picPlot); });
  picPlot->Refresh();
}

void frmOutput::Form_Activate() {
  if (bytOtherMessagePending != 1)
    return;
  // A run-type message left while the dialog was hidden (a cached trace) is shown now: the
  // trace is missing from the plot, and the user must learn why.
  ShowLeftMessage();
  // Cleared so that the next activation does not show the same message again.
  bytOtherMessagePending = 0;
}

void frmOutput::Form_Resize() {
  const QWidget* client = centralWidget();
  const int inner_width = client->width(), inner_height = client->height();
  const QSize before = picPlot->size();
  // Width and height are set separately, and each only when something would be left after margins
  // and borders. Otherwise the picture keeps its last size, and a very small window gives no
  // negative one.
  if (inner_width > 2 * intPlotMargin + 2 * intPlotBorder)
    picPlot->resize(inner_width - 2 * intPlotMargin, picPlot->height());
  if (inner_height > intButtonBand + intPlotMargin + 2 * intPlotBorder)
    picPlot->resize(picPlot->width(), inner_height - intButtonBand - intPlotMargin);
  // A resize that leaves the picture unchanged draws nothing. When it did change, the scale is
  // fitted first, because the drawing that follows uses it.
  if (picPlot->size() != before) {
    plot.FitScaleToTarget(picPlot);
    if (state_.udtPlotSettings.bytVorFlightType == 3)
      DrawVorFlightInfo(picPlot);
    else
      Redraw();
  }

  const QRect area = picPlot->geometry();
  // QRect's bottom() is the last row inside the rectangle, so one more is the first row below it;
  // the 2 is a gap.
  const int below = area.bottom() + 1 + 2;
  lblCursorCoord->move(area.right() + 1 - lblCursorCoord->width(), below);
  PlaceFileName();
  lblBaseline->move(lblCursorCoord->x(), lblCursorCoord->y() + lblCursorCoord->height());
  // Placed to the left by the width of the file name label plus two per cent: with that label at
  // 500 and 100 wide, this one goes to 398.
  lblBaselineLabel->move(static_cast<int>(lblBaseline->x() - 1.02 * lblBaseline->width()),
                         lblBaseline->y());
  cmdBack->move(cmdBack->x(), below);
  cmdForward->move(cmdForward->x(), below);
  lblLabel[0]->move(intPlotMargin, below);
}

void frmOutput::ShowFileName(const std::string& name) {
  // The full name is kept apart from the label, whose text may be shortened, so that a wider
  // window can show more of it again.
  file_name_ = platform::FromWindows1252(name);
  PlaceFileName();
}

// A long path is shown whole when the plot is wide enough, else with its start elided: a
// label cut at its left edge would show a path that does not exist.
void frmOutput::PlaceFileName() {
  const QFontMetrics metrics = lblFilename->fontMetrics();
  const int room = std::max(1, picPlot->width());
  const int margin = 2 * lblFilename->margin() + 4;
  const int wanted = std::clamp(metrics.horizontalAdvance(file_name_) + margin, 320, room);
  lblFilename->setText(metrics.elidedText(file_name_, Qt::ElideLeft, wanted - margin));
  lblFilename->setToolTip(file_name_);
  lblFilename->resize(wanted, lblFilename->height());
  const QRect area = picPlot->geometry();
  // The label's right edge lines up with the picture's, and it sits directly above the top edge.
  lblFilename->move(area.right() + 1 - lblFilename->width(), area.top() - lblFilename->height());
}

void frmOutput::Form_Unload() {
  HideWhenVisible(LoadedWindow("frmResults"));
  QWidget* tolerance =
      platform::IsFormLoaded("frmGetTolerance") ? LoadedWindow("frmGetTolerance") : nullptr;
  // A visible tolerance window gets the focus before the main window does. A plot window made
  // without a main window leaves the focus alone.
  if (tolerance != nullptr && tolerance->isVisible())
    tolerance->activateWindow();
  else if (main_ != nullptr)
    TheMainFrame().Window().activateWindow();
}

void frmOutput::Form_LostFocus() { HideWhenVisible(&MessageForm()); }

void frmOutput::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void frmOutput::changeEvent(QEvent* event) {
  // The event arrives both on gaining and on losing activation; isActiveWindow lets only the gain
  // through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    Form_Activate();
  QMainWindow::changeEvent(event);
}

void frmOutput::focusOutEvent(QFocusEvent* event) {
  Form_LostFocus();
  QMainWindow::focusOutEvent(event);
}

bool frmOutput::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease: {
    // Lets keys through only from widgets of this very window; a widget that belongs to another
    // window is left to its own handling.
    if (auto* control = qobject_cast<QWidget*>(watched);
        control == nullptr || control->window() != this)
      break;
    // Copied before the handling, which may close the window, so that the return value depends on
    // nothing but this local.
    const int key = static_cast<QKeyEvent*>(event)->key();
    HandleKeyEvent(event);
    // True ends the key here. For Tab, Space and Enter the result is false, so the focused button
    // or field still gets them.
    return !ControlKey(key);
  }
  case QEvent::Resize:
    if (watched == centralWidget())
      Form_Resize();
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseMove:
  case QEvent::MouseButtonRelease:
    if (watched == picPlot) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Converted at once from pixels to plot coordinates; the mouse handlers never see pixels.
      const float x = WorldX(mouse->position().x()), y = WorldY(mouse->position().y());
      // Press and release report the one button that changed, a move reports all the buttons held.
      if (event->type() == QEvent::MouseButtonPress)
        picPlot_MouseDown(mouse->button(), x, y);
      else if (event->type() == QEvent::MouseMove)
        picPlot_MouseMove(mouse->buttons(), x, y);
      else
        picPlot_MouseUp(mouse->button(), x, y);
      return true;
    }
    break;
  default:
    break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmOutput::HandleKeyEvent(QEvent* event) {
  const auto* key_event = static_cast<QKeyEvent*>(event);
  // Form_KeyDown can close the window, on Escape for instance. The guard keeps the character
  // handler from running on a window that is gone.
  QPointer<frmOutput> alive(this);
  if (event->type() == QEvent::KeyRelease) {
    // A held key sends repeated releases, which would make a held Shift or Ctrl seem to be let go.
    if (!key_event->isAutoRepeat())
      Form_KeyUp(key_event->key(), key_event->modifiers());
    return;
  }
  Form_KeyDown(key_event->key(), key_event->modifiers());
  const QString text = key_event->text();
  // Only a single ASCII character is passed on, so the narrowing to char loses nothing. Keys
  // without text, such as F5, stop here.
  if (alive && text.size() == 1 && text[0].unicode() < 0x80)
    Form_KeyPress(static_cast<char>(text[0].unicode()));
}

void frmOutput::Form_KeyDown(int key, Qt::KeyboardModifiers shift) {
  // The hidden entries keep their keys: Qt gives a hidden entry's shortcut no effect.
  if (key == Qt::Key_F4 && !mnuIterationParams->isVisible()) {
    ShowIterationCaseTip();
    return;
  }
  if (key == Qt::Key_O && (shift & Qt::ControlModifier) && !mnuOpenFile->isVisible()) {
    mnuOpenFile_Click();
    return;
  }
  switch (key) {
  case Qt::Key_Escape:
    // The results window is closed before the plot window itself.
    if (QWidget* results = LoadedWindow("frmResults"))
      results->close();
    close();
    break;
  case Qt::Key_PageUp:
    StepToFile(0);
    break;
  case Qt::Key_PageDown:
    StepToFile(1);
    break;
  case Qt::Key_Shift:
    // The flag keeps key repeats from redrawing the band. The band has to be erased before the
    // mode changes and drawn after it, so that it is removed in the form in which it was drawn.
    if ((bytZoomMode & (kZoomX | kZoomY)) != 0 && !blnShiftDown) {
      EraseBand();
      bytZoomMode = static_cast<uint8_t>(bytZoomMode | kShiftedZoom);
      DrawBand();
    }
    // Noted outside a zoom as well, so the state of the key is known when one starts.
    blnShiftDown = true;
    break;
  case Qt::Key_Control:
    // As for Shift, except that the flag itself shapes the band, so it changes between erasing and
    // drawing.
    if ((bytZoomMode & (kZoomX | kZoomY)) != 0 && !blnCtrlDown) {
      EraseBand();
      blnCtrlDown = true;
      DrawBand();
    }
    blnCtrlDown = true;
    break;
  default:
    break;
  }
}

void frmOutput::Form_KeyUp(int key, Qt::KeyboardModifiers shift) {
  switch (key) {
  case Qt::Key_Shift:
    // The reverse of the key going down: the band is erased in its shifted form and drawn again
    // without it.
    if ((bytZoomMode & (kZoomX | kZoomY)) != 0 && blnShiftDown) {
      EraseBand();
      bytZoomMode = static_cast<uint8_t>(bytZoomMode & ~kShiftedZoom);
      DrawBand();
    }
    blnShiftDown = false;
    break;
  case Qt::Key_Control:
    if ((bytZoomMode & (kZoomX | kZoomY)) != 0 && blnCtrlDown) {
      EraseBand();
      blnCtrlDown = false;
      DrawBand();
    }
    blnCtrlDown = false;
    break;
  case Qt::Key_F5:
    Redraw();
    break;
  case Qt::Key_F9:
    // Shift must be the only one of the three modifiers held; F9 with Ctrl or Alt added does
    // nothing.
    if ((shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
        Qt::ShiftModifier) {
      state_.bytUseAlphaBeta = state_.bytUseAlphaBeta == 0 ? 1 : 0;
      Redraw();
    }
    break;
  default:
    break;
  }
}

void frmOutput::Form_KeyPress(char key) {
  const uint8_t navaid = state_.udtScenario.NavaidType;
  const bool course_plot = state_.udtPlotSettings.bytPlotKind == 1;
  switch (key) {
  case '0':
    CheckAnalysisMenu(0);
    state_.udtRunSettings.bytAnalysisCat = 0;
    Redraw();
    break;
  case '1':
    if (course_plot)
      ChooseCategory(1);
    break;
  case '2':
  case '3':
    // Keys 2 and 3 work only on a course plot and for navaid codes 0 and 1, while key 1 asks for
    // the course plot alone.
    if (course_plot && navaid < 2)
      ChooseCategory(key - '0');
    break;
  case '9':
    bytShow95Percent = bytShow95Percent == 0 ? 1 : 0;
    Redraw();
    break;
  case '[':
    CycleToFile(0);
    break;
  case ']':
    CycleToFile(1);
    break;
  default:
    break;
  }
}

void frmOutput::ChooseCategory(int category) {
  // Choosing the category already in force steps the detail level through 0, 1, 2 and back to 0.
  // As Form_Load starts it at 2, the first repeat gives 0. Choosing another category keeps the
  // level.
  if (state_.udtRunSettings.bytAnalysisCat == category)
    bytAnalysisDetail = static_cast<uint8_t>((bytAnalysisDetail + 1) % 3);
  CheckAnalysisMenu(category);
  state_.udtRunSettings.bytAnalysisCat = static_cast<uint8_t>(category);
  Redraw();
}

std::string frmOutput::StepPtsFile(int direction) const {
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  return tessaly::StepPtsFile(state_.strCurrentDatFile, direction);
}

void frmOutput::StepToFile(int direction) {
  // A folder without plot-point files leaves the scenario and the plot as they are.
  const std::string next = StepPtsFile(direction);
  if (next.empty())
    return;
  state_.strPtsFile = next;
  // The scenario file moves along with the plot file, because the next step is counted from it.
  state_.strCurrentDatFile = ScenarioOfPtsFile(next);
  ShowFileName(ShownPtsName(next));
  ReadPlotFile();
}

void frmOutput::CycleToFile(int forward) {
  // A file that left its folder, or a folder too full to step through, keeps the plot shown.
  std::string next = state_.strPtsFile;
  try {
    // Works on a copy, so a failure or an empty result leaves the shared file name, and with it
    // the plot, unchanged.
    CycleFileOfType(next, forward);
  } catch (const RunTimeError&) {
    return;
  }
  if (next.empty())
    return;
  state_.strPtsFile = next;
  ReadPlotFile();
  ShowFileName(ShownPtsName(next));
}

void frmOutput::CheckAnalysisMenu(int code) {
  mnuAnalysisNone->setChecked(code == 0);
  for (int category = 1; category <= 3; ++category)
    mnuCategory[category]->setChecked(code == category);
  // The tolerance entries answer to codes 5 to 10, index 0 to code 5. Code 0 ticks None and 1 to 3
  // tick a category, so each call also clears the earlier tick.
  for (int index = 0; index < 6; ++index)
    mnuArrayTolerance[index]->setChecked(code == index + 5);
}

void ShowPlotWindow() {
  // An open plot window is closed first, so its closing steps run before the new window resets the
  // shared settings.
  if (auto* open = qobject_cast<frmOutput*>(LoadedWindow("frmOutput")))
    open->close();
  // No pointer is kept, since the window deletes itself when it is closed.
  auto* window = new frmOutput(&TheMainFrame().Window());
  platform::ShowModeless(*window);
}

} // namespace tessaly
