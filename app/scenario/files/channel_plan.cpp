/*
 * Steps a navaid frequency to the next channel of its plan and lists the channels a user can
 * choose. UpFrequency and the localizer and glide-slope lists share NextChannel, which reads a
 * text, moves one step and writes two decimals again. The VOR and TACAN lists count up in double
 * precision instead.
 */
#include "scenario/files/channel_plan.h"

#include <array>

#include "common/number_text.h"
#include "common/records_scenario.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr std::string_view kChannelPattern = "##0.00";

// Paired ILS localizer channels: tenths digit odd, hundredths 0 or 5.
std::array<float, 40> LocalizerChannels() {
  // Four megahertz values, five odd tenths and two hundredths give exactly 40 channels, so the
  // array size has to change with the loops. They come out ascending (108.10, 108.15, 108.30),
  // which NextChannel needs to find the following one.
  std::array<float, 40> channels{};
  std::size_t k = 0;
  for (int mhz = 108; mhz <= 111; ++mhz)
    for (int tenth = 1; tenth <= 9; tenth += 2)
      for (int hundredth : {0, 5})
        channels[k++] = static_cast<float>(mhz + tenth / 10.0 + hundredth / 100.0);
  return channels;
}

float StartValue(uint8_t navaid_type) {
  switch (navaid_type) {
  case kNavaidLocalizer:
    return 108.0f;
  case kNavaidGlideSlope:
    return 329.0f;
  case kNavaidVor:
    return 106.0f;
  default:
    return 0.0f;
  }
}

// The increment is added in double precision and the sum kept in single, as the
// record holds it.
float Raised(float f, double increment) {
  return static_cast<float>(static_cast<double>(f) + increment);
}

float WrappedInto(float f, float low, float high, float above, float below) {
  if (f > high)
    return above;
  if (f < low)
    return below;
  return f;
}

std::string NextChannel(std::string_view plan, std::string_view strdat, uint8_t navaid_type) {
  const float f = strdat.empty() ? StartValue(navaid_type) : ReadLocaleSingle(strdat);
  float next = 0;
  if (plan == "L") {
    static const std::array<float, 40> kChannels = LocalizerChannels();
    // The first channel is the default, so it follows both the last channel and a frequency that
    // is no channel.
    next = kChannels[0];
    for (std::size_t k = 0; k + 1 < kChannels.size(); ++k)
      if (f == kChannels[k])
        next = kChannels[k + 1];
  } else if (plan == "G") {
    next = WrappedInto(Raised(f, 0.15), 329.15f, 335.0f, 329.15f, 329.15f);
  } else if (plan == "V") {
    next = WrappedInto(Raised(f, 0.05), 108.0f, 118.0f, 108.0f, 118.0f);
  } else if (plan == "T") {
    next = WrappedInto(Raised(f, 5), 960.0f, 1215.0f, 960.0f, 1215.0f);
  } else {
    return {};
  }
  return FormatSingleWithPattern(next, kChannelPattern);
}

} // namespace

std::string UpFrequency(std::string_view strSystem, std::string_view strdat,
                        std::string_view navaid_text, uint8_t navaid_type) {
  // This test comes before the text is read as a number, so a looked-up station may carry a text
  // that would otherwise raise an error.
  if (navaid_text.starts_with("("))
    return std::string(strdat);
  return NextChannel(TrimBlanks(strSystem), strdat, navaid_type);
}

std::string_view ChannelPlanOf(uint8_t navaid_type) {
  switch (navaid_type) {
  case kNavaidLocalizer:
  case kNavaidOffsetLocalizer:
    return "L";
  case kNavaidGlideSlope:
    return "G";
  case kNavaidVor:
    return "V";
  case kNavaidTacan:
    return "T";
  default:
    return "";
  }
}

std::vector<std::string> ChannelListEntries(uint8_t navaid_type) {
  std::vector<std::string> entries;
  const std::string_view plan = ChannelPlanOf(navaid_type);
  if (plan == "L" || plan == "G") {
    std::string text = FormatWithPattern(plan == "L" ? 108.1 : 329.15, "###.00");
    for (int k = 0; k < 39; ++k) {
      text = NextChannel(plan, text, navaid_type);
      entries.push_back(text);
    }
  } else if (plan == "V") {
    // The limit lies between 117.95 and 118.00, so rounding gathered over 200 additions can
    // neither drop the last entry nor add one.
    for (double mhz = 108.0; mhz < 117.96;) {
      mhz += 0.05;
      entries.push_back(FormatWithPattern(mhz, kChannelPattern));
    }
  } else if (plan == "T") {
    for (double mhz = 960; mhz < 1215;) {
      mhz += 5;
      entries.push_back(FormatWithPattern(mhz, kChannelPattern));
    }
  }
  return entries;
}

} // namespace tessaly
