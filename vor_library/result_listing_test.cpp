/*
 * Pins the listing's exact text: number formatting by direct calls, rows and error lines by
 * reading back the bytes of a scratch file. It also covers a TextFile that has no file behind it.
 */
#include "result_listing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "test_support.h"
#include "thread_locale.h"

namespace orvest {
namespace {

// Covers padding of two-digit exponents, exponents that already have three digits, the sign of
// negative zero, and infinity, which has no exponent and is filled to twelve characters.
TEST(ListingNumber, ScientificWithThreeExponentDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case kCases[] = {
      {113.0, "1.13000E+002"},
      {-0.5, "-5.00000E-001"},
      {0.0, "0.00000E+000"},
      {-0.0, "-0.00000E+000"},
      {0.00362088752, "3.62089E-003"},
      {1e-300, "1.00000E-300"},
      {-2.5e150, "-2.50000E+150"},
      {999999.5, "1.00000E+006"}, // rounding carries into the exponent
      {std::numeric_limits<double>::infinity(), "         INF"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_listing_number(c.value), c.text);
  }
}

// The exponent is found by its 'E', so a comma in place of the point must not disturb the zero
// padding.
TEST(ListingNumber, UsesTheThreadLocalesDecimalSeparator) {
  orvest_test::CommaLocaleEnvironment comma;
  if (!comma.available())
    GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
  ThreadLocaleScope user_locale;
  EXPECT_EQ(format_listing_number(113.0), "1,13000E+002");
  EXPECT_EQ(format_listing_number(-0.5), "-5,00000E-001");
}

// Code 0 sits between the row and the error to show that success adds no bytes. The file is closed
// before it is read back, and each "\n" written comes out as "\r\n".
TEST(ResultListing, RowsAndErrorLinesEndInCrLf) {
  orvest_test::ScratchFolder folder;
  const auto path = folder.path() / "rows.prn";
  {
    TextFile listing;
    ASSERT_TRUE(listing.create(path));
    write_value_row(listing, {1.0, -2.0, 3.0});
    write_result_error_line(listing, 0);
    write_result_error_line(listing, 2);
    write_result_error_line(listing, -1);
    ASSERT_TRUE(listing.close());
  }
  EXPECT_EQ(orvest_test::read_bytes(path), "1.00000E+000; -2.00000E+000; 3.00000E+000\r\n"
                                           "\r\nERROR:  Wrong format for input data.\r\n"
                                           "\r\nCalculation interrupted.\r\n");
}

// Writing and printing without a file must be harmless, and close still reports success.
TEST(TextFile, WritesNothingWithoutAFile) {
  TextFile never_opened;
  never_opened.write("nothing\n");
  never_opened.print("%d\n", 1);
  EXPECT_FALSE(never_opened.is_open());
  EXPECT_TRUE(never_opened.close());
}

} // namespace
} // namespace orvest
