// The rules of typing in the parameter panel that do not need the window: which fields
// take numbers, choices or free text, which keys edit, which characters a field takes,
// each field's display format, the iteration increment and where the arrow keys lead.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

enum class PanelFieldGroup { NumericEntry, Choice, FreeText, Other };

PanelFieldGroup FieldGroup(int field, uint8_t navaid_type);

// The keys a field acts on itself (digits, comma, minus, period, the caret keys, Insert,
// Delete, Backspace), by the platform's virtual key code.
bool IsEditingKey(int virtual_key);

// Whether the character `code` reaches the field's text.
bool PassesCharacterRule(int field, uint8_t navaid_type, int code);

// Fields whose separator is repaired before validation.
bool TakesSeparatorRepair(int field);
// Fields that validation writes "0.00" or "#####0.00".
bool ValidatesAsLength(int field);
bool IsIncrementField(int field);

// The display pattern of a field that is written by pattern when accepted; empty for the
// fields that are converted as lengths or kept as typed.
std::string_view DisplayPattern(int field, uint8_t navaid_type);
// Fields 3 to 8 as lengths in the display unit (field 3 and 7 only for VOR and TACAN).
bool ConvertsAsLength(int field, uint8_t navaid_type);

// The increment of an iteration triple from its texts, or which of the three texts
// (0 start, 1 stop, 2 increment) could not be read. `read` turns a text into a number
// and gives nothing for one that is not.
struct IncrementResult {
  std::optional<double> increment; // nothing: the typed increment stays
  int failed_text = -1;
};
IncrementResult
IterationIncrement(const std::string& start, const std::string& stop, const std::string& increment,
                   const std::function<std::optional<double>(const std::string&)>& read);

// Where Down and Up lead from `field`; `usable` says whether a field is enabled and
// visible. Nothing: the focus stays.
std::optional<int> DownTarget(int field, uint8_t navaid_type,
                              const std::function<bool(int)>& usable);
std::optional<int> UpTarget(int field, const std::function<bool(int)>& usable);

// The offset label of a localizer moved off the centreline: "OFS" up to 3 degrees of
// rotation, "LDA" beyond; nothing when the flag does not apply.
std::optional<std::string> OffsetLocalizerLabel(uint8_t navaid_type, double offset,
                                                double rotation_deg);

} // namespace tessaly
