/*
 * Runs a second mode of the plate editor, in which rectangles dragged over a photograph become
 * rows of the editor's grid. The editor forwards its plot's mouse events here, and View.photo_step
 * decides what they may do: a right click sets the origin, right drags set the scales, and at step
 * 3 left drags draw boxes. A finished box passes through the scale texts in boxes 10 to 13 and
 * FaceBoxRow before its ten cells reach the grid. Origin, step, box count and colour live in the
 * editor's View, while the corners are held here in the plot's scale units, so outlines must be
 * placed again when the plot changes size. Entering and leaving the mode swaps controls, scale
 * texts and plot scale, and the two must mirror each other.
 */
#include "scatterers/complex_face_window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>

#include "common/shared_state.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/outline_box.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "scatterers/frmPlateScatCreate.h"
#include "services/mailbox.h"
#include "services/message_codes.h"
#include "tools/scaler/dimension_scaler_link.h"

namespace tessaly {

// The scale line is a child widget lying over the plot, so it can follow the pointer without the
// photograph being drawn again. Being transparent to the mouse, it lets the drag that shapes it go
// on reaching the plot.
FaceScaleLineShape::FaceScaleLineShape(QWidget* host) : QWidget(host) {
  setObjectName("linScale");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

// The segments are already in the plot's device pixels. DrawScaleLine gives this widget the plot's
// own rectangle, so no offset is needed here.
void FaceScaleLineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(platform::ToQColor(colour), 1));
  for (const QLineF& segment : segments)
    painter.drawLine(segment);
}

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
// Stands in unset_coordinates[0] for "no origin yet". Tests look at the x entry alone and compare
// exactly, which works because 99999 is held without rounding in both float and double.
constexpr float kNoOrigin = 99999;
// Colours here carry blue in the high byte and red in the low one, the Windows order, so 0xFF0000
// is blue and the 0x0000FF used for subtracted boxes is red.
constexpr uint32_t kBlue = 0xFF0000;
// The rocker's width in twips, the unit RockerPan is given. A release at pixel 24 of 48 becomes 24
// * 644 / 48 = 322, the middle.
constexpr double kRockerTwips = 644;
constexpr int kRockerPixels = 48;
// The plot's collapsed width in twips, which its pixels stand for.
constexpr double kCollapsedTwips = 5640;
// Used with the width for the plot's shape: 3780 / 5640 is about 0.67, the height of an expanded
// plot per unit of its width.
constexpr double kCollapsedHeightTwips = 3780;
// Load values of the plan's scale, which normal mode starts from again.
constexpr double kPlanLeft = -12000;
constexpr double kPlanWidth = 13000;
constexpr double kPlanTop = 5000;
// Negative so that y grows upwards in the plan: the top edge is 5000 and the bottom 5000 - 10000 =
// -5000. The photograph uses a positive height, with y growing downwards.
constexpr double kPlanHeight = -10000;

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The range goes in before the value because QSlider clamps a value to the range in force at that
// moment.
QSlider* NamedSlider(const char* name, int low, int high, int value, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(name);
  slider->setRange(low, high);
  slider->setValue(value);
  return slider;
}

// The rocker's face: a ring with four arrows, its middle the reset.
QPixmap RockerPicture() {
  QPixmap picture(kRockerPixels, kRockerPixels);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::darkGray, 1));
  painter.setBrush(QColor(220, 220, 220));
  painter.drawEllipse(QRectF(0.5, 0.5, kRockerPixels - 1, kRockerPixels - 1));
  const double middle = kRockerPixels / 2.0;
  // The reset circle's radius, scaled from twips to pixels: 105 / 644 * 48 is about 7.8.
  const double inner = 105 / kRockerTwips * kRockerPixels;
  painter.setBrush(QColor(160, 160, 160));
  painter.drawEllipse(QPointF(middle, middle), inner, inner);
  painter.setBrush(Qt::black);
  // One upward arrow is drawn four times, turned by 90 degrees about the middle. Save and restore
  // keep the turns from adding up.
  for (int turn = 0; turn < 4; ++turn) {
    painter.save();
    painter.translate(middle, middle);
    painter.rotate(90.0 * turn);
    const QPointF arrow[3] = {{0, -middle + 3}, {-5, -middle + 10}, {5, -middle + 10}};
    painter.drawPolygon(arrow, 3);
    painter.restore();
  }
  return picture;
}

void SetColourSwatch(QLabel* swatch, uint32_t colour) {
  swatch->setStyleSheet(QString("background-color: %1; border: 1px solid black;")
                            .arg(platform::ToQColor(colour).name()));
}

} // namespace

// Needs the editor's plot, txtInData boxes, lblSnap, chkLock and cmdAircraft to exist already,
// since it moves some of them and places its own widgets beside others. The editor is the parent
// of this object, so it is destroyed with the editor.
ComplexFacePanel::ComplexFacePanel(frmPlateScatCreate& editor) : QObject(&editor), editor_(editor) {
  setObjectName("ComplexFacePanel");
  // Taken before anything resizes the plot: collapsing, leaving the mode and the lower limit of
  // the screen fitting all go back to this size.
  collapsed_size_ = editor.Plotter->size();
  entryHelp = new QWidget(&editor);
  entryHelp->setObjectName("entryHelp");
  auto* help = new QGridLayout(entryHelp);
  help->setContentsMargins(0, 0, 0, 0);
  Label38 = NamedLabel("Label38", "", entryHelp);
  Label38->setStyleSheet("font-weight: bold;");
  Label19 = NamedLabel("Label19", "", entryHelp);
  Label11 = NamedLabel("Label11", "", entryHelp);
  Label20 = NamedLabel("Label20", "", entryHelp);
  Label17 = NamedLabel("Label17", "", entryHelp);
  Label21 = NamedLabel("Label21", "", entryHelp);
  Label18 = NamedLabel("Label18", "", entryHelp);
  for (int i = 1; i <= 2; ++i) {
    imgCheck[i] =
        NamedLabel(i == 1 ? "imgCheck(1)" : "imgCheck(2)", QString::fromUtf8("\u2714"), entryHelp);
    imgCheck[i]->setStyleSheet("color: green; font-weight: bold;");
    imgCheck[i]->hide();
  }
  // The ticks are numbered 1 and 2 after the steps they mark, so slot 0 stays null and must not be
  // dereferenced.
  imgCheck[0] = nullptr;
  help->addWidget(Label38, 0, 0, 1, 3);
  help->addWidget(Label19, 1, 0, 1, 2);
  help->addWidget(imgCheck[1], 1, 2);
  help->addWidget(Label11, 2, 0, 1, 3);
  help->addWidget(Label20, 3, 0, 1, 2);
  help->addWidget(imgCheck[2], 3, 2);
  help->addWidget(Label17, 4, 0, 1, 3);
  help->addWidget(Label21, 5, 0, 1, 3);
  help->addWidget(Label18, 6, 0, 1, 3);
  help->setRowStretch(7, 1);
  CaptionEntryHelp(false);

  facePanel = new QWidget(&editor);
  facePanel->setObjectName("facePanel");
  auto* grid = new QGridLayout(facePanel);
  grid->setContentsMargins(0, 0, 0, 0);

  Label29 = NamedLabel("Label29", "Right: origin, scale.  Left: boxes.", facePanel);
  Label29->setWordWrap(true);
  grid->addWidget(Label29, 7, 0, 1, 3);

  cmdLoadPic = new QPushButton("Load Pic", facePanel);
  cmdLoadPic->setObjectName("cmdLoadPic");
  cmdLoadPic->setAutoDefault(false);
  grid->addWidget(cmdLoadPic, 8, 0);
  Label28 = NamedLabel("Label28", "Expand Plot", facePanel);
  Label28->setCursor(Qt::PointingHandCursor);
  Label28->setStyleSheet("text-decoration: underline;");
  // A QLabel has no clicked signal, so this label and the rocker report their mouse releases
  // through eventFilter.
  Label28->installEventFilter(this);
  grid->addWidget(Label28, 8, 1);

  lblMoveCenter = NamedLabel("lblMoveCenter", "Move Center:", facePanel);
  imgRocker = NamedLabel("imgRocker", "", facePanel);
  imgRocker->setPixmap(RockerPicture());
  imgRocker->setFixedSize(kRockerPixels, kRockerPixels);
  imgRocker->installEventFilter(this);
  grid->addWidget(lblMoveCenter, 9, 0);
  grid->addWidget(imgRocker, 9, 1);

  // The slider counts tenths of the fitted size: 10 is 1x and 25 is 2.5x. At 0 the photograph has
  // no size and RedrawPhoto paints none of it.
  Slider1 = NamedSlider("Slider1", 0, 50, 0, facePanel);
  Slider1->setTickInterval(10);
  Slider1->setTickPosition(QSlider::TicksBelow);
  Slider1->setPageStep(10);
  lblSliderTics = NamedLabel("lblSliderTics", "   1x     2x     3x     4x     5x", facePanel);
  grid->addWidget(Slider1, 10, 0, 1, 3);
  grid->addWidget(lblSliderTics, 11, 0, 1, 3);

  // The snapping reach that StretchBox passes on while a box is dragged. The caption "5" below is
  // written by hand to match the starting value, because valueChanged is connected later.
  Slider2 = NamedSlider("Slider2", 1, 20, 5, facePanel);
  Slider2->setPageStep(5);
  Slider2->setTickPosition(QSlider::NoTicks);
  lblSensitivity = NamedLabel("lblSensitivity", "5", facePanel);
  // Both controls leave the editor's layout for the panel's grid. That makes facePanel their
  // parent, so from here on they can be seen only while the panel is shown.
  editor.layout()->removeWidget(editor.lblSnap);
  editor.layout()->removeWidget(editor.chkLock);
  grid->addWidget(editor.lblSnap, 12, 0);
  grid->addWidget(Slider2, 12, 1);
  grid->addWidget(lblSensitivity, 12, 2);

  lblColor = NamedLabel("lblColor", "Box Color:", facePanel);
  // An index into FaceBoxColour. The swatch below is painted with the same starting index 2, so a
  // new start value has to be changed in both places.
  SliderColor = NamedSlider("SliderColor", 0, 5, 2, facePanel);
  SliderColor->setPageStep(1);
  shpColor = NamedLabel("shpColor", "", facePanel);
  shpColor->setFixedSize(16, 16);
  SetColourSwatch(shpColor, FaceBoxColour(2));
  grid->addWidget(lblColor, 13, 0);
  grid->addWidget(SliderColor, 13, 1);
  grid->addWidget(shpColor, 13, 2);
  grid->addWidget(editor.chkLock, 14, 0);

  // The panel sits beside the plot, where the plan's own options are in normal mode.
  for (QObject* child : editor.layout()->children()) {
    // Nested layouts are QObject children of the editor's layout. The row that holds the plot gets
    // the panel right after it and the entry help after the panel.
    auto* row = qobject_cast<QBoxLayout*>(child);
    if (row != nullptr && row->indexOf(editor.Plotter) >= 0) {
      row->insertWidget(row->indexOf(editor.Plotter) + 1, facePanel);
      row->insertWidget(row->indexOf(facePanel) + 1, entryHelp);
      break;
    }
  }
  facePanel->hide();

  cmdPull = new QPushButton("Pull from image", &editor);
  cmdPull->setObjectName("cmdPull");
  cmdPull->setAutoDefault(false);
  for (QObject* child : editor.layout()->children()) {
    auto* row = qobject_cast<QBoxLayout*>(child);
    if (row != nullptr && row->indexOf(editor.cmdAircraft) >= 0) {
      row->insertWidget(row->indexOf(editor.cmdAircraft) + 1, cmdPull);
      break;
    }
  }
  editor.cmdPull = cmdPull;
  // isVisibleTo answers for the button as it will be once the editor is shown. isVisible would be
  // false for as long as the editor itself is not on screen.
  cmdPull->setVisible(editor.cmdAircraft->isVisibleTo(&editor));

  linScale = new FaceScaleLineShape(editor.Plotter);
  lblScale = NamedLabel("lblScale", "", editor.Plotter);
  lblScale->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblScale->setStyleSheet("background-color: white; color: black;");
  lblScale->hide();
  // All 100 outlines are made up front and numbered from 1, like the boxes they stand for. Drawing
  // and dropping boxes then only shows, hides and moves them.
  for (int n = 1; n <= 100; ++n) {
    shpBox[static_cast<std::size_t>(n)] = new platform::OutlineBox(
        editor.Plotter, QString("shpBox(%1)").arg(n).toLatin1().constData());
  }

  connect(editor.cmdAircraft, &QPushButton::clicked, this, &ComplexFacePanel::cmdAircraft_Click);
  connect(cmdLoadPic, &QPushButton::clicked, this, &ComplexFacePanel::cmdLoadPic_Click);
  connect(cmdPull, &QPushButton::clicked, this, &ComplexFacePanel::cmdPull_Click);
  // Released rather than valueChanged, so the photograph is redrawn once at the end of a drag, and
  // the setValue inside RedrawPhoto does not call back into it.
  connect(Slider1, &QSlider::sliderReleased, this, &ComplexFacePanel::Slider1_Released);
  connect(Slider2, &QSlider::valueChanged, this, &ComplexFacePanel::Slider2_Changed);
  connect(SliderColor, &QSlider::valueChanged, this, &ComplexFacePanel::SliderColor_Click);
  // The editor opens with one drag calibrating both axes.
  editor.chkLock->setChecked(true);
}

// Finds a box's caption by position: the widget one column to the left in the grid layout that
// holds the box. Gives nullptr when no grid holds it or that cell has no label, so callers must
// test the result.
QLabel* ComplexFacePanel::BoxLabel(int box) const {
  QLineEdit* edit = editor_.txtInData[static_cast<std::size_t>(box)];
  for (QObject* child : editor_.layout()->children()) {
    auto* grid = qobject_cast<QGridLayout*>(child);
    if (grid == nullptr || grid->indexOf(edit) < 0)
      continue;
    int row = 0;
    int col = 0;
    int row_span = 0;
    int col_span = 0;
    grid->getItemPosition(grid->indexOf(edit), &row, &col, &row_span, &col_span);
    if (QLayoutItem* item = grid->itemAtPosition(row, col - 1))
      return qobject_cast<QLabel*>(item->widget());
  }
  return nullptr;
}

// Box texts are handed to the scale and row helpers as Windows-1252 bytes; SetBoxText converts the
// other way.
std::string ComplexFacePanel::BoxText(int box) const {
  return platform::ToWindows1252(editor_.txtInData[static_cast<std::size_t>(box)]->text());
}

void ComplexFacePanel::SetBoxText(int box, const std::string& text) {
  editor_.txtInData[static_cast<std::size_t>(box)]->setText(platform::FromWindows1252(text));
}

// The same seven labels serve both modes. Headings and texts are matched by index, so the two
// label arrays below must stay in the order of the caption tables.
void ComplexFacePanel::CaptionEntryHelp(bool face) {
  struct Captions {
    const char* title;
    std::array<const char*, 3> headings;
    std::array<const char*, 3> texts;
  };
  static const Captions kFace{
      "Scat. Plate Entry Setup",
      {"1. Set Origin and Axes", "2. Select Axes Scales", "3. Place Boxes on Plot"},
      {"  - Quick Right-Click on Plot", "  - Enter Values Above, Right-Click/Drag on Plot",
       "  - Left-Click and drag on Plot"}};
  // The cells each entry method takes, as the entry rules read them.
  static const Captions kNormal{
      "Scatterer Entry Methods",
      {"1. Two (X,Y) Endpoints:", "2. Center Point (X,Y), Length, Rotation:",
       "3. Center Point (Range/Bearing), Length, Rotation:"},
      {"X1 = Start X, Y1 = Start Y, X2 = End X, Y2 = End Y",
       "X1 = Cntr X, Y1 = Cntr Y, X2 = Length, Y2 = <Angle",
       "X1 =Range, Y1 = <Bearing, X2 = Length, Y2 = <Angle"}};
  const Captions& c = face ? kFace : kNormal;
  Label38->setText(c.title);
  const std::array<QLabel*, 3> headings{Label19, Label20, Label21};
  const std::array<QLabel*, 3> texts{Label11, Label17, Label18};
  for (std::size_t i = 0; i < 3; ++i) {
    headings[i]->setText(c.headings[i]);
    texts[i]->setText(c.texts[i]);
  }
}

// The count is zeroed on both ways through, so boxes do not outlive a change of mode, while the
// rows they wrote stay in the grid. The next box then counts the filled rows afresh and is added
// after them.
void ComplexFacePanel::cmdAircraft_Click() {
  editor_.View.face_box_count = 0;
  if (editor_.ComplexFaceMode == 0)
    EnterMode();
  else
    LeaveMode();
}

// Shows one mode's controls and hides the other's. Boxes 10 and 11 stand in neither list because
// both modes use them; 2 to 9 belong to the normal mode, 12 and 13 to the face mode.
void ComplexFacePanel::ShowModeControls(bool face) {
  frmPlateScatCreate& e = editor_;
  std::vector<QWidget*> normal_only{e.lblZoom[0],      e.lblZoom[1], e.Label58,       e.frmAutoZoom,
                                    e.pic3DView,       e.lbl3DView,  e.chkMoveEye,    e.cmdPresets,
                                    e.cmdSysFlip,      e.cmdFlip,    e.chkShowRunway, e.lblRwyLen,
                                    e.lblRunwayLength, e.lblUnit[0], e.Label57,       e.Label43,
                                    e.lblZoomOrigin,   e.lblCursor,  cmdPull};
  std::vector<QWidget*> face_only{e.lblUnit[2], facePanel, e.lblSnap, e.chkLock};
  for (int box = 2; box <= 9; ++box) {
    normal_only.push_back(e.txtInData[static_cast<std::size_t>(box)]);
    if (QLabel* label = BoxLabel(box))
      normal_only.push_back(label);
  }
  for (int box = 12; box <= 13; ++box) {
    face_only.push_back(e.txtInData[static_cast<std::size_t>(box)]);
    if (QLabel* label = BoxLabel(box))
      face_only.push_back(label);
  }
  // The leaving mode's controls go first: a shown control makes the window at least as tall
  // as everything visible at that moment, and a window never shrinks back by itself.
  for (QWidget* widget : face ? normal_only : face_only)
    widget->hide();
  if (face)
    e.SidePlot->hide();
  for (QWidget* widget : face ? face_only : normal_only)
    widget->show();
  e.cmdSave->show();
  e.cmdLoad->show();
}

// Saves the texts of boxes 10 to 13 in keep and then puts restore into them. An empty entry in
// restore leaves its box alone, so a mode with nothing stored yet starts from the texts already
// there.
void ComplexFacePanel::SwapScaleBoxes(std::array<QString, 4>& keep,
                                      const std::array<QString, 4>& restore) {
  for (std::size_t i = 0; i < keep.size(); ++i) {
    QLineEdit* box = editor_.txtInData[10 + i];
    keep[i] = box->text();
    if (!restore[i].isEmpty())
      box->setText(restore[i]);
  }
}

// Gives the scales that belong to the table in either mode. While the face mode is on, boxes 10 to
// 13 hold the photograph's scales, so the texts put away by EnterMode are used, except where one
// of them is empty.
std::array<std::string, 4> ComplexFacePanel::TableScaleTexts() const {
  std::array<std::string, 4> texts;
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i] =
        platform::ToWindows1252(editor_.ComplexFaceMode != 0 && !normal_scale_texts_[i].isEmpty()
                                    ? normal_scale_texts_[i]
                                    : editor_.txtInData[10 + i]->text());
  return texts;
}

// Scale texts, window height and captions are saved before they are changed, because LeaveMode
// restores from those copies.
void ComplexFacePanel::EnterMode() {
  frmPlateScatCreate& e = editor_;
  e.ComplexFaceMode = 1;
  SwapScaleBoxes(normal_scale_texts_, face_scale_texts_);
  // Read before the face controls are shown, since they make the window taller and this is the
  // height to come back to.
  normal_mode_height_ = e.height();
  e.cmdAircraft->setText("Normal Mode");
  e.cmdImport->setText("Tutorial");
  e.cmdImport->show();
  ShowModeControls(true);
  // Slider1 goes with "Manual Size".
  Slider1->setVisible(e.chkAutoZoom->isChecked());
  lblSliderTics->setVisible(e.chkAutoZoom->isChecked());
  e.chkAutoZoom->setText("Manual Size");
  // setChecked alone raises no clicked signal, so the click handler is called by hand.
  if (!e.chkAutoZoom->isChecked()) {
    e.chkAutoZoom->setChecked(true);
    e.chkAutoZoom_Click();
    Slider1->show();
    lblSliderTics->show();
  }
  e.frmAutoZoom->hide();
  // Boxes 10 and 12 are filled by ScaleDrop from the measured drag. The user types the real
  // lengths into 11 and 13.
  e.txtInData[10]->setEnabled(false);
  e.txtInData[12]->setEnabled(false);
  e.cmdReverse->setText("Rev Side");
  for (int box = 10; box <= 13; ++box)
    if (QLabel* label = BoxLabel(box)) {
      // Index 0 is box 10 and index 3 is box 13; LeaveMode reads them back with the same offset.
      normal_box_labels_[static_cast<std::size_t>(box - 10)] = label->text();
      label->setText(box == 10 ? "X Scale :" : (box == 12 ? "Y Scale :" : "u  ="));
    }
  CaptionEntryHelp(true);
  e.lblTitle->setText("Create Plate Scatterer - Complex Face Mode");
  e.lblTitle->repaint();
  // Leaving the mode does not clear photo_step, so the Reset button and the ticks are set from the
  // progress already made.
  e.cmdReset->setVisible(e.View.photo_step == 3);
  imgCheck[1]->setVisible(e.View.photo_step >= 1 && e.View.unset_coordinates[0] != kNoOrigin);
  imgCheck[2]->setVisible(e.View.photo_step == 3);
  platform::PictureBox& plot = *e.Plotter;
  // A neutral window for a plot without a photograph: 100 units wide, with the height in
  // proportion so that a unit is equally long both ways. A plot of 400 by 268 pixels gets a height
  // of 67.
  plot.ScaleLeft(0);
  plot.ScaleWidth(100);
  plot.ScaleTop(0);
  plot.ScaleHeight(static_cast<double>(plot.height()) / plot.width() * 100);
  // The plan drawn before would stand under the procedure as if it were the photograph.
  plot.Cls();
  if (lngPicHeight != 0)
    RedrawPhoto(0);
  plot.Refresh();
}

// Undoes EnterMode and then draws the plan again. The mode flag is cleared first, so whatever
// reads it on the way sees the normal mode.
void ComplexFacePanel::LeaveMode() {
  frmPlateScatCreate& e = editor_;
  e.ComplexFaceMode = 0;
  // The arguments are the reverse of those in EnterMode: the photograph's scales are put away and
  // the table's come back.
  SwapScaleBoxes(face_scale_texts_, normal_scale_texts_);
  e.cmdAircraft->setText("Complex Face");
  e.cmdImport->setText("Import .txt");
  ShowModeControls(false);
  Slider1->hide();
  lblSliderTics->hide();
  e.chkAutoZoom->setText("AutoZoom");
  if (!e.chkAutoZoom->isChecked()) {
    e.chkAutoZoom->setChecked(true);
    e.chkAutoZoom_Click();
  }
  e.frmAutoZoom->show();
  e.txtInData[10]->setEnabled(true);
  e.cmdReverse->setText("Reverse");
  for (int box = 10; box <= 13; ++box)
    if (QLabel* label = BoxLabel(box))
      label->setText(normal_box_labels_[static_cast<std::size_t>(box - 10)]);
  e.cmdReset->show();
  CaptionEntryHelp(false);
  imgCheck[1]->hide();
  imgCheck[2]->hide();
  e.lblTitle->setText("Create Plate Scatterer");
  e.lblTitle->repaint();
  e.Plotter->setFixedSize(collapsed_size_);
  e.SidePlot->setFixedSize(collapsed_size_);
  // The table mode shows its plan collapsed, the table and the import with it.
  if (plot_expanded_) {
    plot_expanded_ = false;
    Label28->setText("Expand Plot");
    e.grdScat->show();
    e.cmdImport->show();
    // The size is invalid until the plot has been expanded once. Only the width is taken from it
    // here; the height is settled below.
    if (size_before_expand_.isValid())
      e.resize(size_before_expand_.width(), e.height());
  }
  // The face panel made the window taller; the table mode comes back at its own height.
  e.resize(e.width(), std::max(normal_mode_height_, e.minimumSizeHint().height()));
  // The plan starts from its load window again, not from the photograph's units.
  e.Plotter->ScaleLeft(kPlanLeft);
  e.Plotter->ScaleWidth(kPlanWidth);
  e.Plotter->ScaleTop(kPlanTop);
  e.Plotter->ScaleHeight(kPlanHeight);
  e.Plotter->Cls();
  e.SidePlot->Cls();
  // Every outline is hidden, not just the counted ones, because cmdAircraft_Click has already set
  // the count to 0.
  HideBoxes(100);
  HideScaleLine();
  uint8_t count = e.CheckPlateScatterer();
  uint8_t flags = 0;
  // With no plates counted the plot stays as cleared above.
  if (count > 0)
    e.DrawCloseUp(count, flags);
  e.Plotter->Refresh();
}

void ComplexFacePanel::HideBoxes(int count) {
  for (int n = 1; n <= count && n <= 100; ++n)
    shpBox[static_cast<std::size_t>(n)]->hide();
}

void ComplexFacePanel::HideScaleLine() {
  linScale->hide();
  lblScale->hide();
}

// Forgets the boxes but leaves their grid rows alone, unlike cmdReset_Click, which clears those
// rows too.
void ComplexFacePanel::ForgetBoxes() {
  editor_.View.face_box_count = 0;
  editor_.View.selected_face_box = 0;
  HideBoxes(100);
}

// ---- Mouse ----

void ComplexFacePanel::MouseDown(int button, float x, float y) {
  // The right button sets origin and scale and does nothing once step 3 is reached. Other buttons
  // draw boxes and, before step 3, bring up a message naming what is still to be done.
  const int step = editor_.View.photo_step;
  if (button == kRightButton) {
    if (step == 3)
      return;
    // MouseUp compares the release with this point to tell a click from a drag. Drag mode 1 is a
    // scale line in progress, 2 is a box being stretched.
    sngDragStartX = x;
    sngDragStartY = y;
    sngFaceDragMode = 1;
    return;
  }
  if (step < 3) {
    platform::ShowMessageBox(
        step == 0 ? "Please Place Axes and Select Scale" : "Please Select Scale", "");
    return;
  }
  StartBox(x, y);
}

// Counts filled rows from row 1 up to the first one whose column 1 is empty, at most 100. With
// rows 1 to 3 filled and 4 empty the result is 3.
int ComplexFacePanel::LeadingRows() const {
  int rows = 0;
  while (rows < 100 && !editor_.grdScat->TextMatrix(rows + 1, 1).empty())
    ++rows;
  return rows;
}

// Turns a box's corners into a pixel rectangle using the plot's present scale. The corners may
// come in either order while a drag runs up or left, hence the min and max. The rectangle is
// rounded outwards and widened by one pixel at the right and bottom.
void ComplexFacePanel::PlaceBox(int n) {
  platform::PictureBox& plot = *editor_.Plotter;
  const FaceBox& box = boxes_[static_cast<std::size_t>(n)];
  const QPointF a(plot.DeviceX(std::min(box.x1, box.x2)), plot.DeviceY(std::min(box.y1, box.y2)));
  const QPointF b(plot.DeviceX(std::max(box.x1, box.x2)), plot.DeviceY(std::max(box.y1, box.y2)));
  platform::OutlineBox* shape = shpBox[static_cast<std::size_t>(n)];
  shape->setGeometry(QRectF(a, b).toAlignedRect().adjusted(0, 0, 1, 1));
  shape->update();
}

void ComplexFacePanel::StartBox(float x, float y) {
  ScatEditorViewState& view = editor_.View;
  // Cleared first, so that each early return below leaves MouseUp with nothing to finish.
  box_started_ = false;
  float px = x;
  float py = y;
  // The point is carried from one box to the next, so a later box sees it as an earlier one has
  // snapped it.
  for (int k = 1; k <= view.face_box_count; ++k) {
    if (k == view.selected_face_box)
      continue;
    const FaceBox& other = boxes_[static_cast<std::size_t>(k)];
    SnapToBoxEdges(px, py, other.x1, other.x2, other.y1, other.y2, 5);
  }
  if (view.face_box_count >= 100)
    return;
  // Measured for the first box alone, because the boxes fill rows themselves afterwards. With 3
  // rows present, box 1 goes to row 4 and box 2 to row 5.
  if (view.face_box_count == 0)
    row_base_ = LeadingRows();
  // The table ends at row 100. With 98 rows present, two boxes fit and the third is refused, as 98
  // + 2 + 1 = 101.
  if (row_base_ + view.face_box_count + 1 > 100) {
    platform::ShowMessageBox("The table is full: no more boxes fit.", "");
    return;
  }
  const int n = view.face_box_count + 1;
  view.face_box_count = static_cast<uint8_t>(n);
  view.selected_face_box = static_cast<uint8_t>(n);
  // A new box has no size: both corners lie at the snapped press point, and StretchBox moves the
  // second one.
  boxes_[static_cast<std::size_t>(n)] = {px, py, px, py};
  PlaceBox(n);
  platform::OutlineBox* shape = shpBox[static_cast<std::size_t>(n)];
  // Set each time because the outline is reused and may still be red from a subtracted box.
  shape->BorderColor(static_cast<uint32_t>(view.photo_box_colour));
  shape->show();
  shape->raise();
  sngFaceDragMode = 2;
  box_started_ = true;
}

// The first corner stays and the second is taken afresh from the pointer before snapping, so an
// earlier snap does not hold the corner once the pointer has moved away.
void ComplexFacePanel::StretchBox(float x, float y) {
  const int n = editor_.View.selected_face_box;
  FaceBox& box = boxes_[static_cast<std::size_t>(n)];
  box.x2 = x;
  box.y2 = y;
  for (int k = 1; k <= editor_.View.face_box_count; ++k) {
    if (k == n)
      continue;
    const FaceBox& other = boxes_[static_cast<std::size_t>(k)];
    SnapToBoxEdges(box.x2, box.y2, other.x1, other.x2, other.y1, other.y2, Slider2->value());
  }
  PlaceBox(n);
}

// Takes back the newest box. It relies on the selected box being the last one, as StartBox leaves
// it, and is called before any cell is written, so there is no row to clear.
void ComplexFacePanel::DropBox(const std::string& why) {
  ScatEditorViewState& view = editor_.View;
  shpBox[view.selected_face_box]->hide();
  view.face_box_count = static_cast<uint8_t>(view.face_box_count - 1);
  view.selected_face_box = view.face_box_count;
  platform::ShowMessageBox(why, "");
}

// Turns the drawn box into a grid row, or drops it when the scales or its position allow none. The
// cells are written only after all checks have passed.
void ComplexFacePanel::FinishBox(float x, float y) {
  frmPlateScatCreate& e = editor_;
  const int n = e.View.selected_face_box;
  // Ended before the menu opens, so pointer moves that arrive meanwhile no longer stretch the box.
  if (sngFaceDragMode == 2)
    sngFaceDragMode = 0;
  platform::PictureBox& plot = *e.Plotter;
  // From scale units to the plot's pixels and then to the screen, so the menu opens where the
  // button was released.
  const QPoint at = plot.mapToGlobal(QPointF(plot.DeviceX(x), plot.DeviceY(y)).toPoint());
  const uint8_t choice = TheFacePopupMenu().Choose(e, at, {"Add", "Subtract"});
  boxes_[static_cast<std::size_t>(n)] = NormalisedBox(boxes_[static_cast<std::size_t>(n)]);
  PlaceBox(n);
  shpBox[static_cast<std::size_t>(n)]->raise();
  // The scale texts are read again here, as they stand when the box is finished. This call does
  // not write repaired texts back, which is RepairUnitBoxes' task.
  const FaceScaleRepair scale =
      RepairScaleBoxes({BoxText(10), BoxText(11), BoxText(12), BoxText(13)});
  if (scale.fault != FaceScaleFault::None) {
    DropBox("Scale box " + std::to_string(scale.fault_box) + " holds no number.");
    return;
  }
  FaceRowInput input;
  input.box = boxes_[static_cast<std::size_t>(n)];
  input.origin_x = e.View.unset_coordinates[0];
  input.origin_y = e.View.unset_coordinates[1];
  input.fx = scale.fx;
  input.fy = scale.fy;
  input.row1_units = e.grdScat->TextMatrix(1, 2);
  input.row1_material = e.grdScat->TextMatrix(1, 3);
  // Choice 0 is Add, the first menu entry; any other value counts as Subtract.
  input.subtract = choice != 0;
  input.dist_units = Shared().udtRunSettings.bytDistUnits;
  const std::optional<std::array<std::string, 10>> cells = FaceBoxRow(input);
  if (!cells) {
    DropBox("Boxes must lie above the origin line.");
    return;
  }
  if (input.subtract)
    shpBox[static_cast<std::size_t>(n)]->BorderColor(0x0000FF);
  const int row = row_base_ + n;
  // Cell 0 belongs in column 1 and cell 9 in column 10.
  for (int col = 1; col <= 10; ++col)
    e.grdScat->SetTextMatrix(row, col, (*cells)[static_cast<std::size_t>(col - 1)]);
  e.grdScat->SetCurrentCell(row, 10);
  e.DataChanged = 1;
  e.FileSaved = 0;
}

// Clears the rows below row_base_ that the boxes own: with a base of 3 and two boxes, rows 4 and
// 5. The box count must still be set, so the caller zeroes it afterwards.
void ComplexFacePanel::RemoveBoxRows() {
  frmPlateScatCreate& e = editor_;
  for (int n = 1; n <= e.View.face_box_count; ++n)
    for (int col = 1; col < e.grdScat->Cols(); ++col)
      e.grdScat->SetTextMatrix(row_base_ + n, col, "");
  e.DataChanged = 1;
  e.FileSaved = 0;
}

// Runs at each pointer move. It puts the scale texts in order and shows the pointer's position
// relative to the origin in lblCursor.
void ComplexFacePanel::RepairUnitBoxes(float x, float y) {
  const FaceScaleRepair repair =
      RepairScaleBoxes({BoxText(10), BoxText(11), BoxText(12), BoxText(13)});
  const std::array<std::string, 4> repaired{repair.boxes.units_x, repair.boxes.real_x,
                                            repair.boxes.units_y, repair.boxes.real_y};
  // A box is written only when its text differs, because setText moves the caret and would disturb
  // someone typing there.
  for (int box = 10; box <= 13; ++box)
    if (repaired[static_cast<std::size_t>(box - 10)] != BoxText(box))
      SetBoxText(box, repaired[static_cast<std::size_t>(box - 10)]);
  // An empty real length gives a notice and returns normally, so a drag goes on. A text that is no
  // number throws instead, which ends the move in MouseMove before any line or box is updated.
  if (repair.fault == FaceScaleFault::EmptyRealLength) {
    editor_.lblCursor->setText("Divide by 0 Err.");
    return;
  }
  if (repair.fault == FaceScaleFault::NotANumber)
    throw std::invalid_argument("scale box holds no number");
  const std::array<double, 2>& origin = editor_.View.unset_coordinates;
  editor_.lblCursor->setText(
      QString::fromStdString(FacePointerCaption(x, y, origin[0], origin[1], repair.fx, repair.fy)));
}

void ComplexFacePanel::MouseMove(int button, float x, float y) {
  try {
    RepairUnitBoxes(x, y);
    const int step = editor_.View.photo_step;
    // A scale line needs an origin, so it is drawn at steps 1 and 2 only, and only for a drag that
    // began with a right press.
    if (button == kRightButton && (step == 1 || step == 2) && sngFaceDragMode == 1)
      DrawScaleLine(x, y);
    else if (sngFaceDragMode == 2 && button != kRightButton)
      StretchBox(x, y);
  } catch (const std::exception&) {
    // A move that fails ends its handling; the next move tries again.
  }
}

// Follows a right drag with the scale line and its length label. The line is worked out in the
// plot's units, then turned into pixels for the overlay.
void ComplexFacePanel::DrawScaleLine(float x, float y) {
  platform::PictureBox& plot = *editor_.Plotter;
  // The longer side of the drag picks the axis and so the text: box 11 for horizontal, 13 for
  // vertical. Equal sides count as vertical.
  const bool horizontal = std::abs(x - sngDragStartX) > std::abs(y - sngDragStartY);
  lblScale->setText(QString::fromStdString(
      ScaleLabelText(BoxText(horizontal ? 11 : 13), Shared().udtRunSettings.bytDistUnits)));
  // The label must take the size of its new text first, since its width and height go into the
  // placing of the line and label below.
  lblScale->adjustSize();
  const double label_width =
      plot.ScaleX(lblScale->width(), platform::kScalePixels, platform::kScaleUser);
  const double label_height =
      plot.ScaleY(lblScale->height(), platform::kScalePixels, platform::kScaleUser);
  const FaceScaleLine line =
      ScaleLineOf(sngDragStartX, sngDragStartY, x, y, plot.ScaleWidth(), label_width, label_height);
  for (std::size_t i = 0; i < line.lines.size(); ++i) {
    const FaceSegment& s = line.lines[i];
    linScale->segments[i] =
        QLineF(plot.DeviceX(s.x1), plot.DeviceY(s.y1), plot.DeviceX(s.x2), plot.DeviceY(s.y2));
  }
  linScale->colour = static_cast<uint32_t>(editor_.View.photo_box_colour);
  // The same rectangle as the plot, so the pixel positions stored above hold inside the overlay
  // too.
  linScale->setGeometry(plot.rect());
  linScale->show();
  linScale->raise();
  linScale->update();
  lblScale->move(static_cast<int>(std::lround(plot.DeviceX(line.label_left))),
                 static_cast<int>(std::lround(plot.DeviceY(line.label_top))));
  lblScale->setVisible(line.label_visible);
  // Raised after the line, so the line does not run across the text.
  lblScale->raise();
}

void ComplexFacePanel::MouseUp(int button, float x, float y) {
  if (button == kRightButton && editor_.View.photo_step < 3) {
    // Press and release at exactly the same point make a click, which sets the origin. Any
    // movement makes a drag, which counts as a scale once an origin is there.
    if (x == sngDragStartX && y == sngDragStartY)
      OriginClick(x, y);
    else if (editor_.View.photo_step >= 1)
      ScaleDrop(x, y);
  } else if (button != kRightButton && editor_.View.selected_face_box != 0 && box_started_) {
    // A press that started no box (the table full) has nothing to finish.
    box_started_ = false;
    // The flag is lowered before this call because FinishBox opens a menu, and a release arriving
    // meanwhile must not finish the same box twice.
    FinishBox(x, y);
  }
  editor_.Plotter->setCursor(Qt::ArrowCursor);
}

// Accepts an origin only at step 0 and while none is set. A click without movement at steps 1 or 2
// also comes here and changes nothing.
void ComplexFacePanel::OriginClick(float x, float y) {
  std::array<double, 2>& origin = editor_.View.unset_coordinates;
  if (editor_.View.photo_step != 0 || origin[0] != kNoOrigin)
    return;
  origin = {x, y};
  DrawCrosshair();
  editor_.View.photo_step = 1;
  if (lblScale->isVisible())
    HideScaleLine();
  imgCheck[1]->show();
}

// Draws the axes across the whole visible window. They are painted into the plot itself, not laid
// over it, so each Cls wipes them and RedrawPhoto has to draw them again.
void ComplexFacePanel::DrawCrosshair() {
  platform::PictureBox& plot = *editor_.Plotter;
  const std::array<double, 2>& origin = editor_.View.unset_coordinates;
  plot.Line(plot.ScaleLeft(), origin[1], plot.ScaleLeft() + plot.ScaleWidth(), origin[1], kBlue);
  plot.Line(origin[0], plot.ScaleTop(), origin[0], plot.ScaleTop() + plot.ScaleHeight(), kBlue);
  plot.Refresh();
}

void ComplexFacePanel::ScaleDrop(float x, float y) {
  // Lengths go in without sign, so the direction of the drag does not matter: from x = 350 back to
  // 100 gives 250. The result holds the new unit texts and the next step.
  const FaceScaleDrag drag = ApplyScaleDrag(
      editor_.chkLock->isChecked(), std::abs(x - sngDragStartX), std::abs(y - sngDragStartY),
      editor_.View.photo_step, BoxText(10), BoxText(12));
  SetBoxText(10, drag.units_x);
  SetBoxText(12, drag.units_y);
  editor_.View.photo_step = drag.step;
  // The zoom slider changes the size of the drawn photograph but not the plot's units, so moving
  // it after a scale is measured would make that scale no longer fit the picture.
  if (drag.disable_zoom_slider)
    Slider1->setEnabled(false);
  sngFaceDragMode = 0;
  if (drag.step == 3) {
    HideScaleLine();
    imgCheck[2]->show();
    editor_.cmdReset->show();
  }
}

// ---- Photograph ----

void ComplexFacePanel::cmdLoadPic_Click() {
  platform::FileDialogRequest request;
  request.title = "Load Pic";
  request.file_name = "*.bmp;*.gif;*.jpg";
  request.filter = "*.bmp;*.gif;*.jpg|*.bmp;*.gif;*.jpg";
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(&editor_, request);
  // A cancelled dialog or a name that is no regular file ends the load without a message, and the
  // present photograph stays.
  if (!chosen || chosen->empty() || !std::filesystem::is_regular_file(*chosen))
    return;
  QImageReader reader(platform::FromWindows1252(*chosen));
  const QImage picture = reader.read();
  if (picture.isNull()) {
    // The photograph on screen stays; a bad file must not blank the plot for good.
    platform::ShowMessageBox("Error While Loading Picture", "File Load Error");
    return;
  }
  // The stored photograph and its size change only now, after the read has succeeded.
  strPicFile = *chosen;
  photo_ = picture;
  lngPicWidth = picture.width();
  lngPicHeight = picture.height();
  // Cleared before the redraw, so the old photograph's axes are not drawn over the new one.
  editor_.View.unset_coordinates = {kNoOrigin, kNoOrigin};
  RedrawPhoto(1);
  platform::PictureBox& plot = *editor_.Plotter;
  plot.ScaleLeft(0);
  plot.ScaleTop(0);
  plot.ScaleWidth(lngPicWidth);
  plot.ScaleHeight(lngPicHeight);
  SetBoxText(10, "1.00");
  SetBoxText(12, "1.00");
  plot.Refresh();
}

// Paints the photograph fitted to the plot. With reset_zoom 1 the zoom goes back to 1x; with 0 the
// slider's zoom is applied.
void ComplexFacePanel::RedrawPhoto(uint8_t reset_zoom) {
  if (lngPicHeight == 0)
    return;
  platform::PictureBox& plot = *editor_.Plotter;
  // A scale value outside the signed 16-bit range ends the redraw before the plot is cleared, so
  // what is on it stays.
  for (double value : {plot.ScaleLeft(), plot.ScaleWidth(), plot.ScaleTop(), plot.ScaleHeight()})
    if (value < -32768 || value > 32767)
      return;
  plot.Cls();
  if (reset_zoom == 1)
    Slider1->setValue(10);
  // The units come from the fitted size and leave the zoom out of account.
  const FacePlotUnits units =
      FittedPhotoUnits(plot.width(), plot.height(), lngPicWidth, lngPicHeight);
  plot.ScaleLeft(0);
  plot.ScaleTop(0);
  plot.ScaleWidth(units.width);
  plot.ScaleHeight(units.height);
  double f = FittedPixelFactor(plot.width(), plot.height(), lngPicWidth, lngPicHeight);
  // Slider tenths to a factor: with a fitted factor of 0.5 and the slider at 25, f becomes 1.25,
  // and a picture 800 pixels wide is drawn 1000 wide.
  if (reset_zoom == 0)
    f *= Slider1->value() * 0.1;
  const QRect target(0, 0, static_cast<int>(std::lround(f * lngPicWidth)),
                     static_cast<int>(std::lround(f * lngPicHeight)));
  if (!target.isEmpty()) {
    QPainter& painter = plot.hDC();
    // The painter is the plot's own, so the clip is undone afterwards; otherwise it would also cut
    // off the crosshair and later drawing.
    painter.save();
    painter.setClipRect(target);
    // The pan is in picture pixels and grows with the zoom: 20 at f = 0.5 moves the picture 10
    // pixels. The clip stays at the unshifted rectangle, so what is pushed beyond it is cut off.
    painter.drawImage(QRect(static_cast<int>(std::lround(pan.x * f)),
                            static_cast<int>(std::lround(pan.y * f)), target.width(),
                            target.height()),
                      photo_);
    painter.restore();
  }
  if (editor_.View.unset_coordinates[0] != kNoOrigin)
    DrawCrosshair();
  plot.Refresh();
}

// Shows a part of the photograph across the whole plot. The plot's scale and the source rectangle
// take the same window, so a plot unit is one picture pixel: a window 200 wide on a 400 pixel plot
// draws 2 pixels per unit.
void ComplexFacePanel::ZoomPhoto(double factor, float centre_x, float centre_y) {
  platform::PictureBox& plot = *editor_.Plotter;
  const FaceZoom zoom =
      ZoomPhotoWindow(factor, centre_x, centre_y,
                      {plot.ScaleLeft(), plot.ScaleTop(), plot.ScaleWidth(), plot.ScaleHeight()},
                      lngPicWidth, lngPicHeight);
  if (zoom.changed) {
    plot.ScaleLeft(zoom.left);
    plot.ScaleTop(zoom.top);
    plot.ScaleWidth(zoom.width);
    plot.ScaleHeight(zoom.height);
    plot.Cls();
    QPainter& painter = plot.hDC();
    painter.drawImage(QRect(0, 0, plot.width(), plot.height()), photo_,
                      QRectF(zoom.left, zoom.top, zoom.width, zoom.height).toRect());
    plot.Refresh();
  }
  // The message comes last, so the plot already shows the final window while it is open.
  if (zoom.message == FaceZoomMessage::ZoomedInToMax)
    platform::ShowMessageBox("Zoomed in to max", "");
  else if (zoom.message == FaceZoomMessage::ZoomedOutToMax)
    platform::ShowMessageBox("Zoomed out to max", "");
}

void ComplexFacePanel::Slider1_Released() {
  // Cleared here as well, because RedrawPhoto returns before its own Cls when no photograph is
  // loaded.
  editor_.Plotter->Cls();
  RedrawPhoto(0);
}

void ComplexFacePanel::Slider2_Changed() {
  lblSensitivity->setText(QString::number(Slider2->value()));
}

void ComplexFacePanel::SliderColor_Click() {
  const uint32_t colour = FaceBoxColour(SliderColor->value());
  SetColourSwatch(shpColor, colour);
  // StartBox and DrawScaleLine read this colour for later boxes and lines; the outlines and the
  // line that already exist are recoloured directly below.
  editor_.View.photo_box_colour = static_cast<int32_t>(colour);
  for (int n = 1; n <= 100; ++n)
    shpBox[static_cast<std::size_t>(n)]->BorderColor(colour);
  linScale->colour = colour;
  linScale->update();
}

// The new pan is worked out from the present one and the place of the release. The redraw keeps
// the slider's zoom while chkAutoZoom is ticked and goes back to 1x otherwise.
void ComplexFacePanel::imgRocker_MouseUp(double x_twips, double y_twips) {
  pan = RockerPan(x_twips, y_twips, pan);
  RedrawPhoto(editor_.chkAutoZoom->isChecked() ? 0 : 1);
}

void ComplexFacePanel::ResetProcedure() {
  frmPlateScatCreate& e = editor_;
  e.View.photo_step = 0;
  e.cmdReset->hide();
  imgCheck[1]->hide();
  imgCheck[2]->hide();
  // The x entry alone marks the origin as unset, so the 0 in y has no meaning until the next
  // click.
  e.View.unset_coordinates = {kNoOrigin, 0};
  sngDragStartX = 0;
  sngDragStartY = 0;
}

void ComplexFacePanel::cmdReset_Click() {
  ResetProcedure();
  if (editor_.View.face_box_count > 0) {
    HideBoxes(editor_.View.face_box_count);
    HideScaleLine();
    // Only what the boxes wrote goes; rows that were there before them stay.
    RemoveBoxRows();
    // Zeroed after the outlines and rows are cleared, since both steps go by this count.
    editor_.View.face_box_count = 0;
  }
  // The origin is gone by now, so this redraw also removes the crosshair.
  RedrawPhoto(0);
  platform::ShowMessageBox("Resetting Complex-Face Procedure", "");
}

// The expanded plot is as large as the screen leaves room for: the window, frame included,
// stays on the screen it stands on.
void ComplexFacePanel::FitExpandedPlotOnScreen() {
  frmPlateScatCreate& e = editor_;
  platform::PictureBox& plot = *e.Plotter;
  const QScreen* screen = e.screen();
  if (screen == nullptr)
    return;
  const QRect room = screen->availableGeometry();
  const double aspect = kCollapsedHeightTwips / kCollapsedTwips;
  // The frame and the layout settle only once the window has taken its new size: the plot
  // is made smaller by what still stands out until the window fits, or the plot is back at
  // its collapsed size.
  for (int pass = 0; pass < 3; ++pass) {
    e.layout()->activate();
    // The width and height of the window frame, which resize does not include but which must fit
    // on the screen as well.
    const QSize frame = e.frameGeometry().size() - e.size();
    const QSize wanted = e.size().expandedTo(e.minimumSizeHint());
    e.resize(std::min(wanted.width(), room.width() - frame.width()),
             std::min(wanted.height(), room.height() - frame.height()));
    // Lets the window system apply the new size, so the frame geometry read next is the real one.
    QCoreApplication::processEvents();
    const int over_x = e.frameGeometry().width() - room.width();
    const int over_y = e.frameGeometry().height() - room.height();
    if ((over_x <= 0 && over_y <= 0) || plot.width() <= collapsed_size_.width())
      break;
    const int by_width = plot.width() - std::max(over_x, 0);
    // Turns an overhang in height into a plot width. For a 1000 by 670 plot standing out 67 pixels
    // below, 603 / 0.67 gives about 900, so the plot becomes 900 by 603.
    const int by_height =
        static_cast<int>(std::lround((plot.height() - std::max(over_y, 0)) / aspect));
    const int width = std::max(collapsed_size_.width(), std::min(by_width, by_height));
    plot.setFixedSize(width, static_cast<int>(std::lround(width * aspect)));
    e.SidePlot->setFixedSize(plot.size());
  }
  QRect placed = e.frameGeometry();
  // QRect::right is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a window
  // 1000 wide may start at 920 at most. The outer max wins if the window is still too large,
  // keeping its left edge on the screen.
  placed.moveLeft(
      std::max(room.left(), std::min(placed.left(), room.right() - placed.width() + 1)));
  placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height() + 1)));
  e.move(placed.topLeft());
}

// Switches the plot between its two sizes, then draws what the current mode shows, because both
// plots are cleared at the start.
void ComplexFacePanel::Label28_Click() {
  frmPlateScatCreate& e = editor_;
  platform::PictureBox& plot = *e.Plotter;
  e.Plotter->Cls();
  e.SidePlot->Cls();
  plot_expanded_ = !plot_expanded_;
  if (plot_expanded_) {
    Label28->setText("Collapse Plot");
    // Kept before any resizing. Collapsing here goes back to this size, and LeaveMode takes its
    // width.
    size_before_expand_ = e.size();
    // The plot's width follows from the window's: a window 1000 wide gives 732, and a height of
    // 732 * 3780 / 5640, rounded to 491.
    const int width = static_cast<int>(std::lround(e.width() * 0.732));
    plot.setFixedSize(
        width, static_cast<int>(std::lround(width * kCollapsedHeightTwips / kCollapsedTwips)));
    e.grdScat->hide();
    e.cmdImport->hide();
    e.SidePlot->setFixedSize(plot.size());
    FitExpandedPlotOnScreen();
  } else {
    Label28->setText("Expand Plot");
    plot.setFixedSize(collapsed_size_);
    e.grdScat->show();
    e.cmdImport->show();
    e.SidePlot->setFixedSize(plot.size());
  }
  QCoreApplication::processEvents();
  // Resized after the layout has taken the smaller plot into account, and not below the minimum
  // the layout now asks for.
  if (!plot_expanded_ && size_before_expand_.isValid()) {
    e.layout()->activate();
    e.resize(size_before_expand_.expandedTo(e.minimumSizeHint()));
    QCoreApplication::processEvents();
  }
  if (!e.SidePlot->isVisible() && e.ComplexFaceMode != 0) {
    // The photograph is drawn again at the new size with the zoom the user chose. The origin,
    // the scales and the boxes are held in the photograph's own units, so they stay on the
    // same points of it: the boxes only take their new places on the screen.
    RedrawPhoto(0);
    for (int n = 1; n <= e.View.face_box_count; ++n)
      PlaceBox(n);
  }
  if (e.View.view_3d_ready)
    e.RebuildOpenGL();
  // The photograph is handled above; in the normal mode the plan has to be drawn again after the
  // clearing.
  if (e.ComplexFaceMode == 0) {
    uint8_t count = e.CheckPlateScatterer();
    uint8_t flags = 255;
    if (count > 0)
      e.DrawCloseUp(count, flags);
  }
}

// Plates and wires measured on a picture come in as rows of the editor's grid while the
// scaler is shown over it.
void ComplexFacePanel::cmdPull_Click() {
  editor_.RunTableWriter([this] {
    // Set before the scaler is shown, so the request is in place from the moment it opens.
    MainMailbox().lblTemp.SetCaption(std::string(cmdPullScatFromImage));
    TheDimensionScaler().ShowDimensionScaler(editor_.lblTitle->text().toStdString());
  });
}

// Handles releases on the two labels and returns true, so the event goes no further. Everything
// else takes the default path.
bool ComplexFacePanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    if (watched == imgRocker) {
      imgRocker_MouseUp(at.x() * kRockerTwips / kRockerPixels,
                        at.y() * kRockerTwips / kRockerPixels);
      return true;
    }
    if (watched == Label28) {
      Label28_Click();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// The editor's plan routes its mouse here while the mode is on.
void frmPlateScatCreate::ComplexFaceMouseDown(int button, uint8_t, float x, float y) {
  // The unnamed uint8_t argument plays no part in this mode, here and in the two methods below.
  face_panel->MouseDown(button, x, y);
}
void frmPlateScatCreate::ComplexFaceMouseMove(int button, uint8_t, float x, float y) {
  face_panel->MouseMove(button, x, y);
}
void frmPlateScatCreate::ComplexFaceMouseUp(int button, uint8_t, float x, float y) {
  face_panel->MouseUp(button, x, y);
}

} // namespace tessaly
