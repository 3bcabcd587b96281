/*
 * Builds a modal dialog in code, fills it from the shared iteration settings and writes it back on
 * OK. The constructor makes and connects the controls, then ShowDUSettings lists the array's
 * entries and restores the stored choice. On OK, Values gathers the controls into a plain record
 * that the study function of the same name as SaveDUSettings checks and stores. The array listing
 * in lists_ links the two ends, since list rows are matched to its entries by position. Focus and
 * key events of the nine number boxes pass through eventFilter, which checks and formats an entry
 * as the user leaves it.
 */
#include "studies/frmLocArrayIt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/named_controls.h"
#include "platform/text_1252.h"
#include "platform/windows_colour.h"
#include "studies/iteration_setup.h"
#include "studies/other_params.h"
#include "studies/study_dialog_look.h"

namespace tessaly {
namespace {

constexpr const char* kTitle = "Scatterer Iteration";

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }
std::string Bytes(const QString& text) { return platform::ToWindows1252(text); }
QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(name).arg(index); }

// Clearing first deletes the old items and their ticks, so ticks have to be restored after each
// fill.
void FillList(QListWidget& list, const std::vector<std::string>& entries, bool placeholder) {
  list.clear();
  for (const std::string& entry : entries) {
    // Giving the list as parent both appends the item and hands it over to the list, which deletes
    // it later.
    auto* item = new QListWidgetItem(Text(entry), &list);
    // A placeholder names no antenna: it cannot be chosen.
    if (placeholder) {
      item->setFlags(Qt::ItemIsEnabled);
    } else {
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
  }
}

} // namespace

frmLocArrayIt::frmLocArrayIt(QWidget* parent) : QDialog(parent) {
  setObjectName("frmLocArrayIt");
  setWindowTitle(kTitle);
  setModal(true);
  PaintDialogBlue(*this);

  lblTitle = platform::NamedLabel("lblTitle", "");
  QFont title_font = lblTitle->font();
  title_font.setPointSize(title_font.pointSize() + 4);
  title_font.setBold(true);
  lblTitle->setFont(title_font);
  lblTitle->setAlignment(Qt::AlignCenter);

  optItMethod[0] = new QRadioButton("Individual Antenna");
  optItMethod[1] = new QRadioButton("Pair-to-Pair");
  lstElements = new QListWidget();
  lstPairs = new QListWidget();
  lstElements->setObjectName("lstElements");
  lstPairs->setObjectName("lstPairs");
  lstPairs->setEnabled(false);
  auto* lists = new QGridLayout();
  std::array<QListWidget*, 2> list_widgets = {lstElements, lstPairs};
  // Column k = 0 holds the antennas and k = 1 the pairs. Each takes two grid columns, so for k = 1
  // the All button lies in column 2 and the None button in column 3.
  for (int k = 0; k < 2; ++k) {
    const auto at = static_cast<std::size_t>(k);
    optItMethod[at]->setObjectName(Indexed("optItMethod", k));
    cmdAll[at] = platform::NamedButton(Indexed("cmdAll", k).toLatin1().constData(), "All");
    cmdNone[at] = platform::NamedButton(Indexed("cmdNone", k).toLatin1().constData(), "None");
    cmdAll[at]->setPalette(QPalette());
    cmdNone[at]->setPalette(QPalette());
    list_widgets[at]->setFixedSize(150, 160);
    lists->addWidget(optItMethod[at], 0, k * 2, 1, 2);
    lists->addWidget(list_widgets[at], 1, k * 2, 1, 2);
    lists->addWidget(cmdAll[at], 2, k * 2);
    lists->addWidget(cmdNone[at], 2, k * 2 + 1);
    connect(cmdAll[at], &QPushButton::clicked, this, [this, k] { CheckAll(k, true); });
    connect(cmdNone[at], &QPushButton::clicked, this, [this, k] { CheckAll(k, false); });
    // Choosing one option toggles both buttons, one off and one on. Only the one going on acts, so
    // the lists are switched once per choice.
    connect(optItMethod[at], &QRadioButton::toggled, this, [this, k](bool on) {
      if (on)
        optItMethod_Click(k);
    });
  }
  // The connection above is already made, so this runs optItMethod_Click(0); both lists must exist
  // by now.
  optItMethod[0]->setChecked(true);

  auto* ranges = new QGridLayout();
  constexpr const char* kCaptions[] = {"", "Iterate Amplitude (dB)", "Iterate Phase (Deg)",
                                       "Iterate X Position  (ft)"};
  constexpr const char* kLabels[] = {"Start :", "Stop :", "Increment :"};
  // Quantities count from 1, which leaves chkIterate[0] null. Each owns three boxes in the order
  // start, stop, increment: for phase, n = 2 and role 2 give box 3 * 1 + 2 = 5.
  for (int n = 1; n <= 3; ++n) {
    auto* box = new QCheckBox(kCaptions[n]);
    box->setObjectName(Indexed("chkIterate", n));
    chkIterate[static_cast<std::size_t>(n)] = box;
    ranges->addWidget(box, 0, (n - 1) * 2, 1, 2);
    for (int role = 0; role < 3; ++role) {
      const int index = 3 * (n - 1) + role;
      auto* text = new QLineEdit("0.0");
      text->setObjectName(Indexed("txtInData", index));
      text->setFixedWidth(80);
      text->setEnabled(false);
      PaintEntryBox(*text, kDialogBlue);
      text->installEventFilter(this);
      txtInData[static_cast<std::size_t>(index)] = text;
      ranges->addWidget(new QLabel(kLabels[role]), role + 1, (n - 1) * 2, Qt::AlignRight);
      ranges->addWidget(text, role + 1, (n - 1) * 2 + 1);
    }
    // The signal comes only on a change. Check box and entry boxes agree at the start, unticked
    // and disabled, so they stay in step afterwards, also when ShowDUSettings sets the tick.
    connect(box, &QCheckBox::toggled, this, [this, n](bool on) {
      for (int role = 0; role < 3; ++role)
        txtInData[static_cast<std::size_t>(3 * (n - 1) + role)]->setEnabled(on);
    });
  }

  cmdOK = platform::NamedButton("cmdOK", "OK");
  cmdCancel = platform::NamedButton("cmdCancel", "Cancel");
  cmdOK->setPalette(QPalette());
  cmdCancel->setPalette(QPalette());
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblTitle);
  layout->addLayout(lists);
  layout->addLayout(ranges);
  layout->addLayout(buttons);

  // Pairs are offered for localizer kinds only. The loop below may enable lstPairs while single
  // antennas are the method, so ShowDUSettings has to come after it: its call of optItMethod_Click
  // leaves one list enabled.
  const bool localizer = IsLocalizerKind(Shared().udtScenario.NavaidType);
  lblTitle->setText(localizer ? "Iterate Localizer DU Parameters"
                              : "Iterate Glideslope DU Parameters");
  for (QWidget* control :
       std::initializer_list<QWidget*>{lstPairs, optItMethod[1], cmdAll[1], cmdNone[1]})
    control->setEnabled(localizer);
  ShowDUSettings();
}

void frmLocArrayIt::optItMethod_Click(int index) {
  lstElements->setEnabled(index == 0);
  lstPairs->setEnabled(index == 1);
}

// Rows without the checkable flag are skipped, so a placeholder row never gets a check mark.
void frmLocArrayIt::CheckAll(int list, bool checked) {
  QListWidget* widget = list == 0 ? lstElements : lstPairs;
  for (int row = 0; row < widget->count(); ++row)
    if (widget->item(row)->flags() & Qt::ItemIsUserCheckable)
      widget->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void frmLocArrayIt::ListArrayElements() {
  const SharedState& shared = Shared();
  // The namespace prefix is needed: without it the name would find this member function instead of
  // the free one.
  lists_ = tessaly::ListArrayElements(shared.strAppPath, shared.udtScenario.ArrayName,
                                      shared.udtScenario.NavaidType);
  FillList(*lstElements, lists_.elements, lists_.placeholder);
  FillList(*lstPairs, lists_.pairs, lists_.placeholder);
}

void frmLocArrayIt::ShowDUSettings() {
  const SharedState& shared = Shared();
  // Comes first because the stored choice is worked out against lists_, and because refilling the
  // lists would wipe ticks set earlier.
  ListArrayElements();
  const DuDialogValues shown = tessaly::ShowDUSettings(shared.udtIterSettings, lists_);
  optItMethod[static_cast<std::size_t>(shown.method)]->setChecked(true);
  // Called directly as well, since setChecked sends no signal when the option is already on, as
  // option 0 is after construction.
  optItMethod_Click(shown.method);
  for (std::size_t n = 1; n <= 3; ++n)
    chkIterate[n]->setChecked(shown.chkIterate[n]);
  chkIterate[3]->setText(shared.udtRunSettings.bytDistUnits == 0 ? "Iterate X Position  (ft)"
                                                                 : "Iterate X Position  (mm)");
  for (std::size_t k = 0; k < txtInData.size(); ++k)
    txtInData[k]->setText(Text(shown.txtInData[k]));
  // item() gives null past the last row, so there may be no more flags here than rows in the list.
  // The same holds for the pairs below.
  for (std::size_t row = 0; row < shown.elements_checked.size(); ++row)
    if (shown.elements_checked[row])
      lstElements->item(static_cast<int>(row))->setCheckState(Qt::Checked);
  for (std::size_t row = 0; row < shown.pairs_checked.size(); ++row)
    if (shown.pairs_checked[row])
      lstPairs->item(static_cast<int>(row))->setCheckState(Qt::Checked);
}

// Reads every control, enabled or not, so the list of the other method and the boxes of unticked
// quantities are passed on too. Each list yields one flag per row; a placeholder row has no check
// state and counts as false.
DuDialogValues frmLocArrayIt::Values() const {
  DuDialogValues values;
  values.method = optItMethod[1]->isChecked() ? 1 : 0;
  for (int row = 0; row < lstElements->count(); ++row)
    values.elements_checked.push_back(lstElements->item(row)->checkState() == Qt::Checked);
  for (int row = 0; row < lstPairs->count(); ++row)
    values.pairs_checked.push_back(lstPairs->item(row)->checkState() == Qt::Checked);
  for (std::size_t n = 1; n <= 3; ++n)
    values.chkIterate[n] = chkIterate[n]->isChecked();
  for (std::size_t k = 0; k < txtInData.size(); ++k)
    values.txtInData[k] = Bytes(txtInData[k]->text());
  return values;
}

bool frmLocArrayIt::SaveDUSettings() {
  // An empty result means the choice was accepted. Otherwise it holds the text to show, and the
  // false returned below keeps the dialog open for correction.
  const std::optional<std::string> refused =
      tessaly::SaveDUSettings(Values(), lists_, Shared().udtIterSettings);
  if (!refused)
    return true;
  platform::ShowMessageBox(*refused, kTitle, MessageBoxIcon::Exclamation);
  return false;
}

void frmLocArrayIt::cmdOK_Click() {
  if (SaveDUSettings())
    accept();
}

// The index must be that of an increment box, because start and stop are read from the two boxes
// before it: for 5 these are 3 and 4.
bool frmLocArrayIt::AdjustIncrement(int index) {
  const auto text = [this](int at) {
    return Bytes(txtInData[static_cast<std::size_t>(at)]->text());
  };
  const IncrementResult result = CorrectIncrement(text(index - 2), text(index - 1), text(index));
  // bad_box counts within the group of three, so 2 is the increment itself. For 0 or 1 the
  // increment stays as typed and the result is still true, which lets the user move on to the
  // faulty box.
  if (result.bad_box == 2) {
    platform::ShowMessageBox(NotANumberText(text(index), "\"Increment :\""), kTitle,
                             MessageBoxIcon::Exclamation);
    return false;
  }
  if (result.bad_box < 0) // a start or stop that is no number says so when it is left
    txtInData[static_cast<std::size_t>(index)]->setText(Text(result.text));
  return true;
}

bool frmLocArrayIt::txtInData_LostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  // Separators are brought to the locale's form first, so the number tests below see the text in
  // that form.
  box->setText(Text(WithLocaleSeparators(Bytes(box->text()), DecimalIsPoint())));
  // These two increments depend on their start and stop and go through the rule for all three. Box
  // 8 is handled below as a single number; its increment rule runs when Enter is pressed.
  if (index == 2 || index == 5)
    return AdjustIncrement(index);
  const std::optional<double> value = RangeBoxNumber(Bytes(box->text()));
  if (!value) {
    // The remainder by 3 gives the role within a group: box 7 leaves 1, which names "Stop :".
    constexpr const char* kRoles[] = {"Start :", "Stop :", "Increment :"};
    std::string where = "\"";
    where.append(kRoles[index % 3]).append("\"");
    platform::ShowMessageBox(NotANumberText(Bytes(box->text()), where), kTitle,
                             MessageBoxIcon::Exclamation);
    return false;
  }
  // The X position keeps its fourth decimal: millimetres matter there.
  box->setText(Text(FormatWithPattern(*value, index >= 6 ? "##0.0000" : "####0.00")));
  return true;
}

bool frmLocArrayIt::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t index = 0; index < txtInData.size(); ++index) {
    QLineEdit* box = txtInData[index];
    if (watched != box)
      continue;
    const int at = static_cast<int>(index);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      // The check is handed over as a callback, whose false result tells that the entry was
      // refused.
      FollowEntryBoxFocus(*this, *box, *event, [this, at] { return txtInData_LostFocus(at); });
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Enter is consumed here, since otherwise it would reach the dialog and could press its
      // default button. It moves to the next control instead, but a refused increment keeps the
      // focus where it is.
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if ((at == 2 || at == 5 || at == 8) && !AdjustIncrement(at))
          return true;
        focusNextChild();
        return true;
      }
      const QString typed = key->text();
      // Keys that type nothing, such as the arrows, get code 0 and pass the filter below.
      const char16_t code = typed.isEmpty() ? 0 : typed[0].unicode();
      // Boxes 0 to 5 accept the codes 44 to 57: comma, minus, point, slash and the digits. Control
      // codes below 32 and 127 pass, so Backspace still works, while "+" (43) and "e" (101) are
      // swallowed. Boxes 6 to 8 are not filtered.
      if (at <= 5 && code >= 32 && code != 127 && (code < 44 || code > 57))
        return true;
      break;
    }
    default:
      break;
    }
  }
  // Whatever was not consumed goes on to the box itself, which needs its focus and key events to
  // work normally.
  return QDialog::eventFilter(watched, event);
}

void ShowDuIterationDialog(QWidget* owner) {
  // The dialog lives on the stack, so its controls are gone once this returns; lasting results are
  // in the shared settings.
  frmLocArrayIt dialog(owner);
  platform::ShowModal(dialog);
}

} // namespace tessaly
