#include "navaid/degree_cells.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(DegreeCellsTest, ApostropheForms) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* text;
    const char* degrees;
  };
  const Case cases[] = {
      {"45'30", "45.5"},
      {"45'30'15", "45.5041666"},     // cut to ten characters
      {"-45'30", "-44.5"},            // the minutes are added, not mirrored
      {"45'", "45"},                  // an empty part after the last apostrophe does not count
      {"12.345678901", "12.3456789"}, // no apostrophe: the first ten characters
      {"1'2'3'4", "1'2'3'4"},         // four to six parts come back whole
      {"1'2'3'4'5'6", "1'2'3'4'5'6"},
      {"1'2'3'4'5'6'7", ""}, // more than six parts
      {"a'5", ""},
      {"45''30", ""}, // an empty part inside
      {"'", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertCell(c.text), c.degrees) << c.text;
}

TEST(DegreeCellsTest, CompassLetterIsDroppedAndGivesNoSign) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  for (const char* text : {"W45-30", "E45-30", "S45-30", "N45-30"}) {
    std::string strdat = text;
    EXPECT_EQ(ConvertCell2(strdat), "45.5") << text;
    EXPECT_EQ(strdat, "45-30") << "the caller's text loses its letter";
  }
  std::string lone = "N";
  EXPECT_EQ(ConvertCell2(lone), "");
  EXPECT_EQ(lone, "");
  std::string with_apostrophe = "N45-30-15";
  EXPECT_EQ(ConvertCell2(with_apostrophe), "45.5041666");
}

TEST(DegreeCellsTest, PartsAreReadInTheLocalesForm) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(ConvertCell("10'1,5"), "10,025");
  EXPECT_EQ(ConvertCell("10'1.5"), "") << "a point is no decimal separator here";
}

} // namespace
} // namespace tessaly
