/*
 * Runs a modal window in which a picture is loaded, panned, zoomed and measured by picking points
 * on it. The constructor builds the widgets, makes the window an event filter on its children and
 * then calls FormLoad, which needs the widgets in place. Mouse events on Plotter and keys from the
 * focused control come in through eventFilter and work on the state in session_, which outlives
 * the window. Loading, zooming and resizing end in RedrawView, which stretches the visible part of
 * the picture into Plotter's raster and then moves the overlay markers and lines to match. Marker
 * positions are kept in picture coordinates and converted when placed.
 */
#include "tools/scaler/frmDimensionScaler.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/imaging/clip_line.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/outline_box.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "platform/window_border.h"
#include "platform/windows_colour.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/scatter_grid_links.h"
#include "tools/scaler/dimension_scaler_link.h"
#include "tools/scaler/measure_report.h"
#include "tools/scaler/picture_buffer.h"
#include "tools/scaler/scaler_widgets.h"

namespace tessaly {

namespace {

constexpr double kRadPerDeg = 0.017453292519943278;
// Serves both as Plotter's back colour and as the fill behind the picture in RedrawView, so the
// part of the box that the picture leaves free matches the control.
constexpr std::uint32_t kSystemWindowColour = 0x80000005;
// Also the distance by which BuildPanels puts the panels above the window's top edge, where they
// are out of sight.
constexpr int kPanelHeight = 36; // 540 twips
// Odd on purpose of centring: half of it is 3 in integer division, which leaves one middle pixel
// with 3 on either side.
constexpr int kMarkerSize = 7;

// Rounds to the nearest pixel instead of cutting off. At 15 twips to the pixel (540 twips for 36
// pixels), 100 twips give 6.67 and so 7.
int Pixels(float twips) { return static_cast<int>(std::lround(twips / scaler::kTwipsPerPixel)); }

// Position and size are rounded separately, so the right edge can lie one pixel off the rounded
// sum: a Left of 7 and a Width of 7 twips both become 0, while 14 twips would become 1.
QRect PixelRect(const scaler::TwipRect& rect) {
  return {Pixels(rect.Left), Pixels(rect.Top), Pixels(rect.Width), Pixels(rect.Height)};
}

// The parent owns the frame and deletes it. The background is filled because a panel that comes
// down has to cover the widgets beneath it. A child made before its parent is first shown appears
// together with it, so whatever should start out of sight needs its own hide().
QFrame* Frame(QWidget* parent, const char* name, QRect place) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  frame->setAutoFillBackground(true);
  frame->setGeometry(place);
  return frame;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setGeometry(place);
  return label;
}

QLineEdit* TextBox(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

// Prefers the main frame's folder and falls back on the shared path, so the mode pictures can be
// looked up even when the window runs without a main frame.
std::string ProgramFolder() {
  if (TheMainFrame.Installed())
    return TheMainFrame().ProgramFolder().string();
  return Shared().strAppPath;
}

} // namespace

StatusLight::StatusLight(QWidget* parent, const char* name) : QWidget(parent) {
  setObjectName(name);
}

void StatusLight::FillColor(std::uint32_t colour) {
  colour_ = colour;
  // Only schedules a repaint; paintEvent reads colour_ when it comes, so several changes in a row
  // may be painted once, with the last colour.
  update();
}

void StatusLight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::black);
  painter.setBrush(platform::ToQColor(colour_));
  // The one-pixel pen runs centred on the outline. Half a pixel of inset keeps it inside the
  // widget: on the 11-pixel light the ellipse goes from 0.5 to 10.5 and the ink from 0 to 11.
  painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

ModeImage::ModeImage(QWidget* parent, const char* name, const char* designCaption)
    : QWidget(parent) {
  setObjectName(name);
  // The design picture: the mode's caption on a plain tile, until a picture file is loaded.
  picture_ = QImage(24, 24, QImage::Format_RGB32);
  picture_.fill(Qt::lightGray);
  QPainter painter(&picture_);
  QFont font = painter.font();
  font.setPixelSize(9);
  painter.setFont(font);
  painter.setPen(Qt::black);
  // An outline of 23 by 23 covers 24 pixels each way with a one-pixel pen, so it lands on the
  // tile's outermost pixels.
  painter.drawRect(0, 0, 23, 23);
  painter.drawText(picture_.rect(), Qt::AlignCenter, designCaption);
  setToolTip(designCaption);
}

// The picture is replaced only after a successful load. With the file absent or unreadable the
// previous picture or the caption tile stays, so the control still shows something to click.
void ModeImage::LoadPicture(const std::string& path) {
  QImage loaded;
  if (loaded.load(QString::fromStdString(path))) {
    picture_ = loaded;
    update();
  }
}

// Acts on the press, not the release, and only for the left button. onClick may be empty, and
// calling an empty std::function would throw, hence the test.
void ModeImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onClick)
    onClick();
}

void ModeImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Stretched to the widget's size, so a loaded picture need not be 24 by 24.
  painter.drawImage(rect(), picture_);
}

// The session is held by reference and must outlive the window: the picture and the state stay in
// it after the window is gone. FormLoad comes last because it moves panels and sets captions that
// the Build methods create.
frmDimensionScaler::frmDimensionScaler(DimensionScalerSession& session,
                                       std::string_view editorTitle, bool editorVisible,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName("frmDimensionScaler");
  setWindowTitle("Image Dimension Scaler v061809");
  // Modal and so without a minimise button: minimised, it would leave every other window of
  // the program waiting on a window that is not to be seen.
  setWindowModality(Qt::ApplicationModal);
  setMinimumSize(scaler::kMinWindowWidth / scaler::kTwipsPerPixel,
                 scaler::kMinWindowHeight / scaler::kTwipsPerPixel);
  BuildPlotter();
  BuildPanels();
  BuildResults();
  BuildHelpPanel();
  BuildMenu();
  auto* selector = new scaler::SelectOnFocus(this);
  txtFeet->installEventFilter(selector);
  txtFile->installEventFilter(selector);
  // Key preview: the window sees every key before the control with the focus.
  installEventFilter(this);
  // Has to follow the Build calls, since children made later would not be covered. Plotter already
  // has this filter; installing it again does not make it run twice. Qt asks the filter installed
  // last first, so for txtFeet and txtFile the window comes before the selector.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  // Without tracking, Qt sends move events only while a button is held, and moves with no button
  // down would not reach PlotterMouseMove.
  Plotter->setMouseTracking(true);
  // The window is not yet shown, and Qt delivers the resize event by the time it is, so Layout
  // runs even if the user does not change the size.
  resize(800, 600);
  Timer1->start();
  FormLoad(editorTitle, editorVisible);
}

// Markers, lines, lblScale and txtGSEntry are children of Plotter and lie over its raster. They
// are moved and hidden as widgets, without redrawing the picture.
void frmDimensionScaler::BuildPlotter() {
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->BackColor(kSystemWindowColour);
  Plotter->installEventFilter(this);
  auto marker = [this](const char* name) {
    auto* box = new platform::OutlineBox(Plotter, name);
    box->resize(kMarkerSize, kMarkerSize);
    box->hide();
    return box;
  };
  // Slot 0 is a null pointer so that the indexes agree with the numbers in the object names. A
  // loop over these arrays has to start at 1.
  shpScale = {nullptr, marker("shpScale(1)"), marker("shpScale(2)")};
  shpDistance = {nullptr, marker("shpDistance(1)"), marker("shpDistance(2)")};
  shpCircleFinder = {nullptr, marker("shpCircleFinder(1)"), marker("shpCircleFinder(2)"),
                     marker("shpCircleFinder(3)"), marker("shpCircleFinder(4)")};
  shpBox = new platform::OutlineBox(Plotter, "shpBox");
  auto line = [this](const char* name, std::uint32_t colour) {
    return scaler::HiddenOverlayLine(Plotter, name, colour);
  };
  linScale = line("linScale", 0x0000FF);
  linDistance = line("linDistance", 0xFF0000);
  linXAxis = line("linXAxis", 0x00C000);
  linYAxis = line("linYAxis", 0x00C000);
  linCursX = line("linCursX", 0x000000);
  linCursY = line("linCursY", 0x000000);
  lblScale = Label(Plotter, "lblScale", "0 ft", {0, 0, 40, 16});
  lblScale->hide();
  txtGSEntry = TextBox(Plotter, "txtGSEntry", "", {0, 0, 160, 20});
  txtGSEntry->hide();
  txtNotePad = new QPlainTextEdit(this);
  txtNotePad->setObjectName("txtNotePad");
  txtNotePad->hide();
  // This label and lblStatus get an empty rectangle here; Layout gives them their place along with
  // Plotter.
  lblHelp = Label(this, "lblHelp", "[Ctrl] - Pan/Zoom , [SHFT] - Ortho, Zoom Box", {});
  lblStatus = Label(this, "lblStatus", "(,)", {});
  lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Builds a row of small frames with drop buttons and, for each, a panel at the same x: 3, 69 and
// 153. The y given to the panels is just a starting value, for FormLoad calls ApplyPanels, which
// sets it from panels_.
void frmDimensionScaler::BuildPanels() {
  fraFileDrop = Frame(this, "fraFileDrop", {3, 0, 62, 27});
  cmdFileDrop = Button(fraFileDrop, "cmdFileDrop", "File", {2, 2, 58, 23});
  fraScaleDrop = Frame(this, "fraScaleDrop", {69, 0, 80, 27});
  cmdScaleDrop = Button(fraScaleDrop, "cmdScaleDrop", "Scale", {2, 2, 60, 23});
  shpScaleStatus = new StatusLight(fraScaleDrop, "shpScaleStatus");
  shpScaleStatus->setGeometry(65, 8, 11, 11);
  fraAxesDrop = Frame(this, "fraAxesDrop", {153, 0, 80, 27});
  cmdAxes = Button(fraAxesDrop, "cmdAxes", "Axes", {2, 2, 60, 23});
  shpAxesStatus = new StatusLight(fraAxesDrop, "shpAxesStatus");
  shpAxesStatus->setGeometry(65, 8, 11, 11);
  connect(cmdFileDrop, &QPushButton::clicked, this, &frmDimensionScaler::ToggleFilePanel);
  connect(cmdScaleDrop, &QPushButton::clicked, this, &frmDimensionScaler::ToggleScalePanel);
  connect(cmdAxes, &QPushButton::clicked, this, &frmDimensionScaler::ToggleAxesPanel);

  fraFile = Frame(this, "fraFile", {3, -kPanelHeight, 420, kPanelHeight});
  Label(fraFile, "lblFileCaption", "File:", {6, 9, 30, 18});
  txtFile = TextBox(fraFile, "txtFile", "", {38, 7, 310, 22});
  cmdLoadPic = Button(fraFile, "cmdLoadPic", "Load", {354, 6, 60, 24});
  connect(cmdLoadPic, &QPushButton::clicked, this, &frmDimensionScaler::cmdLoadPic_Click);
  // Enter in the box does the same as the Load button. Setting the text from code does not raise
  // this signal, so cmdLoadPic_Click can write the box without calling itself.
  connect(txtFile, &QLineEdit::returnPressed, this, &frmDimensionScaler::cmdLoadPic_Click);

  fraScale = Frame(this, "fraScale", {69, -kPanelHeight, 300, kPanelHeight});
  Label(fraScale, "lblScaleCaption", "Scale:", {6, 9, 36, 18});
  txtFeet = TextBox(fraScale, "txtFeet", "1", {44, 7, 60, 22});
  lblFeet = Label(fraScale, "lblFeet", "ft = ", {108, 9, 34, 18});
  lblPix = Label(fraScale, "lblPix", "1", {144, 9, 44, 18});
  lblPix->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label(fraScale, "lblPixelsCaption", "pixels", {192, 9, 38, 18});
  cmdScale = Button(fraScale, "cmdScale", "Set", {236, 6, 56, 24});
  connect(cmdScale, &QPushButton::clicked, this, &frmDimensionScaler::cmdScale_Click);

  fraAxes = Frame(this, "fraAxes", {153, -kPanelHeight, 480, kPanelHeight});
  Label(fraAxes, "lblAxesCaption", "2nd point marks:", {6, 9, 100, 18});
  const char* options[4] = {"+X Axis", "-X Axis", "+Y Axis", "-Y Axis"};
  for (int i = 0; i < 4; ++i) {
    // Sharing fraAxes as parent makes the buttons exclusive in Qt, so at most one is checked. The
    // index order must match the captions array in DrawAxes. With a step of 74 they start at 108,
    // 182, 256 and 330, and the last ends at 402, clear of Set at 416.
    optAxesOption[i] = new QRadioButton(options[i], fraAxes);
    optAxesOption[i]->setObjectName(QString("optAxesOption(%1)").arg(i));
    optAxesOption[i]->setGeometry(108 + 74 * i, 8, 72, 20);
  }
  cmdAxesSet = Button(fraAxes, "cmdAxesSet", "Set", {416, 6, 56, 24});
  connect(cmdAxesSet, &QPushButton::clicked, this, &frmDimensionScaler::cmdAxesSet_Click);
}

void frmDimensionScaler::BuildResults() {
  // Starts 4 pixels right of fraAxesDrop, which ends at 233. Layout later replaces the left edge
  // and the width but keeps this y and height.
  fraResults = Frame(this, "fraResults", {237, 0, 400, 27});
  imgCursorMode = new ModeImage(fraResults, "imgCursorMode", "Cur");
  imgCursorMode->setGeometry(2, 1, 24, 24);
  imgGSMode = new ModeImage(fraResults, "imgGSMode", "GS");
  imgGSMode->setGeometry(28, 1, 24, 24);
  imgOriginLock = new ModeImage(fraResults, "imgOriginLock", "Lock");
  imgOriginLock->setGeometry(54, 1, 24, 24);
  imgCursorMode->onClick = [this] { imgCursorMode_Click(); };
  imgGSMode->onClick = [this] { imgGSMode_Click(); };
  imgOriginLock->onClick = [this] { imgOriginLock_Click(); };
  lblResults = Label(fraResults, "lblResults", "", {80, 0, 300, 13});
  lblResults2 = Label(fraResults, "lblResults2", "", {80, 13, 300, 13});
  for (QLabel* label : {lblResults, lblResults2}) {
    QFont font = label->font();
    font.setPixelSize(10);
    label->setFont(font);
  }
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(5000);
  // Clears leftover circle markers once no circle pick is under way; a step other than 0 means
  // points are still being taken, and then they stay. The timer repeats from the constructor on,
  // so markers may go sooner than five seconds after the last point.
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (shpCircleFinder[1]->isVisible() && State().bytCircleStep == 0)
      HideCircleMarkers();
  });
}

// Fills a two-column grid in which the shared row counter places headings across both columns and
// entries with the key left and the meaning right. New lines can be added by further calls without
// numbering anything.
void frmDimensionScaler::BuildHelpPanel() {
  fraHelp = Frame(this, "fraHelp", {0, 0, 330, 200});
  auto* grid = new QGridLayout(fraHelp);
  int row = 0;
  auto heading = [&](const char* text) {
    auto* label = new QLabel(text, fraHelp);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grid->addWidget(label, row++, 0, 1, 2);
  };
  auto entry = [&](const char* key, const char* meaning) {
    grid->addWidget(new QLabel(key, fraHelp), row, 0);
    // The counter moves on here and not after the key, so both labels land in the same row.
    grid->addWidget(new QLabel(meaning, fraHelp), row++, 1);
  };
  heading("Command Help");
  entry("Zoom Previous:", "Return to last zoom view");
  entry("Zoom Extents:", "Zoom out to entire picture");
  entry("Zoom 1-to-1:", "Zoom where 1 pixel = 1 pixel");
  entry("Circle Cent. 3P:", "Use 3 points on circle to find center");
  heading("Mouse / Keyboard Help");
  entry("Right Clk:", "Menu");
  entry("Ctrl + Left Clk:", "Pan");
  entry("Ctrl + Right Clk:", "Dynamic Zoom");
  cmdExitHelp = new QPushButton("Exit", fraHelp);
  cmdExitHelp->setObjectName("cmdExitHelp");
  grid->addWidget(cmdExitHelp, row, 1, Qt::AlignRight);
  // Exit only hides the panel, so ShowHelpPanel can bring the same one back.
  connect(cmdExitHelp, &QPushButton::clicked, fraHelp, &QWidget::hide);
  // Replaces the 330 by 200 start size with what the grid needs. ShowHelpPanel centres the panel
  // by this size.
  fraHelp->adjustSize();
  fraHelp->hide();
}

void frmDimensionScaler::BuildMenu() {
  mnuRtClick = new QMenu(this);
  mnuRtClick->setObjectName("mnuRtClick");
  QMenu* zoom = mnuRtClick->addMenu("Zoom");
  zoom->setObjectName("mnuZoom");
  // Returns the action so that it can be kept in a member and connected below. The object name
  // lets it be found by name, apart from its visible caption.
  auto item = [](QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
  };
  mnuZoomPrevious = item(zoom, "mnuZoomPrevious", "Previous");
  mnuZoomExtents = item(zoom, "mnuZoomExtents", "Extents");
  mnuZoomOneToOne = item(zoom, "mnuZoomOneToOne", "One-To-One");
  connect(mnuZoomPrevious, &QAction::triggered, this, &frmDimensionScaler::mnuZoomPrevious_Click);
  connect(mnuZoomExtents, &QAction::triggered, this, &frmDimensionScaler::mnuZoomExtents_Click);
  connect(mnuZoomOneToOne, &QAction::triggered, this, &frmDimensionScaler::mnuZoomOneToOne_Click);
  mnuRtClick->addSeparator();
  mnuSelectOrigin = item(mnuRtClick, "mnuSelectOrigin", "Select Origin");
  mnuSelectEndpoint = item(mnuRtClick, "mnuSelectEndpoint", "Select Endpoint");
  mnuUseCircleCenter3P = item(mnuRtClick, "mnuUseCircleCenter3P", "Use Circle Center 3P");
  mnuEnterCoord = item(mnuRtClick, "mnuEnterCoord", "Enter Coordinate");
  mnuRtClick->addSeparator();
  mnuReferenceLine = item(mnuRtClick, "mnuReferenceLine", "Place Reference Line");
  mnuRtClick->addSeparator();
  mnuHelp = item(mnuRtClick, "mnuHelp", "Help");
  connect(mnuHelp, &QAction::triggered, this, &frmDimensionScaler::ShowHelpPanel);
  // The next three presses are circle points.
  connect(mnuUseCircleCenter3P, &QAction::triggered, this, [this] { State().bytCircleStep = 1; });
  connect(mnuSelectOrigin, &QAction::triggered, this, &frmDimensionScaler::mnuSelectOrigin_Click);
  connect(mnuSelectEndpoint, &QAction::triggered, this,
          &frmDimensionScaler::mnuSelectEndpoint_Click);
  connect(mnuEnterCoord, &QAction::triggered, this, &frmDimensionScaler::mnuEnterCoord_Click);
  connect(mnuReferenceLine, &QAction::triggered, this, &frmDimensionScaler::mnuReferenceLine_Click);
}

// The state may still hold values from an earlier window of the same session, which is why it
// passes through ResetForLoad at each opening. The frame sizes are written to it before that call.
void frmDimensionScaler::FormLoad(std::string_view editorTitle, bool editorVisible) {
  ApplyPanels();
  lblFeet->setText(scaler::ScaleUnitCaption(Shared().udtRunSettings.bytDistUnits));
  platform::GetBorderMetrics(*this, State().lngBorderWidth, State().lngCaptionHeight);
  scaler::ResetForLoad(State(), MainMailbox().lblTemp.Caption(), editorTitle, editorVisible);
}

// Makes the widgets follow panels_, which holds the tops in twips. Only y changes. As each widget
// is raised in turn, the later ones lie on top: panels over drop frames, and fraAxes over fraScale
// over fraFile where they overlap.
void frmDimensionScaler::ApplyPanels() {
  auto place = [](QWidget* widget, int topTwips) {
    widget->move(widget->x(), Pixels(static_cast<float>(topTwips)));
    widget->raise();
  };
  // A panel that comes down lies over the drop buttons beside it.
  place(fraFileDrop, panels_.fraFileDropTop);
  place(fraScaleDrop, panels_.fraScaleDropTop);
  place(fraAxesDrop, panels_.fraAxesDropTop);
  place(fraFile, panels_.fraFileTop);
  place(fraScale, panels_.fraScaleTop);
  place(fraAxes, panels_.fraAxesTop);
}

// The toggle functions in scaler change only the numbers in panels_; nothing moves until
// ApplyPanels runs. The namespace must be written out, because the bare name would find this
// member.
void frmDimensionScaler::ToggleFilePanel() {
  scaler::ToggleFilePanel(panels_);
  ApplyPanels();
}

void frmDimensionScaler::ToggleScalePanel() {
  scaler::ToggleScalePanel(panels_);
  ApplyPanels();
  // The focus moves only when the panel has come down, so that the length can be typed at once;
  // raising the panel leaves the focus alone.
  if (panels_.ScaleDown())
    txtFeet->setFocus();
}

void frmDimensionScaler::ToggleAxesPanel() {
  scaler::ToggleAxesPanel(panels_);
  ApplyPanels();
}

void frmDimensionScaler::ShowHelpPanel() {
  fraHelp->move(Plotter->width() / 2 - fraHelp->width() / 2,
                Plotter->height() / 2 - fraHelp->height() / 2);
  // ApplyPanels raises its frames at each toggle, so the help panel has to be raised again here to
  // lie above them.
  fraHelp->raise();
  fraHelp->show();
}

// True when the length in txtFeet can be used. Otherwise it reports the problem, brings the Scale
// panel down if it is up, and selects the text for retyping. thenDo completes the sentence: "press
// Set" gives "type the length, then press Set." The message says that nothing has been changed, so
// callers must ask before they touch any state.
bool frmDimensionScaler::ScaleLengthAccepted(const char* thenDo) {
  const char* unit = Shared().udtRunSettings.bytDistUnits == 0 ? "feet" : "metres";
  const std::optional<std::string> problem =
      scaler::ScaleLengthProblem(platform::ToWindows1252(txtFeet->text()), unit);
  if (!problem)
    return true;
  platform::ShowMessageBox(*problem + " Nothing has been changed: type the length, then " + thenDo +
                               ".",
                           "Scale", MessageBoxIcon::None, this);
  if (!panels_.ScaleDown())
    ToggleScalePanel();
  // Needed although ToggleScalePanel sets the focus too: that call is skipped when the panel was
  // already down.
  txtFeet->setFocus();
  txtFeet->selectAll();
  return false;
}

// The restore is put off to the next turn of the event loop, so the state is not changed again
// while its change is still being delivered. The timer is tied to this window and does not fire if
// the window is deleted first.
void frmDimensionScaler::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Minimised all the same (by a window manager's key or menu): back at once, in front.
  if (event->type() == QEvent::WindowStateChange && isMinimized())
    QTimer::singleShot(0, this, [this] {
      // Clears just the minimised flag, so a window that was maximised comes back maximised.
      setWindowState(windowState() & ~Qt::WindowMinimized);
      show();
      raise();
      activateWindow();
    });
}

void frmDimensionScaler::cmdScale_Click() {
  // A length that measures nothing is refused before the scale picks begin.
  if (!ScaleLengthAccepted("press Set"))
    return;
  // This only arms the pick and turns the light yellow; the points come with later presses on
  // Plotter, which eventFilter hands to MeasurePick.
  State().bytScaleStep = 1;
  shpScaleStatus->FillColor(scaler::kLightYellow);
  ShowPickHint();
}

void frmDimensionScaler::cmdAxesSet_Click() {
  State().bytAxesStep = 1;
  shpAxesStatus->FillColor(scaler::kLightYellow);
  ShowPickHint();
}

// Switching on shows no lines yet: DrawCursorCross shows them when it has a position for them.
// Switching off must hide them here, or the last cross would stay on the picture.
void frmDimensionScaler::imgCursorMode_Click() {
  const std::string graphics = ProgramFolder() + "/Graphics/";
  if (State().bytCursorMode == 0) {
    State().bytCursorMode = 1;
    imgCursorMode->LoadPicture(graphics + "CursorDown.gif");
  } else {
    State().bytCursorMode = 0;
    imgCursorMode->LoadPicture(graphics + "CursorUp.gif");
    linCursX->hide();
    linCursY->hide();
  }
}

void frmDimensionScaler::imgGSMode_Click() {
  const std::string graphics = ProgramFolder() + "/Graphics/";
  if (State().bytGSMode == 0) {
    State().bytGSMode = 1;
    imgGSMode->LoadPicture(graphics + "GSModeOn.gif");
    // The pad is emptied on each switch to on, even if it then stays hidden. Switching off only
    // hides it, so its text lasts until the next switch to on.
    txtNotePad->clear();
    // Installed() is asked first, so the link is followed only when there is one. Without it the
    // editor counts as not shown and the pad appears.
    const bool editorShown = TheScatterGrids.Installed() && TheScatterGrids().ScatEditorVisible();
    if (!editorShown)
      txtNotePad->show();
  } else {
    State().bytGSMode = 0;
    imgGSMode->LoadPicture(graphics + "GSModeOff.gif");
    txtNotePad->hide();
  }
}

void frmDimensionScaler::imgOriginLock_Click() {
  const std::string graphics = ProgramFolder() + "/Graphics/";
  // Whatever is not 0 goes back to 0, so the value after a click is 0 or 1, and the picture name
  // is chosen from that new value.
  State().bytOriginLock = State().bytOriginLock == 0 ? 1 : 0;
  imgOriginLock->LoadPicture(
      graphics + (State().bytOriginLock == 1 ? "OriginLocked.gif" : "OriginUnlocked.gif"));
}

// A typed name is loaded directly only if it is an existing file and differs from the current
// picture. After a load the box holds the current path, so pressing Load again opens the dialog at
// that name instead of loading the same file twice. An empty box also starts the dialog at the
// current path.
void frmDimensionScaler::cmdLoadPic_Click() {
  std::error_code error;
  // A picture typed into the File box is loaded as it stands; anything else typed there
  // becomes the dialog's starting name.
  const std::string typed = TrimBlanks(platform::ToWindows1252(txtFile->text()));
  std::optional<std::string> chosen;
  if (!typed.empty() && typed != State().strPicturePath &&
      std::filesystem::is_regular_file(typed, error)) {
    chosen = typed;
  } else {
    platform::FileDialogRequest request;
    request.file_name = typed.empty() ? State().strPicturePath : typed;
    request.filter = "JPEGs, GIFs, BMPs, PNGs|*.jpg;*.JPG;*.jpeg;*.JPEG;*.gif;*.GIF;*.bmp;*.BMP;"
                     "*.png;*.PNG";
    request.must_exist = true;
    chosen = platform::AskFileName(this, request);
  }
  // A cancelled dialog is the user's choice, not an error: nothing is said.
  if (!chosen)
    return;
  // With the error code passed in, is_regular_file answers false on a failed lookup instead of
  // throwing, so both cases end in the message.
  if (chosen->empty() || !std::filesystem::is_regular_file(*chosen, error)) {
    platform::ShowMessageBox("Error Accessing File!", "");
    return;
  }
  // Recorded before loading starts, so a picture that cannot be read still becomes the current
  // name, and a second press on Load with it in the box opens the dialog.
  State().strPicturePath = *chosen;
  txtFile->setText(platform::FromWindows1252(*chosen));
  LoadPictureFile(*chosen);
  LoadDprFile();
  ShowPickHint();
  // Load is pressed with the panel down, so this toggle sends it back up.
  ToggleFilePanel();
}

// The old picture is dropped first, so after a failure the buffer is empty. Every way out calls
// RedrawView, which then shows plain background and not a picture that is no longer held.
void frmDimensionScaler::LoadPictureFile(const std::string& path) {
  session_.dibImage.Destroy();
  QImage loaded;
  if (!loaded.load(platform::FromWindows1252(path))) {
    platform::ShowMessageBox("File could not be loaded!", "File Error");
    RedrawView();
    return;
  }
  // Brings any file format to 4 bytes per pixel, the layout of the 32-bit buffer, so the rows can
  // be copied as they are.
  const QImage pixels = loaded.convertToFormat(QImage::Format_RGB32);
  imaging::cDib& buffer = session_.dibImage;
  if (pixels.isNull() || !buffer.Create(pixels.width(), pixels.height(), 32)) {
    RedrawView();
    return;
  }
  // Copied row by row, since the two sides may differ in bytes per scan line. A picture 100 pixels
  // wide moves 400 bytes per row.
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(buffer.Row(y), pixels.constScanLine(y),
                static_cast<std::size_t>(pixels.width()) * 4);
  RedrawView();
}

// Wraps the buffer's memory without copying it, so the result is good only until the buffer is
// destroyed or created anew; do not keep it. An empty buffer gives a null image, which RedrawView
// tests for.
QImage frmDimensionScaler::BufferImage() const {
  const imaging::cDib& buffer = session_.dibImage;
  if (buffer.IsEmpty())
    return {};
  return QImage(buffer.lpBits(), buffer.Width(), buffer.Height(), buffer.BytesPerScanLine(),
                QImage::Format_RGB32);
}

scaler::PlotterSize frmDimensionScaler::Box() const {
  return {static_cast<float>(Plotter->ScaleWidth()), static_cast<float>(Plotter->ScaleHeight())};
}

void frmDimensionScaler::RedrawView() {
  QImage* raster = Plotter->RasterImage();
  raster->fill(platform::ToQColor(kSystemWindowColour));
  // Must come before the view is read: the view's width and height used below depend on the box
  // and the picture, and either may just have changed.
  scaler::UpdateViewSize(State(), Box(), session_.dibImage.Width());
  const QImage picture = BufferImage();
  if (!picture.isNull() && State().lngViewWidth > 0 && State().lngViewHeight > 0) {
    // Only the part of the view that lies on the picture is copied, to its share of the box;
    // the rest keeps the background.
    const QRectF view(std::trunc(State().sngViewX), std::trunc(State().sngViewY),
                      State().lngViewWidth, State().lngViewHeight);
    const QRectF source = view.intersected(QRectF(picture.rect()));
    if (!source.isEmpty()) {
      const double scaleX = std::round(Box().ScaleWidth) / view.width();
      const double scaleY = std::round(Box().ScaleHeight) / view.height();
      // Example: view x -50 and width 200 in a box 400 wide give a scale of 2. A picture 100 wide
      // yields a source from 0 to 100, drawn at 1 + 50 * 2 = 101 with a width of 200; the strip
      // left of it stays background.
      const QRectF target(1 + (source.x() - view.x()) * scaleX,
                          1 + (source.y() - view.y()) * scaleY, source.width() * scaleX,
                          source.height() * scaleY);
      // A plain nearest-pixel stretch: measuring needs the pixels as they are, not smoothed.
      QPainter painter(raster);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      painter.drawImage(target, picture, source);
    }
  }
  Plotter->Refresh();
  // The overlays are widgets and do not move with the raster, so they have to be placed anew after
  // each change of view.
  PlaceMarkers();
}

// Converts a point in Plotter to picture coordinates by the current view and box size, writing the
// result to imgX and imgY. ImageToScreen goes the other way. Screen results hold only until the
// view changes.
void frmDimensionScaler::ScreenToImage(float x, float y, float& imgX, float& imgY,
                                       std::uint8_t snap) const {
  scaler::ScreenToImage(session_.state, Box(), x, y, imgX, imgY, snap);
}

void frmDimensionScaler::ImageToScreen(float imgX, float imgY, float& x, float& y) const {
  scaler::ImageToScreen(session_.state, Box(), imgX, imgY, x, y);
}

// The zoom functions work on the view in the state and answer whether there is something to
// redraw; on false the screen is left as it is. The other two zoom commands follow the same
// pattern.
void frmDimensionScaler::mnuZoomExtents_Click() {
  if (scaler::ZoomExtents(State(), Box(), session_.dibImage.Width(), session_.dibImage.Height()))
    RedrawView();
}

void frmDimensionScaler::mnuZoomOneToOne_Click() {
  if (scaler::ZoomOneToOne(State(), session_.dibImage.Width(), session_.dibImage.Height()))
    RedrawView();
}

void frmDimensionScaler::mnuZoomPrevious_Click() {
  if (scaler::ZoomPrevious(State()))
    RedrawView();
}

// Works on the picture's own buffer and not on an overlay, so the line belongs to what
// SavePictureFile hands over. It reaches the screen with the next RedrawView.
void frmDimensionScaler::DrawRefLine(float x1, float y1, float x2, float y2, std::uint32_t colour) {
  scaler::DrawRefLine(session_.dibImage, x1, y1, x2, y2, colour);
}

void frmDimensionScaler::SavePictureFile(const std::string& path) {
  std::string reason;
  if (!scaler::SavePicture(path, session_.dibImage, reason))
    platform::ShowMessageBox("The picture could not be saved: " + reason, "File Error");
}

// Lays linXAxis through the origin and the axis point and linYAxis at a right angle to it through
// the origin. x and y are the screen position for the caption; an x of 99999 means no caption. The
// ends are worked out in picture coordinates, kept in the state at indexes 1 to 4, and then
// clipped to the box.
void frmDimensionScaler::DrawAxes(float x, float y) {
  scaler::DimensionScalerState& s = State();
  const scaler::PlotterSize box = Box();
  const auto left = static_cast<float>(Plotter->ScaleLeft());
  const auto top = static_cast<float>(Plotter->ScaleTop());
  float L = 0, T = 0, R = 0, B = 0;
  ScreenToImage(left, top, L, T, 1);
  ScreenToImage(box.ScaleWidth, box.ScaleHeight, R, B, 1);
  // The axis point straight above or below the origin would make the slope below a division by
  // zero. This branch sets the lines directly and returns, so the stored ends and the caption stay
  // as they were.
  if (s.sngAxisX - s.sngOriginX == 0) {
    // Both lines cross at the origin where the view shows it now, whichever of them the
    // point straight above or below it marks.
    float originX = 0, originY = 0;
    ImageToScreen(s.sngOriginX, s.sngOriginY, originX, originY);
    linXAxis->SetEnds({originX, top}, {originX, top + box.ScaleHeight});
    linYAxis->SetEnds({left, originY}, {left + box.ScaleWidth, originY});
    linXAxis->show();
    linYAxis->show();
    return;
  }
  const float m = (s.sngAxisY - s.sngOriginY) / (s.sngAxisX - s.sngOriginX);
  float* ex = s.sngAxisEndX;
  float* ey = s.sngAxisEndY;
  if (m != 0) {
    // Example with T 0 and B 100, origin (10,10) and axis point (20,20): m is 1 and c1 is 0, so
    // ends 1 and 2 are (0,0) and (100,100). The perpendicular has g -1 and c2 20, so ends 3 and 4
    // are (20,0) and (-80,100).
    const float c1 = s.sngAxisY - m * s.sngAxisX;
    ex[1] = (T - c1) / m, ey[1] = T;
    ex[2] = (T + B - c1) / m, ey[2] = T + B;
    const float g = -1 / m;
    const float c2 = s.sngOriginY - g * s.sngOriginX;
    ex[3] = (T - c2) / g, ey[3] = T;
    ex[4] = (T + B - c2) / g, ey[4] = T + B;
  } else if (s.sngAxisX > s.sngOriginX) {
    // A level axis would make g a division by zero, so the ends are set directly. End 1 lies on
    // the axis point's side of the origin, and ends 3 and 4 swap along with it.
    ex[1] = L + R, ey[1] = s.sngOriginY, ex[2] = L, ey[2] = s.sngOriginY;
    ex[3] = s.sngOriginX, ey[3] = T + B, ex[4] = s.sngOriginX, ey[4] = T;
  } else {
    ex[1] = L, ey[1] = s.sngOriginY, ex[2] = L + R, ey[2] = s.sngOriginY;
    ex[3] = s.sngOriginX, ey[3] = T, ex[4] = s.sngOriginX, ey[4] = T + B;
  }
  auto place = [&](platform::OverlayLine* line, int from, int to) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ImageToScreen(ex[from], ey[from], x1, y1);
    ImageToScreen(ex[to], ey[to], x2, y2);
    // Flat slopes put the ends far outside: m 0.01 over a height of 100 spans 10000 picture
    // pixels. Clipping, done in double, brings the line back to the box before it is set.
    double dx1 = x1, dy1 = y1, dx2 = x2, dy2 = y2;
    imaging::ClipLine(dx1, dy1, dx2, dy2, left, left + box.ScaleWidth, top, top + box.ScaleHeight,
                      1);
    line->SetEnds({dx1, dy1}, {dx2, dy2});
    line->show();
  };
  place(linXAxis, 1, 2);
  place(linYAxis, 3, 4);
  lblScale->resize(static_cast<int>(box.ScaleWidth / 18), lblScale->height());
  const char* captions[4] = {"+X", "-X", "+Y", "-Y"};
  // With no option checked the caption keeps its earlier text.
  for (int i = 0; i < 4; ++i)
    if (optAxesOption[i]->isChecked())
      lblScale->setText(captions[i]);
  // PlaceMarkers passes the marker value, so a redraw hides the caption while the axis lines stay.
  if (x != 99999) {
    lblScale->move(static_cast<int>(x + 0.2 * Plotter->TextWidth("+X")),
                   static_cast<int>(y + 0.2 * Plotter->TextHeight("+X")));
    lblScale->show();
  } else {
    lblScale->hide();
  }
}

// Centres a marker on a picture point. A screen x of 100.4 rounds to 100 and the marker starts at
// 97, covering 97 to 103. Visibility is left alone.
void frmDimensionScaler::PlaceOn(platform::OutlineBox* marker, float imgX, float imgY) {
  float x = 0, y = 0;
  ImageToScreen(imgX, imgY, x, y);
  marker->move(static_cast<int>(std::lround(x)) - kMarkerSize / 2,
               static_cast<int>(std::lround(y)) - kMarkerSize / 2);
}

// Brings the visible overlays in line with the current view. One visible marker of a pair is
// enough to move both, because the line between them takes its ends from the two marker positions.
void frmDimensionScaler::PlaceMarkers() {
  const scaler::DimensionScalerState& s = State();
  // Adds back the 3 pixels that PlaceOn took off, so the line ends on the markers' middle pixels
  // after rounding.
  auto centre = [](const platform::OutlineBox* marker) {
    return QPointF(marker->x() + kMarkerSize / 2, marker->y() + kMarkerSize / 2);
  };
  if (shpDistance[2]->isVisible() || shpDistance[1]->isVisible()) {
    PlaceOn(shpDistance[2], s.sngDistX2, s.sngDistY2);
    PlaceOn(shpDistance[1], s.sngDistX1, s.sngDistY1);
    linDistance->SetEnds(centre(shpDistance[1]), centre(shpDistance[2]));
    linDistance->show();
  }
  if (shpScale[2]->isVisible() || shpScale[1]->isVisible()) {
    PlaceOn(shpScale[2], s.sngScaleX2, s.sngScaleY2);
    PlaceOn(shpScale[1], s.sngScaleX1, s.sngScaleY1);
    linScale->SetEnds(centre(shpScale[1]), centre(shpScale[2]));
    linScale->show();
  }
  if (linXAxis->isVisible())
    DrawAxes(99999, 99999);
}

// Draws two lines at right angles through the pointer, turned with the axes. The ends lie 99999
// pixels away on both sides, far beyond the window. At angle 0 the sine is 0 and the cosine 1, so
// linCursX is upright and linCursY level.
void frmDimensionScaler::DrawCursorCross(float x, float y) {
  const double b = -State().sngAxisAngle * kRadPerDeg;
  auto place = [&](platform::OverlayLine* line, double angle) {
    line->SetEnds({x + 99999 * std::sin(angle), y + 99999 * std::cos(angle)},
                  {x - 99999 * std::sin(angle), y - 99999 * std::cos(angle)});
    if (line->isHidden())
      line->show();
  };
  place(linCursX, b);
  place(linCursY, b + 1.570796326794895);
}

// Converts x and y in place. The length is read from txtFeet at each call, so an edit there
// affects the next conversion at once; WorldToImage does the same.
void frmDimensionScaler::ImageToWorld(float& x, float& y) const {
  scaler::ImageToWorld(session_.state, txtFeet->text().toStdString(), x, y);
}

void frmDimensionScaler::WorldToImage(float& x, float& y) const {
  scaler::WorldToImage(session_.state, txtFeet->text().toStdString(), x, y);
}

void frmDimensionScaler::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void frmDimensionScaler::Layout() {
  // The frame measured now and the outer size made from the client size with it: the frame
  // the window system reports can lag a resize (maximise, restore), and a caption height read
  // from a parameter file may be another screen's; either pushed the status line out of the
  // window.
  platform::GetBorderMetrics(*this, State().lngBorderWidth, State().lngCaptionHeight);
  // An 800 by 600 client area with a border of 4 and a caption of 23 gives 808 by 631.
  const QSize outer(width() + 2 * State().lngBorderWidth,
                    height() + State().lngCaptionHeight + 2 * State().lngBorderWidth);
  scaler::ScalerDesign design;
  // The places of the real widgets are passed on in twips, so the layout follows the sizes set in
  // BuildPanels and BuildResults.
  design.fraAxesDropLeft = static_cast<float>(fraAxesDrop->x() * scaler::kTwipsPerPixel);
  design.fraAxesDropWidth = static_cast<float>(fraAxesDrop->width() * scaler::kTwipsPerPixel);
  design.modeImagesLeft = static_cast<float>(imgCursorMode->x() * scaler::kTwipsPerPixel);
  // QRect's right() is the last pixel inside, hence the added 1: the images run from 2 to 77,
  // which makes 78 - 2 = 76 pixels.
  design.modeImagesWidth = static_cast<float>(
      (imgOriginLock->geometry().right() + 1 - imgCursorMode->x()) * scaler::kTwipsPerPixel);
  design.lblStatusHeight = 17 * scaler::kTwipsPerPixel;
  scaler::ScalerLayout layout;
  // On false there is no layout to apply, and the widgets keep their last places.
  if (!scaler::LayoutScaler(State(), outer.width() * scaler::kTwipsPerPixel,
                            outer.height() * scaler::kTwipsPerPixel, isMinimized(), design, layout))
    return;
  Plotter->setGeometry(PixelRect(layout.Plotter));
  lblStatus->setGeometry(PixelRect(layout.lblStatus));
  lblHelp->setGeometry(PixelRect(layout.lblHelp));
  lblHelp->show();
  fraResults->setGeometry(Pixels(layout.fraResults.Left), fraResults->y(),
                          Pixels(layout.fraResults.Width), fraResults->height());
  for (QLabel* label : {lblResults, lblResults2})
    label->setGeometry(Pixels(layout.lblResults.Left), label->y(), Pixels(layout.lblResults.Width),
                       label->height());
  txtNotePad->resize(Pixels(layout.txtNotePad.Width), txtNotePad->height());
  const float width = static_cast<float>(Plotter->ScaleWidth());
  const float height = static_cast<float>(Plotter->ScaleHeight());
  // Taken from Plotter after its new geometry is set and before RedrawView, which works out the
  // view from the state. A height of 0 falls back to 1 instead of dividing by it.
  State().sngAspect = height > 0 ? width / height : 1;
  RedrawView();
}

bool frmDimensionScaler::eventFilter(QObject* watched, QEvent* event) {
  const std::optional<scaler::PictureMouse> mouse =
      watched == Plotter ? scaler::PictureMouseOf(*event) : std::nullopt;
  if (mouse) {
    float x = mouse->x, y = mouse->y;
    std::uint8_t exact = 0;
    switch (mouse->kind) {
    case scaler::PictureMouse::Kind::Down:
      MeasurePick(mouse->button, mouse->shift, x, y, exact);
      break;
    case scaler::PictureMouse::Kind::Move:
      PlotterMouseMove(mouse->button, mouse->shift, x, y);
      break;
    case scaler::PictureMouse::Kind::Up:
      PlotterMouseUp(mouse->button, mouse->shift, x, y);
      break;
    }
    // Reported as handled, so Plotter does not process these mouse events itself.
    return true;
  }
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    // A key the focused control passes on reaches its parents too: it counts once.
    QWidget* focused = focusWidget();
    // A key that txtFeet ignores travels on to fraScale and then to the window, and this filter
    // sits on each of them. Only the pass for the focused control counts; with no focus it is the
    // window's own.
    if (watched != (focused != nullptr ? focused : this))
      return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (type == QEvent::KeyRelease) {
      FormKeyUp();
      // A release is noted but still goes on to the control.
      return false;
    }
    // The window's own keys come first. What it does not take goes to txtGSEntry's handler if that
    // box has the focus, and otherwise to the control as usual.
    if (FormKeyDown(key))
      return true;
    if (watched == txtGSEntry)
      return txtGSEntry_KeyDown(key);
  }
  return QWidget::eventFilter(watched, event);
}

// The window behind the Tools menu and the editor's pull.
class DimensionScalerWindow final : public DimensionScalerLink {
public:
  // Makes a new window at each call, with the main frame's window as parent if there is one.
  // Picture and state carry over through session_. Closing deletes the window, so it must not be
  // used after ShowModal.
  void ShowDimensionScaler(std::string_view editorTitle) override {
    const bool editorVisible = TheScatterGrids.Installed() && TheScatterGrids().ScatEditorVisible();
    auto* window =
        new frmDimensionScaler(session_, editorTitle, editorVisible,
                               TheMainFrame.Installed() ? &TheMainFrame().Window() : nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    platform::ShowModal(*window);
  }

private:
  // Lives in the static object made by InstallDimensionScaler, so it outlasts the windows that
  // refer to it.
  DimensionScalerSession session_;
};

void InstallDimensionScaler() {
  // Made on the first call and kept until the program ends, so the installed pointer stays valid;
  // a further call installs the same object.
  static DimensionScalerWindow window;
  TheDimensionScaler.Install(&window);
}

} // namespace tessaly
