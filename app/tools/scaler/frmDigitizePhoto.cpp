/*
 * Turns a photograph into the settings of an iteration grid: the user loads a picture, drags the
 * axes and a known length with the right mouse button, then gives a rectangular field with three
 * left clicks. Mouse events of the picture area arrive through eventFilter and are routed by three
 * state fields: bytPickMode for the pending pick, bytSetupBits for what is already set (1 axes, 2
 * scale) and bytFieldStep for the clicks taken. Field clicks count only once both setup bits are
 * set. Picks are kept in area pixels, while the lngSrc fields say which part of the picture fills
 * the area. A field the user keeps goes to the shared iteration settings and, when the main window
 * is visible, to the panel's boxes.
 */
#include "tools/scaler/frmDigitizePhoto.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "common/geometry.h"
#include "common/imaging/clip_line.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/vector3.h"
#include "panel/panel_boxes.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "platform/window_border.h"
#include "services/entry_numbers.h"
#include "services/main_frame.h"
#include "tools/scaler/scaler_widgets.h"
#include "tools/scaler/visual_iteration_link.h"

namespace tessaly {

namespace {

constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr double kPi = 3.14159265358979;
constexpr double kDegPerRad = 57.29577951308238;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr int kMargin = 7;       // 100 twips
constexpr int kLeastHeight = 33; // 500 twips of picture area

std::string Text(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

void SetText(QLineEdit* box, const std::string& text) {
  box->setText(platform::FromWindows1252(text));
}

// The box's value in the locale's form; nothing for an empty box. A text that is no number
// ends the event that reads it, as the boxes' numbers are read nowhere else.
struct NotANumber {};
std::optional<double> Value(const QLineEdit* box) {
  const std::string text = Text(box);
  if (text.empty())
    return std::nullopt;
  // The exception thrown below passes through the mouse handlers up to eventFilter, which catches
  // it, so a caller here needs no test of its own for text that is no number.
  const std::optional<double> value = TryReadLocaleNumber(text);
  if (!value)
    throw NotANumber{};
  return value;
}

std::int32_t Whole(double value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

} // namespace

// The controls are built before the first resize because resizeEvent leads to Layout, which uses
// Plotter, fraScales and chkAspectRatio. The window deletes itself when closed, so a holder of its
// pointer has to watch for its destruction.
frmDigitizePhoto::frmDigitizePhoto(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmDigitizePhoto");
  setWindowTitle("Digitize Iterations");
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  resize(700, 560);
  platform::GetBorderMetrics(*this, lngBorderWidth, lngCaptionHeight);
  ResetPicks();
}

void frmDigitizePhoto::BuildControls() {
  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->BackColor(0xFFFFFF);
  // Moves must arrive with no button held too: FieldPreview follows the mouse between the clicks
  // of the field.
  Plotter->setMouseTracking(true);
  Plotter->installEventFilter(this);
  picBG1 = new QWidget(this);
  picBG1->setObjectName("picBG1");
  picBG1->hide();
  auto line = [this](const char* name, std::uint32_t colour) {
    return scaler::HiddenOverlayLine(Plotter, name, colour);
  };
  linXAxis = line("linXAxis", kYellow);
  linYAxis = line("linYAxis", kYellow);
  for (std::size_t i : {1, 2, 3, 4, 5, 6, 7, 101})
    linScale[i] = line(("linScale(" + std::to_string(i) + ")").c_str(), kMagenta);
  lblScale = new QLabel("0 ft", Plotter);
  lblScale->setObjectName("lblScale");
  lblScale->hide();
  lblPickHint = new QLabel(Plotter);
  lblPickHint->setObjectName("lblPickHint");
  // The hint lies over the picture, so clicks on it have to fall through to the plotter.
  lblPickHint->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblPickHint->setAutoFillBackground(true);
  lblPickHint->setMargin(3);
  lblPickHint->hide();

  fraScales = new QFrame(this);
  fraScales->setObjectName("fraScales");
  fraScales->resize(640, 64);
  auto button = [this](QPushButton*& target, const char* name, const char* caption, int left) {
    target = new QPushButton(caption, fraScales);
    target->setObjectName(name);
    target->setGeometry(left, 4, 70, 24);
  };
  auto check = [this](std::size_t index, int left) {
    auto* mark = new QLabel(QString::fromUtf8("\u2714"), fraScales);
    mark->setObjectName(QString("imgCheck(%1)").arg(index));
    mark->setStyleSheet("color: #00a000; font-weight: bold;");
    mark->setGeometry(left, 6, 16, 20);
    mark->hide();
    imgCheck[index] = mark;
  };
  button(cmdLoadPic, "cmdLoadPic", "Load Pic", 4);
  check(1, 76);
  button(cmdSetAxes, "cmdSetAxes", "Axes", 96);
  check(2, 168);
  button(cmdSetScale, "cmdSetScale", "Scale", 188);
  check(3, 260);
  button(cmdReset, "cmdReset", "Reset", 280);
  chkAspectRatio = new QCheckBox("Maintain Picture Aspect Ratio", fraScales);
  chkAspectRatio->setObjectName("chkAspectRatio");
  chkAspectRatio->setGeometry(360, 6, 210, 20);
  auto label = [this](const char* caption, int left, int top, int width) {
    auto* text = new QLabel(caption, fraScales);
    text->setGeometry(left, top, width, 20);
  };
  auto box = [this](QLineEdit*& target, const char* name, const char* text, int left, int top) {
    target = new QLineEdit(text, fraScales);
    target->setObjectName(name);
    target->setGeometry(left, top, 60, 20);
  };
  label("Scale :", 4, 36, 40);
  box(txtXUnit, "txtXUnit", "1", 46, 36);
  label("u =", 110, 36, 24);
  box(txtXUnitFeet, "txtXUnitFeet", "100.0", 136, 36);
  label("ft", 200, 36, 16);
  label("X Step=", 420, 30, 50);
  box(txtXInc, "txtXInc", "50.0", 472, 30);
  label("Y Step=", 420, 52, 50);
  box(txtYInc, "txtYInc", "50.0", 472, 52);
  // The Y step box ends at 52 + 20 = 72, below the 64 first given to the frame. Layout takes its
  // height from here to divide the window.
  fraScales->resize(fraScales->width(), 76);
  // The starting numbers in the user's own form, so that a comma locale reads them too.
  SetText(txtXUnitFeet, FormatWithPattern(100, "0.0"));
  SetText(txtXInc, FormatWithPattern(50, "0.0"));
  SetText(txtYInc, FormatWithPattern(50, "0.0"));
  auto* selector = new scaler::SelectOnFocus(this);
  for (QLineEdit* entry : {txtXUnit, txtXUnitFeet, txtXInc, txtYInc})
    entry->installEventFilter(selector);
  connect(cmdLoadPic, &QPushButton::clicked, this, &frmDigitizePhoto::cmdLoadPic_Click);
  connect(cmdSetAxes, &QPushButton::clicked, this, &frmDigitizePhoto::cmdSetAxes_Click);
  connect(cmdSetScale, &QPushButton::clicked, this, &frmDigitizePhoto::cmdSetScale_Click);
  // "Reset" carries no action.
}

// The label anchor starts far outside the area; a drag of the axes gives it a real place.
// PlaceLabel reads it only while Shift is held.
void frmDigitizePhoto::ResetPicks() {
  sngLabelAnchorX = 99999;
  sngLabelAnchorY = 99999;
  bytPickMode = 0;
  bytSetupBits = 0;
  bytFieldStep = 0;
  bytDragging = 0;
}

void frmDigitizePhoto::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Layout();
}

void frmDigitizePhoto::Layout() {
  if (isMinimized())
    return;
  // The least size shows the aspect check box and a picture area of the least height.
  const int leastWidth = chkAspectRatio->x() + chkAspectRatio->width() + kMargin;
  const int leastHeight = kLeastHeight;
  int w = width() - 2 * kMargin;
  int h = height() - 2 * kMargin - fraScales->height();
  // The resize below can bring Layout in again through resizeEvent. At exactly the least size it
  // asks for the size the window already has, so the nesting ends there.
  if (leastWidth >= w || leastHeight >= h) {
    w = std::max(w, leastWidth);
    h = std::max(h, leastHeight);
    resize(w + 2 * kMargin, h + 2 * kMargin + fraScales->height());
  }
  Plotter->setGeometry(kMargin, kMargin, w, h);
  fraScales->setGeometry(kMargin, kMargin + h, w, fraScales->height());
  // The old size has to be taken before ReadArea overwrites it, as the source rectangle grows by
  // the ratio of new to old.
  const std::int32_t oldWidth = lngAreaWidth, oldHeight = lngAreaHeight;
  ReadArea();
  // A larger area shows more of the picture at the same zoom, from the same corner, so the
  // axes, scale and field drawn in area pixels stay on the picture points they were drawn
  // on; the view is painted again at once.
  if (picture_.isNull() || oldWidth <= 0 || oldHeight <= 0 ||
      (oldWidth == lngAreaWidth && oldHeight == lngAreaHeight))
    return;
  // With a source 200 wide in an area of 400, a new area of 600 gives 200 * 600 / 400 = 300: more
  // of the picture, still two area pixels for each picture pixel.
  lngSrcWidth = Whole(static_cast<double>(lngSrcWidth) * lngAreaWidth / oldWidth);
  lngSrcHeight = Whole(static_cast<double>(lngSrcHeight) * lngAreaHeight / oldHeight);
  FitPictureWhenMaximised();
  Plotter->Cls();
  DrawPictureView();
}

void frmDigitizePhoto::FitPictureWhenMaximised() {
  // Maximised, the window is as large as the screen allows, and a picture larger than the
  // area would stay cut off at its right or bottom edge: the whole picture is shown, in the
  // area's proportions. Only while nothing is drawn in area pixels, which a change of zoom
  // would move off the picture points it was drawn on.
  if (!isMaximized() || picture_.isNull() || lngAreaWidth <= 0 || lngAreaHeight <= 0 ||
      bytSetupBits != 0 || bytPickMode != 0 || bytFieldStep != 0)
    return;
  if (lngSrcLeft == 0 && lngSrcTop == 0 && lngSrcWidth >= picture_.width() &&
      lngSrcHeight >= picture_.height())
    return;
  // The side that needs more shrinking decides. A picture of 3000 by 2000 in an area of 1000 by
  // 800 gives 3 and 2.5, so the zoom is 3 and the source becomes 3000 by 2400, the last 400 rows
  // lying below the picture. Rounding the size up keeps the last column or row from being cut off.
  const double zoom = std::max(static_cast<double>(picture_.width()) / lngAreaWidth,
                               static_cast<double>(picture_.height()) / lngAreaHeight);
  // A picture no larger than the area is not enlarged to fill it.
  if (zoom <= 1)
    return;
  lngSrcLeft = 0;
  lngSrcTop = 0;
  lngSrcWidth = static_cast<std::int32_t>(std::ceil(lngAreaWidth * zoom));
  lngSrcHeight = static_cast<std::int32_t>(std::ceil(lngAreaHeight * zoom));
}

void frmDigitizePhoto::ReadArea() {
  lngAreaWidth = Whole(Plotter->ScaleWidth());
  lngAreaHeight = Whole(Plotter->ScaleHeight());
}

void frmDigitizePhoto::DrawPictureView() {
  // A zoom without bounds could leave nothing to stretch.
  lngSrcWidth = std::max(lngSrcWidth, 1);
  lngSrcHeight = std::max(lngSrcHeight, 1);
  QImage* raster = Plotter->RasterImage();
  if (!picture_.isNull() && lngAreaWidth > 0 && lngAreaHeight > 0) {
    const QRectF source(lngSrcLeft, lngSrcTop, lngSrcWidth, lngSrcHeight);
    // The source rectangle may reach past the picture after a pan or a zoom, so only the part they
    // share is drawn, shifted to its place. A source starting at -100 and 400 wide in an area of
    // 800 has a scale of 2, and the picture begins at (0 + 100) * 2 = 200.
    const QRectF shown = source.intersected(QRectF(picture_.rect()));
    if (!shown.isEmpty()) {
      const double scaleX = lngAreaWidth / source.width();
      const double scaleY = lngAreaHeight / source.height();
      const QRectF target((shown.x() - source.x()) * scaleX, (shown.y() - source.y()) * scaleY,
                          shown.width() * scaleX, shown.height() * scaleY);
      // Smoothed, as a photograph is best read when it is shrunk or enlarged.
      QPainter painter(raster);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
      painter.drawImage(target, picture_, shown);
    }
  }
  Plotter->Refresh();
  // cmdLoadPic_Click disables the plotter while it asks for a file, and after a successful load
  // this line is what enables it again.
  Plotter->setEnabled(true);
}

// What the next click of the pending pick or of the field does; empty when none waits.
const char* frmDigitizePhoto::PickHintText() const {
  // A pending pick is asked about before the field, in the same order in which PlotterMouseDown
  // tests them. At field step 3 no further press is awaited, only a release, so the text is empty.
  if (bytPickMode == 1)
    return "Axes: drag with the right mouse button from the origin along the +X direction";
  if (bytPickMode == 2)
    return "Scale: drag with the right mouse button along a length you know, then type its "
           "feet in the box after \"=\"";
  if (bytSetupBits != 3)
    return "";
  switch (bytFieldStep) {
  case 0:
    return "Field, 3 left clicks: 1st corner, 2nd corner along one side, then the depth";
  case 1:
    return "Field, click 2 of 3: the second corner, along one side of the field";
  case 2:
    return "Field, click 3 of 3: a point off that side for the depth of the field";
  default:
    return "";
  }
}

// With insist the text turns red, which PlotterMouseDown uses when the left button is pressed
// while a right-button drag is awaited. The next plain call turns it black again. The text follows
// the state fields, so those must be changed before this is called.
void frmDigitizePhoto::ShowPickHint(bool insist) {
  const char* text = PickHintText();
  if (*text == '\0') {
    lblPickHint->hide();
    return;
  }
  lblPickHint->setText(text);
  QPalette palette = lblPickHint->palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 225));
  palette.setColor(QPalette::WindowText, insist ? Qt::red : Qt::black);
  lblPickHint->setPalette(palette);
  lblPickHint->adjustSize();
  lblPickHint->move(4, 4);
  lblPickHint->show();
  lblPickHint->raise();
}

void frmDigitizePhoto::HideOverlays(std::uint8_t which) {
  if ((which & 1) != 0) {
    linXAxis->hide();
    linYAxis->hide();
  }
  if ((which & 2) != 0)
    for (std::size_t i = 1; i <= 7; ++i)
      linScale[i]->hide();
}

void frmDigitizePhoto::cmdLoadPic_Click() {
  platform::FileDialogRequest request;
  request.filter = "Picture Files|*.gif;*.jpg;*.bmp";
  request.must_exist = true;
  // Each way out of this handler has to enable the plotter again: the early returns do it
  // themselves, the full path through DrawPictureView.
  Plotter->setEnabled(false);
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen) { // cancelled: everything stays
    Plotter->setEnabled(true);
    return;
  }
  if (chosen->empty()) {
    picture_ = QImage();
    Plotter->setEnabled(true);
    return;
  }
  // Loading into a local image first leaves the present picture and its view untouched when the
  // file cannot be read.
  QImage loaded;
  if (!loaded.load(platform::FromWindows1252(*chosen))) {
    Plotter->setEnabled(true);
    return;
  }
  Plotter->Cls();
  picture_ = loaded.convertToFormat(QImage::Format_RGB32);
  lngSrcLeft = 0;
  lngSrcTop = 0;
  ReadArea();
  // A source as large as the area shows the picture at one to one. This needs the size from
  // ReadArea, and FitPictureWhenMaximised must come after it, as it judges and may replace this
  // view.
  lngSrcWidth = lngAreaWidth;
  lngSrcHeight = lngAreaHeight;
  FitPictureWhenMaximised();
  DrawPictureView();
  imgCheck[1]->show();
}

void frmDigitizePhoto::cmdSetAxes_Click() {
  imgCheck[2]->hide();
  bytPickMode = 1;
  bytFieldStep = 0;
  // Without this bit the field takes no clicks until the axes are drawn again. The scale's bit
  // stays, so a scale already set need not be repeated.
  bytSetupBits &= static_cast<std::uint8_t>(~1);
  HideOverlays(3);
  Plotter->Cls();
  lblScale->hide();
  DrawPictureView();
  ShowPickHint();
}

void frmDigitizePhoto::cmdSetScale_Click() {
  bytPickMode = 2;
  bytFieldStep = 0;
  // Only the scale is withdrawn here: the axis lines stay visible and their bit stays set, so
  // field clicks resume as soon as a new scale is drawn.
  bytSetupBits &= static_cast<std::uint8_t>(~2);
  imgCheck[3]->hide();
  HideOverlays(2);
  Plotter->Cls();
  lblScale->hide();
  DrawPictureView();
  ShowPickHint();
}

bool frmDigitizePhoto::eventFilter(QObject* watched, QEvent* event) {
  const std::optional<scaler::PictureMouse> mouse =
      watched == Plotter ? scaler::PictureMouseOf(*event) : std::nullopt;
  if (!mouse)
    return QWidget::eventFilter(watched, event);
  // Qt does not support exceptions leaving an event handler, so a number that cannot be read has
  // to be caught here. Handled mouse events return true and go no further; other events take the
  // base class's path.
  try {
    switch (mouse->kind) {
    case scaler::PictureMouse::Kind::Down:
      PlotterMouseDown(mouse->button, mouse->shift, mouse->x, mouse->y);
      break;
    case scaler::PictureMouse::Kind::Move:
      PlotterMouseMove(mouse->button, mouse->shift, mouse->x, mouse->y);
      break;
    case scaler::PictureMouse::Kind::Up:
      PlotterMouseUp(mouse->button, mouse->shift, mouse->x, mouse->y);
      break;
    }
  } catch (const NotANumber&) {
    // A box that holds no number ends the event; what it changed so far stays.
  }
  return true;
}

void frmDigitizePhoto::PlotterMouseDown(int button, int shift, float x, float y) {
  // Only the starting point is noted; PanOrZoom measures the following moves from it. No pick or
  // field click is made by such a press.
  if (shift == 2) {
    sngDragX = x;
    sngDragY = y;
    return;
  }
  if (button == 2 && bytPickMode == 1) {
    // Start and end are set to the same point, so nothing is left of an earlier drag if the button
    // is released before the mouse moves.
    sngStartX = sngEndX = sngAxisOriginX = x;
    sngStartY = sngEndY = sngAxisOriginY = y;
    bytDragging = 1;
  } else if (button == 2 && bytPickMode == 2) {
    sngStartX = sngEndX = x;
    sngStartY = sngEndY = y;
    bytDragging = 1;
  } else if (button == 1 && (bytPickMode == 1 || bytPickMode == 2)) {
    ShowPickHint(true);
  } else if (button == 1 && bytSetupBits == 3) {
    FieldPress(x, y);
  }
}

void frmDigitizePhoto::PlotterMouseMove(int button, int shift, float x, float y) {
  if ((shift & 2) != 0) {
    if (button != 0)
      PanOrZoom(button, x, y);
    return;
  }
  // Runs on moves that do not pan or zoom, before a drag or preview is drawn. Text in the feet box
  // that is no number ends the move here by its exception.
  if (!RepairScaleBoxes())
    return;
  const bool shiftHeld = shift == 1;
  if (shiftHeld)
    scaler::MakeOrtho(sngStartX, sngStartY, x, y);
  if (button == 2 && bytPickMode == 1)
    DragAxes(x, y, shiftHeld);
  else if (button == 2 && bytPickMode == 2 && bytDragging == 1)
    DragScale(x, y);
  else if (button != 2 && bytSetupBits == 3)
    FieldPreview(x, y, shiftHeld);
}

void frmDigitizePhoto::PlotterMouseUp(int button, int shift, float x, float y) {
  if ((shift & 2) != 0)
    return;
  // The same correction as in PlotterMouseMove, so that the point taken at the release matches the
  // one last previewed.
  if (shift == 1)
    scaler::MakeOrtho(sngStartX, sngStartY, x, y);
  if (button == 2)
    ReleasePick(x, y);
  else if (button == 1 && bytSetupBits == 3 && bytFieldStep == 3)
    CompleteField(x, y);
}

// Replaces a zero in the feet box, and a "0" or nothing in the unit box, by 1. An empty feet box
// ends the repair at once and leaves the unit box alone. The unit is compared as text, so "0.00"
// passes here; CompleteField tests its numeric value before dividing.
bool frmDigitizePhoto::RepairScaleBoxes() {
  if (Text(txtXUnitFeet).empty())
    return true;
  if (Value(txtXUnitFeet) == 0.0)
    SetText(txtXUnitFeet, "1");
  const std::string unit = Text(txtXUnit);
  if (unit == "0" || unit.empty())
    SetText(txtXUnit, "1");
  return true;
}

void frmDigitizePhoto::PanOrZoom(int button, float x, float y) {
  // Button 1 moves the source against the drag, so the picture follows the mouse. Another button
  // changes the source's size from its fixed top left corner: dragging right or down makes it
  // smaller and the picture larger. A source 800 wide in an area of 800, dragged 400 to the right,
  // becomes 400 wide and is shown at twice the size.
  if (button == 1) {
    lngSrcLeft -= Whole(x - sngDragX);
    lngSrcTop -= Whole(y - sngDragY);
  } else if (x != sngDragX || y != sngDragY) {
    const double dx = x - sngDragX, dy = y - sngDragY;
    if (chkAspectRatio->isChecked() && lngAreaWidth > 0 && lngAreaHeight > 0) {
      // The longer direction of the drag leads and the other side follows from the area's
      // proportions, which keeps both scales equal. In an area of 800 by 600, a source height of
      // 600 dragged down by 150 becomes 450 and the width 800 / 600 * 450 = 600.
      if (std::fabs(dy) >= std::fabs(dx)) {
        lngSrcHeight -= Whole(dy);
        lngSrcWidth = Whole(static_cast<double>(lngAreaWidth) / lngAreaHeight * lngSrcHeight);
      } else {
        lngSrcWidth -= Whole(dx);
        lngSrcHeight = Whole(static_cast<double>(lngAreaHeight) / lngAreaWidth * lngSrcWidth);
      }
    } else {
      lngSrcWidth -= Whole(dx);
      lngSrcHeight -= Whole(dy);
    }
  }
  // Each move applies only its own step; without this the distance already covered would be
  // counted again.
  sngDragX = x;
  sngDragY = y;
  DrawPictureView();
}

void frmDigitizePhoto::ShowLine(std::size_t index, scaler::AreaPoint from, scaler::AreaPoint to) {
  linScale[index]->SetEnds({from.x, from.y}, {to.x, to.y});
  linScale[index]->show();
}

void frmDigitizePhoto::PlaceLabel(const char* caption, float width, float left, float top,
                                  bool shiftHeld) {
  lblScale->setText(caption);
  const auto w = static_cast<float>(Plotter->TextWidth("+X"));
  const auto h = static_cast<float>(Plotter->TextHeight("+X"));
  // With Shift held the label leaves the place asked for and goes up and left of the anchor: the
  // axis end last drawn by DragAxes or, once the axes are released, their origin.
  if (shiftHeld) {
    left = sngLabelAnchorX - w;
    top = sngLabelAnchorY - h;
  }
  lblScale->setGeometry(static_cast<int>(left), static_cast<int>(top),
                        std::max(1, static_cast<int>(width)), lblScale->sizeHint().height());
  lblScale->show();
  lblScale->raise();
}

void frmDigitizePhoto::DragAxes(float x, float y, bool shiftHeld) {
  sngEndX = x;
  sngEndY = y;
  const double W = lngAreaWidth, H = lngAreaHeight;
  const double sx = sngStartX, sy = sngStartY, ex = sngEndX, ey = sngEndY;
  // A vertical drag has no finite slope, so its two lines are set directly and the division below
  // is avoided.
  if (ex == sx) {
    linXAxis->SetEnds({ex, 0}, {ex, H});
    linYAxis->SetEnds({0, sy}, {W, sy});
    linXAxis->show();
    linYAxis->show();
    return;
  }
  const double k = (ey - sy) / (ex - sx);
  double x1, y1, x2, y2, x3, y3, x4, y4;
  // Both lines are carried to the top and bottom edges, the second through the start at the
  // perpendicular slope -1 / k. In an area of 800 by 600, a drag from (100, 300) to (200, 200) has
  // k = -1 and gives the X line (400, 0) to (-200, 600). Such an end lies outside the area, which
  // is why both lines then go through ClipLine with the area's bounds. A slope of 0 has no -1 / k
  // and takes the other branch.
  if (k != 0) {
    x1 = ex + (0 - ey) / k, y1 = 0, x2 = ex + (H - ey) / k, y2 = H;
    const double g = -1 / k;
    x3 = sx + (0 - sy) / g, y3 = 0, x4 = sx + (H - sy) / g, y4 = H;
  } else {
    x1 = ex > sx ? W : 0, y1 = sy, x2 = ex > sx ? 0 : W, y2 = sy;
    x3 = sx, y3 = 0, x4 = sx, y4 = H;
  }
  imaging::ClipLine(x1, y1, x2, y2, 0, W, 0, H, 1);
  imaging::ClipLine(x3, y3, x4, y4, 0, W, 0, H, 1);
  linXAxis->SetEnds({x1, y1}, {x2, y2});
  linYAxis->SetEnds({x3, y3}, {x4, y4});
  linXAxis->show();
  linYAxis->show();
  sngLabelAnchorX = static_cast<float>(x1);
  sngLabelAnchorY = static_cast<float>(y1);
  const auto w = static_cast<float>(Plotter->TextWidth("+X"));
  const auto h = static_cast<float>(Plotter->TextHeight("+X"));
  PlaceLabel("+X", static_cast<float>(W / 18), x - w, y - h, shiftHeld);
}

void frmDigitizePhoto::DragScale(float x, float y) {
  const scaler::AreaPoint S{sngStartX, sngStartY}, P{x, y};
  ShowLine(1, S, P);
  const double a = AngleOfDelta(P.y - S.y, P.x - S.x);
  const double q = 0.05 * lngAreaWidth;
  // A cross mark reaches 5 percent of the area's width to either side of its point: 40 pixels each
  // way, 80 in all, in an area 800 wide.
  auto mark = [&](scaler::AreaPoint at) {
    return std::pair{scaler::AreaPoint{static_cast<float>(at.x + q * std::sin(a + kPi / 2)),
                                       static_cast<float>(at.y + q * std::cos(a + kPi / 2))},
                     scaler::AreaPoint{static_cast<float>(at.x + q * std::sin(a - kPi / 2)),
                                       static_cast<float>(at.y + q * std::cos(a - kPi / 2))}};
  };
  const auto [s1, s2] = mark(S);
  const auto [p1, p2] = mark(P);
  ShowLine(2, s1, s2);
  ShowLine(3, p1, p2);
  sngEndX = x;
  sngEndY = y;
}

void frmDigitizePhoto::ReleasePick(float x, float y) {
  if (bytPickMode == 3)
    return;
  // A click without a drag keeps the pick pending.
  if (x == sngStartX && y == sngStartY)
    return;
  if (bytPickMode == 1) {
    sngAxisOriginX = sngLabelAnchorX = sngStartX;
    sngAxisOriginY = sngLabelAnchorY = sngStartY;
    bytPickMode = 0;
    imgCheck[2]->show();
    // With the scale's bit this makes 3, which opens the field clicks. The hint is chosen from the
    // mode and these bits, so it is refreshed last.
    bytSetupBits |= 1;
    lblScale->hide();
    varAxisAngle = scaler::AxisAngleOfDrag(sngStartX, sngStartY, x, y);
    ShowPickHint();
  } else if (bytPickMode == 2) {
    // The drawn length in pixels goes into the unit box, and CompleteField divides the feet by it.
    // A drag from (100, 300) to (400, 700) gives 500.00; with 250 typed as feet, one pixel is 0.5
    // ft.
    const double length = std::hypot(static_cast<double>(x - sngStartX), y - sngStartY);
    SetText(txtXUnit, FormatWithPattern(length, "#####0.00##"));
    bytPickMode = 0;
    bytDragging = 0;
    bytSetupBits |= 2;
    HideOverlays(2);
    lblScale->hide();
    imgCheck[3]->show();
    ShowPickHint();
  } else {
    const double distance =
        std::hypot(static_cast<double>(sngEndX - sngStartX), sngEndY - sngStartY);
    lblScale->setText(platform::FromWindows1252(FormatWithPattern(distance, "####0.0000")));
    HideOverlays(2);
    // Mode 3 makes later right-button releases do nothing until the Axes or Scale button sets the
    // mode again. Left clicks for the field still work in it.
    bytPickMode = 3;
  }
}

// The finished grid is drawn into the plotter itself and not as overlay lines, so hiding overlays
// does not remove it: the plotter is cleared and the picture painted again. The step is reset
// first, as the hint depends on it.
void frmDigitizePhoto::ClearField() {
  bytFieldStep = 0;
  HideOverlays(2);
  linScale[101]->hide();
  lblScale->hide();
  Plotter->Cls();
  DrawPictureView();
  ShowPickHint();
}

void frmDigitizePhoto::FieldPress(float x, float y) {
  if (bytFieldStep == 0) {
    // A new field: the grid of the one before goes.
    ClearField();
    sngStartX = sngEndX = x;
    sngStartY = sngEndY = y;
  } else if (bytFieldStep == 1) {
    sngCornerX = sngEndX = x;
    sngCornerY = sngEndY = y;
  } else if (bytFieldStep == 2) {
    // This press only moves the step on to 3. The depth point itself is taken from the release,
    // which PlotterMouseUp hands to CompleteField. Further presses at step 3 change nothing.
    sngEndX = x;
    sngEndY = y;
  } else {
    return;
  }
  ++bytFieldStep;
  bytDragging = 1;
  ShowPickHint();
}

void frmDigitizePhoto::FieldPreview(float x, float y, bool shiftHeld) {
  const scaler::AreaPoint S{sngStartX, sngStartY}, P{x, y};
  const auto yw = static_cast<float>(Plotter->TextWidth("+Y"));
  const auto yh = static_cast<float>(Plotter->TextHeight("+Y"));
  if (bytFieldStep == 1) {
    ShowLine(1, S, P);
    // The guide runs through the mouse point a quarter turn from the side being drawn, 999999
    // pixels each way, so its ends lie far outside the area. It stays visible during the next
    // step.
    const double g = (AngleOfDelta(P.y - S.y, P.x - S.x) * kDegPerRad + 90) * kRadPerDeg;
    ShowLine(101,
             {static_cast<float>(P.x + 999999 * std::sin(g)),
              static_cast<float>(P.y + 999999 * std::cos(g))},
             {static_cast<float>(P.x - 999999 * std::sin(g)),
              static_cast<float>(P.y - 999999 * std::cos(g))});
    PlaceLabel("+Y", 1.5f * yw, S.x + (P.x - S.x) / 2 - yw / 2, S.y + (P.y - S.y) / 2 - yh / 2,
               shiftHeld);
  } else if (bytFieldStep == 2) {
    const udtVector e = VecMake(sngCornerX - S.x, sngCornerY - S.y, 0);
    // The side turned by a quarter gives the direction of the depth, and D is the signed distance
    // of the mouse along it. With corners (0, 0) and (100, 0) and the mouse at (30, 40), D = 50 *
    // 0.8 = 40 and the far corners are (100, 40) and (0, 40). A mouse on the other side makes D
    // negative and the rectangle flips over.
    const udtVector n = VecMake(-e.y, e.x, 0);
    const udtVector m = VecMake(P.x - S.x, P.y - S.y, 0);
    const float D = VecLength(m) * VecDot(VecNormalize(m), VecNormalize(n));
    const udtVector o = VecScale(VecNormalize(n), D);
    const scaler::AreaPoint C{sngCornerX, sngCornerY};
    const scaler::AreaPoint Co{C.x + o.x, C.y + o.y}, So{S.x + o.x, S.y + o.y};
    ShowLine(1, S, C);
    ShowLine(2, C, Co);
    ShowLine(3, Co, So);
    ShowLine(4, So, S);
    const auto xw = static_cast<float>(Plotter->TextWidth("+X"));
    PlaceLabel("+X", 1.5f * xw, C.x + (Co.x - C.x) / 2 - yw / 2, C.y + (Co.y - C.y) / 2 - yh / 2,
               shiftHeld);
  }
}

void frmDigitizePhoto::CompleteField(float x, float y) {
  lblScale->hide();
  std::optional<double> unit = Value(txtXUnit);
  // An empty or zero unit cannot be divided by. The box is set to 1 and the step stays at 3, so
  // the corners are kept.
  if (!unit || *unit == 0) {
    SetText(txtXUnit, FormatWithPattern(1, "0.00"));
    return; // the next release tries again
  }
  const std::optional<double> feet = Value(txtXUnitFeet);
  if (!feet || *feet == 0) {
    SetText(txtXUnitFeet, FormatWithPattern(1, "0.00"));
    platform::ShowMessageBox("Please make sure the Steps and the Scales are reasonable values",
                             "Error");
    ClearField();
    return;
  }
  // An empty or zero step is replaced by 50, in the box as well, so the user sees the number the
  // grid was made with.
  auto step = [](QLineEdit* box) {
    const std::optional<double> value = Value(box);
    if (value && *value != 0)
      return static_cast<float>(*value);
    SetText(box, FormatWithPattern(50, "#0.00"));
    return 50.0f;
  };
  scaler::FieldInput in;
  in.S = {sngStartX, sngStartY};
  in.C = {sngCornerX, sngCornerY};
  in.R = {x, y};
  in.O = {sngAxisOriginX, sngAxisOriginY};
  in.alpha = varAxisAngle;
  in.feetPerPixel = static_cast<float>(*feet) / static_cast<float>(*unit);
  in.xStep = step(txtXInc);
  in.yStep = step(txtYInc);
  // Tested before the field is computed, as clicks that form no field have no grid to draw. The
  // step returns to 0 and the user starts again from the first corner.
  if (!scaler::FieldCanBeFormed(in)) {
    platform::ShowMessageBox(
        "These three clicks form no field: click the first corner, then the second corner "
        "away from it, then a point off the line through the two corners for the depth. "
        "Please draw the field again.",
        "Error");
    ClearField();
    return;
  }
  const scaler::IterationField field = scaler::ComputeIterationField(
      in, static_cast<float>(lngAreaWidth), static_cast<float>(lngAreaHeight));
  for (const scaler::GridSegment& segment : field.lines)
    Plotter->Line(segment.from.x, segment.from.y, segment.to.x, segment.to.y, kMagenta);
  // The grid is brought to the screen before the question, since the user has to see it to answer.
  Plotter->Refresh();

  const bool keep =
      platform::ShowYesNoMessageBox("Would you like to keep this iteration?", "Finished");
  linScale[101]->hide();
  if (!keep) {
    ClearField();
    return;
  }
  // The grid stays in view until the next click starts a new field.
  bytFieldStep = 0;
  ShowPickHint();
  // The settings take the boxes' order: a VOR or TACAN study and the main window's grid read
  // the X range as north and turn the grid about (east, north) = (Y start, X start).
  const std::array<double, 6> values =
      scaler::IterationBoxValues(field, in.xStep, in.yStep, Shared().udtScenario.NavaidType);
  IterSettings& settings = Shared().udtIterSettings;
  settings.dblItScatXStart = values[0];
  settings.dblItScatXStop = values[1];
  settings.dblItScatXInc = values[2];
  settings.dblItScatYStart = values[3];
  settings.dblItScatYStop = values[4];
  settings.dblItScatYInc = values[5];
  settings.dblItGridAngle = field.gridAngle;
  if (TheMainFrame.Installed() && TheMainFrame().Window().isVisible() && ThePanel.Installed()) {
    // The six boxes are reached by counting on from IterateXStart, so their order in Box must
    // match that of values: start, stop and step of X, then of Y. The shared settings above are
    // written even when the panel is not filled.
    for (std::size_t i = 0; i < values.size(); ++i)
      ThePanel().SetField(Next(Box::IterateXStart, static_cast<int>(i)),
                          FormatSingleWithPattern(static_cast<float>(values[i]), "#####0.000"));
  }
  platform::ShowMessageBox("Iteration parameters copied to Main Window", "Finished");
}

// The window behind the Tools menu: loaded on first use, shown beside the main window.
class VisualIterationWindow final : public VisualIterationLink {
public:
  void ShowVisualIteration() override {
    if (window_ == nullptr) {
      window_ = new frmDigitizePhoto(nullptr);
      // The window deletes itself on closing. Clearing the pointer at that moment keeps it from
      // dangling and lets the next call build a new window.
      QObject::connect(window_, &QObject::destroyed, [this] { window_ = nullptr; });
    }
    platform::ShowModeless(*window_);
  }

private:
  frmDigitizePhoto* window_ = nullptr;
};

void InstallVisualIteration() {
  // The link is given the object's address, so the object has to outlive this call. Being static,
  // it lasts to the end of the program, and a repeated call installs the same one.
  static VisualIterationWindow window;
  TheVisualIteration.Install(&window);
}

} // namespace tessaly
