/*
 * Checks both file helpers on small files written into a temporary folder, plus one plot file
 * fixture. The segment reader is tested for what it returns on good, foreign and cut-off input.
 * The rewrite is tested byte for byte, and its failures for what they leave on the disk: the
 * listing, the kept original and the temporary file.
 */
#include "scenario/run/vor_output_files.h"

#include <optional>

#include <gtest/gtest.h>

#include "common/file_size_limit_test_support.h"
#include "common/locale_seam.h"
#include "scenario/run/run_test_support.h"

namespace tessaly {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(GetSegsFromOutFile, ListsTheSegmentsOfAPlotFile) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  // The count starts at 99 to show that the call overwrites it.
  uint8_t count = 99;
  std::vector<uint8_t> segments;
  getSegsFromOutFile(testing::FixturePath("run_vor_two_of_three.PTS").string(), count, segments);
  EXPECT_EQ(count, 2);
  // The leading 0 is the unused slot; the segments themselves start at index 1.
  EXPECT_EQ(segments, (std::vector<uint8_t>{0, 1, 2}));
}

TEST(GetSegsFromOutFile, AnythingButAPlotFileHasNoSegments) {
  testing::TestFolder folder;
  WriteBytes(folder.path() / "listing.prn", "\"   Segment\"\r\n1; 1; 5\r\n");
  // The file ends after its counts line. The 3 is taken from that line, but the first segment row
  // would be the sixth line, so no segment number is added.
  WriteBytes(folder.path() / "short.pts",
             "   Data File:  a     Output File:  a\r\n   Flight Segments:  3      Traces:  1\r\n");
  struct Case {
    std::string path;
    uint8_t count;
  };
  const Case cases[] = {
      {"", 0},
      {(folder.path() / "absent.pts").string(), 0},
      {(folder.path() / "listing.prn").string(), 0},
      // a cut-off plot file keeps its stated count and lists what it holds
      {(folder.path() / "short.pts").string(), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    uint8_t count = 99;
    std::vector<uint8_t> segments;
    getSegsFromOutFile(c.path, count, segments);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(segments, std::vector<uint8_t>{0});
  }
}

TEST(ConvertSciNotToStandNot, RewritesNumbersInPlainNotationAndKeepsTheOriginal) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  testing::TestFolder folder;
  // Covers a quoted title line, two E values, a lower-case e with a negative mantissa, fields
  // without an exponent and an error line.
  const std::string original = "\"  Distance\"; \" Brg Error\"\r\n"
                               "1.00000E+000; 2.50000E-001\r\n"
                               "3; -1.5e+002; n/a\r\n"
                               "ERROR:  Invalid input data.\r\n";
  WriteBytes(folder.path() / "run.prn", original);
  std::string file = (folder.path() / "run.dat").string();
  std::vector<std::string> reported;
  std::string failure;
  EXPECT_TRUE(ConvertSciNotToStandNot(
      file, [&reported](const std::string& line) { reported.push_back(line); }, failure));
  EXPECT_EQ(failure, "");
  // The returned path ends in upper-case PRN although the file on disk is run.prn; the listing is
  // found regardless of case and rewritten under its existing name.
  EXPECT_EQ(file, (folder.path() / "run.PRN").string());
  // Each converted number is padded to 12 characters, with one more blank after a semicolon:
  // 2.50000E-001 gives five blanks and 0.250000. The fields 3 and n/a pass through unchanged.
  EXPECT_EQ(ReadBytes(folder.path() / "run.prn"), "\"  Distance\"; \" Brg Error\"\r\n"
                                                  "    1.000000;     0.250000\r\n"
                                                  "3;  -150.000000; n/a\r\n");
  EXPECT_EQ(ReadBytes(folder.path() / "run.org"), original);
  EXPECT_EQ(reported, std::vector<std::string>{"ERROR:  Invalid input data."});
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "VORCNVRT.TMP"));
}

TEST(ConvertSciNotToStandNot, MissingListingChangesNothing) {
  testing::TestFolder folder;
  std::string file = (folder.path() / "none.dat").string();
  std::string failure;
  // An empty callback is allowed, as it is tested before each use.
  EXPECT_FALSE(ConvertSciNotToStandNot(file, {}, failure));
  EXPECT_EQ(failure, "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A listing or its kept original that cannot be written ends the rewrite with the file
// named and the reason; the listing stays as the run left it and no temporary file remains.
TEST(ConvertSciNotToStandNot, AFileThatCannotBeWrittenIsNamedAndTheListingKept) {
  namespace fs = std::filesystem;
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  testing::TestFolder folder;
  const fs::path listing = folder.path() / "run.PRN";
  const fs::path original = folder.path() / "run.org";
  // 200 rows of 28 bytes make 5600 bytes, more than the 4096 allowed in the full disk case.
  const std::string rows = [] {
    std::string text;
    for (int i = 0; i < 200; ++i)
      text += "1.00000E+000; 2.50000E-001\r\n";
    return text;
  }();
  struct Case {
    const char* name;
    fs::path read_only;
    bool size_limited;
    std::string failure;
    bool original_left;
  };
  // A read-only listing is refused before any copy is made, so no original appears. In the other
  // two cases the copy is the first write and fails, so the message names run.org.
  const Case cases[] = {
      {"read-only listing", listing, false,
       "cannot replace \"" + listing.string() + "\": the file is read-only", false},
      {"read-only original", original, false,
       "cannot replace \"" + original.string() + "\": the file is read-only", true},
      {"full disk", {}, true, "cannot write \"" + original.string() + "\": File too large", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(listing, rows);
    if (c.original_left)
      WriteBytes(original, "older\r\n");
    if (!c.read_only.empty())
      fs::permissions(c.read_only, fs::perms::owner_read);
    std::string file = (folder.path() / "run.dat").string();
    std::string failure;
    bool rewritten = true;
    {
      // The limit ends with this block, before the next case writes its 5600 bytes.
      std::optional<testing::ScopedFileSizeLimit> limit;
      if (c.size_limited)
        limit.emplace(4096);
      rewritten = ConvertSciNotToStandNot(file, {}, failure);
    }
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(failure, c.failure);
    EXPECT_EQ(ReadBytes(listing), rows);
    EXPECT_EQ(fs::exists(original), c.original_left);
    if (c.original_left) {
      // An older original must survive the failed attempt.
      EXPECT_EQ(ReadBytes(original), "older\r\n");
    }
    EXPECT_FALSE(fs::exists(folder.path() / "VORCNVRT.TMP"));
    // Write permission is given back so that the next case can write the listing anew.
    for (const fs::path& path : {listing, original}) {
      if (fs::exists(path))
        fs::permissions(path, fs::perms::owner_all);
    }
    fs::remove(original);
  }
}

} // namespace
} // namespace tessaly
