/*
 * Checks the conversion on lines in memory, without dialogs. Whole fixture files are compared with
 * expected ones, and single lines are altered to reach one rule at a time: locale, units, header
 * parsing and error texts. Most expectations are exact strings, because column positions and
 * decimals are part of the result. Line indexes in the tests count from 0 with the header first,
 * so card record r starts at 3r - 2 and VOR record r at 2r - 1.
 */
#include "scatterers/scat_convert.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_fields.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;

// A file that cannot be read fails the test under its own name and yields an empty list, so the
// optional is not dereferenced while empty.
std::vector<std::string> Fixture(const char* name) {
  std::optional<std::vector<std::string>> lines = ReadTextLines(kTestData / name);
  EXPECT_TRUE(lines) << name;
  return lines.value_or(std::vector<std::string>{});
}

// Values of a line for comparison within a tolerance. strtod gives 0 for text that is no number,
// so this suits value lines, not type lines with a comment.
std::vector<double> Numbers(std::string line) {
  std::vector<double> values;
  for (int i = 1, n = CountFields(line, " "); i <= n; ++i)
    values.push_back(std::strtod(GetField(line, i, " ").c_str(), nullptr));
  return values;
}

// Sets point decimals for the length of each test, since reading and formatting follow the numeric
// locale and the expected strings would otherwise depend on the machine.
class ScatConvertTest : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

// Signs 0, 1, 2 and materials 0, 9, 10 of card plates; VOR types 1, 2 and material 11;
// an empty card comment and a VOR type line too short for a comment; a quoted VOR header;
// wires both ways. End 1 due north of end 2 turns to 0.0, due east to 90.0.
TEST_F(ScatConvertTest, FilesConvertByteForByte) {
  struct Case {
    ScatSourceKind kind;
    const char* source;
    const char* target_base;
    const char* expected;
    const char* description;
  };
  // The VOR wire file is the expected result of the third case and the source of the fourth, so
  // the two wire converters are checked against the same text.
  const Case cases[] = {
      {ScatSourceKind::IlsPlate, "convert_ils_plate.PSC", "ROOF_VOR", "convert_ils_plate_vor.PSC",
       "Hangar roof"},
      {ScatSourceKind::VorPlate, "convert_vor_plate.PSC", "DEPOT_ILS", "convert_vor_plate_ils.PSC",
       "Depot wall"},
      {ScatSourceKind::IlsWire, "convert_ils_wire.WSC", "FENCE_VOR", "convert_ils_wire_vor.WSC",
       "Fence wire"},
      {ScatSourceKind::VorWire, "convert_ils_wire_vor.WSC", "FENCE_ILS", "convert_vor_wire_ils.WSC",
       "Fence wire"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // A frequency of 0 will do here because these sources do not measure in wavelengths.
    const ConvertedScatFile converted =
        ConvertScatLines(c.kind, Fixture(c.source), c.target_base, 0);
    EXPECT_EQ(converted.error, "");
    EXPECT_EQ(converted.lines, Fixture(c.expected));
    EXPECT_EQ(converted.description, c.description);
  }
}

// The ground elevation too, or a reader in that locale would take "0.00" for no number.
TEST_F(ScatConvertTest, CommaLocaleReadsAndWritesCommas) {
  // Nested inside the fixture's point locale and destroyed before it, so the locales are restored
  // in reverse order.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  std::vector<std::string> source = Fixture("convert_ils_wire.WSC");
  // Index 3 is the third line of the first card. End 1 at (100, 0) lies due east and becomes range
  // 100, azimuth 90; end 2 at (0, 100) lies due north and becomes range 100, azimuth 0.
  source[3] = "    100,00    0,00    0,00    100,00    10,00    12,00    0,50";
  const ConvertedScatFile converted = ConvertScatLines(ScatSourceKind::IlsWire, source, "F", 0);
  ASSERT_EQ(converted.error, "");
  EXPECT_EQ(converted.lines[2], "        0,00    100,00     90,00     10,00    100,00      0,00"
                                "     12,00     0,500");
}

TEST_F(ScatConvertTest, DescriptionOfTheFirstLine) {
  struct Case {
    ScatSourceKind kind;
    const char* line;
    const char* description;
  };
  // The third and fourth rows sit on either side of the limit of five characters after the dot.
  // Card lines lose their outer blanks before the count, whereas the VOR row keeps the blanks
  // before its description.
  const Case cases[] = {
      {ScatSourceKind::IlsPlate, "CM  ROOF", "(None)"},
      {ScatSourceKind::IlsPlate, "CM  ROOF.PSC    ", "(none)"},
      {ScatSourceKind::IlsPlate, "CM  ROOF.PSCx", "(none)"},
      {ScatSourceKind::IlsPlate, "CM  ROOF.PSC x", " x"},
      {ScatSourceKind::IlsWire, "CM  ROOF.WSC  xy  ", "  xy"},
      {ScatSourceKind::VorPlate, "ROOF.PSC       Roof", "       Roof"},
      {ScatSourceKind::VorPlate, "\"ROOF.PSC\" \"Roof of hall 2\"", "Roof of hall 2"},
      {ScatSourceKind::VorWire, "MAST", "(None)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DescriptionOfFirstLine(c.kind, c.line), c.description) << c.line;
}

// End 1 = centre + half the length along the rotation, so the way back gives the record.
TEST_F(ScatConvertTest, VorToCardsAndBackKeepsTheRecords) {
  const std::vector<std::string> vor = Fixture("convert_vor_plate.PSC");
  const ConvertedScatFile cards = ConvertScatLines(ScatSourceKind::VorPlate, vor, "D_ILS", 0);
  ASSERT_EQ(cards.error, "");
  const ConvertedScatFile back = ConvertScatLines(ScatSourceKind::IlsPlate, cards.lines, "D", 0);
  ASSERT_EQ(back.error, "");
  ASSERT_EQ(back.lines.size(), vor.size());
  // Index 2 is the first value line and each record has two lines, so the step of 2 skips the type
  // lines.
  for (std::size_t line = 2; line < vor.size(); line += 2) {
    const std::vector<double> expected = Numbers(vor[line]);
    const std::vector<double> got = Numbers(back.lines[line]);
    ASSERT_EQ(got.size(), expected.size());
    // Apart from the range, the VOR plate fields are written in steps of 0.1. The tolerance is
    // just over half a step, enough for rounding but not for a value that is a whole step off.
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], expected[i], 0.051) << "line " << line << " value " << i;
  }
}

TEST_F(ScatConvertTest, CardUnitsBecomeFeet) {
  // The ends are 100 m apart, and 100 / 0.3048 gives the 328.1 ft expected below; the centre at 50
  // m gives 164.04 ft. The tilt of 5.00 shows that the factor is kept off angles.
  const std::vector<std::string> metres{
      "CM  M.PSC       metres", "SP    m", "    m    0    1    0",
      "    0.00    100.00    0.00    0.00    0.00    10.00    5.00"};
  const ConvertedScatFile converted = ConvertScatLines(ScatSourceKind::IlsPlate, metres, "M", 0);
  ASSERT_EQ(converted.error, "");
  // Centre 50 m north, length 100 m, height 10 m; the tilt stays in degrees.
  EXPECT_EQ(converted.lines[2], "     164.04    0.0 0.0     0.0    328.1   32.8     0.0    5.0");
}

TEST_F(ScatConvertTest, FaultsStopTheConversionNamingTheRecord) {
  const std::vector<std::string> good = Fixture("convert_ils_plate.PSC");
  struct Case {
    const char* name;
    ScatSourceKind kind;
    std::vector<std::string> lines;
    const char* error;
  };
  auto with = [&good](std::size_t index, const char* line) {
    std::vector<std::string> lines = good;
    lines[index] = line;
    return lines;
  };
  // Dropping the last line leaves the third card with two of its three lines.
  std::vector<std::string> cut = good;
  cut.pop_back();
  const std::vector<std::string> vor = Fixture("convert_vor_plate.PSC");
  std::vector<std::string> vor_material = vor;
  // Index 3 is the type line of the second VOR record. Material 12 is the first number past the
  // table there, as 11 is on cards.
  vor_material[3] = " 1  1 12  slag";
  // The two size cases exceed their fields by one character: "100000000.00" has 12 for a first
  // field of 11, and "10000.0" has 7 where a later field of 7 leaves room for 6.
  const Case cases[] = {
      {"non-number", ScatSourceKind::IlsPlate,
       with(6, "    100.00    0.00    abc    0.00    5.00    20.00    10.00"),
       "record 2, line 3: 'abc' is not a number"},
      {"too few values", ScatSourceKind::IlsPlate, with(6, "    100.00    0.00"),
       "record 2, line 3 holds 2 values where 3 are needed"},
      {"missing line", ScatSourceKind::IlsPlate, cut, "record 3 ends after 2 of its 3 lines"},
      {"card material", ScatSourceKind::IlsPlate, with(5, "    f    1    1    11"),
       "record 2, line 2: material 11 is not one of 0 to 10"},
      {"VOR material", ScatSourceKind::VorPlate, vor_material,
       "record 2, line 1: material 12 is not one of 1 to 11"},
      {"units letter", ScatSourceKind::IlsPlate, with(5, "    q    1    1    9"),
       "record 2, line 2: 'q' is no units letter (f, m, i, or w with the navaid's frequency set)"},
      {"range too large", ScatSourceKind::IlsPlate,
       with(3, "    0.00    100000000.00    0.00    100000000.00    0.00    30.00    0.00"),
       "record 1: the range 100000000.00 ft is too large for the VOR file's field of 11 "
       "characters"},
      {"height too large", ScatSourceKind::IlsPlate,
       with(3, "    0.00    100.00    0.00    0.00    0.00    10000.00    0.00"),
       "record 1: the height 10000.0 ft is too large for the VOR file's field of 7 characters"},
      {"empty file",
       ScatSourceKind::VorWire,
       {},
       "the source file is empty: it holds not even its header line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ConvertedScatFile converted = ConvertScatLines(c.kind, c.lines, "T", 0);
    EXPECT_EQ(converted.error, c.error);
    // Holds for faults in later records too, where earlier records had already been converted.
    EXPECT_TRUE(converted.lines.empty());
  }
}

} // namespace
} // namespace tessaly
