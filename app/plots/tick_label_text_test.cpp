#include "plots/tick_label_text.h"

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

} // namespace
} // namespace tessaly
