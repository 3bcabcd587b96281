/*
 * Runs a dialog that digitizes curves from a serial tablet or with the mouse over a loaded
 * picture. The boxes hold the user's values as text until cmdDigitize_Click has them checked and
 * copied into the shared state. A mouse run then advances through the picture's events, which
 * eventFilter hands on to mouse_, and draws back through MouseHost. A tablet run instead stays
 * inside cmdDigitize_Click until it ends, with running_ set to turn away a second start and to
 * delay closing. Both kinds set the picture's scale, so points are kept in surface units, not
 * pixels.
 */
#include "tools/digitizer/frmRavelin.h"

#include <filesystem>
#include <string>
#include <thread>

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSocketNotifier>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/colour_font_dialogs.h"
#include "platform/file_dialog.h"
#include "platform/folder_picker.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/serial_line.h"
#include "platform/serial_ports.h"
#include "platform/windows_colour.h"
#include "tools/digitizer/digitizer_pictures.h"
#include "tools/digitizer/tablet_digitizing.h"

namespace tessaly {

// The tablet's port as the digitizing steps use it.
class SerialTabletLine final : public TabletLine {
public:
  bool Open(int port) override { return line.Open(platform::SerialDevicePath(port)); }
  void Close() override { line.Close(); }
  bool IsOpen() const override { return line.IsOpen(); }
  bool Write(const std::string& bytes) override { return line.Write(bytes); }
  std::string Read(std::size_t count) override { return line.Read(count); }
  int Waiting() override { return line.Waiting(); }
  // Public because EnableDataTimer needs the open line's descriptor, which lies outside the
  // overrides above.
  platform::SerialLine line;
};

namespace {

// The layout is given in twips, 15 to a pixel.
constexpr int Px(int twips) { return twips / 15; }

// The two limits come to 716 by 379 pixels. Px divides whole numbers and drops the remainder: 1670
// twips become 111 pixels, so a sum of converted lengths can differ from the converted sum.
constexpr int kMinWidthTwips = 10740;
constexpr int kMinHeightTwips = 5685;
constexpr int kPanelLeft = 30;
// A panel moved up starts 53 pixels below the window's top, just under the button row; moved down
// it starts at 333 pixels and uncovers the upper part of the picture.
constexpr int kPanelUpTop = 800;
constexpr int kPanelDownTop = 5000;

QLineEdit* Box(const char* name, const char* text, QWidget* parent, int width = 60) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setFixedWidth(width);
  return box;
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Buttons in a QDialog are auto-default unless told otherwise, and Return in a text box would
  // then press one of them.
  button->setAutoDefault(false);
  return button;
}

QLabel* Caption(const char* text, QWidget* parent) { return new QLabel(text, parent); }

// The slider's value beside it, kept up to date as it moves.
QLabel* SliderValueLabel(QSlider* slider, const char* name, QWidget* parent) {
  // The slider must have its value before this call: the text starts from it and afterwards
  // follows valueChanged alone.
  auto* value = new QLabel(QString::number(slider->value()), parent);
  value->setObjectName(name);
  // Room for two digits, the widest value of the sliders here, keeps the row from shifting between
  // 9 and 10.
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance("10") + 4);
  QObject::connect(slider, &QSlider::valueChanged, value,
                   [value](int now) { value->setText(QString::number(now)); });
  return value;
}

QHBoxLayout* SliderRow(QSlider* slider, QLabel* value) {
  auto* row = new QHBoxLayout;
  row->addWidget(slider);
  row->addWidget(value);
  return row;
}

constexpr const char* kTraceDirectionHint = "Trace toward increasing distance";

// The error_code form keeps a deleted or unreadable current folder from throwing while the window
// is built; the result is then an empty string.
std::string CurrentFolder() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string() : current.string();
}

} // namespace

// The guide lines over the surface: four line controls in the trace pen colour, placed in
// surface units and drawn over the picture without touching it.
class frmRavelin::GuideLayer : public QWidget {
public:
  // As a child of the picture the layer shares its pixel coordinates. It lets mouse events through
  // to the picture, whose event filter feeds the run, and it paints no background, so the picture
  // shows between the lines.
  explicit GuideLayer(platform::PictureBox* surface) : QWidget(surface), surface_(surface) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  // The index counts from 1 to 4 while the array counts from 0, so a caller must stay within that
  // range. Showing a line again under the same index replaces its earlier ends.
  void Show(int index, double x1, double y1, double x2, double y2) {
    lines_[static_cast<std::size_t>(index - 1)] = Guide{true, x1, y1, x2, y2};
    update();
  }
  void HideAll() {
    for (Guide& line : lines_)
      line.shown = false;
    update();
  }
  void SetColour(uint32_t colour) {
    colour_ = colour;
    update();
  }

protected:
  // The ends are turned from surface units into pixels at each painting, not when a line is set.
  // After a change of scale or size an update() is therefore enough to put the lines in their new
  // places.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(platform::ToQColor(colour_));
    for (const Guide& line : lines_)
      if (line.shown)
        painter.drawLine(QPointF(surface_->DeviceX(line.x1), surface_->DeviceY(line.y1)),
                         QPointF(surface_->DeviceX(line.x2), surface_->DeviceY(line.y2)));
  }

private:
  struct Guide {
    bool shown = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  platform::PictureBox* surface_;
  std::array<Guide, 4> lines_{};
  uint32_t colour_ = kRed;
};

// The window as a mouse run sees it.
class frmRavelin::MouseHost : public MouseDigitizingHost {
public:
  // The window owns this object through mouse_host_, so the reference lasts as long as the host is
  // used.
  explicit MouseHost(frmRavelin& window) : w_(window) {}
  void ShowStatus(const std::string& text) override { w_.ShowStatus(text); }
  void LetEventsRun() override { platform::LetEventsRun(); }
  void Pause(int ms) override { w_.Pause(ms); }
  // A mouse run is not stopped through this question. It ends by itself or through
  // mouse_->Abort(), which the Abort button and a confirmed Reset call.
  bool Cancelled() override { return false; }
  void ShowCornerHint(int corner) override { w_.ShowCornerHint(corner); }
  void ShowGuide(int index, double x1, double y1, double x2, double y2) override {
    w_.guides_->Show(index, x1, y1, x2, y2);
  }
  void HideGuides() override { w_.guides_->HideAll(); }
  // The last event gets a bare circle in a fixed colour; the others get a circle with a cross
  // through its centre in the trace pen colour. The marks are drawn into the picture itself,
  // unlike the guide lines, which lie on a layer of their own.
  void DrawEventMark(double x, double y, double radius, bool last) override {
    platform::PictureBox& plot = *w_.Plotter;
    if (last) {
      plot.Circle(x, y, radius, 0xFF0000);
    } else {
      const uint32_t pen = w_.state.lngTracePenColor;
      plot.Circle(x, y, radius, pen);
      plot.Line(x, y + radius, x, y - radius, pen);
      plot.Line(x + radius, y, x - radius, y, pen);
    }
    plot.Refresh();
  }
  void DrawTracePoint(double x, double y) override {
    w_.Plotter->PSet(x, y, w_.state.lngTracePenColor);
    w_.Plotter->Refresh();
  }
  // True means the point may be used: unchanged when detection is off, or moved to the colour that
  // was found. False means detection is on and no matching colour was found, and x and y are then
  // left as they came.
  bool SnapPoint(float& x, float& y) override {
    if (!w_.chkAssist->isChecked())
      return true;
    platform::PictureBox& plot = *w_.Plotter;
    const QImage& image = plot.Image();
    // The grid reads pixels through a reference to the picture's image, so it must not be kept
    // beyond this call.
    const PixelGrid grid{image.width(), image.height(), [&image](int column, int row) {
                           return platform::ToColourValue(QColor(image.pixel(column, row)));
                         }};
    // The sensitivity slider runs from 0 to 10 and is handed on in tenths: a setting of 7 becomes
    // 0.7. The colour comes from the swatch's palette, which is where the window keeps it.
    const SnapSettings settings{
        w_.sliRadius->value(), static_cast<float>(w_.SliSens->value()) / 10.0f,
        platform::ToColourValue(w_.shpAssistColor->palette().color(QPalette::Window))};
    const auto found =
        SnapToDetectedColor(grid, static_cast<int>(std::lround(plot.DeviceX(x))),
                            static_cast<int>(std::lround(plot.DeviceY(y))), settings);
    if (!found)
      return false;
    // The search works in pixels and the run in surface units, so the result is converted back.
    // During a run a pixel is about 150 units wide, so rounding to whole units moves the point by
    // a tiny part of a pixel.
    const QPointF at = w_.SurfacePoint(QPointF(found->first, found->second));
    x = static_cast<float>(std::round(at.x()));
    y = static_cast<float>(std::round(at.y()));
    return true;
  }
  void ShowTraceDirection(int direction) override {
    w_.lblTraceDirection->setText(direction < 0
                                      ? "Trace from right to left (toward increasing distance)"
                                      : "Trace from left to right (toward increasing distance)");
  }
  // The run reports its end here. Besides the mode, SetupMode puts the button's caption back from
  // "Reset" to "Start" and the status back to "Idle".
  void RunEnded() override {
    // The window stays in mouse input, its lamps as they are.
    w_.SetupMode(2);
    w_.EnableControls(true, true);
  }

private:
  frmRavelin& w_;
};

frmRavelin::frmRavelin(const std::string& base_folder, QWidget* parent)
    : QDialog(parent), base_folder_(base_folder), line_(std::make_unique<SerialTabletLine>()) {
  setObjectName("frmRavelin");
  setWindowTitle("Ravelin - v021609");
  setMinimumSize(Px(kMinWidthTwips), Px(kMinHeightTwips));

  // Made first so that it lies beneath the widgets created after it, the two panels among them.
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  // A click gives the picture the keyboard focus, so the arrow and zoom keys reach it. Tracking
  // reports moves with no button held, which the colour preview under Shift needs.
  Plotter->setFocusPolicy(Qt::ClickFocus);
  Plotter->setMouseTracking(true);
  Plotter->installEventFilter(this);
  guides_ = new GuideLayer(Plotter);
  // The host must exist before the run object, which is given references to it and to the shared
  // state.
  mouse_host_ = std::make_unique<MouseHost>(*this);
  mouse_ = std::make_unique<MouseDigitizing>(state, *mouse_host_);
  cmdDigitize = Button("cmdDigitize", "Connect", this);
  cmdAbort = Button("cmdAbort", "Abort", this);
  cmdLoadImage = Button("cmdLoadImage", "Load Image", this);
  connect(cmdLoadImage, &QPushButton::clicked, this, &frmRavelin::cmdLoadImage_Click);
  connect(cmdAbort, &QPushButton::clicked, this, &frmRavelin::cmdAbort_Click);
  cmdParams = Button("cmdParams", "Digitizing Params", this);
  cmdPlotPrefs = Button("cmdPlotPrefs", " Plot Prefs", this);
  imgDigitizer = ClickablePicture("imgDigitizer", "led_green.gif");
  Label5 = new QLabel("Digitizing Tablet", this);
  Label5->setObjectName("Label5");
  imgMouse = ClickablePicture("imgMouse", "led_grey.gif");
  Label6 = new QLabel("Monitor and Mouse", this);
  Label6->setObjectName("Label6");
  Label5->installEventFilter(this);
  Label6->installEventFilter(this);
  lblStatusLabel = new QLabel("Status:", this);
  lblStatusLabel->setObjectName("lblStatusLabel");
  lblStatus = new QLabel("Idle", this);
  lblStatus->setObjectName("lblStatus");
  lblTraceDirection = new QLabel(kTraceDirectionHint, this);
  lblTraceDirection->setObjectName("lblTraceDirection");
  for (int k = 0; k < 4; ++k) {
    msgImage[k] = new QLabel(this);
    msgImage[k]->setObjectName(QString("msgImage_%1").arg(k));
    msgImage[k]->setFixedSize(Px(630), Px(630));
    msgImage[k]->setAlignment(Qt::AlignCenter);
    msgImage[k]->hide();
  }
  // A swatch shows its colour as the window background of a label, so it needs autofill;
  // ShowColour then has only to change the palette.
  const auto swatch = [this](const char* name) {
    auto* shape = new QLabel(this);
    shape->setObjectName(name);
    shape->setFrameShape(QFrame::Box);
    shape->setAutoFillBackground(true);
    shape->setAlignment(Qt::AlignCenter);
    return shape;
  };
  shpForeColor = swatch("shpForeColor");
  shpBackColor = swatch("shpBackColor");
  lblCAPatch = swatch("lblCAPatch");
  // The pickers carry no picture of their own. resizeEvent lays each one over its swatch, where it
  // takes the clicks.
  imgTraceColor = ClickablePicture("imgTraceColor", nullptr);
  imgTraceColor->setToolTip("Trace colour");
  imgBackColorPick = ClickablePicture("imgBackColorPick", nullptr);
  imgBackColorPick->setToolTip("Plot background colour");
  imgCAColorPick = ClickablePicture("imgCAColorPick", nullptr);
  txtUnit = Box("txtUnit", "34", this, Px(285));
  txtUnit->installEventFilter(this);
  // Sets the data flag every two seconds once started. It stands idle until EnableDataTimer(true),
  // so nothing is polled outside streaming.
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(2000);
  connect(Timer1, &QTimer::timeout, this, [this] { state.bytDataWaiting = 1; });

  fraPref = BuildPrefPanel();
  fraPlotPref = BuildPlotPrefPanel();
  // Panels are numbered 1 for the file parameters and 2 for the plot parameters, and the button
  // arrays use the same numbers; slot 0 stays unused.
  for (int panel : {1, 2}) {
    connect(cmdUpPref[panel], &QPushButton::clicked, this,
            [this, panel] { MovePanel(panel, kPanelUpTop); });
    connect(cmdDownPref[panel], &QPushButton::clicked, this,
            [this, panel] { MovePanel(panel, kPanelDownTop); });
    connect(cmdCLosePref[panel], &QPushButton::clicked, this,
            [this, panel] { (panel == 1 ? fraPref : fraPlotPref)->hide(); });
  }
  connect(cmdDigitize, &QPushButton::clicked, this, &frmRavelin::cmdDigitize_Click);
  connect(cmdParams, &QPushButton::clicked, this, [this] { OpenPanel(1); });
  connect(cmdPlotPrefs, &QPushButton::clicked, this, [this] { OpenPanel(2); });

  // Load.
  state.strBaseDir = base_folder_;
  state.strRecordDir = RecordFolderFromChoice(CurrentFolder());
  state.bytDataWaiting = 1;
  lblFilename->setText(QString::fromStdString(state.strRecordDir));
  // The mode must be set before EnableTabletPrefs, which reads it to decide which boxes are
  // usable.
  state.bytInputMode = 1;
  EnableTabletPrefs();
  ShowColour(shpTrace, state.lngTracePenColor);
  ShowColour(shpForeColor, state.lngTracePenColor);
  ShowColour(shpBackground, state.lngPlotBackColor);
  ShowColour(shpBackColor, state.lngPlotBackColor);
  Plotter->BackColor(state.lngPlotBackColor);
  Plotter->Cls();
  ShowColour(shpAssistColor, 0);
  ShowColour(lblCAPatch, 0);
  connect(chkAssist, &QCheckBox::toggled, this, &frmRavelin::ShowDetectionSwitch);
  ShowDetectionSwitch();
  // Opens at 776 by 539 pixels, a little above the smallest size.
  resize(Px(kMinWidthTwips) + 60, Px(kMinHeightTwips) + 160);
  state.lngCursorKind = 1;
  // resizeEvent writes both sizes again whenever the window changes, so they follow the picture
  // from here on.
  state.lngPlotWidthPx = Plotter->width();
  state.lngPlotHeightPx = Plotter->height();
  SetPlotCursor(1);
  SetupMode(1);
  // Writes the port found into txtCommPort, so it has to come after the file panel is built.
  RescanCommPorts();
}

// Defined here because the unique_ptr members can be destroyed only where the types they own, such
// as MouseHost, are complete.
frmRavelin::~frmRavelin() = default;

// Makes a label that acts as a button. It has no click signal; the event filter installed here
// brings its mouse releases to eventFilter, which must know the label by name. The 32 pixel
// drawings are scaled down to 16.
QLabel* frmRavelin::ClickablePicture(const char* name, const char* picture) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setFixedSize(16, 16);
  label->setScaledContents(true);
  label->setCursor(Qt::PointingHandCursor);
  label->installEventFilter(this);
  if (picture)
    ShowPicture(label, picture);
  return label;
}

void frmRavelin::ShowPicture(QLabel* label, const char* picture) {
  // The Graphics folder's picture wins; without it the window draws its own.
  QPixmap pixmap(QString::fromStdString(
      (std::filesystem::path(base_folder_) / "Graphics" / picture).string()));
  if (pixmap.isNull())
    pixmap = DrawnDigitizerPicture(picture);
  if (pixmap.isNull())
    label->clear();
  else
    label->setPixmap(pixmap);
  // With neither a file nor a drawing for the name, the empty label gets a frame so that its place
  // can still be seen and clicked.
  label->setFrameShape(pixmap.isNull() ? QFrame::Box : QFrame::NoFrame);
}

// Builds the file panel and fills the member pointers that ReadBoxes, WriteBoxes and the click
// handlers use, so it has to run before any of them. The panel is a child of the window, not a
// window itself, and starts hidden.
QGroupBox* frmRavelin::BuildPrefPanel() {
  auto* panel = new QGroupBox("File Parameters", this);
  panel->setObjectName("fraPref");
  panel->setAutoFillBackground(true);
  auto* rows = new QVBoxLayout(panel);
  rows->setSpacing(4);
  const auto small_button = [](QPushButton* button) {
    button->setFixedWidth(32);
    return button;
  };

  auto* folder_row = new QHBoxLayout;
  folder_row->addWidget(Caption("Directory:", panel));
  lblFilename = new QLabel(panel);
  lblFilename->setObjectName("lblFilename");
  folder_row->addWidget(lblFilename, 1);
  Command1 = small_button(Button("Command1", "...", panel));
  Command1->setToolTip("Select Directory");
  folder_row->addWidget(Command1);
  rows->addLayout(folder_row);

  auto* file_row = new QGridLayout;
  // Radio buttons with the same parent exclude one another. This pair belongs to the panel and the
  // X-axis pair below to its own group box, so the two choices stay independent.
  optType[0] = new QRadioButton("Regular", panel);
  optType[0]->setObjectName("optType_0");
  optType[0]->setChecked(true);
  optType[1] = new QRadioButton("Calibration", panel);
  optType[1]->setObjectName("optType_1");
  file_row->addWidget(optType[0], 0, 0);
  file_row->addWidget(optType[1], 1, 0);
  file_row->addWidget(Caption("Name:", panel), 0, 1);
  txtRunName = Box("txtRunName", "file1", panel, 110);
  file_row->addWidget(txtRunName, 0, 2);
  file_row->addWidget(Caption("Cal. Name:", panel), 1, 1);
  txtCalName = Box("txtCalName", "file1", panel, 110);
  file_row->addWidget(txtCalName, 1, 2);
  cmdCal = small_button(Button("cmdCal", "...", panel));
  cmdCal->setToolTip("Choose a calibration file");
  file_row->addWidget(cmdCal, 1, 3);
  chkApplyCal = new QCheckBox("Apply Calibration", panel);
  chkApplyCal->setObjectName("chkApplyCal");
  file_row->addWidget(chkApplyCal, 0, 5, 1, 2);
  file_row->addWidget(Caption("Highest Cal. Value:", panel), 1, 5);
  txtHiCalVal = Box("txtHiCalVal", "0", panel, 50);
  file_row->addWidget(txtHiCalVal, 1, 6);
  file_row->setColumnStretch(4, 1);
  file_row->setColumnStretch(7, 1);
  rows->addLayout(file_row);

  auto* axes_row = new QHBoxLayout;
  auto* yaxis = new QGroupBox("Y-Axis", panel);
  auto* ygrid = new QGridLayout(yaxis);
  ygrid->setVerticalSpacing(1);
  int column = 0;
  for (const char* head : {"Trace #", "Scale Top", "Scale Bot.", "Offset"})
    ygrid->addWidget(Caption(head, yaxis), 0, column++);
  // Traces count from 1. Slot 0 of the scale arrays belongs to the X axis, where top and bottom
  // hold the left and right edge, so the first text in each list is a filler.
  const char* tops[] = {"", "-100", "0", "0"};
  const char* bottoms[] = {"", "100", "0", "0"};
  for (int i = 1; i <= 3; ++i) {
    chkUse[i] = new QCheckBox(QString::number(i), yaxis);
    chkUse[i]->setObjectName(QString("chkUse_%1").arg(i));
    chkUse[i]->setChecked(i == 1);
    txtScaleTop[i] = Box("", tops[i], yaxis, 55);
    txtScaleTop[i]->setObjectName(QString("txtScaleTop_%1").arg(i));
    txtScaleBottom[i] = Box("", bottoms[i], yaxis, 55);
    txtScaleBottom[i]->setObjectName(QString("txtScaleBottom_%1").arg(i));
    txtOffset[i] = Box("", "0", yaxis, 55);
    txtOffset[i]->setObjectName(QString("txtOffset_%1").arg(i));
    txtOffset[i]->setEnabled(false);
    ygrid->addWidget(chkUse[i], i, 0);
    ygrid->addWidget(txtScaleTop[i], i, 1);
    ygrid->addWidget(txtScaleBottom[i], i, 2);
    ygrid->addWidget(txtOffset[i], i, 3);
    txtScaleTop[i]->setEnabled(i == 1);
    txtScaleBottom[i]->setEnabled(i == 1);
    // clicked fires for the user's clicks but not for setChecked, so code that ticks a box must
    // call chkUse_Click itself, as WriteBoxes does.
    connect(chkUse[i], &QCheckBox::clicked, this, [this, i] { chkUse_Click(i); });
  }
  // No trace has number 0 and the X axis needs neither widget, so loops over these arrays start at
  // 1.
  chkUse[0] = nullptr;
  txtOffset[0] = nullptr;
  axes_row->addWidget(yaxis);

  auto* xaxis = new QGroupBox("X-Axis", panel);
  auto* xgrid = new QGridLayout(xaxis);
  xgrid->setVerticalSpacing(1);
  optXaxis[0] = new QRadioButton("Edges", xaxis);
  optXaxis[0]->setObjectName("optXaxis_0");
  optXaxis[0]->setChecked(true);
  optXaxis[1] = new QRadioButton("Discrete Events", xaxis);
  optXaxis[1]->setObjectName("optXaxis_1");
  txtScaleTop[0] = Box("txtScaleTop_0", "0", xaxis, 55);
  txtScaleBottom[0] = Box("txtScaleBottom_0", "0", xaxis, 55);
  txtEventStart = Box("txtEventStart", "5", xaxis, 55);
  txtEventStop = Box("txtEventStop", "0", xaxis, 55);
  txtEventStep = Box("txtEventStep", "1", xaxis, 55);
  xgrid->addWidget(optXaxis[0], 0, 0);
  auto* edges = new QHBoxLayout;
  for (auto [caption, box] :
       {std::pair{"Scale Left", txtScaleTop[0]}, {"Scale Right", txtScaleBottom[0]}}) {
    edges->addWidget(Caption(caption, xaxis));
    edges->addWidget(box);
  }
  edges->addStretch(1);
  xgrid->addLayout(edges, 0, 1);
  xgrid->addWidget(optXaxis[1], 1, 0);
  auto* range = new QHBoxLayout;
  for (auto [caption, box] :
       {std::pair{"Start", txtEventStart}, {"Stop", txtEventStop}, {"Step", txtEventStep}}) {
    range->addWidget(Caption(caption, xaxis));
    range->addWidget(box);
  }
  range->addStretch(1);
  xgrid->addLayout(range, 1, 1);
  xgrid->addWidget(Caption("Event Edit", xaxis), 2, 0);
  auto* list = new QHBoxLayout;
  txtEventEdit = new QLineEdit(xaxis);
  txtEventEdit->setObjectName("txtEventEdit");
  list->addWidget(txtEventEdit, 1);
  cmdEditEvents = Button("cmdEditEvents", "Edit", xaxis);
  list->addWidget(cmdEditEvents);
  xgrid->addLayout(list, 2, 1);
  axes_row->addWidget(xaxis, 1);
  rows->addLayout(axes_row);
  connect(optXaxis[0], &QRadioButton::clicked, this, &frmRavelin::optXaxis_Click);
  connect(optXaxis[1], &QRadioButton::clicked, this, &frmRavelin::optXaxis_Click);
  // Sets the first enabled state by the checked button. It touches the event boxes and the Edit
  // button, so it has to follow their creation.
  optXaxis_Click();

  auto* bottom_row = new QHBoxLayout;
  chkNoReverse = new QCheckBox("Prevent Reverse Motion", panel);
  chkNoReverse->setObjectName("chkNoReverse");
  chkNoReverse->setChecked(true);
  chkNoReverse->setToolTip("A dragged trace does not go back toward smaller distance");
  bottom_row->addWidget(chkNoReverse);
  bottom_row->addStretch(1);
  bottom_row->addWidget(Caption("Comm Port:", panel));
  txtCommPort = Box("txtCommPort", "", panel, 40);
  bottom_row->addWidget(txtCommPort);
  cmdCommPlus = small_button(Button("cmdCommPlus", "+", panel));
  cmdRescan = Button("cmdRescan", "Re-scan", panel);
  for (QPushButton* scan : {cmdCommPlus, cmdRescan}) {
    scan->setToolTip("Scan All Comm Ports");
    bottom_row->addWidget(scan);
  }
  bottom_row->addStretch(1);
  cmdUpPref[1] = Button("cmdUpPref_1", "Up", panel);
  cmdDownPref[1] = Button("cmdDownPref_1", "Down", panel);
  cmdCLosePref[1] = Button("cmdCLosePref_1", "Close", panel);
  for (QPushButton* move : {cmdUpPref[1], cmdDownPref[1], cmdCLosePref[1]})
    bottom_row->addWidget(move);
  rows->addLayout(bottom_row);

  connect(Command1, &QPushButton::clicked, this, &frmRavelin::Command1_Click);
  connect(cmdCal, &QPushButton::clicked, this, &frmRavelin::cmdCal_Click);
  connect(cmdEditEvents, &QPushButton::clicked, this, &frmRavelin::PutEvents);
  connect(cmdCommPlus, &QPushButton::clicked, this, &frmRavelin::cmdCommPlus_Click);
  connect(cmdRescan, &QPushButton::clicked, this, &frmRavelin::RescanCommPorts);
  // An emptied number box reads as 0; a box taken into the focus is wholly selected.
  for (QLineEdit* number : {txtEventStart, txtEventStop, txtEventStep, txtScaleTop[0],
                            txtScaleBottom[0], txtScaleTop[1], txtScaleBottom[1], txtScaleTop[2],
                            txtScaleBottom[2], txtScaleTop[3], txtScaleBottom[3]}) {
    connect(number, &QLineEdit::editingFinished, number, [number] {
      if (number->text().isEmpty())
        number->setText("0");
    });
  }
  for (QLineEdit* box : {txtEventStart, txtEventStop, txtEventStep, txtRunName, txtCalName,
                         txtScaleTop[0], txtScaleBottom[0], txtScaleTop[1], txtScaleBottom[1],
                         txtScaleTop[2], txtScaleBottom[2], txtScaleTop[3], txtScaleBottom[3]})
    box->installEventFilter(this);

  // The panel is 703 pixels wide and starts at 2, so its right edge at 705 still fits the
  // narrowest window of 716. adjustSize then has only the height left to settle.
  panel->setFixedWidth(Px(10550));
  panel->adjustSize();
  panel->move(Px(kPanelLeft), Px(kPanelUpTop));
  panel->hide();
  return panel;
}

// Builds the plot panel, which opens in the same place as the file panel. Its swatches and cursor
// picture are labels watched by eventFilter; the sliders and the check box are read directly when
// a point is snapped.
QGroupBox* frmRavelin::BuildPlotPrefPanel() {
  auto* panel = new QGroupBox("Plot Parameters", this);
  panel->setObjectName("fraPlotPref");
  panel->setAutoFillBackground(true);
  auto* grid = new QGridLayout(panel);
  const QString shift_tip = "Shift/Click below to select color";
  chkAssist = new QCheckBox("Use Color Detection", panel);
  chkAssist->setObjectName("chkAssist");
  chkAssist->setToolTip(shift_tip);
  grid->addWidget(chkAssist, 0, 0, 1, 2);
  // The range is set before the value, so the value is held within the slider's own limits and not
  // the default ones.
  const auto slider = [panel](const char* name, int low, int high, int at) {
    auto* s = new QSlider(Qt::Horizontal, panel);
    s->setObjectName(name);
    s->setRange(low, high);
    s->setValue(at);
    s->setFixedWidth(120);
    return s;
  };
  auto* radius_caption = Caption("Search Radius (pixels):", panel);
  radius_caption->setToolTip(shift_tip);
  sliRadius = slider("sliRadius", 1, 10, 1);
  grid->addWidget(radius_caption, 1, 0);
  // Made after the slider has its value, because the label copies it at once.
  lblRadiusValue = SliderValueLabel(sliRadius, "lblRadiusValue", panel);
  grid->addLayout(SliderRow(sliRadius, lblRadiusValue), 1, 1);
  auto* sens_caption = Caption("Color Sensitivity:", panel);
  sens_caption->setToolTip(shift_tip);
  SliSens = slider("SliSens", 0, 10, 0);
  grid->addWidget(sens_caption, 2, 0);
  lblSensValue = SliderValueLabel(SliSens, "lblSensValue", panel);
  grid->addLayout(SliderRow(SliSens, lblSensValue), 2, 1);
  const auto shape = [this, panel](const char* name, const QString& tip) {
    auto* s = new QLabel(panel);
    s->setObjectName(name);
    s->setFixedSize(40, 20);
    s->setFrameShape(QFrame::Box);
    s->setAutoFillBackground(true);
    s->setToolTip(tip);
    s->setCursor(Qt::PointingHandCursor);
    s->installEventFilter(this);
    return s;
  };
  auto* detect_caption = Caption("Color to Detect:", panel);
  detect_caption->setToolTip(shift_tip);
  shpAssistColor = shape("shpAssistColor", shift_tip);
  grid->addWidget(detect_caption, 3, 0);
  grid->addWidget(shpAssistColor, 3, 1);
  imgCursor = new QLabel(panel);
  imgCursor->setObjectName("imgCursor");
  imgCursor->setFixedSize(32, 32);
  imgCursor->setScaledContents(true);
  imgCursor->setToolTip("Click Here to change cursor");
  imgCursor->installEventFilter(this);
  grid->addWidget(Caption("Click to Select Mouse Icon", panel), 0, 2);
  grid->addWidget(imgCursor, 1, 2, 2, 1);
  shpBackground = shape("shpBackground", "Click Here to change background color");
  shpTrace = shape("shpTrace", "Click Here to change foreground color");
  grid->addWidget(Caption("Plot Background Color", panel), 0, 3);
  grid->addWidget(shpBackground, 1, 3);
  grid->addWidget(Caption("Plot Foreground Color", panel), 2, 3);
  grid->addWidget(shpTrace, 3, 3);
  auto* moves = new QHBoxLayout;
  cmdUpPref[2] = Button("cmdUpPref_2", "Up", panel);
  cmdDownPref[2] = Button("cmdDownPref_2", "Down", panel);
  cmdCLosePref[2] = Button("cmdCLosePref_2", "Close", panel);
  for (QPushButton* move : {cmdUpPref[2], cmdDownPref[2], cmdCLosePref[2]})
    moves->addWidget(move);
  grid->addLayout(moves, 4, 0, 1, 4);
  panel->adjustSize();
  panel->move(Px(kPanelLeft), Px(kPanelUpTop));
  panel->hide();
  return panel;
}

// Places the window's direct children by hand; only the panels' insides use layouts. The order
// matters, since the buttons, status line and hints are all measured from the picture's new
// geometry.
void frmRavelin::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (isMinimized())
    return;
  const int w = std::max(width(), Px(kMinWidthTwips));
  const int h = std::max(height(), Px(kMinHeightTwips));
  // The picture keeps 16 pixels less than the window's width and 111 less than its height. A
  // window of 776 by 539 gives it 760 by 428, with its corner at (4, 36).
  Plotter->setGeometry(Px(60), Px(540), w - Px(240), h - Px(1670));
  // The layer is a child of the picture, so it takes rect(), which starts at (0, 0), and not the
  // picture's geometry within the window.
  guides_->setGeometry(Plotter->rect());
  state.lngPlotWidthPx = Plotter->width();
  state.lngPlotHeightPx = Plotter->height();
  // Qt's bottom() is the last row inside a rectangle, hence the added 1. For a picture from 36
  // with height 428 it gives 463, so the row of buttons starts at 468.
  const int bottom_row = Plotter->geometry().bottom() + 1 + Px(60);
  cmdDigitize->setGeometry(Plotter->x(), bottom_row, 90, 26);
  cmdAbort->setGeometry(Plotter->x() + 96, bottom_row, 70, 26);
  lblStatusLabel->setGeometry(Plotter->x() + 176, bottom_row + Px(45), 45, 20);
  // The corner hints sit at the right end of the status line, so no prompt runs under them.
  const int hint_left = w - Px(240) - Px(630);
  // At a width of 776 the hints start at 718 and the status text runs from 228 to 678. The gap of
  // 40 pixels leaves room for the unit box, which starts at 688.
  lblStatus->setGeometry(lblStatusLabel->x() + 48, lblStatusLabel->y() + Px(30) - 2,
                         hint_left - lblStatusLabel->x() - 48 - 40, 20);
  txtUnit->setGeometry(hint_left - 30, bottom_row, Px(285), Px(285));
  // The tracing direction under the status line, where its whole text has room.
  lblTraceDirection->setGeometry(lblStatus->x(), lblStatus->y() + 22, lblStatus->width(), 20);
  for (QLabel* hint : msgImage)
    hint->move(hint_left, lblStatusLabel->y() - Px(165));

  // The top row: lamps, panel buttons, colour samples.
  imgDigitizer->move(8, 10);
  Label5->setGeometry(28, 8, 110, 20);
  imgMouse->move(142, 10);
  Label6->setGeometry(162, 8, 120, 20);
  cmdParams->setGeometry(288, 5, 118, 26);
  cmdPlotPrefs->setGeometry(410, 5, 80, 26);
  cmdLoadImage->setGeometry(494, 5, 80, 26);

  const std::array<std::pair<QLabel*, QLabel*>, 3> samples = {{{shpForeColor, imgTraceColor},
                                                               {shpBackColor, imgBackColorPick},
                                                               {lblCAPatch, imgCAColorPick}}};
  // Three places of 34 pixels, counted back from the right edge: at a width of 776 the samples
  // stand at 666, 700 and 734.
  int x = w - 3 * 34 - 8;
  for (auto [shape, picker] : samples) {
    shape->setGeometry(x, 7, 28, 22);
    picker->setFixedSize(28, 22);
    picker->move(x, 7);
    // The picker has to lie above its swatch, or the swatch would take the click, and these three
    // swatches have no event filter.
    picker->raise();
    x += 34;
  }
  // Raising the pickers also put them above the panels, so the panels are brought back to the
  // front last.
  fraPref->raise();
  fraPlotPref->raise();
}

// Mode 1 is the tablet and any other value the mouse, kept in the state as 1 and 0. The lamps are
// not touched here; Lamp_Click changes them before it calls this.
void frmRavelin::SetupMode(int mode) {
  const bool tablet = mode == 1;
  state.bytInputMode = tablet ? 1 : 0;
  cmdDigitize->setText(tablet ? "Connect" : "Start");
  cmdLoadImage->setVisible(!tablet);
  cmdAbort->setVisible(!tablet);
  ShowStatus("Idle");
}

// The colour is set each time because GetParameters turns the same label red for an error, and
// that red would otherwise stay on the next message.
void frmRavelin::ShowStatus(const std::string& text) {
  lblStatus->setStyleSheet("color: black");
  lblStatus->setText(QString::fromStdString(text));
}

// The corners run from 0 to 3 in the order lower left, upper left, lower right, upper right. Any
// other number, such as the -1 passed after an abort, matches no label and so hides all four.
void frmRavelin::ShowCornerHint(int corner) {
  static const char* const kHints[] = {"LL", "UL", "LR", "UR"};
  static const char* const kPrompts[] = {"Digitize *Lower Left* Limit of the Recording",
                                         "Digitize *Upper Left* Limit of the Recording",
                                         "Digitize *Lower Right* Limit of the Recording",
                                         "Digitize *Upper Right* Limit of the Recording"};
  for (int k = 0; k < 4; ++k) {
    msgImage[k]->setText(kHints[k]);
    msgImage[k]->setFrameShape(QFrame::Box);
    msgImage[k]->setVisible(k == corner);
  }
  // The tablet's limits step prompts itself; the mouse procedure prompts through here.
  if (corner >= 0 && !running_)
    ShowStatus(kPrompts[corner]);
}

// These boxes concern the tablet alone. The mode may have changed since the panel was last shown,
// so OpenPanel calls this again each time it opens one.
void frmRavelin::EnableTabletPrefs() {
  const bool tablet = state.bytInputMode == 1;
  for (QWidget* control : std::initializer_list<QWidget*>{
           txtCalName, cmdCal, txtHiCalVal, chkApplyCal, cmdCommPlus, cmdRescan, txtCommPort})
    control->setEnabled(tablet);
}

// An open file panel blocks both buttons, so its values are not covered up half edited. An open
// plot panel blocks only its own button, and the file panel may take its place.
void frmRavelin::OpenPanel(int panel) {
  if (fraPref->isVisible())
    return;
  if (panel == 2 && fraPlotPref->isVisible())
    return;
  EnableTabletPrefs();
  // The two panels share one place; the one opened last is the one shown.
  fraPlotPref->setVisible(panel == 2);
  fraPref->setVisible(panel == 1);
  (panel == 1 ? fraPref : fraPlotPref)->raise();
}

void frmRavelin::MovePanel(int panel, int top_twips) {
  (panel == 1 ? fraPref : fraPlotPref)->move(Px(kPanelLeft), Px(top_twips));
}

// ApplySettings calls this too, so the checks belong here and not in eventFilter alone.
// EnableControls switches both lamps together, which is why testing one of them is enough.
void frmRavelin::Lamp_Click(int mode) {
  if (fraPref->isVisible() || !imgDigitizer->isEnabled())
    return;
  ShowPicture(imgDigitizer, mode == 1 ? "led_green.gif" : "led_grey.gif");
  ShowPicture(imgMouse, mode == 1 ? "led_grey.gif" : "led_green.gif");
  SetupMode(mode);
}

// Brings a trace's boxes in line with its check box. It reads the current state and does not
// toggle anything, so repeated calls do no harm.
void frmRavelin::chkUse_Click(int trace) {
  const bool on = chkUse[trace]->isChecked();
  txtScaleTop[trace]->setEnabled(on);
  txtScaleBottom[trace]->setEnabled(on);
  txtOffset[trace]->setEnabled(on);
}

void frmRavelin::optXaxis_Click() {
  const bool edges = optXaxis[0]->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{txtEventEdit, txtEventStart, txtEventStep,
                                                          txtEventStop, cmdEditEvents})
    control->setEnabled(!edges);
  txtScaleTop[0]->setEnabled(edges);
  txtScaleBottom[0]->setEnabled(edges);
}

void frmRavelin::Command1_Click() {
  const std::string chosen =
      platform::BrowseForFolder(this, "Select Directory", state.strRecordDir);
  // A cancelled choice keeps the folder the user had.
  if (!chosen.empty())
    state.strRecordDir = RecordFolderFromChoice(chosen);
  lblFilename->setText(QString::fromStdString(state.strRecordDir));
}

// The dialog opens in the record folder. The filter is written as a label and a pattern with a bar
// between them. Callers treat both a missing and an empty result as cancelled.
std::optional<std::string> frmRavelin::AskExistingFile(const char* title, const char* filter) {
  platform::FileDialogRequest request;
  request.title = title;
  request.initial_folder = state.strRecordDir;
  request.filter = filter;
  request.must_exist = true;
  return platform::AskFileName(this, request);
}

void frmRavelin::cmdCal_Click() {
  const std::optional<std::string> chosen =
      AskExistingFile("Calibration File", "Calibration Files (*.cal)|*.cal");
  std::error_code error;
  if (!chosen || chosen->empty() || !std::filesystem::is_regular_file(*chosen, error))
    return;
  // The post-processing opens <record folder><name>.cal: a file in the record folder is
  // named by its base name, any other by its path without the extension.
  const std::filesystem::path file(*chosen);
  const std::filesystem::path folder(state.strRecordDir);
  // equivalent asks whether both paths lead to the same folder on disk, so a link or a closing
  // separator makes no difference. With the record folder /data/, /data/a.cal is named "a" and
  // /other/b.cal is named "/other/b". An error counts as a different folder.
  const bool in_record_folder =
      std::filesystem::equivalent(file.parent_path(), folder, error) && !error;
  const std::filesystem::path name =
      in_record_folder ? file.stem() : file.parent_path() / file.stem();
  txtCalName->setText(QString::fromStdString(name.string()));
}

// Steps on from the current port within the mask of the last probe. It does not probe again;
// RescanCommPorts does that.
void frmRavelin::cmdCommPlus_Click() {
  state.bytCommPort = FindNextCommPort(state.bytCommPort, state.lngPortMask);
  txtCommPort->setText(QString::number(state.bytCommPort));
}

void frmRavelin::RescanCommPorts() {
  state.lngPortMask = platform::ProbeCommPorts();
  // Starting from 0 makes the step search from the beginning and not from the port chosen before
  // the new probe.
  state.bytCommPort = 0;
  cmdCommPlus_Click();
}

void frmRavelin::imgCursor_Click() {
  // Goes round through 1, 2 and 3: a kind of 2 gives 2 % 3 + 1 = 3, and 3 gives 0 + 1 = 1.
  state.lngCursorKind = state.lngCursorKind % 3 + 1;
  SetPlotCursor(state.lngCursorKind);
}

// Any kind other than 2 or 3 gets the sight, so an unexpected number still leaves a usable cursor.
void frmRavelin::SetPlotCursor(int kind) {
  if (kind == 2) {
    ShowPicture(imgCursor, "Arrow_Small.gif");
    Plotter->setCursor(Qt::ArrowCursor);
  } else if (kind == 3) {
    ShowPicture(imgCursor, "Cross_Small.gif");
    Plotter->setCursor(Qt::CrossCursor);
  } else {
    ShowPicture(imgCursor, "Sight_Small.gif");
    QPixmap sight(QString::fromStdString(
        (std::filesystem::path(base_folder_) / "Graphics" / "DigCursor.ico").string()));
    if (sight.isNull())
      sight = DrawnDigitizerPicture("DigCursor.ico");
    // Without a given hot spot QCursor takes the picture's centre, which for the drawn sight is
    // (16, 16), the point its four lines aim at.
    Plotter->setCursor(QCursor(sight));
  }
}

// The palette is more than display: for shpAssistColor it is the one place where the colour to
// detect is kept, and SnapPoint, Settings and PickDetectColor read it back from there. Text turns
// white on pure black only; on any other colour it is black.
void frmRavelin::ShowColour(QLabel* swatch, uint32_t colour) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, platform::ToQColor(colour));
  palette.setColor(QPalette::WindowText, colour == 0 ? Qt::white : Qt::black);
  swatch->setPalette(palette);
}

// A cancelled dialog gives no value and changes nothing. The guide lines are not recoloured here;
// they take the pen colour when a run starts or settings are applied.
void frmRavelin::PickTraceColor() {
  if (const auto colour = platform::AskColour(this, state.lngTracePenColor)) {
    state.lngTracePenColor = *colour;
    ShowColour(shpTrace, *colour);
    ShowColour(shpForeColor, *colour);
  }
}

void frmRavelin::PickBackColor() {
  if (const auto colour = platform::AskColour(this, state.lngPlotBackColor)) {
    state.lngPlotBackColor = *colour;
    ShowColour(shpBackground, *colour);
    ShowColour(shpBackColor, *colour);
    Plotter->BackColor(*colour);
    Plotter->Cls();
    Plotter->Refresh();
  }
}

void frmRavelin::ShowDetectionSwitch() {
  // The colour to detect stays in view; its text says whether points snap to it, which only
  // "Use Color Detection" decides.
  const bool on = chkAssist->isChecked();
  lblCAPatch->setText(on ? " ca" : "off");
  const QString tip = on ? "Colour to detect: trace points snap to it"
                         : "Colour to detect, not in use: tick \"Use Color Detection\" in Plot "
                           "Prefs to snap trace points to it";
  lblCAPatch->setToolTip(tip);
  imgCAColorPick->setToolTip(tip);
}

// shpAssistColor holds the colour that counts and lblCAPatch repeats it in the main window, so the
// two are set together. A yes to the question ticks chkAssist, whose toggled signal then updates
// the patch's text and tooltips through ShowDetectionSwitch.
void frmRavelin::PickDetectColor() {
  const uint32_t current =
      platform::ToColourValue(shpAssistColor->palette().color(QPalette::Window));
  if (const auto colour = platform::AskColour(this, current)) {
    ShowColour(shpAssistColor, *colour);
    ShowColour(lblCAPatch, *colour);
    // A colour chosen while snapping is off would otherwise do nothing without a word.
    if (!chkAssist->isChecked()) {
      const std::string radius = std::to_string(sliRadius->value());
      if (platform::ShowYesNoMessageBox(
              "Trace points snap to the colour to detect only while \"Use Color Detection\" is "
              "ticked in Plot Prefs, and only where that colour lies within the Search Radius "
              "set there (now " +
                  radius + (sliRadius->value() == 1 ? " pixel" : " pixels") +
                  ") of the point. Use colour detection now?",
              "Color Detection"))
        chkAssist->setChecked(true);
    }
  }
}

// Collects the texts just as typed, without turning them into numbers; that is left to the check
// in GetParameters. The X axis edges come from slot 0 of the scale arrays, the traces from slots 1
// to 3.
DigitizerParameterBoxes frmRavelin::ReadBoxes() const {
  DigitizerParameterBoxes boxes;
  boxes.record_dir = lblFilename->text().toStdString();
  boxes.regular = optType[0]->isChecked();
  boxes.run_name = txtRunName->text().toStdString();
  boxes.cal_name = txtCalName->text().toStdString();
  boxes.apply_cal = chkApplyCal->isChecked();
  for (int i = 1; i <= 3; ++i) {
    boxes.use[i] = chkUse[i]->isChecked();
    boxes.scale_top[i] = txtScaleTop[i]->text().toStdString();
    boxes.scale_bottom[i] = txtScaleBottom[i]->text().toStdString();
    boxes.offset[i] = txtOffset[i]->text().toStdString();
  }
  boxes.edges = optXaxis[0]->isChecked();
  boxes.scale_left = txtScaleTop[0]->text().toStdString();
  boxes.scale_right = txtScaleBottom[0]->text().toStdString();
  boxes.event_start = txtEventStart->text().toStdString();
  boxes.event_stop = txtEventStop->text().toStdString();
  boxes.event_step = txtEventStep->text().toStdString();
  boxes.event_edit = txtEventEdit->text().toStdString();
  boxes.no_reverse = chkNoReverse->isChecked();
  return boxes;
}

void frmRavelin::WriteBoxes(const DigitizerParameterBoxes& boxes) {
  const auto text = [](QLineEdit* box, const std::string& value) {
    box->setText(QString::fromStdString(value));
  };
  // The folder is held both in the state and in the label, and ReadBoxes takes it from the label,
  // so both have to change together.
  state.strRecordDir = boxes.record_dir;
  lblFilename->setText(QString::fromStdString(boxes.record_dir));
  optType[boxes.regular ? 0 : 1]->setChecked(true);
  text(txtRunName, boxes.run_name);
  text(txtCalName, boxes.cal_name);
  chkApplyCal->setChecked(boxes.apply_cal);
  for (int i = 1; i <= 3; ++i) {
    chkUse[i]->setChecked(boxes.use[static_cast<std::size_t>(i)]);
    text(txtScaleTop[i], boxes.scale_top[static_cast<std::size_t>(i)]);
    text(txtScaleBottom[i], boxes.scale_bottom[static_cast<std::size_t>(i)]);
    text(txtOffset[i], boxes.offset[static_cast<std::size_t>(i)]);
    // setChecked does not emit clicked, so the enabling of the boxes is brought up to date by
    // hand, here and for the X axis below.
    chkUse_Click(i);
  }
  optXaxis[boxes.edges ? 0 : 1]->setChecked(true);
  optXaxis_Click();
  text(txtScaleTop[0], boxes.scale_left);
  text(txtScaleBottom[0], boxes.scale_right);
  text(txtEventStart, boxes.event_start);
  text(txtEventStop, boxes.event_stop);
  text(txtEventStep, boxes.event_step);
  text(txtEventEdit, boxes.event_edit);
  chkNoReverse->setChecked(boxes.no_reverse);
}

// Takes a snapshot that ApplySettings can put back. The colour to detect is read from its swatch;
// the cursor and the other two colours come from the state.
DigitizerSettings frmRavelin::Settings() const {
  DigitizerSettings settings;
  settings.boxes = ReadBoxes();
  settings.mouse_input = state.bytInputMode != 1;
  settings.color_detection = chkAssist->isChecked();
  settings.search_radius = sliRadius->value();
  settings.color_sensitivity = SliSens->value();
  settings.detect_colour =
      platform::ToColourValue(shpAssistColor->palette().color(QPalette::Window));
  settings.cursor_kind = state.lngCursorKind;
  settings.trace_colour = state.lngTracePenColor;
  settings.back_colour = state.lngPlotBackColor;
  return settings;
}

void frmRavelin::ApplySettings(const DigitizerSettings& settings) {
  WriteBoxes(settings.boxes);
  // Only mouse input needs a switch, because a new window starts in tablet mode. The call does
  // nothing while the file panel is open.
  if (settings.mouse_input)
    Lamp_Click(2);
  // The check box and the sliders announce their changes, so the patch's text and the numbers
  // beside the sliders follow without further calls.
  chkAssist->setChecked(settings.color_detection);
  sliRadius->setValue(settings.search_radius);
  SliSens->setValue(settings.color_sensitivity);
  ShowColour(shpAssistColor, settings.detect_colour);
  ShowColour(lblCAPatch, settings.detect_colour);
  // From here on each value goes both into the state, which the drawing uses, and into the widgets
  // that show it.
  state.lngCursorKind = settings.cursor_kind;
  SetPlotCursor(settings.cursor_kind);
  state.lngTracePenColor = settings.trace_colour;
  ShowColour(shpTrace, settings.trace_colour);
  ShowColour(shpForeColor, settings.trace_colour);
  guides_->SetColour(settings.trace_colour);
  state.lngPlotBackColor = settings.back_colour;
  ShowColour(shpBackground, settings.back_colour);
  ShowColour(shpBackColor, settings.back_colour);
  Plotter->BackColor(settings.back_colour);
  Plotter->Cls();
  Plotter->Refresh();
}

void frmRavelin::PutEvents() {
  DigitizerParameterBoxes boxes = ReadBoxes();
  // The qualified name reaches the free function; the member of the same name would otherwise hide
  // it. It works on a copy of the boxes, of which the step and the event list are written back.
  tessaly::PutEvents(boxes);
  txtEventStep->setText(QString::fromStdString(boxes.event_step));
  txtEventEdit->setText(QString::fromStdString(boxes.event_edit));
}

// Callers run this after GetParameters has accepted the boxes, since it goes by the run name in
// the state and not by the text box. True means go on, either because there is no earlier file or
// because the user agreed.
bool frmRavelin::MayReplaceEarlierRecord() {
  std::error_code error;
  bool earlier = false;
  // The parts are joined without a separator, so the folder must end in one: "/data/" and "file1"
  // give /data/file1.dat and /data/file1.plt. A path that cannot be examined counts as not there.
  for (const char* extension : {".dat", ".plt"})
    earlier = earlier ||
              std::filesystem::exists(state.strRecordDir + state.strRunName + extension, error);
  if (!earlier)
    return true;
  return platform::ShowYesNoMessageBox(
      "A record named \"" + state.strRunName + "\" is already in " + state.strRecordDir +
          ". Its files are replaced once the new record is complete; until then they stay as "
          "they are. Digitize under this name?",
      "Record Digitizer");
}

// Lets the free function check the boxes and fill the state, then writes back the event list,
// which that check may have altered. On an error the message stays in red and the result is false,
// so the caller must not start a run.
bool frmRavelin::GetParameters() {
  DigitizerParameterBoxes boxes = ReadBoxes();
  const ParameterCheck check = tessaly::GetParameters(boxes, state);
  txtEventEdit->setText(QString::fromStdString(boxes.event_edit));
  if (check.code != 0) {
    lblStatus->setStyleSheet("color: red");
    lblStatus->setText(QString::fromStdString("Error: " + check.message));
  }
  // Runs after an error as well, which gives the user back the controls that cmdDigitize_Click
  // switched off, so the values can be corrected.
  CheckParameters();
  return check.code == 0;
}

void frmRavelin::CheckParameters() { EnableControls(true, true); }

// With the second argument false, the Digitize and Plot Prefs buttons keep whatever state they
// have. The Abort button is left out in either case and so stays usable during a mouse run.
void frmRavelin::EnableControls(bool on, bool with_digitize_and_prefs) {
  for (QWidget* control : std::initializer_list<QWidget*>{imgDigitizer, Label5, imgMouse, Label6,
                                                          cmdParams, cmdLoadImage})
    control->setEnabled(on);
  if (with_digitize_and_prefs) {
    cmdDigitize->setEnabled(on);
    cmdPlotPrefs->setEnabled(on);
  }
}

void frmRavelin::cmdDigitize_Click() {
  // A tablet run lets events through while it works, so a second click can arrive inside the first
  // one.
  if (running_)
    return;
  if (txtEventEdit->text().isEmpty())
    PutEvents();
  EnableControls(false, false);
  fraPref->hide();
  if (state.bytInputMode != 1) {
    // A step other than 0 means that a mouse run is under way and the button reads "Reset".
    if (state.bytMouseStep != 0) {
      if (platform::ShowYesNoMessageBox("Reset Digitizing Procedure?", "")) {
        mouse_->Abort();
        guides_->HideAll();
      }
      // The redraw follows the question because its scale depends on the answer: it keeps the
      // run's units while mouse_ still reports a run, and otherwise goes back to the default ones.
      RedrawPicture();
      if (state.bytMouseStep != 0) {
        // The run goes on, and the controls it leaves usable stay so.
        EnableControls(true, false);
        return;
      }
    }
    state.bytMouseStep = 1;
    state.sngLastTraceX = 9999999;
    cmdDigitize->setText("Reset");
    if (!GetParameters())
      return;
    // A refusal comes after the step and the caption were already set for a run, so both are put
    // back before leaving.
    if (!MayReplaceEarlierRecord()) {
      state.bytMouseStep = 0;
      cmdDigitize->setText("Start");
      EnableControls(true, false);
      ShowStatus("Idle");
      return;
    }
    // The run's units: ten per twip of the surface, y downwards; every point of the run is
    // taken in them.
    const double run_width = Plotter->width() * 15.0 * 10;
    const double run_height = Plotter->height() * 15.0 * 10;
    // The origin is set as well, since a tablet run may have left the scale at the tablet's own
    // corners.
    Plotter->ScaleLeft(0);
    Plotter->ScaleTop(0);
    Plotter->ScaleWidth(run_width);
    Plotter->ScaleHeight(run_height);
    guides_->SetColour(state.lngTracePenColor);
    // The comma test looks at the text after GetParameters wrote it back, not at what the user
    // first typed.
    mouse_->Start(run_width, run_height, txtEventEdit->text().contains(','));
    return;
  }
  // The port is read from the box at each click, so a number typed by hand takes effect without a
  // scan.
  state.bytCommPort = CommPortFromBox(txtCommPort->text().toStdString());
  running_ = true;
  cancel_requested_ = false;
  // Until the tablet is marked ready, a click only runs the self test, and digitizing takes
  // another click. An empty caption from the test leaves the button's text as it is.
  if (state.bytTabletReady != 1) {
    EnableControls(false, true);
    const std::string caption = RunTabletSelfTest(*line_, *this, state, state.bytCommPort);
    if (!caption.empty())
      cmdDigitize->setText(QString::fromStdString(caption));
    EnableControls(true, true);
  } else if (GetParameters() && MayReplaceEarlierRecord()) {
    // Cleared only after the parameters passed and the user agreed, so a refused start leaves the
    // earlier plot in view.
    Plotter->Cls();
    Plotter->Refresh();
    if (state.bytRecordType == 1)
      EnableControls(false, true);
    // Does not return until the run is over. The drawing, pauses and event handling in between
    // come back through this window's own methods.
    RunTabletDigitizing(*line_, *this, state,
                        {txtEventEdit->text().toStdString(), txtHiCalVal->text().toStdString(),
                         chkApplyCal->isChecked()});
    EnableControls(true, true);
  }
  EnableControls(true, false);
  running_ = false;
  // A close asked for during the run is carried out now. The zero timer puts it off until this
  // handler has returned to the event loop, so the dialog does not close in the middle of its own
  // click.
  if (close_requested_)
    QTimer::singleShot(0, this, &QDialog::reject);
}

void frmRavelin::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape never closes the window: it stops a digitizing under way, or closes the
    // parameters panel.
    if (running_)
      cancel_requested_ = true;
    else if (fraPref->isVisible())
      fraPref->hide();
    event->accept();
    return;
  }
  // With the file panel open the remaining keys stop here, so arrows and zoom do not move the
  // picture behind it.
  if (fraPref->isVisible()) {
    event->accept();
    return;
  }
  if (PictureKey(event->key())) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Shares its flags with cmdDigitize_Click: the cancel flag asks the run to stop, and the close
// flag makes that method close the window afterwards.
void frmRavelin::closeEvent(QCloseEvent* event) {
  if (running_) {
    // The digitizing under way ends first; the window closes when it has.
    cancel_requested_ = true;
    close_requested_ = true;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Gathers the events of widgets that have no signals of their own: the picture, the lamps, the
// swatches and the text boxes. True swallows an event, which happens here only for handled picture
// keys, since PlotterMouse returns false throughout; everything else goes on to its widget.
bool frmRavelin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Plotter) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (PlotterMouse(static_cast<QMouseEvent*>(event)))
        return true;
      break;
    case QEvent::KeyPress:
      if (!fraPref->isVisible() && PictureKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
      break;
    default:
      break;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    // Selection waits for the next turn of the event loop, because the mouse press that gave the
    // box its focus would otherwise place the cursor and undo it. The unit box is left out.
    if (auto* box = qobject_cast<QLineEdit*>(watched); box && box != txtUnit)
      QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  // While the unit box has the focus, the keys 1, 2 and 3 are stored as the unit choice. Other
  // keys change nothing in the state, and each key still reaches the box.
  if (watched == txtUnit && event->type() == QEvent::KeyPress) {
    const QString key = static_cast<QKeyEvent*>(event)->text();
    if (key == "1" || key == "2" || key == "3")
      state.bytUnitChoice = static_cast<uint8_t>(key.toInt());
  }
  if (event->type() != QEvent::MouseButtonRelease)
    return QDialog::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // A filter sees the events of a disabled widget before Qt drops them, so without this test a
  // greyed lamp would still react.
  if (!widget || !widget->isEnabled())
    return QDialog::eventFilter(watched, event);
  // A click means the release of any mouse button. The captions beside the lamps act like the
  // lamps themselves.
  if (watched == imgDigitizer || watched == Label5)
    Lamp_Click(1);
  else if (watched == imgMouse || watched == Label6)
    Lamp_Click(2);
  else if (watched == imgTraceColor || watched == shpTrace)
    PickTraceColor();
  else if (watched == imgBackColorPick || watched == shpBackground)
    PickBackColor();
  else if (watched == imgCAColorPick || watched == shpAssistColor)
    PickDetectColor();
  else if (watched == imgCursor)
    imgCursor_Click();
  return QDialog::eventFilter(watched, event);
}

void frmRavelin::LetEventsRun() { platform::LetEventsRun(); }

// Puts the keyboard where eventFilter looks for the unit keys 1 to 3.
void frmRavelin::FocusUnitBox() { txtUnit->setFocus(); }

// Blocks the window's own thread, so nothing is painted and no input is handled until the time is
// up.
void frmRavelin::Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Two sources raise the same flag while streaming: the notifier as soon as bytes can be read, and
// the timer every two seconds regardless.
void frmRavelin::EnableDataTimer(bool on) {
  if (on) {
    Timer1->start();
    // Switching on twice keeps the first notifier. It watches the line's open descriptor, so
    // streaming has to be switched off before the line is closed.
    if (!data_arrival_ && line_->line.IsOpen()) {
      data_arrival_ = new QSocketNotifier(line_->line.Descriptor(), QSocketNotifier::Read, this);
      connect(data_arrival_, &QSocketNotifier::activated, this,
              [this] { state.bytDataWaiting = 1; });
    }
    return;
  }
  Timer1->stop();
  // Only while streaming: waiting text would otherwise wake the window without end.
  delete data_arrival_;
  // Cleared so that the next start makes a new notifier for the descriptor then in use.
  data_arrival_ = nullptr;
}

void frmRavelin::DrawEventMark(double x) {
  // Runs over the full height in surface units. The far end is the top plus the height, which also
  // holds when the height is negative.
  Plotter->Line(x, Plotter->ScaleTop(), x, Plotter->ScaleTop() + Plotter->ScaleHeight(), 0xFF0000);
  Plotter->Refresh();
}

void frmRavelin::PlotTracePoint(double x, double y) {
  Plotter->PSet(x, y, 0x000000);
  Plotter->Refresh();
}

void frmRavelin::SetSurfaceCorners(double left, double top, double right, double bottom) {
  if (right == left || bottom == top)
    return; // corners on one line give no drawing scale; the record is written all the same
  // Width and height may turn out negative, which mirrors the drawing. With a top of 1000 and a
  // bottom of 0 the height is -1000, and the middle of the picture stands for 1000 - 500 = 500.
  Plotter->ScaleLeft(left);
  Plotter->ScaleTop(top);
  Plotter->ScaleWidth(right - left);
  Plotter->ScaleHeight(bottom - top);
}

// Turns a pixel into surface units by its share of the picture's size. With 760 pixels for 114000
// units, pixel 100 gives 15000. A picture without width or height gives the origin, which avoids a
// division by zero.
QPointF frmRavelin::SurfacePoint(const QPointF& pixel) const {
  const double width = Plotter->PixelWidth();
  const double height = Plotter->PixelHeight();
  return {Plotter->ScaleLeft() + (width == 0 ? 0 : pixel.x() * Plotter->ScaleWidth() / width),
          Plotter->ScaleTop() + (height == 0 ? 0 : pixel.y() * Plotter->ScaleHeight() / height)};
}

uint32_t frmRavelin::ColorAtPoint(const QPointF& pixel) const {
  const QImage& image = Plotter->Image();
  const QPoint at(static_cast<int>(std::lround(pixel.x())),
                  static_cast<int>(std::lround(pixel.y())));
  // While a button is held, moves are reported beyond the picture's edge too; such points read as
  // black and no pixel outside the image is touched.
  if (!image.rect().contains(at))
    return platform::ToColourValue(QColor(Qt::black));
  return platform::ToColourValue(QColor(image.pixel(at)));
}

void frmRavelin::cmdLoadImage_Click() {
  const std::optional<std::string> chosen =
      AskExistingFile("Load Image", "*.bmp;*.gif;*.jpg;*.png|*.bmp;*.gif;*.jpg;*.png");
  if (!chosen || chosen->empty())
    return;
  QImage picture(QString::fromStdString(*chosen));
  // The size is checked as well because it divides below. An unreadable file leaves the picture
  // already loaded in place.
  if (picture.isNull() || picture.width() == 0 || picture.height() == 0) {
    ShowStatus("The picture " + *chosen + " cannot be read");
    return;
  }
  Canvas = picture.convertToFormat(QImage::Format_RGB32);
  // The smaller ratio lets the whole picture fit. For 1520 by 1284 pixels on a surface of 760 by
  // 428 the ratios are 0.5 and 0.333, so 0.333 is taken and the height is filled.
  state.sngPicZoom = std::min(static_cast<float>(Plotter->width()) / Canvas.width(),
                              static_cast<float>(Plotter->height()) / Canvas.height());
  RedrawPicture();
}

// Goes back to a plain scale of 5000 by 5000 units and clears the drawing. A caller in the middle
// of a run has to restore the run's units, as RedrawPicture does.
void frmRavelin::ResetPlot() {
  Plotter->ScaleLeft(0);
  Plotter->ScaleTop(0);
  Plotter->ScaleWidth(5000);
  Plotter->ScaleHeight(5000);
  Plotter->Cls();
}

// Offset and zoom are in pixels and are passed straight to the painter, so the surface scale has
// no influence on where the picture lies.
void frmRavelin::DrawPicture() {
  if (Canvas.isNull())
    return;
  QPainter& painter = Plotter->hDC();
  painter.drawImage(QRectF(state.sngPicOffsetX, state.sngPicOffsetY,
                           Canvas.width() * state.sngPicZoom, Canvas.height() * state.sngPicZoom),
                    Canvas);
}

void frmRavelin::RedrawPicture() {
  ResetPlot();
  DrawPicture();
  // A redraw during a run keeps the run's units, so all its points share one scale.
  if (mouse_->Running() && mouse_->ScaleWidth() > 0) {
    // Only the size needs restoring: ResetPlot has put the origin at 0, which is also where a
    // mouse run has it.
    Plotter->ScaleWidth(mouse_->ScaleWidth());
    Plotter->ScaleHeight(mouse_->ScaleHeight());
  }
  if (!Plotter->RasterImage()) {
    Plotter->CurrentX(Plotter->ScaleLeft());
    Plotter->CurrentY(Plotter->ScaleTop());
    Plotter->Print("Plot Error");
  }
  Plotter->Refresh();
  // The guide layer turns units into pixels as it paints, so it has to be painted again after the
  // scale was set.
  guides_->update();
}

// Moves the picture by one pixel or zooms it by a tenth, and tells the caller whether the key was
// used. The offset stays during a zoom, so the picture grows from its upper left corner; two
// presses of plus give a factor of 1.21.
bool frmRavelin::PictureKey(int key) {
  switch (key) {
  case Qt::Key_Left:
    state.sngPicOffsetX -= 1;
    break;
  case Qt::Key_Right:
    state.sngPicOffsetX += 1;
    break;
  case Qt::Key_Up:
    state.sngPicOffsetY -= 1;
    break;
  case Qt::Key_Down:
    state.sngPicOffsetY += 1;
    break;
  // On many keyboards plus shares a key with the equals sign, so zooming in works without Shift.
  case Qt::Key_Equal:
  case Qt::Key_Plus:
    state.sngPicZoom *= 1.1f;
    break;
  case Qt::Key_Minus:
    state.sngPicZoom /= 1.1f;
    break;
  default:
    return false;
  }
  RedrawPicture();
  return true;
}

bool frmRavelin::PlotterMouse(QMouseEvent* event) {
  const QPointF pixel = event->position();
  const QPointF at = SurfacePoint(pixel);
  auto x = static_cast<float>(at.x());
  auto y = static_cast<float>(at.y());
  // Shift has to be the only modifier; together with Ctrl it does not pick a colour.
  const bool shift_alone = event->modifiers() == Qt::ShiftModifier;
  const bool picking = chkAssist->isChecked() && shift_alone;
  switch (event->type()) {
  case QEvent::MouseButtonPress:
    // The second test turns away a left press made while another button is still held.
    if (event->button() == Qt::LeftButton && event->buttons() == Qt::LeftButton)
      mouse_->PressLeft(x, y);
    return false;
  case QEvent::MouseMove:
    if (picking && state.bytInputMode != 1) {
      const uint32_t colour = ColorAtPoint(pixel);
      // The preview changes the background alone; the text colour follows when the button is
      // released and ShowColour runs. Since SnapPoint reads the palette of shpAssistColor, the
      // colour under the pointer counts from this moment.
      for (QLabel* swatch : {shpAssistColor, lblCAPatch}) {
        QPalette palette = swatch->palette();
        palette.setColor(QPalette::Window, platform::ToQColor(colour));
        swatch->setPalette(palette);
      }
    }
    // A drag reaches the run only at step 7 and with the left button alone held down.
    if (event->buttons() == Qt::LeftButton && state.bytMouseStep == 7)
      mouse_->DragLeft(x, y, chkNoReverse->isChecked());
    state.sngLastX = x;
    state.sngLastY = y;
    return false;
  case QEvent::MouseButtonRelease: {
    if (picking) {
      const uint32_t colour = ColorAtPoint(pixel);
      ShowColour(shpAssistColor, colour);
      ShowColour(lblCAPatch, colour);
    }
    // On a release buttons() no longer contains the button let go, so button() is asked. Whatever
    // is neither left nor right is passed on as the middle one.
    const MouseButton button = event->button() == Qt::RightButton  ? MouseButton::Right
                               : event->button() == Qt::LeftButton ? MouseButton::Left
                                                                   : MouseButton::Middle;
    mouse_->Release(button, x, y);
    return false;
  }
  default:
    return false;
  }
}

void frmRavelin::cmdAbort_Click() {
  if (state.bytMouseStep == 0)
    return;
  if (!platform::ShowYesNoMessageBox("Abort Mouse Digitizing?", ""))
    return;
  // The abort comes before the redraw below, which asks mouse_ whether a run is still going on to
  // choose its scale.
  mouse_->Abort();
  guides_->HideAll();
  lblTraceDirection->setText(kTraceDirectionHint);
  EnableControls(true, false);
  cmdDigitize->setText("Start");
  // The loaded picture stays in view for the next run.
  RedrawPicture();
  // Hides the corner hints without a prompt, since -1 names no corner; the status line is then set
  // separately.
  ShowCornerHint(-1);
  ShowStatus("Idle");
}

} // namespace tessaly
