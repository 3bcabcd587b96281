#include "panel/panel_link.h"

#include <algorithm>

namespace tessaly {
namespace {

// Calls the installed function, or does nothing.
template <typename Function, typename... Args>
void CallIfInstalled(const Function& f, Args... args) {
  if (f)
    f(args...);
}

} // namespace

PanelLink& Panel() {
  static PanelLink link;
  return link;
}

void PanelGetValues(int flag) { CallIfInstalled(Panel().GetValues, flag); }
void PanelInitLocalizer(uint8_t starting, uint8_t preserve_values) {
  CallIfInstalled(Panel().InitLocalizer, starting, preserve_values);
}
void PanelInitGlideslope(uint8_t preserve_values) {
  CallIfInstalled(Panel().InitGlideslope, preserve_values);
}
void PanelInitVOR(uint8_t preserve_values) { CallIfInstalled(Panel().InitVOR, preserve_values); }
void PanelInitTACAN() { CallIfInstalled(Panel().InitTACAN); }
void PanelInitILS3(uint8_t navaid_type) { CallIfInstalled(Panel().InitILS3, navaid_type); }
void PanelInitLevelRunFlight() { CallIfInstalled(Panel().InitLevelRunFlight); }
void PanelInitOrbitFlight(uint8_t arc) { CallIfInstalled(Panel().InitOrbitFlight, arc); }
void PanelMainScreenSetup(uint8_t navaid_kind) {
  CallIfInstalled(Panel().MainScreenSetup, navaid_kind);
}
void PanelShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values) {
  CallIfInstalled(Panel().ShowFacilityValues, skip_navaid, preserve_values);
}
void PanelFillVORFlightTypeList(const std::string& flight_file) {
  CallIfInstalled(Panel().FillVORFlightTypeList, flight_file);
}
void PanelShowTraceLegends() { CallIfInstalled(Panel().ShowTraceLegends); }
void PanelResetFlightInitState() { CallIfInstalled(Panel().ResetFlightInitState); }

VorSegmentChoice PanelSegmentChoice() {
  return Panel().SegmentChoice ? Panel().SegmentChoice() : VorSegmentChoice();
}

VorSegmentTables PanelSegmentTables() {
  return Panel().SegmentTables ? Panel().SegmentTables() : VorSegmentTables();
}

std::vector<uint8_t> ChosenSegmentNumbers(const VorSegmentChoice& choice) {
  std::vector<uint8_t> numbers;
  const std::size_t entries =
      std::min(choice.lstPlotTypeSelected.size(), choice.bytEntrySegment.size());
  for (std::size_t j = 0; j < entries; ++j)
    if (choice.lstPlotTypeSelected[j])
      numbers.push_back(choice.bytEntrySegment[j]);
  return numbers;
}

bool PanelFlightTypeOption(int index) {
  return Panel().optFlightTYpe && Panel().optFlightTYpe(index);
}
void PanelSetFlightTypeOption(int index, bool value) {
  CallIfInstalled(Panel().SetOptFlightTYpe, index, value);
}
bool PanelUnitsOption(int index) { return Panel().optUnits && Panel().optUnits(index); }
void PanelSetUnitsOption(int index, bool value) {
  CallIfInstalled(Panel().SetOptUnits, index, value);
}

} // namespace tessaly
