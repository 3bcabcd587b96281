/*
 * Carries an antenna array from its file into two grids and back. Form_Load fills the grids,
 * editing handlers raise bytModified, and CloseArrayEditor uses that flag to decide whether to
 * offer a save before it tells the scenario which array is in use. bytLoading keeps unit clicks
 * during setup from converting numbers. The mailbox label lblTemp carries questions out and
 * answers back, so it is read right after a modal message closes. When it holds MoveGSAntennas as
 * the window is activated, the window calculates, saves and closes without asking.
 */
#include "navaid/frmLocArrayEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/array_grid_plan.h"
#include "navaid/array_units.h"
#include "navaid/builtin_gs_arrays.h"
#include "navaid/grid_cell_editing.h"
#include "panel/panel_link.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scenario/files/catalogue_lookup.h"
#include "services/entry_numbers.h"
#include "services/mailbox.h"
#include "services/main_frame.h"
#include "services/message_answers.h"
#include "services/message_requests.h"

namespace tessaly {
namespace {

constexpr const char* kBuiltInNames[] = {"NULL_REF", "SB_REF", "CAPT_EFF"};

QString Text(const std::string& bytes) { return platform::FromWindows1252(bytes); }

bool IsBuiltInName(const std::string& name) {
  for (const char* builtin : kBuiltInNames)
    if (name == builtin)
      return true;
  return false;
}

} // namespace

frmLocArrayEdit::frmLocArrayEdit(const std::string& opener_array_name, QWidget* parent)
    : QDialog(parent), shared_(Shared()) {
  setObjectName("frmLocArrayEdit");
  BuildControls();
  Form_Load(opener_array_name);
}

void frmLocArrayEdit::Form_Load(const std::string& opener_array_name) {
  bytLoading = 1;
  bytUndoReady = 0;
  bytPrevUnit = WorkingUnit();
  ShowGsFields();
  if (shared_.udtRunSettings.bytDistUnits == 0)
    optunit[1]->setChecked(true);
  else if (shared_.udtRunSettings.bytDistUnits == 1)
    optunit[3]->setChecked(true);
  for (int grid = 1; grid <= 2; ++grid)
    grdArray[static_cast<std::size_t>(grid)]->SetRows(kArrayGridRows);
  grdArray[1]->SetCurrentCell(0, 1);

  const std::string title = GlideSlope() ? "Edit Glideslope Array" : "Edit Localizer Array";
  linCalc1->setVisible(GlideSlope());
  linCalc2->setVisible(GlideSlope());
  setWindowTitle(Text(title));
  Label16->setText(Text(title));
  const std::string name = TrimBlanks(opener_array_name);
  ReadArrayFile(ResolveInFolder(ParaFolder(), name + Extension()).string(), 3, 3, 3);

  txtInData[2]->setEnabled(false);
  if (bytClrFound == 0)
    chkIncludeCLR->setChecked(false);
  opened_with_course_ = CountArrayElements(1) > 0;
  bytLoading = 0;
  // Cleared after the read, because laying out a grid raises the flag and an untouched array would
  // then ask to be saved.
  bytModified = 0;
  const bool builtin = IsBuiltInName(UpperCase1252(shared_.udtScenario.ArrayName));
  cmdCalculate[0]->setEnabled(builtin);
  cmdCalculate[1]->setEnabled(builtin);
}

void frmLocArrayEdit::Form_Activate() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  if (mailbox.Caption() != "MoveGSAntennas")
    return;
  // An array that could not be read (its message has been shown) is never written over.
  if (!opened_with_course_) {
    mailbox.SetCaption("N");
    Unload(QDialog::Rejected);
    return;
  }
  CalcGsAntennas(0);
  // Without this, CloseArrayEditor would leave without saving the calculated positions.
  // AskSaveOnClose then answers Y by itself.
  bytModified = 1;
  CloseArrayEditor();
}

void frmLocArrayEdit::Form_KeyDown(int key_code) {
  if (key_code == kKeyEscape)
    CloseArrayEditor();
}

bool frmLocArrayEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtData && FilterCellEditorEvent(event))
    return true;
  for (int index = 1; index <= 2; ++index) {
    const platform::FlexGrid* grid = grdArray[static_cast<std::size_t>(index)];
    // A grid's mouse events arrive at its viewport and its keys at the grid itself, so both are
    // watched.
    if ((watched == grid || watched == grid->viewport()) && FilterGridEvent(index, event))
      return true;
  }
  for (int index = 0; index <= 7; ++index)
    if (watched == txtInData[static_cast<std::size_t>(index)] && FilterValueBoxEvent(index, event))
      return true;
  // Escape needs two routes: with the cell editor open it ends that edit, otherwise it closes the
  // window, which may ask about saving.
  const EditorWindowKeys keys{[this] { Form_Activate(); }, [this] { return CellEditorOpen(); },
                              [this] { txtData_KeyPress(kKeyEscape); },
                              [this] { Form_KeyDown(kKeyEscape); }};
  if (FilterEditorWindowEvent(this, watched, event, keys))
    return true;
  return QDialog::eventFilter(watched, event);
}

uint8_t frmLocArrayEdit::WorkingUnit() const {
  for (int index = 1; index <= 3; ++index)
    if (optunit[static_cast<std::size_t>(index)]->isChecked())
      return static_cast<uint8_t>(index);
  return kSpacingFeet;
}

bool frmLocArrayEdit::GlideSlope() const { return shared_.udtScenario.NavaidType == 1; }

std::string frmLocArrayEdit::ParaFolder() const {
  return (std::filesystem::path(shared_.strAppPath) / "para").string();
}

std::string frmLocArrayEdit::Extension() const { return GlideSlope() ? ".gdu" : ".ldu"; }

// One label serves both directions: the request code goes in, and the text found there once the
// modal message closes is the reply. Callers take an empty reply as no answer.
std::string frmLocArrayEdit::AskMailbox(int code) {
  MainMailbox().lblTemp.SetRequest(static_cast<MessageCode>(code));
  MessageForm().UpdateMessage();
  ShowMessageModal();
  return TrimBlanks(MainMailbox().lblTemp.Caption());
}

void frmLocArrayEdit::FillNewRows(int intGrid, const std::string& answer) {
  const std::optional<double> count = TryReadLocaleNumber(answer);
  // An unreadable count, or one that does not round to an int16_t, becomes 0.
  const std::optional<int16_t> whole = count ? RoundToInteger(*count) : std::nullopt;
  platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  const auto rows = NewArrayRows(GlideSlope(), whole.value_or(0));
  // Row 0 holds the titles, so element 0 lands in grid row 1; the bound keeps a large count inside
  // the grid.
  for (std::size_t row = 0; row < rows.size() && row < kMaxArrayElements; ++row) {
    grid.SetTextMatrix(static_cast<int>(row) + 1, 1, rows[row].first);
    grid.SetTextMatrix(static_cast<int>(row) + 1, 2, rows[row].second);
  }
}

void frmLocArrayEdit::cmdNew_Click() {
  LayoutArrayGrid(1);
  LayoutArrayGrid(2);
  const std::string answer = GlideSlope() ? AskMailbox(msgNewGSType) : std::string();
  const std::optional<double> choice = answer.empty() ? std::nullopt : TryReadLocaleNumber(answer);
  // A localizer has an empty answer and so takes the by-hand branch, as does a glide-slope reply
  // below 0 or from 3 up. Testing the range first also keeps the later cast to uint8_t in bounds;
  // there 1.7 would become 1.
  if (!choice || *choice < 0 || *choice >= kBuiltInGsArrayCount) {
    const std::string course = AskMailbox(msgNumCrsElements);
    if (!course.empty() && TryReadLocaleNumber(course).value_or(0) != 0) {
      FillNewRows(1, course);
      const std::string clearance = AskMailbox(msgNumClrElements);
      if (!clearance.empty() && TryReadLocaleNumber(clearance).value_or(0) != 0)
        FillNewRows(2, clearance);
    }
    txtInData[0]->setText("NoName");
    txtInData[1]->clear();
    txtInData[2]->clear();
    txtInData[3]->setText(Text(FormatWithPattern(6, "0.00")));
    txtInData[4]->setText(Text(FormatWithPattern(-14, "##0.00")));
    // Units remembered from an array read earlier must not label the currents of the new one.
    amp_units_ = {0, kAmpMagnitude, kAmpMagnitude};
    phase_units_ = {0, kPhaseDegrees, kPhaseDegrees};
  } else {
    const std::string path = WriteBuiltInGsArray(static_cast<uint8_t>(*choice));
    if (path != "Error")
      ReadArrayFile(path, 3, 3, 3);
  }
  bytModified = 1;
}

std::optional<std::string> frmLocArrayEdit::AskArrayFileToOpen(const std::string& title) {
  const std::string pattern = GlideSlope() ? "*.gdu" : "*.ldu";
  platform::FileDialogRequest request;
  request.title = title;
  request.initial_folder = ParaFolder();
  request.file_name = (std::filesystem::path(ParaFolder()) / pattern).string();
  request.filter = pattern + "|" + pattern;
  request.must_exist = true;
  return platform::AskFileName(this, request);
}

void frmLocArrayEdit::cmdLoad_Click() {
  const std::optional<std::string> chosen = AskArrayFileToOpen("Load Array");
  if (!chosen)
    return;
  if (ReadArrayFile(*chosen, 3, 3, 3))
    bytModified = 1;
}

void frmLocArrayEdit::cmdSave_Click() { WriteArrayFile(0); }

void frmLocArrayEdit::cmdOK_Click() { CloseArrayEditor(); }

// Leaves by Unload alone: no save question, no glide-slope fields stored, no array handed to the
// scenario. Files already written with Save stay.
void frmLocArrayEdit::cmdCancel_Click() { Unload(QDialog::Rejected); }

void frmLocArrayEdit::chkIncludeCLR_Click() {
  const bool include = chkIncludeCLR->isChecked();
  grdArray[2]->setEnabled(include);
  txtInData[2]->setEnabled(include);
}

void frmLocArrayEdit::optunit_Click(int index) {
  // The old code must be kept before dblUnitCode is overwritten, as ConvertGridUnits scales from
  // one to the other. Going from feet to metres, bytPrevUnit is 1 and dblUnitCode 3. While
  // loading, the codes are noted but nothing is scaled.
  bytPrevUnit = static_cast<uint8_t>(dblUnitCode);
  dblUnitCode = index;
  if (bytLoading == 1)
    return;
  ConvertGridUnits(1);
  ConvertGridUnits(2);
}

void frmLocArrayEdit::LayoutArrayGrid(int intGrid) {
  platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  grid.setUpdatesEnabled(false);
  // Without the tick the old elements stay, and new rows are written over the first ones.
  if (chkClearFirst[static_cast<std::size_t>(intGrid)]->isChecked())
    grid.clearContents();
  grid.ApplyFormatString(ArrayGridFormat(WorkingUnit()));
  grid.setColumnWidth(0, 0);
  grid.setUpdatesEnabled(true);
  bytModified = 1;
}

// The first blank name in column 1 ends the array, so elements below a gap are not counted. The
// limit is tested first, which keeps the row read within the grid.
uint8_t frmLocArrayEdit::CountArrayElements(int intGrid) const {
  const platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(intGrid)];
  uint8_t count = 0;
  while (count < kMaxArrayElements && !TrimBlanks(grid.TextMatrix(count + 1, 1)).empty())
    ++count;
  return count;
}

void frmLocArrayEdit::ConvertGridUnits(uint8_t bytGrid) {
  platform::FlexGrid& grid = *grdArray[bytGrid];
  const double frequency_mhz = shared_.udtScenario.NavaidFrequencyMHz;
  const auto unit = static_cast<uint8_t>(dblUnitCode);
  // The conversion goes through feet: 10 ft to metres is 10 x 1 x 0.3048 = 3.048. The length of a
  // wavelength depends on the scenario's frequency, so both factors take it.
  const double factor =
      ArrayUnitToFeet(bytPrevUnit, frequency_mhz) * ArrayUnitFromFeet(unit, frequency_mhz);
  for (int column = 3; column <= 5; ++column)
    grid.SetTextMatrix(0, column, CoordinateTitle(column, unit));
  for (int row = 1; row < kArrayGridRows && !grid.TextMatrix(row, 1).empty(); ++row)
    for (int column = 3; column <= 5; ++column) {
      const std::string cell = grid.TextMatrix(row, column);
      if (cell.empty())
        continue;
      if (const std::optional<std::string> converted = ScaleCoordinateText(cell, factor))
        grid.SetTextMatrix(row, column, *converted);
    }
  bytModified = 1;
}

bool frmLocArrayEdit::AskSaveOnClose() {
  MailboxLabel& mailbox = MainMailbox().lblTemp;
  if (mailbox.Caption() == "MoveGSAntennas") {
    mailbox.SetCaption("Y");
    return true;
  }
  // Emptied first so that a Y left by an earlier question cannot count as consent; no answer then
  // means No.
  mailbox.SetCaption("");
  MessageForm().Edit([](MessageDialogState& dialog) {
    PrepareYesNo(dialog, 1, " Save data to file?  ", "", " Array Data Modified ");
  });
  ShowMessageModal();
  return mailbox.Caption() == "Y";
}

// False leaves the window open and the scenario's array name and code unchanged, although
// StoreGsFields has already run by then.
bool frmLocArrayEdit::CloseArrayEditor() {
  const std::string name = TrimBlanks(platform::ToWindows1252(txtInData[0]->text()));
  StoreGsFields();
  ScenarioRecord& scenario = shared_.udtScenario;
  if (bytModified == 1 && AskSaveOnClose()) {
    if (!WriteArrayFile(1))
      return false;
    // The lists are reread before the lookup so that an array just saved under a new name can be
    // found in them; a name that is not found gets code 0.
    ThePanel().GetLELandLDU();
    scenario.ArrayCode = ConvertArrayToNumerical(shared_, scenario.NavaidType, name).value_or(0);
    scenario.ArrayName = name;
  }
  // A built-in array is handed over even when nothing was changed or the user declined to save.
  if (IsBuiltInName(name)) {
    scenario.ArrayName = name;
    scenario.ArrayCode = ConvertArrayToNumerical(shared_, scenario.NavaidType, name).value_or(0);
  }
  Unload(QDialog::Accepted);
  return true;
}

void frmLocArrayEdit::Unload(int result) {
  // Set before done so that code running while the dialog closes already sees it as unloaded.
  unloaded_ = true;
  done(result);
}

void ShowArrayEditor(const std::string& opener_array_name) {
  frmLocArrayEdit window(opener_array_name, &TheMainFrame().Window());
  platform::ShowModal(window);
}

} // namespace tessaly
