/*
 * Lists the antennas and pairs of an array file and carries a DU iteration choice between the
 * stored settings and a dialog's plain values. The lists from ListArrayElements go to both
 * ShowDUSettings and SaveDUSettings, and the check flags refer to their entries by position, so
 * both calls need the same lists. Saving reads and checks everything into locals before it writes
 * the settings, so a refused choice changes nothing.
 */
#include "studies/du_iteration.h"

#include <cmath>

#include "common/bit_helpers.h"
#include "common/file_resolver.h"
#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/iteration_setup.h"

namespace tessaly {
namespace {

// Marks a range that is not iterated. SaveDUSettings writes it to all three fields of an unchecked
// quantity, and Shown compares it exactly, which works because a double holds 999999 without
// rounding.
constexpr double kNotIterated = 999999;
constexpr std::size_t kMaxNames = 100;
// Bit numbers for ChangeBit count from 1, so bit n has the mask 2^(n-1): 12 gives 2048.
// ShowDUSettings tests the masks directly, so a changed number needs its mask changed there too.
constexpr uint8_t kBitPairs = 12;     // intItOptions 2048
constexpr uint8_t kBitAmplitude = 13; // intItOptions 4096
constexpr uint8_t kBitPhase = 14;     // intItOptions 8192
constexpr uint8_t kRefBitX = 7;       // intScatRefBits 64
constexpr const char* kQuantities[] = {"Iterate Amplitude (dB)", "Iterate Phase (Deg)",
                                       "Iterate X Position"};
constexpr const char* kRoles[] = {"Start", "Stop", "Increment"};

// Splits at runs of blanks and tabs, so no field is empty; a blank line gives an empty vector,
// which is why callers check before taking field 0.
std::vector<std::string> BlankFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos)
      break;
    const std::size_t end = line.find_first_of(" \t", at);
    fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos)
      break;
    at = end;
  }
  return fields;
}

DuArrayLists Placeholders(const char* elements, const char* pairs) {
  DuArrayLists lists;
  lists.elements = {elements};
  lists.pairs = {pairs};
  lists.placeholder = true;
  return lists;
}

// "Pair 3" is stored as "P3".
std::string PairName(const std::string& entry) {
  std::string name = "P";
  name.append(TrimBlanks(MidText(TrimBlanks(entry), 6)));
  return name;
}

double Shown(double value) { return value == kNotIterated ? 0 : value; }

} // namespace

DuArrayLists ListArrayElements(const std::string& app_path, const std::string& array_name,
                               uint8_t navaid_type) {
  const std::string extension = IsLocalizerKind(navaid_type) ? ".LDU" : ".GDU";
  const std::optional<std::vector<std::string>> lines = ReadTextLines(
      ResolveCaseInsensitive(app_path + "/PARA/" + TrimBlanks(array_name) + extension));
  if (!lines)
    return Placeholders("Error", "Error");
  std::size_t at = 0;
  while (at < lines->size() && (*lines)[at].compare(0, 2, "CO") != 0)
    ++at;
  if (at >= lines->size())
    return Placeholders("No Elements Found", "No Pairs Found");
  if (++at >= lines->size())
    return Placeholders("Error", "Error");
  const std::vector<std::string> count_fields = BlankFields((*lines)[at]);
  const double count =
      std::nearbyint(ReadLeadingNumber(count_fields.empty() ? "" : count_fields[0]));
  DuArrayLists lists;
  // Each antenna takes one line. A file that ends early drops the entries gathered so far and
  // gives the placeholder instead.
  for (int i = 1; i <= count; ++i) {
    if (++at >= lines->size())
      return Placeholders("Error", "Error");
    const std::vector<std::string> fields = BlankFields((*lines)[at]);
    const std::string number = fields.empty() ? "" : fields[0];
    lists.elements.push_back(number + (fields.size() > 1 ? fields[1] : ""));
    // count is a double, so half of 3 is 1.5 and only the first antenna gets a pair; a count of 4
    // gives two. The pair takes its number from the file's line, not from i.
    if (i <= count / 2)
      lists.pairs.push_back("Pair " + number);
  }
  return lists;
}

DuDialogValues ShowDUSettings(const IterSettings& settings, const DuArrayLists& lists) {
  DuDialogValues dialog;
  dialog.method = (settings.intItOptions & 2048) != 0 ? 1 : 0;
  dialog.chkIterate[1] = (settings.intItOptions & 4096) != 0;
  dialog.chkIterate[2] = (settings.intItOptions & 8192) != 0;
  dialog.chkIterate[3] = (settings.intScatRefBits & 64) != 0;
  const std::array<double, 9> values = {
      settings.dblItDUAmpStart,   settings.dblItDUAmpStop,   settings.dblItDUAmpInc,
      settings.dblItDUPhaseStart, settings.dblItDUPhaseStop, settings.dblItDUPhaseInc,
      settings.dblItDUXStart,     settings.dblItDUXStop,     settings.dblItDUXInc};
  for (std::size_t k = 0; k < values.size(); ++k)
    dialog.txtInData[k] = FormatWithPattern(Shown(values[k]), k < 6 ? "##0.00" : "##0.0000");
  // Sized before the placeholder return, so the flags match the lists even when nothing can be
  // ticked.
  dialog.elements_checked.assign(lists.elements.size(), false);
  dialog.pairs_checked.assign(lists.pairs.size(), false);
  if (lists.placeholder)
    return dialog;
  // Stored names count from 1. The second bound keeps the index within 100 whatever count is
  // stored.
  for (int k = 1; k <= settings.intItDUCount && k <= static_cast<int>(kMaxNames); ++k) {
    const std::string name = settings.strItDUNames[k].Trimmed();
    if (dialog.method == 0) {
      for (std::size_t e = 0; e < lists.elements.size(); ++e)
        if (TrimBlanks(lists.elements[e]) == name)
          dialog.elements_checked[e] = true;
    } else {
      for (std::size_t p = 0; p < lists.pairs.size(); ++p)
        if (PairName(lists.pairs[p]) == name)
          dialog.pairs_checked[p] = true;
    }
  }
  return dialog;
}

std::optional<std::string> SaveDUSettings(const DuDialogValues& dialog, const DuArrayLists& lists,
                                          IterSettings& settings) {
  std::array<double, 9> values{};
  for (std::size_t q = 0; q < 3; ++q) {
    // Boxes of an unchecked quantity are not read, so text left in them cannot refuse the save.
    if (!dialog.chkIterate[q + 1])
      continue;
    for (std::size_t role = 0; role < 3; ++role) {
      // Three boxes per quantity: phase is q 1 and Stop is role 1, so that box is 3 * 1 + 1 = 4.
      const std::string& text = dialog.txtInData[3 * q + role];
      const std::optional<double> value = RangeBoxNumber(text);
      if (!value) {
        std::string message = "\"";
        message.append(TrimBlanks(text)).append("\" in \"").append(kRoles[role]);
        message.append("\" of \"").append(kQuantities[q]).append("\" is not a number.");
        return message;
      }
      values[3 * q + role] = *value;
    }
  }
  std::vector<std::string> names;
  // With a placeholder, names stays empty and the save goes through with a count of 0.
  if (!lists.placeholder) {
    if (dialog.method == 0) {
      for (std::size_t e = 0; e < lists.elements.size() && e < dialog.elements_checked.size(); ++e)
        if (dialog.elements_checked[e])
          names.push_back(lists.elements[e]);
    } else {
      for (std::size_t p = 0; p < lists.pairs.size() && p < dialog.pairs_checked.size(); ++p)
        if (dialog.pairs_checked[p])
          names.push_back(PairName(lists.pairs[p]));
    }
  }
  // The last check; from here on the settings are written.
  if (names.size() > kMaxNames)
    return "At most 100 DU elements can be iterated";

  for (int k = 1; k <= 50; ++k)
    settings.strItDUNames[k] = "0";
  ChangeBit(settings.intItOptions, kBitPairs, dialog.method == 1 ? 1 : 0);
  for (std::size_t k = 0; k < names.size(); ++k)
    settings.strItDUNames[static_cast<int>(k) + 1] = names[k];
  settings.intItDUCount = static_cast<int16_t>(names.size());
  ChangeBit(settings.intItOptions, kBitAmplitude, dialog.chkIterate[1] ? 1 : 0);
  ChangeBit(settings.intItOptions, kBitPhase, dialog.chkIterate[2] ? 1 : 0);
  ChangeBit(settings.intScatRefBits, kRefBitX, dialog.chkIterate[3] ? 1 : 0);
  const std::array<double*, 9> fields = {
      &settings.dblItDUAmpStart,   &settings.dblItDUAmpStop,   &settings.dblItDUAmpInc,
      &settings.dblItDUPhaseStart, &settings.dblItDUPhaseStop, &settings.dblItDUPhaseInc,
      &settings.dblItDUXStart,     &settings.dblItDUXStop,     &settings.dblItDUXInc};
  // k / 3 + 1 turns 0 to 2, 3 to 5 and 6 to 8 into chkIterate 1, 2 and 3.
  for (std::size_t k = 0; k < fields.size(); ++k)
    *fields[k] = dialog.chkIterate[k / 3 + 1] ? values[k] : kNotIterated;
  return std::nullopt;
}

} // namespace tessaly
