/*
 * Checks the element pattern reader, writer and point operations against fixture files and small
 * inline patterns. Most file checks go through text: rows are written to a string, or a fault to a
 * message, and compared whole, so a wrong blank or line end fails too. Reader checks also look at
 * the fault line and at how much was stored before it. Numeric texts depend on the decimal
 * separator, so tests that parse or format numbers set a locale first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "navaid/element_pattern_file.h"
#include "navaid/element_pattern_points.h"

namespace tessaly {
namespace {

// A file that cannot be read yields a marker text with its name, so a comparison fails showing
// which fixture is absent.
std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string("testdata/") + name).value_or("<missing " + name + ">");
}

PatternRead ReadFixture(const std::string& name) {
  return ParseElementPattern(SplitTextLines(Fixture(name)));
}

// Folds both outcomes of the writer into one string, so a single comparison covers the bytes or
// the refusal with its row.
std::string Written(const std::vector<PatternRow>& rows, bool in_db = false) {
  auto written = FormatElementPattern(rows, in_db);
  if (const auto* fault = std::get_if<PatternWriteFault>(&written))
    return "fault at row " + std::to_string(fault->row) + ": " + fault->reason;
  return std::get<std::string>(written);
}

// Takes a pointer to member, so one helper extracts either the azimuths or the amplitudes.
std::vector<std::string> Column(const std::vector<PatternRow>& rows,
                                std::string PatternRow::*column) {
  std::vector<std::string> values;
  for (const PatternRow& row : rows)
    values.push_back(row.*column);
  return values;
}

TEST(ElementPatternFile, ThirtySevenPointsSaveAsFifteenLinesInEitherLocale) {
  struct Case {
    NumericLocale locale;
    const char* fixture;
  };
  const Case cases[] = {{ScopedNumericLocale::Point(), "element_37_points.lel"},
                        {ScopedNumericLocale::Comma(), "element_37_points_comma.lel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    ScopedNumericLocale locale(c.locale);
    std::vector<PatternRow> rows;
    for (int k = 0; k <= 36; ++k) {
      std::string amplitude = std::to_string(k / 36.0);
      // The amplitude text is built with a point, so the comma locale needs it replaced before the
      // writer parses the cell.
      if (c.locale.DecimalSeparator == ",")
        amplitude[amplitude.find('.')] = ',';
      rows.push_back({std::to_string(-180 + 10 * k), amplitude});
    }
    EXPECT_EQ(Written(rows), Fixture(c.fixture));
    // One count line, then 37 values at six to a line take 7 lines for each block: 1 + 7 + 7 = 15.
    EXPECT_EQ(SplitTextLines(Written(rows)).size(), 15u);
    // And the file reads back to the same bytes.
    EXPECT_EQ(Written(ReadFixture(c.fixture).rows), Fixture(c.fixture));
  }
}

TEST(ElementPatternFile, EveryFormReadsAndSavesAsTheCountForm) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* input;
    const char* expected;
    std::size_t points;
  };
  // The point counts follow from each form's own rule: the implied form gives 19 rows whatever
  // number its first line holds, and the "EL  " form takes all values on its lines, so lines of 5
  // and 3 make 8 rows.
  const Case cases[] = {
      {"element_count_form.lel", "element_count_form_saved.lel", 7},              // CR LF, unsorted
      {"element_implied_azimuths.gel", "element_implied_azimuths_saved.gel", 19}, // says 37
      {"element_el_form.tel", "element_el_form_saved.tel", 8},                    // CR only, 5 + 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const PatternRead read = ReadFixture(c.input);
    // The streamed reason is evaluated only when the check fails, which is when a fault exists to
    // be dereferenced.
    EXPECT_FALSE(read.fault.has_value()) << read.fault->reason;
    EXPECT_EQ(read.rows.size(), c.points);
    EXPECT_EQ(Written(read.rows), Fixture(c.expected));
  }
}

TEST(ElementPatternFile, FormEdgeCases) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // A saved empty list is a bare count line, which reads back as an empty list; an
  // implied-azimuth file that ends after its first line lacks its amplitudes.
  EXPECT_EQ(Written({}), "    0    mag\r\n");
  // The added blank line must not turn the empty list into an implied-azimuth file: "0" counts as
  // empty as long as only blank lines follow it.
  const PatternRead empty = ParseElementPattern(SplitTextLines(Written({}) + "  \r\n"));
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_FALSE(empty.fault.has_value());
  for (const char* line : {"", "no count"}) {
    SCOPED_TRACE(line);
    const PatternRead cut = ParseElementPattern({line});
    ASSERT_EQ(cut.rows.size(), 19u);
    EXPECT_EQ(cut.rows[18].azimuth_deg, "180");
    EXPECT_EQ(cut.rows[0].amplitude, "");
    ASSERT_TRUE(cut.fault.has_value());
    EXPECT_EQ(cut.fault->line, 2u);
  }

  // Twelve points on azimuth lines of 5, 5 and 2: the line count assumes six to a line, so
  // ten azimuths are read and the third line starts the amplitudes.
  const PatternRead short_lines =
      ParseElementPattern({"EL  ", "12", "1 2 3 4 5", "6 7 8 9 10", "11 12", "0.1 0.2 0.3 0.4 0.5",
                           "0.6 0.7 0.8 0.9 1", "1 1"});
  // For 12 points each block spans floor(11 / 6) + 1 = 2 lines. The amplitude block takes 2 + 5 =
  // 7 values, so the last three rows keep empty amplitudes, and the two lines left over are never
  // read and raise no fault.
  EXPECT_FALSE(short_lines.fault.has_value());
  ASSERT_EQ(short_lines.rows.size(), 10u);
  EXPECT_EQ(Column(short_lines.rows, &PatternRow::amplitude),
            (std::vector<std::string>{"11.0000", "12.0000", "0.1000", "0.2000", "0.3000", "0.4000",
                                      "0.5000", "", "", ""}));

  // "EL" with one blank is no "EL  " line: its first field reads as 0.
  const PatternRead one_blank =
      ParseElementPattern({"EL x", "1 1 1 1 1 1", "1 1 1 1 1 1", "1 1 1 1 1 1", "0.5"});
  EXPECT_FALSE(one_blank.fault.has_value());
  // The 19 amplitudes come as 6 + 6 + 6 + 1, so the 0.5 alone on the last line belongs to 180
  // degrees.
  ASSERT_EQ(one_blank.rows.size(), 19u);
  EXPECT_EQ(one_blank.rows[18].amplitude, "0.5000");
}

TEST(ElementPatternFile, ReadingStopsAtTheLineItCannotReadAndKeepsTheRowsBefore) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    std::vector<std::string> lines;
    std::size_t line;
    std::size_t amplitudes_read;
    const char* reason;
  };
  // A line with too few values is refused before any of them is stored, so "1 0.5" leaves no
  // amplitude, while "1 x 0.5" keeps the 1 ahead of the bad field. A file that ends early reports
  // the line after its last one. The huge counts are cut to 255, so reading goes on until the
  // lines run out or fall short.
  const Case cases[] = {
      {{"-3 mag", "0 10 20", "1 x 0.5"}, 3, 1, "\"x\" is not a number"},
      {{"-3 mag", "0 10 20", "1 0.5"}, 3, 0, "the line holds 2 values where 3 are expected"},
      {{"-3 mag", "0 10 20"}, 3, 0, "the file ends before all values were read"},
      {{"-8 mag", "0 10 20 30 40 50", "60 70", "1 1 1 1 1 1"},
       5,
       6,
       "the file ends before all values were read"},
      {{"EL  "}, 2, 0, "the file ends before the point count"},
      // Counts far past what a file holds read as one point too many.
      {{"-1e308 mag", "0 10 20 30 40 50", "1 1 1 1 1 1"},
       4,
       0,
       "the file ends before all values were read"},
      {{"-5d55 mag", "0 10"}, 2, 0, "the line holds 2 values where 6 are expected"},
      {{"EL  ", "1e308", "0 10"}, 4, 0, "the file ends before all values were read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    const PatternRead read = ParseElementPattern(c.lines);
    ASSERT_TRUE(read.fault.has_value());
    EXPECT_EQ(read.fault->line, c.line);
    EXPECT_EQ(read.fault->reason, c.reason);
    std::size_t amplitudes = 0;
    for (const PatternRow& row : read.rows)
      amplitudes += row.amplitude.empty() ? 0 : 1;
    EXPECT_EQ(amplitudes, c.amplitudes_read);
  }
  // A count beyond what the reader handles stops at the 255th point.
  std::vector<std::string> big{"-255 mag"};
  for (int line = 0; line < 43; ++line)
    big.push_back("1 2 3 4 5 6");
  const PatternRead read = ParseElementPattern(big);
  ASSERT_TRUE(read.fault.has_value());
  EXPECT_EQ(read.fault->line, 44u);
  EXPECT_EQ(read.rows.size(), 254u);
}

TEST(ElementPatternFile, WriterRefusesWhatWouldNotReadBackAndWritesMagnitudesForDecibels) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The point count is checked before any cell, hence row 0; cell faults count rows from 1.
  EXPECT_EQ(Written(std::vector<PatternRow>(255, {"1", "1"})),
            "fault at row 0: the pattern has 255 points and an element file holds at most 254");
  EXPECT_EQ(Written(std::vector<PatternRow>(254, {"1", "1"})).substr(0, 15), "    -254    mag");
  EXPECT_EQ(Written({{"0", "1"}, {"10", " "}, {"20", "1"}}),
            "fault at row 2: the amplitude \" \" is not a number");
  EXPECT_EQ(Written({{"0", "1"}, {"", "1"}}), "fault at row 2: the azimuth \"\" is not a number");
  // A value as wide as its 12-character field would join its neighbour on reading.
  struct TooWide {
    PatternRow row;
    bool in_db;
    const char* fault;
  };
  // "1234567" formats to "1234567.0000", exactly 12 characters, and is refused. 200 dB is a
  // magnitude of 1e10, whose text is too long, and 3e38 dB overflows to infinity, which is refused
  // before it is narrowed to a float.
  const TooWide too_wide[] = {
      {{"0", "1234567"},
       false,
       "fault at row 2: the amplitude \"1234567\" does not fit the file's 12-character field"},
      {{"1e30", "1"},
       false,
       "fault at row 2: the azimuth \"1e30\" does not fit the file's 12-character field"},
      {{"0", "200"},
       true,
       "fault at row 2: the amplitude \"200\" does not fit the file's 12-character field"},
      {{"0", "3e38"},
       true,
       "fault at row 2: the amplitude \"3e38\" does not fit the file's 12-character field"},
  };
  for (const TooWide& c : too_wide) {
    SCOPED_TRACE(c.row.azimuth_deg + " " + c.row.amplitude);
    EXPECT_EQ(Written({{"0", "1"}, c.row}, c.in_db), c.fault);
  }
  // One digit fewer gives 11 characters, which leaves the one blank the reader needs to split
  // values.
  EXPECT_EQ(Written({{"0", "123456"}}), "    -1    mag\r\n      0.0000\r\n 123456.0000\r\n");

  // -99 dB is a magnitude of about 0.0000112, which four decimals show as 0.0000.
  const std::string in_db = Written({{"0", "0"}, {"10", "-6.0206"}, {"20", "-99"}}, true);
  EXPECT_EQ(in_db, "    -3    mag\r\n"
                   "      0.0000     10.0000     20.0000\r\n"
                   "      1.0000      0.5000      0.0000\r\n");
}

TEST(ElementPatternFile, ExtensionsAndFiltersByNavaidKind) {
  EXPECT_EQ(ElementExtension(0), ".lel");
  EXPECT_EQ(ElementExtension(4), ".lel");
  EXPECT_EQ(ElementExtension(1), ".gel");
  EXPECT_EQ(ElementExtension(3), ".tel");
  // The filter is built from the wildcard and that from the extension, so this check runs through
  // all three functions.
  EXPECT_EQ(ElementFilter(1), "*.gel|*.gel");
}

TEST(ElementPatternPoints, SortKeepsEachAmplitudeWithItsAzimuth) {
  std::vector<PatternPoint> points{{20, 0.2f}, {0, 1}, {10, 0.5f}, {-5, 0.9f}};
  SortPatternPoints(points);
  const std::vector<float> azimuths{points[0].azimuth_deg, points[1].azimuth_deg,
                                    points[2].azimuth_deg, points[3].azimuth_deg};
  EXPECT_EQ(azimuths, (std::vector<float>{-5, 0, 10, 20}));
  // Whole points are swapped, so the 0.2 that started at index 0 must arrive at index 3 with
  // azimuth 20.
  EXPECT_FLOAT_EQ(points[3].amplitude, 0.2f);
  EXPECT_FLOAT_EQ(points[1].amplitude, 1);
}

TEST(ElementPatternPoints, AmplitudeConversionBothWays) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* text;
    bool to_db;
    std::optional<std::string> expected;
  };
  // 1e-6 would be -120 dB and is raised to the floor. Converting the floor back gives 0.0000, so a
  // magnitude of 0 survives the round trip at four decimals.
  const Case cases[] = {
      {"1", true, "0.0000"},      {"0.5", true, "-6.0206"},      {"0", true, "-99.0000"},
      {"-0.3", true, "-99.0000"}, // no logarithm: the floor
      {"1e-6", true, "-99.0000"}, {"-99.0000", false, "0.0000"}, {"-6.0206", false, "0.5000"},
      {"0", false, "1.0000"},     {"", true, std::nullopt},      {"abc", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ConvertAmplitudeText(c.text, c.to_db), c.expected);
  }
}

// Each amplitude is azimuth / 180 and so differs from row to row, which lets a test tell which
// point a copied or flipped row came from.
std::vector<PatternRow> HalfPattern() {
  std::vector<PatternRow> rows;
  for (int azimuth = 0; azimuth <= 180; azimuth += 10)
    rows.push_back({std::to_string(azimuth), std::to_string(azimuth / 180.0)});
  return rows;
}

TEST(ElementPatternPoints, MirrorAndFlip) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  std::vector<PatternRow> rows = HalfPattern();
  ASSERT_TRUE(MirrorPatternRows(rows, 360));
  // 19 rows gain 18 copies, since 0 degrees has none; the copies start at index 19 with that of
  // row 1.
  ASSERT_EQ(rows.size(), 37u);
  EXPECT_EQ(rows[19].azimuth_deg, "-10.0");
  EXPECT_EQ(rows[19].amplitude, rows[1].amplitude);
  EXPECT_EQ(rows.back().azimuth_deg, "-180.0"); // and 180 stays: both ends are points

  const std::vector<PatternRow> mirrored = rows;
  ASSERT_TRUE(MirrorPatternRows(rows, 360)); // a negative azimuth: nothing to mirror
  EXPECT_EQ(rows.size(), mirrored.size());

  std::vector<PatternRow> crowded = HalfPattern();
  // Room for 25 rows lets only the first six copies in, -10 to -60 degrees, and a list cut short
  // this way still returns true.
  ASSERT_TRUE(MirrorPatternRows(crowded, 25));
  EXPECT_EQ(crowded.size(), 25u);

  std::vector<PatternRow> flipped = HalfPattern();
  ASSERT_TRUE(FlipPatternRows(flipped));
  EXPECT_EQ(flipped[0].azimuth_deg, "0");
  EXPECT_EQ(flipped[18].azimuth_deg, "-180.0");
  EXPECT_EQ(flipped[1].amplitude, HalfPattern()[1].amplitude);

  std::vector<PatternRow> broken{{"10", "1"}, {"x", "1"}};
  EXPECT_FALSE(FlipPatternRows(broken));
  // Rows are flipped one by one, so the first is already turned when "x" stops the loop.
  EXPECT_EQ(broken[0].azimuth_deg, "-10.0");
  // The first azimuth is negative by now, yet the result is false: all cells are parsed before the
  // check for negative azimuths.
  EXPECT_FALSE(MirrorPatternRows(broken, 360));
}

TEST(ElementPatternPoints, PlotReadingAndPlacement) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The blanks around the azimuth are trimmed before parsing, and 250 is the largest list the plot
  // accepts.
  EXPECT_EQ(ReadPlotPoints(std::vector<PatternRow>(250, {" 1 ", "1"}))->size(), 250u);
  EXPECT_FALSE(ReadPlotPoints(std::vector<PatternRow>(251, {"1", "1"})).has_value());
  EXPECT_FALSE(ReadPlotPoints({{"1", "1"}, {"", "1"}}).has_value());

  const PlotXY plain = PatternPlotPoint(90, 1, 1);
  EXPECT_NEAR(plain.x, 1, 1e-12);
  EXPECT_NEAR(plain.y, 0, 1e-12);
  // A negative factor reverses both axes, so 90 degrees lands at -x; the tolerance is wider
  // because rounding errors scale with the factor.
  const PlotXY digitising = PatternPlotPoint(90, 1, -1000);
  EXPECT_NEAR(digitising.x, -1000, 1e-9);
  const PlotXY up = PatternPlotPoint(0, 0.5, 1);
  EXPECT_NEAR(up.y, 0.5, 1e-12);
}

} // namespace
} // namespace tessaly
