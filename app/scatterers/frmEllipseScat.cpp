/*
 * Runs a fixed-size dialog whose numbered boxes serve two shapes, the ellipse and the wind
 * turbine. Choosing a shape relabels, shows, hides and refills the shared controls, then has
 * ArrangeRows close the gaps. Key presses and focus changes in the boxes pass through eventFilter,
 * which limits typing, hands unit letters to the length conversion and refreshes the height
 * readout. "Go" copies the box texts into a request and runs the generator twice: once against a
 * throwaway table to learn the outcome, then into the editor's table. The single window lives in
 * Slot(): hiding it keeps its contents, unloading it discards them.
 */
#include "scatterers/frmEllipseScat.h"

#include <cmath>
#include <functional>
#include <optional>

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/list_keys.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/units.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scatterers/ellipse_preset.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/preset_sketches.h"
#include "scatterers/wind_turbine_preset.h"
#include "services/entry_numbers.h"
#include "services/frmMessage.h"
#include "services/mailbox.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr const char* kCaption = "Approximate Elliptical Scatterer";
constexpr const char* kLabel1Plan =
    "     Origin  -   X:                                           Y:";
constexpr const char* kLabel1Cylinder =
    "     Origin  -   Z:                                           X:";
constexpr double kDegToRad = 0.017453292519943278;

// The guarded pointer turns null by itself when the window is destroyed, so a window deleted by
// any route counts as not loaded and the next EllipseScatWindow call makes a new one.
QPointer<frmEllipseScat>& Slot() {
  static QPointer<frmEllipseScat> window;
  return window;
}

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

// Unit codes outside 0 to 2 give an empty word, which leaves the unit labels blank rather than
// failing.
std::string UnitWord(int units) {
  switch (units) {
  case 0:
    return "ft";
  case 1:
    return "m";
  case 2:
    return "nmi";
  default:
    return "";
  }
}

// The wind turbine, turned by the scenario's course array and flight as the boxes ask.
PresetRun AppendWindTurbinePlates(const WindTurbineRequest& request, const PresetTable& table,
                                  int start_row) {
  // The site is read from the shared state at every call, not stored with the request, so the
  // trial run and the real run of "Go" each take the scenario as it stands at that moment.
  const SharedState& shared = Shared();
  TurbineSite site;
  site.navaid_type = shared.udtScenario.NavaidType;
  site.course_array_x = static_cast<float>(shared.udtScenario.CourseArrayX);
  site.course_array_y = static_cast<float>(shared.udtScenario.CourseArrayY);
  site.run_type = shared.udtRunSettings.bytRunType;
  site.flight_azimuth = shared.udtRunSettings.dblFlightAzimuth;
  return AppendWindTurbine(request, site, table, start_row);
}

} // namespace

// The window has no parent, so nothing deletes it with another window; it lasts until
// UnloadEllipseScat. The returned reference must not be kept across an unload.
frmEllipseScat& EllipseScatWindow() {
  if (!Slot())
    Slot() = new frmEllipseScat();
  return *Slot();
}

bool EllipseScatLoaded() { return !Slot().isNull(); }

void UnloadEllipseScat() {
  if (frmEllipseScat* window = Slot()) {
    // The slot is emptied before the deletion is queued. From here on the window counts as
    // unloaded, and a call to EllipseScatWindow before the event loop runs the deletion makes a
    // fresh one instead of returning the dying one.
    Slot() = nullptr;
    window->hide();
    // Deletion has to wait for the event loop, because this function is also reached from the
    // window's own handlers (Escape in a box, reject), which still have to return through the
    // object.
    window->deleteLater();
  }
}

frmEllipseScat::frmEllipseScat() {
  setObjectName("frmEllipseScat");
  setWindowTitle(kCaption);
  // The controls must exist first: Form_Load and the click handlers it calls use the control
  // pointers without checking them.
  BuildControls();
  Form_Load();
}

// Creates every control once, for both shapes. The x positions set here are final for the rows of
// boxes, while ArrangeRows later moves those rows vertically according to which are shown.
void frmEllipseScat::BuildControls() {
  setFixedSize(640, 470);
  const auto label = [this](const char* name, const char* caption, int x, int y, int w) {
    auto* made = new QLabel(caption, this);
    made->setObjectName(name);
    made->setGeometry(x, y, w, 20);
    return made;
  };
  lblChoose = label("lblChoose", "Choose Scatterer to Create", 10, 8, 200);
  optEllipse = new QRadioButton("Ellipse", this);
  optEllipse->setObjectName("optEllipse");
  optEllipse->setGeometry(10, 30, 90, 20);
  optEllipse->setChecked(true);
  optWindmill = new QRadioButton(" Windmill", this);
  optWindmill->setObjectName("optWindmill");
  optWindmill->setGeometry(110, 30, 100, 20);

  // Lines of captions and boxes; the captions hold blanks that leave room for the boxes.
  constexpr int kBoxA = 120;
  constexpr int kCaptionB = 230;
  constexpr int kBoxB = 300;
  // The order of these calls is also the order in which Tab and Enter walk through the boxes,
  // since Qt chains focus by creation order. It follows the rows on screen, not the indices: 0, 1,
  // 2, 3, 15, 16, 17, 18, 4, 5 and so on.
  const auto box = [this](int index, int x, int y) {
    auto* made = new QLineEdit(this);
    made->setObjectName(QString("txtInData(%1)").arg(index));
    made->setGeometry(x, y, 60, 20);
    made->installEventFilter(this);
    txtInData[static_cast<size_t>(index)] = made;
  };
  const auto unit = [this](QLabel*& slot, const QString& name, const char* caption, int x, int y) {
    slot = new QLabel(caption, this);
    slot->setObjectName(name);
    slot->setGeometry(x, y, 40, 20);
  };
  const auto unit_label = [&](int index, int x, int y) {
    unit(lblUnit[static_cast<size_t>(index)], QString("lblUnit(%1)").arg(index), "", x, y);
  };
  const auto deg_label = [&](int index, const char* caption, int x, int y) {
    unit(Label16[static_cast<size_t>(index)], QString("Label16(%1)").arg(index), caption, x, y);
  };
  int y = 60;
  // The long captions run underneath their boxes, so each must be created before them: of two
  // overlapping siblings, Qt draws the later one on top.
  Label1 = label("Label1", kLabel1Plan, 10, y, 300);
  // The unit labels are not numbered like the boxes: box 1 has unit 2 beside it, and box 2 in the
  // next row has unit 1. ArrangeRows repeats this pairing, so a change here must be made there
  // too.
  box(0, kBoxA, y), unit_label(0, kBoxA + 64, y), box(1, kBoxB, y), unit_label(2, kBoxB + 64, y);
  y += 26;
  Label2 = label("Label2", "     Axis     -   A:                                           B:", 10,
                 y, 300);
  box(2, kBoxA, y), unit_label(1, kBoxA + 64, y), box(3, kBoxB, y), unit_label(3, kBoxB + 64, y);
  y += 26;
  lblOrigin2 = label("lblOrigin2",
                     "   Origin  -   X2:                                          Y2:", 10, y, 300);
  box(15, kBoxA, y), unit_label(10, kBoxA + 64, y), box(16, kBoxB, y), unit_label(8, kBoxB + 64, y);
  y += 26;
  lblAxis2 = label("lblAxis2",
                   "   Axis     -   A2:                                          B2:", 10, y, 300);
  box(17, kBoxA, y), unit_label(11, kBoxA + 64, y), box(18, kBoxB, y), unit_label(9, kBoxB + 64, y);
  y += 26;
  Label6 =
      label("Label6", "Angles -   Start:                                      Stop:", 10, y, 300);
  box(4, kBoxA, y), deg_label(0, "deg", kBoxA + 64, y), box(5, kBoxB, y);
  Label19 = label("Label19", "deg", kBoxB + 64, y, 40);
  y += 26;
  Label13 = label("Label13", "Rotation Angle:  ", 10, y, 110);
  box(6, kBoxA, y), deg_label(1, "deg", kBoxA + 64, y);
  Label28 = label("Label28", "Nac. Len:", kCaptionB, y, 70);
  box(11, kBoxB, y), deg_label(2, "", kBoxB + 64, y);
  y += 26;
  Label14 = label("Label14", "No. of Segs:   ", 10, y, 110);
  box(7, kBoxA, y);
  Label29 = label("Label29", "Rot. Ang:", kCaptionB, y, 70);
  box(12, kBoxB, y), deg_label(3, "deg", kBoxB + 64, y);
  y += 26;
  Label15 = label("Label15", "Base Elevation:", 10, y, 110);
  box(8, kBoxA, y), unit_label(5, kBoxA + 64, y);
  Label30 = label("Label30", "X Offset:", kCaptionB, y, 70);
  box(13, kBoxB, y), deg_label(4, "", kBoxB + 64, y);
  y += 26;
  Label17 = label("Label17", "Plate Height:", 10, y, 110);
  box(9, kBoxA, y), unit_label(4, kBoxA + 64, y);
  // The readout stands clear of the unit before it, in the column of the right-hand captions.
  lblVertHeight = label("lblVertHeight", "(Vert. Height= 0.00)", kCaptionB, y, 180);
  // This caption, with box 14, stands one row lower, level with "Plate Tilt"; y itself moves on
  // only afterwards. ArrangeRows likewise treats the two as one row.
  Label31 = label("Label31", "Y Offset:", kCaptionB, y + 26, 70);
  box(14, kBoxB, y + 26), deg_label(5, "", kBoxB + 64, y + 26);
  y += 26;
  Label18 = label("Label18", "Plate Tilt:", 10, y, 110);
  box(10, kBoxA, y), unit_label(6, kBoxA + 64, y);
  lblUnit[6]->setText("deg");
  // Label 7 has no place in any row. It is made and hidden so that every entry of lblUnit points
  // to a label.
  unit_label(7, 0, 0);
  lblUnit[7]->hide();
  y += 34;
  const auto check = [this](const char* name, const char* caption, int x, int cy, int w) {
    auto* made = new QCheckBox(caption, this);
    made->setObjectName(name);
    made->setGeometry(x, cy, w, 20);
    return made;
  };
  Check1 = check("Check1", "Make Horizontal Cylinder (Axis of Cylinder is parallel to Y Axis)", 10,
                 y, 420);
  chkOutside = check("chkOutside", "Illuminate Outside", 10, y + 24, 200);
  chkUseBothSides = check("chkUseBothSides", "Height is vert. regardless of tilt", 10, y + 48, 300);
  chkFaceParallel = check("chkFaceParallel", "Parallel to Flight", 220, y + 24, 200);
  chkCylBase = check("chkCylBase", "Use Cylindrical Base", 220, y + 48, 200);
  chkOutside->setChecked(true);
  chkUseBothSides->setChecked(true);
  chkCylBase->setChecked(true);
  chkUseBothSides->hide();
  chkFaceParallel->hide();
  chkCylBase->hide();
  lblWMDefault = label("lblWMDefault",
                       "Default values based on worst-case version of Vestas V90-3.0 MW Wind "
                       "Turbine",
                       10, y + 74, 560);
  for (int i = 0; i < 3; ++i) {
    auto* line = new QFrame(this);
    line->setObjectName(QString("linDivide(%1)").arg(i));
    line->setFrameShape(QFrame::HLine);
    // The height on the window is only a placeholder; ArrangeRows places a divider once its row
    // and the line itself are shown.
    line->setGeometry(10, 0, 380, 4);
    linDivide[static_cast<size_t>(i)] = line;
  }
  imgEllipse = new EllipseSketch(this);
  imgEllipse->setObjectName("imgEllipse");
  // Both sketches occupy the same corner, so each shape's click handler shows one and hides the
  // other.
  imgEllipse->setGeometry(410, 10, 200, 130);
  Picture1 = new TurbineSketch(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(410, 10, 220, 225);

  cmdGo = new QPushButton("Go", this);
  cmdGo->setObjectName("cmdGo");
  cmdGo->setGeometry(440, 420, 80, 28);
  Command1 = new QPushButton("Cancel", this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(535, 420, 80, 28);
  // QDialog would otherwise let Enter press one of these buttons. In the boxes Enter means "next
  // box", so neither button may take it.
  cmdGo->setAutoDefault(false);
  Command1->setAutoDefault(false);

  // Indexed by box number, like txtInData. At load the ellipse keeps these texts, whereas a later
  // click on "Ellipse" writes those of kReset: box 7 starts at 2 but becomes 4 after a click.
  static constexpr const char* kInitial[19] = {"0",   "0", "0", "0", "0", "360", "0",
                                               "2",   "0", "0", "0", "0", "0",   "0.0",
                                               "0.0", "0", "0", "0", "0"};
  for (size_t i = 0; i < txtInData.size(); ++i)
    txtInData[i]->setText(kInitial[i]);

  // The clicked signal comes from the user's click, not from setChecked. Code that changes a
  // button or check box itself therefore has to call the matching handler, as Form_Load does for
  // the wind turbine.
  connect(optEllipse, &QRadioButton::clicked, this, [this] { optEllipse_Click(); });
  connect(optWindmill, &QRadioButton::clicked, this, [this] { optWindmill_Click(); });
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(chkOutside, &QCheckBox::clicked, this, [this] { chkOutside_Click(); });
  connect(chkFaceParallel, &QCheckBox::clicked, this, [this] { chkFaceParallel_Click(); });
  connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// Runs once per window, from the constructor. The choice of shapes allowed by the navaid type is
// made here, so a hidden and reshown window keeps it until it is unloaded and made again.
void frmEllipseScat::Form_Load() {
  const SharedState& shared = Shared();
  Picture1->hide();
  const QString unit = Text(UnitWord(shared.udtRunSettings.bytDistUnits));
  // Labels 6 and 7 are left out: 6 stands beside the tilt and keeps "deg", and 7 is never shown.
  for (int i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11})
    lblUnit[static_cast<size_t>(i)]->setText(unit);
  const int navaid = shared.udtScenario.NavaidType;
  // For these two navaid types only the wind turbine can be chosen. Checking its radio button
  // unchecks "Ellipse", so the test at the end of this function then fails and the ellipse
  // captions are not applied.
  if (navaid == 2 || navaid == 3) {
    optEllipse->setEnabled(false);
    optWindmill->setChecked(true);
    optWindmill_Click();
    chkUseBothSides->setChecked(true);
  } else {
    chkUseBothSides->setText("Height is vert. regardless of tilt");
    chkUseBothSides->show();
    optEllipse->setEnabled(true);
    optWindmill->setEnabled(true);
    chkUseBothSides->setChecked(false);
    // The layout of a click on "Ellipse", keeping the initial texts of the boxes.
    const std::array<QString, 19> initial = [this] {
      std::array<QString, 19> texts;
      for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = txtInData[i]->text();
      return texts;
    }();
    // This handler overwrites boxes 0 to 10, so the saved texts are put back after it. Box 7, for
    // example, goes from 2 to 4 and back to 2.
    optEllipse_Click();
    for (size_t i = 0; i < initial.size(); ++i)
      txtInData[i]->setText(initial[i]);
  }
  if (optEllipse->isChecked())
    Check1_Click();
}

// Undoes what the wind turbine layout changed and resets the boxes. It relies on every control the
// other handler hides, relabels or disables being dealt with here or in Check1_Click.
void frmEllipseScat::optEllipse_Click() {
  for (QWidget* shown : {static_cast<QWidget*>(Check1), imgEllipse, static_cast<QWidget*>(Label1),
                         static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label6),
                         static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label15),
                         static_cast<QWidget*>(Label17), static_cast<QWidget*>(Label18),
                         static_cast<QWidget*>(Label19), static_cast<QWidget*>(lblOrigin2),
                         static_cast<QWidget*>(lblAxis2), static_cast<QWidget*>(lblVertHeight)})
    shown->show();
  for (int i = 8; i <= 11; ++i)
    lblUnit[static_cast<size_t>(i)]->show();
  for (int i = 15; i <= 18; ++i)
    txtInData[static_cast<size_t>(i)]->show();
  for (QWidget* hidden : {Picture1, static_cast<QWidget*>(Label28), static_cast<QWidget*>(Label29),
                          static_cast<QWidget*>(Label30), static_cast<QWidget*>(Label31),
                          static_cast<QWidget*>(chkCylBase), static_cast<QWidget*>(lblWMDefault)})
    hidden->hide();
  for (int i = 2; i <= 5; ++i)
    Label16[static_cast<size_t>(i)]->hide();
  for (int i = 11; i <= 14; ++i)
    txtInData[static_cast<size_t>(i)]->hide();
  for (QFrame* line : linDivide)
    line->hide();
  const int units = Shared().udtRunSettings.bytDistUnits;
  if (units == 0 || units == 1) {
    Label1->setText(kLabel1Plan);
    Label2->setText("     Axis     -   A:                                           B:");
    Label6->setText("Angles -   Start:                                      Stop:");
    Label13->setText("Rotation Angle:  ");
    Label14->setText("No. of Segs:   ");
    Label15->setText("Base Elevation:");
    Label17->setText("Plate Height:");
    Label18->setText("Plate Tilt:");
    for (QLabel* deg : {Label16[0], Label16[1], Label19})
      deg->setText("deg");
    // Box 5 needs showing again because the wind turbine layout hides it unless the unit is feet.
    for (int i : {1, 3, 5, 10})
      txtInData[static_cast<size_t>(i)]->show();
    for (int i : {2, 3, 6})
      lblUnit[static_cast<size_t>(i)]->show();
    chkOutside->show();
    chkOutside->setChecked(true);
    chkOutside->setText("Illuminate Outside");
    chkFaceParallel->hide();
    for (int i = 0; i <= 4; ++i)
      lblUnit[static_cast<size_t>(i)]->setText(units == 0 ? "ft" : "m");
    chkUseBothSides->setText("Height is vertical regardless of angle");
    chkUseBothSides->setVisible(units == 0);
  }
  static constexpr const char* kReset[11] = {"0", "0", "0", "0", "0", "360",
                                             "0", "4", "0", "0", "0"};
  // Only boxes 0 to 10 are reset. The second origin and axes, boxes 15 to 18, keep what was typed
  // before the switch.
  for (size_t i = 0; i < 11; ++i)
    txtInData[i]->setText(kReset[i]);
  // The captions above were written for the upright shape. If the cylinder box is still ticked,
  // this call puts the cylinder's captions back and disables the tilt box, so it must come after
  // them.
  if (optEllipse->isChecked())
    Check1_Click();
  // Comes after all showing, hiding and relabelling: the layout skips rows whose caption is hidden
  // and sizes the check boxes from their current captions.
  ArrangeRows();
}

void frmEllipseScat::optWindmill_Click() {
  // Check1_Click may have left this box disabled for the horizontal cylinder.
  txtInData[10]->setEnabled(true); // revolutions per minute here
  for (QWidget* hidden : {static_cast<QWidget*>(Check1), imgEllipse, static_cast<QWidget*>(Label19),
                          static_cast<QWidget*>(lblOrigin2), static_cast<QWidget*>(lblAxis2),
                          static_cast<QWidget*>(lblUnit[6]), static_cast<QWidget*>(lblVertHeight)})
    hidden->hide();
  for (int i = 8; i <= 11; ++i)
    lblUnit[static_cast<size_t>(i)]->hide();
  for (int i = 15; i <= 18; ++i)
    txtInData[static_cast<size_t>(i)]->hide();
  // Unit code 0 selects the feet captions and defaults; every other code gets the metre set.
  const bool feet = Shared().udtRunSettings.bytDistUnits == 0;
  for (QWidget* shown : {Picture1, static_cast<QWidget*>(Label28), static_cast<QWidget*>(Label29),
                         static_cast<QWidget*>(Label30), static_cast<QWidget*>(Label31),
                         static_cast<QWidget*>(lblUnit[2]), static_cast<QWidget*>(lblUnit[3]),
                         static_cast<QWidget*>(lblWMDefault)})
    shown->show();
  for (int i = 2; i <= 5; ++i)
    Label16[static_cast<size_t>(i)]->show();
  for (int i : {1, 3, 10, 11, 12, 13, 14})
    txtInData[static_cast<size_t>(i)]->show();
  txtInData[5]->setVisible(feet);
  for (QFrame* line : linDivide)
    line->show();
  // The ellipse leaves 360 in this box. It is the heading here and is hidden when the unit is not
  // feet, yet "Go" reads boxes by index whether shown or not, so it has to be cleared.
  txtInData[5]->setText("0");
  chkCylBase->show();
  chkUseBothSides->show();
  chkUseBothSides->setChecked(true);
  chkUseBothSides->setText("Draw Both Sides of Rotor Blades");
  chkOutside->show();
  chkOutside->setChecked(false);
  chkOutside->setText("Facing Array");
  chkFaceParallel->show();
  chkFaceParallel->setChecked(false);
  chkFaceParallel->setText("Parallel to Flight Path");
  const int run_type = Shared().udtRunSettings.bytRunType;
  // The flight direction can be chosen only for run types 1 and 2. The box was unticked just
  // before, so a disabled box never stays ticked from an earlier run type.
  chkFaceParallel->setEnabled(run_type == 1 || run_type == 2);

  // The captions give the shared boxes new meanings: 0 height, 1 base elevation, 2 base width, 3
  // base offset, 4 top width, 5 heading, 6 radius, 7 number of blades, 8 blade length, 9 blade
  // width, 10 turning rate.
  Label1->setText("Height                                            Base Elev:");
  Label2->setText("Base Width                                     Base Ofst:");
  Label6->setText(feet ? "Top Width                                        Heading:" : "Top Width");
  Label13->setText(feet ? "Nacelle-Radius" : "Radius");
  Label14->setText("# of Blades");
  Label15->setText("Blade Length");
  Label17->setText("Blade Width");
  Label18->setText("Rev/min");
  const char* unit = feet ? "ft" : "m";
  // Labels 0 and 1 stand beside angles in the ellipse layout but beside lengths here, so they
  // change from "deg" to the length unit. Label 3 belongs to the rotation angle and stays in
  // degrees.
  for (int i : {0, 1, 2, 4, 5})
    Label16[static_cast<size_t>(i)]->setText(unit);
  Label16[3]->setText("deg");
  for (int i : {2, 3, 4})
    lblUnit[static_cast<size_t>(i)]->setText(unit);
  ArrangeRows();

  struct Default {
    int box;
    const char* feet;
    const char* other;
  };
  static constexpr Default kDefaults[] = {{0, "344.5", "105"}, {2, "22.6", "6.9"}, {3, "0", "0.0"},
                                          {4, "14.1", "4.3"},  {6, "7.5", "2.3"},  {7, "3", "3"},
                                          {8, "148", "45"},    {9, "14.3", "4.4"}, {10, "0", "0"},
                                          {11, "41.3", "12.6"}};
  // The two columns are rounded separately, not converted at run time: 344.5 ft is 105.0 m, and
  // 22.6 ft is 6.89 m, listed as 6.9. Boxes 1, 12, 13 and 14 are not in the list and keep their
  // texts.
  for (const Default& value : kDefaults)
    txtInData[static_cast<size_t>(value.box)]->setText(feet ? value.feet : value.other);
}

void frmEllipseScat::Check1_Click() {
  const bool cylinder = Check1->isChecked();
  Label1->setText(cylinder ? kLabel1Cylinder : kLabel1Plan);
  if (!optEllipse->isChecked())
    return;
  // The cylinder's strips run along Y from box 8 to box 9 and take their tilt from the
  // section: the captions say what the boxes hold, and the tilt box takes nothing.
  Label15->setText(cylinder ? "Start Y:" : "Base Elevation:");
  Label17->setText(cylinder ? "End Y:" : "Plate Height:");
  txtInData[10]->setEnabled(!cylinder);
  lblVertHeight->setVisible(!cylinder);
}

// Together with chkFaceParallel_Click this keeps at most one of the two boxes ticked; both may be
// off. The latest click wins, and since setChecked sends no clicked signal, the two handlers do
// not set each other off.
void frmEllipseScat::chkOutside_Click() {
  if (chkOutside->isChecked() && chkFaceParallel->isChecked())
    chkFaceParallel->setChecked(false);
}

void frmEllipseScat::chkFaceParallel_Click() {
  if (chkFaceParallel->isChecked() && chkOutside->isChecked())
    chkOutside->setChecked(false);
}

// Only hides, so the typed values are still there when the window is shown again, unlike reject,
// which unloads it.
void frmEllipseScat::Command1_Click() { hide(); }

void frmEllipseScat::reject() { UnloadEllipseScat(); }

std::string frmEllipseScat::BoxText(int index) const {
  return platform::ToWindows1252(txtInData[static_cast<size_t>(index)]->text());
}

// The plates take box 9 as the height along the slope, so vertical = slope height * cos(tilt).
// With chkUseBothSides unticked, 10 at a tilt of 60 degrees reads 5.000 and the box stays as
// typed. With it ticked, 10 is the vertical height: the box becomes 20.000 and the readout shows
// 10.
void frmEllipseScat::ShowVerticalHeight() {
  if (!optEllipse->isChecked())
    return;
  const std::string height_text = BoxText(9);
  const std::string tilt_text = BoxText(10);
  const std::optional<double> height = TryReadLocaleNumber(height_text);
  const std::optional<double> tilt = TryReadLocaleNumber(tilt_text);
  std::string value;
  if (height) {
    // An unreadable tilt gives a cosine of 0, which makes the tilt unusable below and keeps it out
    // of the division.
    const double cosine = tilt ? std::cos(*tilt * kDegToRad) : 0;
    // With a height or tilt of 0 there is nothing to convert, so the typed text is shown as it
    // stands, without being reformatted.
    const bool usable = *height != 0 && tilt && *tilt != 0 && cosine != 0;
    if (!chkUseBothSides->isChecked()) {
      value = usable ? FormatWithPattern(*height * cosine, "#####0.000") : height_text;
    } else {
      // The box shows the slant height written from the typed vertical height: derive it
      // from that typed height again, so leaving the box twice changes nothing.
      const bool written_here = !slant_height_.empty() && height_text == slant_height_;
      // The comparison is by text: once the user edits the box it no longer matches the written
      // slope height, and its content counts as a newly typed vertical height.
      const std::string vertical = written_here ? vertical_height_ : height_text;
      value = vertical;
      const std::optional<double> typed = TryReadLocaleNumber(vertical);
      if (usable && typed) {
        // Both are stored as text, so the typed height can later be shown or restored exactly as
        // entered. In the example above they hold "10" and "20.000".
        vertical_height_ = vertical;
        slant_height_ = FormatWithPattern(*typed / cosine, "#####0.000");
        txtInData[9]->setText(Text(slant_height_));
      } else if (written_here && typed) {
        // The tilt has gone back to 0 or become unreadable while the box still shows a derived
        // value, so the typed height returns: 20.000 becomes 10 again. Clearing the slope text
        // makes the next visit treat the box as typed.
        txtInData[9]->setText(Text(vertical));
        slant_height_.clear();
      }
    }
  }
  // When the height cannot be read as a number, the value is still empty and the readout shows
  // nothing after the equals sign.
  lblVertHeight->setText(Text("(Vert. Height=" + value + ")"));
  lblVertHeight->repaint();
}

// Can run many times on the same text, because Qt also reports lost focus when the whole window
// loses activation. Each step must therefore leave an already processed box unchanged.
void frmEllipseScat::BoxLostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<size_t>(index)];
  // Validate: the separator the locale does not use becomes the one it does.
  QString text = box->text();
  // Neither sign can serve as a thousands separator: where the point is the decimal sign, 1,250
  // becomes 1.250.
  if (DecimalIsPoint())
    text.replace(',', '.');
  else
    text.replace('.', ',');
  if (text.trimmed().isEmpty())
    text = "0.0";
  // Writing only on a real change matters, since setText clears the box's undo history.
  if (text != box->text())
    box->setText(text);
  // The readout follows the plate height as well as the tilt.
  if (index == 9 || index == 10)
    ShowVerticalHeight();
}

// Called for the keys F, M and N. The letter goes after the whole text, wherever the cursor
// stands, and ConvertLengthText rewrites the string in place: typing m after 10 passes it "10m"
// with the current unit code.
void frmEllipseScat::BoxKeyDown(int index, const QString& letter) {
  QLineEdit* box = txtInData[static_cast<size_t>(index)];
  std::string text = platform::ToWindows1252(box->text() + letter);
  try {
    ConvertLengthText(text, Shared().udtRunSettings.bytDistUnits);
  } catch (const std::exception&) {
    // A text that cannot be converted stays as it was, without the letter, and the focus stays in
    // the box.
    return;
  }
  // The result has to be in the box before the focus moves, because losing the focus runs
  // BoxLostFocus, which reads it and may derive the height readout from it.
  box->setText(Text(text));
  focusNextChild();
}

// Watches the boxes only. Returning true swallows an event; returning false lets the box handle it
// as well, which focus events need for the cursor and highlighting to work.
bool frmEllipseScat::eventFilter(QObject* watched, QEvent* event) {
  int index = -1;
  for (size_t i = 0; i < txtInData.size(); ++i)
    if (watched == txtInData[i])
      index = static_cast<int>(i);
  if (index < 0)
    return QDialog::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::FocusIn:
    txtInData[static_cast<size_t>(index)]->selectAll();
    return false;
  case QEvent::FocusOut:
    BoxLostFocus(index);
    return false;
  case QEvent::KeyPress: {
    auto* key = static_cast<QKeyEvent*>(event);
    // The box's own editing keys (select all, copy, cut, paste, undo) work as in any box:
    // a value typed over a selection replaces it.
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
          QKeySequence::Undo, QKeySequence::Redo})
      if (key->matches(editing))
        return false;
    // The shortcuts had to be let through first, since Ctrl+V carries a control character that the
    // test at the end would drop. The letters are matched by key, so upper and lower case act
    // alike.
    switch (key->key()) {
    case Qt::Key_F:
      BoxKeyDown(index, "f");
      return true;
    case Qt::Key_M:
      BoxKeyDown(index, "m");
      return true;
    case Qt::Key_N:
      BoxKeyDown(index, "n");
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      focusNextChild();
      return true;
    // After this call the window is hidden and its deletion queued, but the object still exists,
    // so the filter can return normally.
    case Qt::Key_Escape:
      UnloadEllipseScat();
      return true;
    // These keys carry no text or a control character, so the character test below would swallow
    // them; they are passed on by name.
    case Qt::Key_Backspace:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      break;
    }
    const QString typed = key->text();
    // Codes 44 to 57 are the comma, minus, point, slash and the digits. Plus signs and exponents
    // cannot be typed, but pasted text skips this test, so a box may still hold something that is
    // not a number.
    const bool allowed = typed.size() == 1 && typed[0].unicode() >= 44 && typed[0].unicode() <= 57;
    return !allowed;
  }
  default:
    return false;
  }
}

void frmEllipseScat::cmdGo_Click() {
  // The guarded pointer is also null once the editor has been destroyed, so this covers both a
  // window that was never given an editor and one that outlived it.
  if (!editor_)
    return;
  const SharedState& shared = Shared();
  // Holds the chosen generator with its request copied in, so the trial run and the real run work
  // from the same box texts.
  std::function<PresetRun(const PresetTable&, int)> run_from;
  if (optEllipse->isChecked()) {
    EllipseRequest request;
    // The state of chkUseBothSides is not part of the ellipse request. It acts only through box 9,
    // where ShowVerticalHeight has written the slope height.
    for (size_t i = 0; i < request.boxes.size(); ++i)
      request.boxes[i] = BoxText(static_cast<int>(i));
    request.horizontal_cylinder = Check1->isChecked();
    request.illuminate_outside = chkOutside->isChecked();
    run_from = [request](const PresetTable& table, int row) {
      return RunEllipsePreset(request, table, row);
    };
  } else {
    WindTurbineRequest request;
    for (size_t i = 0; i < request.boxes.size(); ++i)
      request.boxes[i] = BoxText(static_cast<int>(i));
    request.parallel_to_flight = chkFaceParallel->isChecked();
    request.facing_array = chkOutside->isChecked();
    request.cylindrical_base = chkCylBase->isChecked();
    request.both_sides = chkUseBothSides->isChecked();
    run_from = [request](const PresetTable& table, int row) {
      return AppendWindTurbinePlates(request, table, row);
    };
  }
  // A run into a table of its own first: its refusal, and the rows the shape takes, before a
  // cell of the editor's table changes.
  const PresetTable scratch{
      {[](int, int) { return std::string(); }, [](int, int, const std::string&) {}},
      shared.udtScenario.NavaidType,
      shared.udtRunSettings.bytDistUnits};
  // The scratch table reads as empty everywhere and ignores what is written, so this run only
  // yields the refusal and the counts. It uses the same navaid type and unit as the real table, so
  // that both runs calculate alike.
  PresetRun run = run_from(scratch, 1);
  if (run.refusal.empty()) {
    const PresetTable table{editor_->Cells(), shared.udtScenario.NavaidType,
                            shared.udtRunSettings.bytDistUnits};
    // Counts every plate of the shape, including those that did not fit: 100 written and 20
    // dropped means 120 rows are wanted.
    const int rows_needed = run.written + run.dropped;
    const int start = PresetStartRow(table, editor_->grdScat->Row(), rows_needed);
    if (start > kLastPresetRow)
      run.refusal = "Rows 1 to " + std::to_string(kLastPresetRow) +
                    " are in use: there is no row left for the plates. Nothing was written.";
    else
      run = run_from(table, start);
  }
  // Covers a refusal from the trial, from the search for a free row or from the real run. The
  // window stays open with its values, so the user can correct them and try again.
  if (!run.refusal.empty()) {
    platform::ShowMessageBox(run.refusal, kCaption, platform::MessageBoxIcon::Exclamation);
    return;
  }
  // Not a refusal: the rows that fitted are already in the editor's table. The count comes from
  // the real run, which may drop more than the trial did because it can start further down.
  if (run.dropped > 0) {
    MainMailbox().lblTemp.SetCaption("There were more than 100 plates");
    MessageForm().UpdateMessage();
    // All buttons are hidden before the single OK button is shown; the other way round, the
    // message would have no button to close it.
    MessageForm().HideAllButtons();
    MessageForm().cmdOKMid->show();
    ShowMessageModal();
  }
  hide();
}

} // namespace tessaly
