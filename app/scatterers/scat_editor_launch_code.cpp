/*
 * Supplies the editor's start values without keeping any state: a mode code chosen by navaid kind
 * and button, and preset numbers turned into box texts.
 */
#include "scatterers/scat_editor_launch_code.h"

#include "common/number_text.h"
#include "scenario/files/scenario_save.h"

namespace tessaly {

std::string ScatEditorModeCode(uint8_t navaid_type, NewScatButton button) {
  const bool vor = IsVorKind(navaid_type);
  switch (button) {
  case NewScatButton::Wire:
    return vor ? "VW" : "IW";
  case NewScatButton::Cylinder:
    return vor ? "VC" : "IP";
  case NewScatButton::Plate:
    // Leaves the switch for the shared plate result below.
    break;
  }
  return vor ? "VP" : "IP";
}

std::vector<PresetBoxText> WindTurbinePresetBoxes() {
  struct Box {
    int box;
    double value;
    const char* pattern;
  };
  // Boxes 1 and 5 have no entry. The pattern sets the decimals: 148 with "##0" gives "148", 14.1
  // with "##0.0" gives "14.1".
  static constexpr Box kBoxes[] = {{0, 334.5, "##0.0"}, {2, 22.6, "##0.0"}, {3, 0, "##0"},
                                   {4, 14.1, "##0.0"},  {6, 7.5, "##0.0"},  {7, 3, "##0"},
                                   {8, 148, "##0"},     {9, 14.3, "##0.0"}, {10, 0, "##0"},
                                   {11, 41.3, "##0.0"}};
  std::vector<PresetBoxText> boxes;
  for (const Box& box : kBoxes)
    boxes.push_back({box.box, FormatWithPattern(box.value, box.pattern)});
  return boxes;
}

} // namespace tessaly
