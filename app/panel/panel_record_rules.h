// What the panel's reading shares with the commands that start a scenario: the records'
// display length factor, the list files' field delimiter and the iteration ranges' boxes.
#pragma once

#include <array>
#include <string>

#include "common/records_settings.h"
#include "common/shared_state.h"
#include "panel/panel_boxes.h"

namespace tessaly {

// Feet per display length unit from the distance unit (FeetPerDisplayUnit); an unknown
// unit leaves the factor as it is.
void UpdateFeetPerUnit(RunSettings& run);

// The field delimiter of the iteration and scatterer list files, from the locale, into the
// iteration settings and `window_delimiter` (the main window's copy).
void SetListDelimiters(SharedState& shared, std::string& window_delimiter);

// A scatterer iteration range of the panel: the box of its start, which its stop and its
// increment follow, and the records' fields behind the three.
struct IterationTriple {
  Box start_box;
  double IterSettings::*start;
  double IterSettings::*stop;
  double IterSettings::*increment;
};

// The X (north), Y (east), height and angle ranges.
inline constexpr std::array<IterationTriple, 4> kIterationTriples = {{
    {Box::IterateXStart, &IterSettings::dblItScatXStart, &IterSettings::dblItScatXStop,
     &IterSettings::dblItScatXInc},
    {Box::IterateYStart, &IterSettings::dblItScatYStart, &IterSettings::dblItScatYStop,
     &IterSettings::dblItScatYInc},
    {Box::IterateZStart, &IterSettings::dblItScatZStart, &IterSettings::dblItScatZStop,
     &IterSettings::dblItScatZInc},
    {Box::IterateAngleStart, &IterSettings::dblItScatAngleStart, &IterSettings::dblItScatAngleStop,
     &IterSettings::dblItScatAngleInc},
}};

class PanelLink;

// The records' iteration ranges into the panel's boxes. A new scenario shows its own: the
// boxes are read back at every save and run, so a range left from the scenario before would
// be saved with this one.
void ShowIterationRanges(PanelLink& panel, const IterSettings& iteration);

} // namespace tessaly
