/*
 * Feeds joined answers to ReadRelativeValues under a point locale and a comma locale and compares
 * the three numbers, or the refusal, with a table. Check installs the locale for its own duration,
 * so the tests do not depend on the machine's settings. The last test closes the circle by reading
 * back what WriteRelativeValue wrote.
 */
#include "services/relative_values.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// An empty optional in values means that the answer must be refused.
struct Case {
  const char* answer;
  char join;
  std::optional<std::array<double, 3>> values;
};

void Check(const NumericLocale& locale, const std::vector<Case>& cases) {
  ScopedNumericLocale scoped(locale);
  for (const Case& c : cases) {
    const auto read = ReadRelativeValues(c.answer, c.join);
    // A mismatch here leaves Check, so the remaining cases of that list are not run; the optionals
    // below are then known to agree.
    ASSERT_EQ(read.has_value(), c.values.has_value()) << c.answer;
    if (!read)
      continue;
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_DOUBLE_EQ((*read)[i], (*c.values)[i]) << c.answer << " value " << i;
  }
}

TEST(RelativeValues, PointLocaleSplitsAtTheJoin) {
  // The refusals cover too few pieces ("17" and "1.50,2.00") and a piece that is not a number
  // ("x").
  Check(ScopedNumericLocale::Point(), {{"1.50,0,2.00", ',', std::array{1.5, 0.0, 2.0}},
                                       {"-100.00,0,0", ',', std::array{-100.0, 0.0, 0.0}},
                                       {"1.50|2.25|0", '|', std::array{1.5, 2.25, 0.0}},
                                       {"", ',', std::nullopt},
                                       {"17", ',', std::nullopt},
                                       {"1.50,2.00", ',', std::nullopt},
                                       {"1.50,x,2.00", ',', std::nullopt}});
}

TEST(RelativeValues, CommaLocaleReadsTheSeparatorInsideEachValue) {
  // The comma is both join and decimal sign here. "0,12,34,56,78" must read as 0, then 12,34, then
  // 56,78. "1,5,0,2" is refused because a single digit does not count as decimals, and "1,50,0"
  // because it holds two values.
  Check(ScopedNumericLocale::Comma(), {{"1,50,0,2,00", ',', std::array{1.5, 0.0, 2.0}},
                                       {"0,0,0", ',', std::array{0.0, 0.0, 0.0}},
                                       {"0,50,0,0", ',', std::array{0.5, 0.0, 0.0}},
                                       {"0,0,50,0", ',', std::array{0.0, 0.5, 0.0}},
                                       {"0,12,34,56,78", ',', std::array{0.0, 12.34, 56.78}},
                                       {"-0,25,10,125,-3,00", ',', std::array{-0.25, 10.125, -3.0}},
                                       {"1,50|0|2,00", '|', std::array{1.5, 0.0, 2.0}},
                                       {"1,5,0,2", ',', std::nullopt},
                                       {"1,50,0", ',', std::nullopt},
                                       {"", ',', std::nullopt}});
}

// The critical-area plotter writes its answer with a point in every locale.
TEST(RelativeValues, APointReadsUnderTheCommaLocaleToo) {
  // "-3.125,1,25,0" mixes both forms: the piece with the point is a whole value, "1" and "25" pair
  // up to 1.25, and "0" is the empty box.
  Check(ScopedNumericLocale::Comma(), {{"10.00|0.00|90.00", '|', std::array{10.0, 0.0, 90.0}},
                                       {"10,00|0,00|90,00", '|', std::array{10.0, 0.0, 90.0}},
                                       {"1.000|0|-2.5", '|', std::array{1.0, 0.0, -2.5}},
                                       {"1.50,0,2.00", ',', std::array{1.5, 0.0, 2.0}},
                                       {"-3.125,1,25,0", ',', std::array{-3.125, 1.25, 0.0}},
                                       {"1.5,0|0|0", '|', std::nullopt},
                                       {"24", '|', std::nullopt}});
  Check(ScopedNumericLocale::Point(), {{"10.00|0.00|90.00", '|', std::array{10.0, 0.0, 90.0}}});
}

TEST(RelativeValues, WhatTheDialogWritesReadsBack) {
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale scoped(locale);
    // Under the comma locale this becomes "-1234,50,0,0,125". Taking both zeros as empty boxes
    // would leave "125" unread, so the one reading left is -1234.5, 0, 0.125.
    const std::string answer = WriteRelativeValue(-1234.5) + "," +
                               WriteRelativeValue(std::nullopt) + "," + WriteRelativeValue(0.125);
    const auto read = ReadRelativeValues(answer, ',');
    ASSERT_TRUE(read.has_value()) << answer;
    EXPECT_DOUBLE_EQ((*read)[0], -1234.5);
    EXPECT_DOUBLE_EQ((*read)[1], 0);
    EXPECT_DOUBLE_EQ((*read)[2], 0.125);
  }
}

} // namespace
} // namespace tessaly
