/*
 * Checks the report as bytes on disk and as text in memory. One test writes a request read from a
 * fixture and compares the file with a stored one, another runs a table of unit codes through the
 * formatter alone, and the last provokes a failure to open the file. The byte comparison depends
 * on the fixture and the hand-made table having the same number of traces.
 */
#include "pts_writer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "post_request_reader.h"
#include "post_test_support.h"
#include "text_output.h"

namespace lanvik {
namespace {

// The request fixture: CDI in uA on the course, a disabled block, a flag in modulation on
// both arrays, a clearance CSB in relative amplitude.
PostRequest layout_request() {
  std::ifstream file("testdata/layout_request.tmp", std::ios::binary);
  RequestLineReader lines(file);
  PostLog log;
  PostRequest request;
  EXPECT_EQ(read_post_request(lines, log, request), 0) << log.text();
  return request;
}

TraceTable layout_table() {
  TraceTable table;
  table.position = {-1500.0, 0.0, 12345.67};
  table.out_data = {{-12.3456, 0.0, 150.0}, {40.0, 38.765, 41.0}, {1.0, 0.000123456, 0.5}};
  return table;
}

TEST(PtsWriter, HeaderUnitsAndRowsMatchTheFileLayoutByteForByte) {
  const PostRequest request = layout_request();
  // The disabled block must not count as a trace, and the table below has values for exactly
  // three.
  ASSERT_EQ(request.traces.size(), 3u);
  post_test::ScratchFolder folder;
  const auto path = folder.path() / "rwy27cdi.PTS";
  PostLog log;
  ASSERT_EQ(write_pts(path, request, layout_table(), log), 0);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(post_test::read_file(path), post_test::read_file("testdata/layout_expected.PTS"));
}

TEST(PtsWriter, UnitTitlesAndRowFormatsByUnitCode) {
  struct Case {
    int output_type;
    int units;
    int distance_units;
    const char* units_line;
    const char* row;
  };
  constexpr Case kCases[] = {
      {OUTPUT_CDI_DIGITAL, UNITS_MICROAMPERES, DISTANCE_FEET, "      (feet)        (uA)",
       "      1234.6      -0.500"},
      {OUTPUT_CDI_ANALOG, UNITS_DDM, DISTANCE_METERS, "    (meters)       (ddm)",
       "     1234.57     -0.5000"},
      {OUTPUT_FLAG, UNITS_DDM, DISTANCE_NMI, "       (nmi)     (% mod)",
       "   1234.5678     -0.5000"},
      {OUTPUT_CSB_LEVEL, UNITS_DB, DISTANCE_DEGREES, "   (degrees)        (dB)",
       "     1234.57       -0.50"},
      {OUTPUT_SBO_LEVEL, UNITS_PHASE_DEGREES, DISTANCE_FEET, "      (feet)   (degrees)",
       "      1234.6     -0.5000"},
  };
  // A single point keeps the expected text to one row: 1234.5678 prints as 1234.6 in feet but
  // keeps all four decimals in nautical miles.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.units_line);
    PostRequest request;
    request.distance_units = c.distance_units;
    PostTrace trace;
    trace.output_type = c.output_type;
    trace.units = c.units;
    request.traces = {trace};
    TraceTable table;
    table.position = {1234.5678};
    table.out_data = {{-0.5}};
    const std::string text = format_pts(request, table);
    // The line breaks on both sides pin the whole line, so extra padding or another column would
    // fail the search.
    EXPECT_NE(text.find(std::string("\n") + c.units_line + "\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("\n\n") + c.row + "\n"), std::string::npos) << text;
  }
}

TEST(PtsWriter, FileThatCannotBeCreatedIsAnError) {
  post_test::ScratchFolder folder;
  // An output stream does not create folders, so the absent parent makes the open fail.
  const auto path = folder.path() / "missing" / "x.PTS";
  PostLog log;
  EXPECT_EQ(write_pts(path, PostRequest{}, TraceTable{}, log), 1);
  EXPECT_EQ(log.text(), "ERROR! Cannot create plot file " + path.string() +
                            ". Check that the folder exists and is writable.\n");
}

} // namespace
} // namespace lanvik
