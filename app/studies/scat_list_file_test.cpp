/*
 * Checks the scatterer list by its exact bytes, by reading those bytes back, and by lines that
 * must be refused. The locale is switched within the tests, because the written form must not
 * follow it while the reader still takes older lines that do. The path test uses a real folder in
 * the temporary directory.
 */
#include "studies/scat_list_file.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

TEST(ScatListFile, BothFormsAsWrittenAndReadBack) {
  // 32.808399 and 0.004 need rounding to hundredths, and the blank in "WIRE 2" must come through
  // unharmed.
  const std::vector<ScatListEntry> entries = {{"PLATE1", 12, -3, 0, 45},
                                              {"WIRE 2", 32.808399f, 0.004f, 1.5, -0.5}};
  struct Case {
    const char* name;
    ScatListForm form;
    const char* delimiter;
    const char* bytes;
  };
  const Case cases[] = {
      {"single, comma", ScatListForm::Single, ",", "\"PLATE1\",0,0,0,0\r\n\"WIRE 2\",0,0,0,0\r\n"},
      {"single, slash", ScatListForm::Single, "/\\",
       "\"PLATE1\"/\\0/\\0/\\0/\\0\r\n\"WIRE 2\"/\\0/\\0/\\0/\\0\r\n"},
      {"step-through, comma", ScatListForm::StepThrough, ",",
       "\"PLATE1\",12.00,-3.00,0.00,45.00\r\n\"WIRE 2\",32.81,0.00,1.50,-0.50\r\n"},
      {"step-through, slash", ScatListForm::StepThrough, "/\\",
       "\"PLATE1\"/\\12.00/\\-3.00/\\0.00/\\45.00\r\n\"WIRE 2\"/\\32.81/\\0.00/\\1.50/\\-0.50\r\n"},
  };
  for (const bool comma_locale : {false, true}) {
    // Built anew in each round, so it covers both the writing and the reading of that round.
    const ScopedNumericLocale locale(comma_locale ? ScopedNumericLocale::Comma()
                                                  : ScopedNumericLocale::Point());
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (comma_locale ? ", comma locale" : ""));
      const std::string bytes = ScatListBytes(entries, c.form, c.delimiter);
      EXPECT_EQ(bytes, c.bytes);
      // Read back and written again: the same bytes.
      std::vector<ScatListEntry> again;
      for (const std::string& line : SplitTextLines(bytes)) {
        const std::optional<ScatListEntry> entry = ReadScatListLine(line, c.delimiter);
        ASSERT_TRUE(entry.has_value());
        again.push_back(*entry);
      }
      // The bytes are compared, not the entries, because writing rounds: 32.808399 comes back as
      // 32.81, which is then written as 32.81 again.
      EXPECT_EQ(ScatListBytes(again, c.form, c.delimiter), bytes);
      EXPECT_EQ(again[1].name, "WIRE 2");
    }
  }
}

TEST(ScatListFile, OlderLinesInTheLocaleFormAndBrokenLines) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // The delimiter holds no comma, so "12,50" stays one field and the line has its five.
  const std::optional<ScatListEntry> older = ReadScatListLine("\"A\"/\\12,50/\\-3/\\0/\\45", "/\\");
  ASSERT_TRUE(older.has_value());
  EXPECT_EQ(older->dx, 12.5f);
  EXPECT_EQ(older->rot, 45);
  // A comma as delimiter splits a decimal comma: the line is not the list's own.
  EXPECT_FALSE(ReadScatListLine("\"A\",12,50,-3,00,0,00,45,00", ",").has_value());
  // Five fields, but the first offset is no number; the next line has only three fields.
  EXPECT_FALSE(ReadScatListLine("\"A\",x,0,0,0", ",").has_value());
  EXPECT_FALSE(ReadScatListLine("\"A\",0,0", ",").has_value());
}

TEST(ScatListFile, FoundWhateverTheLetterCase) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("scat_list_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "scratch");
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // search.
  std::ofstream(folder / "scratch" / "scatlist.TMP") << "\"A\",0,0,0,0\r\n";
  EXPECT_EQ(ScatListPath(folder.string()), folder / "scratch" / "scatlist.TMP");
  std::filesystem::remove_all(folder);
  // With nothing left to match, the path keeps the spelling it was asked for.
  EXPECT_EQ(ScatListPath(folder.string()).filename(), "ScatList.tmp");
}

} // namespace
} // namespace tessaly
