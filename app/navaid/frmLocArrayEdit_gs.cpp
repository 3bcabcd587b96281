// The array editor's glide-slope adjustment: the angle, ratio and rotation boxes and the
// "As-Is" and "Adjust" calculation that places the standard arrays' antennas.
#include <QLineEdit>

#include "common/gs_array.h"
#include "common/number_text.h"
#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/array_gs_adjust.h"
#include "navaid/array_units.h"
#include "navaid/frmLocArrayEdit.h"
#include "panel/panel_link.h"
#include "platform/flex_grid.h"
#include "platform/text_1252.h"
#include "scenario/files/file_menu_messages.h"

namespace tessaly {
namespace {

// Qt holds the box text as Unicode, while the calculation code takes std::string in Windows-1252,
// so both helpers convert at the box.
std::string BoxText(const QLineEdit* box) { return platform::ToWindows1252(box->text()); }

void SetBoxText(QLineEdit* box, const std::string& text) {
  box->setText(platform::FromWindows1252(text));
}

} // namespace

// The boxes get two decimals, so a later StoreGsFields reads back the rounded figure: an angle of
// 2.756 is shown, and then stored, as 2.76.
void frmLocArrayEdit::ShowGsFields() {
  const ScenarioRecord& scenario = shared_.udtScenario;
  SetBoxText(txtInData[5], FormatWithPattern(scenario.GlidePathAngleDeg, "####0.00"));
  SetBoxText(txtInData[7], FormatWithPattern(scenario.GsAntennaRotationDeg, "####0.00"));
  SetBoxText(txtInData[6], FormatWithPattern(scenario.AntennaHeightRatio, "0.00"));
}

// A field is overwritten only when GsBoxValue yields a number; otherwise the scenario keeps its
// former value. An empty angle box counts as 3 degrees for a glide slope and as 0 for other
// facilities.
void frmLocArrayEdit::StoreGsFields() {
  ScenarioRecord& scenario = shared_.udtScenario;
  const double empty_angle = GlideSlope() ? 3 : 0;
  if (const auto angle = GsBoxValue(BoxText(txtInData[5]), empty_angle))
    scenario.GlidePathAngleDeg = *angle;
  if (const auto rotation = GsBoxValue(BoxText(txtInData[7]), 0))
    scenario.GsAntennaRotationDeg = *rotation;
  if (const auto ratio = GsBoxValue(BoxText(txtInData[6]), 0))
    scenario.AntennaHeightRatio = *ratio;
}

void frmLocArrayEdit::cmdCalculate_Click(int index) { CalcGsAntennas(index); }

void frmLocArrayEdit::CalcGsAntennas(int mode) {
  const std::string array_type = UpperCase1252(TrimBlanks(BoxText(txtInData[0])));
  ScenarioRecord& scenario = shared_.udtScenario;
  RunSettings& run = shared_.udtRunSettings;
  // The boxes must be stored first, because the setback and ComputeGsArray take the angle from the
  // scenario and not from the box.
  StoreGsFields();
  SetBoxText(txtInData[6], RecallAntennaHeightRatio(BoxText(txtInData[6]), scenario));
  // Before any flight window has run, the feet per display unit is still unset.
  if (run.dblFeetPerUnit == 0)
    run.dblFeetPerUnit = FeetPerDistanceUnit(run.bytDistUnits);

  // Only Adjust (mode 1) moves the arrays. At 3 degrees and one foot per unit the setback is
  // 1050.42: the panel shows it positive, the scenario holds it as X = -1050.42.
  if (mode == 1) {
    if (scenario.GlidePathAngleDeg != 0) {
      const double setback = GsSetback(scenario.GlidePathAngleDeg, run.dblFeetPerUnit);
      scenario.CourseArrayX = -setback;
      scenario.ClearanceArrayX = -setback;
      ThePanel().SetField(Box::Facility4, FormatWithPattern(setback, "####0.00"));
    } else {
      // There is no return here: the antennas are still computed, with the array left where it
      // stood.
      ShowPlainMessageOK("Glide Path Angle is 0!");
    }
  }

  try {
    ComputeGsArray(static_cast<int16_t>(mode), array_type, scenario, shared_.udtAntennaArray, run);
  } catch (const RunTimeError& error) {
    ProgramError().Clear();
    ShowPlatformMessageBox(
        "The antenna positions could not be computed: " + RunTimeErrorDescription(error.Number()) +
            ". Check the frequency and the glide path angle.",
        "Error", MessageBoxIcon::Exclamation);
    // Leaving here skips WriteGsPositions, so the grids keep their old coordinates.
    return;
  }
  WriteGsPositions(array_type);
}

void frmLocArrayEdit::WriteGsPositions(const std::string& array_type) {
  const double frequency_mhz = shared_.udtScenario.NavaidFrequencyMHz;
  // Positions come in display units: the first factor turns them into feet, the second into the
  // working unit. With a metre display and feet as working unit, 10 becomes 32.808. The frequency
  // matters when the unit is the wavelength.
  const double factor = shared_.udtRunSettings.dblFeetPerUnit *
                        ArrayUnitFromFeet(static_cast<uint8_t>(dblUnitCode), frequency_mhz);
  for (const GsGridPosition& position : GsGridPositions(array_type, shared_.udtScenario)) {
    platform::FlexGrid& grid = *grdArray[static_cast<std::size_t>(position.grid)];
    const double values[] = {position.x, position.y, position.z};
    for (int column = 3; column <= 5; ++column)
      grid.SetTextMatrix(position.row, column,
                         FormatWithPattern(values[column - 3] * factor, "###0.000"));
  }
}

} // namespace tessaly
