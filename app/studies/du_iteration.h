// The DU parameters of an iteration study as plain values: the antennas of the course array
// read from the scenario's array file, and the choice of antennas or pairs and of amplitude,
// phase and X position ranges that the DU dialog shows and stores in the iteration settings.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/records_settings.h"

namespace tessaly {

// The lists of the dialog. A placeholder list holds one entry that names no antenna.
struct DuArrayLists {
  std::vector<std::string> elements;
  std::vector<std::string> pairs;
  bool placeholder = false;
};

// The first "CO" block of `<app_path>/PARA/<array_name>.LDU` (a localizer) or `.GDU`, found
// whatever the letter case: element number and side per antenna, "Pair " and the number for
// the first half. "No Elements Found"/"No Pairs Found" without a "CO" line, "Error" in both
// when the file cannot be read to its last antenna.
DuArrayLists ListArrayElements(const std::string& app_path, const std::string& array_name,
                               uint8_t navaid_type);

// The dialog's values: method 0 "Individual Antenna", 1 "Pair-to-Pair"; chkIterate 1 to 3
// (amplitude, phase, X position); txtInData 0 to 8.
struct DuDialogValues {
  int method = 0;
  std::vector<bool> elements_checked;
  std::vector<bool> pairs_checked;
  std::array<bool, 4> chkIterate{};
  std::array<std::string, 9> txtInData{};
};

// What the dialog shows for the stored choice; the settings themselves stay as they are (a
// range not iterated, 999999, shows as 0).
DuDialogValues ShowDUSettings(const IterSettings& settings, const DuArrayLists& lists);

// Stores the dialog's choice. Every box of a checked quantity is read first; a box that is
// not a number, or more than 100 checked entries, gives the message and stores nothing.
std::optional<std::string> SaveDUSettings(const DuDialogValues& dialog, const DuArrayLists& lists,
                                          IterSettings& settings);

} // namespace tessaly
