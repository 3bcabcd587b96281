/*
 * Feeds short card texts to read_scatterer and compares the result code, the card and the listing
 * text. Each read gets its own ScatterRun, so no card values or messages carry over between cases.
 * The wavelength for the unit W is the one ScatterRun sets by default, at 110 MHz.
 */
#include "scatterer_card.h"

#include <cmath>

#include <gtest/gtest.h>

#include "constants.h"
#include "scatter_test_support.h"

namespace lanvik {
namespace {

using test::crlf;
using test::ScatterRun;

// Holds copies of the outcome, which outlive the run and its temporary folder.
struct CardRead {
  int result = 0;
  ScattererCard card;
  std::string listing;
};

CardRead read_card(const std::string& command, const std::string& lines) {
  ScatterRun run(lines);
  CardRead read;
  read.result = read_scatterer(run.context().input, run.context().listing, command,
                               run.model().system.centre_wavelength, read.card);
  // Taken after the card is read, since listing() closes the file that read_scatterer writes its
  // messages to.
  read.listing = run.listing();
  return read;
}

TEST(ScattererCard, PlateInFeetWithoutMaterialIsSteel) {
  // The first line stops after three items, so the material code is 0. The offsets 30 and 40 give
  // a length of 50.
  const CardRead read = read_card("SP", "F 0 1\n0 0 30 40 5 20 10\n");
  ASSERT_EQ(read.result, 0);
  const ScattererCard& c = read.card;
  EXPECT_EQ(c.kind, ScattererKind::Plate);
  EXPECT_DOUBLE_EQ(c.horizontal_length, 50.0);
  EXPECT_DOUBLE_EQ(c.azimuth, std::atan2(40.0, 30.0));
  EXPECT_DOUBLE_EQ(c.z1, 5.0);
  EXPECT_DOUBLE_EQ(c.z2, 5.0);
  EXPECT_DOUBLE_EQ(c.plate_height, 20.0);
  EXPECT_DOUBLE_EQ(c.tilt, 10.0 * DEG_TO_RAD);
  EXPECT_DOUBLE_EQ(c.permeability, 2000.0 * MU_0);
  EXPECT_DOUBLE_EQ(c.permittivity, EPS_0);
  EXPECT_DOUBLE_EQ(c.conductivity, 2e6);
  EXPECT_EQ(c.two_sided, 1);
  EXPECT_TRUE(read.listing.empty());
}

TEST(ScattererCard, UnitsConvertToFeet) {
  struct Case {
    const char* lines;
    double x1_ft, height_ft;
  };
  // Worked by hand: 12 inches are 1 foot and 120 inches 10 feet; 10 metres are 32.81 feet; one
  // wavelength is about 8.94 feet.
  const Case cases[] = {
      {"inches 0 1 5\n12 0 24 0 0 120 0\n", 1.0, 10.0},
      {"m 0 1\n1 0 2 0 0 10 0\n", 3.280839895013123, 32.80839895013123},
      {"W 0 1\n1 0 2 0 0 1 0\n", 8.941555, 8.941555},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const CardRead read = read_card("SP", c.lines);
    ASSERT_EQ(read.result, 0);
    EXPECT_NEAR(read.card.x1, c.x1_ft, 1e-6);
    EXPECT_NEAR(read.card.plate_height, c.height_ft, 1e-6);
    EXPECT_DOUBLE_EQ(read.card.tilt, 0.0) << "the tilt stays degrees whatever the units";
  }
  EXPECT_NEAR(*card_unit_factor('W', C_FT_PER_S / 110e6), 8.9415, 1e-4);
}

TEST(ScattererCard, WireAnglesAndLengths) {
  // Both ends share x and y, so azimuth and tilt come from atan2 with a zero first argument and
  // can be compared exactly. The lower-case command must still select a wire.
  const CardRead vertical = read_card("sw", "F 0 0\n10 20 10 20 0 50 0.1\n");
  ASSERT_EQ(vertical.result, 0);
  EXPECT_EQ(vertical.card.kind, ScattererKind::Wire);
  EXPECT_EQ(vertical.card.horizontal_length, 0.0);
  EXPECT_EQ(vertical.card.azimuth, 0.0);
  EXPECT_EQ(vertical.card.tilt, 0.0);
  EXPECT_DOUBLE_EQ(vertical.card.wire_length, 50.0);
  EXPECT_DOUBLE_EQ(vertical.card.diameter, 0.1);

  const CardRead horizontal = read_card("SW", "M 0 0\n0 0 0 10 3 3 0.01\n");
  ASSERT_EQ(horizontal.result, 0);
  // Equal end heights make dz 0, so the expected tilt is a right angle.
  EXPECT_DOUBLE_EQ(horizontal.card.tilt, std::atan2(32.80839895013123, 0.0));
  EXPECT_DOUBLE_EQ(horizontal.card.z1, 3.0 * FT_PER_M);
  EXPECT_DOUBLE_EQ(horizontal.card.diameter, 0.01 * FT_PER_M);
}

TEST(ScattererCard, OmittedCardIsNotLookedAt) {
  // Unit Q and material 99 would each fail on a card in use. The second line passes because it is
  // searched for non-finite numbers but not scanned for seven items.
  const CardRead read = read_card("SP", "Q 2 1 99\nnot even numbers\nEN\n");
  EXPECT_EQ(read.result, 0);
  EXPECT_EQ(read.card.sign_code, SIGN_OMITTED);
  EXPECT_TRUE(read.listing.empty());
}

TEST(ScattererCard, ErrorsEndTheCardWithTheirListingText) {
  struct Case {
    const char* command;
    const char* lines;
    const char* listing;
  };
  const Case cases[] = {
      {"SP", "F 0\n", "ERROR! SP command requires 3 inputs on line 1.\nLast line read:\n\tF 0\n"},
      {"sw", "", "ERROR! sw command requires 3 inputs on line 1.\nLast line read:\n\t"},
      {"SP", "Yards 0 1\n", "ERROR! Invalid scatterer dimensions units code: Yards.\n"},
      {"SP", "F 0 1 11\n", "ERROR! Invalid scatterer material code: 11.\n"},
      {"SP", "F 0 1 -1\n", "ERROR! Invalid scatterer material code: -1.\n"},
      {"sp", "F 1 1 5\n0 0 10 0 0 10\n",
       "ERROR! sp command requires 7 inputs on line 2.\nLast line read:\n\t0 0 10 0 0 10\n"},
      {"SW", "F 0 0\n0 0 10 0 0 10 diameter\n",
       "ERROR! SW command requires 7 inputs on line 2.\nLast line read:\n\t0 0 10 0 0 10 "
       "diameter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const CardRead read = read_card(c.command, c.lines);
    EXPECT_EQ(read.result, -1);
    // The listing turns line ends into CR LF, so the expected text is converted as well.
    EXPECT_EQ(read.listing, crlf(c.listing));
  }
}

TEST(ScattererCard, WireCardsIgnoreTheMaterial) {
  // Material 42 would be looked up for a plate; a wire skips that step.
  const CardRead read = read_card("SW", "F 1 0 42\n0 0 10 0 5 5 0.1\n");
  EXPECT_EQ(read.result, 0);
  EXPECT_EQ(read.card.sign_code, SIGN_SUBTRACT);
}

} // namespace
} // namespace lanvik
