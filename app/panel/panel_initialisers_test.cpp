/*
 * Runs the navaid initialisers and the start-up steps on a panel fixture, then compares the shared
 * records with the texts of the panel's numbered boxes. A test first prepares the records, and
 * sometimes the catalogue files or the clearance check, because the initialisers take their input
 * from there. Files removed from the catalogue folder count only after GetLELandLDU has read it
 * again. Expected lengths are the foot defaults times 0.3048 where a test switches to metres.
 */
#include <optional>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>

#include "common/locale_seam.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "scenario/postprocess/carrier_wave_numbers.h"
#include "panel/panel_values_test_support.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class InitialiserTest : public PanelValuesTest {
protected:
  // The initialisers derive their factor from bytDistUnits; the scenario's own factor is set as
  // well, so that the two agree before the first call.
  void InMetres() {
    shared().udtRunSettings.bytDistUnits = 1;
    shared().udtScenario.LengthUnitFactor = LengthUnitFactorFor(1);
  }
};

// Run type 0 makes this a first run, so the flight and plot defaults are applied too. The point C
// distance and the flight altitudes must keep their plain numbers although the unit is metres.
TEST_F(InitialiserTest, LocalizerInMetresScalesLengthsOnly) {
  InMetres();
  shared().udtRunSettings.bytRunType = 0;
  panel_->InitLocalizer(0, 0);
  const SharedState& s = shared();
  // 5.57 * 0.3048; box 6 shows the same height rounded to two decimals.
  EXPECT_NEAR(s.udtScenario.CourseArrayZ, 1.697736, 1e-12);
  EXPECT_NEAR(s.udtScenario.RunwayLength, 3048, 1e-9);
  EXPECT_EQ(s.udtScenario.IlsPointCDistance, 1000);
  EXPECT_EQ(s.udtRunSettings.dblFlightAltitude, 1000);
  EXPECT_EQ(s.udtRunSettings.dblAltAtThreshold, 55);
  EXPECT_EQ(s.udtRunSettings.dblMinAltitude, 20);
  EXPECT_EQ(s.udtRunSettings.bytRunType, 1);
  EXPECT_EQ(s.udtPlotSettings.bytXDataUnits, 4); // km
  EXPECT_EQ(TrimBlanks(s.udtScenario.ArrayName), "WI14-10");
  EXPECT_EQ(s.udtScenario.ArrayCode, 2);
  EXPECT_EQ(TrimBlanks(s.udtScenario.CourseElementName), "LPD");
  EXPECT_EQ(Text(0), "Localizer");
  // The default array stands 1000 ft beyond the stop end (11000 - 10000), and 1000 * 0.3048 =
  // 304.8.
  EXPECT_EQ(Text(4), "304.80");
  EXPECT_EQ(Text(6), "1.70");
  EXPECT_EQ(Text(14), "Include");
  EXPECT_FALSE(Field(11)->isEnabled());

  // The approach chosen afterwards ends at the stop end, in metres.
  shared().udtRunSettings.bytRunType = 1;
  panel_->SetToggleBox(Box::FlightType, 0);
  EXPECT_NEAR(shared().udtRunSettings.dblFlightStop, -3048, 1e-9);
  EXPECT_EQ(Text(32), "Low Pass");
  EXPECT_TRUE(Field(32)->isEnabled());
  EXPECT_TRUE(responder_->Shown().empty());
}

// With WI14-10 gone, SB-8 moves up to code 1, and both the code and the name must follow it.
TEST_F(InitialiserTest, LocalizerWithoutTheDefaultArrayTakesTheFirstEntry) {
  std::filesystem::remove(folder_ / "para" / "WI14-10.ldu");
  panel_->GetLELandLDU();
  panel_->InitLocalizer(0, 0);
  EXPECT_EQ(shared().udtScenario.ArrayCode, 1);
  EXPECT_EQ(TrimBlanks(shared().udtScenario.ArrayName), "SB-8");
}

TEST_F(InitialiserTest, TwoFrequencyLocalizerHasTheSavedFilesCarriers) {
  // Makes any array count as two-frequency, so the clearance branch runs without a special array
  // file.
  clearance_.check = [](const std::string&) { return uint8_t{1}; };
  panel_->InitLocalizer(0, 0);
  const ScenarioRecord& s = shared().udtScenario;
  EXPECT_EQ(s.CaptureEffect, 1);
  EXPECT_FLOAT_EQ(s.ClearanceFrequencyMHz, 109.696f);
  ScenarioRecord saved = s;
  // The wave numbers are compared exactly, so the initialiser has to arrive at a separation of
  // 8.0, twice the 4 kHz between the two stored frequencies.
  SetCarrierWaveNumbers(saved, 8.0); // as the scenario file carries the separation
  EXPECT_EQ(s.WaveNumber[0], saved.WaveNumber[0]);
  EXPECT_EQ(s.WaveNumber[1], saved.WaveNumber[1]);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(shared().udtPlotSettings.bytTraceSignal[i], 2);
}

// The second argument of 1 preserves the facility. The height and the course width still return to
// their defaults, and the clearance frequency follows the kept 110.3.
TEST_F(InitialiserTest, LocalizerKeepsTheLookedUpFacility) {
  ScenarioRecord& s = shared().udtScenario;
  s.NavaidFrequencyMHz = 110.3f;
  s.CourseArrayX = -12500;
  s.CourseArrayY = 30;
  s.RunwayLength = 9000;
  panel_->InitLocalizer(0, 1);
  EXPECT_FLOAT_EQ(s.NavaidFrequencyMHz, 110.3f);
  EXPECT_FLOAT_EQ(s.ClearanceFrequencyMHz, 110.296f);
  EXPECT_EQ(s.CourseArrayX, -12500);
  EXPECT_EQ(s.RunwayLength, 9000);
  EXPECT_EQ(s.CourseArrayZ, 5.57);
  EXPECT_EQ(s.CourseWidthDeg, 3.64);
  EXPECT_EQ(Text(1), "110.30");
  // The setback follows from the kept values: 12500 - 9000 = 3500.
  EXPECT_EQ(Text(4), "3500.00");
}

// The VOR boxes show as many decimals as the number needs, here 4 * 0.3048 = 1.2192 and a bare 0,
// instead of two fixed decimals.
TEST_F(InitialiserTest, VorHeightsShowInTheLocalesGeneralForm) {
  InMetres();
  panel_->InitVOR(0);
  EXPECT_EQ(Text(6), "1.2192");
  EXPECT_EQ(Text(3), "0");
  EXPECT_EQ(Text(14), "Perfect Ground");
  EXPECT_EQ(shared().udtRunSettings.dblSpeedToFtPerSec, 1.68780986);
  EXPECT_EQ(shared().udtScenario.ArrayName, "Conventional");

  // The old locale scope has to end before Comma() is evaluated. With emplace alone the new scope
  // would be made first and the old one destroyed after it.
  locale_.reset();
  locale_.emplace(ScopedNumericLocale::Comma());
  panel_->InitVOR(0);
  EXPECT_EQ(Text(6), "1,2192");
  // The list delimiters follow the locale as well: with a decimal comma they are slash and
  // backslash.
  EXPECT_EQ(shared().udtIterSettings.strPrimaryDelimiter.Trimmed(), "/\\");
}

// The expected height is 18.3045 * 0.3048. The old data file path must be gone afterwards.
TEST_F(InitialiserTest, TacanBaseHeightInMetres) {
  InMetres();
  shared().strCurrentDatFile = "old.dat";
  panel_->InitTACAN();
  EXPECT_NEAR(shared().udtScenario.AntennaHeight, 5.5792116, 1e-12);
  EXPECT_EQ(shared().strCurrentDatFile, "");
  EXPECT_EQ(Text(1), "960.00");
  EXPECT_EQ(Text(2), "TACAN");
}

// While a file is read the navaid initialisers keep its values.
TEST_F(InitialiserTest, SuppressedInitChangesOnlyTheNavaidFieldAndPaths) {
  SharedState& s = shared();
  s.udtScenario.NavaidType = kNavaidVor;
  s.udtScenario.AntennaHeight = 33;
  s.udtScenario.NavaidFrequencyMHz = 113.1f;
  s.udtRunSettings.dblFlightStart = 77;
  s.strItlFile = "a.itl";
  s.strCurrentDatFile = "b.dat";
  // Stays raised for all three calls below, so each one has to stop at its suppress check.
  s.bytSuppressInit = 1;
  SetText(6, "33");

  panel_->InitVOR(0);
  EXPECT_EQ(Text(0), "VOR");
  EXPECT_EQ(s.strItlFile, "");
  EXPECT_EQ(s.strCurrentDatFile, "b.dat");
  EXPECT_EQ(s.udtScenario.AntennaHeight, 33);
  EXPECT_EQ(s.udtRunSettings.dblFlightStart, 77);
  EXPECT_EQ(Text(6), "33");

  panel_->InitTACAN();
  EXPECT_EQ(Text(0), "TACAN");
  EXPECT_EQ(s.strCurrentDatFile, "");
  EXPECT_EQ(s.udtScenario.NavaidType, kNavaidVor);
  EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, 113.1f);

  // The frequency is set ahead of the suppress check and is not preserved here, so it changes to
  // 333.2 while the navaid type stays VOR.
  panel_->InitGlideslope(0);
  EXPECT_EQ(Text(0), "Glide Slope");
  EXPECT_EQ(Text(1), "333.20");
  EXPECT_FLOAT_EQ(s.udtScenario.ClearanceFrequencyMHz, 333.196f);
  EXPECT_EQ(s.udtScenario.NavaidType, kNavaidVor);
  EXPECT_EQ(s.udtScenario.AntennaHeight, 33);
}

TEST_F(InitialiserTest, GlideSlopeWithoutCaptEffStaysInsideTheCatalogue) {
  std::filesystem::remove(folder_ / "para" / "CAPT_EFF.gdu");
  shared().udtScenario.NavaidType = kNavaidGlideSlope;
  panel_->GetLELandLDU();
  std::string checked;
  // Records the name that is checked. It must be the catalogue entry the code points to, not the
  // CAPT_EFF that was asked for.
  clearance_.check = [&](const std::string& name) {
    checked = name;
    return uint8_t{0};
  };
  panel_->InitGlideslope(0);
  EXPECT_EQ(shared().udtScenario.ArrayCode, 1);
  EXPECT_EQ(checked, "NULL_REF");
  EXPECT_EQ(TrimBlanks(Text(2)), "NULL_REF");
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidGlideSlope);
  EXPECT_EQ(Text(4), "1000.00");
  EXPECT_EQ(Text(5), "400.00");
}

// Zeros stand for values never set: the unit factor becomes 1 and the runway length 10000, which
// puts an array at X -11000 at a setback of 1000.
TEST_F(InitialiserTest, FacilityValuesAfterAnUnsetScenario) {
  SharedState& s = shared();
  s.udtRunSettings.dblFeetPerUnit = 0;
  s.udtScenario.RunwayLength = 0;
  s.udtScenario.CourseArrayX = -11000;
  s.bytSuppressInit = 1; // an opened file: the array choice keeps the scenario
  panel_->ShowFacilityValues(0, 0);
  EXPECT_EQ(s.udtRunSettings.dblFeetPerUnit, 1);
  EXPECT_EQ(Text(8), "10000.00");
  EXPECT_EQ(Text(4), "1000.00");
  EXPECT_EQ(Text(0), "Localizer");
  EXPECT_EQ(Text(9), "ILS 3/Approach");
}

// A first argument of 1 leaves the listed boxes untouched, while the offset in box 5 is still
// refreshed from the record.
TEST_F(InitialiserTest, SkippingTheNavaidLeavesTheChoiceFields) {
  for (int i : {0, 1, 2, 3, 9, 10, 11, 12, 13, 14})
    SetText(i, "kept");
  shared().udtScenario.CourseArrayY = 12.5;
  panel_->ShowFacilityValues(1, 0);
  for (int i : {0, 1, 2, 3, 9, 10, 11, 12, 13, 14})
    EXPECT_EQ(Text(i), "kept") << i;
  EXPECT_EQ(Text(5), "12.50");
}

TEST_F(InitialiserTest, TraceValuesWaitWhileValidating) {
  // Any widget with this object name counts as the loaded validation window. It has no parent, so
  // the test deletes it, and that also unloads the window.
  auto* validate = new QWidget;
  validate->setObjectName("frmValidate");
  SetText(30, "kept");
  SetText(35, "kept");
  shared().udtPlotSettings.dblTraceCrsWidth[1] = 2.5;
  panel_->ShowTraceValues();
  EXPECT_EQ(Text(30), "kept");
  EXPECT_EQ(Text(35), "kept");
  delete validate;
  panel_->ShowTraceValues();
  EXPECT_EQ(Text(35), "2.50");
}

} // namespace
} // namespace tessaly

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class StartupStepsTest : public PanelValuesTest {};

// The codes in the records must appear as names: distance unit 1 as meters, speed unit 2 as knots
// and field calculation 3 as Near Field.
TEST_F(StartupStepsTest, StartUpShowsTheRecordsAndEndsAsALocalizer) {
  SharedState& s = shared();
  s.udtScenario.NavaidFrequencyMHz = 109.7f;
  s.udtRunSettings.bytDistUnits = 1;
  s.udtRunSettings.bytSpeedUnits = 2;
  s.udtIterSettings.bytFieldCalc = 3;
  panel_->ShowStartupChoices();
  EXPECT_EQ(Text(0), "Localizer");
  EXPECT_EQ(Text(1), "109.70");
  EXPECT_EQ(Text(9), "ILS 3/Approach");
  EXPECT_EQ(Text(10), "Front Course");
  EXPECT_EQ(Text(11), "meters");
  EXPECT_EQ(Text(12), "knots");
  EXPECT_EQ(Text(13), "Near Field");

  // The VOR call leaves a station's records behind, which the localizer call must then replace.
  panel_->InitVOR(0);
  panel_->InitLocalizer(1, 0);
  EXPECT_EQ(s.udtScenario.NavaidType, kNavaidLocalizer);
  EXPECT_EQ(Text(0), "Localizer");

  // The start-up has the panel filling around this step: the array's clearance values then
  // become the traces'.
  std::vector<std::string> checked;
  clearance_.check = [&](const std::string& name) {
    EXPECT_TRUE(panel_->Filling());
    checked.push_back(TrimBlanks(name));
    return uint8_t{0};
  };
  panel_->SetFilling(true);
  panel_->CheckCaptureEffect();
  panel_->SetFilling(false);
  // Stops the test here if no check ran, because front() on an empty vector is undefined.
  ASSERT_FALSE(checked.empty());
  EXPECT_EQ(checked.front(), "WI14-10");
  EXPECT_EQ(s.udtScenario.ClearanceArrayDefined, 0);
  EXPECT_EQ(Text(34), "Course");
}

} // namespace
} // namespace tessaly
