#include "scenario/files/scatterer_centre.h"

#include <fstream>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

constexpr double kPreset = -123;

struct CentreCase {
  const char* name;
  uint8_t navaid;
  const char* file_name;
  const char* content; // nullptr: no file
  double x0, y0, x_max, x_min, y_max, y_min;
  const char* message;
};

TEST(GetScattererCenter, CentreAndExtentsOfTheCards) {
  const float metres = static_cast<float>(10 * 3.280839895013123);
  const float wavelength = static_cast<float>(983571056.4304461 / (1e6 * 110.0));
  const CentreCase cases[] = {
      {"plates 0 to 100 by -20 to 40", 0, "a.psc",
       "CM  a.PSC\r\nSP  x\r\n f 0 1 0\r\n 0 -20 100 -20 0 10 0\r\nSW  y\r\n f 0 0 0\r\n"
       " 50 40 50 0 0 10 1\r\n",
       50, 10, 100, 0, 40, -20, ""},
      {"a card in metres", 0, "m.psc", "CM\r\nSP\r\n m 0 1 0\r\n 10 0 0 0 0 1 0\r\n", metres / 2, 0,
       metres, 0, 0, 0, ""},
      {"an unknown letter counts as wavelengths", 0, "n.psc",
       "CM\r\nSP\r\n n 0 1 0\r\n 1 0 0 0 0 1 0\r\n", wavelength / 2, 0, wavelength, 0, 0, 0, ""},
      {"no cards", 0, "none.psc", "CM\r\nrecord\r\n 1 2\r\n", 0, 0, -9999999, 9999999, -9999999,
       9999999, ""},
      {"a VOR record", kNavaidVor, "v.psc", "\"v.PSC\" \"x\"\r\n 1  1  1  roof\r\n 1000 90 0 0\r\n",
       1000, 0, 1000, 1000, 0, 0, ""},
      {"a missing file", 0, "gone.psc", nullptr, 99999, kPreset, kPreset, kPreset, kPreset, kPreset,
       ""},
      {"a path ending in a separator", 0, "", nullptr, 99999, kPreset, kPreset, kPreset, kPreset,
       kPreset, ""},
      {"an empty file", 0, "empty.psc", "", kPreset, kPreset, kPreset, kPreset, kPreset, kPreset,
       "'empty.psc is empty: it holds not even its header line' in GetScattererCenter"},
      {"a card cut short", 0, "short.psc", "CM\r\nSP\r\n f 0 1 0\r\n", kPreset, kPreset, kPreset,
       kPreset, kPreset, kPreset,
       "'short.psc ends inside a card after line 3' in GetScattererCenter"},
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  testing::ProgramFolder folder;
  testing::MessageBoxRecorder boxes;
  for (const CentreCase& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.shown.clear();
    const std::filesystem::path path = folder.path() / c.file_name;
    if (c.content != nullptr)
      std::ofstream(path, std::ios::binary) << c.content;
    ScenarioRecord scenario;
    scenario.NavaidType = c.navaid;
    scenario.NavaidFrequencyMHz = 110.0f;
    double x0 = kPreset, y0 = kPreset, x_max = kPreset, x_min = kPreset, y_max = kPreset,
           y_min = kPreset;
    GetScattererCenter(path.string() + (c.file_name[0] == '\0' ? "/" : ""), x0, y0, x_max, x_min,
                       y_max, y_min, scenario);
    EXPECT_EQ(x0, c.x0);
    EXPECT_NEAR(y0, c.y0, 1e-4);
    EXPECT_EQ(x_max, c.x_max);
    EXPECT_EQ(x_min, c.x_min);
    EXPECT_NEAR(y_max, c.y_max, 1e-4);
    EXPECT_NEAR(y_min, c.y_min, 1e-4);
    EXPECT_EQ(boxes.Texts(), c.message[0] == '\0' ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.message});
  }
}

// The offset the reader shows is the one the writer turns back into the file's origin.
TEST(ReferenceOffsetCell, ShowsTheOffsetThatWritesTheOriginBack) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The centre of the wall of testdata turned by 179.33 degrees: a Y offset of nearly half
  // a hundredth, 4.41498777.
  const double wall_y = 4.414987772389735;
  struct Case {
    const char* what;
    float origin_ft;
    double offset_ft;
    double feet_per_unit;
    const char* cell;
  };
  const Case cases[] = {
      {"the nearest offset writes the origin back", 100, 12.3456, 1, "112.35"},
      // Cells in metres lie 0.0328 ft apart: none of 34.23 to 34.25 writes 100.00 back, so
      // the nearest stands and the origin settles after one save.
      {"in metres", 100, 12.3456, 3.280839895013123, "34.24"},
      // Offsets in hundredths minus 4.41498.. write every origin in hundredths once: 958.60
      // writes 954.19 and 958.61 writes 954.20. (Taken off in single precision, 958.61
      // wrote 954.19 and 958.62 wrote 954.21, so 954.20 moved on the first save.)
      {"just below half a hundredth", 954.19f, wall_y, 1, "958.60"},
      {"the origin of the turned wall", 954.2f, wall_y, 1, "958.61"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float shown = static_cast<float>(static_cast<float>(c.origin_ft / c.feet_per_unit) +
                                           c.offset_ft / c.feet_per_unit);
    EXPECT_EQ(ReferenceOffsetCell(shown, c.origin_ft, c.offset_ft, c.feet_per_unit), c.cell);
  }
}

} // namespace
} // namespace tessaly
