/*
 * Builds the widgets of all layouts once and afterwards changes layout by showing and hiding them.
 * AddLabel enters each label in labels_ under its control name, and Label, Caption and SetCaption
 * find it there. The two Build methods must run before Form_Load, which uses the labels and frames
 * they create. ResultsPanel keeps one instance, and runs Form_Load again when the scenario's
 * layout key differs from the one last laid out. Closing the window deletes it, after which the
 * next call builds a new one.
 */
#include "plots/results_panel.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>

#include "platform/text_1252.h"
#include "platform/windows_colour.h"

namespace tessaly {

namespace {

// Colours are 0x00BBGGRR, with blue in the high byte: 0x00FFFF00 is full blue and green, hence
// cyan, and 0x0000FFFF is full green and red, hence yellow.
constexpr uint32_t kPanelBackground = 0x007A3F42;
constexpr uint32_t kFrameText = 0x0000FFFF;
constexpr uint32_t kCaptionCyan = 0x00FFFF00;
constexpr uint32_t kValueWhite = 0x00FFFFFF;
constexpr int kRowHeight = 17;
constexpr int kCaptionWidth = 84;
constexpr int kTop = 18;
constexpr int kQuadrantWidth = 500;

// An empty row has caption_index -1 and two null pointers. Code must test a pointer before it uses
// the index, because -1 cast to size_t lies far outside lblResults.
struct PanelRow {
  int caption_index; // in lblResults
  const char* caption;
  const char* value;
};

struct PanelColumn {
  int value_width;
  std::array<PanelRow, 5> rows; // a row without a caption is empty
};

// Top to bottom, left to right; the zone values are the widest.
const std::array<PanelColumn, 5> kIlsColumns{{
    {64,
     {{{0, "Angle / Align:", "lblAngle"},
       {1, "Width:", "lblWidth"},
       {2, "Symmetry:", "lblSymmetry"},
       {3, "Structure:", "lblStructure"},
       {-1, nullptr, nullptr}}}},
    {150,
     {{{25, "Zone1:", "lblZone1"},
       {4, "Zone2:", "lblZone2"},
       {5, "Zone3:", "lblZone3"},
       {6, "Zone4:", "lblZone4"},
       {7, "Zone5:", "lblZone5"}}}},
    {48,
     {{{8, "BFSL:", "lblBFSL"},
       {9, "TH Adjust Hz:", "lblThAdjust"},
       {10, "TCH:", "lblTCH"},
       {11, "RDH:", "lblRDH"},
       {26, "95%:", "lbl95"}}}},
    {44,
     {{{12, "Ave \xD8:", "lblAveAng"},
       {13, "Vrt:", "lblThVAdjust"},
       {14, "RPI:", "lblRPI"},
       {15, "ARDH:", "lblARDH"},
       {-1, nullptr, nullptr}}}},
    {80,
     {{{16, "90Hz CLRs:", "lbl90HzCLR"},
       {17, "150Hz CLRs:", "lbl150HzCLR"},
       {18, "Rvrsl Sgmnt 1:", "lblReversal1"},
       {19, "Rvrsl Sgmnt 2:", "lblReversal2"},
       {20, "Rvrsl Ratio:", "lblReversalRatio"}}}},
}};

// The captions that the ILS layout writes again when it is shown.
const std::array<std::pair<int, const char*>, 9> kIlsCaptions{{{0, "Angle / Align:"},
                                                               {1, "Width:"},
                                                               {2, "Symmetry:"},
                                                               {3, "Structure:"},
                                                               {4, "Zone2:"},
                                                               {5, "Zone3:"},
                                                               {6, "Zone4:"},
                                                               {7, "Zone5:"},
                                                               {25, "Zone1:"}}};

// The QPointer turns null by itself when the window is deleted, so a closed panel leaves no
// dangling pointer here.
QPointer<frmResults>& PanelInstance() {
  static QPointer<frmResults> panel;
  return panel;
}

// Changes a copy of the widget's own palette, so its other colour roles keep their values.
void SetTextColour(QWidget* widget, uint32_t colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, platform::ToQColor(colour));
  widget->setPalette(palette);
}

// The parent owns the frame and deletes it. The frame fills its own background, unlike the labels
// placed on it.
QFrame* OverlayFrame(QWidget* parent, const char* name) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::NoFrame);
  frame->setAutoFillBackground(true);
  return frame;
}

} // namespace

// The panel has no parent and deletes itself on close. It keeps a reference to the state, which
// must therefore outlive it.
frmResults::frmResults(SharedState& state) : QWidget(nullptr), state_(state) {
  setObjectName("frmResults");
  setWindowTitle("Analysis Results");
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, platform::ToQColor(kPanelBackground));
  setPalette(palette);
  setFont(QFont("Arial", 8));
  QFont font = this->font();
  // The QFont constructor takes whole points only, so the fractional size is set on a copy
  // afterwards.
  font.setPointSizeF(8.25);
  setFont(font);

  fraResults = new QGroupBox("Results", this);
  fraResults->setObjectName("fraResults");
  SetTextColour(fraResults, kFrameText);
  BuildIlsColumns();
  BuildVorFrames();
  // Adds up what BuildIlsColumns uses: five gaps of 8, five captions of 84 and the five value
  // widths, 846 in all. The widths are repeated here by hand, so a change in kIlsColumns has to be
  // made here too.
  const int width = 40 + 5 * kCaptionWidth + 64 + 150 + 48 + 44 + 80;
  fraResults->setGeometry(4, 2, width, kTop + 5 * kRowHeight + 8);
  resize(width + 8, kTop + 5 * kRowHeight + 14);
  // Comes last, since it looks up labels and frames that the two builders have just made.
  Form_Load();
}

// Takes the text as Windows-1252 and registers the label under its name. Names must be unique: a
// second label of the same name would replace the first in labels_ and leave that one on the panel
// out of reach. Vertical centring is added here, so callers need to give only the horizontal
// alignment.
QLabel* frmResults::AddLabel(QWidget* parent, const std::string& name, const std::string& text,
                             int x, int y, int width, uint32_t colour, Qt::Alignment alignment) {
  auto* label = new QLabel(platform::FromWindows1252(text), parent);
  label->setObjectName(QString::fromStdString(name));
  label->setGeometry(x, y, width, kRowHeight);
  label->setAlignment(alignment | Qt::AlignVCenter);
  SetResultLabelColor(label, colour);
  labels_[name] = label;
  return label;
}

// Places each column by the widths of those before it. The first starts at x 4 and has values 64
// wide, so the second starts at 4 + 84 + 64 + 8 = 160.
void frmResults::BuildIlsColumns() {
  int x = 4;
  for (const PanelColumn& column : kIlsColumns) {
    for (std::size_t row = 0; row < column.rows.size(); ++row) {
      const PanelRow& cell = column.rows[row];
      if (cell.caption == nullptr)
        continue;
      const int y = kTop + static_cast<int>(row) * kRowHeight;
      const auto index = static_cast<std::size_t>(cell.caption_index);
      lblResults[index] = AddLabel(fraResults, "lblResults(" + std::to_string(index) + ")",
                                   cell.caption, x, y, kCaptionWidth, kCaptionCyan, Qt::AlignRight);
      AddLabel(fraResults, cell.value, "", x + kCaptionWidth + 2, y, column.value_width,
               kValueWhite, Qt::AlignLeft);
    }
    x += kCaptionWidth + column.value_width + 8;
  }
  Label("lblRPI")->hide();
  lblResults[14]->hide();
}

void frmResults::BuildVorFrames() {
  const QRect area(4, kTop, 620, 5 * kRowHeight);
  // Fills one frame with a heading in row 0 and three caption and value pairs below it, at y 17,
  // 34 and 51. The first name in a pair of rows is the caption's text and the second the value's
  // control name; the captions' own control names come in caption_names.
  const auto value_rows = [this](QFrame* frame, const char* title, const char* title_name,
                                 std::array<std::pair<const char*, const char*>, 3> rows,
                                 std::array<const char*, 3> caption_names) {
    QLabel* heading = AddLabel(frame, title_name, title, 0, 0, 300, kCaptionCyan, Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const int y = static_cast<int>(row + 1) * kRowHeight;
      AddLabel(frame, caption_names[row], rows[row].first, 0, y, 110, kCaptionCyan, Qt::AlignRight);
      AddLabel(frame, rows[row].second, "(none)", 114, y, 190, kValueWhite, Qt::AlignLeft);
    }
  };
  fraRadResult = OverlayFrame(fraResults, "fraRadResult");
  fraRadResult->setGeometry(area.x(), area.y(), 310, area.height());
  value_rows(fraRadResult, "Radial  Flight", "lblRadTitle",
             {{{"Alignment Error:", "lblRadialAlign"},
               {"Rghns/Sclp:", "lblRadialStruct"},
               {"Bend:", "lblRadialBend"}}},
             {"lblAlignRad", "lblStructRad", "lblBendRad"});
  fraOrbitResults = OverlayFrame(fraResults, "fraOrbitResults");
  // Beside the quadrant rows, which the orbit shows with it.
  fraOrbitResults->setGeometry(area.x() + kQuadrantWidth + 4, area.y(), 310, area.height());
  value_rows(fraOrbitResults, "Orbital Flight", "lblOrbitTitle",
             {{{"Alignment Error:", "lblOrbitAlign"},
               {"Rghns/Sclp:", "lblOrbitRS"},
               {"Bend:", "lblOrbitBend"}}},
             {"lblAlignOrbit", "lblStructOrbit", "lblBendOrbit"});
  fraOrbitResults->hide();

  // Lies on the same corner as fraRadResult, is wider and is created later, so it covers the
  // radial rows whenever both are visible.
  frmVOR = OverlayFrame(fraResults, "frmVOR");
  frmVOR->setGeometry(area.x(), area.y(), kQuadrantWidth, area.height());
  int x = 70;
  // The heads start at x 70, 170 and 270, the same positions as the quadrant values below them.
  for (const char* head : {"Scalloping:", "Alignment :", "Bend:"}) {
    AddLabel(frmVOR, std::string("lblHead") + head, head, x, 0, 90, kCaptionCyan, Qt::AlignLeft);
    x += 100;
  }
  // Quadrant number and index in lblResults, which do not run in step: quadrant 1 has caption 22
  // and quadrant 2 has caption 21. With these four and the ILS columns all 27 entries of
  // lblResults are set.
  const std::array<std::pair<int, int>, 4> quadrant_captions{{{1, 22}, {2, 21}, {3, 23}, {4, 24}}};
  for (const auto& [quadrant, index] : quadrant_captions) {
    const int y = quadrant * kRowHeight;
    const std::string n = std::to_string(quadrant);
    lblResults[static_cast<std::size_t>(index)] =
        AddLabel(frmVOR, "lblResults(" + std::to_string(index) + ")", "Quad. " + n + ":", 0, y, 66,
                 kCaptionCyan, Qt::AlignRight);
    AddLabel(frmVOR, "lblQuad" + n, "", 70, y, 96, kValueWhite, Qt::AlignLeft);
    // Shares its cell with lblQuad and starts hidden, because label backgrounds are transparent
    // and the two texts would overprint each other.
    AddLabel(frmVOR, "lblScallop" + n, "", 70, y, 96, kValueWhite, Qt::AlignLeft)->hide();
    AddLabel(frmVOR, "lblAlign" + n, "", 170, y, 96, kValueWhite, Qt::AlignLeft);
    AddLabel(frmVOR, "lblBend" + n, "", 270, y, 96, kValueWhite, Qt::AlignLeft);
  }
  auto* divider = new QFrame(frmVOR);
  divider->setFrameShape(QFrame::VLine);
  divider->setGeometry(372, 0, 2, area.height());
  AddLabel(frmVOR, "lblTotalAlign", "Total Alignment :", 380, kRowHeight, 110, kCaptionCyan,
           Qt::AlignLeft);
  AddLabel(frmVOR, "lblAlign", "", 380, 2 * kRowHeight, 110, kValueWhite, Qt::AlignLeft);
}

// Gives 0 for ILS and 1 plus the flight type for VOR, so that VOR flight type 0 (key 1) stays
// distinct from ILS. An analysis category above 4 asks for a VOR layout whatever the navaid.
// Form_Load tests the same condition itself, so the two must change together.
int frmResults::LayoutKey() const {
  const bool vor_layout =
      state_.udtScenario.NavaidType == 2 || state_.udtRunSettings.bytAnalysisCat > 4;
  return vor_layout ? 1 + state_.udtPlotSettings.bytVorFlightType : 0;
}

// Records the key it lays out for, which is what ResultsPanel compares later. It can run many
// times on one panel, so a branch cannot count on the visibility that the previous layout left
// behind.
void frmResults::Form_Load() {
  layout_key_ = LayoutKey();
  const PlotSettings& plot = state_.udtPlotSettings;
  // The parent test below picks the captions that sit directly in fraResults. The quadrant
  // captions belong to frmVOR and follow its visibility; hidden one by one, they would stay hidden
  // when that frame is shown.
  if (state_.udtScenario.NavaidType == 2 || state_.udtRunSettings.bytAnalysisCat > 4) {
    // The ILS columns lie under the VOR frames: their captions would show through.
    for (QLabel* caption : lblResults)
      if (caption != nullptr && caption->parent() == fraResults)
        caption->hide();
    // Value labels have no index, so they are reached by name through labels_.
    for (const PanelColumn& column : kIlsColumns)
      for (const PanelRow& cell : column.rows)
        if (cell.value != nullptr)
          Label(cell.value)->hide();
    if (plot.bytVorFlightType == 0) {
      frmVOR->hide();
      fraOrbitResults->show();
      fraRadResult->show();
      for (const char* name : {"lblOrbitAlign", "lblOrbitBend", "lblOrbitRS"})
        SetResultLabelColor(Label(name), kCaptionCyan);
    } else if (plot.bytVorFlightType == 1) {
      frmVOR->hide();
      fraOrbitResults->hide();
      fraRadResult->show();
      for (const char* name : {"lblRadTitle", "lblAlignRad", "lblBendRad", "lblRadialStruct"})
        SetResultLabelColor(Label(name), kCaptionCyan);
    }
  } else {
    // Every caption of the five columns, "Zone1:" and "95%:" among them: a VOR layout hid
    // them all.
    for (const PanelColumn& column : kIlsColumns)
      for (const PanelRow& cell : column.rows)
        if (cell.value != nullptr) {
          // The test on cell.value also protects this index, as the rows without a value are the
          // ones that hold -1.
          lblResults[static_cast<std::size_t>(cell.caption_index)]->show();
          Label(cell.value)->show();
        }
    frmVOR->hide();
    fraOrbitResults->hide();
    Label("lblTotalAlign")->hide();
    Label("lblAlign")->hide();
    fraRadResult->hide();
    // These texts go straight to setText, which reads a char pointer as UTF-8 and not as
    // Windows-1252. They must stay plain ASCII; a caption such as the one with \xD8 has to go
    // through FromWindows1252.
    for (const auto& [index, caption] : kIlsCaptions)
      lblResults[static_cast<std::size_t>(index)]->setText(caption);
  }
  ClearResults();
}

// The map's std::less<> comparator lets find take the string_view without building a string.
// Form_Load uses the result unchecked, so the names written there must be registered ones.
QLabel* frmResults::Label(std::string_view name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

// An unknown name gives an empty string, the same answer as a label without text.
std::string frmResults::Caption(std::string_view label) const {
  const QLabel* found = Label(label);
  return found == nullptr ? std::string() : platform::ToWindows1252(found->text());
}

// An unknown name is ignored without notice, so a misspelt name shows up only as a value that
// never changes.
void frmResults::SetCaption(std::string_view label, const std::string& text) {
  if (QLabel* found = Label(label))
    found->setText(platform::FromWindows1252(text));
}

// The qualification is needed because the member hides the free function of the same name.
void frmResults::ClearResults() { tessaly::ClearResults(*this); }

// The label must not be null. It is static because it needs nothing from the panel but the label
// it is given.
void frmResults::SetResultLabelColor(QLabel* lblTarget, uint32_t lngColor) {
  lblTarget->setAutoFillBackground(false);
  lblTarget->setAttribute(Qt::WA_TranslucentBackground);
  SetTextColour(lblTarget, lngColor);
}

// Escape closes the window, and with WA_DeleteOnClose that also deletes the panel and its texts.
// Other keys go on to QWidget.
void frmResults::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Never builds a panel, so callers must be ready for null.
frmResults* LoadedResultsPanel() { return PanelInstance().data(); }

// The state argument counts only when a panel is built: an existing one goes on reading the state
// it was created with, through LayoutKey. If the key is unchanged the panel comes back with its
// texts as they were; otherwise it is laid out again. Showing the window is left to the caller.
frmResults& ResultsPanel(SharedState& state) {
  QPointer<frmResults>& panel = PanelInstance();
  if (panel.isNull())
    panel = new frmResults(state);
  else if (panel->LayoutKey() != panel->layout_key_)
    panel->Form_Load(); // a scenario of another navaid or flight since it was laid out
  return *panel;
}

} // namespace tessaly
