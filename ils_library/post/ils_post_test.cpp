/*
 * Drives the whole post-processing call through ILSPost() on real files in a scratch folder. A
 * test writes a request and usually a field file, makes the call, then checks the return code, the
 * exact log text and whether a plot file appeared. The error tests start from one valid request
 * and spoil a line or the field data, so a failure has a single cause. Because the log is compared
 * as a whole, the expected texts fix wording, numbering and CRLF line ends alike.
 */
#include "sarovan/navaid_exports.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "post_test_support.h"

namespace lanvik {
namespace {

// A valid request for one localizer CDI trace in microamperes over distance in feet,
// reading the field file "run" and writing "run.PTS" into `output_dir`.
std::vector<std::string> base_request(const std::string& output_dir) {
  // The leading 0 switches a trace block off; the block's other lines must still be present.
  const std::string disabled_code = " 0  0  0  2  0  0  0";
  const std::string course = "      4.00      0.000        0.0  1.000000";
  const std::string no_clearance =
      "      0.00      0.000        0.0       0.00       0.00          1          1";
  // The tests replace lines by index, so the order matters: 0 to 2 are the folder, field file and
  // plot file names, 3 the ILS type, 4 the reference point and 5 the plot codes. Four blocks of
  // three lines follow from index 6, each with a code line, a course line and a clearance line,
  // which makes 18 lines.
  return {output_dir,
          "run",
          "run",
          " 0             84",
          "  10000.00        0.00        0.00",
          " 0  0  0",
          " 1  0  0  2  0  0  0",
          course,
          no_clearance,
          disabled_code,
          course,
          no_clearance,
          disabled_code,
          course,
          no_clearance,
          disabled_code,
          course,
          no_clearance};
}

void write_request(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  // Every line, the last one included, ends in CRLF.
  std::string text;
  for (const auto& line : lines)
    text += line + "\r\n";
  post_test::write_file(path, text);
}

// One point on the course: CSB 1, SBO proportional to the cross-course offset.
post_test::FieldPoint course_point(double x_ft, double y_ft) {
  post_test::FieldPoint point;
  point.position_ft = {x_ft, y_ft, 0.0};
  // An offset of 100 ft gives an SBO of 0.05 against a CSB of 1; on the centreline the SBO is 0.
  point.incident = post_test::incident_block(1.0, 0.0005 * y_ft);
  return point;
}

// The framework builds a new fixture for each test, so tests do not share a folder. Cases looped
// inside one test do share it, and their exact log comparison holds only if each call starts the
// log afresh.
class IlsPostTest : public testing::Test {
protected:
  std::string log_text() const { return post_test::read_file(folder_.path() / "ILSPOST.LOG"); }
  // Looks for the plot name and folder that base_request() gives; a test that changes either needs
  // its own check.
  bool plot_written() const { return std::filesystem::exists(folder_.path() / "run.PTS"); }

  post_test::ScratchFolder folder_;
};

TEST_F(IlsPostTest, FolderThatCannotBeEnteredReturns1) {
  EXPECT_EQ(ILSPost((folder_.path() / "missing").c_str()), ILS_POST_NO_FOLDER);
  // The empty string and the null pointer take the same path, since ILSPost() turns null into an
  // empty name.
  EXPECT_EQ(ILSPost(""), ILS_POST_NO_FOLDER);
  EXPECT_EQ(ILSPost(nullptr), ILS_POST_NO_FOLDER);
  // An existing file is refused as well: the path must be a folder, not merely exist.
  post_test::write_file(folder_.path() / "plain_file", "x");
  EXPECT_EQ(ILSPost((folder_.path() / "plain_file").c_str()), ILS_POST_NO_FOLDER);
}

TEST_F(IlsPostTest, MissingRequestReturns2AndNamesIt) {
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_NO_REQUEST);
  // The log exists even without a request, because it is created before the request is looked for.
  EXPECT_EQ(log_text(), "ERROR! Input file " + folder_.dir() + "ILSPOST.TMP does not exist.\r\n");
}

TEST_F(IlsPostTest, InvalidRequestsReturn3WithTheirLogText) {
  struct Case {
    std::vector<std::pair<int, std::string>> replaced_lines; // index from 0
    const char* expected_log;
  };
  const Case kCases[] = {
      {{{1, "   "}}, "ERROR! SY command requires 1 inputs on line 2.\r\nLast line read:\r\n\t"},
      {{{3, " 2             84"}}, "ERROR! Invalid input for ILS type: 2\r\n"},
      {{{3, " L"}},
       "ERROR! SY command requires 1 inputs on line 4.\r\nLast line read:\r\n\t L\r\n"},
      {{{4, " 10000.00 0.00"}},
       "ERROR! FP command requires 3 inputs on line 1.\r\nLast line read:\r\n\t 10000.00 0.00\r\n"},
      {{{5, " 0  0"}},
       "ERROR! FP command requires 3 inputs on line 2.\r\nLast line read:\r\n\t 0  0\r\n"},
      {{{5, " 2  0  0"}}, "ERROR! Invalid backcourse code: 2.\r\n"},
      {{{5, " 0 13  0"}}, "ERROR! Invalid reference variable code: 13.\r\n"},
      {{{5, " 0  0  4"}}, "ERROR! Invalid distance units code: 4.\r\n"},
      {{{6, " 1  0  0  2  0  0"}},
       "ERROR! P1 command requires 7 inputs on line 1.\r\nLast line read:\r\n\t 1  0  0  2  0  "
       "0\r\n"},
      {{{6, " 1  5  0  2  0  0  0"}}, "ERROR! Invalid output type code: 5\r\n"},
      {{{6, " 1  3  0  3  0  0  2"}}, "ERROR! Invalid field type code: 3\r\n"},
      {{{6, " 1  3  2  2  0  0  2"}}, "ERROR! Invalid array select code: 2\r\n"},
      {{{6, " 1  4  0  2  0  0  1"}}, "ERROR! Invalid units for field output: 1\r\n"},
      {{{6, " 1  2  0  2  0  0  2"}}, "ERROR! Invalid units for flag output: 2\r\n"},
      {{{6, " 1  0  0  2  0  0  2"}}, "ERROR! Invalid units for CDI output: 2\r\n"},
      {{{6, " 1  1  3  2  0  0  0"}}, "ERROR! Invalid array select code: 3\r\n"},
      {{{6, " 1  0  0  2  2  0  0"}}, "ERROR! Invalid CDI filter code: 2\r\n"},
      {{{6, " 1  0  0  2  0 -1  0"}}, "ERROR! Invalid flight corrections code: -1\r\n"},
      // Code 2 reads its five values from the next line, here the course line.
      {{{6, " 1  0  0  2  0  2  0"}},
       "ERROR! P1 command requires 5 inputs on line 2.\r\nLast line read:\r\n\t      4.00      "
       "0.000        0.0  1.000000\r\n"},
      {{{7, "      4.00      0.000        0.0"}},
       "ERROR! P1 command requires 4 inputs on line 2.\r\nLast line read:\r\n\t      4.00      "
       "0.000        0.0\r\n"},
      {{{6, " 1  0  2  2  0  0  0"}, {8, " 30 0 0 8 2 1"}},
       "ERROR! P1 command requires 7 inputs on line 3.\r\nLast line read:\r\n\t 30 0 0 8 2 1\r\n"},
      // Block 1 disabled: its three lines still count, so block 2's code line is line 4.
      {{{6, " 0  0  0  2  0  0  0"}, {9, " 1  0  0"}},
       "ERROR! P2 command requires 7 inputs on line 4.\r\nLast line read:\r\n\t 1  0  0\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected_log);
    // A new copy for each case keeps the replacements of one case out of the next.
    auto lines = base_request(folder_.dir());
    for (const auto& [index, text] : c.replaced_lines)
      lines[static_cast<std::size_t>(index)] = text;
    write_request(folder_.path() / "ILSPOST.TMP", lines);
    // With a good field file in place, a request accepted by mistake would run on and return
    // something other than 3.
    post_test::write_field_file(folder_.path() / "run.FLD", {course_point(100.0, 0.0)});
    EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_INVALID_REQUEST);
    EXPECT_EQ(log_text(), c.expected_log);
    EXPECT_FALSE(plot_written());
  }
}

TEST_F(IlsPostTest, RequestEndingEarlyNamesTheMissingLine) {
  auto lines = base_request(folder_.dir());
  // Keeps indices 0 to 5, so the input ends just before the code line of the first trace block. No
  // field file is needed, as the request is parsed first.
  lines.resize(6);
  write_request(folder_.path() / "ILSPOST.TMP", lines);
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_INVALID_REQUEST);
  // Nothing was read for the missing line, so the text stops after the tab.
  EXPECT_EQ(log_text(), "ERROR! P1 command requires 7 inputs on line 1.\r\nLast line read:\r\n\t");
}

TEST_F(IlsPostTest, FieldFileErrorsReturn4) {
  const std::string field_path = folder_.dir() + "run.FLD";
  // The header announces 3 points but only 2 are added: 20 + 2 x 312 = 644 bytes instead of 20 + 3
  // x 312 = 956.
  post_test::FieldFileBytes three_points_announced(3, 0.1, 0.5);
  three_points_announced.add(course_point(0.0, 0.0));
  three_points_announced.add(course_point(0.0, 0.0));
  struct Case {
    std::string field_bytes; // empty: no field file
    std::string expected_log;
  };
  // The short files stop inside successive header fields: 2 bytes fall short of the 4-byte count,
  // 10 end 6 bytes into the sample time, and 19 lack the last byte of the time constant. The
  // explicit lengths keep the NUL bytes in the strings. The last case is a full 20-byte header
  // whose count is -1, which is refused before any size is compared.
  const Case kCases[] = {
      {"", "ERROR! File " + field_path + " does not exist.\r\n"},
      {std::string("\x01\x00", 2), "ERROR! Reading number of flight points\r\n"},
      {std::string(10, '\0'), "ERROR! Reading sample time\r\n"},
      {std::string(19, '\0'), "ERROR! Reading time constant\r\n"},
      {three_points_announced.bytes(),
       "ERROR! Field file " + field_path +
           " holds 644 bytes, but 3 flight points need 956 bytes. Run the computation again.\r\n"},
      {std::string("\xff\xff\xff\xff", 4) + std::string(16, '\0'),
       "ERROR! Field file " + field_path +
           " announces -1 flight points. Run the computation "
           "again.\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected_log);
    // Clears the file of the previous case, so that an empty field_bytes really means no field
    // file; removing a file that is not there is no error.
    std::filesystem::remove(field_path);
    if (!c.field_bytes.empty())
      post_test::write_file(field_path, c.field_bytes);
    write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
    EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
    EXPECT_EQ(log_text(), c.expected_log);
    EXPECT_FALSE(plot_written());
  }
}

TEST_F(IlsPostTest, NamesWithAFolderPartOrANulAreRefusedAndNothingIsWrittenOutside) {
  // The call's folder sits inside the test's folder, so a name that climbs out lands there.
  const std::filesystem::path call = folder_.path() / "call";
  std::filesystem::create_directory(call);
  const std::string dir = call.string() + "/";
  struct Case {
    std::size_t line_index; // 0 folder, 1 field file name, 2 plot file name
    std::string text;
    std::string expected_log;
  };
  // The lengths 2 and 8 keep the embedded NUL, where a plain literal would end. The absolute name
  // matters because joining a folder with /tmp/run.PTS yields /tmp/run.PTS alone, dropping the
  // folder. A backslash counts as a folder separator too, although the file system here would take
  // it as an ordinary character.
  const Case kCases[] = {
      {0, dir + std::string("\0x", 2), "ERROR! Line 1 of the request holds a NUL character.\r\n"},
      {1, std::string("run\0.FLD", 8), "ERROR! Line 2 of the request holds a NUL character.\r\n"},
      {2, "../run",
       "ERROR! File name ../run on line 3 of the request has a folder part; give a bare "
       "name.\r\n"},
      {2, "/tmp/run",
       "ERROR! File name /tmp/run on line 3 of the request has a folder part; give a bare "
       "name.\r\n"},
      {2, "..\\run",
       "ERROR! File name ..\\run on line 3 of the request has a folder part; give a bare "
       "name.\r\n"},
      {1, "../call/run",
       "ERROR! File name ../call/run on line 2 of the request has a folder part; give a bare "
       "name.\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.expected_log);
    auto lines = base_request(dir);
    lines[c.line_index] = c.text;
    write_request(call / "ILSPOST.TMP", lines);
    // The field file is valid, so the refusal can only come from the request.
    post_test::write_field_file(call / "run.FLD", {course_point(100.0, 0.0)});
    EXPECT_EQ(ILSPost(dir.c_str()), ILS_POST_INVALID_REQUEST);
    EXPECT_EQ(post_test::read_file(call / "ILSPOST.LOG"), c.expected_log);
    // The outer folder may hold nothing but the call's own folder; a plot file written through
    // ../run would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      EXPECT_EQ(entry.path(), call) << "written outside the folder";
    // Inside the call's folder the request, log and field file are expected, but no plot file
    // under any name.
    for (const auto& entry : std::filesystem::directory_iterator(call))
      EXPECT_NE(entry.path().extension(), ".PTS");
  }
}

TEST_F(IlsPostTest, NonFiniteValuesReturn4WithALogLineAndNoPlotFile) {
  const std::string field_path = folder_.dir() + "run.FLD";
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Builds two good points and overwrites one value. Slots 0 to 2 are x, y and z, and slot 3
  // onwards index the scattered block, so slot 7 is scattered[4]. The point counts from 0 while
  // the log counts from 1: points_with(1, 7, nan) is reported at obs pt 2.
  auto points_with = [](std::size_t point, int slot, double value) {
    std::vector<post_test::FieldPoint> points = {course_point(100.0, 0.0),
                                                 course_point(200.0, 10.0)};
    post_test::FieldPoint& p = points[point];
    if (slot < 3)
      p.position_ft[static_cast<std::size_t>(slot)] = value;
    else
      p.scattered[static_cast<std::size_t>(slot - 3)] = value;
    return points;
  };
  struct Case {
    const char* what;
    std::vector<post_test::FieldPoint> points;
    double sample_time_s, time_constant_s;
    std::vector<std::pair<int, std::string>> replaced_lines;
    std::string expected_log;
  };
  // The fifth number, 1, turns the CDI filter on, without which the two cases on the filter's
  // denominator would not reach cdi_filter().
  const std::string filtered_cdi = " 1  0  0  2  1  0  0";
  // points_with(0, 0, 100.0) writes the x that point 1 already has, so those cases use good
  // points. The two filter cases make dt + 2 tau exactly 0: 0 + 0, and 0.1 - 0.1. The last two
  // give finite request values that are accepted and overflow only in the computation. With the
  // factor 1e308, point 1 has an SBO of 0 and stays finite, so the trace first fails at point 2,
  // which lies 10 ft off the course.
  const Case kCases[] = {
      {"NaN in a scattered block",
       points_with(1, 7, nan),
       0.1,
       0.5,
       {},
       "ERROR! The field file holds a value that is not finite at obs pt 2. Run the computation "
       "again.\r\n"},
      {"infinite position",
       points_with(0, 2, -inf),
       0.1,
       0.5,
       {},
       "ERROR! The field file holds a value that is not finite at obs pt 1. Run the computation "
       "again.\r\n"},
      {"infinite time constant",
       points_with(0, 0, 100.0),
       0.1,
       inf,
       {},
       "ERROR! Field file " + field_path +
           " gives a sample time of 0.1 s and a time constant of inf s; both must be finite. Run "
           "the computation again.\r\n"},
      {"zero sample time and time constant",
       points_with(0, 0, 100.0),
       0.0,
       0.0,
       {{6, filtered_cdi}},
       "ERROR! The CDI filter needs a sample time plus twice the time constant above 0; the "
       "field file gives 0 s and 0 s. Run the computation again.\r\n"},
      {"time constant cancelling the sample time",
       points_with(0, 0, 100.0),
       0.1,
       -0.05,
       {{6, filtered_cdi}},
       "ERROR! The CDI filter needs a sample time plus twice the time constant above 0; the "
       "field file gives 0.1 s and -0.05 s. Run the computation again.\r\n"},
      {"reference point at the edge of the doubles",
       points_with(0, 0, 100.0),
       0.1,
       0.5,
       {{4, " 10000.00 1.7e308 0.00"}, {5, " 0 10  0"}},
       "ERROR! The X value of observation point 1 is not finite; check the reference point and "
       "the distance units of the request.\r\n"},
      {"SBO amplitude factor at the edge of the doubles",
       points_with(0, 0, 100.0),
       0.1,
       0.5,
       {{7, "      4.00      0.000        0.0  1e308"}},
       "ERROR! Trace 1 is not finite at observation point 2; check the trace's parameters in the "
       "request.\r\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    auto lines = base_request(folder_.dir());
    for (const auto& [index, text] : c.replaced_lines)
      lines[static_cast<std::size_t>(index)] = text;
    write_request(folder_.path() / "ILSPOST.TMP", lines);
    post_test::write_field_file(field_path, c.points, c.sample_time_s, c.time_constant_s);
    EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
    EXPECT_EQ(log_text(), c.expected_log);
    EXPECT_FALSE(plot_written());
  }

  // A time constant of 0 is no smoothing, not an error.
  auto lines = base_request(folder_.dir());
  // The denominator is now 0.1 + 2 x 0 = 0.1, which the filter accepts.
  lines[6] = filtered_cdi;
  write_request(folder_.path() / "ILSPOST.TMP", lines);
  post_test::write_field_file(field_path, points_with(0, 0, 100.0), 0.1, 0.0);
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_DONE) << log_text();
}

TEST_F(IlsPostTest, ReceiverErrorReturns4WithThePoint) {
  write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
  // A point left at its defaults carries no signal, which the receiver reports as an error.
  post_test::FieldPoint silent;
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(0.0, 0.0), silent});
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  // The silent point is the second in the file: this message counts from 0, while the obs pt
  // messages of the field file reader count from 1.
  EXPECT_EQ(log_text(), "ERROR! No signal in receiver().\r\nERROR! at observation point 1.\r\n");
  EXPECT_FALSE(plot_written());
}

TEST_F(IlsPostTest, UncreatablePlotFileOrLogReturns4) {
  // This folder is never created. The request and field file are good, so the run gets as far as
  // writing the plot file before it fails.
  const std::string missing_dir = folder_.dir() + "gone/";
  write_request(folder_.path() / "ILSPOST.TMP", base_request(missing_dir));
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(0.0, 0.0)});
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  EXPECT_EQ(log_text(), "ERROR! Cannot create plot file " + missing_dir +
                            "run.PTS. Check that the folder exists and is writable.\r\n");

  // A folder where the log should be: nothing can be reported, nothing is written.
  write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
  // The first call left a log file behind; it has to go before a folder can take its name.
  std::filesystem::remove(folder_.path() / "ILSPOST.LOG");
  std::filesystem::create_directory(folder_.path() / "ILSPOST.LOG");
  // Creating the log fails before the request is read, so the return code is the only sign of the
  // error.
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  EXPECT_FALSE(plot_written());
}

TEST_F(IlsPostTest, LocalizerCourseGivesZeroOnTheCentrelineAndGrowsLinearlyEitherSide) {
  // The host writes lower-case names; the library asks for ILSPOST.TMP and run.FLD.
  auto lines = base_request(folder_.dir());
  lines[6] = " 1  1  0  2  0  0  1"; // analog CDI in DDM
  write_request(folder_.path() / "ilspost.tmp", lines);
  std::vector<post_test::FieldPoint> points;
  // Offsets in equal steps on both sides show the zero, the sign and the linearity in one plot.
  for (double y_ft : {-200.0, -100.0, 0.0, 100.0, 200.0})
    points.push_back(course_point(5000.0, y_ft));
  post_test::write_field_file(folder_.path() / "run.fld", points);

  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_DONE); // no trailing '/'
  EXPECT_EQ(log_text(), "");
  const std::string plot = post_test::read_file(folder_.path() / "run.PTS");
  // The data rows follow the last blank line; adding 4 skips its two CRLF pairs.
  const std::string rows = plot.substr(plot.rfind("\r\n\r\n") + 4);
  // SBO/CSB 0.0005 per foot on depths of 0.2: a DDM of 0.4 x 0.0005 per foot.
  EXPECT_EQ(rows, "      5000.0     -0.0400\r\n"
                  "      5000.0     -0.0200\r\n"
                  "      5000.0      0.0000\r\n"
                  "      5000.0      0.0200\r\n"
                  "      5000.0      0.0400\r\n");
}

TEST_F(IlsPostTest, RequestAndPlotFileUseTheUserDecimalSeparator) {
  constexpr const char* kCommaLocale = "de_DE.UTF-8";
  // newlocale() returns 0 for a locale the system does not have, and the test is then skipped
  // instead of failing.
  const locale_t probe = newlocale(LC_ALL_MASK, kCommaLocale, static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0))
    GTEST_SKIP() << kCommaLocale << " is not installed";
  // The probe only answers whether the locale exists, so it is released at once.
  freelocale(probe);
  // Must stay in scope across the ILSPost() call, which picks up the user's locale when it starts.
  post_test::ScopedLcAll comma(kCommaLocale);

  auto lines = base_request(folder_.dir());
  lines[4] = "  10000,00        0,00        0,00";
  lines[7] = "      4,50      0,040        0,0  1,000000";
  write_request(folder_.path() / "ILSPOST.TMP", lines);
  // The field file is binary, so its numbers do not depend on the locale; 5000.5 is chosen to show
  // a separator in the plot.
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(5000.5, 100.0)});
  ASSERT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_DONE) << log_text();
  const std::string plot = post_test::read_file(folder_.path() / "run.PTS");
  // The 4,50 shows that the request was parsed with the comma as well as printed with it: a parse
  // that stopped at the comma would have given 4,00.
  EXPECT_NE(plot.find("   Tr 1 CDI CRS:     4,50    0,040      0,0\r\n"), std::string::npos)
      << plot;
  EXPECT_NE(plot.find("\r\n\r\n      5000,5"), std::string::npos) << plot;
  // The host's own locale is untouched.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

} // namespace
} // namespace lanvik
