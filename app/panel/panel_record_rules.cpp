/*
 * Derives settings from the distance unit and the locale, and copies the iteration records into
 * their boxes by walking kIterationTriples.
 */
#include "panel/panel_record_rules.h"

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/units.h"
#include "panel/panel_link.h"

namespace tessaly {

void UpdateFeetPerUnit(RunSettings& run) {
  if (const auto feet_per_unit = FeetPerDisplayUnit(run.bytDistUnits))
    run.dblFeetPerUnit = *feet_per_unit;
}

void SetListDelimiters(SharedState& shared, std::string& window_delimiter) {
  // Asked once, so the three copies cannot differ.
  const std::string delimiter = LocaleListDelimiter();
  shared.udtIterSettings.strPrimaryDelimiter = delimiter;
  shared.udtIterSettings.strSecondaryDelimiter = delimiter;
  window_delimiter = delimiter;
}

void ShowIterationRanges(PanelLink& panel, const IterSettings& iteration) {
  for (const IterationTriple& triple : kIterationTriples) {
    // The member pointer is read from the triple first, then applied to `iteration`. Next relies
    // on start, stop and increment being neighbours in Box.
    panel.SetField(triple.start_box, WriteGeneralNumber(iteration.*triple.start));
    panel.SetField(Next(triple.start_box, 1), WriteGeneralNumber(iteration.*triple.stop));
    panel.SetField(Next(triple.start_box, 2), WriteGeneralNumber(iteration.*triple.increment));
  }
}

} // namespace tessaly
