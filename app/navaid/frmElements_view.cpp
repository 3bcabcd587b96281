// The element pattern editor's controls at their design places (twips, 15 to a pixel)
// and the layout that keeps the window's aspect and the plot square when it is resized.
#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "navaid/frmElements.h"
#include "platform/flex_grid.h"
#include "platform/overlay_line.h"
#include "platform/picture_box.h"

namespace tessaly {
namespace {

// Creates the editor's widgets from design measures in twips and lays them out again at each
// resize. BuildControls makes the window, grid, plot and buttons, then has BuildDigitisingControls
// add the controls for tracing a picture, which start hidden. WidenGridForItsHeadings records in
// grid_extra_width_px_ how far the grid outgrew its design width, and Form_Resize takes that extra
// off before working out the aspect and adds it back afterwards. Form_Resize also redraws the
// pattern and keeps the plot size that the next resize compares with.
constexpr int kPx = frmElements::kTwipsPerPixel;
// The smallest window, and through the ratio 8085 / 8760 also the aspect that Form_Resize holds.
constexpr double kMinWidthTwips = 8760;
constexpr double kMinHeightTwips = 8085;
// What the window's height has beyond the plot's side: at the minimum height 8085 - 2940 = 5145,
// the plot's design side.
constexpr double kHeightBelowPlotTwips = 2940;
constexpr int kGridWidthTwips = 2955;
// The grid starts at 225 and ends at 225 + 2955 = 3180, which leaves 90 twips, or 6 pixels, before
// the plot.
constexpr int kPlotLeftTwips = 3270;
// Colour values 0x00BBGGRR, or a system colour.
constexpr std::uint32_t kPointerColour = 0xC0C000;            // RGB(0, 192, 192)
constexpr std::uint32_t kMarkerColour = 0xFF00FF;             // magenta
constexpr std::uint32_t kWindowBackgroundColour = 0x80000005; // the system's window colour

// Rounds to the nearest pixel, so 5145 twips give 343 and 50 twips give 3.
int Px(double twips) { return static_cast<int>(std::lround(twips / kPx)); }

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression. The Qt parent passed at creation owns it.
template <typename Control> Control* Named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// The position is relative to the control's parent, so the same numbers mean another spot inside
// fraControl than in the window.
void Place(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = Named(new QPushButton(caption, parent), name);
  // In a QDialog a push button is auto-default, and Return typed in a text box would click one.
  button->setAutoDefault(false);
  button->setStyleSheet("background: white; color: black;");
  return button;
}

// White bold text for the dark backdrop. A caller that sets another style sheet replaces this one
// whole, so it must state the text colour again.
QLabel* Caption(QWidget* parent, const QString& name, const char* text) {
  auto* label = Named(new QLabel(text, parent), name);
  QFont font("Arial");
  font.setBold(true);
  label->setFont(font);
  label->setStyleSheet("color: white;");
  return label;
}

// The picture mover's face: a mark at the middle of each zone its clicks act in (twips).
void DrawPictureMoverFace(platform::PictureBox& mover) {
  struct Mark {
    const char* text;
    double x_twips, y_twips;
  };
  const Mark marks[] = {{"+", 285, 165},
                        {"\xE2\x88\x92", 1125, 165},
                        {"\xE2\x97\x84", 240, 585},
                        {"\xE2\x96\xBA", 1170, 585},
                        {"\xE2\x96\xB2", 697, 435},
                        {"\xE2\x96\xBC", 697, 735}};
  mover.BackColor(0xC0C0C0);
  mover.Cls();
  QPainter& painter = mover.hDC();
  for (const Mark& mark : marks) {
    // The mark is centred in a 20 pixel square: 285, 165 twips become pixel 19, 11 and the square
    // starts at 9, 1.
    const QPointF centre(mark.x_twips / kPx, mark.y_twips / kPx);
    painter.drawText(QRectF(centre - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter,
                     QString::fromUtf8(mark.text));
  }
  mover.Refresh();
}

} // namespace

void frmElements::BuildControls() {
  setWindowTitle("Edit Element Pattern");
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  Shape1 = Named(new QFrame(this), "Shape1");
  Shape1->setStyleSheet("background: rgb(0, 0, 128); border: 1px solid white;");
  // The margins of 150 and 435 twips are the ones Form_Resize uses; the two places must agree or
  // the backdrop jumps at the first resize.
  Shape1->setGeometry(0, 0, Px(8670 - 150), Px(7710 - 435));
  Shape1->lower();

  Label16 = Caption(this, "Label16", "Edit Azimuthal Element Pattern");
  Label16->setAlignment(Qt::AlignHCenter);
  Label16->setStyleSheet("color: yellow;");
  Place(Label16, 2700, 90, 3315, 300);
  Label1 = Caption(this, "Label1", "File -");
  Place(Label1, 165, 345, 600, 300);
  txtInData[0] = Named(new QLineEdit("(none)", this), "txtInData(0)");
  Place(txtInData[0], 825, 345, 4410, 300);

  grdScat = Named(new platform::FlexGrid(this), "grdScat");
  Place(grdScat, 225, 915, kGridWidthTwips, 5145);
  grdScat->verticalHeader()->setDefaultSectionSize(Px(255));
  // Cells are edited through the window's own edit box, which checks what is typed.
  grdScat->setEditTriggers(QAbstractItemView::NoEditTriggers);
  picElem = Named(new platform::PictureBox(this), "picElem");
  Place(picElem, kPlotLeftTwips, 930, 5145, 5145);
  picElem->BackColor(0x000000);
  picElem->Cls();
  const char* unit_captions[] = {"Norm.", "dB"};
  for (int index = 0; index < 2; ++index) {
    // The unit buttons are children of the plot and get only a size here; Form_Resize puts them in
    // its top right corner. Radio buttons exclude each other among siblings, so this pair is
    // independent of the Polar/Rect. pair in fraControl.
    auto* option =
        Named(new QRadioButton(unit_captions[index], picElem), QString("optUnit(%1)").arg(index));
    option->setStyleSheet("background: rgb(192, 192, 192);");
    option->resize(Px(900), Px(240));
    // Qt emits clicked for the user's click but not for setChecked, so the preselection below does
    // not run the handler.
    connect(option, &QRadioButton::clicked, this, [this, index] { optunit_Click(index); });
    optUnit[static_cast<std::size_t>(index)] = option;
  }
  optUnit[0]->setChecked(true);

  fraControl = Named(new QFrame(this), "fraControl");
  Place(fraControl, 105, 6105, 8445, 1515);
  // One row per button: the member to fill, its parent, and a place relative to that parent. OK at
  // 2385, 1170 inside fraControl, itself at 105, 6105, stands at 2490, 7275 in the window.
  struct ButtonPlace {
    QPushButton** button;
    QWidget* parent;
    const char* name;
    const char* caption;
    int left, top, width, height;
  };
  const ButtonPlace buttons[] = {
      {&cmdMirror, this, "cmdMirror", "Mirror", 240, 645, 840, 240},
      {&Command1, this, "Command1", "Flip", 1170, 645, 840, 240},
      {&cmdNew, this, "cmdNew", "New", 5775, 660, 840, 240},
      {&cmdLoad, this, "cmdLoad", "Load", 6675, 660, 840, 240},
      {&cmdSave, this, "cmdSave", "Save", 7575, 660, 840, 240},
      {&cmdOK, fraControl, "cmdOK", "OK", 2385, 1170, 840, 315},
      {&cmdCancel, fraControl, "cmdCancel", "Cancel", 4830, 1170, 840, 315},
      {&cmdDraw, fraControl, "cmdDraw", "Draw", 7380, 0, 840, 240},
      {&cmdReset, fraControl, "cmdReset", "Reset", 7380, 300, 840, 240}};
  for (const ButtonPlace& place : buttons) {
    *place.button = Button(place.parent, place.name, place.caption);
    Place(*place.button, place.left, place.top, place.width, place.height);
  }

  // Created after the grid with the same parent, so it stacks above the grid when it is shown.
  txtData = Named(new QLineEdit(this), "txtData");
  txtData->setFrame(false);
  txtData->setStyleSheet("background: rgb(224, 224, 224);");
  txtData->hide();

  // Has to come after the plot, fraControl and the button table, because it parents controls to
  // the first two and hides cmdReset. It has to come before the event filters below, or its
  // controls would get none.
  BuildDigitisingControls();

  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdMirror, &QPushButton::clicked, this, [this] { cmdMirror_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdDraw, &QPushButton::clicked, this, [this] { cmdDraw_Click(); });
  connect(cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // The window filters its own events and those of each widget that exists now, nested ones
  // included. A control created later needs its filter installed separately.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  resize(Px(8670), Px(7710));
}

void frmElements::BuildDigitisingControls() {
  picJoystick = Named(new platform::PictureBox(fraControl), "picJoystick");
  Place(picJoystick, 0, 0, 1425, 1125);
  DrawPictureMoverFace(*picJoystick);
  // The indices 1 and 2 follow the numbered steps in Label11 and Label17, and each mark stands on
  // its step's line.
  imgCheck[1] = Caption(fraControl, "imgCheck(1)", "\xE2\x9C\x93");
  Place(imgCheck[1], 1260, 0, 200, 240);
  imgCheck[2] = Caption(fraControl, "imgCheck(2)", "\xE2\x9C\x93");
  Place(imgCheck[2], 1260, 240, 200, 240);
  Label11 = Caption(fraControl, "Label11", "1. Set Origin/Axes -Rt Click / Drag X Axis on Plot");
  Place(Label11, 1500, 0, 5400, 240);
  Label17 = Caption(fraControl, "Label17",
                    "2. SelectScales - Enter Max/Min Values below,  Rt-Click/Drag on plot");
  Place(Label17, 1500, 240, 5850, 240);
  lblPlotType = Caption(fraControl, "lblPlotType", "Plot Type -");
  Place(lblPlotType, 1500, 510, 1000, 240);
  const char* plot_types[] = {"Polar", "Rect."};
  for (int index = 0; index < 2; ++index) {
    auto* option = Named(new QRadioButton(plot_types[index], fraControl),
                         QString("optPolarRect(%1)").arg(index));
    option->setStyleSheet("color: white;");
    Place(option, 2550 + 900 * index, 510, 850, 240);
    connect(option, &QRadioButton::clicked, this, [this, index] { optPolarRect_Click(index); });
    optPolarRect[static_cast<std::size_t>(index)] = option;
  }
  optPolarRect[0]->setChecked(true);
  chkLockAngles10s = Named(new QCheckBox("Lock Angles to 10s", fraControl), "chkLockAngles10s");
  chkLockAngles10s->setStyleSheet("color: white;");
  Place(chkLockAngles10s, 4500, 510, 1900, 240);

  // A caption and its box for one limit of the axes; txtMin and txtMax hold the Y limits, while
  // the X limits have X in their names.
  struct Range {
    QLabel** label;
    const char* label_name;
    const char* caption;
    QLineEdit** box;
    const char* box_name;
    const char* text;
  };
  const Range ranges[] = {{&Label4, "Label4", "MinX:", &txtMinX, "txtMinX", "0"},
                          {&Label3, "Label3", "MaxX:", &txtMaxX, "txtMaxX", "360.00"},
                          {&Label2, "Label2", "MinY:", &txtMin, "txtMin", "0"},
                          {&Label31, "Label31", "MaxY:", &txtMax, "txtMax", "1.00"}};
  // Each pair takes 1500 twips: 600 for the caption, 750 for the box and a gap of 150, so the
  // boxes start at 2100, 3600, 5100 and 6600.
  int left = 1500;
  for (const Range& range : ranges) {
    *range.label = Caption(fraControl, range.label_name, range.caption);
    Place(*range.label, left, 810, 600, 285);
    *range.box = Named(new QLineEdit(range.text, fraControl), range.box_name);
    Place(*range.box, left + 600, 810, 750, 285);
    left += 1500;
  }
  for (int index = 0; index < 2; ++index) {
    lblUnit[static_cast<std::size_t>(index)] =
        Caption(fraControl, QString("lblUnit(%1)").arg(index), "");
    Place(lblUnit[static_cast<std::size_t>(index)], 7380, 570 + 285 * index, 840, 240);
  }

  lblScale = Caption(picElem, "lblScale", "0 ft");
  // Overlay lines are children of the plot and start white and hidden; the pointer, axis and scale
  // lines then take their own colours.
  auto overlay = [this](const QString& name) {
    auto* line = Named(new platform::OverlayLine(picElem), name);
    line->BorderColor(0xFFFFFF);
    line->hide();
    return line;
  };
  linPointerX = overlay("linPointerX");
  linPointerY = overlay("linPointerY");
  linPointerX->BorderColor(kPointerColour);
  linPointerY->BorderColor(kPointerColour);
  linXAxis = overlay("linXAxis");
  linYAxis = overlay("linYAxis");
  for (platform::OverlayLine* axis : {linXAxis, linYAxis}) {
    axis->BorderColor(kWindowBackgroundColour);
    // Exclusive-or combines the axis with the pixels under it instead of covering them.
    axis->ExclusiveOr(true);
  }
  for (int index = 0; index < 4; ++index) {
    platform::OverlayLine* bar = overlay(QString("linScale(%1)").arg(index));
    bar->BorderColor(kMarkerColour);
    bar->BorderWidth(2);
    linScale[static_cast<std::size_t>(index)] = bar;
  }
  lblScale->setAlignment(Qt::AlignHCenter);
  lblScale->setFont(QFont("Arial", 8, QFont::Bold));
  lblScale->setStyleSheet("color: white; background: rgb(255, 0, 255);");
  // Without tracking Qt sends mouse moves only while a button is held down.
  picElem->setMouseTracking(true);
  // The check marks and lblScale are not in that method's list, so they are hidden one by one here
  // and do not appear when the group is shown.
  ShowDigitisingControls(false);
  imgCheck[1]->hide();
  imgCheck[2]->hide();
  lblScale->hide();
}

void frmElements::WidenGridForItsHeadings() {
  // The design widths were chosen for another font: in this one both headings were cut and
  // the grid opened scrolled sideways, so that the azimuth 120 read "20.0000". A column too
  // narrow for its heading grows, and the grid with it, to show both beside its scroll bar.
  for (int col = 0; col < grdScat->Cols(); ++col)
    grdScat->SetColumnWidthFittingHeading(col, grdScat->columnWidth(col));
  // Measured after the columns have grown, and never negative, so the grid keeps at least its
  // design 197 pixels. If the columns need 215, the extra is 18 and the plot moves from 218 to
  // 236. Both sizes start from the design values, so a repeated call does not add the extra twice.
  grid_extra_width_px_ = std::max(0, grdScat->WidthShowingAllColumns(true) - Px(kGridWidthTwips));
  grdScat->resize(Px(kGridWidthTwips) + grid_extra_width_px_, grdScat->height());
  picElem->move(Px(kPlotLeftTwips) + grid_extra_width_px_, picElem->y());
}

// Shows or hides the tracing controls as a group. cmdDraw is not among them and keeps its own
// visibility.
void frmElements::ShowDigitisingControls(bool shown) {
  QWidget* controls[] = {
      picJoystick,     cmdReset,    Label11,    Label17, chkLockAngles10s, Label2,
      Label31,         lblUnit[0],  lblUnit[1], txtMax,  txtMin,           optPolarRect[0],
      optPolarRect[1], lblPlotType, Label3,     Label4,  txtMinX,          txtMaxX};
  for (QWidget* control : controls)
    control->setVisible(shown);
}

void frmElements::Form_Resize() {
  // The resize call below can bring a resize event back here before this one is done; the flag
  // turns that inner call away. It is cleared only at the end, so a return added in between would
  // block later layouts.
  if (resizing_ || isMinimized())
    return;
  resizing_ = true;
  // The aspect is kept for the window less the grid's extra width, which stands beside it.
  double width_twips = (width() - grid_extra_width_px_) * kPx;
  double height_twips = height() * kPx;
  // A maximised window keeps the size the system gave it; only the plot is kept square.
  if (!isMaximized()) {
    height_twips = std::max(height_twips, kMinHeightTwips);
    width_twips = std::max(width_twips, kMinWidthTwips);
    // The width decides and the height follows from it, so dragging the lower edge alone does not
    // enlarge the window. A width of 10950 twips gives 8085 / 8760 * 10950 = 10106.25, or 674
    // pixels.
    height_twips = kMinHeightTwips / kMinWidthTwips * width_twips;
    resize(Px(width_twips) + grid_extra_width_px_, Px(height_twips));
  }
  Shape1->resize(Px(width_twips - 150) + grid_extra_width_px_, Px(height_twips - 435));
  // The side comes from the height alone: 10106.25 - 2940 rounds to 7166 twips, or 478 pixels.
  const int side = Px(std::round(height_twips - kHeightBelowPlotTwips));
  grdScat->resize(grdScat->width(), side);
  picElem->resize(side, side);
  // The right button is placed first because the left one is set against it. Save, Load and New
  // below form a similar chain from the plot's right edge leftwards.
  optUnit[1]->move(picElem->width() - optUnit[1]->width(), 0);
  optUnit[0]->move(optUnit[1]->x() - optUnit[0]->width(), 0);
  cmdSave->move(picElem->x() + picElem->width() - cmdSave->width(), cmdSave->y());
  cmdLoad->move(cmdSave->x() - Px(50) - cmdLoad->width(), cmdLoad->y());
  cmdNew->move(cmdLoad->x() - Px(50) - cmdNew->width(), cmdNew->y());
  fraControl->move(fraControl->x(), grdScat->y() + grdScat->height() + Px(30));

  const float plot_width_twips = static_cast<float>(picElem->width() * kPx);
  if (bytDigitizeMode == 1) {
    // sngPlotWidth still holds the width from the previous layout. Growing from 5145 to 7170 twips
    // gives a ratio of about 1.39, so the picture's zoom grows with the plot. With no earlier
    // width the ratio is 0 and the zoom stays as it is.
    const float ratio = sngPlotWidth == 0 ? 0 : plot_width_twips / sngPlotWidth;
    sngPicZoom *= ratio == 0 ? 1 : ratio;
  }
  DrawPattern();
  // The pointer lines shrink to a point, since their old ends belonged to the plot's former size.
  linPointerX->SetEnds(QPointF(0, 0), QPointF(0, 0));
  linPointerY->SetEnds(QPointF(0, 0), QPointF(0, 0));
  // Stored only after the zoom was adjusted, which needs the old width.
  sngPlotWidth = plot_width_twips;
  sngPlotHeight = static_cast<float>(picElem->height() * kPx);
  resizing_ = false;
}

} // namespace tessaly
