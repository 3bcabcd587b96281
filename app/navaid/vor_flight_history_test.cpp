/*
 * Covers the flight history from file to list: the texts in both range units, the grid row, the
 * limits on reading, damaged files, finding the file and the search by fourth character. Three
 * constant entries, one per listed type, give the expected values. File tests read either stored
 * samples or files written into a fresh folder, which is removed at the end of the test. Tests
 * that read a history fix the decimal point first, because its numbers are read by the numeric
 * locale.
 */
#include "navaid/vor_flight_history.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "navaid/navaid_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// One entry per listed type, fields in file order: type, start radial, range and altitude, end
// radial, range and altitude, step.
const FlightHistoryEntry kOrbit{"1", "90", "10", "3000", "180", "10", "3000", "5"};
const FlightHistoryEntry kRadial{"2", "45", "1.5", "2000", "45", "10", "3000", "0.5"};
const FlightHistoryEntry kRnav{"3", "0", "5", "1000", "90", "5", "1000", "1"};

TEST(VorFlightHistoryTest, ListTextsInBothRangeUnits) {
  struct Case {
    const FlightHistoryEntry& entry;
    bool km;
    const char* text;
  };
  // The texts are compared character by character, so the blanks around "to" are part of what is
  // fixed here, and they differ between the two units.
  const Case cases[] = {
      {kOrbit, false, "Orbital\t10 nmi radius from 90\xB0 to 180\xB0 at 3000 ft"},
      {kOrbit, true, "Orbital\t10 km radius from 90\xB0  to 180\xB0 at 3000 ft"},
      {kRadial, false, "Radial\t45\xB0 radial from 1.5 nmi and 2000 ft, to 10 nmi and 3000 ft"},
      {kRadial, true, "Radial\t45\xB0 radial from 1.5 km and 2000 ft, to 10 km and 3000 ft"},
      {kRnav, false, "RNAV\t5 nmi and 0\xB0 at 1000 ft, to 5 nmi and 90\xB0 at 1000 ft"},
      {kRnav, true, "RNAV\t5 km and 0\xB0 at 1000 ft, to5 km and 90\xB0 at 1000 ft"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FlightHistoryText(c.entry, c.km), c.text) << c.text;

  // Types just outside 1 to 3, an empty field, a word and a number beyond 16 bits must all yield
  // no text.
  for (const char* type : {"4", "0", "", "x", "1e9"}) {
    FlightHistoryEntry other = kOrbit;
    other[0] = type;
    EXPECT_EQ(FlightHistoryText(other, false), std::nullopt) << type;
  }
  FlightHistoryEntry rounded = kRadial;
  rounded[0] = "1.6"; // the code is taken as a whole number
  EXPECT_EQ(FlightHistoryText(rounded, false).value().substr(0, 7), "Radial\t");
}

TEST(VorFlightHistoryTest, RowTakesTheFieldsAsTheyStand) {
  EXPECT_EQ(FlightHistoryRow(kOrbit),
            (VorSegmentRow{"Orbital", "90", "10", "3000", "180", "10", "3000", "5"}));
  EXPECT_EQ(FlightHistoryRow(kRnav)[0], "RNAV");
  EXPECT_EQ(FlightHistoryRow(kRadial)[0], "Radial");
}

TEST(VorFlightHistoryTest, UnlistedTypesKeepTheirEntryIndex) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const FlightHistory history = ReadFlightHistory("testdata/vorflight_history_three.tmp", false);
  ASSERT_EQ(history.entries.size(), 3u);
  EXPECT_EQ(history.entries[2], kOrbit);
  // The middle entry is kept but not listed, so the second list item points to entry 2 and not 1.
  // Using the list position as an entry index would pick the wrong segment.
  ASSERT_EQ(history.items.size(), 2u);
  EXPECT_EQ(history.items[0].entry, 0);
  EXPECT_EQ(history.items[1].entry, 2);
  EXPECT_EQ(history.items[1].text, FlightHistoryText(kOrbit, false));
}

TEST(VorFlightHistoryTest, ReadingStopsAtTheTableOrABadLine) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const FlightHistory full = ReadFlightHistory("testdata/vorflight_history_150.tmp", false);
  // The sample holds more entries than the table; reading stops at 100, and the last one kept is
  // at index 99.
  EXPECT_EQ(full.entries.size(), 100u);
  EXPECT_EQ(full.items.size(), 100u);
  EXPECT_EQ(full.entries[99][1], "99");

  // Runs of blanks separate one field; a comma ends the count item.
  const FlightHistory seven =
      ReadFlightHistory("testdata/vorflight_history_seven_fields.tmp", true);
  // The line with too few fields ends the reading; the entry before it is kept.
  ASSERT_EQ(seven.entries.size(), 1u);
  EXPECT_EQ(seven.entries[0], kOrbit);
  EXPECT_EQ(seven.items.size(), 1u);
}

TEST(VorFlightHistoryTest, DamagedFilesListWhatCouldBeRead) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const fs::path folder = testing::FreshProgramFolder("vor_flight_history");
  const std::string two_lines = "1 90 10 3000 180 10 3000 5\r\n2 45 1 2 45 3 4 1\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t entries;
  };
  // Both entry lines are valid, so the expected number depends on the count item alone: no number
  // or a negative one gives 0, 1 gives 1, and anything above 2 is bounded by the lines present.
  // The last case mixes CR and LF and has no final line end, yet still yields two entries.
  const Case cases[] = {
      {"empty file", "", 0},
      {"empty count", "\r\n" + two_lines, 0},
      {"count no number", "three\r\n" + two_lines, 0},
      {"count beyond the lines", "5\r\n" + two_lines, 2},
      {"count beyond 16 bits", "70000\r\n" + two_lines, 2},
      {"count beyond any whole number", "1e300\r\n" + two_lines, 2},
      {"negative count", "-70000\r\n" + two_lines, 0},
      {"count below the lines", "1\r\n" + two_lines, 1},
      {"bare CR and LF lines", "2\r1 90 10 3000 180 10 3000 5\n2 45 1 2 45 3 4 1", 2},
  };
  const fs::path path = folder / "history.tmp";
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the read; opening it again replaces the previous case's content.
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(ReadFlightHistory(path, false).entries.size(), c.entries) << c.what;
  }
  EXPECT_TRUE(ReadFlightHistory(folder / "missing.tmp", false).entries.empty());
  EXPECT_TRUE(ReadFlightHistory(folder, false).entries.empty()); // a folder, not a file
  fs::remove_all(folder);
}

TEST(VorFlightHistoryTest, HistoryFileIsFoundIgnoringCase) {
  const fs::path folder = testing::FreshProgramFolder("vor_flight_history_case");
  fs::create_directories(folder / "scratch");
  std::ofstream(folder / "scratch" / "vorflighthistory.TMP") << "0\r\n";
  // The path returned must carry the spelling found on disk, not the one the program asks for.
  EXPECT_EQ(FlightHistoryPath(folder.string()), folder / "scratch" / "vorflighthistory.TMP");
  fs::remove_all(folder);
}

TEST(VorFlightHistoryTest, NextEntryByItsFourthCharacter) {
  const std::vector<std::string> texts{"Orbital\ta", "RNAV\tb", "Radial\tc", "RNAV\td", "x"};
  struct Case {
    int current;
    char key;
    int16_t found;
  };
  const Case cases[] = {
      {-1, 'v', 1}, {1, 'v', 3}, {3, 'V', 1}, // wraps round past the end
      {0, 'i', 2},  {2, 'I', 0}, {-1, 'i', 0},
      {1, 'z', -1}, {4, 'i', 0}, // from the last entry on to the first
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextListTextByFourthCharacter(texts, c.current, c.key), c.found)
        << c.current << " " << c.key;
  // The current entry itself is never the answer, even when it is the only match.
  EXPECT_EQ(NextListTextByFourthCharacter({"RNAV", "Orbital"}, 0, 'v'), -1);
  // An empty list has nothing to try and gives -1.
  EXPECT_EQ(NextListTextByFourthCharacter({}, -1, 'v'), -1);
}

} // namespace
} // namespace tessaly
