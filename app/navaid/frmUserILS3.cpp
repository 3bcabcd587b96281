/*
 * Builds an approach dialog with a runway profile of up to six ground points, turns its boxes into
 * a flight and hands that flight to the grid of the parameter editor. Generating reads the boxes,
 * converts display lengths to feet and leaves its results in `profile` and `flight`. OK is a
 * separate step: it stores the boxes and copies `flight` as it stands. The approach boxes follow
 * the layout given to the base class, while the topography rows are added here. An event filter
 * gives those rows their Enter order, unit letters and number format.
 */
#include "navaid/frmUserILS3.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "navaid/flight_box_entry.h"
#include "navaid/frmUserParms.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"

namespace tessaly {
namespace {

// Positions in the box list of ProfileApproachLayout(). They index both Box() and Layout().boxes,
// so they must follow any change in its order.
constexpr int kStartBox = 0;
constexpr int kElevationBox = 4;
constexpr int kInterceptBox = 5;
constexpr int kThresholdBox = 6;
constexpr int kMinimumBox = 7;
constexpr int kZOffsetBox = 8;
constexpr int kStopEndRow = frmUserILS3::kProfileRows - 1;
constexpr const char* kGridPattern = "#####0.00";
constexpr const char* kTopographyPattern = "######0.00";

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

} // namespace

frmUserILS3::frmUserILS3(frmUserParms& editor, QWidget* parent)
    : IlsFlightDialog(ProfileApproachLayout(), parent), editor_(editor) {
  setObjectName("frmUserILS3");
  BuildTopography();
  // Must come after BuildTopography(), which creates the stop-end box that is written here.
  FillApproachBoxes();
}

void frmUserILS3::BuildTopography() {
  auto* column = new QVBoxLayout;
  BodyRow()->addLayout(column);
  column->addWidget(new QLabel("Runway Topography", this));
  auto* grid = new QGridLayout;
  column->addLayout(grid);
  grid->addWidget(new QLabel("Setback\nFrom TH", this), 0, 1);
  grid->addWidget(new QLabel(QString::fromUtf8("\u0394 Elevation\nFrom TH"), this), 0, 3);
  const RunSettings& run = shared_.udtRunSettings;
  const QString length_unit = Text(UnitLabelText(UnitLabel::Display, run.bytDistUnits, 0));
  for (int row = 0; row < kProfileRows; ++row) {
    const auto index = static_cast<std::size_t>(row);
    const QString caption = row == 0             ? QString("Point 1 (TH)")
                            : row == kStopEndRow ? QString("Point 6 (SE)")
                                                 : QString("Point %1").arg(row + 1);
    chkPoint[index] = new QCheckBox(caption, this);
    chkPoint[index]->setObjectName(QString("chkPoint(%1)").arg(row));
    txtDelDist[index] = new QLineEdit("0.0", this);
    txtDelDist[index]->setObjectName(QString("txtDelDist(%1)").arg(row));
    txtDelElev[index] = new QLineEdit("0.0", this);
    txtDelElev[index]->setObjectName(QString("txtDelElev(%1)").arg(row));
    grid->addWidget(chkPoint[index], row + 1, 0);
    grid->addWidget(txtDelDist[index], row + 1, 1);
    grid->addWidget(new QLabel(length_unit, this), row + 1, 2);
    grid->addWidget(txtDelElev[index], row + 1, 3);
    grid->addWidget(new QLabel("ft", this), row + 1, 4);
    // Only the stop end starts open for typing. The threshold row stays closed at 0.0, as the
    // other points are measured from it, and the rows between open through their check boxes.
    const bool stop_end = row == kStopEndRow;
    txtDelDist[index]->setEnabled(stop_end);
    txtDelElev[index]->setEnabled(stop_end);
    txtDelDist[index]->installEventFilter(this);
    txtDelElev[index]->installEventFilter(this);
    if (row == 0) {
      chkPoint[index]->setChecked(true);
      chkPoint[index]->setEnabled(false);
    } else if (stop_end) {
      // The half-checked, disabled state marks a point that is used whatever else is clicked; the
      // generator takes this row without asking its check box.
      chkPoint[index]->setTristate(true);
      chkPoint[index]->setCheckState(Qt::PartiallyChecked);
      chkPoint[index]->setEnabled(false);
    } else {
      // Qt emits clicked for the user's clicks but not for setChecked(), so the changes
      // chkPoint_Click() makes to the boxes do not call it again.
      connect(chkPoint[index], &QCheckBox::clicked, this, [this, row] { chkPoint_Click(row); });
    }
  }
  cmdPlot = new QPushButton("Generate/Plot", this);
  cmdPlot->setObjectName("cmdPlot");
  // Push buttons in a QDialog answer to Enter by default; here Enter moves between the boxes.
  cmdPlot->setAutoDefault(false);
  connect(cmdPlot, &QPushButton::clicked, this, [this] { cmdPlot_Click(); });
  column->addWidget(cmdPlot);

  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->setMinimumSize(480, 260);
  Plotter->BackColor(0xFFFFFF);
  Plotter->installEventFilter(this);
  Plotter->setMouseTracking(true);
  shpBox = new QFrame(Plotter);
  shpBox->setObjectName("shpBox");
  shpBox->setFrameShape(QFrame::Box);
  shpBox->setAttribute(Qt::WA_TransparentForMouseEvents);
  shpBox->hide();
  BodyRow()->addWidget(Plotter, 1);
}

void frmUserILS3::FillApproachBoxes() {
  FillFlightBoxes();
  txtDelDist[kStopEndRow]->setText(
      Text(FormatWithPattern(shared_.udtRunSettings.dblFlightStop, "###0.0")));
}

// Keeps the used points an unbroken run from the threshold: clicking Point 4 (index 3) checks
// Points 2 to 4, opens their boxes and clears Point 5. Clicking a checked point leaves it checked,
// so the run is shortened by clicking an earlier one.
void frmUserILS3::chkPoint_Click(int index) {
  if (in_point_click_ || index <= 0 || index >= kStopEndRow)
    return;
  in_point_click_ = true;
  for (int row = 1; row < kStopEndRow; ++row) {
    const auto at = static_cast<std::size_t>(row);
    const bool used = row <= index;
    chkPoint[at]->setChecked(used);
    txtDelDist[at]->setEnabled(used);
    txtDelElev[at]->setEnabled(used);
  }
  in_point_click_ = false;
}

// `flight` stays empty unless everything succeeds, which OK takes as nothing to hand over. An
// unreadable box returns before `profile` and `sngRangeStart` change; a refusal by the generator
// comes after, so they then describe the refused input.
void frmUserILS3::GenerateApproachOverProfile() {
  flight.clear();
  const double factor = shared_.udtScenario.LengthUnitFactor;
  std::vector<std::string> not_numbers;
  const auto number = [&](const std::string& text, const std::string& name) {
    // An unreadable text counts as 0 only to let the reading go on, so that one message can name
    // every such box.
    const std::optional<double> value = BoxNumber(text);
    if (!value)
      not_numbers.push_back(name);
    return static_cast<float>(value.value_or(0));
  };
  const auto box = [&](int index) {
    std::string name = Layout().boxes[static_cast<std::size_t>(index)].label;
    return number(Box(index), name.substr(0, name.find(" :")));
  };
  // The factor is display units per foot: at 0.3048, a typed 304.8 becomes 1000 ft.
  const auto feet = [&](float display) { return display / static_cast<float>(factor); };

  std::vector<ProfilePointFt> used;
  for (int row = 0; row < kProfileRows; ++row) {
    const auto at = static_cast<std::size_t>(row);
    if (row == kStopEndRow || chkPoint[at]->isChecked()) {
      const std::string point = "Point " + std::to_string(row + 1);
      used.push_back({feet(number(Bytes(txtDelDist[at]), point + " setback")),
                      number(Bytes(txtDelElev[at]), point + " elevation")});
    }
  }
  ApproachProfileInput input;
  input.range_start_ft = feet(box(kStartBox));
  input.elevation_deg = box(kElevationBox);
  input.range_intercept_ft = feet(box(kInterceptBox));
  input.alt_threshold_ft = box(kThresholdBox);
  input.min_altitude_ft = box(kMinimumBox);
  // The offset is typed in the display length unit; the heights are feet.
  input.z_offset_ft = feet(box(kZOffsetBox));
  input.length_unit_factor = factor;
  input.profile = used;
  if (!not_numbers.empty()) {
    platform::ShowMessageBox(NotANumberBoxesMessage(not_numbers), Layout().caption);
    return;
  }
  profile = used;
  sngRangeStart = input.range_start_ft;
  const ApproachProfileFlight generated = tessaly::GenerateApproachOverProfile(input);
  sngAltIntercept = generated.alt_intercept_ft;
  if (!generated.message.empty()) {
    platform::ShowMessageBox(generated.message, platform::kProgramTitle);
    return;
  }
  flight = generated.points;
}

void frmUserILS3::cmdPlot_Click() { PlotApproachProfile(); }

void frmUserILS3::cmdOK_Click() {
  if (!StoreFlightBoxes())
    return;
  // Without a flight the editor's grid keeps its points, and the dialog still closes.
  if (!flight.empty())
    HandOverFlight();
  accept();
}

void frmUserILS3::HandOverFlight() {
  platform::FlexGrid& grid = *editor_.grdPoints;
  // Clearing comes first, as a shorter flight would otherwise leave the tail of a longer one. The
  // last row is spared: in a grid of 10 rows, rows 1 to 8 are cleared.
  for (int row = 1; row <= grid.Rows() - 2; ++row)
    for (int col = 1; col <= 3; ++col)
      grid.SetTextMatrix(row, col, "");
  for (std::size_t k = 0; k < flight.size(); ++k) {
    const int row = static_cast<int>(k) + 1;
    grid.SetTextMatrix(row, 1, FormatWithPattern(flight[k].x, kGridPattern));
    grid.SetTextMatrix(row, 2, "0.00");
    grid.SetTextMatrix(row, 3, FormatWithPattern(flight[k].z_ft, kGridPattern));
  }
}

// Gives -1 for a box outside the topography and then leaves `is_setback` untouched, so callers set
// it beforehand.
int frmUserILS3::RowOf(const QLineEdit* box, bool& is_setback) const {
  for (int row = 0; row < kProfileRows; ++row) {
    const auto at = static_cast<std::size_t>(row);
    if (box == txtDelDist[at] || box == txtDelElev[at]) {
      is_setback = box == txtDelDist[at];
      return row;
    }
  }
  return -1;
}

// Enter goes from setback to elevation, then to the next row's check box, and from the stop end to
// the plot button. The stop end's check box is disabled, so from the elevation of Point 5 the
// focus does not move.
void frmUserILS3::TopographyEnter(QLineEdit* box) {
  bool is_setback = false;
  const int row = RowOf(box, is_setback);
  if (is_setback) {
    txtDelElev[static_cast<std::size_t>(row)]->setFocus();
  } else if (row == kStopEndRow) {
    cmdPlot->setFocus();
  } else {
    QCheckBox* next = chkPoint[static_cast<std::size_t>(row + 1)];
    if (next->isEnabled())
      next->setFocus();
  }
}

bool frmUserILS3::TopographyKeyDown(QLineEdit* box, int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    TopographyEnter(box);
    return true;
  }
  if (key != Qt::Key_F && key != Qt::Key_M && key != Qt::Key_N)
    return false;
  bool is_setback = false;
  RowOf(box, is_setback);
  const RunSettings& run = shared_.udtRunSettings;
  // Qt's key codes for F, M and N equal the capital letters' character codes, with or without
  // Shift, so the cast yields the letter. The key is then consumed, which keeps the letter itself
  // out of the box.
  box->setText(Text(UnitLetterText(Bytes(box), static_cast<char>(key),
                                   is_setback ? FlightBoxKind::Length : FlightBoxKind::Height,
                                   run.bytDistUnits, run.bytSpeedUnits)));
  return true;
}

bool frmUserILS3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Plotter)
    return PlotterEvent(event) || IlsFlightDialog::eventFilter(watched, event);
  auto* box = qobject_cast<QLineEdit*>(watched);
  bool is_setback = false;
  if (box == nullptr || RowOf(box, is_setback) < 0)
    return IlsFlightDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress)
    return TopographyKeyDown(box, static_cast<QKeyEvent*>(event)->key());
  if (event->type() == QEvent::FocusIn) {
    box->selectAll();
  } else if (event->type() == QEvent::FocusOut) {
    // On leaving, a readable number is put in the pattern, 1234.5 as 1234.50; other text stays as
    // typed, for the generator to report.
    const std::string text = Bytes(box);
    const std::optional<double> value = BoxNumber(text);
    if (value)
      box->setText(Text(FormatWithPattern(*value, kTopographyPattern)));
  }
  return IlsFlightDialog::eventFilter(watched, event);
}

void ShowRunwayProfileApproach(frmUserParms& editor) {
  frmUserILS3 dialog(editor, &editor);
  const QRect outer = editor.frameGeometry();
  // Centres the dialog on the editor: with the editor's left edge at 100 and widths of 800 and
  // 400, it starts at 100 + 400 - 200 = 300.
  dialog.move(outer.left() + outer.width() / 2 - dialog.width() / 2,
              outer.top() + outer.height() / 2 - dialog.height() / 2);
  platform::ShowModal(dialog);
}

} // namespace tessaly
