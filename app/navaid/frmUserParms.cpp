/*
 * Runs the window that edits a user-defined flight. It works directly on the shared run settings:
 * a chosen coordinate system or reference variable is stored at once, while the text boxes are
 * taken over by ReadFlightParams. The event filter routes keys and focus changes to the box, grid
 * and cell editor handlers. Both ways out shown here end in Unload, which runs its work once and
 * puts back the angular step saved at opening; reject also restores the flight file path, while
 * cmdCancel_Click takes the box values first.
 */
#include "navaid/frmUserParms.h"

#include <filesystem>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/file_resolver.h"
#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/profile_units.h"
#include "navaid/user_flight_fields.h"
#include "navaid/user_flight_messages.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/key_ascii.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scenario/files/array_definition.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

constexpr int kKeyBackspace = 8;
constexpr int kKeyDelete = 127;
constexpr int kInitialColumnWidthPx = 107; // 1600 twips
// At least two decimals and at most three: 50 reads 50.00.
constexpr const char* kBoxPattern = "#####0.00#";

// Indexed by box number, so the order must follow txtInData.
constexpr std::array<const char*, 7> kFieldTips = {
    " Enter name of flight file",
    " Select coordinate system",
    " Select reference variable",
    " Enter setback of flight origin from TH",
    " Enter offset of flight origin from CL",
    " Enter the distance between flight points",
    " Enter the ground speed of the flight aircraft"};

// Shared strings hold Windows-1252 bytes; they are converted here on the way to the controls and
// by Box on the way back.
QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

// Boxes 3 to 6 take typed numbers, 1 and 2 hold choices, and 0 is the file name.
bool IsNumberBox(int index) { return index >= 3 && index <= 6; }
bool IsChoiceBox(int index) { return index == 1 || index == 2; }

} // namespace

frmUserParms::frmUserParms(QWidget* parent) : QDialog(parent), shared_(Shared()) {
  BuildControls();
  ConnectControls();
  Form_Load();
}

void frmUserParms::Form_Load() {
  RunSettings& run = shared_.udtRunSettings;
  // Saved before ShowFlightParams, which may set the step to 1.
  dblSavedAngularStep = run.dblFlightAngularStep;
  opened_flight_file_ = run.strUserFlightFile;
  run.bytFlightRefVar = 0;
  bytGenerated = 0;
  const std::string flight_file = TrimBlanks(run.strUserFlightFile);
  // The blank name is ruled out first, so the file system is asked only about a real one. Without
  // a file the data folder serves as the flight folder.
  const bool profile_exists = !flight_file.empty() && std::filesystem::is_regular_file(flight_file);
  strFlightFolder = profile_exists ? FolderFromPath(flight_file) : shared_.strDataDir;

  grdPoints->SetRows(kPointGridRows);
  SetGridFormat(run.bytFlightCoordSys);
  for (int col = 1; col <= 3; ++col)
    grdPoints->setColumnWidth(col, kInitialColumnWidthPx);
  grdPoints->SetCurrentCell(1, 1);
  bytGridView = 0;
  optView[0]->setChecked(true);
  ShowFlightParams(0);
  ShowFileStatus();

  if (profile_exists) {
    strLoadedFile = flight_file;
    // Painting is held back while the rows are filled and must be switched on again afterwards.
    grdPoints->SetRedraw(false);
    LoadProfile(strLoadedFile);
    ShowFlightParams(1);
    // Applied a second time, with the coordinate system that the settings hold after loading.
    SetGridFormat(run.bytFlightCoordSys);
    grdPoints->SetRedraw(true);
  }
}

double frmUserParms::FeetPerUnit() const { return FeetPerDisplayUnit(shared_.udtRunSettings); }

std::string frmUserParms::Box(int index) const {
  return platform::ToWindows1252(txtInData[static_cast<std::size_t>(index)]->text());
}

void frmUserParms::SetBox(int index, const std::string& text) {
  txtInData[static_cast<std::size_t>(index)]->setText(Text(text));
}

// With bytAfterLoad 0 the offsets and the velocity are shown and, except for system 0, the
// increment gets a starting value. With 1 those boxes and the stored steps are left as they are,
// apart from the increment's text.
void frmUserParms::ShowFlightParams(uint8_t bytAfterLoad) {
  RunSettings& run = shared_.udtRunSettings;
  for (QLabel* unit : lblUnit)
    unit->setText(Text(DistanceUnitLabel(run.bytDistUnits)));
  lblVelUnit->setText(Text(SpeedUnitText(run.bytSpeedUnits).value_or("")));
  SetBox(0, FileNameFromPath(TrimBlanks(run.strUserFlightFile), 0));
  if (run.bytFlightCoordSys <= 2)
    SetBox(1, CoordSystemText(run.bytFlightCoordSys));

  // Only the known pairs of system and reference variable have an increment to show.
  if (run.bytFlightCoordSys <= 2 && run.bytFlightRefVar <= 2) {
    const bool angular = IsAngularReference(run.bytFlightCoordSys, run.bytFlightRefVar);
    SetBox(2, ReferenceVariableText(run.bytFlightCoordSys, run.bytFlightRefVar));
    lblUnit[2]->setText(
        Text(IncrementUnitLabel(run.bytFlightCoordSys, run.bytFlightRefVar, run.bytDistUnits)));
    // The starting increment is 1 for an angular variable and 50 ft otherwise, expressed in
    // display units: with about 3.2808 ft to the unit, 50 / 3.2808 gives 15.24. System 0,
    // Cartesian, keeps its stored step.
    if (bytAfterLoad == 0 && run.bytFlightCoordSys != 0) {
      if (angular)
        run.dblFlightAngularStep = 1;
      else
        run.dblFlightLinearStep = 50 / FeetPerUnit();
    }
    SetBox(5, FormatWithPattern(angular ? run.dblFlightAngularStep : run.dblFlightLinearStep,
                                kBoxPattern));
  }
  if (bytAfterLoad == 0) {
    SetBox(3, FormatWithPattern(run.dblUserFlightXOffset, kBoxPattern));
    SetBox(4, FormatWithPattern(run.dblUserFlightYOffset, kBoxPattern));
    SetBox(6, FormatSingleWithPattern(run.sngVelocity, kBoxPattern));
  }
  PlotSettings& plot = shared_.udtPlotSettings;
  // Zero stands for no choice yet and becomes 1 in the shared settings. The test against 3 keeps
  // the array index in range, so a larger value checks no button.
  if (plot.bytUserAnalyzeAs == 0)
    plot.bytUserAnalyzeAs = 1;
  if (plot.bytUserAnalyzeAs <= 3)
    optAnalyzeAs[plot.bytUserAnalyzeAs]->setChecked(true);
}

// Gathers the seven boxes and the checked button first and hands them over in one call. The fields
// that hold no number come back as a list, so one message can name them together.
void frmUserParms::ReadFlightParams() {
  FlightBoxTexts texts;
  for (int index = 0; index < 7; ++index)
    texts.boxes[static_cast<std::size_t>(index)] = Box(index);
  for (int index = 1; index <= 3; ++index)
    if (optAnalyzeAs[static_cast<std::size_t>(index)]->isChecked())
      texts.analyze_as = index;
  const std::vector<std::string> not_numbers =
      TakeFlightParams(texts, shared_.udtRunSettings, shared_.udtPlotSettings);
  if (!not_numbers.empty())
    ShowUserFlightMessage(NotANumberMessage(not_numbers));
}

// An empty format leaves the columns as they were. Column 0 is shrunk to nothing in either case,
// and the current cell goes back to the first one, so a caller loses the user's place in the grid.
void frmUserParms::SetGridFormat(uint8_t coord_sys) {
  const std::string format = PointGridFormat(bytGridView == 1, coord_sys);
  if (!format.empty())
    grdPoints->ApplyFormatString(format);
  grdPoints->setColumnWidth(0, 0);
  grdPoints->SetCurrentCell(1, 1);
}

void frmUserParms::ShowFileStatus() {
  const bool generated = bytGenerated == 1;
  lblFileStatus->setText(generated ? "Generated" : "Not Generated");
  lblFileStatus->setStyleSheet(generated ? "color: rgb(0, 255, 0);" : "color: rgb(255, 128, 128);");
}

void frmUserParms::ShowFieldTip(int index) {
  if (index >= 0 && index < 7)
    lblTip->setText(kFieldTips[static_cast<std::size_t>(index)]);
}

void frmUserParms::ShowReferenceVariable() {
  const RunSettings& run = shared_.udtRunSettings;
  lblUnit[2]->setText(
      Text(IncrementUnitLabel(run.bytFlightCoordSys, run.bytFlightRefVar, run.bytDistUnits)));
}

void frmUserParms::imgDropList_Click(int index) {
  if (!lstToggle->isVisible())
    ShowChoiceList(index);
}

// The list is laid over the box itself, starting at the same corner, with one box height per
// entry: three entries over a box 20 pixels high make 60. More than eight entries do not make it
// taller. The reference variables offered depend on the text in box 1.
void frmUserParms::ShowChoiceList(int index) {
  intChoiceBox = index;
  lstToggle->clear();
  if (index == 1)
    lstToggle->addItems({"Cartesian", "Spherical", "Cylindrical"});
  else
    for (const std::string& name : ReferenceVariableChoices(Box(1)))
      lstToggle->addItem(Text(name));
  const QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  const QPoint corner = box->mapTo(this, QPoint(0, 0));
  const int shown_items = std::min(lstToggle->count(), 8);
  lstToggle->setGeometry(corner.x(), corner.y(), box->width(), shown_items * box->height());
  lstToggle->show();
  lstToggle->raise();
  lstToggle->setFocus();
}

// The entry's position is stored as the code, so the order of the list is part of the data:
// Cartesian is 0, Spherical 1, Cylindrical 2.
void frmUserParms::lstToggle_Click(int item) {
  RunSettings& run = shared_.udtRunSettings;
  const QListWidgetItem* chosen = lstToggle->item(item);
  if (chosen == nullptr)
    return;
  SetBox(intChoiceBox, TrimBlanks(platform::ToWindows1252(chosen->text())));
  if (intChoiceBox == 1) {
    run.bytFlightCoordSys = static_cast<uint8_t>(item);
    // The reference variables belong to a system, so a new system starts again at the first one.
    run.bytFlightRefVar = 0;
    SetBox(2, ReferenceVariableText(run.bytFlightCoordSys, 0));
  } else {
    run.bytFlightRefVar = static_cast<uint8_t>(item);
  }
  // A changed choice marks the flight as not generated.
  bytGenerated = 0;
  ShowReferenceVariable();
  ShowFileStatus();
  SetGridFormat(run.bytFlightCoordSys);
  grdPoints->viewport()->update();
  lstToggle->hide();
  txtInData[static_cast<std::size_t>(intChoiceBox)]->setFocus();
}

// Steps a choice box through 0, 1, 2 and back to 0. A stored value above 2 also goes to 0, and a
// new system resets the reference variable just as the list does.
void frmUserParms::StepChoice(int index) {
  RunSettings& run = shared_.udtRunSettings;
  auto step = [](uint8_t value) { return static_cast<uint8_t>(value >= 2 ? 0 : value + 1); };
  bytGenerated = 0;
  ShowFileStatus();
  if (index == 1) {
    run.bytFlightCoordSys = step(run.bytFlightCoordSys);
    run.bytFlightRefVar = 0;
    SetBox(1, CoordSystemText(run.bytFlightCoordSys));
    SetBox(2, ReferenceVariableText(run.bytFlightCoordSys, 0));
    ShowReferenceVariable();
    SetGridFormat(run.bytFlightCoordSys);
    grdPoints->viewport()->update();
  } else {
    run.bytFlightRefVar = step(run.bytFlightRefVar);
    SetBox(2, ReferenceVariableText(run.bytFlightCoordSys, run.bytFlightRefVar));
    ShowReferenceVariable();
  }
}

int frmUserParms::BoxIndex(const QObject* watched) const {
  for (int index = 0; index < 7; ++index)
    if (watched == txtInData[static_cast<std::size_t>(index)])
      return index;
  return -1;
}

// Returns true when the key is used up here. The eventFilter then skips BoxKeyPress, and the box
// does not see the key.
bool frmUserParms::BoxKeyDown(int index, int key) {
  HideCellEditor();
  // F, M or N after a length names its unit. Qt's codes for letter keys are the capital letters,
  // so a small m is appended as M too; ConvertLengthText then rewrites the text for the display
  // unit. With boxes 3 to 5 the step to index + 1 stays within the seven boxes.
  if ((index >= 3 && index <= 5) && (key == Qt::Key_F || key == Qt::Key_M || key == Qt::Key_N)) {
    std::string text = Box(index) + static_cast<char>(key);
    ConvertLengthText(text, shared_.udtRunSettings.bytDistUnits);
    SetBox(index, text);
    txtInData[static_cast<std::size_t>(index + 1)]->setFocus();
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (index == 6)
      cmdOK->setFocus();
    else
      txtInData[static_cast<std::size_t>(index + 1)]->setFocus();
    return true;
  }
  // These keys pass through, so Tab can leave a choice box and pressing Shift alone does not
  // change it. Other keys that get this far step the choice.
  const bool navigation_or_modifier = key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                      key == Qt::Key_Shift || key == Qt::Key_Control ||
                                      key == Qt::Key_Alt || key == Qt::Key_Meta;
  if (IsChoiceBox(index) && !navigation_or_modifier) {
    StepChoice(index);
    return true;
  }
  return false;
}

// Returns true to swallow a character. Codes 44 to 57 are the comma, minus, point, slash and
// digits. Keys without text, such as the arrows, pass.
bool frmUserParms::BoxKeyPress(int index, int key, const QString& text) {
  if (!IsNumberBox(index) || text.isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab)
    return false;
  const int code = text.at(0).unicode();
  // Delete gives no character to filter.
  const bool allowed = code == kKeyBackspace || code == kKeyDelete || (code >= 44 && code <= 57);
  return !allowed;
}

void frmUserParms::BoxGotFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  const QString trimmed = box->text().trimmed();
  // Selects the text without its surrounding blanks, so typing replaces the number at once. A
  // blank box gives an empty selection.
  box->setSelection(static_cast<int>(box->text().indexOf(trimmed)),
                    static_cast<int>(trimmed.size()));
  box->setStyleSheet("QLineEdit { background: rgb(0, 0, 255); color: white; }");
  // The choice list is not one of the boxes, so its taking the focus leaves this index on the box
  // it was opened for.
  intChoiceBox = index;
  ShowFieldTip(index);
}

void frmUserParms::BoxLostFocus(int index) {
  QLineEdit* box = txtInData[static_cast<std::size_t>(index)];
  if (IsNumberBox(index)) {
    // A separator of the other convention becomes the locale's.
    const bool point = DecimalIsPoint();
    QString text = box->text();
    // Where the locale uses a point, 12,5 becomes 12.5; elsewhere the exchange goes the other way.
    text.replace(point ? ',' : '.', point ? '.' : ',');
    box->setText(text);
  }
  // Leaving an offset box takes over all seven boxes, not just this one, so a message about
  // another field can appear here.
  if (index == 3 || index == 4)
    ReadFlightParams();
  box->setStyleSheet("QLineEdit { background: rgb(66, 63, 122); color: white; }");
}

void frmUserParms::VelocityChanged() {
  const RunSettings& run = shared_.udtRunSettings;
  lblVelocityAlt->setText(
      Text(AlternateVelocityText(Box(6), run.bytSpeedUnits, run.dblSpeedToFtPerSec)));
  lblVelocityAlt->repaint();
}

bool frmUserParms::eventFilter(QObject* watched, QEvent* event) {
  // Closing the window can still send focus events. Once unloaded they must not reach the box
  // handlers, which would write to the shared settings again.
  if (unloaded_)
    return QDialog::eventFilter(watched, event);
  const int box = BoxIndex(watched);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape is tested before the boxes and the grid, so it works the same wherever the focus is
    // among the watched controls.
    if (key->key() == Qt::Key_Escape) {
      Form_KeyDown(kKeyEscape);
      return true;
    }
    if (box >= 0)
      return BoxKeyDown(box, key->key()) || BoxKeyPress(box, key->key(), key->text());
    if (watched == grdPoints) {
      const int code = platform::KeyAscii(*key);
      // Other control characters (Tab, Backspace) keep their grid meaning.
      const bool grid_key =
          code == kKeyEnter || code == kKeyCtrlC || code == kKeyCtrlV || code >= 32;
      if (grid_key && code < 256) {
        grdPoints_KeyPress(code);
        return true;
      }
    }
    if (watched == txtData) {
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      // Enter is used up here, so it cannot go on to the dialog's default button. Other characters
      // are reported and then still typed into the cell editor, because the result is false.
      if (enter || !key->text().isEmpty()) {
        txtData_KeyPress(enter ? kKeyEnter : key->text().at(0).unicode());
        return enter;
      }
    }
  } else if (event->type() == QEvent::FocusIn && box >= 0) {
    BoxGotFocus(box);
  } else if (event->type() == QEvent::FocusOut && box >= 0) {
    BoxLostFocus(box);
  }
  return QDialog::eventFilter(watched, event);
}

void frmUserParms::Form_KeyDown(int key_code) {
  if (key_code != kKeyEscape)
    return;
  // The first Escape closes just the cell editor; the next one leaves the window.
  if (txtData->isVisible()) {
    HideCellEditor();
    grdPoints->setFocus();
    return;
  }
  reject();
}

void frmUserParms::reject() {
  // The close box, like Escape, leaves without taking the values; the path the window
  // opened with stands again, since taking the values left only the bare name there.
  if (!unloaded_) {
    shared_.udtRunSettings.strUserFlightFile = opened_flight_file_;
    Unload();
  }
}

void frmUserParms::cmdCancel_Click() {
  // Must come first: it leaves the bare flight name in strUserFlightFile, from which the full path
  // is then built. A name such as demo is looked up as demo.flt in the flight folder.
  ReadFlightParams();
  RunSettings& run = shared_.udtRunSettings;
  // Save names its file .FLT: the profile is found whatever the letter case of its name.
  run.strUserFlightFile = ResolveInFolder(strFlightFolder, run.strUserFlightFile + ".flt").string();
  Unload();
}

void frmUserParms::cmdIls3_Click() {
  // The first grid view is selected before the modal dialog opens, since that dialog's OK writes
  // waypoints into this grid.
  optView[0]->setChecked(true);
  ThePanel().InitILS3(Shared().udtScenario.NavaidType);
  ShowRunwayProfileApproach(*this);
}

void frmUserParms::Unload() {
  if (unloaded_)
    return;
  // Set before done(), so events raised while the window closes pass the filter by and a second
  // call returns at once.
  unloaded_ = true;
  RunSettings& run = shared_.udtRunSettings;
  run.dblFlightAngularStep = dblSavedAngularStep;
  // Sets the lowest bit and keeps the others.
  run.bytScaleUpdate |= 1;
  // Accepted is reported for Escape too, so the dialog result does not tell the ways out apart.
  done(QDialog::Accepted);
}

void ShowUserFlightEditor() {
  QWidget& frame = TheMainFrame().Window();
  frmUserParms window(&frame);
  const QRect outer = frame.frameGeometry();
  // Centred across the frame, with the window's middle at 30 percent of the frame's height: a
  // frame 1000 high at top 0 and a window 400 high give 300 - 200 = 100.
  window.move(outer.left() + outer.width() / 2 - window.width() / 2,
              outer.top() + static_cast<int>(0.3 * outer.height()) - window.height() / 2);
  platform::ShowModal(window);
}

} // namespace tessaly
