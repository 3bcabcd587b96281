/*
 * Turns a pick from a drop-down list into changes of the shared scenario, run, iteration and plot
 * records. A click on a drop arrow makes the field the panel's active field, fills the list and
 * lays it over that field; a change of the list's selection then reads the active field back to
 * learn what the pick is for. The picked text goes into the field first and the matching record
 * change follows, since some changes read their value back from the field. While the list is being
 * filled, filling_ keeps its own selection signals from counting as picks. Choosing another navaid
 * kind goes furthest: it loads that kind's defaults and may empty the scatterer table.
 */
#include "panel/choice_list.h"

#include <exception>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "panel/choice_list_cycle.h"
#include "panel/choice_list_entries.h"
#include "panel/panel_command_links.h"
#include "panel/panel_frame.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "plots/plot_scales.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/files/choice_texts.h"
#include "services/main_frame.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// A picked choice applies as much of itself as it can: a step that fails (a catalogue
// entry outside the catalogue, a missing array file) is skipped and the next one runs.
template <typename Step> void Guarded(Step&& step) {
  // Whatever the step wrote before it threw stays written, and the caller gets no sign of the
  // failure. Statements that must not run after a failed one belong in the same step.
  try {
    step();
  } catch (const std::exception&) {
    // The step's error is handled here; left set, it would fail every later run.
    ProgramError().Clear();
  }
}

// Field 13's list order: Automatic, Near Field, Far Field.
constexpr uint8_t kFieldCalcOfEntry[] = {0, 3, 2};

// Sets the lowest bit alone, so the other bits of the flag byte keep their values.
void SetScaleFlag() { Shared().udtRunSettings.bytScaleUpdate |= 1; }

// The clearance frequency lies 0.004 MHz below the course frequency: 108.10 in the field gives
// 108.096. Text that is no number throws before either frequency is assigned, so callers run this
// inside Guarded and the record keeps its old pair.
void SetClearanceFrequencyFromField(ParameterPanel& panel) {
  ScenarioRecord& s = Shared().udtScenario;
  s.NavaidFrequencyMHz = ReadLocaleSingle(TrimBlanks(panel.FieldText(Box::Frequency)));
  s.ClearanceFrequencyMHz = static_cast<float>(s.NavaidFrequencyMHz - 0.004);
}

// A two-frequency array compares course and clearance; a single-frequency one has only
// the course to show.
void TakeCaptureEffect(uint8_t check_result) {
  // Any result other than 0 counts as two frequencies and is stored as 1. All four traces,
  // numbered from 1, are switched together: to signal 2, which shows both, or to signal 0, the
  // course.
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  const bool two_frequency = check_result != 0;
  s.CaptureEffect = two_frequency ? 1 : 0;
  s.ClearanceArrayDefined = s.CaptureEffect;
  for (int t = 1; t <= 4; ++t)
    shared.udtPlotSettings.bytTraceSignal[t] = two_frequency ? 2 : 0;
}

} // namespace

// The object and its list widget are both children of the main window, so Qt deletes them with it.
// The object name is what ChoiceListOf and HideChoiceList search for; with another name, each
// request would create a further list.
ChoiceList::ChoiceList(QWidget& main) : QObject(&main), main_(main) {
  setObjectName("ChoiceList");
  lstToggle = new QListWidget(&main);
  lstToggle->setObjectName("lstToggle");
  lstToggle->setSelectionMode(QAbstractItemView::SingleSelection);
  lstToggle->hide();
  lstToggle->installEventFilter(this);
  // A pick is a change of selection, not a mouse click, so selecting with the keyboard applies an
  // entry too. Clearing and refilling the list can raise the same signal, which is why filling_ is
  // tested here.
  connect(lstToggle, &QListWidget::itemSelectionChanged, this, [this] {
    if (!filling_)
      lstToggle_Click();
  });
}

ParameterPanel& ChoiceList::Panel() { return PanelOf(main_); }

// Opens the list only for an enabled field, and only when no list is showing. The scenario is
// marked as changed on opening, before any entry is picked.
void ChoiceList::imgDropList_Click(int n) {
  // One list at a time: a second arrow waits until the open list closes.
  if (lstToggle->isVisible())
    return;
  QLineEdit* field = MainPanelFrame().txtInData.at(static_cast<std::size_t>(n));
  if (!field->isEnabled())
    return;
  ShowListToggle(n);
  Shared().udtSession.bytScenarioChanged = 1;
}

void ChoiceList::ShowListToggle(int n) {
  try {
    FillAndShow(n);
  } catch (const std::exception& failure) {
    // A throw halfway through filling leaves the mark up; without this reset the list would ignore
    // every later pick.
    filling_ = false;
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in ShowListToggle", "");
  }
}

// Works in a fixed order: remember the field's text, name the active field, fill, place, show,
// then scroll. Each way out must lower filling_; for a throw, ShowListToggle does it.
void ChoiceList::FillAndShow(int n) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  const std::string kept = TrimBlanks(Panel().FieldText(BoxAt(n)));
  // lstToggle_Click has no field number of its own and asks the panel for the active field, so
  // this must be set before an entry can be picked.
  Panel().SetActiveField(BoxAt(n));
  filling_ = true;
  lstToggle->clear();
  // The entries offered for this field depend on the capture effect, so it is worked out afresh
  // from the current array's name before the list content is built.
  if (n == Index(Box::CourseOrClearance) &&
      (IsLocalizerKind(s.NavaidType) || s.NavaidType == kNavaidGlideSlope)) {
    const NameCatalogue* arrays = ChoiceCatalogue(shared, s.NavaidType, true);
    s.CaptureEffect = TheArrayClearance().CheckCaptureEffect((*arrays)[s.ArrayCode].Trimmed());
  }
  const ChoiceListContent list = ChoiceListFor(shared, n, s.CaptureEffect);
  for (const std::string& entry : list.entries)
    lstToggle->addItem(platform::FromWindows1252(entry));
  // A field without choices leaves the list hidden, and this early return has to lower the mark
  // itself.
  if (list.rows == 0) {
    filling_ = false;
    return;
  }
  QLineEdit* field = MainPanelFrame().txtInData.at(static_cast<std::size_t>(n));
  // Over the field itself, wherever its frame lies in the window.
  const QPoint at = field->mapTo(&main_, QPoint(0, 0));
  // The height follows list.rows and not the number of entries: 4 rows over a field 20 pixels high
  // make a list 80 pixels high, and entries beyond that are reached by scrolling.
  lstToggle->setGeometry(at.x(), at.y(), field->width(), list.rows * field->height());
  lstToggle->show();
  lstToggle->raise();
  // The list opens with nothing selected and no current row. Picking the entry the field already
  // shows is then still a change of selection, and so is applied like any other pick.
  lstToggle->clearSelection();
  lstToggle->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  lstToggle->scrollToTop();
  // Brings the entry equal to the field's former text to the top without selecting it. If no entry
  // matches, the list stays at its beginning.
  for (int k = 0; k < lstToggle->count(); ++k) {
    if (TrimBlanks(platform::ToWindows1252(lstToggle->item(k)->text())) == kept) {
      lstToggle->scrollToItem(lstToggle->item(k), QAbstractItemView::PositionAtTop);
      break;
    }
  }
  // Lowered before the waiting events are handled, because one of them may already be a pick.
  filling_ = false;
  QApplication::processEvents();
}

void ChoiceList::Hide() {
  if (lstToggle->isVisible())
    lstToggle->hide();
}

// Escape is swallowed here, so neither the list nor its parents see the key. Loss of focus closes
// the list as well, but that event is passed on for Qt's normal handling.
bool ChoiceList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstToggle) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      Hide();
      return true;
    }
    if (event->type() == QEvent::FocusOut)
      Hide();
  }
  return QObject::eventFilter(watched, event);
}

// Handles one pick from start to end: ask before scatterers are lost, write the text, change the
// records, close the list, redraw the plan view and give the focus back to the field.
void ChoiceList::lstToggle_Click() {
  const int i = lstToggle->currentRow();
  if (i < 0 || lstToggle->selectedItems().isEmpty())
    return;
  const int n = Index(Panel().ActiveField());
  const std::string text = TrimBlanks(platform::ToWindows1252(lstToggle->item(i)->text()));
  // The table of a VOR or TACAN holds other scatterers than an ILS's.
  const bool empties_table =
      i == kNavaidVor || i == kNavaidTacan || Shared().udtScenario.NavaidType == kNavaidVor;
  // The row number is a navaid kind only in the NavaidType list, so the box is tested along with
  // empties_table. The question comes before the first write: if the panel refuses, closing the
  // list leaves field and records as they were. The condition has to agree with the cases in which
  // NavaidSwitch clears the table.
  if (BoxAt(n) == Box::NavaidType && empties_table &&
      !Panel().MayEmptyScatterersFor(static_cast<uint8_t>(i))) {
    Hide();
    return;
  }
  // Must come before ApplyChoice, whose Frequency case reads the number back from this field.
  Guarded([&] { Panel().SetField(BoxAt(n), text); });
  ApplyChoice(n, i);
  SetScaleFlag();
  Hide();
  Guarded([&] { ThePlanView().DrawAllCloseUp(); });
  MainPanelFrame().txtInData.at(static_cast<std::size_t>(n))->setFocus();
}

// `n` is the field and `i` the row counted from 0. Some records store the row as it is, while run
// types, arrays and elements count from 1 and store the row plus one.
void ChoiceList::ApplyChoice(int n, int i) {
  SharedState& shared = Shared();
  RunSettings& run = shared.udtRunSettings;
  IterSettings& iter = shared.udtIterSettings;
  PlotSettings& plot = shared.udtPlotSettings;
  const int t = plot.bytCurTrace;
  const auto code = static_cast<uint8_t>(i);
  switch (BoxAt(n)) {
  case Box::NavaidType:
    NavaidSwitch(i);
    break;
  case Box::Frequency:
    Guarded([&] { SetClearanceFrequencyFromField(Panel()); });
    break;
  case Box::Facility2: // the array of every kind
    ChooseArray(i);
    break;
  case Box::Facility3: // the element of an ILS or a TACAN
    ChooseElement(i);
    break;
  case Box::FlightType:
    // The first row is run type 1. Types 1 to 3 each bring their own starting values; for any
    // other type only the number is stored.
    run.bytRunType = static_cast<uint8_t>(i + 1);
    Guarded([&] {
      const uint8_t navaid = shared.udtScenario.NavaidType;
      if (run.bytRunType == 1)
        Panel().InitILS3(navaid);
      else if (run.bytRunType == 2)
        Panel().InitLevelRunFlight();
      else if (run.bytRunType == 3)
        Panel().InitOrbitFlight(navaid);
    });
    SetScaleFlag();
    break;
  case Box::Approach:
    run.bytCourseSide = code;
    SetScaleFlag();
    break;
  case Box::DistanceUnits:
    run.bytDistUnits = code;
    Guarded([&] {
      Panel().SetField(Box::DistanceUnits, TrimBlanks(Panel().SetToggleBox(Box::DistanceUnits, 0)));
    });
    Guarded([&] {
      int last = 0;
      Panel().GetValues(last);
    });
    MarkOutlinesStale();
    Guarded([&] { ThePlanView().DrawAllCloseUp(); });
    break;
  case Box::VelocityUnits:
    ChooseSpeedUnit(i);
    break;
  case Box::FieldCalculation:
    // The list order differs from the stored codes: row 1, Near Field, is stored as 3 and row 2,
    // Far Field, as 2. A row outside the table leaves the setting alone.
    if (i >= 0 && i < 3)
      iter.bytFieldCalc = kFieldCalcOfEntry[i];
    break;
  case Box::GroundPlane:
    iter.bytGroundType = code;
    break;
  case Box::TraceParameter:
    ChooseTraceParameter(i);
    break;
  case Box::Filtering:
    Guarded([&] { plot.bytTraceFilter[t] = code; });
    break;
  case Box::FieldComponent:
    Guarded([&] { plot.bytTraceComponent[t] = code; });
    break;
  case Box::CourseOrClearance:
    Guarded([&] { plot.bytTraceSignal[t] = code; });
    Guarded([&] { Panel().EnablePlotParms(); });
    break;
  case Box::TraceOutput1:
  case Box::TraceOutput2:
  case Box::TraceOutput3:
  case Box::TraceOutput4:
    ChooseVorOutput(n, i);
    break;
  default:
    break;
  }
}

// Clear this before asking for a redraw, as the callers do; a drawing made earlier would still
// find the outlines marked as loaded.
void ChoiceList::MarkOutlinesStale() { ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0; }

void ChoiceList::ClearScatterersForNewKind() {
  Guarded([&] { TheScatterTableReset().ClearScatGrid(); });
  MarkOutlinesStale();
  Guarded([&] { ThePlanView().DrawAllCloseUp(); });
}

// Stores the new kind, loads its defaults and then derives the frequencies from the field. VOR and
// TACAN always empty the scatterer table; localizer and glide slope do so only when coming from a
// VOR, so a change from localizer to glide slope keeps the scatterers.
void ChoiceList::NavaidSwitch(int i) {
  ScenarioRecord& s = Shared().udtScenario;
  Guarded([&] {
    if (auto* lda = main_.findChild<QLabel*>("lblLDA"))
      lda->hide();
  });
  // Has to be read before the next line overwrites it; the cases below need the former kind.
  const uint8_t previous = s.NavaidType;
  s.NavaidType = static_cast<uint8_t>(i);
  Guarded([&] { Panel().SetField(Box::NavaidType, CodeText(kNavaidKindTexts, i)); });
  Guarded([&] { Panel().SetToggleBox(Box::NavaidType, 0); });
  switch (s.NavaidType) {
  case kNavaidLocalizer:
    LocalizerDefaults();
    if (previous == kNavaidVor)
      ClearScatterersForNewKind();
    break;
  case kNavaidGlideSlope:
    GlideSlopeDefaults();
    if (previous == kNavaidVor)
      ClearScatterersForNewKind();
    break;
  case kNavaidVor:
    VorDefaults();
    ClearScatterersForNewKind();
    break;
  case kNavaidTacan:
    TacanDefaults();
    ClearScatterersForNewKind();
    break;
  default:
    break;
  }
  // Runs after the defaults, because those may write a new frequency into the field. For a
  // localizer, 108.10 becomes the course frequency and 108.096 the clearance frequency.
  Guarded([&] { SetClearanceFrequencyFromField(Panel()); });
  SetScaleFlag();
}

// Starts from names and looks up their codes in the catalogues. A name that is not found gives
// code 0, which no list row can give, since ChooseArray and ChooseElement count from 1.
void ChoiceList::LocalizerDefaults() {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  ParameterPanel& panel = Panel();
  Guarded([&] { panel.GetLELandLDU(); });
  panel.SetFilling(true);
  s.CourseElementName = s.ClearanceElementName = "LPD";
  s.ArrayName = "WI14-10";
  s.ArrayCode = ConvertArrayToNumerical(shared, kNavaidLocalizer, s.ArrayName).value_or(0);
  Guarded([&] { panel.SetField(ils_box::ArrayType, panel.SetToggleBox(ils_box::ArrayType, 0)); });
  s.CourseElementCode =
      ConvertElementToNumerical(shared, kNavaidLocalizer, s.CourseElementName).value_or(0);
  Guarded(
      [&] { panel.SetField(ils_box::ElementType, panel.SetToggleBox(ils_box::ElementType, 0)); });
  s.ClearanceElementCode = s.CourseElementCode;
  s.ClrCrsSeparation = -20;
  s.ArrayClrCrsSeparation = -20;
  Guarded([&] {
    s.CaptureEffect =
        TheArrayClearance().CheckCaptureEffect(shared.strLocArrayList[s.ArrayCode].Trimmed());
  });
  // The record takes its name back from the field, so that both hold the same text.
  s.ArrayName = TrimBlanks(panel.FieldText(ils_box::ArrayType));
  panel.SetFilling(false);
  Guarded([&] { panel.UpdateUseCrsClrField(s.CaptureEffect); });
  PlotSettings& plot = shared.udtPlotSettings;
  for (int t = 1; t <= 4; ++t) {
    plot.dblTraceCaptureAng[t] = 0;
    plot.dblTraceClrCrsSep[t] = -20;
    plot.dblTraceClrWidth[t] = 2.4;
    plot.dblTraceCrsWidth[t] = 3.0;
  }
  Guarded([&] { panel.ShowTraceValues(); });
  // Only the field is written here; NavaidSwitch then reads it back into the record.
  panel.SetField(Box::Frequency, FormatWithPattern(108.1, "##0.00"));
}

// Writes the frequency to the field and to the record: 329.15 MHz for the course and 329.146 for
// the clearance. The array steps depend on their order: prepare the array, choose the height ratio
// by its name, then compute with that ratio in the record.
void ChoiceList::GlideSlopeDefaults() {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  ParameterPanel& panel = Panel();
  panel.SetFilling(true);
  Guarded([&] { panel.GetLELandLDU(); });
  s.NavaidType = kNavaidGlideSlope;
  Guarded(
      [&] { panel.SetField(Box::NavaidType, TrimBlanks(panel.SetToggleBox(Box::NavaidType, 0))); });
  panel.SetField(Box::Frequency, FormatWithPattern(329.15, "##0.00"));
  s.NavaidFrequencyMHz = 329.15f;
  s.ClearanceFrequencyMHz = static_cast<float>(329.15 - 0.004);
  Guarded([&] { panel.InitGlideslope(0); });
  panel.SetFilling(false);
  Guarded([&] { PrepareGsArray(s.ArrayName, s, shared.udtAntennaArray); });
  // The sideband reference array's upper antenna stands three times as high as its lowest.
  s.AntennaHeightRatio = s.ArrayName == "SB_REF" ? 3.0 : 2.0;
  Guarded([&] { panel.SetField(ils_box::ArrayType, panel.SetToggleBox(ils_box::ArrayType, 0)); });
  Guarded(
      [&] { panel.SetField(ils_box::ElementType, panel.SetToggleBox(ils_box::ElementType, 0)); });
  Guarded(
      [&] { ComputeGsArray(0, s.ArrayName, s, shared.udtAntennaArray, shared.udtRunSettings); });
  Guarded([&] { panel.ShowTraceValues(); });
}

void ChoiceList::VorDefaults() {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  // A VOR's "arrays" are its three station types, held where the localizer arrays were.
  shared.bytLocArrayCount = 0;
  // Begins at the second text, so the station types get codes 1 to 3, in line with the ArrayCode
  // of 1 set below.
  for (int k = 1; k < static_cast<int>(kVorArrayTexts.size()); ++k)
    AppendCatalogueName(shared.strLocArrayList, shared.bytLocArrayCount, kVorArrayTexts[k]);
  s.ArrayCode = 1;
  Panel().SetField(vor_box::VorType, "Conventional");
  Guarded([&] { Panel().InitVOR(0); });
  Guarded([&] { Panel().FillVORFlightTypeList(""); });
}

void ChoiceList::TacanDefaults() {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  ParameterPanel& panel = Panel();
  Guarded([&] { panel.GetLELandLDU(); });
  panel.SetFilling(true);
  Guarded([&] { panel.InitTACAN(); });
  // The TACAN scenario starts without a file; the path above the panel, which Save and Plot
  // fall back on, must not go on naming the previous scenario's file.
  TheMainFrame().ShowScenarioPath(shared.strCurrentDatFile);
  Guarded([&] { panel.FillVORFlightTypeList(""); });
  s.ArrayName = "TACAN";
  s.ArrayCode = ConvertArrayToNumerical(shared, kNavaidTacan, s.ArrayName).value_or(0);
  Guarded(
      [&] { panel.SetField(tacan_box::ArrayType, panel.SetToggleBox(tacan_box::ArrayType, 0)); });
  s.CourseElementName = "DIPOLE";
  s.CourseElementCode =
      ConvertElementToNumerical(shared, kNavaidTacan, s.CourseElementName).value_or(0);
  Guarded([&] {
    panel.SetField(tacan_box::ElementType, panel.SetToggleBox(tacan_box::ElementType, 0));
  });
  s.ClearanceElementCode = s.CourseElementCode;
  s.ArrayName = TrimBlanks(panel.FieldText(tacan_box::ArrayType));
  panel.SetFilling(false);
}

// Rows count from 0 and array codes from 1, so the third row is code 3. What follows depends on
// the navaid kind; the trace values are shown again at the end for every kind.
void ChoiceList::ChooseArray(int i) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  ParameterPanel& panel = Panel();
  s.ArrayCode = static_cast<uint8_t>(i + 1);
  const uint8_t navaid = s.NavaidType;
  if (IsLocalizerKind(navaid)) {
    Guarded([&] { s.ArrayName = shared.strLocArrayList[s.ArrayCode].Trimmed(); });
    // The flag is up only while the name is written into the field. It must come down again,
    // because the glide slope branch leaves out InitTraceDefaults while it is 1.
    shared.bytSuppressInit = 1;
    panel.SetField(ils_box::ArrayType, s.ArrayName);
    shared.bytSuppressInit = 0;
    // Sets the capture effect that UpdateUseCrsClrField is handed next, so the two must keep this
    // order.
    Guarded([&] { TakeCaptureEffect(TheArrayClearance().CheckCaptureEffect(s.ArrayName)); });
    Guarded([&] { panel.UpdateUseCrsClrField(s.CaptureEffect); });
    Guarded([&] { TheArrayClearance().ReadLocArrayInfo(s.ArrayName); });
    MarkOutlinesStale();
    Guarded([&] { panel.ShowTraceValues(); });
    Guarded([&] { panel.EnablePlotParms(); });
  } else if (navaid == kNavaidGlideSlope) {
    Guarded([&] { s.ArrayName = shared.strGsArrayList[s.ArrayCode].Trimmed(); });
    panel.SetField(ils_box::ArrayType, s.ArrayName);
    Guarded([&] { TakeCaptureEffect(TheArrayClearance().CheckCaptureEffect(s.ArrayName)); });
    s.CourseArrayDefined = 1;
    Guarded([&] { panel.UpdateUseCrsClrField(s.CaptureEffect); });
    if (shared.bytSuppressInit != 1)
      Guarded([&] { panel.InitTraceDefaults(); });
  } else if (navaid == kNavaidVor) {
    panel.SetField(vor_box::VorType, CodeText(kVorArrayTexts, s.ArrayCode));
  } else if (navaid == kNavaidTacan) {
    Guarded([&] {
      panel.SetField(tacan_box::ArrayType, shared.strTacanArrayList[s.ArrayCode].Trimmed());
    });
    MarkOutlinesStale();
  }
  Guarded([&] { panel.ShowTraceValues(); });
}

void ChoiceList::ChooseElement(int i) {
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  // Compared before the course element changes. If both names are "LPD", the pick moves both
  // elements; if they differ, the clearance element keeps its own choice.
  const bool clearance_follows = s.CourseElementName == s.ClearanceElementName;
  s.CourseElementCode = static_cast<uint8_t>(i + 1);
  const NameCatalogue* elements = ChoiceCatalogue(shared, s.NavaidType, false);
  if (elements == nullptr)
    return;
  Guarded([&] { s.CourseElementName = (*elements)[s.CourseElementCode].Trimmed(); });
  if (clearance_follows) {
    s.ClearanceElementCode = s.CourseElementCode;
    s.ClearanceElementName = s.CourseElementName;
  }
  Panel().SetField(Box::Facility3, s.CourseElementName); // the element of an ILS or a TACAN
}

// The velocity stays the same speed in its new unit, as with the Space key.
void ChoiceList::ChooseSpeedUnit(int i) {
  RunSettings& run = Shared().udtRunSettings;
  // The old unit is saved before it is overwritten, since the conversion needs both: 100 knots
  // become about 168.8 ft/s.
  run.bytPrevSpeedUnits = run.bytSpeedUnits;
  run.bytSpeedUnits = static_cast<uint8_t>(i);
  double velocity = run.sngVelocity;
  ConvertSpeedValue(velocity, run.bytPrevSpeedUnits, run.bytSpeedUnits);
  run.sngVelocity = static_cast<float>(velocity);
  // A pair of units outside the factor table leaves the previous factor in force.
  if (const auto factor = SpeedToDisplayFactor(run.bytDistUnits, run.bytSpeedUnits))
    run.dblSpeedToFtPerSec = *factor;
}

void ChoiceList::ChooseTraceParameter(int i) {
  SharedState& shared = Shared();
  PlotSettings& plot = shared.udtPlotSettings;
  ParameterPanel& panel = Panel();
  const int t = plot.bytCurTrace;
  Guarded([&] { plot.bytTraceOutput[t] = static_cast<uint8_t>(i); });
  // Outputs 3 and 4 free the field component and fix filter and signal at 0, shown as "None" and
  // "Course". The other outputs do the reverse for the component, fixing it at 2, shown as
  // "Total". Codes and field texts are set side by side and must be changed together.
  if (i == 3 || i == 4) {
    // A signal strength is of one frequency and never filtered.
    Guarded([&] {
      plot.bytTraceFilter[t] = 0;
      plot.bytTraceSignal[t] = 0;
    });
    panel.SetField(Box::Filtering, "None");
    panel.SetField(Box::CourseOrClearance, "Course");
    panel.EnableField(Box::FieldComponent, true);
    panel.EnableField(Box::Filtering, false);
  } else {
    Guarded([&] { plot.bytTraceComponent[t] = 2; });
    panel.SetField(Box::FieldComponent, "Total");
    panel.EnableField(Box::FieldComponent, false);
    // Filtering models a receiver flying the approach.
    panel.EnableField(Box::Filtering, shared.udtRunSettings.bytRunType == 1);
  }
  SetScaleFlag();
  Guarded([&] {
    CheckForCorrectScales(plot, shared.udtRunSettings.bytRunType, shared.udtScenario.NavaidType);
  });
}

// The run plots the stored output: store it and name the trace's legend after it.
void ChoiceList::ChooseVorOutput(int n, int i) {
  // The four output boxes are numbered in a row, so the distance from the first one plus 1 is the
  // trace: the third box gives trace 3.
  const int trace = n - Index(Box::TraceOutput1) + 1;
  Shared().udtPlotSettings.bytTraceOutput[trace] = static_cast<uint8_t>(i);
  Panel().SetField(Legend(trace), CodeText(kVorTraceLegendTexts, i));
}

// Searches direct children only, so a ChoiceList deeper in the window is not taken for this one. A
// new list needs no owner here: its constructor makes it a child of the window, where the next
// call finds it.
ChoiceList& ChoiceListOf(QWidget& main) {
  if (auto* list = main.findChild<ChoiceList*>("ChoiceList", Qt::FindDirectChildrenOnly))
    return *list;
  return *new ChoiceList(main);
}

// Looks the list up without creating one, so a window whose lists were never opened stays without.
void HideChoiceList(QWidget& main) {
  if (auto* list = main.findChild<ChoiceList*>("ChoiceList", Qt::FindDirectChildrenOnly))
    list->Hide();
}

namespace {

// Holds no state; the window passed with each call decides which list opens, so one object can
// serve several main windows.
class MainWindowChoiceLists final : public ChoiceLists {
public:
  void OpenChoiceList(QWidget& main, int field) override {
    ChoiceListOf(main).imgDropList_Click(field);
  }
};

} // namespace

ChoiceLists& ChoiceListsOfTheMainWindow() {
  static MainWindowChoiceLists lists;
  return lists;
}

} // namespace tessaly
