/*
 * Keeps a table of 256 four-byte colours, fills it with fixed layouts and answers nearest-colour
 * queries. Filling starts with Initialize, which drops the old table and search palette and zeroes
 * a new table; the layout builders then write their entries and end with BuildLogicalPalette,
 * which copies the entries in use into logical_. SetPalette stops before that copy, so searches
 * read the table itself until BuildLogicalPalette is called.
 */
#include "common/imaging/cPal8bpp.h"

#include <algorithm>

#include "common/imaging/colour_value.h"

namespace imaging {

namespace {

constexpr int kTableEntries = 256;

struct Rgb {
  std::uint8_t red, green, blue;
};

// The sixteen standard colours: black, the six mixtures of red, green and blue at level 128,
// light grey, dark grey, then the six mixtures at 255 and white.
constexpr Rgb kStandardColours[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};

} // namespace

void cPal8bpp::Initialize(std::int16_t InitialEntries) {
  Destroy();
  entries_ = InitialEntries;
  // The table has room for 256 entries whatever count is given, so entries past the count start
  // black and can still be written.
  table_.assign(4 * kTableEntries, 0);
}

void cPal8bpp::BuildLogicalPalette() {
  // Entries() accepts any 16-bit number, so the count is held to 0..256 here: an entries_ of 300
  // would otherwise copy past the 1,024 bytes. Without a table the count is 0.
  const int count = std::clamp<int>(entries_, 0, table_.empty() ? 0 : kTableEntries);
  logical_.assign(table_.begin(), table_.begin() + 4 * count);
}

void cPal8bpp::Destroy() {
  entries_ = 0;
  table_.clear();
  logical_.clear();
}

void cPal8bpp::SetPalette(const std::vector<std::uint8_t>& Palette) {
  // Bytes that do not fill a whole entry are dropped and entries past 256 ignored: 10 bytes give 2
  // entries, 2,000 bytes give 256.
  const int count = static_cast<int>(std::min<std::size_t>(Palette.size() / 4, kTableEntries));
  Initialize(static_cast<std::int16_t>(count));
  std::copy(Palette.begin(), Palette.begin() + 4 * count, table_.begin());
}

void cPal8bpp::GetPalette(std::vector<std::uint8_t>& Palette) const {
  const int count = std::clamp<int>(entries_, 0, table_.empty() ? 0 : kTableEntries);
  Palette.assign(table_.begin(), table_.begin() + 4 * count);
}

int cPal8bpp::NearestEntry(std::uint8_t R, std::uint8_t G, std::uint8_t B) const {
  if (!logical_.empty()) {
    return NearestTableEntry(logical_.data(), static_cast<int>(logical_.size() / 4), R, G, B);
  }
  const int count = std::clamp<int>(entries_, 0, table_.empty() ? 0 : kTableEntries);
  return count == 0 ? 0 : NearestTableEntry(table_.data(), count, R, G, B);
}

void cPal8bpp::ClosestColor(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t& cR,
                            std::uint8_t& cG, std::uint8_t& cb) const {
  // The search may run on the logical_ copy, but the colour is read from the table. After a
  // component is changed, BuildLogicalPalette must run again for the two to agree.
  const int entry = NearestEntry(R, G, B);
  cR = rgbR(entry);
  cG = rgbG(entry);
  cb = rgbB(entry);
}

std::uint8_t cPal8bpp::ClosestIndex(std::uint8_t R, std::uint8_t G, std::uint8_t B) const {
  return static_cast<std::uint8_t>(NearestEntry(R, G, B));
}

bool cPal8bpp::IsGreyScale() const {
  // Without this test a palette with no entries would pass the loop untouched and count as grey.
  if (entries_ <= 0 || table_.empty()) {
    return false;
  }
  for (int entry = 0; entry < std::min<int>(entries_, kTableEntries); ++entry) {
    if (rgbR(entry) != rgbG(entry) || rgbG(entry) != rgbB(entry)) {
      return false;
    }
  }
  return true;
}

void cPal8bpp::CreateGreyScale(int GreyLevels) {
  constexpr int kEntries[] = {2, 16, 256};
  constexpr int kSteps[] = {255, 17, 1};
  if (GreyLevels < 0 || GreyLevels > 2) {
    return;
  }
  Initialize(0);
  entries_ = static_cast<std::int16_t>(kEntries[GreyLevels]);
  const int step = kSteps[GreyLevels];
  // 255 / step is the last entry number: step 17 gives entries 0 to 15 with greys 0, 17, up to
  // 255.
  for (int entry = 0; entry <= 255 / step; ++entry) {
    const auto grey = static_cast<std::uint8_t>(step * entry);
    SetEntry(entry, grey, grey, grey);
  }
  BuildLogicalPalette();
}

void cPal8bpp::CreateEGA() {
  Initialize(16);
  for (int entry = 0; entry < 16; ++entry) {
    const Rgb& colour = kStandardColours[entry];
    SetEntry(entry, colour.red, colour.green, colour.blue);
  }
  BuildLogicalPalette();
}

void cPal8bpp::CreateHalftone(int HalftoneLevels) {
  constexpr int kEntries[] = {8, 27, 64, 125, 216};
  constexpr int kSteps[] = {256, 128, 85, 64, 51};
  if (HalftoneLevels < 0 || HalftoneLevels > 4) {
    return;
  }
  Initialize(static_cast<std::int16_t>(kEntries[HalftoneLevels]));
  const int step = kSteps[HalftoneLevels];
  const auto level = [](int value) { return static_cast<std::uint8_t>(std::min(value, 255)); };
  int entry = 0;
  // The bound is 256, not 255, so that steps 256, 128 and 64 reach their top level, which level()
  // stores as 255. Step 128 gives 0, 128, 255. Red runs fastest, so with n levels an entry is red
  // + n * green + n * n * blue, counted in steps.
  for (int blue = 0; blue <= 256; blue += step) {
    for (int green = 0; green <= 256; green += step) {
      for (int red = 0; red <= 256; red += step) {
        SetEntry(entry++, level(red), level(green), level(blue));
      }
    }
  }
  BuildLogicalPalette();
}

void cPal8bpp::CreateWebsafe() {
  Initialize(256);
  for (int entry = 0; entry < 8; ++entry) {
    const Rgb& dark = kStandardColours[entry];
    const Rgb& light = kStandardColours[entry + 8];
    SetEntry(entry, dark.red, dark.green, dark.blue);
    SetEntry(248 + entry, light.red, light.green, light.blue);
  }
  // The 6 x 6 x 6 cube without its eight corners, which the standard colours above hold.
  int entry = 8;
  for (int blue = 0; blue <= 255; blue += 51) {
    for (int green = 0; green <= 255; green += 51) {
      for (int red = 0; red <= 255; red += 51) {
        const auto isEnd = [](int value) { return value == 0 || value == 255; };
        if (isEnd(red) && isEnd(green) && isEnd(blue)) {
          continue;
        }
        SetEntry(entry++, static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                 static_cast<std::uint8_t>(blue));
      }
    }
  }
  // Greys 8 to 248 fill entries 217 to 247. Entry 216 is not written and stays black from
  // Initialize.
  for (int grey = 1; grey <= 31; ++grey) {
    const auto value = static_cast<std::uint8_t>(8 * grey);
    SetEntry(216 + grey, value, value, value);
  }
  BuildLogicalPalette();
}

std::uint8_t cPal8bpp::Component(int entry, int byte) const {
  if (table_.empty() || entry < 0 || entry >= kTableEntries) {
    return 0;
  }
  return table_[4 * static_cast<std::size_t>(entry) + static_cast<std::size_t>(byte)];
}

void cPal8bpp::SetComponent(int entry, int byte, std::uint8_t value) {
  if (table_.empty() || entry < 0 || entry >= kTableEntries) {
    return;
  }
  table_[4 * static_cast<std::size_t>(entry) + static_cast<std::size_t>(byte)] = value;
}

void cPal8bpp::SetEntry(int entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // The fourth byte of the entry is not touched, so it stays 0 after Initialize.
  SetComponent(entry, 0, blue);
  SetComponent(entry, 1, green);
  SetComponent(entry, 2, red);
}

} // namespace imaging
