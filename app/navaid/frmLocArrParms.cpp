/*
 * Builds and runs a modal dialog whose boxes are addressed by a fixed index, and that index ties
 * together layout, loading, choosing and storing. The constructor makes the controls, copies the
 * record fields that a choice can alter, and only then fills the boxes, because filling already
 * writes to the record. Picking from the drop list changes the shared scenario record at once,
 * while typed numbers stay in their boxes until OK parses them. Leaving through reject() writes
 * the copied fields back, so that copy must cover whatever the choice methods change.
 */
#include "navaid/frmLocArrParms.h"

#include <algorithm>
#include <optional>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/frmElements.h"
#include "navaid/frmLocArrayEdit.h"
#include "navaid/frmTACANEdit.h"
#include "navaid/loc_placement.h"
#include "navaid/navaid_editors.h"
#include "panel/panel_link.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/catalogue_lookup.h"
#include "services/entry_numbers.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

// Caps the height of the drop list: 12 entries give a list 8 boxes high, while 3 entries give one
// only 3 boxes high.
constexpr int kVisibleListEntries = 8;

// The clearance carrier sits 4 kHz below the course carrier by default.
float DefaultClearanceFrequency(const ScenarioRecord& scenario) {
  // A navaid frequency of 110.300 gives 110.296, to within float precision.
  return scenario.NavaidFrequencyMHz - 0.004f;
}

// The parent owns the button under Qt's rules, so callers keep the plain pointer and never delete
// it.
QToolButton* Tool(QWidget* parent, const QString& name, const char* text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  return button;
}

} // namespace

frmLocArrParms::frmLocArrParms(QWidget* parent) : QDialog(parent) {
  setObjectName("frmLocArrParms");
  setWindowTitle("Localizer Parameters");
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  BuildControls();
  ScenarioRecord& scenario = Shared().udtScenario;
  // Must run before FillLocalizerParams, which reaches ApplyCaptureEffect and so overwrites the
  // capture and array-defined fields. Taken later, the copy would hold the new values and Cancel
  // could not restore the old ones. The values are positional and must follow the member order of
  // ChoiceFields.
  loaded_ = {scenario.ArrayCode,          scenario.RandomDuErrors,
             scenario.CourseElementCode,  scenario.ClearanceElementCode,
             scenario.CaptureEffect,      scenario.ClearanceArrayDefined,
             scenario.CourseArrayDefined, scenario.ClearanceFrequencyMHz};
  list_box_ = 0;
  FillLocalizerParams();
  // The window follows the layout's size hint and cannot be resized by the user.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Creates the boxes in index order first and places them in the grids afterwards, since their
// order on screen differs from their index order. Each control has the dialog as its parent, which
// deletes it.
void frmLocArrParms::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Localizer Parameters", this);
  title->setObjectName("lblTitle");
  layout->addWidget(title);
  for (int i = 0; i < kLocParmsBoxes; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("txtInData(%1)").arg(i));
    box->setStyleSheet(kLocBoxStyle);
    box->setFixedWidth(110);
    // Choice boxes take no typing, because their text must be a catalogue name that can be turned
    // back into a code on OK.
    box->setReadOnly(IsLocChoiceBox(i));
    box->installEventFilter(this);
    txtInData[static_cast<std::size_t>(i)] = box;
    // Only choice boxes get an arrow; the other imgDropList entries stay null, so check the index
    // before using one.
    if (IsLocChoiceBox(i)) {
      // This text remains when the record's code is out of range, since ShowLocChoice then returns
      // without touching the box.
      box->setText("(none)");
      QToolButton* arrow = Tool(this, QString("imgDropList(%1)").arg(i), "v");
      connect(arrow, &QToolButton::clicked, this, [this, i] { imgDropList_Click(i); });
      imgDropList[static_cast<std::size_t>(i)] = arrow;
    }
  }
  auto* top = new QGridLayout();
  imgNewArrayType = Tool(this, "imgNewArrayType", "...");
  connect(imgNewArrayType, &QToolButton::clicked, this, [this] { imgNewArrayType_Click(); });
  top->addWidget(imgNewArrayType, 0, 0);
  top->addWidget(new QLabel("Array Type :", this), 0, 1);
  top->addWidget(txtInData[0], 0, 2);
  top->addWidget(imgDropList[0], 0, 3);
  top->addWidget(new QLabel("Random DU Errors :", this), 1, 1);
  top->addWidget(txtInData[2], 1, 2);
  top->addWidget(imgDropList[2], 1, 3);
  top->addWidget(new QLabel("CLR Frequency :", this), 2, 1);
  top->addWidget(txtInData[14], 2, 2);
  top->addWidget(new QLabel("MHz", this), 2, 3);
  Command1 = new QPushButton("Freq. - 4kHz", this);
  Command1->setObjectName("Command1");
  Command1->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  top->addWidget(Command1, 2, 4);
  layout->addLayout(top);

  auto* columns = new QGridLayout();
  columns->addWidget(new QLabel("Course Array", this), 0, 2);
  columns->addWidget(new QLabel("Clearance Array", this), 0, 4);
  Image1 = Tool(this, "Image1", "...");
  connect(Image1, &QToolButton::clicked, this, [this] { Image1_Click(); });
  columns->addWidget(Image1, 1, 0);
  struct Row {
    const char* label;
    int course;
    int clearance;
    int unit; // lblUnit index, -1 "deg", -2 none
  };
  // Pairs each course box with its clearance box. The pairing is not a constant offset: setback is
  // 4 and 9, but array rotation is 1 and 13 and antenna rotation 7 and 12. Change an index here
  // and the load, store and enable code must change with it.
  constexpr Row kRows[] = {{"Element :", 3, 8, -2},         {"Setback :", 4, 9, 0},
                           {"Offset :", 5, 10, 1},          {"Height :", 6, 11, 2},
                           {"Array Rotation :", 1, 13, -1}, {"Ant. Rotation :", 7, 12, -1}};
  // Row 0 holds the two column headings.
  int row = 1;
  for (const Row& r : kRows) {
    columns->addWidget(new QLabel(r.label, this), row, 1);
    columns->addWidget(txtInData[static_cast<std::size_t>(r.course)], row, 2);
    columns->addWidget(txtInData[static_cast<std::size_t>(r.clearance)], row, 4);
    if (r.unit >= 0) {
      auto* unit = new QLabel(this);
      unit->setObjectName(QString("lblUnit(%1)").arg(r.unit));
      lblUnit[static_cast<std::size_t>(r.unit)] = unit;
      columns->addWidget(unit, row, 5);
    } else if (r.unit == -1) {
      columns->addWidget(new QLabel("deg", this), row, 5);
    } else {
      // Reached only by the Element row, the one with unit -2; its two arrows take the places
      // where the other rows leave a gap or show a unit.
      columns->addWidget(imgDropList[3], row, 3);
      columns->addWidget(imgDropList[8], row, 5);
    }
    ++row;
  }
  layout->addLayout(columns);

  auto* buttons = new QHBoxLayout();
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  for (QPushButton* button : {cmdOK, cmdCancel}) {
    // Qt makes push buttons in a dialog auto-default, so without this Enter in a text box would
    // press one of them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  layout->addLayout(buttons);

  // Kept out of the layout, so it can float over whichever box opened it; ShowLocChoiceList sets
  // its geometry by hand.
  lstToggle = new QListWidget(this);
  lstToggle->setObjectName("lstToggle");
  lstToggle->hide();
  connect(lstToggle, &QListWidget::itemClicked, this, [this] { lstToggle_Click(); });
  // A change of current row counts as a choice only once the list is filled and shown; otherwise
  // clearing or filling it could write a code to the record. The itemClicked connection above
  // covers a click on the row that is already current, which changes no row.
  connect(lstToggle, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && !lstToggle->isHidden() && lstToggle->property("filled").toBool())
      lstToggle_Click();
  });
}

// Record and catalogue texts are handled as Windows-1252 strings while Qt holds Unicode, so box
// text passes through this method and SetBoxText.
std::string frmLocArrParms::BoxText(int index) const {
  return platform::ToWindows1252(txtInData[static_cast<std::size_t>(index)]->text());
}

void frmLocArrParms::SetBoxText(int index, const std::string& text) {
  txtInData[static_cast<std::size_t>(index)]->setText(platform::FromWindows1252(text));
}

void frmLocArrParms::FillLocalizerParams() {
  const SharedState& shared = Shared();
  const ScenarioRecord& s = shared.udtScenario;
  for (QLabel* unit : lblUnit)
    unit->setText(
        QString::fromStdString(DistanceUnitAbbreviation(shared.udtRunSettings.bytDistUnits)));
  // Box index and record value, the mirror of the assignments in StoreLocalizerParams. The record
  // keeps an array X, while the box shows a setback that depends on the runway length.
  const std::pair<int, double> values[] = {{1, s.CourseArrayRotationDeg},
                                           {4, SetbackOfArrayX(s.CourseArrayX, s.RunwayLength)},
                                           {5, s.CourseArrayY},
                                           {6, s.CourseArrayZ},
                                           {7, s.CourseElementRotationDeg},
                                           {9, SetbackOfArrayX(s.ClearanceArrayX, s.RunwayLength)},
                                           {10, s.ClearanceArrayY},
                                           {11, s.ClearanceArrayZ},
                                           {12, s.ClearanceElementRotationDeg},
                                           {13, s.ClearanceArrayRotationDeg}};
  for (const auto& [box, value] : values)
    SetBoxText(box, FormatWithPattern(value, "###0.00"));
  SetBoxText(kLocClearanceFrequencyBox,
             FormatSingleWithPattern(s.ClearanceFrequencyMHz, "###0.000##"));
  ShowLocChoice(kLocArrayBox, s.ArrayCode);
  ShowLocChoice(kLocDuErrorsBox, s.RandomDuErrors);
  ShowLocChoice(kLocCourseElementBox, s.CourseElementCode);
  ShowLocChoice(kLocClearanceElementBox, s.ClearanceElementCode);
  // Showing the array choice may already have applied the capture effect for the catalogue name.
  // This last call uses the name stored in the record, so its result stands, and it also covers an
  // array code that ShowLocChoice skipped.
  ApplyCaptureEffect(s.ArrayName);
}

// Turns a code into box text. For the array box it also updates the capture effect, so it is more
// than a display call. A catalogue code outside 1 to kCatalogueCapacity leaves the box and the
// record alone.
void frmLocArrParms::ShowLocChoice(int intIndex, int bytCode) {
  const SharedState& shared = Shared();
  std::string name;
  if (intIndex == kLocDuErrorsBox) {
    name = bytCode == 0 ? "None" : bytCode == 1 ? "Include" : "";
  } else {
    if (bytCode < 1 || bytCode > kCatalogueCapacity)
      return;
    if (intIndex == kLocArrayBox) {
      name = shared.strLocArrayList[bytCode].Trimmed();
      ApplyCaptureEffect(name);
    } else {
      name = shared.strLocElementList[bytCode].Trimmed();
    }
  }
  SetBoxText(intIndex, TrimBlanks(name));
}

void frmLocArrParms::NextLocChoice(int intIndex) {
  const SharedState& shared = Shared();
  ScenarioRecord& s = Shared().udtScenario;
  // Steps to the next code and wraps to the first. With 5 entries, 4 goes to 5 and 5 goes to 1;
  // for the DU errors, 0 goes to 1 and 1 back to 0. The sum is an int, so code 255 does not wrap
  // before the comparison.
  const auto next = [](uint8_t code, uint8_t count, uint8_t first) {
    return static_cast<uint8_t>(code + 1 > count ? first : code + 1);
  };
  uint8_t code = 0;
  switch (intIndex) {
  case kLocArrayBox:
    code = s.ArrayCode = next(s.ArrayCode, shared.bytLocArrayCount, 1);
    // Stepping to another array discards the earlier clearance frequency. Record and box are both
    // set, because OK reads the box again.
    s.ClearanceFrequencyMHz = DefaultClearanceFrequency(s);
    SetBoxText(kLocClearanceFrequencyBox,
               FormatSingleWithPattern(s.ClearanceFrequencyMHz, "###0.000"));
    break;
  case kLocDuErrorsBox:
    code = s.RandomDuErrors = next(s.RandomDuErrors, 1, 0);
    break;
  case kLocCourseElementBox:
    code = s.CourseElementCode = next(s.CourseElementCode, shared.bytLocElementCount, 1);
    break;
  case kLocClearanceElementBox:
    code = s.ClearanceElementCode = next(s.ClearanceElementCode, shared.bytLocElementCount, 1);
    break;
  default:
    return;
  }
  ShowLocChoice(intIndex, code);
}

// Does nothing while a list is already open, so list_box_ keeps naming the box that the open list
// belongs to.
void frmLocArrParms::ShowLocChoiceList(int intIndex) {
  if (!lstToggle->isHidden())
    return;
  list_box_ = intIndex;
  // Stays false while rows are removed and added and the current row is reset, which keeps the
  // row-change handler from taking those steps as a choice.
  lstToggle->setProperty("filled", false);
  lstToggle->clear();
  const SharedState& shared = Shared();
  std::vector<std::string> entries;
  if (intIndex == kLocDuErrorsBox) {
    entries = {"None", "Include"};
  } else {
    ThePanel().GetLELandLDU();
    const bool arrays = intIndex == kLocArrayBox;
    const NameCatalogue& catalogue = arrays ? shared.strLocArrayList : shared.strLocElementList;
    const uint8_t count = arrays ? shared.bytLocArrayCount : shared.bytLocElementCount;
    // Catalogue entries count from 1, so list row 0 is code 1; lstToggle_Click adds the 1 back.
    for (int code = 1; code <= count; ++code)
      entries.push_back(catalogue[code].Trimmed());
  }
  if (entries.empty())
    return;
  for (const std::string& entry : entries)
    lstToggle->addItem(platform::FromWindows1252(entry));
  const QLineEdit* box = txtInData[static_cast<std::size_t>(intIndex)];
  const int shown = std::min(static_cast<int>(entries.size()), kVisibleListEntries);
  lstToggle->setGeometry(box->geometry().left(), box->geometry().top(), box->width(),
                         shown * box->height());
  lstToggle->setCurrentRow(-1);
  lstToggle->setProperty("filled", true);
  lstToggle->show();
  lstToggle->raise();
  lstToggle->setFocus();
}

// Writes the picked row to the box and the record, then closes the list. It may run twice for one
// pick, which does no harm because the same row gives the same values.
void frmLocArrParms::lstToggle_Click() {
  const int k = lstToggle->currentRow();
  if (k < 0)
    return;
  const std::string entry = TrimBlanks(platform::ToWindows1252(lstToggle->item(k)->text()));
  SetBoxText(list_box_, entry);
  ScenarioRecord& s = Shared().udtScenario;
  switch (list_box_) {
  case kLocArrayBox:
    // Array and element codes start at 1, so the third row (k = 2) stores 3. The DU errors case
    // stores the row itself: "None" is 0 and "Include" is 1.
    s.ArrayCode = static_cast<uint8_t>(k + 1);
    ApplyCaptureEffect(entry);
    break;
  case kLocDuErrorsBox:
    s.RandomDuErrors = static_cast<uint8_t>(k);
    break;
  case kLocCourseElementBox:
    s.CourseElementCode = static_cast<uint8_t>(k + 1);
    break;
  case kLocClearanceElementBox:
    s.ClearanceElementCode = static_cast<uint8_t>(k + 1);
    break;
  default:
    break;
  }
  lstToggle->setProperty("filled", false);
  lstToggle->hide();
  txtInData[static_cast<std::size_t>(list_box_)]->setFocus();
}

// Decides from the array name whether the clearance side is in use. The result goes into both
// CaptureEffect and ClearanceArrayDefined, and only the value 1 enables boxes 8 to 13 and the
// clearance element arrow. Disabled boxes keep their text, and OK still reads it.
void frmLocArrParms::ApplyCaptureEffect(const std::string& strArrayName) {
  ScenarioRecord& s = Shared().udtScenario;
  const uint8_t capture = TheArrayClearance().CheckCaptureEffect(strArrayName);
  s.CaptureEffect = capture;
  s.ClearanceArrayDefined = capture;
  s.CourseArrayDefined = 1;
  imgDropList[kLocClearanceElementBox]->setEnabled(capture == 1);
  for (int box = 8; box <= 13; ++box)
    txtInData[static_cast<std::size_t>(box)]->setEnabled(capture == 1);
}

// Works in two passes: all number boxes are parsed first, and the record is written only if each
// one reads as a number. A bad entry therefore leaves the record without a half-stored set of
// typed values.
bool frmLocArrParms::StoreLocalizerParams() {
  std::array<double, kLocParmsBoxes> number{};
  for (int box = 0; box < kLocParmsBoxes; ++box) {
    if (IsLocChoiceBox(box))
      continue;
    const std::string text = TrimBlanks(BoxText(box));
    // An empty box keeps the 0 from the array's initialization; the clearance frequency is treated
    // separately below.
    if (text.empty())
      continue;
    const std::optional<double> value = TryReadLocaleNumber(text);
    if (!value) {
      platform::ShowMessageBox("The " + LocBoxName(box) + " box holds \"" + text +
                                   "\", which is not a number. Correct it, or empty the box "
                                   "for 0.",
                               "Localizer Parameters", platform::MessageBoxIcon::Exclamation);
      txtInData[static_cast<std::size_t>(box)]->setFocus();
      txtInData_GotFocus(box);
      return false;
    }
    number[static_cast<std::size_t>(box)] = *value;
  }
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  const auto at = [&number](int box) { return number[static_cast<std::size_t>(box)]; };
  s.ArrayName = TrimBlanks(BoxText(kLocArrayBox));
  // The code is derived again from the name in the box, so name and code are stored as a pair; a
  // name without a match gives 0.
  s.ArrayCode = ConvertArrayToNumerical(shared, s.NavaidType, s.ArrayName).value_or(0);
  s.CourseElementName = TrimBlanks(BoxText(kLocCourseElementBox));
  s.CourseElementCode =
      ConvertElementToNumerical(shared, s.NavaidType, s.CourseElementName).value_or(0);
  s.ClearanceElementName = TrimBlanks(BoxText(kLocClearanceElementBox));
  s.ClearanceElementCode =
      ConvertElementToNumerical(shared, s.NavaidType, s.ClearanceElementName).value_or(0);
  s.CourseArrayRotationDeg = at(1);
  s.ClearanceArrayRotationDeg = at(13);
  // The text is tested again because the parsed number cannot tell an empty box from a typed 0.
  // Empty takes the default, while 0 is stored as 0.
  s.ClearanceFrequencyMHz = TrimBlanks(BoxText(kLocClearanceFrequencyBox)).empty()
                                ? DefaultClearanceFrequency(s)
                                : static_cast<float>(at(kLocClearanceFrequencyBox));
  // The same function converts X to setback on loading and setback to X here, so it has to remain
  // its own inverse for a value to survive load and store.
  s.CourseArrayX = SetbackOfArrayX(at(4), s.RunwayLength);
  s.CourseArrayY = at(5);
  s.CourseArrayZ = at(6);
  s.CourseElementRotationDeg = at(7);
  s.ClearanceArrayX = SetbackOfArrayX(at(9), s.RunwayLength);
  s.ClearanceArrayY = at(10);
  s.ClearanceArrayZ = at(11);
  s.ClearanceElementRotationDeg = at(12);
  return true;
}

void frmLocArrParms::cmdOK_Click() {
  if (!StoreLocalizerParams())
    return;
  // Marks the choices as final, so a later reject() no longer rolls them back.
  unloaded_ = true;
  accept();
}

void frmLocArrParms::cmdCancel_Click() { reject(); }

// Qt routes Escape and the close box here too, so the rollback sits in this override and not in
// cmdCancel_Click. The array and element names need no restoring, since only StoreLocalizerParams
// writes them.
void frmLocArrParms::reject() {
  if (!unloaded_) {
    // A choice went into the record when it was made; Cancel leaves the record as the
    // dialog found it, so the panel never shows a new array under the old name.
    ScenarioRecord& s = Shared().udtScenario;
    s.ArrayCode = loaded_.ArrayCode;
    s.RandomDuErrors = loaded_.RandomDuErrors;
    s.CourseElementCode = loaded_.CourseElementCode;
    s.ClearanceElementCode = loaded_.ClearanceElementCode;
    s.CaptureEffect = loaded_.CaptureEffect;
    s.ClearanceArrayDefined = loaded_.ClearanceArrayDefined;
    s.CourseArrayDefined = loaded_.CourseArrayDefined;
    s.ClearanceFrequencyMHz = loaded_.ClearanceFrequencyMHz;
  }
  unloaded_ = true;
  QDialog::reject();
}

// Fills only the box; the record takes the frequency on OK.
void frmLocArrParms::Command1_Click() {
  SetBoxText(
      kLocClearanceFrequencyBox,
      FormatSingleWithPattern(DefaultClearanceFrequency(Shared().udtScenario), "###0.000##"));
}

void frmLocArrParms::Image1_Click() { EditElementPattern(kLocCourseElementBox); }

void frmLocArrParms::imgNewArrayType_Click() {
  TheNavaidEditors().ShowArrayFileEditor(TrimBlanks(BoxText(kLocArrayBox)));
}

void frmLocArrParms::imgDropList_Click(int index) { ShowLocChoiceList(index); }

void frmLocArrParms::EditElementPattern(int intIndex) {
  TheNavaidEditors().ShowElementEditor(TrimBlanks(BoxText(intIndex)));
}

// The dialog lives on the stack although it has a parent: it is destroyed on return and removes
// itself from the main window's children. It is moved before it is shown, so it opens in place.
void ShowLocArrParms() {
  frmLocArrParms window(&TheMainFrame().Window());
  const ScreenPoint corner = ThePanel().FieldScreenCorner(Box::Facility3);
  window.move(corner.x, corner.y);
  platform::ShowModal(window);
}

} // namespace tessaly
