/*
 * Runs the dialog in which the user sets a plot's titles, axis scales, units, traces and an
 * overlay data file. ShowSettings copies the shared plot settings into an array of text boxes,
 * whose index decides what a box means. The event filter hands key presses in a box to
 * txtInData_KeyDown, which steps a choice or marks an axis as changed, and then to
 * txtInData_KeyPress, which accepts or refuses the character. Choices go into the shared settings
 * at once, at the key press, not when the dialog closes. The axes marked on the way are collected
 * in changed_axes_ and rescaled by ScaleChangedAxes, at the latest in done.
 */
#include "plots/frmPlotParams.h"

#include <algorithm>
#include <optional>

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include "common/auto_plot_title.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "platform/colour_font_dialogs.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "plots/approach_scales.h"
#include "plots/plot_params_choices.h"
#include "plots/plot_scales.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/scenario_save.h"

namespace tessaly {
namespace {

// The per-trace settings arrays are used from slot 1: traces 1 to 4 have slots 1 to 4, and the
// overlay has slot 5. The control arrays start at 0, so a control's index is its slot minus 1.
constexpr int kOtherSlot = 5;
constexpr uint8_t kXUnitDegrees = 3;
const QString kFocusStyle = "background-color: rgb(0,0,255); color: white;";
const QString kRestStyle = "background-color: rgb(66,63,122); color: white;";

// Boxes whose value is stepped by key presses and never typed: tolerance (6), X units (7), scale
// modes (11, 16, 21), Y units (12, 17), colours (26 to 29, 38) and line styles (30 to 33, 39).
bool IsChoiceBox(int i) {
  return i == 6 || i == 7 || i == 11 || i == 12 || i == 16 || i == 17 || i == 21 ||
         (i >= 26 && i <= 33) || i == 38 || i == 39;
}
bool IsAxisNumberBox(int i) {
  return (i >= 8 && i <= 10) || (i >= 13 && i <= 15) || (i >= 18 && i <= 20);
}
bool IsColourBox(int i) { return (i >= 26 && i <= 29) || i == 38; }
bool IsStyleBox(int i) { return (i >= 30 && i <= 33) || i == 39; }
// Colour box 26 gives slot 1 and box 29 slot 4; StyleSlot likewise turns box 30 into 1 and box 33
// into 4. Both expect an index that IsColourBox or IsStyleBox has accepted.
int ColourSlot(int i) { return i == 38 ? kOtherSlot : i - 25; }
int StyleSlot(int i) { return i == 39 ? kOtherSlot : i - 29; }

// The next box of the Enter chain; -1 where the chain ends, -2..-5 the check box of trace
// 1..4 (as -1 - trace).
int NextInChain(int i) {
  switch (i) {
  case 6:
    return 11;
  case 11:
    return 7;
  case 10:
    return 16;
  case 16:
    return 12;
  // A Y axis's top box (14, 19) stands above its bottom box (13, 18).
  case 12:
    return 14;
  case 14:
    return 13;
  case 13:
    return 15;
  case 15:
    return 21;
  case 21:
    return 17;
  case 17:
    return 19;
  case 19:
    return 18;
  case 18:
    return 20;
  case 20:
    return -2;
  case 35:
    return -1;
  default:
    break;
  }
  if (i >= 0 && i <= 5)
    return i + 1;
  if (i == 7 || i == 8 || i == 9)
    return i + 1;
  // A trace's row runs from legend to colour to style, four indexes apart: trace 2 goes 23, 27,
  // 31.
  if (i >= 22 && i <= 25)
    return i + 4;
  if (i >= 26 && i <= 29)
    return i + 4;
  // The style box of one trace leads to the check box of the next: box 30 gives -3, the check box
  // of trace 2. Box 33 is left out, so the chain ends after trace 4.
  if (i >= 30 && i <= 32)
    return -1 - (i - 29 + 1);
  if (i == 34)
    return 35;
  return -1;
}

std::string BoxText(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

// Cuts to count characters first and trims the blanks afterwards, so the padding of the
// fixed-length field does not reach the box.
template <std::size_t N> std::string Shown(const FixedText<N>& field, std::size_t count) {
  return TrimBlanks(field.Padded().substr(0, count));
}

// The pattern keeps at most two decimals, so a box can show less than the setting holds;
// AxisBoxValue makes up for that.
std::string Number(double value) { return FormatWithPattern(value, "#####0.0#"); }

} // namespace

std::string DefaultPlotDate() {
  QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
  format.replace("yyyy", "yy");
  // The longer pattern has to go first. Replacing "MMM" first would turn "MMMM" into "MMM", and
  // the month would come out as a name instead of a number.
  format.replace("MMMM", "MM");
  format.replace("MMM", "MM");
  const std::string date =
      platform::ToWindows1252(QLocale::system().toString(QDate::currentDate(), format));
  // Eight characters is also the limit that txtInData_KeyPress sets for a typed date.
  return date.substr(0, 8);
}

frmPlotParams::frmPlotParams(QWidget* main, SharedState& state, QWidget* parent)
    : QDialog(parent), main_(main), state_(state) {
  setObjectName("frmPlotParams");
  setWindowTitle("Plot Parameters");
  setAttribute(Qt::WA_DeleteOnClose);
  // ShowSettings writes straight into the controls, so they have to be built before it runs.
  BuildControls();
  state_.udtPlotSettings.bytOtherReload = 1;
  intLastBox_ = 0;
  // Clears the lowest bit and leaves the others alone. txtInData_KeyDown sets it again when a key
  // reaches an axis number box or a choice box other than 38 and 39.
  state_.udtRunSettings.bytScaleUpdate &= static_cast<uint8_t>(~1u);
  ShowSettings();
}

// Narrower than the IsVorKind test in XIsAzimuth: it is true for kNavaidVor alone, and it selects
// the set of tolerances and Y units that are offered.
bool frmPlotParams::IsVor() const { return state_.udtScenario.NavaidType == kNavaidVor; }

// An orbital VOR or TACAN flight is plotted against the azimuth, in degrees, whatever distance
// unit the records keep for the other flight types.
bool frmPlotParams::XIsAzimuth() const {
  return IsVorKind(state_.udtScenario.NavaidType) && state_.udtPlotSettings.bytVorFlightType == 0;
}

void frmPlotParams::BuildControls() {
  MakeBoxes();
  MakeTraceControls();
  MakeOptionControls();
  LayOutControls();
}

void frmPlotParams::MakeBoxes() {
  for (int i = 0; i < 40; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("txtInData(%1)").arg(i));
    box->setStyleSheet(kRestStyle);
    box->installEventFilter(this);
    // Read-only stops editing, but the event filter still sees the keys, so a choice box can be
    // stepped. Box 36 shows a shortened path; the full one stays in strOtherFile, so its text must
    // not be read back as a file name.
    if (IsChoiceBox(i) || i == 36)
      box->setReadOnly(true);
    // Wide enough for a number or a choice word to show whole ("Default", "Purple",
    // "-30380.0").
    box->setMinimumWidth(90);
    txtInData[i] = box;
  }
  // Titles and remarks hold sentences of up to 100 characters, the Other file a path shortened
  // to 50: wide enough to read most of them at a glance.
  for (int i : {0, 1, 5})
    txtInData[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
  txtInData[36]->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
  // Date, runway, airport and tolerance hold a few characters: they keep their width and leave
  // the rest of their row empty.
  for (int i : {2, 3, 4, 6})
    txtInData[i]->setMaximumWidth(txtInData[i]->minimumWidth());
  for (int i : {0, 1, 5, 36})
    txtInData[i]->setText("(none)");
  for (int i : kAxisNumberBoxes)
    txtInData[i]->setText("0.00");
  txtInData[34]->setText("10");
  txtInData[35]->setText("10");
  txtInData[36]->setFocusPolicy(Qt::NoFocus);
}

void frmPlotParams::MakeTraceControls() {
  const char* trace_captions[] = {"Trace 1", "Trace 2", "Trace 3", "Trace 4", "Other"};
  for (int t = 0; t < 5; ++t) {
    chkTrace[t] = new QCheckBox(trace_captions[t], this);
    chkTrace[t]->setObjectName(QString("chkTrace(%1)").arg(t));
    chkTrace[t]->installEventFilter(this);
    // The clicked signal comes from the user's action and not from setChecked, so ShowSettings and
    // chkTrace_MouseUp can change the check marks without starting the handler again. The box
    // already has its new state when the handler runs.
    connect(chkTrace[t], &QCheckBox::clicked, this, [this, t] { chkTrace_MouseUp(t); });
    shpColor[t] = new QFrame(this);
    shpColor[t]->setObjectName(QString("shpColor(%1)").arg(t));
    shpColor[t]->setFixedSize(16, 16);
    shpColor[t]->setAutoFillBackground(true);
    // A QFrame has no click signal; eventFilter turns a mouse press on the swatch into
    // shpColor_Click.
    shpColor[t]->installEventFilter(this);
    linType[t] = new QLabel(this);
    linType[t]->setObjectName(QString("linType(%1)").arg(t));
    // As wide as the longest style, so that stepping the style does not shift the row.
    linType[t]->setMinimumWidth(fontMetrics().horizontalAdvance("Dash-Dot"));
  }
}

void frmPlotParams::MakeOptionControls() {
  const auto check = [this](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    return box;
  };
  chkXAxisAtBottom =
      check("chkXAxisAtBottom", "Put X-Axis at Bottom of Plot Instead of the Middle");
  chkAutoTitle = check("chkAutoTitle", "Auto-Titling");
  connect(chkAutoTitle, &QCheckBox::clicked, this, [this] { chkAutoTitle_Click(); });
  chkPlotRemoveBias = check("chkPlotRemoveBias", "Remove Alignment Biases From Approach");
  chkShowPtCOnCatIII = check("chkShowPtCOnCatIII", "Show Pt. C on Cat II and III Approaches");
  chkOtherSort = check("chkOtherSort", "Sort Data (Not applied to ILS III)");
  chkNegateILSDev = check("chkNegateILSDev", "Don't Flip Y Value:");
  chkOrlixRefLOC = check("chkOrlixRefLOC", "ILS III Localizer is referenced to Threshold");
  chkKm = check("chkKm", "show km on plot");
  const auto info = [this](const char* name, const char* text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
  };
  lblOrlixRunType = info("lblOrlixRunType", "n/a");
  lblOrlixDataPoints = info("lblOrlixDataPoints", "0");
  lblOrlixTH2GS = info("lblOrlixTH2GS", "n/a");
  lblOrlixGS2LOC = info("lblOrlixGS2LOC", "n/a");
  lblOrlixTH2LOC = info("lblOrlixTH2LOC", "n/a");
  // Room for the longest value, so that a value read from a file does not push the captions
  // beside it.
  lblOrlixRunType->setMinimumWidth(fontMetrics().horizontalAdvance("Not ILS or VOR"));
  for (QLabel* distance : {lblOrlixDataPoints, lblOrlixTH2GS, lblOrlixGS2LOC, lblOrlixTH2LOC})
    distance->setMinimumWidth(fontMetrics().horizontalAdvance("-99999.0000"));
  // Radio buttons with the same parent exclude each other, which is why ShowSettings checks one
  // and does not clear the other.
  optFlag[0] = new QRadioButton("uA", this);
  optFlag[0]->setObjectName("optFlag(0)");
  optFlag[1] = new QRadioButton("%", this);
  optFlag[1]->setObjectName("optFlag(1)");
  cmdOtherFile = new QPushButton("Find", this);
  cmdOtherFile->setObjectName("cmdOtherFile");
  // A push button in a QDialog is otherwise an auto-default button that Enter can press, while in
  // this dialog Enter moves along the chain of boxes.
  cmdOtherFile->setAutoDefault(false);
  connect(cmdOtherFile, &QPushButton::clicked, this, [this] { cmdOtherFile_Click(); });
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

// Runs when the dialog opens and again after automatic titling. It also changes the settings: a
// blank date, runway or airport gets its default in the settings themselves, and ShowChoice
// updates values that depend on the choices.
void frmPlotParams::ShowSettings() {
  PlotSettings& p = state_.udtPlotSettings;
  if (p.strPlotDate.Trimmed().empty())
    p.strPlotDate = DefaultPlotDate();
  if (p.strPlotRunway.Trimmed().empty())
    p.strPlotRunway = "---";
  if (p.strPlotAirport.Trimmed().empty())
    p.strPlotAirport = "---";
  const auto show = [this](int i, const std::string& text) {
    txtInData[i]->setText(platform::FromWindows1252(text));
  };
  // An empty title shows as "(none)" in its box but stays empty in the scenario.
  const auto show_title = [this](int i, const FixedText<101>& title) {
    const std::string text = Shown(title, 100);
    ShowBoxText(i, platform::FromWindows1252(text.empty() ? kNoTitle : text));
  };
  show_title(0, p.strPlotTitle1);
  show_title(1, p.strPlotTitle2);
  show_title(5, p.strPlotRemarks);
  // A date of nine characters ("16-Dec-26") is shown whole, so that OK does not cut it.
  show(2, Shown(p.strPlotDate, 9));
  show(3, Shown(p.strPlotRunway, 3));
  show(4, p.strPlotAirport.Trimmed());

  for (int i : {6, 11, 16, 21, 26, 27, 28, 29, 38, 30, 31, 32, 33, 39, 7, 12, 17})
    ShowChoice(i);

  // The boxes of trace t are 21 + t (legend), 25 + t (colour) and 29 + t (style), so trace 3
  // enables or disables 24, 28 and 32.
  for (int t = 1; t <= p.bytTraceCount && t <= 4; ++t) {
    const bool on = p.bytTraceOn[t] == 1;
    chkTrace[t - 1]->setChecked(on);
    for (int i : {21 + t, 25 + t, 29 + t})
      txtInData[i]->setEnabled(on);
  }
  // Every trace's legend, also of a trace that is off: OK stores the boxes back into the
  // legends and the main window's legend boxes, and must not turn a kept one into "(none)".
  for (int t = 1; t <= 4; ++t)
    show(21 + t, p.strLegend[t].Padded());
  const bool other_on = p.bytOtherOn == 1;
  chkTrace[4]->setChecked(other_on);
  for (int i : {37, 38, 39})
    txtInData[i]->setEnabled(other_on);
  if (other_on)
    show(37, p.strLegend[kOtherSlot].Padded());

  const bool two_axes = p.bytYAxisCount != 1;
  for (int i : {17, 18, 19, 20, 21})
    txtInData[i]->setEnabled(two_axes);

  uint8_t kind1 = 0, kind2 = 0;
  GetScale1and2(p, state_.udtScenario.NavaidType, kind1, kind2);
  ShowChoice(7);

  // The axis numbers are written after the choices, because ShowChoice may multiply boxes 8 to 10
  // by a unit factor or fill the Y boxes, and the stored numbers have to win. The order here, top
  // before bottom, must match kAxisNumberBoxes.
  const double values[] = {p.dblXLeft,   p.dblXRight,     p.dblXInc,
                           p.dblYTop[1], p.dblYBottom[1], p.dblYInc[1],
                           p.dblYTop[2], p.dblYBottom[2], p.dblYInc[2]};
  for (std::size_t k = 0; k < kAxisNumberBoxes.size(); ++k) {
    show(kAxisNumberBoxes[k], Number(values[k]));
    // Remembers the text together with the unrounded value, so that AxisBoxValue and
    // AxisBoxesUnchanged can tell whether a box was edited.
    shown_numbers_[k] = {txtInData[kAxisNumberBoxes[k]]->text().trimmed(), values[k]};
  }
  shown_divisions_ = {p.bytXScale, p.bytY1Scale, p.bytY2Scale};

  optFlag[p.bytFlagPercent != 0 ? 1 : 0]->setChecked(true);
  chkXAxisAtBottom->setChecked(p.bytXAxisAtBottom != 0);
  chkPlotRemoveBias->setChecked((p.bytPlotFlags & kPlotFlagRemoveBias) != 0);
  chkAutoTitle->setChecked((p.bytPlotFlags & kPlotFlagAutoTitle) != 0);
  chkOtherSort->setChecked(p.bytOtherSort != 0);
  chkNegateILSDev->setChecked(p.bytOtherNoFlip != 0);
  chkOrlixRefLOC->setChecked(p.bytOtherRefThreshold != 0);
  chkShowPtCOnCatIII->setChecked(p.bytShowPtC != 0);
  ShowBoxText(36, platform::FromWindows1252(ShortenPathToFit(p.strOtherFile, 50)));
  ShowOtherFileInfo();
}

// setText leaves the cursor at the end, which would scroll a long title or path to its last part;
// moving it to 0 shows the beginning.
void frmPlotParams::ShowBoxText(int index, const QString& text) {
  txtInData[index]->setText(text);
  txtInData[index]->setCursorPosition(0);
}

void frmPlotParams::SetChoiceText(int index, const std::string& word) {
  txtInData[index]->setText(platform::FromWindows1252(TrimBlanks(word)));
}

// Moves the setting on by one choice and leaves the controls as they are. ShowChoice has to
// follow, to show the word and bring the dependent values into line.
void frmPlotParams::StepChoice(int index) {
  PlotSettings& p = state_.udtPlotSettings;
  const bool vor = IsVor();
  if (index == 6) {
    p.bytPlotTolerance = StepTolerance(p.bytPlotTolerance, vor);
  } else if (index == 7) {
    // An azimuth axis is in degrees, so there is nothing to step, and the stored distance unit is
    // kept for other flight types.
    if (XIsAzimuth())
      return;
    p.bytXUnits = StepXUnits(p.bytXUnits, state_.udtRunSettings);
    p.bytXDataUnits = p.bytXUnits;
  } else if (index == 11) {
    p.bytScaleModeX = StepScaleMode(p.bytScaleModeX);
  } else if (index == 16) {
    p.bytScaleModeY1 = StepScaleMode(p.bytScaleModeY1);
  } else if (index == 21) {
    p.bytScaleModeY2 = StepScaleMode(p.bytScaleModeY2);
  } else if (index == 12) {
    StepYUnits(vor, p.bytPlotKind, p.bytY1Units);
  } else if (index == 17) {
    StepYUnits(vor, p.bytPlotKind2, p.bytY2Units);
  } else if (IsColourBox(index)) {
    p.bytTraceColor[ColourSlot(index)] = StepColour(p.bytTraceColor[ColourSlot(index)]);
  } else if (IsStyleBox(index)) {
    p.bytTraceStyle[StyleSlot(index)] = StepStyle(p.bytTraceStyle[StyleSlot(index)]);
  }
}

// Shows the current choice and also applies what follows from it: the X unit factor, the colour
// value, the enabled state of the axis boxes and, in scale mode 2, a new scaling of the changed
// axes.
void frmPlotParams::ShowChoice(int index) {
  PlotSettings& p = state_.udtPlotSettings;
  const bool vor = IsVor();
  if (index == 6) {
    SetChoiceText(6, ToleranceWord(p.bytPlotTolerance, vor));
  } else if (index == 7) {
    if (XIsAzimuth()) {
      SetChoiceText(7, XUnitWord(kXUnitDegrees));
      return;
    }
    SetChoiceText(7, XUnitWord(p.bytXUnits));
    p.dblXUnitFactor = XUnitFactor(p.bytXUnits);
    // Converts the numbers that stand in the X boxes, and does so again at each call, so one step
    // of the unit needs exactly one call. ShowSettings can call it more often because it rewrites
    // these boxes afterwards. Unreadable text counts as 0.
    if (const std::optional<double> factor = ShownXStepFactor(p.bytXUnits)) {
      for (int i : {8, 9, 10}) {
        const std::optional<double> shown = BoxNumber(i);
        txtInData[i]->setText(platform::FromWindows1252(Number(shown.value_or(0) * *factor)));
      }
    }
    p.bytXDataUnits = p.bytXUnits;
  } else if (index == 11 || index == 16 || index == 21) {
    // Axes are numbered from 1 here, whereas AxisOfBox and MarkAxisChanged count from 0.
    const int axis = index == 11 ? 1 : index == 16 ? 2 : 3;
    const uint8_t mode = axis == 1   ? p.bytScaleModeX
                         : axis == 2 ? p.bytScaleModeY1
                                     : p.bytScaleModeY2;
    SetChoiceText(index, ScaleModeWord(mode));
    if (mode == 2)
      ScaleChangedAxes();
    // An axis's three number boxes come directly before its mode box: 21 governs 18, 19 and 20.
    // Mode 3 locks them, and those of the second Y axis also stay locked while the plot has one Y
    // axis.
    for (int i = index - 3; i < index; ++i)
      txtInData[i]->setEnabled(mode != 3 && (axis != 3 || p.bytYAxisCount != 1));
  } else if (index == 12 || index == 17) {
    const YUnitShown shown = index == 12 ? ShowYUnits(vor, p.bytPlotKind, p.bytY1Units)
                                         : ShowYUnits(vor, p.bytPlotKind2, p.bytY2Units);
    SetChoiceText(index, shown.word);
    // The three texts go to the boxes in index order, which for a Y axis is bottom, top,
    // increment: box 12 fills 13, 14 and 15. The values in ShowSettings are listed top first.
    if (shown.fill)
      for (int k = 0; k < 3; ++k)
        txtInData[index + 1 + k]->setText(QString::fromStdString((*shown.fill)[k]));
  } else if (IsColourBox(index)) {
    const int slot = ColourSlot(index);
    SetChoiceText(index, ColourWord(p.bytTraceColor[slot]));
    // Without a value from ColourValue, the colour already stored for the slot stays in force.
    if (const std::optional<int32_t> value = ColourValue(p.bytTraceColor[slot]))
      p.lngTraceColor[slot] = *value;
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    const int32_t c = p.lngTraceColor[slot];
    shpColor[slot - 1]->setStyleSheet(QString("background-color: rgb(%1,%2,%3);")
                                          .arg(c & 0xFF)
                                          .arg((c >> 8) & 0xFF)
                                          .arg((c >> 16) & 0xFF));
  } else if (IsStyleBox(index)) {
    const int slot = StyleSlot(index);
    SetChoiceText(index, StyleWord(p.bytTraceStyle[slot]));
    linType[slot - 1]->setText(QString::fromStdString(StyleWord(p.bytTraceStyle[slot])));
  }
}

// Gives 0 for X, 1 for the first and 2 for the second Y axis, counting the unit and mode boxes as
// part of their axis. Other boxes give -1, which MarkAxisChanged ignores, so callers need no
// check.
int frmPlotParams::AxisOfBox(int index) {
  if (index == 7 || index == 11 || (index >= 8 && index <= 10))
    return 0;
  if (index >= 12 && index <= 16)
    return 1;
  if (index >= 17 && index <= 21)
    return 2;
  return -1;
}

void frmPlotParams::MarkAxisChanged(int axis) {
  bool* const changed[] = {&changed_axes_.x, &changed_axes_.y1, &changed_axes_.y2};
  if (axis >= 0 && axis < 3)
    *changed[axis] = true;
}

// Does nothing when the dialog was opened without a main window. The flag is required by the call,
// and its result is not used.
void frmPlotParams::ScaleChangedAxes() {
  if (main_ == nullptr)
    return;
  uint8_t flag = 0;
  SetScalesOfAxes(flag, changed_axes_,
                  (state_.udtPlotSettings.bytPlotFlags & kPlotFlagAutoTitle) != 0);
}

// Takes a position in kAxisNumberBoxes, not a box index. A setting of 1.23456 appears with two
// decimals; while that text is untouched the full 1.23456 is returned, so opening and closing the
// dialog does not round it. Edited text is read as typed, and unreadable text gives 0.
double frmPlotParams::AxisBoxValue(std::size_t k) const {
  const QLineEdit* box = txtInData[kAxisNumberBoxes[k]];
  if (box->text().trimmed() == shown_numbers_[k].text)
    return shown_numbers_[k].value;
  return BoxNumber(kAxisNumberBoxes[k]).value_or(0);
}

// Axis 1 covers positions 3 to 5. The texts are compared, not the numbers, so typing the same text
// again counts as unchanged.
bool frmPlotParams::AxisBoxesUnchanged(int axis) const {
  for (std::size_t k = 3 * static_cast<std::size_t>(axis);
       k < 3 * static_cast<std::size_t>(axis) + 3; ++k)
    if (txtInData[kAxisNumberBoxes[k]]->text().trimmed() != shown_numbers_[k].text)
      return false;
  return true;
}

// Accepting, rejecting and closing a QDialog all end in done, so the marked axes are rescaled
// however the user leaves, and before the base class closes the dialog.
void frmPlotParams::done(int result) {
  ScaleChangedAxes();
  QDialog::done(result);
}

// Empty text is a valid 0; nullopt means that the text could not be read as a number. A caller
// that must tell the two apart has to test the result before using value_or.
std::optional<double> frmPlotParams::BoxNumber(int index) const {
  const std::string text = TrimBlanks(BoxText(txtInData[index]));
  if (text.empty())
    return 0.0;
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

// Disabled boxes are passed over by following the chain on from them. With one Y axis, Enter in
// box 15 runs through the disabled 21, 17, 19, 18 and 20 to -2 and lands on the check box of trace
// 1.
void frmPlotParams::FocusNextFrom(int index) {
  for (int next = NextInChain(index); next != -1;) {
    if (next <= -2) {
      QCheckBox* box = chkTrace[-next - 2];
      if (box->isEnabled())
        box->setFocus();
      return;
    }
    if (txtInData[next]->isEnabled()) {
      txtInData[next]->setFocus();
      return;
    }
    next = NextInChain(next);
  }
}

// Runs ahead of txtInData_KeyPress, so an axis is marked and its mode set before the character
// itself is accepted or refused.
void frmPlotParams::txtInData_KeyDown(int index, int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (index < 36)
      FocusNextFrom(index);
    return;
  }
  // These keys must not count as a change; otherwise pressing Shift alone would step a choice box.
  if (key == Qt::Key_F3 || key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
      key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt)
    return;
  PlotSettings& p = state_.udtPlotSettings;
  uint8_t& update = state_.udtRunSettings.bytScaleUpdate;
  MarkAxisChanged(AxisOfBox(index));
  if (IsAxisNumberBox(index)) {
    update |= 1;
    // A key in a number box switches that axis to mode 1: box 14 belongs to mode box 16 and so
    // sets bytScaleModeY1.
    const int mode_box = index <= 10 ? 11 : index <= 15 ? 16 : 21;
    (mode_box == 11 ? p.bytScaleModeX : mode_box == 16 ? p.bytScaleModeY1 : p.bytScaleModeY2) = 1;
    ShowChoice(mode_box);
  } else if (IsChoiceBox(index)) {
    StepChoice(index);
    ShowChoice(index);
    if (index != 38 && index != 39)
      update |= 1;
    // A new Y unit puts its axis into mode 1, as typing a number does. The mode box is shown again
    // so that its word and the enabled state of the number boxes agree with the setting.
    if (index == 12) {
      p.bytScaleModeY1 = 1;
      ShowChoice(16);
    } else if (index == 17) {
      p.bytScaleModeY2 = 1;
      ShowChoice(21);
    }
  }
}

// Returns whether the box may take the character; eventFilter swallows the key when the answer is
// false.
bool frmPlotParams::txtInData_KeyPress(int index, char key) {
  if (key == '\r' || key == '\n')
    return false;
  if (IsChoiceBox(index))
    return false;
  // Codes 44 to 57 are comma, minus, point, slash and the digits. Both decimal signs are let in
  // because txtInData_Validate converts them when the box loses the focus.
  if (IsAxisNumberBox(index))
    return key == '\b' || (key >= 44 && key <= 57);
  if (key == '\b')
    return true;
  // Selected text is about to be replaced, so it does not count towards the limit. A runway box
  // holding "---" fully selected has length 3 - 3 = 0 and accepts a character.
  const int length = static_cast<int>(txtInData[index]->text().size()) -
                     static_cast<int>(txtInData[index]->selectedText().size());
  if (index == 0 || index == 1 || index == 5)
    return length < 100;
  if (index == 2)
    return length < 8;
  if (index == 3 || index == 4)
    return length < 3;
  return true;
}

// Turns either decimal sign into the one the system uses, so that ReadLocaleNumber meets the
// expected sign whichever the user typed.
void frmPlotParams::txtInData_Validate(int index) {
  if (!IsAxisNumberBox(index) && index != 34 && index != 35)
    return;
  QString text = txtInData[index]->text();
  if (DecimalIsPoint())
    text.replace(',', '.');
  else
    text.replace('.', ',');
  txtInData[index]->setText(text);
}

// bytCurTrace is a count, and traces are on without gaps from the first: a count of 2 enables rows
// 1 and 2 and disables 3 and 4.
void frmPlotParams::EnableTraceRows() {
  const uint8_t on = state_.udtPlotSettings.bytCurTrace;
  for (int t = 1; t <= 4; ++t)
    for (int i : {21 + t, 25 + t, 29 + t})
      txtInData[i]->setEnabled(t <= on);
}

void frmPlotParams::chkTrace_MouseUp(int index) {
  PlotSettings& p = state_.udtPlotSettings;
  // The overlay is independent of the four traces. Switching it off also forgets its file and asks
  // for a reload.
  if (index == 4) {
    const bool on = chkTrace[4]->isChecked();
    p.bytOtherOn = on ? 1 : 0;
    if (!on) {
      ShowBoxText(36, "(none)");
      p.strOtherFile.clear();
      p.bytOtherReload = 1;
    }
    for (int i : {37, 38, 39})
      txtInData[i]->setEnabled(on);
    if (on)
      SayOtherNeedsConverter();
    return;
  }
  // The traces decide what the Y axes carry.
  MarkAxisChanged(1);
  MarkAxisChanged(2);
  // Keeps the checked traces an unbroken run from trace 1. Checking trace 3 while trace 2 is off
  // is taken back, and unchecking trace 2 also unchecks 3 and 4. Unchecking trace 3 leaves a count
  // of 2.
  if (chkTrace[index]->isChecked()) {
    for (int before = 0; before < index; ++before)
      if (!chkTrace[before]->isChecked()) {
        chkTrace[index]->setChecked(false);
        return;
      }
    p.bytCurTrace = static_cast<uint8_t>(index + 1);
  } else {
    for (int after = index + 1; after < 4; ++after)
      chkTrace[after]->setChecked(false);
    uint8_t remaining = 0;
    for (int before = 0; before < index; ++before)
      remaining = static_cast<uint8_t>(remaining + (chkTrace[before]->isChecked() ? 1 : 0));
    p.bytCurTrace = remaining;
  }
  EnableTraceRows();
}

// Takes a slot from 1 to 5. Cancelling the colour dialog changes nothing. Otherwise the slot is
// marked as having a picked colour, and ShowChoice repaints the swatch through the matching colour
// box, 27 for slot 2.
void frmPlotParams::shpColor_Click(int trace_slot) {
  PlotSettings& p = state_.udtPlotSettings;
  const std::optional<uint32_t> picked =
      platform::AskColour(this, static_cast<uint32_t>(p.lngTraceColor[trace_slot]));
  if (!picked)
    return;
  p.bytTraceColor[trace_slot] = kPickedColour;
  p.lngTraceColor[trace_slot] = static_cast<int32_t>(*picked);
  ShowChoice(trace_slot == kOtherSlot ? 38 : 25 + trace_slot);
}

void frmPlotParams::chkAutoTitle_Click() {
  if (!chkAutoTitle->isChecked())
    return;
  // ShowSettings refills the boxes at the end, so what the user has entered must be read first.
  // When reading fails, the boxes are left as they are.
  if (!ReadDialog())
    return;
  // The grid stays empty when there is no main window or no selection grid, and titling then runs
  // without its rows.
  GridTexts grid;
  if (main_ != nullptr && TheScatterTable().Frame().grdSelect != nullptr) {
    for (int row = 0; row < TheScatterTable().Frame().grdSelect->Rows(); ++row) {
      std::vector<std::string> cells;
      for (int col = 0; col < TheScatterTable().Frame().grdSelect->Cols(); ++col)
        cells.push_back(TheScatterTable().Frame().grdSelect->TextMatrix(row, col));
      grid.push_back(std::move(cells));
    }
  }
  AutoPlotTitle(state_, grid, false);
  ShowSettings();
}

// Returning true swallows an event; returning the base result lets the control handle it as usual.
bool frmPlotParams::eventFilter(QObject* watched, QEvent* event) {
  for (int t = 0; t < 5; ++t)
    if (watched == shpColor[t] && event->type() == QEvent::MouseButtonPress) {
      shpColor_Click(t + 1);
      return true;
    }
  auto* box = qobject_cast<QLineEdit*>(watched);
  // std::find gives the end of the array for a line edit that is not one of the boxes, and the
  // range check below then turns it away.
  const int index = box == nullptr
                        ? -1
                        : static_cast<int>(std::find(txtInData.begin(), txtInData.end(), box) -
                                           txtInData.begin());
  if (index >= 0 && index < 40) {
    switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Left to Qt, so that Escape closes the dialog and Tab moves the focus without being taken
      // as a change.
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab ||
          key->key() == Qt::Key_Backtab)
        return QDialog::eventFilter(watched, event);
      txtInData_KeyDown(index, key->key());
      const QString text = key->text();
      if (key->key() == Qt::Key_Backspace)
        return !txtInData_KeyPress(index, '\b');
      // txtInData_KeyDown has already moved the focus, so the key must not travel on to the
      // dialog.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return true;
      if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 256)
        return !txtInData_KeyPress(index, static_cast<char>(text[0].unicode()));
      // Keys without a printable character below 256, such as the arrows and Delete, go on to an
      // ordinary box but are swallowed in a choice box.
      return IsChoiceBox(index);
    }
    case QEvent::FocusIn:
      intLastBox_ = index;
      box->setStyleSheet(kFocusStyle);
      box->setText(box->text().trimmed());
      // Selected from its end back to its start: the cursor, and with it the view of a text
      // longer than the box, stays at the start.
      box->setSelection(static_cast<int>(box->text().size()),
                        -static_cast<int>(box->text().size()));
      // Leaves the switch without swallowing the event, because the line edit must still do its
      // own focus handling.
      break;
    case QEvent::FocusOut:
      txtInData_Validate(index);
      box->setStyleSheet(kRestStyle);
      // A box the user left shows how its text begins, as it did when the dialog filled it.
      box->setCursorPosition(0);
      break;
    default:
      break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The dialog is created with new because WA_DeleteOnClose makes it delete itself; the pointer must
// not be used after ShowModal.
void ShowPlotParamsDialog(QWidget* main, QWidget* parent) {
  auto* dialog = new frmPlotParams(main, Shared(), parent);
  platform::ShowModal(*dialog);
}

} // namespace tessaly
