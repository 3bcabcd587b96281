/*
 * Answers questions about panel fields from the field number, the navaid type and the texts handed
 * in, and keeps no state of its own. PanelTyping asks for the field group and the character rule
 * while it handles a key, for the length, pattern and increment rules when it formats or checks a
 * value, and for a target when an arrow key moves the focus. The same field numbers recur in
 * several functions, so renumbering a field means changing them together.
 */
#include "panel/panel_typing_rules.h"

#include <cmath>

#include "common/records_scenario.h"

namespace tessaly {
namespace {

constexpr int kLastField = 49;

bool Between(int field, int low, int high) { return field >= low && field <= high; }

bool IsStationKind(uint8_t navaid_type) {
  return navaid_type == kNavaidVor || navaid_type == kNavaidTacan;
}

std::optional<int> IfUsable(int target, const std::function<bool(int)>& usable) {
  if (!usable(target))
    return std::nullopt;
  return target;
}

} // namespace

// The ranges cover 0 to 49 without a gap, so Other is the answer only for a number outside them.
PanelFieldGroup FieldGroup(int field, uint8_t navaid_type) {
  if (field == 3)
    return IsStationKind(navaid_type) ? PanelFieldGroup::NumericEntry : PanelFieldGroup::Choice;
  if (Between(field, 4, 8) || Between(field, 16, 24) || Between(field, 35, 45))
    return PanelFieldGroup::NumericEntry;
  if (Between(field, 0, 2) || Between(field, 9, 14) || Between(field, 30, 34) ||
      Between(field, 46, 49))
    return PanelFieldGroup::Choice;
  if (field == 15 || Between(field, 25, 29))
    return PanelFieldGroup::FreeText;
  return PanelFieldGroup::Other;
}

bool IsEditingKey(int virtual_key) {
  return Between(virtual_key, 48, 57) || Between(virtual_key, 188, 190) ||
         Between(virtual_key, 35, 39) || virtual_key == 45 || virtual_key == 46 || virtual_key == 8;
}

bool PassesCharacterRule(int field, uint8_t navaid_type, int code) {
  constexpr int kEnter = 13;
  constexpr int kBackspace = 8;
  if (code == kEnter)
    return false;
  switch (FieldGroup(field, navaid_type)) {
  case PanelFieldGroup::Choice:
    return false;
  case PanelFieldGroup::NumericEntry:
    // Codes 44 to 57 are comma, minus, full stop, slash and the digits, so plus (43) and the
    // letter e (101) are refused.
    return code == kBackspace || Between(code, 44, 57);
  default:
    return true;
  }
}

bool TakesSeparatorRepair(int field) {
  return Between(field, 3, 8) || Between(field, 16, 24) || Between(field, 35, 42);
}

bool ValidatesAsLength(int field) {
  return Between(field, 4, 8) || field == 16 || field == 17 || field == 19 || field == 20 ||
         field == 22 || field == 23 || field == 43 || field == 44;
}

bool IsIncrementField(int field) {
  return field == 18 || field == 21 || field == 24 || field == 45;
}

bool ConvertsAsLength(int field, uint8_t navaid_type) {
  if (field == 3 || field == 7)
    return IsStationKind(navaid_type);
  return Between(field, 4, 8);
}

std::string_view DisplayPattern(int field, uint8_t navaid_type) {
  if (Between(field, 3, 8)) {
    // Field 7 gets a pattern exactly where ConvertsAsLength rejects it, so the two tests must stay
    // opposite.
    if (field == 7 && !IsStationKind(navaid_type))
      return "##0.00";
    return {};
  }
  if (field == 15 || Between(field, 25, 29) || field > kLastField || field < 0)
    return {};
  switch (field) {
  case 35:
  case 38:
    return "#0.00";
  case 36:
  case 37:
    return "###0.0#";
  case 39:
  case 40:
    return "##0.0#";
  case 41:
  case 42:
    return "##0.00";
  default:
    return "####0.00";
  }
}

// The second value of a failed result is the position of the unreadable text: 0 start, 1 stop, 2
// increment. CheckIterationRange adds it to the start field's index to find the field to reset.
IncrementResult
IterationIncrement(const std::string& start, const std::string& stop, const std::string& increment,
                   const std::function<std::optional<double>(const std::string&)>& read) {
  const std::optional<double> from = read(start);
  if (!from)
    return {std::nullopt, 0};
  const std::optional<double> to = read(stop);
  if (!to)
    return {std::nullopt, 1};
  if (*from == 0 && *to == 0)
    return {};
  const double sign = *from > *to ? -1 : 1;
  if (!increment.empty()) {
    const std::optional<double> step = read(increment);
    if (!step)
      return {std::nullopt, 2};
    // Only the size of the typed step counts; its sign follows the range. From 10 to 2 a step of 3
    // becomes -3, and an empty or zero step becomes -1.
    if (*step != 0)
      return {sign * std::fabs(*step)};
  }
  return {sign};
}

std::optional<int> DownTarget(int field, uint8_t navaid_type,
                              const std::function<bool(int)>& usable) {
  int target = 0;
  if (field == 42 || field >= 41) {
    target = 0;
  } else if (field == 24) {
    if (IsStationKind(navaid_type))
      return std::nullopt;
    target = 26;
  } else {
    target = 42;
    for (int i = field + 1; i <= 40; ++i)
      if (usable(i)) {
        target = i;
        break;
      }
  }
  return IfUsable(target, usable);
}

std::optional<int> UpTarget(int field, const std::function<bool(int)>& usable) {
  if (field == 0)
    return std::nullopt;
  int target = 0;
  // Hidden fields are passed over as disabled ones are, so no enabled but hidden field
  // can hold the focus.
  for (int i = field - 1; i >= 0; --i)
    if (usable(i)) {
      target = i;
      break;
    }
  // If the loop found nothing, target is still 0, a field the loop has just refused, so the answer
  // is nothing.
  return IfUsable(target, usable);
}

std::optional<std::string> OffsetLocalizerLabel(uint8_t navaid_type, double offset,
                                                double rotation_deg) {
  if (offset == 0 || !IsLocalizerKind(navaid_type))
    return std::nullopt;
  // The limit itself is not enough: a rotation of 3 gives OFS, while -3.5 gives LDA.
  return std::fabs(rotation_deg) > 3 ? "LDA" : "OFS";
}

} // namespace tessaly
