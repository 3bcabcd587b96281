/*
 * Passes plain function calls on to the panel installed in ThePanel, so that callers need not
 * handle the interface themselves. A panel has to be installed before they are used.
 * ChosenSegmentNumbers is different: it works only on the choice it is given and needs no panel.
 */
#include "panel/panel_link.h"

#include <algorithm>

namespace tessaly {

void PanelGetValues(int flag) { ThePanel().GetValues(flag); }
void PanelInitLocalizer(uint8_t starting, uint8_t preserve_values) {
  ThePanel().InitLocalizer(starting, preserve_values);
}
void PanelInitGlideslope(uint8_t preserve_values) { ThePanel().InitGlideslope(preserve_values); }
void PanelInitVOR(uint8_t preserve_values) { ThePanel().InitVOR(preserve_values); }
void PanelInitTACAN() { ThePanel().InitTACAN(); }
void PanelInitILS3(uint8_t navaid_type) { ThePanel().InitILS3(navaid_type); }
void PanelInitLevelRunFlight() { ThePanel().InitLevelRunFlight(); }
void PanelInitOrbitFlight(uint8_t arc) { ThePanel().InitOrbitFlight(arc); }
void PanelMainScreenSetup(uint8_t navaid_kind) { ThePanel().MainScreenSetup(navaid_kind); }
void PanelShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values) {
  ThePanel().ShowFacilityValues(skip_navaid, preserve_values);
}
void PanelFillVORFlightTypeList(const std::string& flight_file) {
  ThePanel().FillVORFlightTypeList(flight_file);
}
void PanelShowTraceLegends() { ThePanel().ShowTraceLegends(); }
void PanelResetFlightInitState() { ThePanel().ResetFlightInitState(); }
VorSegmentChoice PanelSegmentChoice() { return ThePanel().SegmentChoice(); }
VorSegmentTables PanelSegmentTables() { return ThePanel().SegmentTables(); }

std::vector<uint8_t> ChosenSegmentNumbers(const VorSegmentChoice& choice) {
  std::vector<uint8_t> numbers;
  // The list can grow while the segment table is fixed at 50 entries; the shorter length keeps the
  // loop inside both, and selected entries past it are left out.
  const std::size_t entries =
      std::min(choice.lstPlotTypeSelected.size(), choice.bytEntrySegment.size());
  // With entries 0 and 2 selected and segments 4, 5 and 7 in the table, the result is 4, 7.
  // Nothing selected gives an empty vector.
  for (std::size_t j = 0; j < entries; ++j)
    if (choice.lstPlotTypeSelected[j])
      numbers.push_back(choice.bytEntrySegment[j]);
  return numbers;
}

bool PanelFlightTypeOption(int index) { return ThePanel().FlightTypeOption(index); }
void PanelSetFlightTypeOption(int index, bool value) {
  ThePanel().SetFlightTypeOption(index, value);
}
bool PanelUnitsOption(int index) { return ThePanel().UnitsOption(index); }
void PanelSetUnitsOption(int index, bool value) { ThePanel().SetUnitsOption(index, value); }

} // namespace tessaly
