#include "panel/box_values.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(KeptOrTypedNumber, ABoxShowingTheHeldValueGivesItBackWhole) {
  struct Case {
    const char* text;
    double held;
    std::optional<double> expected;
    bool comma = false;
  };
  const std::vector<Case> cases = {
      {"1.70", 1.697736, 1.697736},       // the course array height of a new metric localizer
      {"1.7", 1.697736, 1.697736},        // shown with "#####0.0#"
      {"1,70", 1.697736, 1.697736, true}, // the comma locale
      {"1.75", 1.697736, 1.75},           // typed over
      {"1.69", 1.697736, 1.69},           // typed the truncated value: another number
      {"2", 1.697736, 2},                 // a whole number is typed
      {"1000", 1000.4, 1000},             // even when it rounds to the held value
      {"1000", 1000, 1000},
      {"-304.80", -304.79999, -304.79999},
      {"109.70", static_cast<double>(109.7f), static_cast<double>(109.7f)},
      {"1.5E+2", 150.2, 150}, // exponent form says nothing of rounding
      {"", 1.697736, std::nullopt},
      {"abc", 1.697736, std::nullopt},
      {"1.70", 1.697736, std::nullopt, true}, // a point in the comma locale is no number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.comma ? " comma" : " point"));
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    EXPECT_EQ(KeptOrTypedNumber(c.text, c.held), c.expected);
  }
}

} // namespace
} // namespace tessaly
