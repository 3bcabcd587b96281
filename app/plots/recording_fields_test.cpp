/*
 * Pins down the rules for recordings at three levels: single fields and run types, whole converter
 * outputs, and the cache file. The conversion tests build their input in memory with
 * ConversionLines, while the cache tests that write do so in a scratch folder and read the file
 * back. Points are checked from index 1, since element 0 of the coordinate vectors is filler. Most
 * expected floats are compared exactly, so a change in the order or precision of a calculation can
 * fail a test even when the result looks the same.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "plots/plot_test_files.h"
#include "plots/recording_cache.h"
#include "plots/recording_conversion.h"
#include "plots/recording_fields.h"

namespace tessaly {
namespace {

TEST(InspectionRecords, FindFieldComparesWithoutQuotesAndGivesZeroWhenAbsent) {
  const std::string header = "\"HH\",\"Version\",\"IdatCount\",,\"InspMode\"";
  EXPECT_EQ(FindField("IdatCount", header), 3);
  EXPECT_EQ(FindField("InspMode", header), 4); // runs of commas count as one
  EXPECT_EQ(FindField("idatcount", header), 0);
  // A field must match as a whole: "Idat" is only the start of "IdatCount".
  EXPECT_EQ(FindField("Idat", header), 0);
  EXPECT_EQ(FindField("HH", "HH"), 1);
}

TEST(InspectionRecords, DistanceUnitFactorTableInSinglePrecision) {
  struct Case {
    const char* unit;
    uint8_t x_units;
    float factor;
  };
  // The factors are written as float expressions, because EXPECT_EQ allows no rounding difference.
  // The last four rows show that names are matched by case and that meters are not known as a
  // recording's unit.
  const Case cases[] = {
      {"DEG", 1, 1},
      {"Micro Amps", 0, 1},
      {"Microamps", 4, 1},
      {"FEET", 0, 1},
      {"FEET", 1, 0.3048f},
      {"FEET", 2, 1 / 6076.0f},
      {"FEET", 3, 1},
      {"FEET", 4, 0.3048f / 1000},
      {"Nautical Miles", 0, 6076},
      {"Nautical Miles", 1, 1851.96484375f},
      {"Nautical Miles", 2, 1},
      {"Nautical Miles", 3, 1},
      {"Nautical Miles", 4, 6076 * 0.3048f / 1000},
      {"feet", 0, kUnknownUnitFactor},
      {"Nautical miles", 1, kUnknownUnitFactor},
      {"METERS", 1, kUnknownUnitFactor},
      {"", 0, kUnknownUnitFactor},
  };
  // The unary plus prints the uint8_t as a number; without it the stream would write a character.
  for (const Case& c : cases)
    EXPECT_EQ(DistanceUnitFactor(c.unit, c.x_units), c.factor) << c.unit << " " << +c.x_units;
}

TEST(InspectionRecords, YSignAndColumnsByRunType) {
  // The same flag value gives opposite signs for the two kinds: 0 negates ILS and leaves VOR as it
  // is.
  for (uint8_t ils = 1; ils <= 3; ++ils) {
    EXPECT_EQ(InspectionYSign(ils, 0), -1.0f);
    EXPECT_EQ(InspectionYSign(ils, 1), 1.0f);
  }
  for (uint8_t vor = 4; vor <= 5; ++vor) {
    EXPECT_EQ(InspectionYSign(vor, 0), 1.0f);
    EXPECT_EQ(InspectionYSign(vor, 1), -1.0f);
  }
  struct Case {
    uint8_t run_type, navaid;
    int x, y;
  };
  // The two ILS III rows differ only in the navaid, which moves Y from field 2 to field 3.
  const Case cases[] = {{1, 0, 2, 3}, {4, 2, 2, 3}, {5, 2, 2, 3},
                        {2, 1, 3, 2}, {3, 0, 4, 2}, {3, 1, 4, 3}};
  for (const Case& c : cases) {
    const InspectionColumns columns = InspectionDataColumns(c.run_type, c.navaid);
    EXPECT_EQ(columns.x, c.x) << +c.run_type;
    EXPECT_EQ(columns.y, c.y) << +c.run_type;
  }
}

TEST(InspectionRecords, RunTypeCheckAgainstTheScenario) {
  struct Case {
    uint8_t run_type, navaid, bytRunType, vor_flight;
    bool mismatch;
  };
  // In the first row 4 - 3 = 1 equals bytRunType, so the recording suits. In the rows for navaid 2
  // the VOR flight type decides instead: a radial passes with 1 and fails with 0. Navaids 3 and 4
  // take whatever run type is known, so there only 99 is a mismatch.
  const Case cases[] = {
      {3, 0, 1, 0, false},                      // ILS III on a localizer approach
      {1, 0, 3, 0, false},                      // ILS I on a localizer orbit
      {2, 0, 2, 0, true},                       // ILS II never on a localizer
      {3, 0, 4, 0, true},                       // user profile takes no ILS recording
      {4, 0, 0, 0, true},  {2, 1, 2, 0, false}, // ILS II on a glide-slope level run
      {3, 1, 1, 0, false}, {1, 1, 3, 0, true},  // ILS I never on a glide slope
      {5, 2, 0, 0, false}, {4, 2, 0, 1, false}, {4, 2, 0, 0, true},  {3, 2, 0, 0, true},
      {1, 3, 0, 0, false}, {2, 4, 0, 0, false}, {99, 3, 0, 0, true}, {99, 4, 0, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InspectionRunTypeMismatch(c.run_type, c.navaid, c.bytRunType, c.vor_flight),
              c.mismatch)
        << +c.run_type << " on navaid " << +c.navaid;
  EXPECT_EQ(RunTypeMismatchLines(2),
            (std::array<std::string, 3>{"This Orlix file is not the", "correct run type",
                                        "Orlix run type = ILS II"}));
  EXPECT_EQ(RunTypeMismatchLines(5)[2], "Orlix run type = VOR ORB");
  EXPECT_EQ(RunTypeMismatchLines(99)[2], "Orlix run type = UNKNOWN");
}

TEST(InspectionRecords, FileNamesBesideTheRecordingAndSignature) {
  EXPECT_EQ(InspectionCachePath("/data/fi/flight12.raw"), "/data/fi/flight12_raw.ORX");
  // The folder has a dot of its own, which must survive while those of the file name are replaced.
  EXPECT_EQ(InspectionCachePath("/data/f.i/a.b.c"), "/data/f.i/a_b_c.ORX");
  EXPECT_EQ(ConversionOutputPath("/data/fi/flight12.raw"), "/data/fi/flight12raw.csv");
  EXPECT_EQ(ConversionOutputPath("/data/f.i/a.b.c"), "/data/f.i/abc.csv");
  EXPECT_TRUE(IsInspectionCacheName("/data/x_raw.ORX"));
  EXPECT_FALSE(IsInspectionCacheName("/data/x_raw.orx"));
  EXPECT_TRUE(HasRecordingSignature(std::string("\x01\x01"
                                                "A rest")));
  EXPECT_FALSE(HasRecordingSignature(std::string("\x01\x01"
                                                 "B ")));
  // The three bytes are right so far, but the line ends before the signature is complete.
  EXPECT_FALSE(HasRecordingSignature(std::string("\x01\x01"
                                                 "A")));
}

TEST(InspectionRecords, ModeAndTypeQueries) {
  using Lines = std::vector<std::string>;
  struct Case {
    Lines lines;
    uint8_t run_type;
  };
  // The header line gives the position of InspMode, and the first data line after it gives the
  // answer: in the third row ILS2 wins over the later ILS3. Data that comes before its header is
  // not used, and neither is a header without the name.
  const Case modes[] = {
      {{"HH,Version,InspMode", "HD,2,ILS3"}, 3},
      {{"\"HH\",\"InspMode\"", "\"HD\",\"ILS1\""}, 1},
      {{"HH,InspMode", "HD,ILS2", "HD,ILS3"}, 2},
      {{"HH,InspMode", "HD,VT"}, kInspectionModeVor},
      {{"HH,InspMode", "HD,ILS4"}, 99},
      {{"HD,ILS1", "HH,InspMode"}, 99},
      {{"HH,Mode", "HD,ILS1"}, 99},
      {{"HH,InspMode"}, 99},
  };
  for (const Case& c : modes)
    EXPECT_EQ(RunTypeFromModeQuery(c.lines), c.run_type) << c.lines.back();
  // Both columns count: test type 1 with path type 2 is a radial and with path type 4 an orbit.
  // Another pair, a missing column or data ahead of the header gives 99.
  const Case types[] = {
      {{"IH,Inspection Test Type,Path Type", "ID,1,2"}, 4},
      {{"IH,Inspection Test Type,Path Type", "ID,1,4"}, 5},
      {{"IH,Inspection Test Type,Path Type", "ID,2,1"}, 99},
      {{"IH,Inspection Test Type,Path Type", "ID,1,5"}, 99},
      {{"IH,Path Type", "ID,1,1"}, 99},
      {{"ID,1,1", "IH,Inspection Test Type,Path Type"}, 99},
  };
  for (const Case& c : types)
    EXPECT_EQ(RunTypeFromTypeQuery(c.lines), c.run_type) << c.lines.back();
}

// Builds the smallest output the reader takes: a count header and its data, a column header, the
// units, then one ID line a point. An empty `count` declares the true number of points; another
// text lets a test declare a wrong or unreadable one. The unit stands in fields 2 to 4, so it is
// found whichever of them holds X.
std::vector<std::string> ConversionLines(const std::string& unit,
                                         const std::vector<std::string>& points,
                                         const std::string& count = "") {
  std::vector<std::string> lines = {
      "HH,Version,IdatCount", "HD,1," + (count.empty() ? std::to_string(points.size()) : count),
      "IH,A,B,C", "IU," + unit + "," + unit + "," + unit};
  for (const std::string& p : points)
    lines.push_back("ID," + p);
  return lines;
}

TEST(InspectionConversion, ColumnsAnglesAndUnitsIntoTheXAxis) {
  struct Case {
    const char* name;
    uint8_t run_type, navaid, x_units;
    const char* unit;
    std::string point;
    float x, y;
  };
  const Case cases[] = {
      {"ILS I 360 - X", 1, 0, 3, "DEG", "350,4.5", 10, -4.5f},
      {"VOR orbit folded", 5, 2, 3, "DEG", "200,1.5", 20, 1.5f},
      {"VOR orbit below 180", 5, 2, 3, "DEG", "90,1.5", 270, 1.5f},
      {"VOR radial", 4, 2, 0, "Nautical Miles", "2,1.5", 12152, 1.5f},
      {"ILS II X in field 3", 2, 1, 0, "FEET", "7.5,1200", 1200, -7.5f},
      {"nautical miles on meters", 3, 0, 1, "Nautical Miles", "3,-2,1", 1851.96484375f, -3},
  };
  for (const Case& c : cases) {
    const ConversionRequest request{c.run_type, c.navaid, c.x_units, 0, false};
    const ConversionResult result =
        ReadConversionOutput(ConversionLines(c.unit, {c.point}), request);
    ASSERT_FALSE(result.invalid) << c.name << ": " << result.reason;
    // Must stop the test on failure, because the next lines read element 1.
    ASSERT_EQ(result.points, 1) << c.name;
    EXPECT_EQ(result.x[1], c.x) << c.name;
    EXPECT_EQ(result.y[1], c.y) << c.name;
  }
}

TEST(InspectionConversion, Ils3JumpEndsTheApproachAndDistancesAreStillRead) {
  // X is in field 4 and falls from 30000 to 500. The fifth point goes back up to 900, so it and
  // the one after it are left out, although six points are declared.
  std::vector<std::string> lines = ConversionLines(
      "FEET", {"1,2,30000", "2,3,20000", "3,4,10000", "4,5,500", "9,9,900", "8,8,100"});
  // The two distances stand in the reverse of their order along the approach, so they have to be
  // found by name and not by position.
  lines.push_back("FH,\"GSA -> LCA Distance\",\"Threshold -> GSA Distance\"");
  lines.push_back("FU,FEET,FEET");
  lines.push_back("FD,1000,9000");
  const ConversionResult result = ReadConversionOutput(lines, {3, 0, 0, 0, false});
  ASSERT_FALSE(result.invalid);
  ASSERT_EQ(result.points, 4);
  EXPECT_EQ(result.x[4], 500);
  EXPECT_EQ(result.y[4], -4); // its own Y, negated as ILS deviations are
  EXPECT_EQ(result.gs_to_loc, 1000);
  EXPECT_EQ(result.th_to_gs, 9000);
  // The file gives no such distance; it is the sum 9000 + 1000.
  EXPECT_EQ(result.th_to_loc, 10000);
}

TEST(InspectionConversion, ReadingThatCannotGiveATraceIsInvalid) {
  const ConversionRequest ils1{1, 0, 3, 0, false};
  // In turn: a unit that is not known, a declared count of zero, a count that is not a number, and
  // a header that names no count.
  EXPECT_TRUE(ReadConversionOutput(ConversionLines("IU", {"1,1"}), ils1).invalid);
  EXPECT_TRUE(ReadConversionOutput(ConversionLines("DEG", {"1,1"}, "0"), ils1).invalid);
  EXPECT_TRUE(ReadConversionOutput(ConversionLines("DEG", {"1,1"}, "x"), ils1).invalid);
  EXPECT_TRUE(ReadConversionOutput({"HH,Version", "HD,1", "ID,1,1"}, ils1).invalid);
  const ConversionResult unknown = ReadConversionOutput(ConversionLines("IU", {"1,1"}), ils1);
  EXPECT_EQ(unknown.reason, "The Orlix distance unit \"IU\" is not known.");
  // More points than declared: the reading ends at the declared count.
  const ConversionResult extra =
      ReadConversionOutput(ConversionLines("DEG", {"1,1", "2,2", "3,3"}, "2"), ils1);
  EXPECT_FALSE(extra.invalid);
  EXPECT_EQ(extra.points, 2);
  // Non-numeric points are skipped, not counted.
  const ConversionResult skipped =
      ReadConversionOutput(ConversionLines("DEG", {"1,1", "x,2", "3,"}, "3"), ils1);
  // "x,2" has no numeric X and "3," has no Y, which leaves one point of the three declared.
  EXPECT_EQ(skipped.points, 1);
}

TEST(InspectionCache, WrittenThenReadBackBitForBitUnderPointAndCommaLocales) {
  testing::ScratchFolder folder;
  // The file must hold points as decimal marks under both locales; a decimal comma would also
  // split a number into two fields.
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale scoped(locale);
    InspectionCache cache;
    cache.run_type = 3;
    cache.declared_points = 5;
    cache.unit_name = "Nautical Miles";
    // The distances are set in meters, the X-axis unit here, as 1.5 and 0.25 nmi times the factor.
    // The file holds them in the recording's own unit, which is why its first line reads 1.5, 0.25
    // and 1.75.
    cache.th_to_gs = 1851.96484375f * 1.5f;
    cache.gs_to_loc = 1851.96484375f * 0.25f;
    cache.th_to_loc = cache.th_to_gs + cache.gs_to_loc;
    cache.ref_threshold = 1;
    cache.x = {0, 1851.96484375f * 3, 12.5f, -4.625f, 1234567.0f};
    cache.y = {0, -2.125f, 12.5f, 150.3f, -0.75f};
    // One fewer than the declared count, so the test notices if the two are mixed up.
    cache.points = 4;
    const std::string path = (folder.Path() / "flight_raw.ORX").string();
    ASSERT_EQ(WriteInspectionCache(path, cache, 1851.96484375f), "");
    const auto lines = ReadTextLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], "3,5,\"Nautical Miles\",1.5,0.25,1.75, 1 ");
    // Points, unlike distances, are not divided by the factor: 12.5 is stored as it stands.
    EXPECT_EQ((*lines)[2], "12.500,12.500");
    auto read = ReadInspectionCacheHeader(*lines, 1851.96484375);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->run_type, 3);
    EXPECT_EQ(read->declared_points, 5);
    EXPECT_EQ(read->unit_name, "Nautical Miles");
    EXPECT_EQ(read->th_to_loc, cache.th_to_loc);
    EXPECT_EQ(read->ref_threshold, 1);
    ASSERT_TRUE(ReadInspectionCachePoints(*lines, *read));
    ASSERT_EQ(read->points, 4);
    // The first X is 5555.89453125, which three decimals cannot hold, so exact equality asks for
    // more digits than the 12.500 above shows.
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(read->x[k], cache.x[k]) << k;
      EXPECT_EQ(read->y[k], cache.y[k]) << k;
    }
  }
}

// A count the file cannot hold takes no more room than its lines: two billion points once
// asked for 16 GB before the first point was read.
TEST(InspectionCache, ADeclaredCountBeyondTheLinesTakesOnlyTheirRoom) {
  const ConversionRequest ils1{1, 0, 3, 0, false};
  const ConversionResult converted =
      ReadConversionOutput(ConversionLines("DEG", {"1,1", "2,2"}, "2000000000"), ils1);
  EXPECT_FALSE(converted.invalid);
  EXPECT_EQ(converted.declared_points, 2000000000);
  EXPECT_EQ(converted.points, 2);
  // Four leading lines and two points make six lines, plus the unused element 0.
  EXPECT_LE(converted.x.size(), 7u);
  EXPECT_EQ(converted.x[2], 358);

  // A second count line neither empties the points read nor counts fewer than them.
  std::vector<std::string> twice = ConversionLines("DEG", {"1,1", "2,2", "3,3"}, "67");
  twice.push_back("HD,1,2");
  const ConversionResult recounted = ReadConversionOutput(twice, ils1);
  EXPECT_EQ(recounted.declared_points, 67);
  ASSERT_EQ(recounted.points, 3);
  EXPECT_EQ(recounted.x[3], 357);

  // The first line stops after the unit name, and the two lines below it are the only points, so
  // the vectors need three elements.
  const std::vector<std::string> cache_lines = {"1,2000000000,\"DEG\"", "1.5,2", "1,5"};
  auto cache = ReadInspectionCacheHeader(cache_lines, 1);
  ASSERT_TRUE(cache);
  ASSERT_TRUE(ReadInspectionCachePoints(cache_lines, *cache));
  EXPECT_EQ(cache->points, 2);
  EXPECT_EQ(cache->x.size(), 3u);
  EXPECT_EQ(cache->y[2], 5);
}

// The reader takes the first line's fields within its first 255 characters: a unit name
// that pushes the distances or the flag past them is refused, and no cache is left to be
// misread.
TEST(InspectionCache, AFirstLineThatWouldNotReadBackIsNotWritten) {
  testing::ScratchFolder folder;
  const std::string path = (folder.Path() / "flight_raw.ORX").string();
  InspectionCache cache;
  cache.run_type = 1;
  cache.declared_points = 1;
  cache.x = {0, 1.5f};
  cache.y = {0, 2};
  cache.points = 1;
  struct Case {
    std::size_t name_length;
    bool written;
  };
  // A name of 234 leaves 21 of the 255 characters for the other fields and separators, and one of
  // 260 is too long by itself.
  for (const Case c : {Case{200, true}, Case{234, false}, Case{260, false}}) {
    SCOPED_TRACE(c.name_length);
    // Without this the file from the case before would still be there, and the check for a refused
    // write would find it.
    std::filesystem::remove(path);
    // "Micro" is five characters, so the whole name has exactly the wanted length.
    cache.unit_name = "Micro" + std::string(c.name_length - 5, 'a');
    const std::string error = WriteInspectionCache(path, cache, 1);
    EXPECT_EQ(error.empty(), c.written) << error;
    EXPECT_EQ(std::filesystem::exists(path), c.written);
    if (c.written) {
      const auto read = ReadInspectionCacheHeader(*ReadTextLines(path), 1);
      ASSERT_TRUE(read);
      EXPECT_EQ(read->unit_name, cache.unit_name);
    }
  }
}

TEST(InspectionCache, KnownUnitsAndBrokenNumbers) {
  // Case matters unevenly: "deg" is accepted beside "DEG", while "feet" and "micro" are not.
  for (const char* unit : {"DEG", "deg", "Radians", "RAD", "FEET", "Micro Amps", "Nautical Miles"})
    EXPECT_TRUE(IsCachedUnitKnown(unit)) << unit;
  for (const char* unit : {"feet", "IU", "", "micro"})
    EXPECT_FALSE(IsCachedUnitKnown(unit)) << unit;
  auto header = ReadInspectionCacheHeader({"1,2,\"DEG\"", "1.5,2", "1,5"}, 1);
  ASSERT_TRUE(header);
  // A first line of three fields is still a valid header; it just carries no distances.
  EXPECT_FALSE(header->has_distances);
  EXPECT_TRUE(ReadInspectionCachePoints({"1,2,\"DEG\"", "1.5,2", "1,5"}, *header));
  // One Y that is not a number refuses the whole point list, unlike the conversion reader, which
  // skips such a point.
  EXPECT_FALSE(ReadInspectionCachePoints({"1,2,\"DEG\"", "1.5,2", "1,x"}, *header));
  EXPECT_FALSE(ReadInspectionCacheHeader({"x,2,\"DEG\""}, 1));
}

} // namespace
} // namespace tessaly
