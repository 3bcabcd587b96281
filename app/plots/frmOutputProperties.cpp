/*
 * Edits the approach plot's display settings and writes them back only when OK is pressed. Each
 * show refills the controls from the shared OutputProperties. Trace settings and mouse actions go
 * through working copies, because one set of controls serves several traces or events, while the
 * other settings stay in their own controls until OK. Choosing another trace or event refills the
 * shared controls from the copies, and filling_ tells the change handlers to ignore values set
 * that way. OK checks the three number boxes before it writes anything; Cancel just hides the
 * dialog, so the next show discards its edits.
 */
#include "plots/frmOutputProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "common/text_basics.h"
#include "platform/colour_font_dialogs.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"

namespace tessaly {

namespace {

// The working copies have exactly this many slots, so each loop over traces stops here even if
// bytTraces is larger: with 7 traces, only 1 to 5 can be edited and the other two keep their
// settings.
constexpr int kTraceSlots = 5;
// The position in this list is the event number passed to getMouseAction and setMouseAction, so
// Left Click is 0 and Middle Drag is 5. Reordering the entries would attach stored actions to
// other events.
const char* const kMouseEvents[] = {"Left Click", "Left Drag",    "Right Click",
                                    "Right Drag", "Middle Click", "Middle Drag"};
// The position here is the action code itself: the combo index is stored as it is, so Move is 2
// and Zoom XY is 5. A new action belongs at the end, or codes already held change meaning.
const char* const kMouseActions[] = {"No Action", "Context Menu", "Move",
                                     "Zoom X",    "Zoom Y",       "Zoom XY"};

// Returns the pointer with its own type, so a control can be created, named and assigned to its
// member in one expression.
template <typename Control> Control* Named(Control* control, const char* name) {
  control->setObjectName(name);
  return control;
}

// A whole number written with digits only (surrounding blanks allowed).
bool ReadWholeNumber(const std::string& text, long& value) {
  const std::string digits = TrimBlanks(text);
  // Nine digits at most keep the number at 999999999 or less, which fits a 32-bit long, so
  // std::stol cannot throw for range. A sign or decimal point fails the digit test, so -5 and 1.5
  // are refused, and value is left untouched on refusal.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  value = std::stol(digits);
  return true;
}

} // namespace

// The one instance is made on the first call and lives until the program ends. Callers get a
// reference, so what one of them changes is seen by the others.
OutputProperties& OutputPropertiesOfProgram() {
  static OutputProperties properties;
  return properties;
}

// Keeps a reference to the properties, not a copy, so they must outlive the dialog.
frmPlotProperties::frmPlotProperties(OutputProperties& properties, QWidget* parent)
    : QDialog(parent), properties_(properties) {
  setObjectName("frmPlotProperties");
  setWindowTitle("Approach Plot Properties");
  BuildControls();
  // Loading: working copies for every slot, no trace chosen, the fixed copy size.
  traces_.assign(kTraceSlots, TraceCopy{});
  cboTrace->addItem("0");
  cboTrace->setEnabled(false);
  chkTrace->setEnabled(false);
  chkTraceTag->setEnabled(false);
  optCopySizeFixed->setChecked(true);
  for (const char* name : kMouseEvents)
    cboMouseEvent->addItem(name);
  for (const char* name : kMouseActions)
    cboMouseAction->addItem(name);
  cboMouseEvent->setCurrentIndex(0);
  cboMouseAction->setCurrentIndex(0);

  // The handlers are connected after the combos are first filled, so adding those items runs none
  // of them.
  connect(cboTrace, &QComboBox::currentIndexChanged, this, [this] { cboTrace_Click(); });
  // A change by the user goes straight into the chosen trace's working copy; the properties
  // themselves wait for OK. With no trace chosen it is dropped.
  connect(chkTrace, &QCheckBox::toggled, this, [this](bool on) {
    if (TraceCopy* trace = ChosenTrace(); trace != nullptr && !filling_)
      trace->on = on;
  });
  connect(chkTraceTag, &QCheckBox::toggled, this, [this](bool on) {
    if (TraceCopy* trace = ChosenTrace(); trace != nullptr && !filling_)
      trace->tag = on;
  });
  connect(txtLegend, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (TraceCopy* trace = ChosenTrace(); trace != nullptr && !filling_)
      trace->legend = platform::ToWindows1252(text);
  });
  connect(cmdTraceColor, &QPushButton::clicked, this, [this] { cmdTraceColor_Click(); });
  connect(cboMouseEvent, &QComboBox::currentIndexChanged, this, [this] { cboMouseEvent_Click(); });
  connect(cboMouseAction, &QComboBox::currentIndexChanged, this,
          [this] { cboMouseAction_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdFontsColors, &QPushButton::clicked, this, [this] { cmdFontsColors_Click(); });
  // These three boxes are checked when they lose the focus, which eventFilter watches for.
  for (QLineEdit* box : {txtCopySizeX, txtCopySizeY, txtMouseDragSense})
    box->installEventFilter(this);
}

// Creates the controls and lays them out on a grid three columns wide: axes and titles in the left
// two, traces, display switches and copy size in the third, mouse settings and buttons across the
// full width. It sets no property values.
void frmPlotProperties::BuildControls() {
  auto* layout = new QGridLayout(this);
  // The control pointers are passed by reference, so the lambda fills the dialog's members
  // directly. The grid box is a pointer to a pointer because it is optional; null leaves it out.
  const auto axis_frame = [this](const char* title, QCheckBox*& axis, const char* axis_name,
                                 QCheckBox*& ticks, const char* ticks_name, QCheckBox** grid,
                                 const char* grid_name, QCheckBox*& label, const char* label_name,
                                 QLineEdit*& text, const char* text_name) {
    auto* frame = new QGroupBox(title, this);
    auto* rows = new QGridLayout(frame);
    axis = Named(new QCheckBox("Axis", frame), axis_name);
    ticks = Named(new QCheckBox("Ticks", frame), ticks_name);
    rows->addWidget(axis, 0, 0);
    rows->addWidget(ticks, 0, 1);
    if (grid != nullptr) {
      *grid = Named(new QCheckBox("Grid lines", frame), grid_name);
      rows->addWidget(*grid, 0, 2);
    }
    label = Named(new QCheckBox("Label:", frame), label_name);
    text = Named(new QLineEdit(frame), text_name);
    rows->addWidget(label, 1, 0);
    rows->addWidget(text, 1, 1, 1, 2);
    return frame;
  };
  layout->addWidget(axis_frame("X", chkXAxis, "chkXAxis", chkXTicks, "chkXTicks", &chkXGrid,
                               "chkXGrid", chkXLabel, "chkXLabel", txtXLabel, "txtXLabel"),
                    0, 0, 1, 2);
  layout->addWidget(axis_frame("Y1", chkY1Axis, "chkY1Axis", chkY1Ticks, "chkY1Ticks", &chkYGrid,
                               "chkYGrid", chkY1Label, "chkY1Label", txtY1Label, "txtY1Label"),
                    1, 0, 1, 2);
  // The Y2 axis has no grid lines of its own, so null is passed and chkYGrid in the Y1 frame is
  // the one switch for horizontal lines.
  layout->addWidget(axis_frame("Y2", chkY2Axis, "chkY2Axis", chkY2Ticks, "chkY2Ticks", nullptr, "",
                               chkY2Label, "chkY2Label", txtY2Label, "txtY2Label"),
                    2, 0, 1, 2);
  layout->addWidget(new QLabel("Title 1:", this), 3, 0);
  txtTitle1 = Named(new QLineEdit(this), "txtTitle1");
  layout->addWidget(txtTitle1, 3, 1);
  layout->addWidget(new QLabel("Title 2:", this), 4, 0);
  txtTitle2 = Named(new QLineEdit(this), "txtTitle2");
  layout->addWidget(txtTitle2, 4, 1);

  auto* trace_frame = new QGroupBox("Trace:", this);
  auto* trace_rows = new QGridLayout(trace_frame);
  cboTrace = Named(new QComboBox(trace_frame), "cboTrace");
  chkTrace = Named(new QCheckBox("Trace", trace_frame), "chkTrace");
  chkTraceTag = Named(new QCheckBox("Tag", trace_frame), "chkTraceTag");
  shpTraceColor = Named(new QFrame(trace_frame), "shpTraceColor");
  shpTraceColor->setFrameShape(QFrame::Box);
  // The swatch shows its colour through the palette's Window role, which a plain frame paints only
  // when it fills its own background.
  shpTraceColor->setAutoFillBackground(true);
  shpTraceColor->setFixedSize(24, 16);
  cmdTraceColor = Named(new QPushButton("...", trace_frame), "cmdTraceColor");
  txtLegend = Named(new QLineEdit(trace_frame), "txtLegend");
  trace_rows->addWidget(cboTrace, 0, 0);
  trace_rows->addWidget(chkTrace, 0, 1);
  trace_rows->addWidget(chkTraceTag, 0, 2);
  trace_rows->addWidget(shpTraceColor, 0, 3);
  trace_rows->addWidget(cmdTraceColor, 0, 4);
  trace_rows->addWidget(new QLabel("Legend:", trace_frame), 1, 0);
  trace_rows->addWidget(txtLegend, 1, 1, 1, 4);
  layout->addWidget(trace_frame, 0, 2, 2, 1);

  auto* shown = new QHBoxLayout();
  chkLegend = Named(new QCheckBox("Legend", this), "chkLegend");
  chkDataPoints = Named(new QCheckBox("Data Points", this), "chkDataPoints");
  chkTags = Named(new QCheckBox("Tags", this), "chkTags");
  shown->addWidget(chkLegend);
  shown->addWidget(chkDataPoints);
  shown->addWidget(chkTags);
  layout->addLayout(shown, 2, 2);

  auto* copy_frame = new QGroupBox("Clipboard and File Copy", this);
  auto* copy_rows = new QGridLayout(copy_frame);
  optCopySizeScreen = Named(new QRadioButton("As On Screen", copy_frame), "optCopySizeScreen");
  // Has no text because the two size boxes beside it serve as its label. Both radio buttons share
  // copy_frame as parent, which makes them exclude each other.
  optCopySizeFixed = Named(new QRadioButton(copy_frame), "optCopySizeFixed");
  txtCopySizeX = Named(new QLineEdit(copy_frame), "txtCopySizeX");
  txtCopySizeY = Named(new QLineEdit(copy_frame), "txtCopySizeY");
  copy_rows->addWidget(optCopySizeScreen, 0, 0, 1, 4);
  copy_rows->addWidget(optCopySizeFixed, 1, 0);
  copy_rows->addWidget(txtCopySizeX, 1, 1);
  copy_rows->addWidget(new QLabel("X", copy_frame), 1, 2);
  copy_rows->addWidget(txtCopySizeY, 1, 3);
  layout->addWidget(copy_frame, 3, 2, 2, 1);

  auto* mouse_frame = new QGroupBox("Mouse", this);
  auto* mouse_rows = new QGridLayout(mouse_frame);
  cboMouseEvent = Named(new QComboBox(mouse_frame), "cboMouseEvent");
  cboMouseAction = Named(new QComboBox(mouse_frame), "cboMouseAction");
  txtMouseDragSense = Named(new QLineEdit(mouse_frame), "txtMouseDragSense");
  mouse_rows->addWidget(cboMouseEvent, 0, 0);
  mouse_rows->addWidget(new QLabel("->", mouse_frame), 0, 1);
  mouse_rows->addWidget(cboMouseAction, 0, 2);
  mouse_rows->addWidget(new QLabel("Drag Sense:", mouse_frame), 1, 0);
  mouse_rows->addWidget(txtMouseDragSense, 1, 1);
  mouse_rows->addWidget(new QLabel("Pixels", mouse_frame), 1, 2);
  layout->addWidget(mouse_frame, 5, 0, 1, 3);

  auto* buttons = new QHBoxLayout();
  // The doubled ampersand shows as a single one; a lone ampersand would mark a shortcut key.
  cmdFontsColors = Named(new QPushButton("Fonts && Colors", this), "cmdFontsColors");
  cmdFontsColors->hide();
  cmdOK = Named(new QPushButton("OK", this), "cmdOK");
  cmdCancel = Named(new QPushButton("Cancel", this), "cmdCancel");
  // Push buttons in a QDialog are auto-default, so without this Enter in a text box could press OK
  // or Cancel.
  cmdOK->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(cmdFontsColors);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons, 6, 0, 1, 3);
}

// Filling at show time, not in the constructor, also picks up properties that changed while the
// dialog was hidden.
void frmPlotProperties::showEvent(QShowEvent* event) {
  ShowProperties();
  QDialog::showEvent(event);
}

void frmPlotProperties::ShowProperties() {
  filling_ = true;
  const OutputProperties& p = properties_;
  // Traces count from 1 and the copies from 0, hence trace - 1. The copies must be loaded before
  // the trace combo is rebuilt, since that already runs cboTrace_Click, which reads them.
  for (int trace = 1; trace <= p.bytTraces && trace <= kTraceSlots; ++trace)
    traces_[static_cast<std::size_t>(trace - 1)] = {p.isTraceOn(trace), p.isTagOn(trace),
                                                    p.getLegend(trace), p.getTraceColor(trace)};
  for (int event = 0; event < 6; ++event)
    mouse_actions_[event] = p.getMouseAction(event);

  const std::pair<QCheckBox*, bool> checks[] = {
      {chkXAxis, p.blnXAxisOn},     {chkXTicks, p.blnXTicksOn},
      {chkXLabel, p.blnXLabelOn},   {chkXGrid, p.blnXGridOn},
      {chkYGrid, p.blnYGridOn},     {chkY1Axis, p.blnY1AxisOn},
      {chkY1Ticks, p.blnY1TicksOn}, {chkY1Label, p.blnY1LabelOn},
      {chkY2Axis, p.blnY2AxisOn},   {chkY2Ticks, p.blnY2TicksOn},
      {chkY2Label, p.blnY2LabelOn}, {chkDataPoints, p.blnDataPointsOn},
      {chkLegend, p.blnLegendOn},   {chkTags, p.blnTagsOn}};
  for (const auto& [box, on] : checks)
    box->setChecked(on);
  const std::pair<QLineEdit*, const std::string*> texts[] = {{txtXLabel, &p.strXLabel},
                                                             {txtY1Label, &p.strY1Label},
                                                             {txtY2Label, &p.strY2Label},
                                                             {txtTitle1, &p.strTitle1},
                                                             {txtTitle2, &p.strTitle2}};
  // The properties hold text as Windows-1252 bytes while Qt works in Unicode, so text is converted
  // here and back again in cmdOK_Click.
  for (const auto& [box, text] : texts)
    box->setText(platform::FromWindows1252(*text));
  // A checked radio button ignores setChecked(false) while it is the group's choice, so the button
  // that becomes true does the switching. Setting both covers either direction.
  optCopySizeFixed->setChecked(p.blnCopySizeFixed);
  optCopySizeScreen->setChecked(!p.blnCopySizeFixed);
  txtCopySizeX->setText(QString::number(p.intCopySizeX));
  txtCopySizeY->setText(QString::number(p.intCopySizeY));
  txtMouseDragSense->setText(QString::number(p.bytMouseDragSense));

  // The choice is remembered by its text, because clear() loses the index and the number of traces
  // may have changed.
  const QString previous = cboTrace->currentText();
  cboTrace->clear();
  const int traces = std::min<int>(p.bytTraces, kTraceSlots);
  for (int trace = 1; trace <= traces; ++trace)
    cboTrace->addItem(QString::number(trace));
  // The entry "0" stands for no trace; ChosenTrace returns null for it.
  if (traces == 0)
    cboTrace->addItem("0");
  const int kept = cboTrace->findText(previous);
  filling_ = false;
  // Keeps the previous trace if it still exists, otherwise takes the last one. With 3 traces, a
  // previous "2" is found at index 1 and kept, while "4" is not found and index 2, trace 3, is
  // chosen. Without traces the index is 0, the "0" entry.
  cboTrace->setCurrentIndex(traces > 0 && kept < 0 ? traces - 1 : std::max(kept, 0));
  const bool any = traces > 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{cboTrace, chkTrace, chkTraceTag, txtLegend, cmdTraceColor})
    control->setEnabled(any);
  // Explicit calls are needed because a combo signals only when its index changes. The event combo
  // keeps its index here, yet its stored action may be a new one.
  cboTrace_Click();
  cboMouseEvent_Click();
}

// Returns the working copy behind the trace combo, or null when there is none: for "0", for the
// empty text while the combo is being rebuilt, and for a number beyond bytTraces or the slots.
// Callers must test for null.
frmPlotProperties::TraceCopy* frmPlotProperties::ChosenTrace() {
  const int trace = cboTrace->currentText().toInt();
  if (trace < 1 || trace > properties_.bytTraces || trace > kTraceSlots)
    return nullptr;
  return &traces_[static_cast<std::size_t>(trace - 1)];
}

// A negative colour means there is no trace to show, and the swatch then takes the palette's
// disabled text colour.
void frmPlotProperties::ShowTraceColour(int32_t colour) {
  QPalette palette = shpTraceColor->palette();
  palette.setColor(QPalette::Window, colour < 0
                                         ? palette.color(QPalette::Disabled, QPalette::Text)
                                         : platform::ToQColor(static_cast<uint32_t>(colour)));
  shpTraceColor->setPalette(palette);
}

void frmPlotProperties::cboTrace_Click() {
  const TraceCopy* trace = ChosenTrace();
  // Setting the controls fires their change handlers; the flag keeps those from writing the values
  // back into the copy.
  filling_ = true;
  chkTrace->setChecked(trace != nullptr && trace->on);
  chkTraceTag->setChecked(trace != nullptr && trace->tag);
  txtLegend->setText(trace != nullptr ? platform::FromWindows1252(trace->legend) : QString());
  filling_ = false;
  ShowTraceColour(trace != nullptr ? trace->colour : -1);
}

void frmPlotProperties::cmdTraceColor_Click() {
  TraceCopy* trace = ChosenTrace();
  if (trace == nullptr)
    return;
  const std::optional<uint32_t> colour =
      platform::AskColour(this, static_cast<uint32_t>(trace->colour));
  // No colour means the choice was abandoned, so the trace keeps the one it had.
  if (!colour)
    return;
  trace->colour = static_cast<int32_t>(*colour);
  ShowTraceColour(trace->colour);
}

void frmPlotProperties::cboMouseEvent_Click() {
  const int event = cboMouseEvent->currentIndex();
  if (event < 0 || event > 5)
    return;
  // Changing the action combo runs cboMouseAction_Click, which must not take this for a choice by
  // the user.
  filling_ = true;
  cboMouseAction->setCurrentIndex(mouse_actions_[event]);
  filling_ = false;
}

void frmPlotProperties::cboMouseAction_Click() {
  const int event = cboMouseEvent->currentIndex();
  if (filling_ || event < 0 || event > 5 || cboMouseAction->currentIndex() < 0)
    return;
  // Stored at once under the current event, so the user can set several events in turn before
  // pressing OK.
  mouse_actions_[event] = static_cast<uint8_t>(cboMouseAction->currentIndex());
}

// Accepts a whole number from lowest to highest, both included, and rewrites the box in plain
// form, so "0640" becomes 640. Otherwise it tells the user the range, returns the focus to the box
// and leaves the bad text there to be corrected.
bool frmPlotProperties::ValidateWholeNumber(QLineEdit* box, int lowest, int highest) {
  long value = 0;
  if (ReadWholeNumber(platform::ToWindows1252(box->text()), value) && value >= lowest &&
      value <= highest) {
    box->setText(QString::number(value));
    return true;
  }
  // The message box takes the focus from the dialog; the flag stops eventFilter from queuing
  // another check for that.
  validating_ = true;
  platform::ShowMessageBox("Please input an integer between " + std::to_string(lowest) + " and " +
                               std::to_string(highest) + ".",
                           "");
  validating_ = false;
  box->setFocus();
  return false;
}

// The upper limit also keeps the value within the int16_t that cmdOK_Click stores it in.
bool frmPlotProperties::txtCopySizeX_Validate() {
  return ValidateWholeNumber(txtCopySizeX, 100, 4096);
}

bool frmPlotProperties::txtCopySizeY_Validate() {
  return ValidateWholeNumber(txtCopySizeY, 100, 4096);
}

// At most 20, so the value fits the uint8_t field.
bool frmPlotProperties::txtMouseDragSense_Validate() {
  return ValidateWholeNumber(txtMouseDragSense, 1, 20);
}

bool frmPlotProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !validating_) {
    // The refusal's message takes the focus itself; the box asks once per leaving, and not
    // once the dialog has closed.
    const auto later = [this](bool (frmPlotProperties::*validate)()) {
      // The check runs from the event loop, after the focus change has finished, because it may
      // open a message box and move the focus back. With the dialog as context object, a check
      // still pending when the dialog is destroyed is dropped.
      QTimer::singleShot(0, this, [this, validate] {
        if (isVisible())
          (this->*validate)();
      });
    };
    if (watched == txtCopySizeX)
      later(&frmPlotProperties::txtCopySizeX_Validate);
    else if (watched == txtCopySizeY)
      later(&frmPlotProperties::txtCopySizeY_Validate);
    else if (watched == txtMouseDragSense)
      later(&frmPlotProperties::txtMouseDragSense_Validate);
  }
  // The event is only observed, never consumed, so the box still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

void frmPlotProperties::cmdOK_Click() {
  // A box left with a bad entry keeps the dialog open on it.
  if (!txtCopySizeX_Validate() || !txtCopySizeY_Validate() || !txtMouseDragSense_Validate())
    return;
  // The checks above come before the first assignment, so a refused entry leaves the properties as
  // they were. They also stop at the first bad box, so the user gets one message at a time.
  OutputProperties& p = properties_;
  p.blnXAxisOn = chkXAxis->isChecked();
  p.blnXTicksOn = chkXTicks->isChecked();
  p.blnXLabelOn = chkXLabel->isChecked();
  p.blnXGridOn = chkXGrid->isChecked();
  p.blnYGridOn = chkYGrid->isChecked();
  p.blnY1AxisOn = chkY1Axis->isChecked();
  p.blnY1TicksOn = chkY1Ticks->isChecked();
  p.blnY1LabelOn = chkY1Label->isChecked();
  p.blnY2AxisOn = chkY2Axis->isChecked();
  p.blnY2TicksOn = chkY2Ticks->isChecked();
  p.blnY2LabelOn = chkY2Label->isChecked();
  p.blnDataPointsOn = chkDataPoints->isChecked();
  p.blnLegendOn = chkLegend->isChecked();
  p.blnTagsOn = chkTags->isChecked();
  p.strXLabel = platform::ToWindows1252(txtXLabel->text());
  p.strY1Label = platform::ToWindows1252(txtY1Label->text());
  p.strY2Label = platform::ToWindows1252(txtY2Label->text());
  p.strTitle1 = platform::ToWindows1252(txtTitle1->text());
  p.strTitle2 = platform::ToWindows1252(txtTitle2->text());
  p.blnCopySizeFixed = optCopySizeFixed->isChecked();
  // The conversion cannot fail here, since the checks have just rewritten these boxes as plain
  // numbers within range.
  p.intCopySizeX = static_cast<int16_t>(txtCopySizeX->text().toInt());
  p.intCopySizeY = static_cast<int16_t>(txtCopySizeY->text().toInt());
  p.bytMouseDragSense = static_cast<uint8_t>(txtMouseDragSense->text().toInt());
  // Uses the same bounds as the loading loop in ShowProperties, so only copies filled at the last
  // show are written back.
  for (int trace = 1; trace <= p.bytTraces && trace <= kTraceSlots; ++trace) {
    const TraceCopy& copy = traces_[static_cast<std::size_t>(trace - 1)];
    p.setTraceOn(trace, copy.on);
    p.setTagOn(trace, copy.tag);
    p.setLegend(trace, copy.legend);
    p.setTraceColor(trace, copy.colour);
  }
  for (int event = 0; event < 6; ++event)
    p.setMouseAction(event, mouse_actions_[event]);
  // Hidden, not destroyed: the same dialog object can be shown again and then refills itself.
  hide();
}

void frmPlotProperties::cmdCancel_Click() { hide(); }

void frmPlotProperties::cmdFontsColors_Click() { platform::AskFont(this, "Arial"); }

} // namespace tessaly
