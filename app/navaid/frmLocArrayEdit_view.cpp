// The array editor's controls and their layout.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

#include "navaid/frmLocArrayEdit.h"
#include "platform/flex_grid.h"

namespace tessaly {
namespace {

// The box has no parent yet; it gets one when its layout is attached to the window. The object
// name, index in brackets included, is the key under which the tests find the box.
QLineEdit* ValueBox(const char* name, const char* text) {
  auto* box = new QLineEdit(QString::fromLatin1(text));
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// Radio buttons that exclude only each other: the two pull rows each have two groups.
QWidget* OptionGroup(const std::vector<QRadioButton*>& options) {
  // Qt makes radio buttons exclusive among siblings with the same parent. Each group therefore
  // gets its own widget, and adding the buttons to its layout moves them under that widget.
  auto* group = new QWidget;
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(0, 0, 0, 0);
  for (QRadioButton* option : options)
    row->addWidget(option);
  return group;
}

QRadioButton* Option(const QString& name, const char* caption) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  return option;
}

} // namespace

// The row under a grid: its pull button, the block to take ("CRS" or "CLR"), what to take
// of it ("All", "Spacing", "Distribution") and whether the grid is emptied first.
QWidget* frmLocArrayEdit::BuildPullRow(int intGrid) {
  // The option arrays are shared by both rows. Grid 1 uses optPull 2 and 3 with optPullAll 3 to 5;
  // grid 2 uses optPull 0 and 1 with optPullAll 0 to 2. Code that reads a choice has to apply the
  // same offsets.
  const std::size_t first_block = intGrid == 1 ? 2 : 0;
  const std::size_t first_part = intGrid == 1 ? 3 : 0;
  auto* pull = new QPushButton("Pull From File");
  // In a dialog, Enter pressed in a text box would otherwise click an auto-default button.
  pull->setAutoDefault(false);
  // The two pull buttons are separate members with separate handlers: cmdPullFromFile[1] for grid
  // 1 and Command1 for grid 2.
  if (intGrid == 1) {
    pull->setObjectName("cmdPullFromFile(1)");
    cmdPullFromFile[1] = pull;
    connect(pull, &QPushButton::clicked, this, [this] { cmdPullFromFile_Click(1); });
  } else {
    pull->setObjectName("Command1");
    Command1 = pull;
    connect(pull, &QPushButton::clicked, this, [this] { Command1_Click(); });
  }
  const char* block_captions[] = {"CRS", "CLR"};
  std::vector<QRadioButton*> blocks;
  // Each button is kept twice: in the member array, where handlers can read it, and in the local
  // list that lays out the group.
  for (std::size_t k = 0; k < 2; ++k)
    blocks.push_back(optPull[first_block + k] =
                         Option(QString("optPull(%1)").arg(first_block + k), block_captions[k]));
  const char* part_captions[] = {"All", "Spacing", "Distribution"};
  std::vector<QRadioButton*> parts;
  for (std::size_t k = 0; k < 3; ++k)
    parts.push_back(optPullAll[first_part + k] =
                        Option(QString("optPullAll(%1)").arg(first_part + k), part_captions[k]));
  // CRS and All are the starting choices, so both groups have an answer before the user touches
  // them.
  blocks.front()->setChecked(true);
  parts.front()->setChecked(true);

  auto* row_widget = new QWidget;
  auto* row = new QHBoxLayout(row_widget);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(pull);
  row->addWidget(OptionGroup(blocks));
  row->addWidget(OptionGroup(parts));
  // This check box must already exist, so BuildControls creates both of them before it calls
  // BuildPullRow.
  row->addWidget(chkClearFirst[static_cast<std::size_t>(intGrid)]);
  row->addStretch(1);
  return row_widget;
}

// Builds the window in a fixed order: controls with their starting values, then layouts, then
// signal connections, and the event filters last. Moving a step forward can run handlers on a
// half-built window or leave controls without a filter.
void frmLocArrayEdit::BuildControls() {
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  Label16 = new QLabel;
  Label16->setObjectName("Label16");
  QFont heading = Label16->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  Label16->setFont(heading);

  txtInData[0] = ValueBox("txtInData(0)", "(none)");
  txtInData[1] = ValueBox("txtInData(1)", "");
  txtInData[2] = ValueBox("txtInData(2)", "");
  txtInData[3] = ValueBox("txtInData(3)", "2.50");
  txtInData[4] = ValueBox("txtInData(4)", "-14.00");
  txtInData[5] = ValueBox("txtInData(5)", "0.00");
  txtInData[6] = ValueBox("txtInData(6)", "2.00");
  txtInData[7] = ValueBox("txtInData(7)", "0.00");
  txtInData[7]->setEnabled(false);

  // Grids and their check boxes are numbered from 1, and slot 0 of both arrays is not filled here.
  // Grid 1 sits under the course description and grid 2 under the clearance row.
  for (int grid = 1; grid <= 2; ++grid) {
    auto* flex = new platform::FlexGrid;
    flex->setObjectName(QString("grdArray(%1)").arg(grid));
    flex->SetRows(kArrayGridRows);
    flex->SetCols(10);
    flex->setMinimumHeight(150);
    // Turns off Qt's own cell editor, which would otherwise open on a double click or when a key
    // is typed.
    flex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdArray[static_cast<std::size_t>(grid)] = flex;
    auto* clear = new QCheckBox("Clear grid before pulling");
    clear->setObjectName(QString("chkClearFirst(%1)").arg(grid));
    clear->setChecked(true);
    chkClearFirst[static_cast<std::size_t>(grid)] = clear;
  }
  chkIncludeCLR = new QCheckBox("Include CLR Array");
  chkIncludeCLR->setObjectName("chkIncludeCLR");
  // Checked before the toggled signal is connected, so chkIncludeCLR_Click does not run while the
  // window is being built.
  chkIncludeCLR->setChecked(true);

  auto* units = new QGroupBox("Working Units :");
  auto* unit_row = new QHBoxLayout(units);
  // The captions start at 0 but the units at 1: 1 is feet, 2 wavelengths and 3 metres, the numbers
  // passed to optunit_Click.
  const char* unit_captions[] = {"Ft", "Wl", "M"};
  for (int index = 1; index <= 3; ++index) {
    auto* option = new QRadioButton(unit_captions[index - 1]);
    option->setObjectName(QString("optunit(%1)").arg(index));
    unit_row->addWidget(option);
    optunit[static_cast<std::size_t>(index)] = option;
  }
  optunit[1]->setChecked(true);

  auto button = [](const char* name, const char* caption) {
    auto* push = new QPushButton(caption);
    push->setObjectName(name);
    push->setAutoDefault(false);
    return push;
  };
  cmdNew = button("cmdNew", "New");
  cmdLoad = button("cmdLoad", "Load");
  cmdSave = button("cmdSave", "Save");
  cmdImportASY = button("cmdImportASY", "Import ASY");
  cmdOK = button("cmdOK", "OK");
  cmdCancel = button("cmdCancel", "Cancel");
  cmdCalculate[0] = button("cmdCalculate(0)", "As-Is");
  cmdCalculate[1] = button("cmdCalculate(1)", "Adjust");
  linCalc1 = new QFrame;
  linCalc1->setObjectName("linCalc1");
  linCalc1->setFrameShape(QFrame::HLine);
  linCalc2 = new QFrame;
  linCalc2->setObjectName("linCalc2");
  linCalc2->setFrameShape(QFrame::HLine);

  auto* top = new QGridLayout;
  top->addWidget(new QLabel("File :"), 0, 0);
  top->addWidget(txtInData[0], 0, 1);
  // The unit box spans two rows, beside both the file name and the course description.
  top->addWidget(units, 0, 2, 2, 1);
  top->addWidget(new QLabel("Course Desc. :"), 1, 0);
  top->addWidget(txtInData[1], 1, 1);

  auto* clearance_row = new QHBoxLayout;
  clearance_row->addWidget(chkIncludeCLR);
  clearance_row->addWidget(new QLabel("Clearance Desc. :"));
  clearance_row->addWidget(txtInData[2], 1);
  clearance_row->addWidget(new QLabel("Clearance Width :"));
  clearance_row->addWidget(txtInData[3]);
  clearance_row->addWidget(new QLabel("deg"));
  clearance_row->addWidget(new QLabel("CLR/CRS Separation :"));
  clearance_row->addWidget(txtInData[4]);
  clearance_row->addWidget(new QLabel("dB"));

  auto* gs_adjust = new QGridLayout;
  gs_adjust->addWidget(new QLabel("GS Auto Adjust (CAPT_EFF, NULL_REF, SB_REF Only)"), 0, 0, 1, 4);
  const char* gs_labels[][2] = {{"Glide Path Angle :", "deg"},
                                {"Antenna Height Ratio :", "(Set to 0 to recall)"},
                                {"Ant. Rotation :", "deg"}};
  // Row 0 holds the heading, so boxes 5 to 7 go to rows 1 to 3. Box 6, for example, takes label
  // pair 1 and lands in row 2, next to the Adjust button.
  for (int box = 5; box <= 7; ++box) {
    gs_adjust->addWidget(new QLabel(gs_labels[box - 5][0]), box - 4, 0);
    gs_adjust->addWidget(txtInData[static_cast<std::size_t>(box)], box - 4, 1);
    gs_adjust->addWidget(new QLabel(gs_labels[box - 5][1]), box - 4, 2);
  }
  gs_adjust->addWidget(cmdCalculate[0], 1, 3);
  gs_adjust->addWidget(new QLabel("Calculate heights based on current Angle"), 1, 4);
  gs_adjust->addWidget(cmdCalculate[1], 2, 3);
  gs_adjust->addWidget(new QLabel("Adjust Setback to achieve 55' TCH at desired Angle"), 2, 4);

  // This box belongs to the window but to no layout, so it can be placed freely over other
  // controls. It stays hidden until it is needed.
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->setFont(QFont("Arial", 9));
  QPalette editor_palette = txtData->palette();
  editor_palette.setColor(QPalette::Base, QColor(240, 240, 240));
  txtData->setPalette(editor_palette);
  txtData->hide();

  // The grids' popup; it never shows in a menu bar.
  mnuEdit = new QMenu("Edit", this);
  mnuEdit->setObjectName("mnuEdit");
  mnuPaste = mnuEdit->addAction("Paste");
  mnuPaste->setObjectName("mnuPaste");
  mnuUndo = mnuEdit->addAction("Undo");
  mnuUndo->setObjectName("mnuUndo");
  mnuUndo->setEnabled(false);
  mnuEdit->addSeparator();
  mnuAutoNumber = mnuEdit->addAction("Auto Number");
  mnuAutoNumber->setObjectName("mnuAutoNumber");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* push : {cmdNew, cmdLoad, cmdSave, cmdImportASY})
    buttons->addWidget(push);
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  // Setting the layout on the window makes the window the parent of the controls added through it.
  // That gives them an owner and lets findChildren reach them below.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label16);
  layout->addLayout(top);
  // Both grids have stretch 1 and the other rows none, so extra height is shared equally between
  // the grids.
  layout->addWidget(grdArray[1], 1);
  layout->addWidget(BuildPullRow(1));
  layout->addLayout(clearance_row);
  layout->addWidget(grdArray[2], 1);
  layout->addWidget(BuildPullRow(2));
  layout->addWidget(linCalc1);
  layout->addLayout(gs_adjust);
  layout->addWidget(linCalc2);
  layout->addLayout(buttons);
  resize(1100, 640);

  // Connections are made only now, after the starting values are set, so that building the window
  // triggers no handler.
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdImportASY, &QPushButton::clicked, this, [this] { cmdImportASY_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  for (int index = 0; index <= 1; ++index)
    connect(cmdCalculate[static_cast<std::size_t>(index)], &QPushButton::clicked, this,
            [this, index] { cmdCalculate_Click(index); });
  connect(mnuPaste, &QAction::triggered, this, [this] { mnuPaste_Click(); });
  connect(mnuUndo, &QAction::triggered, this, [this] { mnuUndo_Click(); });
  connect(mnuAutoNumber, &QAction::triggered, this, [this] { mnuAutoNumber_Click(); });
  connect(chkIncludeCLR, &QCheckBox::toggled, this, [this] { chkIncludeCLR_Click(); });
  // A change of unit toggles two buttons, the one switched off and the one switched on. The test
  // on checked lets the second through alone, so going from Ft to M calls optunit_Click(3) once
  // and never optunit_Click(1).
  for (int index = 1; index <= 3; ++index)
    connect(optunit[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
            [this, index](bool checked) {
              if (checked)
                optunit_Click(index);
            });

  // The window sees every key first: Escape closes it from any control. The popup keeps
  // its own keys.
  installEventFilter(this);
  // findChildren searches all levels, so controls inside the pull rows and the unit box are
  // included. It sees only what exists now: a control created later needs its own filter.
  for (QWidget* child : findChildren<QWidget*>())
    if (child != mnuEdit)
      child->installEventFilter(this);
}

} // namespace tessaly
