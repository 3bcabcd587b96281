/*
 * Builds and runs a dialog that edits the titles, axis scales, labels, marker sizes and options of
 * a critical area plot, which live in Shared(). InitParameters copies the settings into the
 * widgets; ApplyPlotParameters checks the numbers and copies the widgets back, after which OK has
 * the host store the parameters, writes box texts to a scratch file and closes. Some changes do
 * not wait for OK: the scale modes, the parameter setting and the previous-zoom swap go to the
 * shared settings at once, and nothing here undoes them on cancel. Key and focus events of the
 * edit boxes arrive through eventFilter, which hands the numbered boxes on to BoxKeyPress,
 * BoxFocusIn and BoxFocusOut.
 */
#include "critical_area/frmCritPlotParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

#include "common/auto_plot_title.h"
#include "common/bit_helpers.h"
#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "common/units.h"
#include "critical_area/plot_params.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "services/message_requests.h"
#include "services/scatter_grid_links.h"

namespace tessaly {
namespace fs = std::filesystem;
using platform::FromWindows1252;
using platform::ToWindows1252;

namespace {

constexpr const char* kCaption = "Critical Area Plot Parameters";
const QColor kBoxColour(66, 63, 122);
const QColor kActiveBoxColour(0, 0, 255);

// With no application path set, the result is relative, so it depends on the working directory of
// the process. The folder is not created here; a caller that writes has to handle the failure.
fs::path ScratchFile(const char* name) {
  const std::string& app_path = Shared().strAppPath;
  const fs::path folder =
      app_path.empty() ? fs::path("scratch") : ResolveInFolder(app_path, "scratch");
  return folder / name;
}

QLineEdit* Box(QWidget* parent, const QString& name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  return box;
}

const QColor kUnusableBoxColour(118, 116, 138);
const QColor kUnusableTextColour(200, 200, 200);

// The two-argument setColor sets a role for all colour groups, the disabled one included, so the
// disabled colours have to be set after it. As the whole palette is rewritten at each focus
// change, they are set again here every time.
void SetBoxColour(QLineEdit* box, const QColor& colour) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, colour);
  palette.setColor(QPalette::Text, Qt::white);
  // A scale box that Default mode takes out of use must look so, or a click on it seems to
  // fail and the typing goes to the box that kept the cursor.
  palette.setColor(QPalette::Disabled, QPalette::Base, kUnusableBoxColour);
  palette.setColor(QPalette::Disabled, QPalette::Text, kUnusableTextColour);
  box->setPalette(palette);
}

} // namespace

// The numbered boxes are made first because the group layouts below pick them up by index, and
// adding them to a layout moves them under that group. Settings are read in last, when every
// widget exists.
frmCritPlotParams::frmCritPlotParams(CritPlotParamsHost host, QWidget* parent)
    : QDialog(parent), host_(std::move(host)) {
  setObjectName("frmCritPlotParams");
  setWindowTitle(kCaption);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);

  // The index in txtInData is the box number used throughout: 0 to 3 titles, 4 to 6 the X range
  // and increment, 7 to 9 the same for Y, 12 the parameter, 13 and 14 the X and Y scale modes, 15
  // to 17 the object's label and position. Numbers 10 and 11 have no widget, so no code may
  // dereference them.
  for (int i = 0; i < 18; ++i) {
    if (i == 10 || i == 11)
      continue;
    txtInData[static_cast<size_t>(i)] = Box(this, QString("txtInData_%1").arg(i));
    SetBoxColour(txtInData[static_cast<size_t>(i)], kBoxColour);
    txtInData[static_cast<size_t>(i)]->installEventFilter(this);
  }
  // The two plot titles hold 100 characters, the same length InitParameters cuts the stored titles
  // to.
  txtInData[0]->setMaxLength(100);
  txtInData[1]->setMaxLength(100);
  txtInData[15]->setMaxLength(20);

  auto* titles = new QGroupBox("Plot Titles ", this);
  auto* titles_grid = new QGridLayout(titles);
  const char* title_labels[] = {"Title 1 :", "Title 2 :", "X-Axis :", "Y-Axis :"};
  for (int i = 0; i < 4; ++i) {
    titles_grid->addWidget(new QLabel(title_labels[i], titles), i, 0);
    titles_grid->addWidget(txtInData[static_cast<size_t>(i)], i, 1);
  }
  top->addWidget(titles, 2);

  auto* scales = new QGroupBox("Plot Scales", this);
  auto* scales_grid = new QGridLayout(scales);
  scales_grid->addWidget(new QLabel("X-Axis", scales), 0, 1);
  scales_grid->addWidget(new QLabel("Y-Axis", scales), 0, 3);
  const char* x_labels[] = {"Left :", "Right :", "Increment :", "Scale :"};
  const char* y_labels[] = {"Bottom :", "Top :", "Increment :", "Scale :"};
  // Button k belongs to scale-mode box 13 + k, so 0 serves the X axis and 1 the Y axis. The
  // buttons must exist before the loop below places them in its last row.
  for (int k = 0; k < 2; ++k) {
    imgDropList[static_cast<size_t>(k)] = new QToolButton(scales);
    imgDropList[static_cast<size_t>(k)]->setObjectName(QString("imgDropList_%1").arg(13 + k));
    imgDropList[static_cast<size_t>(k)]->setArrowType(Qt::DownArrow);
    connect(imgDropList[static_cast<size_t>(k)], &QToolButton::clicked, this,
            [this, k] { imgDropList_Click(13 + k); });
  }
  // Rows 0 to 2 pair an X box with its Y box: row 1 places box 5 (Right) in column 1 and box 8
  // (Top) in column 3. Row 3 takes the scale modes instead, with box 13 in column 1 and box 14 in
  // column 1 + 2 * 1 = 3.
  for (int row = 0; row < 4; ++row) {
    scales_grid->addWidget(new QLabel(x_labels[row], scales), row + 1, 0);
    scales_grid->addWidget(new QLabel(y_labels[row], scales), row + 1, 2);
    if (row < 3) {
      scales_grid->addWidget(txtInData[static_cast<size_t>(4 + row)], row + 1, 1);
      scales_grid->addWidget(txtInData[static_cast<size_t>(7 + row)], row + 1, 3);
      continue;
    }
    // Each scale-mode box with its drop-down beside it.
    for (int k = 0; k < 2; ++k) {
      auto* mode = new QHBoxLayout;
      mode->setSpacing(0);
      mode->addWidget(txtInData[static_cast<size_t>(13 + k)]);
      mode->addWidget(imgDropList[static_cast<size_t>(k)]);
      scales_grid->addLayout(mode, row + 1, 1 + 2 * k);
    }
  }
  scales_grid->addWidget(new QLabel("Parameter :", scales), 5, 0);
  scales_grid->addWidget(txtInData[12], 5, 1);
  auto* zoom = new QHBoxLayout;
  zoom->addWidget(new QLabel("Zoom Memory", scales));
  cmdZoomPlus = new QPushButton("M+", scales);
  cmdZoomRecall = new QPushButton("MR", scales);
  zoom->addWidget(cmdZoomPlus);
  zoom->addWidget(cmdZoomRecall);
  zoom->addWidget(new QLabel("Previous Zoom", scales));
  Image1 = new QToolButton(scales);
  Image1->setObjectName("Image1");
  Image1->setText("\u21B6");
  zoom->addWidget(Image1);
  scales_grid->addLayout(zoom, 6, 0, 1, 4);
  top->addWidget(scales, 2);
  connect(cmdZoomPlus, &QPushButton::clicked, this, [this] { cmdZoomPlus_Click(); });
  connect(cmdZoomRecall, &QPushButton::clicked, this, [this] { cmdZoomRecall_Click(); });
  connect(Image1, &QToolButton::clicked, this, [this] { Image1_Click(); });
  // These boxes show a word that stands for a setting. Cut or Paste from the context menu would
  // change the word without a key press, and so without BoxKeyPress changing the setting to match.
  for (int box : {12, 13, 14})
    txtInData[static_cast<size_t>(box)]->setContextMenuPolicy(Qt::NoContextMenu);

  auto* model = new QGroupBox("Model Parameters Text", this);
  auto* model_grid = new QGridLayout(model);
  model_grid->addWidget(
      new QLabel("To enter the degree symbol (\u00B0) type 'deg' in brackets", model), 0, 0, 1, 6);
  for (int column = 0; column < 2; ++column) {
    model_grid->addWidget(new QLabel("Title", model), 1, 3 * column + 1);
    model_grid->addWidget(new QLabel("Value", model), 1, 3 * column + 2);
  }
  // Fourteen label rows are laid out as two blocks of seven, each three columns wide. Row i = 9
  // lands in grid row 2 + 9 % 7 = 4 with its check box in column 3, title in column 4 and value in
  // column 5, under the headings placed above.
  for (int i = 0; i < 14; ++i) {
    const auto u = static_cast<size_t>(i);
    chkManLabel[u] = new QCheckBox(model);
    chkManLabel[u]->setObjectName(QString("chkManLabel_%1").arg(i));
    txtTitle[u] = Box(model, QString("txtTitle_%1").arg(i));
    txtParam[u] = Box(model, QString("txtParam_%1").arg(i));
    txtTitle[u]->installEventFilter(this);
    txtParam[u]->installEventFilter(this);
    txtTitle[u]->setEnabled(false);
    const int row = 2 + i % 7;
    const int column = 3 * (i / 7);
    model_grid->addWidget(chkManLabel[u], row, column);
    model_grid->addWidget(txtTitle[u], row, column + 1);
    model_grid->addWidget(txtParam[u], row, column + 2);
    // The clicked signal comes from the user and not from setChecked, so InitParameters has to set
    // the enabled state of both boxes itself.
    connect(chkManLabel[u], &QCheckBox::clicked, this, [this, u](bool on) {
      txtTitle[u]->setEnabled(on);
      txtParam[u]->setEnabled(on);
    });
  }
  layout->addWidget(model);

  auto* bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  auto* options = new QGroupBox("Other Options", this);
  auto* options_grid = new QGridLayout(options);
  const auto check = [options](const char* name, const char* caption) {
    auto* box = new QCheckBox(caption, options);
    box->setObjectName(name);
    return box;
  };
  chkShowData = check("chkShowData", "Show Array Data");
  chkShowArray = check("chkShowArray", "Show Array on Plot");
  chkMarkItPoint = check("chkMarkItPoint", "Mark Iteration Point, not actual scat. location");
  chkShowAll = check("chkShowAll", "Display All tested points");
  chkContourPlot = check("chkContourPlot", "Show as Contour Plot");
  chkShowACNotice = check("chkShowACNotice", "Show 'Aircraft Not To Scale' Notice");
  chkShowObject = check("chkShowObject", "Show Object:");
  Check1 = check("Check1", "Edit Titles");
  chkAutoTitle = check("chkAutoTitle", "Auto-Titling");
  int row = 0;
  for (QCheckBox* box :
       {chkShowData, chkShowArray, chkMarkItPoint, chkShowAll, chkContourPlot, chkShowACNotice})
    options_grid->addWidget(box, row++, 0, 1, 4);
  options_grid->addWidget(chkShowObject, row, 0);
  options_grid->addWidget(txtInData[15], row, 1);
  options_grid->addWidget(new QLabel("X(SB) :", options), row + 1, 0);
  options_grid->addWidget(txtInData[16], row + 1, 1);
  options_grid->addWidget(new QLabel("Y(OS) :", options), row + 1, 2);
  options_grid->addWidget(txtInData[17], row + 1, 3);
  options_grid->addWidget(Check1, row + 2, 0);
  options_grid->addWidget(chkAutoTitle, row + 2, 1);
  bottom->addWidget(options, 2);
  // As with the label rows, this runs on a user's click alone; InitParameters enables or disables
  // the three object boxes when it loads the flag.
  connect(chkShowObject, &QCheckBox::clicked, this, [this](bool on) {
    for (int box : {15, 16, 17})
      txtInData[static_cast<size_t>(box)]->setEnabled(on);
  });
  // This switches all fourteen title boxes together, whatever the tick of their own row says. The
  // state of Check1 itself is not stored by ApplyPlotParameters.
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
    for (QLineEdit* box : txtTitle)
      box->setEnabled(on);
  });
  connect(chkAutoTitle, &QCheckBox::clicked, this, [this] { chkAutoTitle_Click(); });

  auto* sizes = new QGridLayout;
  bottom->addLayout(sizes, 1);
  sizes->addWidget(new QLabel("Base Value for N% Plot :", this), 0, 0);
  cmbCritArea = new QComboBox(this);
  cmbCritArea->setObjectName("cmbCritArea");
  cmbCritArea->setEditable(true);
  for (const char* entry :
       {"10", "20", "25", "33", "40", "50", "60", "66", "70", "75", "80", "90", "100", "1", "5"})
    cmbCritArea->addItem(entry);
  cmbCritArea->setCurrentText("100");
  sizes->addWidget(cmbCritArea, 0, 1);
  // Holds the addresses of the member pointers, so that one loop can create each slider with its
  // label and store both in the dialog. The last number is passed on to SliderPercentText, and
  // must match the one InitParameters uses for the same slider.
  struct SliderRow {
    const char* caption;
    QSlider** slider;
    QLabel** label;
    int full;
  };
  const SliderRow sliders[] = {{"Hold Line Size:", &sldHoldLineSize, &lblCritLineSize, 25},
                               {"Facility Size:", &sldFacSize, &lblFacilitySize, 50},
                               {"Marker Size:", &sldMarkerSize, &lblMarkerSize, 100}};
  row = 1;
  for (const auto& s : sliders) {
    sizes->addWidget(new QLabel(s.caption, this), row, 0);
    *s.slider = new QSlider(Qt::Horizontal, this);
    (*s.slider)->setRange(0, 100);
    *s.label = new QLabel(this);
    sizes->addWidget(*s.slider, row, 1);
    sizes->addWidget(*s.label, row, 2);
    // The label and the number are copied into the lambda because the table of rows is local to
    // the constructor, while the signal fires long after it has returned.
    QLabel* label = *s.label;
    const int full = s.full;
    connect(*s.slider, &QSlider::valueChanged, this, [label, full](int value) {
      label->setText(FromWindows1252(SliderPercentText(value, full)));
    });
    ++row;
  }
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
  // OK while the user is still filling in boxes.
  cmdOK->setAutoDefault(false);
  sizes->addWidget(cmdOK, row, 1);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  // The list is in no layout: imgDropList_Click lays it over the box it serves and shows it, and
  // lstToggle_Click hides it again.
  lstToggle = new QListWidget(this);
  lstToggle->setObjectName("lstToggle");
  lstToggle->hide();
  connect(lstToggle, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { lstToggle_Click(lstToggle->row(item)); });

  InitParameters();
  // Zero is neither 13 nor 14, so lstToggle_Click ignores a choice until a scale-mode box has
  // become the active one.
  intActiveBox_ = 0;
}

// Settings and files hold Windows-1252 bytes while the widgets hold Unicode. BoxText and
// SetBoxText convert at that border, so text of a numbered box should pass through them.
std::string frmCritPlotParams::BoxText(int box) const {
  return ToWindows1252(txtInData[static_cast<size_t>(box)]->text());
}

void frmCritPlotParams::SetBoxText(int box, const std::string& text) {
  txtInData[static_cast<size_t>(box)]->setText(FromWindows1252(text));
}

// Reloads the whole dialog from the shared settings, so anything typed but not yet applied is
// replaced. It runs at construction, after auto-titling and after a key press steps a scale mode.
void frmCritPlotParams::InitParameters() {
  PlotSettings& plot = Shared().udtPlotSettings;
  for (int i = 0; i < 14; ++i) {
    const auto u = static_cast<size_t>(i);
    const bool manual = plot.bytCritManLabel[i] == 1;
    chkManLabel[u]->setChecked(manual);
    // The stored label arrays are used from index 1 while the widgets count from 0, hence i + 1
    // here and in ApplyPlotParameters: widget 13 goes with label 14.
    txtTitle[u]->setText(FromWindows1252(plot.strCritStdLabel[i + 1]));
    txtParam[u]->setText(FromWindows1252(plot.strCritUserLabel[i + 1]));
    txtTitle[u]->setEnabled(manual);
    txtParam[u]->setEnabled(manual);
  }
  sldHoldLineSize->setValue(plot.bytCritHoldLineSize);
  sldFacSize->setValue(plot.bytCritFacilitySize);
  sldMarkerSize->setValue(plot.bytCritMarkerSize);
  // The labels are written directly as well, because valueChanged stays silent when the value does
  // not change. A new slider stands at 0, so a stored size of 0 would otherwise leave its label
  // blank.
  lblCritLineSize->setText(FromWindows1252(SliderPercentText(plot.bytCritHoldLineSize, 25)));
  lblFacilitySize->setText(FromWindows1252(SliderPercentText(plot.bytCritFacilitySize, 50)));
  lblMarkerSize->setText(FromWindows1252(SliderPercentText(plot.bytCritMarkerSize, 100)));
  // This changes the settings and not just the display: a title that is empty or all blanks
  // becomes "(none)" in the shared state.
  for (auto* title :
       {&plot.strPlotTitle1, &plot.strPlotTitle2, &plot.strCritXTitle, &plot.strCritYTitle})
    if (title->Trimmed().empty())
      *title = "(none)";
  SetBoxText(0, TrimBlanks(plot.strPlotTitle1.Padded().substr(0, 100)));
  SetBoxText(1, TrimBlanks(plot.strPlotTitle2.Padded().substr(0, 100)));
  SetBoxText(2, plot.strCritXTitle.Trimmed());
  SetBoxText(3, plot.strCritYTitle.Trimmed());
  ShowScales();
  cmbCritArea->setCurrentText(FromWindows1252(WriteGeneralSingle(plot.sngCritBasePct)));
  chkShowArray->setChecked(plot.bytShowRunway != 0);
  chkContourPlot->setChecked(plot.bytCritContour != 0);
  chkShowACNotice->setChecked((plot.bytPlotFlags & 1) != 0);
  chkShowObject->setChecked((plot.bytPlotFlags & 8) != 0);
  // Flag 16 works the other way round from its neighbours: when set it means the data is hidden,
  // so the box is ticked when the bit is clear. ApplyPlotParameters inverts it in the same way.
  chkShowData->setChecked((plot.bytPlotFlags & 16) == 0);
  const std::string label = plot.strCritObjLabel.Trimmed();
  SetBoxText(15, label.empty() ? "Object" : label);
  SetBoxText(16, FormatSingleWithPattern(plot.sngCritObjX, "####0.0##"));
  SetBoxText(17, FormatSingleWithPattern(plot.sngCritObjY, "####0.0##"));
  for (int box : {15, 16, 17})
    txtInData[static_cast<size_t>(box)]->setEnabled(chkShowObject->isChecked());
  // If there is no word for the stored value, box 12 keeps the text it had.
  const std::string word = AllowErrParamWord(plot.bytAllowErrYParam);
  if (!word.empty())
    SetBoxText(12, word);
  // ToggleBoxText does more than return the word: it also enables or disables the three scale
  // boxes of that axis, so these calls bring the boxes into line with the loaded mode.
  SetBoxText(13, ToggleBoxText(13));
  SetBoxText(14, ToggleBoxText(14));
  chkShowAll->setChecked((Shared().udtIterSettings.bytAnalysisOptions & 4) != 0);
  chkMarkItPoint->setChecked((Shared().udtIterSettings.lngViewBits & 4) != 0);
}

// The six values run left, right, X increment, bottom, top, Y increment, in step with boxes 4 to
// 9. The loops that read the boxes back use the same order.
void frmCritPlotParams::ShowScales() {
  const CritScales scales = CritScaleValues(Shared().udtPlotSettings);
  for (int i = 0; i < 6; ++i)
    SetBoxText(4 + i, CritScaleText(scales[static_cast<size_t>(i)]));
}

// Axis 0 covers boxes 4, 5 and 6, and axis 1 covers 7, 8 and 9. Callers get the axis from a
// scale-mode box as box - 13.
void frmCritPlotParams::EnableScaleBoxes(int axis, bool enabled) {
  for (int k = 0; k < 3; ++k)
    txtInData[static_cast<size_t>(4 + 3 * axis + k)]->setEnabled(enabled);
}

// Accepts boxes 12, 13 and 14. For the last two it also sets the enabled state of that axis's
// scale boxes, which are open in any mode but 0.
std::string frmCritPlotParams::ToggleBoxText(int box) {
  const PlotSettings& plot = Shared().udtPlotSettings;
  if (box == 12)
    return AllowErrParamWord(plot.bytAllowErrYParam);
  const int mode = box == 13 ? plot.bytCritXScaleMode : plot.bytCritYScaleMode;
  EnableScaleBoxes(box - 13, mode != 0);
  return ScaleModeWord(mode);
}

// Changes the setting and leaves the box text alone; the caller must then show ToggleBoxText. Box
// 12 cycles 0, 1, 2 and back to 0, and a stored value above 2 also returns to 0. For the scale
// modes 0 becomes 1, and any other value becomes 0.
void frmCritPlotParams::StepToggleBox(int box) {
  PlotSettings& plot = Shared().udtPlotSettings;
  if (box == 12) {
    plot.bytAllowErrYParam =
        static_cast<uint8_t>(plot.bytAllowErrYParam >= 2 ? 0 : plot.bytAllowErrYParam + 1);
    return;
  }
  uint8_t& mode = box == 13 ? plot.bytCritXScaleMode : plot.bytCritYScaleMode;
  mode = mode == 0 ? 1 : 0;
  if (mode == 0) {
    // Back to the default scale: the unset range asks the set-up for the table's own.
    if (box == 13)
      plot.dblCritXLeft = plot.dblCritXRight = 0;
    else
      plot.dblCritYBottom = plot.dblCritYTop = 0;
    SetupPlotterForm(host_.FormSwitch(), Shared().udtRunSettings, plot);
  }
}

// The message promises that nothing has changed, so it has to be called before the caller writes
// to the settings.
void frmCritPlotParams::Refuse(const std::string& why) {
  // A box that wraps its text: a refusal names boxes and values of any length, and the
  // message dialog's one line of fixed width cut it off at both ends.
  platform::ShowMessageBox(why + "\n\nNothing has been changed.", kCaption,
                           MessageBoxIcon::Exclamation, this);
}

// All or nothing: the number boxes are checked before the first setting is written, so a refusal
// leaves the shared state as it was. It returns false after telling the user why and putting the
// focus on the box at fault.
bool frmCritPlotParams::ApplyPlotParameters() {
  PlotParamNumbers numbers;
  for (int i = 0; i < 6; ++i)
    numbers.scales[static_cast<size_t>(i)] = BoxText(4 + i);
  numbers.base = ToWindows1252(cmbCritArea->currentText());
  numbers.objX = BoxText(16);
  numbers.objY = BoxText(17);
  if (const auto problem = CheckPlotParamNumbers(numbers)) {
    Refuse(problem->message);
    // The base value sits in the combo box, which has no number in txtInData, so the check reports
    // it as 100. Other values are used directly as a box index.
    if (problem->box == 100)
      cmbCritArea->setFocus();
    else
      txtInData[static_cast<size_t>(problem->box)]->setFocus();
    return false;
  }
  PlotSettings& plot = Shared().udtPlotSettings;
  // The old ranges must be taken before SetCritScaleValues overwrites them further down;
  // Image1_Click uses them to go back. They are replaced on every successful apply, even when the
  // scales have not changed.
  if (host_.Last != nullptr) {
    const CritScales previous = CritScaleValues(plot);
    *host_.Last = {previous[0], previous[1], previous[2], previous[3], previous[4], previous[5]};
  }
  plot.bytCritHoldLineSize = static_cast<uint8_t>(sldHoldLineSize->value());
  plot.bytCritMarkerSize = static_cast<uint8_t>(sldMarkerSize->value());
  plot.bytCritFacilitySize = static_cast<uint8_t>(sldFacSize->value());
  // Only a wholly empty box becomes "(none)" here. A title made of blanks is stored as it stands,
  // and InitParameters replaces it at the next load.
  const auto title = [this](int box) {
    const std::string text = BoxText(box);
    return text.empty() ? std::string("(none)") : text;
  };
  plot.strPlotTitle1 = title(0);
  plot.strPlotTitle2 = title(1);
  plot.strCritXTitle = title(2);
  plot.strCritYTitle = title(3);
  // The results of ScaleBoxNumber are dereferenced without a test, here and for the base and
  // object position below. That relies on CheckPlotParamNumbers having accepted these same
  // strings, so a number added here must be added to the check too.
  CritScales scales{};
  for (int i = 0; i < 6; ++i)
    scales[static_cast<size_t>(i)] = *ScaleBoxNumber(numbers.scales[static_cast<size_t>(i)]);
  SetCritScaleValues(plot, scales);
  // A blank base value counts as 25, not as the 100 that the combo box is first given in the
  // constructor.
  plot.sngCritBasePct =
      TrimBlanks(numbers.base).empty() ? 25.0f : static_cast<float>(*ScaleBoxNumber(numbers.base));
  plot.bytShowRunway = chkShowArray->isChecked() ? 1 : 0;
  plot.bytCritContour = chkContourPlot->isChecked() ? 1 : 0;
  // The second argument counts bits from 1, while InitParameters tests masks: bit 5 is mask 16,
  // bit 4 is mask 8 and bit 1 is mask 1. The two sides have to be changed together.
  ChangeBit(plot.bytPlotFlags, 5, chkShowData->isChecked() ? 0 : 1);
  ChangeBit(plot.bytPlotFlags, 1, chkShowACNotice->isChecked() ? 1 : 0);
  ChangeBit(plot.bytPlotFlags, 4, chkShowObject->isChecked() ? 1 : 0);
  const std::string label = TrimBlanks(BoxText(15));
  plot.strCritObjLabel = label.empty() ? std::string("Object") : label;
  plot.sngCritObjX = static_cast<float>(*ScaleBoxNumber(numbers.objX));
  plot.sngCritObjY = static_cast<float>(*ScaleBoxNumber(numbers.objY));
  // Titles and values are stored whether or not their row is ticked, so unticking a row does not
  // lose its text.
  for (int i = 0; i < 14; ++i) {
    const auto u = static_cast<size_t>(i);
    plot.bytCritManLabel[i] = chkManLabel[u]->isChecked() ? 1 : 0;
    plot.strCritStdLabel[i + 1] = ToWindows1252(txtTitle[u]->text());
    plot.strCritUserLabel[i + 1] = ToWindows1252(txtParam[u]->text());
  }
  // These two options belong to the iteration settings rather than the plot settings. Bit 3 is the
  // mask 4 that InitParameters reads in both fields.
  IterSettings& iter = Shared().udtIterSettings;
  ChangeBit(iter.bytAnalysisOptions, 3, chkShowAll->isChecked() ? 1 : 0);
  ChangeBit(iter.lngViewBits, 3, chkMarkItPoint->isChecked() ? 1 : 0);
  return true;
}

// A refusal keeps the dialog open. The settings are applied first, so that they are up to date
// when the host is called. A failed write in PutPlotParmsIni shows a message but does not stop the
// dialog from closing as accepted.
void frmCritPlotParams::cmdOK_Click() {
  if (!ApplyPlotParameters())
    return;
  host_.AddCAParamsToCASFile();
  PutPlotParmsIni();
  accept();
}

// Saves the texts as shown in the boxes, not the numbers parsed from them: the ten title and scale
// boxes plus the parameter and the two scale-mode words.
void frmCritPlotParams::PutPlotParmsIni() {
  PlotParmsBoxes boxes;
  for (int i = 0; i < 10; ++i)
    boxes.texts[static_cast<size_t>(i)] = BoxText(i);
  boxes.parameter = BoxText(12);
  boxes.xMode = BoxText(13);
  boxes.yMode = BoxText(14);
  const fs::path path = ScratchFile("plotparms.ini");
  const std::string error = WriteTextLines(path, PlotParmsIniLines(boxes));
  if (!error.empty())
    platform::ShowMessageBox("The plot titles and scales could not be kept:\n" + error, kCaption,
                             MessageBoxIcon::Exclamation, this);
}

// If the file cannot be read, nothing changes. The structure is filled with the present texts
// first, so a field that the reader leaves alone returns to its box unchanged. Titles and scales
// reach just the boxes here; they enter the settings when ApplyPlotParameters runs.
void frmCritPlotParams::GetPlotParmsIni() {
  const auto lines = ReadTextLines(ScratchFile("plotparms.ini"));
  if (!lines)
    return;
  PlotParmsBoxes boxes;
  for (int i = 0; i < 10; ++i)
    boxes.texts[static_cast<size_t>(i)] = BoxText(i);
  boxes.parameter = BoxText(12);
  boxes.xMode = BoxText(13);
  boxes.yMode = BoxText(14);
  PlotSettings& plot = Shared().udtPlotSettings;
  ReadPlotParmsIni(*lines, boxes, plot.bytCritXScaleMode, plot.bytCritYScaleMode);
  for (int i = 0; i < 10; ++i)
    SetBoxText(i, boxes.texts[static_cast<size_t>(i)]);
  SetBoxText(12, boxes.parameter);
  SetBoxText(13, boxes.xMode);
  SetBoxText(14, boxes.yMode);
}

// Stores the six scale texts as they stand in the boxes, without checking them or applying them to
// the settings. There is one memory slot, since the file name is fixed.
void frmCritPlotParams::cmdZoomPlus_Click() {
  std::array<std::string, 6> scales;
  for (int i = 0; i < 6; ++i)
    scales[static_cast<size_t>(i)] = BoxText(4 + i);
  const std::string error = WriteTextLines(ScratchFile("ZoomMem.tmp"), ZoomMemLines(scales));
  if (!error.empty()) {
    ShowNoticeOK("Memory", "The zoom could not be saved:", error);
    return;
  }
  ShowNoticeOK("Memory", "Current Zoom Saved", "");
}

void frmCritPlotParams::cmdZoomRecall_Click() {
  const auto lines = ReadTextLines(ScratchFile("ZoomMem.tmp"));
  std::array<std::string, 6> scales;
  for (int i = 0; i < 6; ++i)
    scales[static_cast<size_t>(i)] = BoxText(4 + i);
  // The boxes are rewritten even when this is false: with no file they get their own text back.
  // The notice appears only for a complete recall, and the recalled scales still have to be
  // applied.
  const bool whole = lines && ReadZoomMem(*lines, scales);
  for (int i = 0; i < 6; ++i)
    SetBoxText(4 + i, scales[static_cast<size_t>(i)]);
  if (whole)
    ShowNoticeOK("Memory", "Zoom Memory Point Restored", "");
}

// Works on the shared settings directly, then rereads them, so scale numbers typed but not applied
// are lost. When the host gives no store for the previous ranges, the boxes merely return to the
// current settings.
void frmCritPlotParams::Image1_Click() {
  if (host_.Last != nullptr)
    SwapWithPreviousRanges(Shared().udtPlotSettings, *host_.Last);
  ShowScales();
}

void frmCritPlotParams::imgDropList_Click(int box) {
  QLineEdit* target = txtInData[static_cast<size_t>(box)];
  // Ignoring the click while the list is open keeps intActiveBox_ from moving to the other axis
  // under a list that was placed for the first one.
  if (lstToggle->isVisible() || !target->isEnabled())
    return;
  lstToggle->clear();
  lstToggle->addItems({"Default", "Manual"});
  intActiveBox_ = box;
  // The list is a child of the dialog while the box sits inside a group, so the position has to be
  // translated into dialog coordinates. The height of two boxes is for the two entries.
  const QPoint at = target->mapTo(this, QPoint(0, 0));
  lstToggle->setGeometry(at.x(), at.y(), target->width(), 2 * target->height());
  lstToggle->show();
  lstToggle->raise();
  lstToggle->setFocus();
}

void frmCritPlotParams::lstToggle_Click(int row) {
  // BoxFocusIn also sets intActiveBox_, so the user may have moved to another box while the list
  // was open. The choice then belongs to no scale mode and is ignored.
  if (row < 0 || (intActiveBox_ != 13 && intActiveBox_ != 14))
    return;
  const int box = intActiveBox_;
  SetBoxText(box, ScaleModeWord(row));
  lstToggle->hide();
  PlotSettings& plot = Shared().udtPlotSettings;
  (box == 13 ? plot.bytCritXScaleMode : plot.bytCritYScaleMode) = static_cast<uint8_t>(row);
  EnableScaleBoxes(box - 13, row == 1);
  txtInData[static_cast<size_t>(box)]->setFocus();
}

void frmCritPlotParams::chkAutoTitle_Click() {
  if (!chkAutoTitle->isChecked())
    return;
  // Applying first puts the user's edits into the settings, where AutoPlotTitle can use them and
  // where the reload at the end will find them again. If a number is refused, no titles are made.
  if (!ApplyPlotParameters())
    return;
  // The grid stays empty when no scatter grids are installed or there is no main grid, and titling
  // goes ahead with the empty table.
  GridTexts grid;
  if (TheScatterGrids.Installed()) {
    if (const platform::FlexGrid* main = TheScatterGrids().MainGrid()) {
      for (int row = 0; row < main->Rows(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < main->Cols(); ++col)
          cells.push_back(main->TextMatrix(row, col));
        grid.push_back(std::move(cells));
      }
    }
  }
  AutoPlotTitle(Shared(), grid, true);
  InitParameters();
}

// Decides what a key does in a numbered box before the box sees it. Returning true swallows the
// key, and false lets the line edit handle it.
bool frmCritPlotParams::BoxKeyPress(int box, int key, const QString& text) {
  PlotSettings& plot = Shared().udtPlotSettings;
  const bool scale_box = box >= 4 && box <= 9;
  if (scale_box && (key == Qt::Key_F || key == Qt::Key_M || key == Qt::Key_N ||
                    key == Qt::Key_Return || key == Qt::Key_Enter)) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
      // The letter is added at the end of the text wherever the cursor is, and as a capital,
      // because the key code is used: "12.5" and the M key give "12.5M". ConvertLengthText then
      // works on that text with the distance unit of the run, and the focus moves on as it does
      // for Enter.
      std::string typed = BoxText(box) + static_cast<char>(key);
      ConvertLengthText(typed, Shared().udtRunSettings.bytDistUnits);
      SetBoxText(box, typed);
    }
    // Box 6 ends the X scales and goes to the Y scale mode, or to OK if that box is disabled. Box
    // 9 ends the Y scales and goes to OK.
    if (box == 6)
      (txtInData[14]->isEnabled() ? static_cast<QWidget*>(txtInData[14]) : cmdOK)->setFocus();
    else if (box == 9)
      cmdOK->setFocus();
    else
      focusNextChild();
    return true;
  }
  // These keys leave a value as it is, so they must neither switch an axis to Manual nor step a
  // toggle box.
  const bool moves_only = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift ||
                          key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_F3;
  // A character the scale box cannot hold is refused aloud: dropped without a word it left
  // the old number standing while the axis went to Manual as though it had been typed.
  if (scale_box && text.size() == 1 && text[0].unicode() >= 0x20) {
    const QByteArray typed = text.toLatin1();
    if (typed.size() != 1 || !ScaleBoxCharAllowed(typed[0])) {
      QLineEdit* edit = txtInData[static_cast<size_t>(box)];
      // Taken before the message opens, because regaining the focus runs BoxFocusIn, which selects
      // the whole text. For the same reason the selection or cursor is put back after setFocus and
      // not before.
      const int start = edit->selectionStart(), length = edit->selectionLength();
      const int cursor = edit->cursorPosition();
      Refuse(ScaleBoxTakes(box));
      // The user goes on typing where the refused key found the box.
      edit->setFocus();
      if (length > 0)
        edit->setSelection(start, length);
      else
        edit->setCursorPosition(cursor);
      return true;
    }
  }
  // The mode changes in the shared settings at the key press, without waiting for OK. Enter is not
  // among the keys excluded above, so in boxes 12 to 14 it steps the value like any other key.
  if (box >= 4 && box <= 14 && !moves_only) {
    if (box >= 4 && box <= 6) {
      plot.bytCritXScaleMode = 1;
      SetBoxText(13, "Manual");
    } else if (box >= 7 && box <= 9) {
      plot.bytCritYScaleMode = 1;
      SetBoxText(14, "Manual");
    } else if (box == 12) {
      StepToggleBox(12);
      SetBoxText(12, ToggleBoxText(12));
    } else if (box == 13 || box == 14) {
      // The setting must be stepped before ToggleBoxText reads it. The host then sets up its form
      // for the new mode, and the reload shows the ranges that result.
      StepToggleBox(box);
      SetBoxText(box, ToggleBoxText(box));
      host_.SetupForm();
      InitParameters();
    }
  }
  // Swallowed so that Enter does not travel on to the dialog, where it could press a default
  // button.
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    return true;
  // The toggle boxes show a word chosen by stepping; typing never edits it.
  if (box == 12)
    return !moves_only;
  if (scale_box || box == 13 || box == 14) {
    if (key == Qt::Key_Backspace || moves_only || text.isEmpty())
      return false;
    const QByteArray bytes = text.toLatin1();
    return bytes.size() != 1 || !ScaleBoxCharAllowed(bytes[0]);
  }
  return false;
}

// The toggle boxes become the active box but keep their text and colour, since there is nothing in
// them to select for typing.
void frmCritPlotParams::BoxFocusIn(int box) {
  intActiveBox_ = box;
  if (box == 12 || box == 13 || box == 14)
    return;
  QLineEdit* edit = txtInData[static_cast<size_t>(box)];
  edit->setText(edit->text().trimmed());
  edit->selectAll();
  SetBoxColour(edit, kActiveBoxColour);
}

void frmCritPlotParams::BoxFocusOut(int box) {
  QLineEdit* edit = txtInData[static_cast<size_t>(box)];
  SetBoxColour(edit, kBoxColour);
  // Scale numbers are rewritten with the decimal separator of the locale on leaving the box, so a
  // number typed with the other separator is brought into line.
  if (box >= 4 && box <= 9)
    SetBoxText(box, SwapToLocaleSeparator(BoxText(box), DecimalIsPoint()));
}

// Watches the numbered boxes as well as the label titles and values. Focus events are acted on and
// still passed to the widget, which needs them for its cursor; key presses alone may be swallowed.
bool frmCritPlotParams::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
    return QDialog::eventFilter(watched, event);
  for (int i = 0; i < 18; ++i) {
    if (watched != txtInData[static_cast<size_t>(i)] || watched == nullptr)
      continue;
    if (type == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Selecting and copying change nothing: the box does them, so that what is typed next
      // replaces the selection.
      if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy))
        return false;
      return BoxKeyPress(i, key->key(), key->text());
    }
    if (type == QEvent::FocusIn)
      BoxFocusIn(i);
    else
      BoxFocusOut(i);
    return false;
  }
  for (size_t i = 0; i < 14; ++i) {
    QLineEdit* edit = nullptr;
    if (watched == txtTitle[i])
      edit = txtTitle[i];
    else if (watched == txtParam[i])
      edit = txtParam[i];
    if (edit == nullptr)
      continue;
    if (type == QEvent::FocusIn) {
      // Queued because a mouse click gives the focus first and then places the cursor, which would
      // clear a selection made right away.
      QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (type == QEvent::FocusOut && edit == txtParam[i]) {
      // Runs for the value boxes and not for the titles. One tag is replaced each time the box is
      // left, so a second tag in the same text waits for the next time.
      edit->setText(FromWindows1252(ReplaceFirstDegreeTag(ToWindows1252(edit->text()))));
    } else if (type == QEvent::KeyPress) {
      // Enter is swallowed here as it is in the numbered boxes; other keys go to the line edit
      // untouched.
      const int key = static_cast<QKeyEvent*>(event)->key();
      return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    return false;
  }
  return QDialog::eventFilter(watched, event);
}

} // namespace tessaly
