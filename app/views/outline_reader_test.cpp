/*
 * Writes small scatterer files into a temporary folder, reads them back through
 * GetScttererPositions and compares the resulting outline records, error text and flags with
 * values worked out by hand. The fixture gives each test its own folder and a numeric locale with
 * a decimal point; tests about the comma put a second scoped locale on top for a block. Two input
 * forms appear: cards of three lines under a CM heading, and VOR records of a description line and
 * a number line. The kind passed to the reader selects which form is expected.
 * FirstReportAboutFile is tested apart from the reader, on messages given as plain text.
 */
#include "views/outline_reader.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Passed as feet_per_display_unit, so VOR lengths in feet are divided by it: 1000 ft comes out as
// about 304.8.
constexpr double kFeetPerMetreOfDisplay = 3.28083989501;

class OutlineReaderTest : public ::testing::Test {
protected:
  // The process id and the test name together keep test processes that run at the same time out of
  // each other's files.
  OutlineReaderTest() {
    folder_ = fs::temp_directory_path() /
              ("plan_reader_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  ~OutlineReaderTest() override { fs::remove_all(folder_); }

  // Binary mode keeps the line ends exactly as given, which the reader's line handling depends on.
  // The unnamed stream closes at the end of its statement, so the file is complete before the path
  // is returned. Writing a name again replaces the earlier contents.
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string Card(const std::string& kind, const std::string& parameters,
                          const std::string& values) {
    return kind + "    face\r\n" + parameters + "\r\n" + values + "\r\n";
  }

  fs::path folder_;
  // Without this the decimal sign would depend on the machine running the tests. A scoped locale
  // inside a test overrides it until that scope ends.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

// Lengths are converted but the tilt is not: with i, 120 becomes 120 / 12 = 10 ft and 36 becomes 3
// ft, while the tilt stays 5 in every case. The unit letter also sets the units code, and the last
// number of the parameter line becomes the material.
TEST_F(OutlineReaderTest, CardsComeOutInFeetWhateverTheirUnit) {
  struct Case {
    const char* letter;
    const char* values;
    double x1, x2, height, units_code;
  };
  const Case cases[] = {
      {"f", "10 0 20 0 0 30 5", 10, 20, 30, 1},
      {"M", "10 0 20 0 0 30 5", 32.80839895013123, 65.61679790026246, 98.42519685039369, 2},
      {"i", "120 0 240 0 0 36 5", 10, 20, 3, 3},
  };
  for (const Case& c : cases) {
    const std::string path = Write(
        "card.psc", "CM  CARD.psc       x\r\n" +
                        Card("SP", std::string("    ") + c.letter + "    0    1    3", c.values));
    const OutlineReadResult read = GetScttererPositions(path, kOutlineIlsPlate, {});
    ASSERT_EQ(read.records.size(), 1u) << c.letter;
    const udtScatOutline& r = read.records[0];
    EXPECT_DOUBLE_EQ(r.dblX1, c.x1) << c.letter;
    EXPECT_DOUBLE_EQ(r.dblX2, c.x2) << c.letter;
    EXPECT_DOUBLE_EQ(r.dblHeight, c.height) << c.letter;
    EXPECT_DOUBLE_EQ(r.dblTilt, 5) << c.letter;
    EXPECT_DOUBLE_EQ(r.dblUnitsCode, c.units_code) << c.letter;
    EXPECT_DOUBLE_EQ(r.dblMaterial, 3) << c.letter;
    EXPECT_EQ(r.bytKind, 0) << "the kind is the caller's";
  }
}

// An empty line is a normal end, not an error: three plates are kept, the text after the empty
// line is ignored and the error stays empty. A wire's fifth and sixth numbers are its two end
// heights, here 30 and 35, where a plate has its base and height.
TEST_F(OutlineReaderTest, ReadingStopsAtAnEmptyLineForPlatesAndWires) {
  const std::string plate = "    f    0    0    0";
  const std::string plates =
      Write("three.psc", "CM  THREE.psc       x\r\n" + Card("SP", plate, "0 0 1 0 0 1 0") +
                             Card("SP", plate, "0 0 2 0 0 1 0") +
                             Card("SP", plate, "0 0 3 0 0 1 0") + "\r\nleft over\r\n");
  const std::string wires =
      Write("span.wsc",
            "CM  SPAN.wsc       x\r\n" + Card("SW", plate, "0 0 0 60 30 35 0.1") + "\r\n\r\n");
  const OutlineReadResult plate_read = GetScttererPositions(plates, kOutlineIlsPlate, {});
  EXPECT_EQ(plate_read.records.size(), 3u);
  EXPECT_EQ(plate_read.error, "");
  const OutlineReadResult wire_read = GetScttererPositions(wires, kOutlineIlsWire, {});
  ASSERT_EQ(wire_read.records.size(), 1u);
  EXPECT_EQ(wire_read.error, "");
  EXPECT_DOUBLE_EQ(wire_read.records[0].dblY2, 60);
  EXPECT_DOUBLE_EQ(wire_read.records[0].dblHeight, 30);
  EXPECT_DOUBLE_EQ(wire_read.records[0].dblHeight2, 35);
}

TEST_F(OutlineReaderTest, CardLinesOfSingleBlanksReadAsTheScenarioWriterReadsThem) {
  // Once split at runs of three blanks: such a file drew nothing and named a subscript.
  struct Case {
    const char* what;
    std::string bytes;
    uint8_t kind;
    double x2, material, sign;
  };
  // In the parameter line the first number after the unit letter is the sign code and the third is
  // the material: "f 0 1 3" gives 0 and 3, "m 1 0 0" gives 1 and 0. The importer's line stops
  // after two numbers, so its material must come out as 0 without an error.
  const Case cases[] = {
      {"a plate", "CM  A.psc x\r\nSP wall\r\nf 0 1 3\r\n0 0 100 0 0 10 0\r\n", kOutlineIlsPlate,
       100, 3, 0},
      {"a wire", "CM  W.wsc x\nSW\nm 1 0 0\n0 0 10 0 0 10 0.1\n", kOutlineIlsWire,
       32.80839895013123, 0, 1},
      {"the importer's three items",
       "CM  I.PSC      (none)\r\nSP  \r\n    F    0    0\r\n"
       "     1.0      2.0      3.0      4.0      0.0      0.0      0.0\r\n",
       kOutlineIlsPlate, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The wire is also written under a .psc name, so the kind argument and not the extension must
    // decide how the numbers are read.
    const OutlineReadResult read = GetScttererPositions(Write("odd.psc", c.bytes), c.kind, {});
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_DOUBLE_EQ(read.records[0].dblX2, c.x2);
    EXPECT_DOUBLE_EQ(read.records[0].dblMaterial, c.material);
    EXPECT_DOUBLE_EQ(read.records[0].dblSignCode, c.sign);
  }
}

TEST_F(OutlineReaderTest, AFileOfMoreThanAHundredPlatesIsReadWhole) {
  std::string bytes = "CM  MANY.psc       x\r\n";
  for (int i = 0; i < 130; ++i)
    bytes += Card("SP", "    f    0    0    0", std::to_string(i) + " 0 0 1 0 1 0");
  const OutlineReadResult read =
      GetScttererPositions(Write("many.psc", bytes), kOutlineIlsPlate, {});
  ASSERT_EQ(read.records.size(), 130u);
  // Each plate carries its index as X1, so the last record shows that order and values hold past
  // the hundredth card, not just the count.
  EXPECT_DOUBLE_EQ(read.records[129].dblX1, 129);
}

TEST_F(OutlineReaderTest, ABadNumberKeepsTheRecordsReadBeforeIt) {
  const std::string plate = "    f    0    0    0";
  const std::string path = Write(
      "bad.psc", "CM  BAD.psc       x\r\n" + Card("SP", plate, "1 0 2 0 0 1 0") +
                     Card("SP", plate, "1O 0 2 0 0 1 0") + Card("SP", plate, "3 0 4 0 0 1 0"));
  const OutlineReadResult read = GetScttererPositions(path, kOutlineIlsPlate, {});
  // Finding the text at position 0 means the message starts with it; the details of file and line
  // follow.
  EXPECT_EQ(read.error.rfind("'Type mismatch' in GetScttererPositions", 0), 0u) << read.error;
  EXPECT_NE(read.error.find(path + ", line 7: \"1O\" is not a number"), std::string::npos)
      << read.error;
  ASSERT_EQ(read.records.size(), 2u) << "the record being read counts";
  EXPECT_DOUBLE_EQ(read.records[0].dblX1, 1);

  // The file ends after the parameter line, where the numbers are due. This message is compared
  // whole, so unlike a bad number it must carry no file or line.
  const std::string cut =
      Write("cut.psc", "CM  CUT.psc       x\r\nSP    face\r\n" + plate + "\r\n");
  EXPECT_EQ(GetScttererPositions(cut, kOutlineIlsPlate, {}).error,
            "'Input past end of file' in GetScttererPositions");
}

// A file saved under the other locale: its points read under a comma locale as they do under a
// point locale; its commas cannot be told from no number under a point locale, and the message
// names the file and the line.
TEST_F(OutlineReaderTest, AFileOfTheOtherDecimalSeparator) {
  const std::string plate = "    f    0    0    0";
  const std::string points =
      Write("points.psc", "CM  POINTS.psc       x\r\n" +
                              Card("SP", plate, "1.5 0.00 2.25 0.00 0.00 10.50 -5.00"));
  const std::string commas =
      Write("commas.psc", "CM  COMMAS.psc       x\r\n" +
                              Card("SP", plate, "1,5 0,00 2,25 0,00 0,00 10,50 -5,00"));
  const std::string vor_points =
      Write("vp.psc", "VP.PSC   f\r\n 1  1 11  wall\r\n1000.5 90 5 10 100 30 0 2.5\r\n");
  // The path is held by reference, so the strings above must outlive the table. The last field is
  // X1 for a card file and the tilt for the VOR file.
  struct Case {
    const char* name;
    bool comma_locale;
    const std::string& path;
    uint8_t kind;
    double x1_or_tilt;
  };
  // The remaining pairing, commas under a point locale, is meant to fail and is checked after the
  // loop.
  const Case cases[] = {
      {"points under a comma locale", true, points, kOutlineIlsPlate, 1.5},
      {"commas under a comma locale", true, commas, kOutlineIlsPlate, 1.5},
      {"points under a point locale", false, points, kOutlineIlsPlate, 1.5},
      {"a VOR file of points under a comma locale", true, vor_points, kOutlineVorPlate, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends with each pass, so the reading after the loop is back under the fixture's point locale.
    ScopedNumericLocale locale(c.comma_locale ? ScopedNumericLocale::Comma()
                                              : ScopedNumericLocale::Point());
    const OutlineReadResult read = GetScttererPositions(c.path, c.kind, {});
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.records.size(), 1u);
    if (c.kind == kOutlineIlsPlate) {
      EXPECT_DOUBLE_EQ(read.records[0].dblX1, c.x1_or_tilt);
      EXPECT_DOUBLE_EQ(read.records[0].dblHeight, 10.5);
      EXPECT_DOUBLE_EQ(read.records[0].dblTilt, -5);
    } else {
      EXPECT_DOUBLE_EQ(read.records[0].dblTilt, c.x1_or_tilt);
    }
  }
  const OutlineReadResult read = GetScttererPositions(commas, kOutlineIlsPlate, {});
  EXPECT_NE(read.error.find(commas + ", line 4: \"1,5\" is not a number"), std::string::npos)
      << read.error;
  EXPECT_NE(read.error.find("with a point as the decimal sign"), std::string::npos) << read.error;
}

// The plan reads its files at every redraw: a file that fails the same way each time is
// reported once, and again once it changed.
TEST_F(OutlineReaderTest, AMessageAboutAFileIsGivenOnceForEachStateOfIt) {
  // Messages are remembered side by side for one state of the file: a second message is news, yet
  // the first stays known. If only the latest were kept, two alternating failures would be
  // reported at every redraw.
  const std::string path = Write("once.psc", "CM  ONCE.psc  x\r\n");
  EXPECT_TRUE(FirstReportAboutFile(path, "'Type mismatch' in GetScttererPositions"));
  for (int redraw = 0; redraw < 23; ++redraw)
    EXPECT_FALSE(FirstReportAboutFile(path, "'Type mismatch' in GetScttererPositions"));
  EXPECT_TRUE(FirstReportAboutFile(path, "another failure")) << "another message is news";
  EXPECT_FALSE(FirstReportAboutFile(path, "'Type mismatch' in GetScttererPositions"))
      << "a second message does not bring the first back";
  // The added card line changes the size as well as the time, so the change shows even where
  // timestamps are coarse.
  Write("once.psc", "CM  ONCE.psc  x\r\nSP\r\n");
  EXPECT_TRUE(FirstReportAboutFile(path, "'Type mismatch' in GetScttererPositions"))
      << "the file changed";
  // A path with no file behind it must still get its first report.
  EXPECT_TRUE(FirstReportAboutFile((folder_ / "gone.psc").string(), "missing"));
}

// Azimuth 90 puts the centre at x = 1000 sin 90 = 1000 and y = 0. Heading 0 lays the length of 100
// along y, giving ends at +50 and -50. The base is 5 + 10 = 15, and the material is the third
// number of the description line less one, 11 - 1 = 10. Lengths are divided by the display unit;
// tilt and material are not.
TEST_F(OutlineReaderTest, VorPlatesArePlacedFromRangeAzimuthAndHeading) {
  const std::string path = Write("vp.psc", "VP.PSC   f\r\n 1  1 11  wall\r\n"
                                           "1000 90 5 10 100 30 0 2\r\n");
  struct Case {
    double feet_per_unit;
    double centre_x, half_length;
  };
  const Case cases[] = {
      {1, 1000, 50},
      {kFeetPerMetreOfDisplay, 1000 / kFeetPerMetreOfDisplay, 50 / kFeetPerMetreOfDisplay},
      {6076, 1000.0 / 6076, 50.0 / 6076}};
  for (const Case& c : cases) {
    const OutlineReadResult read =
        GetScttererPositions(path, kOutlineVorPlate, {c.feet_per_unit, 0});
    ASSERT_EQ(read.records.size(), 1u);
    const udtScatOutline& r = read.records[0];
    // The sine and cosine of 90 degrees are not exact in floating point, so positions are compared
    // within a tolerance.
    EXPECT_NEAR(r.dblX1, c.centre_x, 1e-9);
    EXPECT_NEAR(r.dblY1, c.half_length, 1e-9) << "end 2 is stored as point 1";
    EXPECT_NEAR(r.dblX2, c.centre_x, 1e-9);
    EXPECT_NEAR(r.dblY2, -c.half_length, 1e-9);
    EXPECT_NEAR(r.dblBaseElev, 15 / c.feet_per_unit, 1e-9);
    EXPECT_DOUBLE_EQ(r.dblTilt, 2);
    EXPECT_DOUBLE_EQ(r.dblMaterial, 10);
  }
  // The loop computes its expectations with the same division as the conversion under test; this
  // one is a literal, 1000 ft being 304.8 m.
  EXPECT_NEAR(
      GetScttererPositions(path, kOutlineVorPlate, {kFeetPerMetreOfDisplay, 0}).records[0].dblX1,
      304.8, 1e-6);
}

// The wrong form is signalled by the flag alone. The error stays empty, so a caller that looks
// only at the error would take this for an empty file.
TEST_F(OutlineReaderTest, ACardFileNamedAsVorPlateGivesNoRecords) {
  const std::string path = Write(
      "card.psc", "CM  CARD.psc       x\r\n" + Card("SP", "    f    0    0    0", "0 0 1 0 0 1 0"));
  const OutlineReadResult read = GetScttererPositions(path, kOutlineVorPlate, {});
  EXPECT_TRUE(read.not_vor_form);
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(read.error, "");
}

// For the cylinder, the fifth number is a diameter, 20 giving radius 10, and the base is 2 + 3 =
// 5. For the wire, the leading 4 is added to both end heights: 30 + 4 = 34 and 40 + 4 = 44. Each
// wire end has its own range and azimuth, so azimuth 0 lies along y and 90 along x.
TEST_F(OutlineReaderTest, CylindersAndVorWires) {
  const std::string tank = Write("tank.csc", "TANK.CSC   f\r\n 3  1  2  tank\r\n"
                                             "500 0 2 3 20 30 15 0 0 90\r\n");
  const OutlineReadResult cylinder = GetScttererPositions(tank, kOutlineVorCylinder, {});
  ASSERT_EQ(cylinder.records.size(), 1u);
  const udtScatOutline& c = cylinder.records[0];
  EXPECT_NEAR(c.dblX1, 0, 1e-9);
  EXPECT_NEAR(c.dblY1, 500, 1e-9);
  EXPECT_DOUBLE_EQ(c.dblRadius, 10);
  EXPECT_DOUBLE_EQ(c.dblBaseElev, 5);
  EXPECT_DOUBLE_EQ(c.dblRotation, 15);
  EXPECT_DOUBLE_EQ(c.dblSectorStart, 0);
  EXPECT_DOUBLE_EQ(c.dblSectorEnd, 90);
  EXPECT_DOUBLE_EQ(c.dblMaterial, 1);

  const std::string line = Write("line.wsc", "LINE.WSC   f\r\n 6  1  1  line\r\n"
                                             "4 100 0 30 100 90 40 0.1\r\n");
  const OutlineReadResult wire = GetScttererPositions(line, kOutlineVorWire, {});
  ASSERT_EQ(wire.records.size(), 1u);
  const udtScatOutline& w = wire.records[0];
  EXPECT_NEAR(w.dblY1, 100, 1e-9);
  EXPECT_NEAR(w.dblX2, 100, 1e-9);
  EXPECT_DOUBLE_EQ(w.dblHeight, 34);
  EXPECT_DOUBLE_EQ(w.dblHeight2, 44);
}

// Both forms must follow the locale: the card gives X2 = 2.25, and the cylinder's base is the sum
// 1.5 + 2.25 = 3.75.
TEST_F(OutlineReaderTest, NumbersAreReadInTheUsersLocale) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  const std::string card =
      Write("comma.psc",
            "CM  COMMA.psc       x\r\n" + Card("SP", "    f    0    0    0", "1,5 0 2,25 0 0 1 0"));
  EXPECT_DOUBLE_EQ(GetScttererPositions(card, kOutlineIlsPlate, {}).records[0].dblX2, 2.25);
  const std::string tank = Write("comma.csc", "TANK.CSC   f\r\n 3  1  1  tank\r\n"
                                              "500 0 1,5 2,25 20 30 0 0 0 90\r\n");
  EXPECT_DOUBLE_EQ(GetScttererPositions(tank, kOutlineVorCylinder, {}).records[0].dblBaseElev,
                   3.75);
}

// The first two calls use a valid kind, so the missing file or the folder path is what leaves them
// empty; the last has a good file, so kind 0 is.
TEST_F(OutlineReaderTest, NothingIsReadWithoutAFileOrAKind) {
  EXPECT_TRUE(GetScttererPositions((folder_ / "none.psc").string(), 1, {}).records.empty());
  EXPECT_TRUE(GetScttererPositions(folder_.string() + "/", 1, {}).records.empty());
  const std::string path = Write(
      "card.psc", "CM  CARD.psc       x\r\n" + Card("SP", "    f    0    0    0", "0 0 1 0 0 1 0"));
  EXPECT_TRUE(GetScttererPositions(path, 0, {}).records.empty());
}

// What the plan read of a file it may keep; a file rewritten in place with as many bytes, one
// replaced through a renamed temporary file, and a file read under another numeric locale are
// read anew. The files are settled first: written long enough before that a change cannot
// hide in the filesystem's timestamp granularity, as a user's scatterer files are.
TEST_F(OutlineReaderTest, AChangedFileIsReadAgainNeverTakenFromAnEarlierReading) {
  // The elevation texts passed in are of equal length, so the file size cannot give a change away.
  const auto tank = [](const char* elevations) {
    return std::string("TANK.CSC   f\r\n 3  1  1  tank\r\n500 0 ") + elevations +
           " 20 30 0 0 0 90\r\n";
  };
  const std::string in_place = Write("in_place.csc", tank("1.5 2.25"));
  const std::string replaced = Write("replaced.csc", tank("1.5 2.25"));
  const std::string comma = Write("comma.csc", tank("1,5 2,25"));
  // No expected elevation is -1, so a reading without records fails the comparison instead of
  // indexing an empty vector.
  const auto base_elevation = [](const std::string& path) {
    const OutlineReadResult read = GetScttererPositions(path, kOutlineVorCylinder, {});
    return read.records.empty() ? -1.0 : read.records[0].dblBaseElev;
  };
  // The wait comes before the first reading, not between a reading and a change, so each change
  // below has to be noticed at once.
  std::this_thread::sleep_for(std::chrono::milliseconds(3200));
  EXPECT_DOUBLE_EQ(base_elevation(in_place), 3.75);
  EXPECT_DOUBLE_EQ(base_elevation(replaced), 3.75);
  // Kept only for comparison with the last reading; no particular value is required of a comma
  // file under a point locale.
  const double comma_under_point = base_elevation(comma);

  // Opening for both input and output does not truncate, so the same file is overwritten in place
  // at the same length.
  std::ofstream(in_place, std::ios::binary | std::ios::in | std::ios::out) << tank("1.5 3.25");
  EXPECT_DOUBLE_EQ(base_elevation(in_place), 4.75);
  // Here the path comes to name a different file of the same size; the stream is closed before the
  // rename.
  std::ofstream(replaced + ".tmp", std::ios::binary) << tank("2.5 2.25");
  fs::rename(replaced + ".tmp", replaced);
  EXPECT_DOUBLE_EQ(base_elevation(replaced), 4.75);
  {
    // The file is untouched, so only the locale tells this reading from the one before. The final
    // check goes back to the point locale, where a result kept from the comma reading must not be
    // returned.
    ScopedNumericLocale comma_locale(ScopedNumericLocale::Comma());
    EXPECT_DOUBLE_EQ(base_elevation(comma), 3.75);
  }
  EXPECT_DOUBLE_EQ(base_elevation(comma), comma_under_point);
}

} // namespace
} // namespace tessaly
