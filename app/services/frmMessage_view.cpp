// How frmMessage looks: its controls at their places, and the state shown on them.
#include "services/frmMessage.h"

#include <algorithm>
#include <utility>

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/folder_lists.h"
#include "platform/text_1252.h"
#include "services/slider_scale_label.h"

namespace tessaly {
namespace {

constexpr int kTwipsPerPixel = 15;
int Px(int twips) { return twips / kTwipsPerPixel; }

constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 285;
constexpr int kButtonHeight = 345;
constexpr int kTitleTop = 180;
constexpr int kLineTops[] = {570, 855, 1140};
constexpr int kButtonTop = 1560;
constexpr int kProgressTop = 1170;
constexpr int kDialogHeight = 1965;

const char* const kPanelStyle = "background-color: rgb(66, 63, 122);";

QFont LabelFont() {
  QFont font("Arial");
  font.setPointSizeF(9.75);
  font.setBold(true);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const char* colour,
                  int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(LabelFont());
  label->setStyleSheet(QString("color: %1; %2").arg(colour, kPanelStyle));
  label->setGeometry(Px(left), Px(top), Px(width), Px(kLabelHeight));
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left) {
  auto* button = new QPushButton("OK", parent);
  button->setObjectName(name);
  button->setAutoDefault(false); // Enter in a box must not press a button
  button->setGeometry(Px(left), Px(kButtonTop), Px(840), Px(kButtonHeight));
  return button;
}

QLineEdit* MakeBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setFrame(false);
  box->setFont(LabelFont());
  box->setStyleSheet("color: white; background-color: rgb(66, 63, 122);");
  return box;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const char* text) {
  auto* option = new QRadioButton(text, parent);
  option->setObjectName(name);
  option->setStyleSheet("color: rgb(192, 255, 255);");
  return option;
}

void Place(QLineEdit* box, const DialogTextBox& state) {
  box->setGeometry(Px(state.left), Px(state.top), Px(state.width), Px(kBoxHeight));
  if (box->text() != platform::FromWindows1252(state.text))
    box->setText(platform::FromWindows1252(state.text));
  box->setVisible(state.visible);
  box->setEnabled(state.enabled);
}

// The layouts leave a run of blanks in a line's text where its box stands. The screen's font
// gives blanks and letters other widths than the places were chosen for, so a box at its
// place could cover the first letter of the unit after it ("'t" for "ft"): the box is cut
// back to the blanks between the words on either side of its middle.
void KeepBoxBetweenWords(QLineEdit* box, const std::array<QLabel*, 3>& lines) {
  // A box stands on the line whose height holds its middle: the layouts place some boxes a
  // few twips off their line's top.
  const QLabel* line = nullptr;
  const int box_middle = box->y() + box->height() / 2;
  for (const QLabel* candidate : lines)
    if (candidate->y() <= box_middle && box_middle < candidate->y() + candidate->height())
      line = candidate;
  if (line == nullptr || !box->isVisibleTo(box->parentWidget()))
    return;
  const QString text = line->text();
  const QFontMetrics metrics(line->font());
  const int text_left = line->x() + (line->width() - metrics.horizontalAdvance(text)) / 2;
  const int middle = box->x() + box->width() / 2;
  int left = box->x();
  int right = box->x() + box->width(); // one past the box
  for (int start = 0; start < text.size();) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    int end = start;
    while (end < text.size() && text[end] != ' ')
      ++end;
    const int word_left = text_left + metrics.horizontalAdvance(text.left(start));
    const int word_right = text_left + metrics.horizontalAdvance(text.left(end));
    if (word_right <= middle)
      left = std::max(left, word_right + 1);
    else if (word_left >= middle)
      right = std::min(right, word_left - 1);
    start = end;
  }
  if (right > left && (left != box->x() || right != box->x() + box->width()))
    box->setGeometry(left, box->y(), right - left, box->height());
}

void Show(QPushButton* button, const DialogButton& state) {
  button->setText(platform::FromWindows1252(state.caption));
  button->setVisible(state.visible);
}

// Checks one option of a group, or none (an exclusive group cannot uncheck by itself).
void Choose(const std::array<QRadioButton*, 4>& options, int chosen) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i] == nullptr)
      continue;
    options[i]->setAutoExclusive(false);
    options[i]->setChecked(static_cast<int>(i) == chosen);
    options[i]->setAutoExclusive(true);
  }
}

} // namespace

void frmMessage::BuildControls() {
  setFixedSize(Px(4995), Px(kDialogHeight));
  panel_ = new QFrame(this);
  panel_->setObjectName("panel");
  panel_->setGeometry(2, 2, width() - 4, height() - 4);
  panel_->setStyleSheet(QString("QFrame#panel { %1 border: 1px solid white; }").arg(kPanelStyle));
  QWidget* p = this; // controls sit on the window, above the panel, at the Data places

  lblTitle = MakeLabel(p, "lblTitle", "Message", "yellow", 105, kTitleTop, 4800);
  lblTitle->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "lblmessage(" + std::to_string(i) + ")";
    lblmessage[i] = MakeLabel(p, name.c_str(), "", "cyan", 165, kLineTops[i], 4665);
    lblmessage[i]->setAlignment(Qt::AlignCenter);
  }
  txtInput = MakeBox(p, "txtInput");
  txtInput2 = MakeBox(p, "txtInput2");
  txtInput3 = MakeBox(p, "txtInput3");
  cmdOK = MakeButton(p, "cmdOK", 1215);
  cmdOKMid = MakeButton(p, "cmdOKMid", 2145);
  cmdCancel = MakeButton(p, "cmdCancel", 3075);
  cmdFarLeftOK = MakeButton(p, "cmdFarLeftOK", 4020);
  setTabOrder(txtInput2, txtInput);
  setTabOrder(txtInput, txtInput3);
  setTabOrder(txtInput3, cmdFarLeftOK);

  ProgressBar1 = new QProgressBar(p);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(Px(495), Px(kProgressTop), Px(3930), Px(kLabelHeight));

  Drive1 = new platform::DriveListBox(p);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(Px(135), Px(195), Px(2385), Px(kBoxHeight));
  Dir1 = new platform::DirListBox(p);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(Px(135), Px(525), Px(4725), Px(960));

  // The options keep their places but are as wide as their captions need: the screen's
  // font is wider than the one the places were chosen for, and a cut "Scat. Cr" reads as
  // nothing the user chose.
  optChoice[1] = MakeOption(p, "optChoice(1)", "Scat. Cntr");
  optChoice[1]->setGeometry(Px(2580), Px(1155),
                            std::max(Px(1000), optChoice[1]->sizeHint().width()), Px(kLabelHeight));
  optChoice[2] = MakeOption(p, "optChoice(2)", "Threshold");
  optChoice[2]->setGeometry(std::max(Px(3630), optChoice[1]->geometry().right() + 8), Px(1155),
                            std::max(Px(1000), optChoice[2]->sizeHint().width()), Px(kLabelHeight));

  frmStartOver = new QGroupBox(p);
  frmStartOver->setObjectName("frmStartOver");
  frmStartOver->setGeometry(Px(765), Px(705), Px(3525), Px(780));
  const char* start_over[] = {"Null Reference", "Sideband Reference", "Capture Effect", "Other"};
  for (int i = 0; i < 4; ++i) {
    optStartOver[i] =
        MakeOption(frmStartOver, "optStartOver(" + QString::number(i) + ")", start_over[i]);
    optStartOver[i]->setGeometry(Px(i % 2 == 0 ? 90 : 1800), Px(i < 2 ? 120 : 420), Px(1650),
                                 Px(kLabelHeight));
  }
  fraRunChoices = new QGroupBox(p);
  fraRunChoices->setObjectName("fraRunChoices");
  fraRunChoices->setGeometry(Px(1005), Px(975), Px(2940), Px(480));
  const char* run_choices[] = {"", "ILS I", "ILS II", "ILS III"};
  for (int i = 1; i <= 3; ++i) {
    optRunChoice[i] =
        MakeOption(fraRunChoices, "optRunChoice(" + QString::number(i) + ")", run_choices[i]);
    optRunChoice[i]->setGeometry(Px(90 + (i - 1) * 960), Px(120), Px(900), Px(kLabelHeight));
  }

  // "Size -" is as wide as the screen's font needs, and the slider starts after it.
  Label1 = MakeLabel(p, "Label1", "Size -", "cyan", 120, 1020, 465);
  Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()), Label1->height());
  sldMag = new QSlider(Qt::Horizontal, p);
  sldMag->setObjectName("sldMag");
  sldMag->setRange(0, 6000);
  sldMag->setTickInterval(1000);
  sldMag->setTickPosition(QSlider::TicksBelow);
  const int slider_left = std::max(Px(600), Label1->geometry().right() + 1 + 4);
  sldMag->setGeometry(slider_left, Px(990), Px(600 + 3810) - slider_left, Px(kLabelHeight));
  lblMag = MakeLabel(p, "lblMag", "1x", "cyan", 4455, 1020, 465);
  lblSliderLabels = new SliderScaleLabel(
      ".1x         1x        2x         3x         5x         10x        50x", sldMag, p);
  lblSliderLabels->setObjectName("lblSliderLabels");
  lblSliderLabels->setFont(LabelFont());
  // Its words reach out under "Size -" and the magnification: it draws only its words, below them.
  lblSliderLabels->setStyleSheet("color: cyan; background-color: transparent;");
  lblSliderLabels->setGeometry(Px(450), Px(1155), Px(4425), Px(kLabelHeight));
  lblSliderLabels->stackUnder(Label1);

  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

void frmMessage::Render() {
  rendering_ = true;
  setWindowTitle(platform::FromWindows1252(state_.caption));
  lblTitle->setText(platform::FromWindows1252(state_.lblTitle));
  for (int i = 0; i < 3; ++i)
    lblmessage[i]->setText(platform::FromWindows1252(state_.lblmessage[i]));
  Place(txtInput, state_.txtInput);
  Place(txtInput2, state_.txtInput2);
  Place(txtInput3, state_.txtInput3);
  for (QLineEdit* box : {txtInput, txtInput2, txtInput3})
    KeepBoxBetweenWords(box, lblmessage);
  Show(cmdOK, state_.cmdOK);
  Show(cmdOKMid, state_.cmdOKMid);
  Show(cmdCancel, state_.cmdCancel);
  Show(cmdFarLeftOK, state_.cmdFarLeftOK);
  ProgressBar1->setRange(state_.ProgressBar1.minimum, state_.ProgressBar1.maximum);
  ProgressBar1->setValue(state_.ProgressBar1.value);
  ProgressBar1->setVisible(state_.ProgressBar1.visible);
  Drive1->setVisible(state_.folderLists.visible);
  Dir1->setVisible(state_.folderLists.visible);
  if (state_.folderLists.visible) {
    Drive1->SetDriveText(platform::FromWindows1252(state_.folderLists.drive));
    Dir1->SetPath(platform::FromWindows1252(state_.folderLists.folder));
    state_.folderLists.folder = platform::ToWindows1252(Dir1->Path());
  }
  for (int i = 1; i <= 2; ++i) {
    optChoice[i]->setVisible(state_.optChoiceVisible);
    optChoice[i]->setChecked(state_.optChoice == i);
  }
  // The dialog widens while its options show, so that "Threshold" is not cut at its edge.
  const int width = state_.optChoiceVisible
                        ? std::max(Px(4995), optChoice[2]->geometry().right() + 1 + Px(120))
                        : Px(4995);
  if (width != this->width()) {
    setFixedWidth(width);
    panel_->setGeometry(2, 2, width - 4, height() - 4);
  }
  frmStartOver->setVisible(state_.frmStartOverVisible);
  Choose(optStartOver, state_.optStartOver);
  fraRunChoices->setVisible(state_.fraRunChoicesVisible);
  Choose(optRunChoice, state_.optRunChoice);
  for (QWidget* slider_part :
       std::initializer_list<QWidget*>{sldMag, lblMag, lblSliderLabels, Label1})
    slider_part->setVisible(state_.sliderVisible);
  sldMag->setValue(state_.sldMag);
  lblMag->setText(platform::FromWindows1252(state_.lblMag));
  setProperty("layoutCode", QString::fromStdString(CodeText(state_.layout)));
  // A run's progress steps aside while an error box is up (platform/message_box.h).
  setProperty("progressDisplay", state_.layout == msgExecuting || state_.ProgressBar1.visible);
  FitLinesToText();
  rendering_ = false;
}

// A line longer than the dialog is wide (a refusal that names a box and what it takes) wraps at
// its words, and the dialog grows downwards to show it whole, its buttons below it. Layouts
// with boxes, lists or options keep their rows: their places are chosen for short lines.
void frmMessage::FitLinesToText() {
  const bool plain_lines = !ShowsTextBox() && !Drive1->isVisibleTo(this) &&
                           !sldMag->isVisibleTo(this) && !frmStartOver->isVisibleTo(this) &&
                           !fraRunChoices->isVisibleTo(this) && !optChoice[1]->isVisibleTo(this);
  const std::pair<QLabel*, int> rows[] = {{lblTitle, kTitleTop},
                                          {lblmessage[0], kLineTops[0]},
                                          {lblmessage[1], kLineTops[1]},
                                          {lblmessage[2], kLineTops[2]}};
  int extra = 0;
  for (const auto& [label, top] : rows) {
    const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const bool wraps = plain_lines && wide > label->width();
    label->setWordWrap(wraps);
    const int height = wraps ? std::max(Px(kLabelHeight), label->heightForWidth(label->width()))
                             : Px(kLabelHeight);
    label->setGeometry(label->x(), Px(top) + extra, label->width(), height);
    extra += height - Px(kLabelHeight);
  }
  for (QPushButton* button : {cmdOK, cmdOKMid, cmdCancel, cmdFarLeftOK})
    button->move(button->x(), Px(kButtonTop) + extra);
  ProgressBar1->move(ProgressBar1->x(), Px(kProgressTop) + extra);
  if (height() != Px(kDialogHeight) + extra) {
    setFixedHeight(Px(kDialogHeight) + extra);
    panel_->setGeometry(2, 2, width() - 4, height() - 4);
  }
}

} // namespace tessaly
