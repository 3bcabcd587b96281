#include "views/plan_mouse_readout.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(CursorReadout, XYOrRangeAndBearingByUnitAndKeys) {
  struct Case {
    double x, y;
    int shift;
    uint8_t units;
    const char* shown;
  };
  constexpr uint8_t kFeet = 0, kMetres = 1, kNm = 2;
  const Case cases[] = {
      {1000, 0, kCtrlKey, kFeet, "(1000.0<90.0)"},        // Ctrl alone: range and bearing
      {1000, 0, kCtrlKey | kShiftKey, kFeet, "(1000:0)"}, // Ctrl with Shift: plain x:y
      {1000, 0, kCtrlKey | kAltKey, kFeet, "(1000:0)"},
      {0, -250, kCtrlKey, kMetres, "(250.0<180.0)"}, // bearings clockwise from +y
      {-30, 40, kCtrlKey, kFeet, "(50.0<323.13)"},
      {0.5, 12, 0, kNm, "(.5:12.0)"}, // nautical miles: up to 3 decimals
      {1.23456, -0.25, kShiftKey, kNm, "(1.235:-.25)"},
      {0.4, 12, 0, kFeet, "(0:12)"}, // other units: whole numbers
      {-1234.6, 7.5, 0, kMetres, "(-1235:8)"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(CursorReadout(c.x, c.y, c.shift, c.units), c.shown);
  }
}

} // namespace
} // namespace tessaly
