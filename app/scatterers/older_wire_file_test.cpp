#include "scatterers/older_wire_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

const std::filesystem::path kData = SCATTERERS_TESTDATA;

std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

TEST(OlderWireFileTest, ReadsAndWritesBackTheSameBytesInBothLocales) {
  struct Case {
    const char* fixture;
    NumericLocale locale;
  };
  const Case cases[] = {{"older_wire_three_rows_point.WSC", ScopedNumericLocale::Point()},
                        {"older_wire_three_rows_comma.WSC", ScopedNumericLocale::Comma()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    ScopedNumericLocale locale(c.locale);
    const std::string bytes = ReadWholeFile(kData / c.fixture).value();
    const OlderWireFileContent content = ReadOlderWireFile(SplitTextLines(bytes));
    ASSERT_TRUE(content.is_card_file);
    EXPECT_EQ(content.name, "FENCE");
    EXPECT_EQ(content.description, "North fence and mast stays");
    ASSERT_EQ(content.rows.size(), 3u);
    EXPECT_EQ(content.rows[0].units, "ft");
    EXPECT_EQ(content.rows[1].units, "m");
    EXPECT_EQ(content.rows[2].units, "wvl");
    EXPECT_EQ(content.rows[0].comment, "north fence post row");
    EXPECT_EQ(content.rows[1].comment, "");
    EXPECT_FALSE(FirstValueThatIsNoNumber(content.rows));
    EXPECT_EQ(JoinedWithCrLf(ComposeOlderWireFile(content.name, content.description, content.rows)),
              bytes);
  }
}

TEST(OlderWireFileTest, UnitLineCarriesTheRowsLetterOrNone) {
  const std::vector<OlderWireRow> rows = {
      {"m", {"1", "2", "3", "4", "5", "6", "0.1"}, "a"},
      {"yd", {"1", "2", "3", "4", "5", "6", "0.1"}, ""},
      {"", {"9", "9", "9", "9", "9", "9", "9"}, "not written"},
      {"ft", {"9", "9", "9", "9", "9", "9", "9"}, "after the gap"}};
  const std::vector<std::string> lines = ComposeOlderWireFile(" W1 ", "", rows);
  const std::vector<std::string> expected = {"CM  W1.WSC       ",
                                             "SW    a",
                                             "    m    0    0    0",
                                             "        1    2    3    4    5    6    0.1",
                                             "SW    ",
                                             "    0    0    0",
                                             "        1    2    3    4    5    6    0.1"};
  EXPECT_EQ(lines, expected);
}

TEST(OlderWireFileTest, SaveCheckNamesTheFirstCellThatIsNoNumber) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  std::vector<OlderWireRow> rows = {{"ft", {"1", "2", "3", "4", "5", "6", "0.1"}, ""},
                                    {"ft", {"1", "39.2083333'", "3", "4", "5", "6", "0.1"}, ""},
                                    {"", {"x", "", "", "", "", "", ""}, ""}};
  const std::optional<BadWireCell> bad = FirstValueThatIsNoNumber(rows);
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->row, 2);
  EXPECT_EQ(bad->value_index, 1);
  EXPECT_EQ(bad->text, "39.2083333'");
  rows[1].values[1] = "";
  EXPECT_EQ(FirstValueThatIsNoNumber(rows)->value_index, 1); // an empty value shifts a reader
  rows[1].values[1] = " 7 ";
  EXPECT_FALSE(FirstValueThatIsNoNumber(rows));
}

TEST(OlderWireFileTest, ReaderSettlesDamagedAndOddFiles) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::string wire[] = {"SW    w", "    i    0    0    0", "    1 2 3 4 5 6 0.25"};
  std::vector<std::string> long_file = {"CM  LONG.WSC       many wires"};
  for (int i = 0; i < 33; ++i)
    long_file.insert(long_file.end(), std::begin(wire), std::end(wire));
  const OlderWireFileContent many = ReadOlderWireFile(long_file);
  EXPECT_EQ(many.rows.size(), 30u);
  EXPECT_EQ(many.wires_left_out, 3);
  EXPECT_EQ(many.rows[29].units, "in");
  EXPECT_EQ(many.rows[29].values[6], "0.2500");

  const OlderWireFileContent cut = ReadOlderWireFile(
      {"CM  CUT.WSC", wire[0], wire[1], wire[2], "SW    half", "    f    0    0    0", ""});
  EXPECT_EQ(cut.rows.size(), 1u);
  EXPECT_TRUE(cut.ends_inside_group);
  EXPECT_EQ(cut.description, "");

  const OlderWireFileContent plain =
      ReadOlderWireFile({"CM  NOEXT  two words", "SW", "    q    0    0    0", "    1 x 3"});
  EXPECT_EQ(plain.name, "NOEXT");
  EXPECT_EQ(plain.description, "two words");
  ASSERT_EQ(plain.rows.size(), 1u);
  EXPECT_EQ(plain.rows[0].units, "q");
  const std::array<std::string, 7> values = {"1.00", "", "3.00", "", "", "", ""};
  EXPECT_EQ(plain.rows[0].values, values);
  EXPECT_FALSE(plain.ends_inside_group);

  EXPECT_FALSE(ReadOlderWireFile({"\"FENCE.WSC\" \"vor\""}).is_card_file);
  EXPECT_TRUE(ReadOlderWireFile({"CM  EMPTY.WSC       "}).rows.empty());
}

} // namespace
} // namespace tessaly
