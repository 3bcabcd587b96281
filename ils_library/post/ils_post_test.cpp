#include "sarovan/navaid_exports.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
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
  const std::string disabled_code = " 0  0  0  2  0  0  0";
  const std::string course = "      4.00      0.000        0.0  1.000000";
  const std::string no_clearance =
      "      0.00      0.000        0.0       0.00       0.00          1          1";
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
  std::string text;
  for (const auto& line : lines)
    text += line + "\r\n";
  post_test::write_file(path, text);
}

// One point on the course: CSB 1, SBO proportional to the cross-course offset.
post_test::FieldPoint course_point(double x_ft, double y_ft) {
  post_test::FieldPoint point;
  point.position_ft = {x_ft, y_ft, 0.0};
  point.incident = post_test::incident_block(1.0, 0.0005 * y_ft);
  return point;
}

class IlsPostTest : public testing::Test {
protected:
  std::string log_text() const { return post_test::read_file(folder_.path() / "ILSPOST.LOG"); }
  bool plot_written() const { return std::filesystem::exists(folder_.path() / "run.PTS"); }

  post_test::ScratchFolder folder_;
};

TEST_F(IlsPostTest, FolderThatCannotBeEnteredReturns1) {
  EXPECT_EQ(ILSPost((folder_.path() / "missing").c_str()), ILS_POST_NO_FOLDER);
  EXPECT_EQ(ILSPost(""), ILS_POST_NO_FOLDER);
  EXPECT_EQ(ILSPost(nullptr), ILS_POST_NO_FOLDER);
  post_test::write_file(folder_.path() / "plain_file", "x");
  EXPECT_EQ(ILSPost((folder_.path() / "plain_file").c_str()), ILS_POST_NO_FOLDER);
}

TEST_F(IlsPostTest, MissingRequestReturns2AndNamesIt) {
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_NO_REQUEST);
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
      {{{6, " 1  0  0  2  0  2  0"}},
       "ERROR! Flight corrections code 2 (linear reference) is not supported; use 0 (none) or 1 "
       "(subtract the incident field).\r\n"},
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
    auto lines = base_request(folder_.dir());
    for (const auto& [index, text] : c.replaced_lines)
      lines[static_cast<std::size_t>(index)] = text;
    write_request(folder_.path() / "ILSPOST.TMP", lines);
    post_test::write_field_file(folder_.path() / "run.FLD", {course_point(100.0, 0.0)});
    EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_INVALID_REQUEST);
    EXPECT_EQ(log_text(), c.expected_log);
    EXPECT_FALSE(plot_written());
  }
}

TEST_F(IlsPostTest, RequestEndingEarlyNamesTheMissingLine) {
  auto lines = base_request(folder_.dir());
  lines.resize(6);
  write_request(folder_.path() / "ILSPOST.TMP", lines);
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_INVALID_REQUEST);
  EXPECT_EQ(log_text(), "ERROR! P1 command requires 7 inputs on line 1.\r\nLast line read:\r\n\t");
}

TEST_F(IlsPostTest, FieldFileErrorsReturn4) {
  const std::string field_path = folder_.dir() + "run.FLD";
  post_test::FieldFileBytes three_points_announced(3, 0.1, 0.5);
  three_points_announced.add(course_point(0.0, 0.0));
  three_points_announced.add(course_point(0.0, 0.0));
  struct Case {
    std::string field_bytes; // empty: no field file
    std::string expected_log;
  };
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
    std::filesystem::remove(field_path);
    if (!c.field_bytes.empty())
      post_test::write_file(field_path, c.field_bytes);
    write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
    EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
    EXPECT_EQ(log_text(), c.expected_log);
    EXPECT_FALSE(plot_written());
  }
}

TEST_F(IlsPostTest, ReceiverErrorReturns4WithThePoint) {
  write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
  post_test::FieldPoint silent;
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(0.0, 0.0), silent});
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  EXPECT_EQ(log_text(), "ERROR! No signal in receiver().\r\nERROR! at observation point 1.\r\n");
  EXPECT_FALSE(plot_written());
}

TEST_F(IlsPostTest, UncreatablePlotFileOrLogReturns4) {
  const std::string missing_dir = folder_.dir() + "gone/";
  write_request(folder_.path() / "ILSPOST.TMP", base_request(missing_dir));
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(0.0, 0.0)});
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  EXPECT_EQ(log_text(), "ERROR! Cannot create plot file " + missing_dir +
                            "run.PTS. Check that the folder exists and is writable.\r\n");

  // A folder where the log should be: nothing can be reported, nothing is written.
  write_request(folder_.path() / "ILSPOST.TMP", base_request(folder_.dir()));
  std::filesystem::remove(folder_.path() / "ILSPOST.LOG");
  std::filesystem::create_directory(folder_.path() / "ILSPOST.LOG");
  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_PROCESSING_ERROR);
  EXPECT_FALSE(plot_written());
}

TEST_F(IlsPostTest, LocalizerCourseGivesZeroOnTheCentrelineAndGrowsLinearlyEitherSide) {
  // The host writes lower-case names; the library asks for ILSPOST.TMP and run.FLD.
  auto lines = base_request(folder_.dir());
  lines[6] = " 1  1  0  2  0  0  1"; // analog CDI in DDM
  write_request(folder_.path() / "ilspost.tmp", lines);
  std::vector<post_test::FieldPoint> points;
  for (double y_ft : {-200.0, -100.0, 0.0, 100.0, 200.0})
    points.push_back(course_point(5000.0, y_ft));
  post_test::write_field_file(folder_.path() / "run.fld", points);

  EXPECT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_DONE); // no trailing '/'
  EXPECT_EQ(log_text(), "");
  const std::string plot = post_test::read_file(folder_.path() / "run.PTS");
  const std::string rows = plot.substr(plot.rfind("\r\n\r\n") + 4);
  EXPECT_EQ(rows, "      5000.0     -0.1000\r\n"
                  "      5000.0     -0.0500\r\n"
                  "      5000.0      0.0000\r\n"
                  "      5000.0      0.0500\r\n"
                  "      5000.0      0.1000\r\n");
}

TEST_F(IlsPostTest, RequestAndPlotFileUseTheUserDecimalSeparator) {
  constexpr const char* kCommaLocale = "de_DE.UTF-8";
  const locale_t probe = newlocale(LC_ALL_MASK, kCommaLocale, static_cast<locale_t>(0));
  if (probe == static_cast<locale_t>(0))
    GTEST_SKIP() << kCommaLocale << " is not installed";
  freelocale(probe);
  post_test::ScopedLcAll comma(kCommaLocale);

  auto lines = base_request(folder_.dir());
  lines[4] = "  10000,00        0,00        0,00";
  lines[7] = "      4,50      0,040        0,0  1,000000";
  write_request(folder_.path() / "ILSPOST.TMP", lines);
  post_test::write_field_file(folder_.path() / "run.FLD", {course_point(5000.5, 100.0)});
  ASSERT_EQ(ILSPost(folder_.path().c_str()), ILS_POST_DONE) << log_text();
  const std::string plot = post_test::read_file(folder_.path() / "run.PTS");
  EXPECT_NE(plot.find("   Tr 1 CDI CRS:     4,50    0,040      0,0\r\n"), std::string::npos)
      << plot;
  EXPECT_NE(plot.find("\r\n\r\n      5000,5"), std::string::npos) << plot;
  // The host's own locale is untouched.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

} // namespace
} // namespace lanvik
