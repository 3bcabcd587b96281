/*
 * Feeds request texts through the real line reader and parser and checks the filled request or the
 * exact log text. The texts are put together from a header, enabled blocks written out in the test
 * and ready-made disabled blocks, so that there are always four blocks. Successful cases also
 * print the log on failure, which names the line the parser stopped at. Several expectations
 * compare doubles exactly and so also fix the order of the arithmetic.
 */
#include "post_request_reader.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "constants.h"

namespace lanvik {
namespace {

// Clearance line for traces on the course array: it has to be there to keep the lines in step, but
// its numbers are not parsed.
constexpr const char* kNoClearance =
    "      0.00      0.000        0.0       0.00       0.00          1          1\r\n";
// Three lines with a first code of 0. The parser scans only the code line and skips the other two.
constexpr const char* kDisabledBlock = " 0  0  0  2  0  0  0\r\n"
                                       "      0.00      0.000        0.0  1.000000\r\n"
                                       "      0.00      0.000        0.0       0.00       0.00  "
                                       "        1          1\r\n";

// The six lines before the trace blocks. The 84 after the ILS type checks in passing that extra
// text on that line is ignored; all flight codes are 0, so distances are in feet.
std::string header(int ils_type) {
  return "/home/user/scenarios/\r\nrun1\r\nrun1\r\n " + std::to_string(ils_type) +
         "             84\r\n  10000.00        0.00        0.00\r\n 0  0  0\r\n";
}

// The log is never given a file, so messages stay in memory, where the tests read them through
// text().
int parse(const std::string& text, PostRequest& request, PostLog& log) {
  std::istringstream in(text);
  RequestLineReader lines(in);
  return read_post_request(lines, log, request);
}

// Blocks 2 and 4 are enabled and must become traces[0] and traces[1]. The course line of block 4
// is filled with nines: as a clearance trace it must not take any of them over.
TEST(ReadPostRequest, ReadsTheHeaderAndNumbersEnabledBlocksInFileOrder) {
  const std::string text = header(0) + kDisabledBlock +
                           " 1  1  0  2  1  1  1\r\n"
                           "      4.00      0.040       10.0  0.500000\r\n" +
                           kNoClearance + kDisabledBlock +
                           " 1  3  1  1  0  0  3\r\n"
                           "      9.99      9.999        9.9  9.999999\r\n"
                           "     30.00      0.020       45.0       8.00       2.50    1.00000  "
                           "0.800000\r\n";
  PostRequest request;
  PostLog log;
  ASSERT_EQ(parse(text, request, log), 0) << log.text();
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(request.output_dir, "/home/user/scenarios/");
  EXPECT_EQ(request.fld_name, "run1");
  EXPECT_EQ(request.pts_name, "run1");
  EXPECT_EQ(request.ILS_type, ILS_LOCALIZER);
  EXPECT_DOUBLE_EQ(request.runway_length, 10000.0);
  EXPECT_DOUBLE_EQ(request.distance_factor, 1.0);
  ASSERT_EQ(request.traces.size(), 2u);

  const PostTrace& cdi = request.traces[0];
  EXPECT_EQ(cdi.output_type, OUTPUT_CDI_ANALOG);
  EXPECT_EQ(cdi.cdi_filter, 1);
  EXPECT_EQ(cdi.flight_corrections, 1);
  EXPECT_EQ(cdi.output_scale, 0.4); // (T1 - T0) / 0.4 x 0.4: the DDM itself
  // Nominal 0.2 less and plus half the balance of 0.040. The next line checks the other tone.
  EXPECT_DOUBLE_EQ(cdi.modulation_depth[0][0], 0.18);
  EXPECT_DOUBLE_EQ(cdi.modulation_depth[0][1], 0.22);
  EXPECT_NEAR(cdi.sbo_adjustment[0].real(), 0.5 * std::cos(10.0 * DEG_TO_RAD), 1e-15);
  EXPECT_NEAR(cdi.sbo_adjustment[0].imag(), 0.5 * std::sin(10.0 * DEG_TO_RAD), 1e-15);

  // A clearance level trace reads only the clearance line; its codes are forced.
  const PostTrace& csb = request.traces[1];
  // Level traces keep the field type they ask for, while CDI and flag traces are set to the total
  // field.
  EXPECT_EQ(csb.field_type, FIELD_SCATTERED);
  EXPECT_EQ(csb.cdi_filter, 0);
  // Would be 9.99 if the unused course line had been parsed.
  EXPECT_EQ(csb.width[0], 0.0);
  EXPECT_DOUBLE_EQ(csb.width[1], 30.0);
  EXPECT_DOUBLE_EQ(csb.clr_crs_separation, 8.0);
  EXPECT_DOUBLE_EQ(csb.capture_angle, 2.5);
  // The seventh item of the line; the sixth, 1.00000, is the SBO amplitude.
  EXPECT_DOUBLE_EQ(csb.clearance_ratio, 0.8);
  // Balance 0.020 on the clearance array: 0.2 - 0.01 = 0.19, and 0.21 for the other tone.
  EXPECT_DOUBLE_EQ(csb.modulation_depth[1][0], 0.19);
  EXPECT_DOUBLE_EQ(csb.modulation_depth[1][1], 0.21);
}

TEST(ReadPostRequest, OutputScaleByOutputTypeUnitsAndIlsType) {
  struct Case {
    int ils_type;
    int output_type;
    int units;
    double expected_scale;
  };
  // Microampere rows follow from 150 divided by the full-scale DDM, times the depth sum for type
  // 0: 150 / 0.175 = 857.14 for the glide slope flag, and 857.14 x 0.8 = 685.71 for its CDI.
  constexpr Case kCases[] = {
      {0, 0, 0, 387.0967741935484}, // 12000/31
      {1, 0, 0, 685.7142857142858}, // 4800/7
      {0, 2, 0, 967.741935483871},  // 30000/31
      {1, 2, 0, 857.1428571428572}, // 6000/7
      // DDM units: type 1 gives T1 - T0, type 0 the DDM referred to the nominal depth
      // sum; a flag in modulation units is in percent.
      {0, 1, 1, 0.4},
      {1, 1, 1, 0.4},
      {0, 0, 1, 0.4},
      {1, 0, 1, 0.8},
      {0, 2, 1, 100.0},
      {1, 2, 1, 100.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message()
                 << "ils " << c.ils_type << " output " << c.output_type << " units " << c.units);
    // Code line in order: enabled, output type, course array, total field, no filter, no
    // correction, units. Only type and units vary, so a wrong scale points straight to the case.
    const std::string text = header(c.ils_type) + " 1  " + std::to_string(c.output_type) +
                             "  0  2  0  0  " + std::to_string(c.units) +
                             "\r\n      4.00      0.000        0.0  1.000000\r\n" + kNoClearance +
                             kDisabledBlock + kDisabledBlock + kDisabledBlock;
    PostRequest request;
    PostLog log;
    ASSERT_EQ(parse(text, request, log), 0) << log.text();
    ASSERT_EQ(request.traces.size(), 1u);
    // Compared exactly, so regrouping the products and quotients in output_scale_for can fail here
    // by the last digit alone.
    EXPECT_EQ(request.traces[0].output_scale, c.expected_scale);
    const double nominal = c.ils_type == 0 ? 0.2 : 0.4;
    // The balance is zero in these texts, so the depth is the nominal one of the ILS type without
    // rounding.
    EXPECT_EQ(request.traces[0].modulation_depth[0][0], nominal);
  }
}

TEST(ReadPostRequest, DistanceFactorByUnitCode) {
  // Indexed by the unit code: feet, metres, nautical miles as 1 / 6076.115, and degrees from
  // radians.
  constexpr double kExpected[] = {1.0, 0.3048, 0.00016457884684539383, 1.0 / DEG_TO_RAD};
  for (int units = 0; units < 4; ++units) {
    SCOPED_TRACE(units);
    // Short names and single spaces show that columns do not matter. With all four blocks disabled
    // the request is still valid and has no traces.
    const std::string text = "/o/\r\nf\r\np\r\n 0\r\n 0 0 0\r\n 0 0 " + std::to_string(units) +
                             "\r\n" + kDisabledBlock + kDisabledBlock + kDisabledBlock +
                             kDisabledBlock;
    PostRequest request;
    PostLog log;
    ASSERT_EQ(parse(text, request, log), 0) << log.text();
    EXPECT_EQ(request.distance_factor, kExpected[units]);
    EXPECT_TRUE(request.traces.empty());
  }
}

// All three names are longer than the 255 characters at which number lines are cut. If names were
// cut in the same way, the rest of the folder would be taken for the field file name and every
// later line would slip.
TEST(ReadPostRequest, ReadsLongFolderAndFileNamesWhole) {
  // A deep output folder of 400 characters and long names: each is one line, however
  // long, and the numbers after them stay on their own lines.
  std::string folder = "/";
  while (folder.size() < 399)
    folder += "scenario_folder/";
  // The loop adds 16 characters at a time and stops at 401, so the folder is cut to 399 to leave
  // room for the closing slash.
  folder.resize(399);
  folder += "/";
  ASSERT_EQ(folder.size(), 400u);
  const std::string field_name(300, 'f');
  const std::string pts_name(270, 'p');
  const std::string text = folder + "\r\n" + field_name + "\r\n" + pts_name +
                           "\r\n 1             84\r\n  10000.00        0.00        0.00\r\n"
                           " 0  0  0\r\n" +
                           kDisabledBlock + kDisabledBlock + kDisabledBlock + kDisabledBlock;
  PostRequest request;
  PostLog log;
  ASSERT_EQ(parse(text, request, log), 0) << log.text();
  EXPECT_EQ(request.output_dir, folder);
  EXPECT_EQ(request.fld_name, field_name);
  EXPECT_EQ(request.pts_name, pts_name);
  EXPECT_EQ(request.ILS_type, ILS_GLIDE_SLOPE);
  // Shows that the number lines after the long names are still read from their own lines.
  EXPECT_DOUBLE_EQ(request.runway_length, 10000.0);
}

// The first trace is a CDI with correction code 2 and has a values line; the second is a flag
// trace with the same code and none. If the flag's code were not cleared before the values are
// read, its course line would be consumed and the parse would fail.
TEST(ReadPostRequest, LinearReferenceValuesStandOnTheLineAfterTheCodeLine) {
  const std::string course = "      4.00      0.000        0.0  1.000000\r\n";
  // A flag trace takes no correction: its code 2 is cleared and no values line follows.
  const std::string text = header(1) + " 1  1  0  2  0  2  1\r\n" +
                           "  -1000.00    400.00     20.00      3.00      0.75\r\n" + course +
                           kNoClearance + " 1  2  0  2  0  2  1\r\n" + course + kNoClearance +
                           kDisabledBlock + kDisabledBlock;
  PostRequest request;
  PostLog log;
  ASSERT_EQ(parse(text, request, log), 0) << log.text();
  ASSERT_EQ(request.traces.size(), 2u);
  const LinearReference& reference = request.traces[0].linear_reference;
  EXPECT_EQ(request.traces[0].flight_corrections, 2);
  EXPECT_EQ(reference.x_ft, -1000.0);
  EXPECT_EQ(reference.y_ft, 400.0);
  EXPECT_EQ(reference.z_ft, 20.0);
  EXPECT_EQ(reference.angle_deg, 3.0);
  EXPECT_EQ(reference.sensitivity_deg, 0.75);
  // Would be -1000 if the values line had been taken for the course line.
  EXPECT_DOUBLE_EQ(request.traces[0].width[0], 4.0);
  EXPECT_EQ(request.traces[1].flight_corrections, 0);
  EXPECT_EQ(request.traces[1].output_type, OUTPUT_FLAG);
}

// Covers a values line with too few items, one with a sensitivity of zero, and the line number of
// an error after a good values line.
TEST(ReadPostRequest, LinearReferenceLineIsCheckedAndCounted) {
  struct Case {
    const char* values_line;
    const char* expected_log;
  };
  const Case kCases[] = {
      {"  -1000.00    400.00     20.00      3.00\r\n",
       "ERROR! P2 command requires 5 inputs on line 5.\nLast line read:\n\t  -1000.00    "
       "400.00     20.00      3.00\n"},
      {"  -1000.00    400.00     20.00      3.00      0.00\r\n",
       "ERROR! Invalid angular sensitivity of the linear reference: 0. Give the degrees off the "
       "reference angle that make 0.175 DDM.\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.values_line);
    // Block 1 is disabled (lines 1-3); block 2's code line is line 4, its values line 5.
    const std::string text = header(0) + kDisabledBlock + " 1  0  0  2  0  2  0\r\n" +
                             c.values_line + "      4.00      0.000        0.0  1.000000\r\n" +
                             kNoClearance + kDisabledBlock + kDisabledBlock;
    PostRequest request;
    PostLog log;
    EXPECT_EQ(parse(text, request, log), -1);
    // The whole log is compared, so the parser must stop at the first error and add nothing after
    // it. The quoted line ends in a plain newline although the request has CR LF.
    EXPECT_EQ(log.text(), c.expected_log);
  }
  // The course line after the values line is the block's third line.
  const std::string short_course = header(0) + " 1  0  0  2  0  2  0\r\n" +
                                   "  0 0 0 0 2.5\r\n      4.00      0.000\r\n" + kNoClearance +
                                   kDisabledBlock + kDisabledBlock + kDisabledBlock;
  PostRequest request;
  PostLog log;
  EXPECT_EQ(parse(short_course, request, log), -1);
  EXPECT_EQ(log.text(), "ERROR! P1 command requires 4 inputs on line 3.\nLast line read:\n\t     "
                        " 4.00      0.000\n");
}

} // namespace
} // namespace lanvik
