#include "panel/panel_record_rules.h"

#include "common/number_helpers.h"
#include "common/units.h"

namespace tessaly {

void UpdateFeetPerUnit(RunSettings& run) {
  if (const auto feet_per_unit = FeetPerDisplayUnit(run.bytDistUnits))
    run.dblFeetPerUnit = *feet_per_unit;
}

void SetListDelimiters(SharedState& shared, std::string& window_delimiter) {
  const std::string delimiter = LocaleListDelimiter();
  shared.udtIterSettings.strPrimaryDelimiter = delimiter;
  shared.udtIterSettings.strSecondaryDelimiter = delimiter;
  window_delimiter = delimiter;
}

} // namespace tessaly
