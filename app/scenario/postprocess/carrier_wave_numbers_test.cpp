#include "scenario/postprocess/carrier_wave_numbers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenario/files/sim_params.h"
#include "scenario/files/sim_params_test_support.h"

namespace tessaly {
namespace {

using scenario_test::ScenarioTest;

class CarrierWaveNumbersTest : public ScenarioTest {};

// The panel's wave numbers of a new two-frequency localizer are those every run reads back
// from the saved file, whose frequency line carries the 8 kHz separation.
TEST_F(CarrierWaveNumbersTest, PanelAndSavedFileGiveTheSameCarriers) {
  ScenarioRecord panel;
  panel.NavaidFrequencyMHz = 109.7f;
  panel.ClearanceFrequencyMHz = 109.696f;
  ASSERT_EQ(CarrierSeparationKHz(panel.NavaidFrequencyMHz, panel.ClearanceFrequencyMHz), 8.0);
  SetCarrierWaveNumbers(panel, CarrierSeparationKHz(109.7f, 109.696f));

  rd_sim_params(
      state_, WriteScenario("two.dat", {"SY  System Parameters", "    loc    ce    auto    ground",
                                        "       109.70      8.0", "EN  End of Input"}));
  const ScenarioRecord& read = state_.udtScenario;
  EXPECT_EQ(panel.WaveNumber[0], read.WaveNumber[0]);
  EXPECT_EQ(panel.WaveNumber[1], read.WaveNumber[1]);
  EXPECT_EQ(panel.WavelengthFt, read.WavelengthFt);
  // The course carrier lies above the clearance carrier: its wave number is larger.
  EXPECT_GT(panel.WaveNumber[0], panel.WaveNumber[1]);
  const double carrier_hz = static_cast<double>(109.7f) * 1e6;
  EXPECT_NEAR(panel.WaveNumber[0] / panel.WaveNumber[1], (carrier_hz + 4000) / (carrier_hz - 4000),
              1e-15);
}

TEST_F(CarrierWaveNumbersTest, SingleCarrierKeepsTheClearanceWaveNumber) {
  ScenarioRecord s;
  s.NavaidFrequencyMHz = 333.2f;
  s.WaveNumber[1] = 0.25;
  SetCarrierWaveNumbers(s, std::nullopt);
  EXPECT_DOUBLE_EQ(s.WaveNumber[0] * s.WavelengthFt, 6.28318530717958);
  EXPECT_EQ(s.WaveNumber[1], 0.25);
}

} // namespace
} // namespace tessaly
