// The flight editor's controls, their layout and their signals.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "navaid/frmUserParms.h"
#include "platform/flex_grid.h"

namespace tessaly {
namespace {

// The position here is shared by three things: the caption, the txtInData element and the grid
// row. Index 6 is both "Velocity :" and the box whose text changes call VelocityChanged, so
// reordering the captions means changing the fixed indexes and row numbers below as well.
constexpr std::array<const char*, 7> kBoxCaptions = {
    "Name of File :", "Coordinate System :", "Reference Variable :", "X Offset :", "Y Offset :",
    "Increment :",    "Velocity :"};

// The boxes' own colour; the one with the focus turns blue.
constexpr const char* kBoxStyle = "QLineEdit { background: rgb(66, 63, 122); color: white; }";

QLabel* NamedLabel(const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// Inside a QDialog, push buttons become auto-default, and Enter in a line edit would then click
// one of them. Turning that off leaves Enter to the edit boxes.
QPushButton* Button(const char* name, const char* caption) {
  auto* push = new QPushButton(caption);
  push->setObjectName(name);
  push->setAutoDefault(false);
  return push;
}

} // namespace

// Must run before ConnectControls, which connects the pointers assigned here. Most widgets are
// created without a parent; they become children of the window, and are deleted with it, once
// their layouts join the top-level layout near the end.
void frmUserParms::BuildControls() {
  setObjectName("frmUserParms");
  setWindowTitle("User-Defined Parameters");
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);

  auto* title = NamedLabel("lblTitle", "Flight Parameters - User Defined");
  QFont heading = title->font();
  heading.setBold(true);
  heading.setPointSize(heading.pointSize() + 2);
  title->setFont(heading);

  auto* boxes = new QGridLayout;
  for (int index = 0; index < 7; ++index) {
    auto* box = new QLineEdit;
    box->setObjectName(QString("txtInData(%1)").arg(index));
    box->setStyleSheet(kBoxStyle);
    txtInData[static_cast<std::size_t>(index)] = box;
    boxes->addWidget(new QLabel(kBoxCaptions[static_cast<std::size_t>(index)]), index, 0);
    boxes->addWidget(box, index, 1);
  }
  txtInData[0]->setText("(none)");
  // Only rows 1 and 2, the coordinate system and the reference variable, get a drop-down button.
  // Element 0 of imgDropList is not set here, so loops over the array start at 1.
  for (int index = 1; index <= 2; ++index) {
    auto* drop = new QToolButton;
    drop->setObjectName(QString("imgDropList(%1)").arg(index));
    drop->setArrowType(Qt::DownArrow);
    imgDropList[static_cast<std::size_t>(index)] = drop;
    boxes->addWidget(drop, index, 2);
  }
  // Unit labels are numbered from 0 but sit beside boxes 3 to 5: lblUnit(2) goes to row 5, next to
  // "Increment :".
  for (int index = 0; index < 3; ++index) {
    lblUnit[static_cast<std::size_t>(index)] = NamedLabel(QString("lblUnit(%1)").arg(index), "");
    boxes->addWidget(lblUnit[static_cast<std::size_t>(index)], 3 + index, 2);
  }
  lblVelUnit = NamedLabel("lblVelUnit", "");
  boxes->addWidget(lblVelUnit, 6, 2);
  lblVelocityAlt = NamedLabel("lblVelocityAlt", "(100 ft/sec)");
  boxes->addWidget(lblVelocityAlt, 7, 1);

  auto* analyze = new QGroupBox("Analyze As :");
  auto* analyze_row = new QHBoxLayout(analyze);
  const char* analyze_captions[] = {"ILS I", "ILS II", "ILS III"};
  // The options count from 1 while the captions count from 0, so option 3 takes
  // analyze_captions[2], "ILS III".
  for (int index = 1; index <= 3; ++index) {
    auto* option = new QRadioButton(analyze_captions[index - 1]);
    option->setObjectName(QString("optAnalyzeAs(%1)").arg(index));
    optAnalyzeAs[static_cast<std::size_t>(index)] = option;
    analyze_row->addWidget(option);
  }
  optAnalyzeAs[3]->setChecked(true);

  // Radio buttons exclude each other among siblings of one parent. The separate group boxes keep
  // the choice of view from clearing the choice of analysis.
  auto* view = new QGroupBox("View in Grid :");
  auto* view_row = new QHBoxLayout(view);
  const char* view_captions[] = {"Parameters", "Generated Points"};
  for (int index = 0; index < 2; ++index) {
    auto* option = new QRadioButton(view_captions[index]);
    option->setObjectName(QString("optView(%1)").arg(index));
    optView[static_cast<std::size_t>(index)] = option;
    view_row->addWidget(option);
  }
  // Set before the toggled signal is connected, so this initial choice does not run optView_Click.
  optView[0]->setChecked(true);

  auto* status = new QGridLayout;
  status->addWidget(new QLabel("File Status:"), 0, 0);
  lblFileStatus = NamedLabel("lblFileStatus", "");
  status->addWidget(lblFileStatus, 0, 1);
  status->addWidget(new QLabel("Generated\nPoints:"), 1, 0);
  lblPoints = NamedLabel("lblPoints", "");
  status->addWidget(lblPoints, 1, 1);
  status->addWidget(new QLabel(" Quick Help:"), 2, 0, 1, 2);
  lblTip = NamedLabel("lblTip", "");
  lblTip->setWordWrap(true);
  status->addWidget(lblTip, 3, 0, 1, 2);

  cmdOK = Button("cmdOK", "Generate");
  cmdCancel = Button("cmdCancel", "Exit");
  cmdNew = Button("cmdNew", "New");
  cmdLoad = Button("cmdLoad", "Load");
  cmdSave = Button("cmdSave", "Save");
  cmdIls3 = Button("cmdIls3", "Base on ILS Approach");

  grdPoints = new platform::FlexGrid;
  grdPoints->setObjectName("grdPoints");
  grdPoints->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdPoints->SetRows(kPointGridRows);
  grdPoints->SetCols(4);
  grdPoints->setMinimumSize(480, 300);

  // The list and the edit box below are direct children of the window and belong to no layout, so
  // no layout moves or sizes them. They stay hidden until shown explicitly.
  lstToggle = new QListWidget(this);
  lstToggle->setObjectName("lstToggle");
  lstToggle->hide();
  txtData = new QLineEdit(this);
  txtData->setObjectName("txtData");
  txtData->setFrame(false);
  txtData->setStyleSheet("QLineEdit { background: rgb(240, 240, 240); }");
  txtData->setFont(QFont("Arial", 9));
  txtData->hide();

  auto* left = new QVBoxLayout;
  left->addLayout(boxes);
  left->addWidget(analyze);
  left->addLayout(status);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  right->addWidget(view);
  right->addWidget(grdPoints, 1);

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addLayout(right, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* push : {cmdNew, cmdLoad, cmdSave, cmdIls3})
    buttons->addWidget(push);
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  resize(900, 520);
  // Installing the layout made the grid and the other controls children of the window after these
  // two, which stacks them on top. Without raising, the list and the edit box would open behind
  // the grid.
  lstToggle->raise();
  txtData->raise();
}

void frmUserParms::ConnectControls() {
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { cmdNew_Click(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdIls3, &QPushButton::clicked, this, [this] { cmdIls3_Click(); });
  // A switch of view toggles two buttons, one off and one on. Acting only on the checked one runs
  // optView_Click once, with the index of the new view.
  for (int index = 0; index < 2; ++index)
    connect(optView[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
            [this, index](bool checked) {
              if (checked)
                optView_Click(index);
            });
  for (int index = 1; index <= 2; ++index)
    connect(imgDropList[static_cast<std::size_t>(index)], &QToolButton::clicked, this,
            [this, index] { imgDropList_Click(index); });
  connect(lstToggle, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstToggle_Click(lstToggle->row(item)); });
  // Unlike textEdited, textChanged also fires when code calls setText, so VelocityChanged runs for
  // values filled in by the program as well as for typing.
  connect(txtInData[6], &QLineEdit::textChanged, this, [this] { VelocityChanged(); });
  connect(grdPoints, &QTableWidget::cellClicked, this, [this] { grdPoints_Click(); });

  // The window sees every key first: Escape acts from any control.
  installEventFilter(this);
  // findChildren searches all levels but only sees widgets that exist now. A control created later
  // needs its own installEventFilter call.
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

} // namespace tessaly
