// The critical-area plot window.
#include "critical_area/frmPlotter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/shared_state.h"
#include "platform/named_controls.h"
#include "platform/picture_box.h"

namespace tessaly {
namespace {

QRadioButton* NamedOption(const QString& name, const QString& caption) {
  auto* option = new QRadioButton(caption);
  option->setObjectName(name);
  return option;
}

} // namespace

frmPlotter::frmPlotter(QWidget* parent) : QWidget(parent) {
  setObjectName("frmPlotter");
  setWindowTitle("Critical Area Plot");
  resize(11205 / 15, 9645 / 15); // twips at 96 dots per inch

  Plotter = new platform::PictureBox;
  Plotter->setObjectName("Plotter");
  Plotter->ScaleWidth(11000);
  Plotter->ScaleHeight(8500);
  Plotter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  cmdExit = platform::NamedButton("cmdExit", "Exit");
  cmdRedraw = platform::NamedButton("cmdRedraw", "Redraw");
  cmdCycle[0] = platform::NamedButton("cmdCycle_0", "<");
  cmdCycle[1] = platform::NamedButton("cmdCycle_1", ">");
  txtInData8 = new QLineEdit;
  txtInData8->setObjectName("txtInData_8");
  Label13 = platform::NamedLabel("Label13", "Analysis:");
  optPlotMode[0] = NamedOption("optPlotMode_0", "Structure");
  optPlotMode[1] = NamedOption("optPlotMode_1", "Angle");
  Label10 = platform::NamedLabel("Label10", "Tolerance:");
  for (int k = 0; k < 4; ++k) {
    optTolMode[static_cast<std::size_t>(k)] =
        NamedOption(QString("optTolMode_%1").arg(k + 1), QString::number(k + 1));
  }
  lblOSSB = platform::NamedLabel("lblOSSB", "Offset:");
  cmbOSSB = new QComboBox;
  cmbOSSB->setObjectName("cmbOSSB");

  auto* strip = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{
           Label13, optPlotMode[0], optPlotMode[1], Label10, optTolMode[0], optTolMode[1],
           optTolMode[2], optTolMode[3], lblOSSB, cmbOSSB, txtInData8, cmdCycle[0], cmdCycle[1],
           cmdRedraw, cmdExit}) {
    strip->addWidget(w);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Plotter, 1);
  layout->addLayout(strip);

  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdRedraw, &QPushButton::clicked, this, &frmPlotter::cmdRedraw_Click);
  connect(cmdCycle[0], &QPushButton::clicked, this, [this] { cmdCycle_Click(0); });
  connect(cmdCycle[1], &QPushButton::clicked, this, [this] { cmdCycle_Click(1); });
  setFocusPolicy(Qt::StrongFocus);
}

void frmPlotter::Form_Load() {
  SetupForm();
  Last = RangesOf(Shared().udtPlotSettings);
}

void frmPlotter::showEvent(QShowEvent* event) {
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
  }
  QWidget::showEvent(event);
}

void frmPlotter::SetupForm() {
  SharedState& shared = Shared();
  const std::optional<std::vector<std::string>> table = ReadCASTable(strCRTFile);
  CritPlotSetupInput input;
  input.FormSwitch = FormSwitch;
  input.NavaidType = shared.udtScenario.NavaidType;
  input.bytDistUnits = shared.udtRunSettings.bytDistUnits;
  input.dblItMaxRangeInc = shared.udtIterSettings.dblItMaxRangeInc;
  input.table = &table;
  std::string delimiter = shared.udtIterSettings.strSecondaryDelimiter.Trimmed();
  input.strDelimiter = delimiter.empty() ? "," : delimiter;
  tessaly::SetupForm(input, shared.udtPlotSettings, controls_, header_);
  ApplyControls();
}

void frmPlotter::ApplyControls() {
  Label13->setText(QString::fromStdString(controls_.Label13Caption));
  Label13->setVisible(controls_.Label13Visible);
  optPlotMode[0]->setText(QString::fromStdString(controls_.optPlotMode0Caption));
  optPlotMode[1]->setText(QString::fromStdString(controls_.optPlotMode1Caption));
  for (QRadioButton* option : optPlotMode) {
    option->setVisible(controls_.optPlotModeVisible);
  }
  Label10->setVisible(controls_.Label10Visible);
  for (QRadioButton* option : optTolMode) {
    option->setVisible(controls_.Label10Visible);
  }
  lblOSSB->setText(QString::fromStdString(controls_.lblOSSBCaption));
  lblOSSB->setVisible(controls_.cmbOSSBVisible);
  cmbOSSB->setVisible(controls_.cmbOSSBVisible);
  cmbOSSB->clear();
  for (const std::string& value : controls_.cmbOSSB) {
    cmbOSSB->addItem(QString::fromStdString(value));
  }
}

void frmPlotter::cmdRedraw_Click() {
  SetupForm();
  ShowCRTFile();
}

void frmPlotter::cmdCycle_Click(int index) {
  std::string next = strCRTFile;
  NextFileOfType(next, index);
  if (!next.empty()) {
    strCRTFile = next;
    cmdRedraw_Click();
  }
}

bool frmPlotter::bytTextEditing() const { return txtInData8->hasFocus(); }

std::pair<double, double> frmPlotter::MousePlotPoint() const {
  const PlotSettings& plot = Shared().udtPlotSettings;
  return {(plot.dblCritXLeft + plot.dblCritXRight) / 2,
          (plot.dblCritYBottom + plot.dblCritYTop) / 2};
}

bool frmPlotter::Form_KeyDown(int key) {
  if (bytTextEditing()) {
    return false;
  }
  PlotSettings& plot = Shared().udtPlotSettings;
  switch (key) {
  case Qt::Key_A:
    Shared().udtIterSettings.bytAnalysisOptions ^= 4;
    break;
  case Qt::Key_Comma:
  case Qt::Key_Period: {
    const auto [x, y] = MousePlotPoint();
    if (!KeyboardZoom(plot, Last, x, y, key == Qt::Key_Comma ? 2 : 0.5)) {
      return true;
    }
    break;
  }
  case Qt::Key_0:
    SwapWithPreviousRanges(plot, Last);
    break;
  default:
    return false;
  }
  ShowCRTFile();
  return true;
}

void frmPlotter::keyPressEvent(QKeyEvent* event) {
  if (!Form_KeyDown(event->key())) {
    QWidget::keyPressEvent(event);
  }
}

} // namespace tessaly
