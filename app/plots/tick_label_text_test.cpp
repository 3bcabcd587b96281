#include "plots/tick_label_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(TickLabelText, RoundsHalvesToEvenAndWritesTheLocalesForm) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  };
  const Case cases[] = {
      {0.125, "0.12", "0,12"}, {0.375, "0.38", "0,38"}, {-2.5, "-2.5", "-2,5"},
      {1500, "1500", "1500"},  {-0.001, "0", "0"},      {12345.678, "12345.68", "12345,68"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    {
      ScopedNumericLocale locale(ScopedNumericLocale::Point());
      EXPECT_EQ(TickLabelText(c.value), c.point);
    }
    ScopedNumericLocale locale(ScopedNumericLocale::Comma());
    EXPECT_EQ(TickLabelText(c.value), c.comma);
  }
}

// Ticks a hundredth or more apart keep two decimals; closer ones (an axis in DDM) get the
// decimals that tell neighbours apart, never a row of equal labels.
TEST(TickLabelText, ClosePlacedTicksGetTheDecimalsThatTellThemApart) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    double value, increment;
    const char* text;
  };
  const Case cases[] = {
      {0.125, 0.05, "0.12"},
      {12345.678, 20, "12345.68"},
      {0.125, 0.01, "0.12"},
      {0.0124, 0.004, "0.012"},
      {-0.0206667, -0.00413333, "-0.021"},
      {0.00876, 0.000875, "0.0088"},
      {0.125, 0, "0.12"},
      {1e-9, 1e-12, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TickLabelText(c.value, c.increment), c.text);
  }
  // The ticks of a localizer window of 20 uA either side, in DDM: all different.
  const double increment = 4 * 0.155 / 150;
  std::vector<std::string> labels;
  for (int tick = -5; tick <= 5; ++tick)
    labels.push_back(TickLabelText(tick * increment, increment));
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_NE(labels[i], labels[i - 1]) << labels[i];
}

} // namespace
} // namespace tessaly
