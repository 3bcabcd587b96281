/*
 * Runs the modal window that cuts the line of one scatterer row into segments, previews them and
 * puts them into the list in place of that row. ShowDividePlateScat checks the editor's mode and
 * row, then the window fills its boxes and computes a first division when shown. After that,
 * leaving a control or switching an option reads the boxes again through UpdateDivision, which
 * stores the segments in the static State() and draws them. Saving writes those stored segments,
 * not the box texts, so boxes without a valid division leave the last good one in force. The state
 * has a single instance, so the code suits one such window at a time.
 */
#include "scatterers/frmDividePlateScat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/picture_box.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_modes.h"
#include "scatterers/scat_file_format.h"

namespace tessaly {
namespace {

constexpr const char* kCurrentPattern = "#####0.000000";
constexpr const char* kAnglePattern = "###0.000000";
constexpr const char* kHeightPattern = "#####0.000";
// More segments than this could never be saved (the list holds 100 rows) and only make
// the preview slow.
constexpr long kMaxSegments = 10000;

// Colours of the preview (&HBBGGRR).
constexpr std::uint32_t kGridGrey = 0x999999;
constexpr std::uint32_t kLineGrey = 0x555555;
// Blue FF, green FF, red 00. Read in the usual red-first order the same digits would be yellow.
constexpr std::uint32_t kMarkCyan = 0xFFFF00;
constexpr std::uint32_t kSegmentWhite = 0xFFFFFF;

// The division's values that outlive the window, as the editor's tools expect of it: each
// opening overwrites what the divided row supplies.
struct DivisionWindowState {
  long lngScatRow = 0;
  // Holds the rounded typed count first, then the count DivideLine hands back, which replaces it.
  long lngNumSegs = 1;
  long lngDivType = 0;
  long lngReverse = 0;
  long lngSegCount = 0;
  double dblSegLen = 0;
  double dblStartDist = 0;
  double dblCurLen = 0;
  double dblCurAngle = 0;
  double dblMarkRadius = 0;
  double dblHeightStep = 0;
  double dblXMin = 0;
  double dblXMax = 0;
  double dblYMin = 0;
  double dblYMax = 0;
  // The result of the last successful refresh, read by both the preview and the save.
  std::vector<DivisionSegment> segments;
};

// The static is built on the first call and lives until the program ends, so values from an
// earlier window are still there when the next one opens. Form_Load resets just some of them; the
// segments stay until the first refresh replaces them.
DivisionWindowState& State() {
  static DivisionWindowState state;
  return state;
}

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

// Turns a failed read into an empty result, so callers can test for it instead of catching. The
// program-wide error is cleared as well, or it would remain set after a failure that has been
// dealt with here.
std::optional<double> BoxNumber(const QLineEdit* box) {
  try {
    return ReadLocaleNumber(platform::ToWindows1252(box->text()));
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    return std::nullopt;
  }
}

QLabel* CaptionFor(const char* caption, QWidget* parent) { return new QLabel(caption, parent); }

} // namespace

// The order matters: Form_Load writes into the widgets BuildControls creates. No division is
// computed yet; that waits for showEvent.
frmDividePlateScat::frmDividePlateScat(frmPlateScatCreate& editor, const DividedRow& row,
                                       int scat_row)
    : QDialog(&editor), editor_(editor), row_(row), scat_row_(scat_row),
      unit_(Text(ScatTableUnitText(Shared().udtRunSettings.bytDistUnits))) {
  setObjectName("frmDividePlateScat");
  setWindowTitle("Divide Plate Scatterer");
  BuildControls();
  Form_Load();
}

void frmDividePlateScat::BuildControls() {
  auto* outer = new QHBoxLayout(this);
  auto* column = new QVBoxLayout;
  outer->addLayout(column);

  auto* current = new QGridLayout;
  column->addLayout(current);
  const auto value_label = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setMinimumWidth(110);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
  };
  lblCurrentX1 = value_label("lblCurrentX1");
  lblCurrentY1 = value_label("lblCurrentY1");
  lblCurrentX2 = value_label("lblCurrentX2");
  lblCurrentY2 = value_label("lblCurrentY2");
  lblCurrentLen = value_label("lblCurrentLen");
  lblCurrentAng = value_label("lblCurrentAng");
  const std::pair<const char*, QLabel*> current_rows[] = {
      {"Current X1:", lblCurrentX1},      {"Current Y1:", lblCurrentY1},
      {"Current X2:", lblCurrentX2},      {"Current Y2:", lblCurrentY2},
      {"Current Length:", lblCurrentLen}, {"Current Angle:", lblCurrentAng}};
  int line = 0;
  for (const auto& [caption, label] : current_rows) {
    current->addWidget(CaptionFor(caption, this), line, 0);
    current->addWidget(label, line, 1);
    ++line;
  }

  auto* boxes = new QGridLayout;
  column->addLayout(boxes);
  const auto box = [this](const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setMinimumWidth(110);
    edit->setMaximumWidth(130);
    // Lets eventFilter see the focus leave the box, which is when a typed value takes effect. A
    // box without the filter would not refresh the division.
    edit->installEventFilter(this);
    return edit;
  };
  txtStart = box("txtStart");
  txtStop = box("txtStop");
  txtNumSegs = box("txtNumSegs");
  txtLenSegs = box("txtLenSegs");
  txtStartHeight = box("txtStartHeight");
  txtStopHeight = box("txtStopHeight");
  chkLock = new QCheckBox("Lock", this);
  chkLock->setObjectName("chkLock");
  lblHeightStep = new QLabel(this);
  lblHeightStep->setObjectName("lblHeightStep");
  struct BoxRow {
    const char* caption;
    QLineEdit* edit;
    // True for boxes that hold a length, which get a unit label; a count has no unit.
    bool length;
  };
  line = 0;
  const BoxRow box_rows[] = {
      {"Start Distance:", txtStart, true},     {"Stop Distance:", txtStop, true},
      {"Number of Segs:", txtNumSegs, false},  {"Length of Segs:", txtLenSegs, true},
      {"Start Height:", txtStartHeight, true}, {"End Height:", txtStopHeight, true}};
  for (const BoxRow& row : box_rows) {
    boxes->addWidget(CaptionFor(row.caption, this), line, 0);
    boxes->addWidget(row.edit, line, 1);
    if (row.length)
      boxes->addWidget(new QLabel(unit_, this), line, 2);
    ++line;
  }
  // Grid row 3 is that of "Length of Segs", so the check box stands beside the value it locks. A
  // new entry above it in box_rows must move this row number too.
  boxes->addWidget(chkLock, 3, 3);
  boxes->addWidget(CaptionFor("Height Step:", this), line, 0);
  boxes->addWidget(lblHeightStep, line, 1);

  auto* types = new QGroupBox(this);
  auto* type_column = new QVBoxLayout(types);
  const char* type_captions[] = {"Just Divide", "Back-And-Forth", "Saw-Tooth"};
  // The button's index is also the division type's number in UpdateDivision, so the captions must
  // keep this order.
  for (std::size_t k = 0; k < optType.size(); ++k) {
    optType[k] = new QRadioButton(type_captions[k], types);
    optType[k]->setObjectName(QString("optType(%1)").arg(k));
    optType[k]->installEventFilter(this);
    type_column->addWidget(optType[k]);
    // Choosing another type toggles two buttons, the old one off and the new one on. Acting on the
    // one going on gives a single refresh, made when the new choice is set.
    connect(optType[k], &QRadioButton::toggled, this, [this](bool on) {
      if (on)
        UpdateDivision();
    });
  }
  auto* offsets = new QGridLayout;
  type_column->addLayout(offsets);
  txtOffset = box("txtOffset");
  txtOffsetNI = box("txtOffsetNI");
  offsets->addWidget(CaptionFor("Offset (Illum):", this), 0, 0);
  offsets->addWidget(txtOffset, 0, 1);
  offsets->addWidget(new QLabel(unit_, this), 0, 2);
  offsets->addWidget(CaptionFor("Offset (Non Illum):", this), 1, 0);
  offsets->addWidget(txtOffsetNI, 1, 1);
  offsets->addWidget(new QLabel(unit_, this), 1, 2);
  chkReverse = new QCheckBox("Reverse", types);
  chkReverse->setObjectName("chkReverse");
  type_column->addWidget(chkReverse);
  column->addWidget(types);

  chkAddLastSeg = new QCheckBox("Add Remainders as extra segments", this);
  chkAddLastSeg->setObjectName("chkAddLastSeg");
  column->addWidget(chkAddLastSeg);
  for (QCheckBox* check : {chkLock, chkReverse, chkAddLastSeg}) {
    check->installEventFilter(this);
    connect(check, &QCheckBox::toggled, this, [this] { UpdateDivision(); });
  }

  cmdGo = new QPushButton("Save and Exit", this);
  cmdGo->setObjectName("cmdGo");
  // Enter in a box must not save: it is how a user confirms a typed value elsewhere.
  cmdGo->setAutoDefault(false);
  cmdGo->setDefault(false);
  connect(cmdGo, &QPushButton::clicked, this, [this] { cmdGo_Click(); });
  column->addWidget(cmdGo);
  column->addStretch(1);

  Plotter = new platform::PictureBox(this);
  Plotter->setObjectName("Plotter");
  Plotter->setFixedSize(360, 360);
  Plotter->BackColor(0x000000);
  Plotter->Cls();
  outer->addWidget(Plotter, 0, Qt::AlignTop);
}

// Puts the window back to its starting values: one segment as long as the whole line, both heights
// equal to the row's height, no lock and no reversal. The preview's extents are set here once,
// since the divided line does not change while the window is open.
void frmDividePlateScat::Form_Load() {
  DivisionWindowState& state = State();
  state.lngNumSegs = 1;
  state.lngDivType = 0;
  state.lngReverse = 0;
  state.lngScatRow = scat_row_;
  state.dblCurLen = LineLength(row_);
  state.dblCurAngle = LineBearingDeg(row_);

  lblCurrentX1->setText(WithUnit(row_.x1, kCurrentPattern));
  lblCurrentY1->setText(WithUnit(row_.y1, kCurrentPattern));
  lblCurrentX2->setText(WithUnit(row_.x2, kCurrentPattern));
  lblCurrentY2->setText(WithUnit(row_.y2, kCurrentPattern));
  lblCurrentLen->setText(WithUnit(state.dblCurLen, kCurrentPattern));
  lblCurrentAng->setText(Text(FormatWithPattern(state.dblCurAngle, kAnglePattern) + " deg"));

  // Setting the checks and the radio button below would otherwise fire toggled and run
  // UpdateDivision while some boxes are still empty, with a message for the user. The blockers
  // last until this function returns.
  const QSignalBlocker block_lock(chkLock);
  const QSignalBlocker block_reverse(chkReverse);
  const QSignalBlocker block_remainders(chkAddLastSeg);
  const QSignalBlocker block_type(optType[0]);
  txtStart->setText("0");
  txtStop->setText(Text(FormatWithPattern(state.dblCurLen, kCurrentPattern)));
  txtNumSegs->setText("1");
  txtLenSegs->setText(Text(FormatWithPattern(state.dblCurLen, kCurrentPattern)));
  chkLock->setChecked(false);
  txtStartHeight->setText(Text(FormatWithPattern(row_.height, kHeightPattern)));
  txtStopHeight->setText(Text(FormatWithPattern(row_.height, kHeightPattern)));
  lblHeightStep->setText("0 " + unit_);
  optType[0]->setChecked(true);
  txtOffset->setText("5");
  txtOffsetNI->setText("5");
  chkReverse->setChecked(false);
  chkAddLastSeg->setChecked(true);

  state.dblXMin = std::min(row_.x1, row_.x2);
  state.dblXMax = std::max(row_.x1, row_.x2);
  state.dblYMin = std::min(row_.y1, row_.y2);
  state.dblYMax = std::max(row_.y1, row_.y2);
  // Reads the four extents from State(), so it has to come after them.
  SetPreviewScale();
}

QString frmDividePlateScat::WithUnit(double value, const char* pattern) const {
  return Text(FormatWithPattern(value, pattern)) + " " + unit_;
}

// The line's extent with a 20 % margin, centred, y upward, keeping the box's aspect.
void frmDividePlateScat::SetPreviewScale() {
  const DivisionWindowState& state = State();
  const double cx = (state.dblXMin + state.dblXMax) / 2;
  const double cy = (state.dblYMin + state.dblYMax) / 2;
  const double dx = state.dblXMax - state.dblXMin;
  const double dy = state.dblYMax - state.dblYMin;
  const double w = Plotter->width();
  const double h = Plotter->height();
  const double xs = 1.2 * dx;
  const double ys = 1.2 * dy;
  double width = 0;
  double height = 0;
  // The 20 % margin goes on the side that limits the fit, and the other side follows from the
  // box's shape. For a line from (0, 0) to (100, 50) in a square box, xs is 120 and wy 60, so both
  // sides become 120, the left edge -10 and the top 85. An upright or level line has one extent of
  // 0 and takes its scale from the other. Both being 0 is ruled out by ShowDividePlateScat.
  if (dx != 0 && dy != 0) {
    const double hx = xs * h / w;
    const double wy = ys * w / h;
    if (xs >= wy) {
      width = xs;
      height = hx;
    } else {
      width = wy;
      height = ys;
    }
  } else if (dx == 0) {
    height = ys;
    width = ys * w / h;
  } else {
    width = xs;
    height = xs * h / w;
  }
  Plotter->ScaleLeft(cx - width / 2);
  Plotter->ScaleTop(cy + height / 2);
  Plotter->ScaleWidth(width);
  // The negative height makes Y grow upward, with ScaleTop as the largest Y shown.
  Plotter->ScaleHeight(-height);
}

// True when the lock is on and the focus is in the length box, for instance after tabbing there
// from the segment count. UpdateDivision then derives the length from the count instead of reading
// it. The window's own focusWidget() is asked too, since the application has none while another
// program is active.
bool frmDividePlateScat::LockApplies() const {
  // The refresh of the box the focus leaves runs after the focus has moved on, so the box
  // that receives it is already the focus widget.
  return chkLock->isChecked() &&
         (QApplication::focusWidget() == txtLenSegs || focusWidget() == txtLenSegs);
}

// Reads the boxes, divides the line, stores the result and redraws. State is not touched until the
// boxes have been read and the count checked, so a refused entry leaves the earlier division
// whole. With `report` false a refusal stays silent.
void frmDividePlateScat::UpdateDivision(bool report) {
  if (refreshing_)
    return;
  // Blocks nested calls: a message box shown from here takes the activation away, and its return
  // reaches changeEvent, which would start another refresh. Each return below this point has to
  // call done() first, or later refreshes would be ignored.
  refreshing_ = true;
  const auto done = [this] { refreshing_ = false; };
  const bool lock = LockApplies();

  struct Entry {
    QLineEdit* box;
    const char* name;
    double value = 0;
  };
  // The code below reads these by position: 0 start, 1 count, 2 and 3 the offsets, 4 and 5 the
  // heights, 6 the length. New boxes must not shift them, and 6 exists just when `lock` is false.
  std::vector<Entry> entries{{txtStart, "Start Distance"},     {txtNumSegs, "Number of Segs"},
                             {txtOffset, "Offset (Illum)"},    {txtOffsetNI, "Offset (Non Illum)"},
                             {txtStartHeight, "Start Height"}, {txtStopHeight, "End Height"}};
  if (!lock)
    entries.push_back({txtLenSegs, "Length of Segs"});
  // Stops at the first box that cannot be read, so the user gets one message at a time.
  for (Entry& entry : entries) {
    const std::optional<double> value = BoxNumber(entry.box);
    if (!value) {
      if (report)
        platform::ShowMessageBox(std::string(entry.name) + " holds no number: the division is "
                                                           "left as it was.",
                                 "");
      done();
      return;
    }
    entry.value = *value;
  }
  const double start = entries[0].value;
  const long n = RoundSegmentCount(entries[1].value);
  if (n < 0 || n > kMaxSegments) {
    if (report)
      platform::ShowMessageBox("Number of Segs must lie between 0 and " +
                                   std::to_string(kMaxSegments) +
                                   ": the division is left as it was.",
                               "");
    done();
    return;
  }
  // A count that rounds to 0 leaves the division as it was, without a message, and keeps the
  // divisions by n below from dividing by zero.
  if (n == 0) {
    done();
    return;
  }

  DivisionWindowState& state = State();
  state.dblStartDist = start;
  state.lngNumSegs = n;
  // Signed: heights from 10 to 16 over 3 segments give 2, and from 16 to 10 give -2.
  state.dblHeightStep = (entries[5].value - entries[4].value) / static_cast<double>(n);
  lblHeightStep->setText(WithUnit(state.dblHeightStep, kCurrentPattern));
  if (lock) {
    // The whole line is shared out, whatever the start distance: a length of 90 in 3 segments
    // gives 30. State keeps the unrounded quotient while the box shows it cut to the pattern.
    state.dblSegLen = state.dblCurLen / static_cast<double>(n);
    txtLenSegs->setText(Text(FormatWithPattern(state.dblSegLen, kLockedLengthPattern)));
  } else if (chkLock->isChecked()) {
    // The box may hold the rounded text written by the branch above, so the line's length and the
    // count are passed along with the parsed value.
    state.dblSegLen = LockedSegmentLength(entries[6].value, state.dblCurLen, n);
  } else {
    state.dblSegLen = entries[6].value;
  }
  state.lngDivType = optType[0]->isChecked() ? 0 : optType[1]->isChecked() ? 1 : 2;
  state.lngReverse = chkReverse->isChecked() ? 1 : 0;

  DivisionRequest request;
  request.x1 = row_.x1;
  request.y1 = row_.y1;
  request.x2 = row_.x2;
  request.y2 = row_.y2;
  request.start = state.dblStartDist;
  request.seg_length = state.dblSegLen;
  request.num_segs = n;
  request.type = static_cast<DivisionType>(state.lngDivType);
  request.reverse = state.lngReverse != 0;
  request.offset_illum = entries[2].value;
  request.offset_non_illum = entries[3].value;
  request.add_remainders = chkAddLastSeg->isChecked();
  DivisionResult result = DivideLine(request);
  // The count is taken back from the result, so later readers see the number the division used and
  // not the typed one.
  state.lngNumSegs = result.num_segs;
  state.segments = std::move(result.segments);
  state.lngSegCount = static_cast<long>(state.segments.size());
  // A twentieth of the longer extent, so the end marks keep their size relative to the line: 100
  // by 50 gives a radius of 5.
  state.dblMarkRadius = std::max(state.dblXMax - state.dblXMin, state.dblYMax - state.dblYMin) / 20;
  // Set once per window and read by cmdGo_Click, because State() may still hold segments of an
  // earlier window until this point.
  divided_since_opening_ = true;
  DrawPreview();
  done();
}

// Draws from back to front: grid, undivided line, then each segment over its end marks. Later
// strokes cover earlier ones, so the order decides what stays visible.
void frmDividePlateScat::DrawPreview() {
  const DivisionWindowState& state = State();
  // Cleared first: segments of an earlier refresh left under the new ones would look like
  // part of the division.
  Plotter->Cls();
  // The grid is in table units, one line every 100 from -5000 to 5000, so a line further out is
  // shown without it.
  for (int v = -5000; v <= 5000; v += 100) {
    Plotter->Line(v, -10000, v, 10000, kGridGrey);
    Plotter->Line(-10000, v, 10000, v, kGridGrey);
  }
  Plotter->Line(static_cast<float>(row_.x1), static_cast<float>(row_.y1),
                static_cast<float>(row_.x2), static_cast<float>(row_.y2), kLineGrey);
  const auto radius = static_cast<float>(state.dblMarkRadius);
  for (const DivisionSegment& segment : state.segments) {
    const auto x1 = static_cast<float>(segment.x1);
    const auto y1 = static_cast<float>(segment.y1);
    const auto x2 = static_cast<float>(segment.x2);
    const auto y2 = static_cast<float>(segment.y2);
    Plotter->Circle(x1, y1, radius, kMarkCyan);
    Plotter->Circle(x2, y2, radius, kMarkCyan);
    Plotter->Line(x1, y1, x2, y2, kSegmentWhite);
  }
  Plotter->Refresh();
}

// Builds the complete new list in memory and checks that it fits before the first cell changes, so
// a refusal leaves the table as it was and the window open for another try.
void frmDividePlateScat::cmdGo_Click() {
  if (!divided_since_opening_) {
    close();
    return;
  }
  const DivisionWindowState& state = State();
  platform::FlexGrid& grid = *editor_.grdScat;
  const int columns = DivisionColumnCount(row_.kind);
  // Row 0 is the header, so the last row's number is one less than the row count, and it is capped
  // at the editor's limit.
  const int last_grid_row = std::min(grid.Rows() - 1, kScatEditorMaxScatterers);
  std::vector<RowTexts> list;
  for (int row = 1; row <= last_grid_row; ++row) {
    // One entry more than the columns, so an index equals its grid column and entry 0 stays
    // unused. The rows themselves are shifted instead: grid row 1 is list[0].
    RowTexts texts(static_cast<std::size_t>(columns) + 1);
    for (int col = 1; col <= columns; ++col)
      texts[static_cast<std::size_t>(col)] = grid.TextMatrix(row, col);
    list.push_back(std::move(texts));
  }
  const std::vector<RowTexts> segment_rows = SegmentRows(row_, state.segments);
  const ListAfterDivision after = ReplaceDividedRow(list, scat_row_, columns, segment_rows);
  if (!after.fits) {
    platform::ShowMessageBox(SegmentsDoNotFitText(segment_rows.size(), after.free_rows), "");
    return;
  }
  grid.SetRedraw(false);
  for (int row = 1; row <= last_grid_row; ++row)
    for (int col = 1; col <= columns; ++col) {
      const std::string& text =
          after.rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)];
      // Cells whose text is already right are left alone, so just the rows that changed or moved
      // are written.
      if (grid.TextMatrix(row, col) != text)
        grid.SetTextMatrix(row, col, text);
    }
  grid.SetRedraw(true);
  // The current row follows the written rows, as a user appending by hand would leave it.
  const int next_row = last_grid_row - after.free_rows + 1 + static_cast<int>(segment_rows.size());
  grid.SetCurrentCell(std::min(next_row, last_grid_row), std::max(grid.Col(), 1));
  // Marks the list as changed and not yet saved. This happens after the cells are written, so a
  // refused or cancelled division leaves both flags alone.
  editor_.DataChanged = 1;
  editor_.FileSaved = 0;
  accept();
}

bool frmDividePlateScat::eventFilter(QObject* watched, QEvent* event) {
  // Only the user's leaving a control counts: the window losing activation (to a message
  // box or another program) takes the focus away too.
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      UpdateDivision();
  }
  // The event is passed on in each case, so the control still handles its own loss of focus.
  return QDialog::eventFilter(watched, event);
}

void frmDividePlateScat::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Silent, because a message box would itself take the activation and give it back on closing,
  // which leads here again and could repeat for as long as a box holds no number.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    UpdateDivision(false);
}

void frmDividePlateScat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first refresh of a new window. It draws the preview and, when the boxes can be read, lets
  // the save button write without the user having changed anything.
  UpdateDivision(false);
}

// Does the checks the window relies on: a mode that can be divided, a readable row and a line with
// some length. A failed check shows its message and no window is built.
void ShowDividePlateScat(frmPlateScatCreate& editor) {
  const std::optional<DivisionKind> kind = DivisionKindOfMode(editor.EditorMode);
  if (!kind) {
    platform::ShowMessageBox(DivisionRefusalText(editor.EditorMode), "");
    return;
  }
  const platform::FlexGrid& grid = *editor.grdScat;
  // A selection may have been drawn upward, so the upper of its two ends is taken, skipping the
  // header. Row 7 with RowSel 4 gives 4, and Row 0 with RowSel 3 gives 3.
  int row = grid.Row();
  if (grid.RowSel() >= 1 && (row < 1 || grid.RowSel() < row))
    row = grid.RowSel();
  std::optional<DividedRow> divided;
  // A row outside the list leaves `divided` empty and so ends in the same message as a row that
  // cannot be read.
  if (row >= 1 && row <= kScatEditorMaxScatterers) {
    RowTexts texts(static_cast<std::size_t>(DivisionColumnCount(*kind)) + 1);
    for (std::size_t col = 1; col < texts.size(); ++col)
      texts[col] = grid.TextMatrix(row, static_cast<int>(col));
    divided = ReadDividedRow(*kind, texts);
  }
  if (!divided) {
    platform::ShowMessageBox(kDivisionReadError, "");
    return;
  }
  // A line without length has no bearing and would give the preview a scale of 0 by 0. The
  // comparison is exact, so very short lines still pass.
  if (divided->x1 == divided->x2 && divided->y1 == divided->y2) {
    platform::ShowMessageBox(kDivisionZeroLength, "");
    return;
  }
  // The row number is fixed here and used again on saving, so the table's rows must not move while
  // the window is open. Showing it modally keeps the user out of the editor for that time.
  frmDividePlateScat window(editor, *divided, row);
  platform::ShowModal(window);
}

} // namespace tessaly
