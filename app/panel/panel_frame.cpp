// The parameter panel's controls and their frames, built in the panel's tab order; the
// panel's procedures connect most of their events (panel_window.cpp), clicks that belong to
// other areas go through the interfaces of those areas.
#include "panel/panel_frame.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "navaid/flight_editor_link.h"
#include "panel/panel_boxes.h"
#include "panel/panel_command_links.h"
#include "scatterers/scatter_area_links.h"
#include "scenario/files/scenario_files.h"
#include "scenario/iteration/iteration_box_link.h"
#include "services/interface_slot.h"

namespace tessaly {
namespace {

// The frame of the main window made last; a test makes a new main window, and with it a new
// frame.
PanelFrame* current_frame = nullptr;

// Panel boxes are light text on the panel's dark blue, as the panel has always looked.
constexpr const char* kBoxStyle =
    "QLineEdit { background-color: rgb(66, 63, 122); color: white; border: 1px solid rgb(40, 38, "
    "80); padding: 1px 3px; }"
    "QLineEdit:disabled { color: rgb(185, 185, 205); background-color: rgb(52, 50, 92); }";
// Shared by the group boxes that Frame makes and by the scatter frame. The title lies in the 16
// pixel margin above the box, outside the dark body, so it is drawn dark while the labels and
// options inside are white.
constexpr const char* kFrameStyle =
    "QGroupBox { background-color: rgb(30, 29, 60); color: white; font-weight: bold; "
    "border: 1px solid rgb(110, 108, 160); margin-top: 16px; padding-top: 4px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; "
    "color: rgb(30, 29, 60); }"
    "QLabel, QCheckBox, QRadioButton { color: white; font-weight: normal; }"
    "QRadioButton::indicator { width: 10px; height: 10px; border-radius: 6px; "
    "border: 1px solid rgb(210, 210, 230); background: rgb(30, 29, 60); }"
    "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, "
    "radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 white, stop: 0.5 white, stop: 0.6 rgb(30, 29, 60)); }"
    "QListWidget { background-color: rgb(66, 63, 122); color: white; }";

// Builds the object name of one control in a numbered set: txtInData and 3 give txtInData(3). The
// test helpers look controls up by exactly this form.
QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

QLabel* Caption(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption) {
  auto* frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  frame->setStyleSheet(kFrameStyle);
  return frame;
}

// Hands the key presses of an iteration check box to run control, which owns its keys.
class IterateBoxKeys : public QObject {
public:
  // The filter becomes a child of the box it watches, so it is deleted with the box and nobody has
  // to keep a pointer to it.
  IterateBoxKeys(QWidget& main, int index, QObject* box)
      : QObject(box), main_(main), index_(index) {}

  // Reports every key press to run control, with both Enter keys turned into 13 and other keys
  // passed as Qt key codes. Returning true for Enter keeps it from the box; the rest go on, so the
  // space bar still toggles the check.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
      TheIterationBoxes().chkIterate_KeyDown(main_, index_, enter ? 13 : key);
      return enter;
    }
    return false;
  }

private:
  QWidget& main_;
  int index_;
};

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// The small editor buttons beside a box (array, element, flight): a "..." button.
QToolButton* EditorButton(QWidget* parent, const char* name, const char* tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText("...");
  button->setToolTip(tip);
  button->setFixedSize(22, 20);
  return button;
}

// A label that only names the control key of the editor button beside it.
QLabel* KeyName(QWidget* parent, const char* name, const char* key) {
  QLabel* label = Caption(parent, name, key);
  // The letter is the third character of the text, so C-A gives the tip Ctrl+A; a shorter key text
  // must not be passed.
  label->setToolTip(QString("Ctrl+%1").arg(QChar(key[2])));
  return label;
}

} // namespace

// The frame outlives the controls: the main window takes down its central widget first.
PanelFrame::PanelFrame(QWidget& main, QWidget& parent) : QObject(parent.window()), main_(main) {
  current_frame = this;
  setObjectName("PanelFrame");
  Command4 = Button(&parent, "Command4", "LOC");
  Command4->setToolTip("Convert an obstacle list to KML");
  connect(Command4, &QPushButton::clicked, this,
          [this] { TheScenarioFiles().Run(main_, ScenarioStep::ObstacleKml, ""); });
  // The boxes are made here under a common parent, and the Build methods later move them into
  // their frames. Qt's default tab order starts from the order of creation, so the index order of
  // this loop matters. The width of 112 is a default that the iteration and legend boxes replace.
  for (std::size_t i = 0; i < txtInData.size(); ++i) {
    txtInData[i] = new QLineEdit(&parent);
    txtInData[i]->setObjectName(Indexed("txtInData", static_cast<int>(i)));
    txtInData[i]->setStyleSheet(kBoxStyle);
    txtInData[i]->setFixedWidth(112);
  }
  // The fields that get a drop arrow. Other entries of imgDropList have to stay null, because the
  // row builders test for null to leave the arrow out. BuildTraceFrame places 46 to 49 without
  // that test, so they must stay in this list.
  for (int field : {0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 30, 31, 32, 33, 34, 46, 47, 48, 49}) {
    auto* arrow = new QToolButton(&parent);
    arrow->setObjectName(Indexed("imgDropList", field));
    arrow->setArrowType(Qt::DownArrow);
    arrow->setFixedSize(18, 20);
    // Without focus of its own the arrow leaves the cursor in the box and is skipped by Tab.
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &QToolButton::clicked, this, [this, field] {
      // A field that cannot be edited offers no choices.
      if (txtInData[field]->isEnabled())
        TheChoiceLists().OpenChoiceList(main_, field);
    });
    imgDropList[field] = arrow;
  }
}

// Clears the pointer only if it still refers to this frame. When a second window was made before
// the first is destroyed, the pointer already belongs to the second and must survive.
PanelFrame::~PanelFrame() {
  if (current_frame == this)
    current_frame = nullptr;
}

// Stacks three frames in one column and returns it: fields 0 to 8 in the facility frame, 9 to 12
// in the flight frame, 13 and 14 in the modeling frame. The boxes and arrows come from the
// constructor and are only moved here.
QWidget* PanelFrame::BuildFacilityFrames(QWidget* parent) {
  auto* column = new QWidget(parent);
  auto* stack = new QVBoxLayout(column);
  stack->setContentsMargins(0, 0, 0, 0);

  // One row: caption, box, then the arrow and an editor button where the field has them.
  auto add_row = [this](QGridLayout* grid, int row, QLabel* label, int field,
                        QWidget* extra = nullptr) {
    // The grid must already be installed on its frame, or there is no owner to move the controls
    // to; each grid below is constructed with its frame.
    QWidget* owner = grid->parentWidget();
    label->setParent(owner);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for the longest caption any navaid kind gives this column.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Field Calculation : "));
    grid->addWidget(label, row, 0);
    txtInData[field]->setParent(owner);
    grid->addWidget(txtInData[field], row, 1);
    if (imgDropList[field] != nullptr) {
      imgDropList[field]->setParent(owner);
      grid->addWidget(imgDropList[field], row, 2);
    }
    if (extra != nullptr) {
      extra->setParent(owner);
      grid->addWidget(extra, row, 3);
    }
  };

  QGroupBox* facility = Frame(column, "fraFacility", "Facility Data");
  auto* facility_grid = new QGridLayout(facility);
  facility_grid->setVerticalSpacing(3);
  // The window opens with the ILS layout's captions.
  std::array<const char*, 9> captions{};
  // Files the ILS captions by box index, which must lie in 0 to 8. A box without an ILS entry
  // keeps a null pointer, which QString turns into an empty caption.
  for (const FacilityBoxPlace& place : kFacilityBoxes)
    if (place.kind == PanelLayoutKind::Ils)
      captions[static_cast<std::size_t>(Index(place.box))] = place.caption;
  // The label number n is one more than both the field and the grid row: n = 3 is lblFacData(3)
  // beside txtInData(2) in row 2. The key labels added after the loop go into rows 2 and 3 to
  // match the array and element buttons, so they must move along if those rows change.
  for (int n = 1; n <= 9; ++n) {
    QWidget* extra = nullptr;
    if (n == 3) {
      extra = EditorButton(facility, "imgArrayType", "Edit the array");
      connect(static_cast<QToolButton*>(extra), &QToolButton::clicked, this,
              [this] { ThePanelLaunchers().imgArrayType_Click(main_); });
    } else if (n == 4) {
      extra = EditorButton(facility, "imgElementType", "Edit the element pattern");
      connect(static_cast<QToolButton*>(extra), &QToolButton::clicked, this,
              [this] { ThePanelLaunchers().imgElementType_Click(main_); });
    }
    add_row(facility_grid, n - 1,
            Caption(facility, Indexed("lblFacData", n), captions[static_cast<std::size_t>(n - 1)]),
            n - 1, extra);
  }
  // The keys that open the array and element editors, named beside their buttons.
  facility_grid->addWidget(KeyName(facility, "lblCtrlA", "C-A"), 2, 4);
  facility_grid->addWidget(KeyName(facility, "lblCtrlE", "C-E"), 3, 4);
  // Shares column 3 with the editor buttons; rows 0 and 1 have none, which leaves room for this
  // label and for Command7.
  auto* lda = Caption(facility, "lblLDA", "LDA");
  lda->setStyleSheet("color: rgb(255, 255, 0); font-weight: bold;");
  lda->setVisible(false);
  facility_grid->addWidget(lda, 0, 3);
  Command7 = Button(facility, "Command7", "GS");
  Command7->setFixedWidth(36);
  facility_grid->addWidget(Command7, 1, 3);
  stack->addWidget(facility);

  QGroupBox* flight = Frame(column, "fraFlight", "Flight Parameters");
  auto* flight_grid = new QGridLayout(flight);
  flight_grid->setVerticalSpacing(3);
  auto* flight_editor = EditorButton(flight, "imgFlightType", "Edit the flight");
  connect(flight_editor, &QToolButton::clicked, this,
          [this] { TheFlightEditor().imgFlightType_Click(); });
  add_row(flight_grid, 0, Caption(flight, "Label14", "Flight Type :"), 9, flight_editor);
  flight_grid->addWidget(KeyName(flight, "lblCtrlF", "C-F"), 0, 4);
  add_row(flight_grid, 1, Caption(flight, "Label10", "Approach :"), 10);
  add_row(flight_grid, 2, Caption(flight, "Label13", "Distance Units :"), 11);
  add_row(flight_grid, 3, Caption(flight, "Label12", "Velocity Units :"), 12);
  stack->addWidget(flight);

  QGroupBox* model = Frame(column, "fraModel", "Modeling Parameters");
  auto* model_grid = new QGridLayout(model);
  auto* field_calc = Caption(model, "lblModPara(1)", "Field Calculation :");
  // A style sheet set on the label itself is stronger than the white the frame gives its labels.
  field_calc->setStyleSheet("color: rgb(0, 160, 160);");
  add_row(model_grid, 0, field_calc, 13);
  add_row(model_grid, 1, Caption(model, "lblModPara(2)", "Ground Plane :"), 14);
  stack->addWidget(model);
  stack->addStretch(1);
  return column;
}

// Fills a frame and a layout that the caller made instead of returning a new frame. The controls
// become children of scatter_frame, so panel_rows has to belong to that frame: a Qt layout manages
// only children of the widget it is installed on.
void PanelFrame::BuildScatterRows(QWidget& scatter_frame, QVBoxLayout& panel_rows) {
  scatter_frame.setStyleSheet(kFrameStyle);
  QWidget* scatter = &scatter_frame;
  QVBoxLayout* rows = &panel_rows;

  auto* msf = new QHBoxLayout();
  msf->addWidget(Caption(scatter, "lblMsfFile", "Multiscatterer Filename (.msf) -"));
  txtInData[15]->setParent(scatter);
  msf->addWidget(txtInData[15]);
  msf->addStretch(1);
  rows->addLayout(msf);

  auto* iteration = new QGridLayout();
  iteration->setVerticalSpacing(2);
  iteration->addWidget(Caption(scatter, "lblItStart", "Start :"), 0, 1);
  iteration->addWidget(Caption(scatter, "lblItStop", "Stop :"), 0, 2);
  iteration->addWidget(Caption(scatter, "lblItIncrement", "Increment :"), 0, 3);
  constexpr const char* kIterateCaptions[] = {
      "Iterate Scatterer X Location", "Iterate Scatterer Y Location",
      "Iterate Scatterer Z Location", "Iterate Scatterer Angle"};
  // First field of each row; start, stop and increment follow one another. X, Y and Z run from 16
  // to 24, but the angle is at 43 to 45, because 25 to 42 serve the box under the More button, the
  // trace legends and the trace definition. For i = 3 and k = 2 the field is 45, in row 4 and
  // column 3.
  constexpr int kFirstField[] = {16, 19, 22, 43};
  for (int i = 0; i < 4; ++i) {
    chkIterate[static_cast<std::size_t>(i)] = new QCheckBox(kIterateCaptions[i], scatter);
    QCheckBox* box = chkIterate[static_cast<std::size_t>(i)];
    box->setObjectName(Indexed("chkIterate", i));
    // The clicked signal is not emitted by setChecked, so setting the box from code does not run
    // chkIterate_Click.
    connect(box, &QCheckBox::clicked, this,
            [this, i] { TheIterationBoxes().chkIterate_Click(main_, i); });
    box->installEventFilter(new IterateBoxKeys(main_, i, box));
    iteration->addWidget(box, i + 1, 0);
    for (int k = 0; k < 3; ++k) {
      QLineEdit* field = txtInData[static_cast<std::size_t>(kFirstField[i] + k)];
      field->setParent(scatter);
      field->setFixedWidth(80);
      iteration->addWidget(field, i + 1, k + 1);
    }
  }
  auto* more = Button(scatter, "cmdMoreIt", "More");
  connect(more, &QPushButton::clicked, this,
          [this] { TheIterationBoxes().cmdMoreIt_Click(main_); });
  iteration->addWidget(more, 0, 4);
  txtInData[25]->setParent(scatter);
  iteration->addWidget(txtInData[25], 1, 4);
  iteration->setColumnStretch(5, 1);
  rows->addLayout(iteration);

  auto* buttons = new QHBoxLayout();
  // One handler serves these buttons and tells them apart by object name, so renaming a button
  // here changes what ScatterButton_Click receives. The lambda keeps only the pointer, which stays
  // valid because the names are string literals.
  for (auto [name, caption] :
       {std::pair{"cmdSysFlip", "Sys Flip"}, std::pair{"cmdMoveTh", "Move TH"},
        std::pair{"Command5", "Flip/Move TH"}, std::pair{"Command6", "AC Ovrly"}}) {
    QPushButton* button = Button(scatter, name, caption);
    connect(button, &QPushButton::clicked, this,
            [name] { TheScatterButtons().ScatterButton_Click(name); });
    buttons->addWidget(button);
  }
  auto* view3d = EditorButton(scatter, "Image4", "Use 3D View");
  view3d->setText("3D");
  buttons->addWidget(view3d);
  buttons->addWidget(Caption(scatter, "lbl3DView", "Use 3D View"));
  auto* cylinder = EditorButton(scatter, "imgCylScatCreate", "New Cylinder");
  // A hidden widget takes no room in a Qt layout, so the row closes up while the button and its
  // label are hidden.
  cylinder->setVisible(false);
  buttons->addWidget(cylinder);
  auto* cylinder_label = Caption(scatter, "lblData(2)", "New Cylinder");
  cylinder_label->setVisible(false);
  buttons->addWidget(cylinder_label);
  buttons->addStretch(1);
  rows->addLayout(buttons);
}

// Builds the traces frame from the top down: trace choice and legends, the definition grid, the
// copy button, then two inner frames that start hidden. Radio buttons exclude each other per
// parent widget, and the three sets here have different parents (traces, output and flight_type),
// so a choice in one does not clear another.
QWidget* PanelFrame::BuildTraceFrame(QWidget* parent) {
  QGroupBox* traces = Frame(parent, "fraDefineTraces", "Define Traces");
  auto* rows = new QVBoxLayout(traces);
  rows->setSpacing(3);

  auto* choose = new QGridLayout();
  // Each trace takes two columns, the button and its check mark: trace 3 uses columns 4 and 5. The
  // legend box below spans the same pair.
  for (int t = 1; t <= 4; ++t) {
    optTrace[static_cast<std::size_t>(t)] = new QRadioButton(QString("Trace %1").arg(t), traces);
    QRadioButton* option = optTrace[static_cast<std::size_t>(t)];
    option->setObjectName(Indexed("optTrace", t));
    auto* check = Caption(traces, Indexed("imgCheck", t), QString::fromUtf8("\u2714"));
    check->setVisible(false);
    choose->addWidget(option, 0, 2 * (t - 1));
    choose->addWidget(check, 0, 2 * (t - 1) + 1);
  }
  optTrace[1]->setChecked(true);
  choose->addWidget(Caption(traces, "lblDefTraces(0)", "Legend"), 1, 0, 1, 8);
  for (int t = 1; t <= 4; ++t) {
    QLineEdit* legend = txtInData[static_cast<std::size_t>(25 + t)];
    legend->setParent(traces);
    legend->setFixedWidth(78);
    // A longer legend, typed or set from code, is cut to 11 characters.
    legend->setMaxLength(11);
    choose->addWidget(legend, 2, 2 * (t - 1), 1, 2);
  }
  rows->addLayout(choose);

  auto* line = new QFrame(traces);
  line->setObjectName("Line2");
  line->setFrameShape(QFrame::HLine);
  rows->addWidget(line);

  auto* definition = new QGridLayout();
  definition->setVerticalSpacing(2);
  constexpr const char* kCaptions[] = {
      "Parameter :",    "Signal Strength :", "Filtering :",   "Fields :",       "Use Crs/Clr :",
      "Course Width :", "Mod. Balance :",    "SBO Phase :",   "Course Width :", "Mod. Balance :",
      "SBO Phase :",    "Clr/Crs Sep. :",    "Capture Ang. :"};
  int row = 0;
  // Takes a grid row for itself and moves row on, so the parameter that follows lands below it.
  auto heading = [&](int label, const char* text) {
    auto* caption = Caption(traces, Indexed("lblDefTraces", label), text);
    caption->setStyleSheet("font-weight: bold; color: white;");
    definition->addWidget(caption, row++, 0, 1, 3);
  };
  heading(14, "Output");
  // Parameter n has label n and field 29 + n, from 30 to 42. The headings push the rows apart:
  // Output is row 0, n = 1 and 2 are rows 1 and 2, Switches is row 3 and n = 3 is row 4, down to n
  // = 13 in row 16.
  for (int n = 1; n <= 13; ++n) {
    if (n == 3)
      heading(15, "Switches");
    else if (n == 6)
      heading(16, "Course Parameters");
    else if (n == 9)
      heading(17, "Clearance Parameters");
    const int field = 29 + n;
    auto* caption = Caption(traces, Indexed("lblDefTraces", n), kCaptions[n - 1]);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    definition->addWidget(caption, row, 0);
    txtInData[static_cast<std::size_t>(field)]->setParent(traces);
    definition->addWidget(txtInData[static_cast<std::size_t>(field)], row, 1);
    if (imgDropList[static_cast<std::size_t>(field)] != nullptr) {
      imgDropList[static_cast<std::size_t>(field)]->setParent(traces);
      definition->addWidget(imgDropList[static_cast<std::size_t>(field)], row, 2);
    }
    // The Calc button belongs to the course width in field 35; n = 9 has the same caption, under
    // the clearance heading, and no button.
    if (n == 6) {
      cmdCalcWidth = Button(traces, "cmdCalcWidth", "Calc");
      cmdCalcWidth->setFixedWidth(44);
      connect(cmdCalcWidth, &QPushButton::clicked, this,
              [this] { ThePanelLaunchers().cmdCalcWidth_Click(main_); });
      definition->addWidget(cmdCalcWidth, row, 3);
    }
    ++row;
  }
  definition->setColumnStretch(4, 1);
  rows->addLayout(definition);

  auto* copy = new QHBoxLayout();
  Command3 = Button(traces, "Command3", "");
  Command3->setFixedSize(18, 18);
  copy->addWidget(Command3);
  copy->addWidget(Caption(traces, "lblData(3)", "Copy this trace data to all"));
  copy->addStretch(1);
  rows->addLayout(copy);

  QGroupBox* output = Frame(traces, "fraOutputChoices", "");
  auto* output_grid = new QGridLayout(output);
  output_grid->addWidget(Caption(output, "lblDefTraces(20)", "Output"), 0, 0, 1, 3);
  for (int t = 1; t <= 4; ++t) {
    // Traces 1 to 4 use fields 46 to 49.
    const auto field = static_cast<std::size_t>(45 + t);
    output_grid->addWidget(
        Caption(output, Indexed("lblTraceOutput", t), QString("Trace %1 :").arg(t)), t, 0);
    txtInData[field]->setParent(output);
    output_grid->addWidget(txtInData[field], t, 1);
    imgDropList[field]->setParent(output);
    output_grid->addWidget(imgDropList[field], t, 2);
  }
  output_grid->addWidget(Caption(output, "lblDefTraces(19)", "SS Units"), 0, 3);
  // Numbered from 1, so that index and object name agree; entry 0 is not set here.
  optUnits[1] = new QRadioButton("dB", output);
  optUnits[1]->setObjectName("optUnits(1)");
  optUnits[2] = new QRadioButton("Relative", output);
  optUnits[2]->setObjectName("optUnits(2)");
  optUnits[1]->setChecked(true);
  output_grid->addWidget(optUnits[1], 1, 3);
  output_grid->addWidget(optUnits[2], 2, 3);
  output->setVisible(false);
  rows->addWidget(output);

  QGroupBox* flight_type = Frame(traces, "fraVORFlightType", "");
  auto* flight_grid = new QGridLayout(flight_type);
  flight_grid->addWidget(Caption(flight_type, "lblDefTraces(18)", "Plot Type :"), 0, 0, 1, 4);
  constexpr const char* kTypes[] = {"Orbital", "Radial", "RNAV", "Fix"};
  for (int i = 0; i < 4; ++i) {
    optFlightTYpe[static_cast<std::size_t>(i)] = new QRadioButton(kTypes[i], flight_type);
    optFlightTYpe[static_cast<std::size_t>(i)]->setObjectName(Indexed("optFlightTYpe", i));
    flight_grid->addWidget(optFlightTYpe[static_cast<std::size_t>(i)], 1, i);
  }
  optFlightTYpe[0]->setChecked(true);
  lstPlotType = new QListWidget(flight_type);
  lstPlotType->setObjectName("lstPlotType");
  lstPlotType->setMinimumHeight(90);
  // The entries are blank-padded columns: they line up in a fixed-pitch font.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSizeF(7.5);
  lstPlotType->setFont(fixed);
  flight_grid->addWidget(lstPlotType, 2, 0, 1, 4);
  Command2 = Button(flight_type, "Command2", "Refresh");
  flight_grid->addWidget(Command2, 3, 3);
  flight_type->setVisible(false);
  rows->addWidget(flight_type);
  rows->addStretch(1);
  // The frame likes 470 pixels, room to spare between the trace columns, but gives them up
  // down to what its boxes need, so that the main window fits a screen 1280 pixels wide.
  constexpr int kPreferredWidthPx = 470;
  // A row without height whose width hint alone counts; the Preferred policy lets the layout
  // squeeze it below 470.
  rows->addSpacerItem(
      new QSpacerItem(kPreferredWidthPx, 0, QSizePolicy::Preferred, QSizePolicy::Fixed));
  return traces;
}

// Gives access to the newest frame and throws when there is none, that is before the first one is
// built or after the newest is destroyed. An older frame that still exists is not brought back.
// The reference is good only while that frame lives, so fetch it anew after a window change.
PanelFrame& MainPanelFrame() {
  if (current_frame == nullptr)
    throw MissingInterface("panel frame");
  return *current_frame;
}

} // namespace tessaly
