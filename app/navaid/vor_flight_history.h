// The flight history scratch/VORFlightHistory.tmp: segments flown before, offered in a
// list from which one is copied into the segment grid. Line 1 holds the number of entries
// (its first comma-separated item), each further line one entry of eight blank-separated
// fields: type code (1 orbital, 2 radial, 3 RNAV), start radial, start range, start
// altitude, end radial, end range, end altitude, step. The fields are kept as text.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "navaid/vor_segment_cells.h"

namespace tessaly {

using FlightHistoryEntry = std::array<std::string, 8>;

inline constexpr int kFlightHistoryEntries = 100;

struct FlightHistoryItem {
  std::string text; // the list text, Windows-1252
  int entry = 0;    // index of the entry it was made from
};

struct FlightHistory {
  std::vector<FlightHistoryEntry> entries; // in file order, at most 100
  std::vector<FlightHistoryItem> items;    // the listed entries (types 1 to 3)
};

// The history file in the program folder, its names matched ignoring case.
std::filesystem::path FlightHistoryPath(const std::string& strAppPath);

// Reads the history. A missing or unreadable file, or a first item that is no number, gives
// nothing; reading ends at the announced count, at 100 entries, at the end of the file or
// at a line without exactly eight fields, keeping what came before.
FlightHistory ReadFlightHistory(const std::filesystem::path& path, bool km);

// The list text of an entry: the type word, a tab, and the segment in words with the
// range unit; nothing for a type other than 1 to 3.
std::optional<std::string> FlightHistoryText(const FlightHistoryEntry& entry, bool km);

// The grid row an entry fills: the type word with its capital, then fields 2 to 8 as
// they stand.
VorSegmentRow FlightHistoryRow(const FlightHistoryEntry& entry);

// The index of the next list text after `current` (-1 for none), wrapping round, whose
// fourth character is `key` in either case; -1 when none is.
int16_t NextListTextByFourthCharacter(const std::vector<std::string>& texts, int current, char key);

} // namespace tessaly
