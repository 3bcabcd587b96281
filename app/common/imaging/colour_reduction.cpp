/*
 * Turns a picture into an 8-bit image and its palette. ReduceFromTrueColour first tries
 * ReduceToOwnColours, which keeps the colours exact, and falls back to ReduceToPalette when it
 * meets a 257th colour. The fallback takes an optimal palette from a shrunken sample, builds a
 * lookup of nearest entries and dithers a copy of the picture through it. ReduceFromPaletteImage
 * serves pictures that already have a colour table and needs neither lookup nor dithering.
 */
#include "common/imaging/colour_reduction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/imaging/cDib.h"
#include "common/imaging/cPal8bpp.h"
#include "common/imaging/colour_value.h"

namespace imaging {

namespace {

constexpr std::int32_t kSampleSide = 150;
constexpr std::size_t kGifColours = 256;

// Adds one fraction of the three errors to a neighbouring pixel. Errors must lie in -255..255 to
// index the table. The clamp keeps components in 0..255, which in turn keeps later errors and
// LevelOf arguments within their tables.
void AddError(std::uint8_t* pixel, int errorBlue, int errorGreen, int errorRed,
              const std::array<std::int16_t, 511>& fraction) {
  const auto add = [&](std::uint8_t& component, int error) {
    component = static_cast<std::uint8_t>(
        std::clamp(component + fraction[static_cast<std::size_t>(error + 255)], 0, 255));
  };
  add(pixel[0], errorBlue);
  add(pixel[1], errorGreen);
  add(pixel[2], errorRed);
}

// Maps every pixel of source to target through a palette of the picture's own colours. False,
// leaving target and palette to be made anew, when the picture has more colours than a GIF
// colour table holds.
bool ReduceToOwnColours(const cDib& source, cDib& target, cPal8bpp& palette) {
  target.Create(source.Width(), source.Height(), 8);
  std::unordered_map<std::uint32_t, std::uint8_t> entryOf;
  std::vector<std::uint8_t> entries; // blue, green, red, reserved
  for (std::int32_t y = 0; y < source.Height(); ++y) {
    for (std::int32_t x = 0; x < source.Width(); ++x) {
      const std::uint32_t colour = source.PixelColour(x, y);
      auto found = entryOf.find(colour);
      if (found == entryOf.end()) {
        // Checked before a new colour is added, so the 256th is accepted and the 257th ends the
        // attempt. Entry numbers therefore stay within 0..255 and fit the byte.
        if (entryOf.size() == kGifColours) {
          return false;
        }
        // The size is read before the insertion, so the first colour gets entry 0 and the number
        // matches the position of its four bytes in entries.
        found = entryOf.emplace(colour, static_cast<std::uint8_t>(entryOf.size())).first;
        entries.insert(entries.end(), {BlueOf(colour), GreenOf(colour), RedOf(colour), 0});
      }
      target.SetPixelIndex(x, y, found->second);
    }
  }
  target.SetPalette(entries);
  palette.SetPalette(entries);
  return true;
}

} // namespace

ReductionTables MakeReductionTables() {
  ReductionTables tables{};
  for (int v = -7; v <= 262; ++v) {
    // Rounds to the nearest multiple of 17: 8 / 17 = 0.47 gives level 0 and 9 / 17 = 0.53 gives
    // level 1. No whole number lies halfway, as 17 is odd.
    const double level = std::round(v / 17.0);
    tables.level[static_cast<std::size_t>(v + 7)] =
        static_cast<std::uint8_t>(std::clamp(level, 0.0, 15.0));
  }
  for (int e = -255; e <= 255; ++e) {
    const auto index = static_cast<std::size_t>(e + 255);
    // nearbyint rounds halves to even in the default rounding mode. The four shares need not add
    // up to the error: 255 gives 16 + 48 + 80 + 112 = 256, and 1 gives four zeros.
    tables.oneSixteenth[index] = static_cast<std::int16_t>(std::nearbyint(e / 16.0));
    tables.threeSixteenths[index] = static_cast<std::int16_t>(std::nearbyint(3 * e / 16.0));
    tables.fiveSixteenths[index] = static_cast<std::int16_t>(std::nearbyint(5 * e / 16.0));
    tables.sevenSixteenths[index] = static_cast<std::int16_t>(std::nearbyint(7 * e / 16.0));
  }
  return tables;
}

void BuildColourLookup(const cPal8bpp& palette, ColourLookup& lookup) {
  for (int b = 0; b < 16; ++b) {
    for (int g = 0; g < 16; ++g) {
      for (int r = 0; r < 16; ++r) {
        // Searching once for each of the 4,096 level combinations spares the dithering a palette
        // search per pixel. Level 15 stands for 17 * 15 = 255, so the grid reaches both ends of
        // the range.
        lookup[static_cast<std::size_t>(256 * b + 16 * g + r)] = palette.ClosestIndex(
            static_cast<std::uint8_t>(17 * r), static_cast<std::uint8_t>(17 * g),
            static_cast<std::uint8_t>(17 * b));
      }
    }
  }
}

void DitherErrorDiffusion(cDib& working, cDib& target, const ColourLookup& lookup,
                          const std::array<std::uint8_t, 1024>& paletteEntries,
                          const ReductionTables& tables) {
  const std::int32_t width = working.Width();
  const std::int32_t height = working.Height();
  for (std::int32_t y = 0; y < height; ++y) {
    std::uint8_t* row = working.Row(y);
    std::uint8_t* rowBelow = y < height - 1 ? working.Row(y + 1) : nullptr;
    std::uint8_t* targetRow = target.Row(y);
    for (std::int32_t x = 0; x < width; ++x) {
      std::uint8_t* pixel = row + 4 * x;
      // The pixel already holds the errors passed on by its left neighbour and the row above. The
      // entry is nearest to the pixel's rounded levels, not to its exact colour.
      const std::uint8_t entry = lookup[static_cast<std::size_t>(256 * tables.LevelOf(pixel[0]) +
                                                                 16 * tables.LevelOf(pixel[1]) +
                                                                 tables.LevelOf(pixel[2]))];
      targetRow[x] = entry;
      const std::uint8_t* chosen = paletteEntries.data() + 4 * entry;
      const int errorBlue = pixel[0] - chosen[0];
      const int errorGreen = pixel[1] - chosen[1];
      const int errorRed = pixel[2] - chosen[2];
      // The entry is already stored, so a small total difference only skips the spreading. The
      // working pixel then keeps its own colour.
      if (std::abs(errorBlue) + std::abs(errorGreen) + std::abs(errorRed) < 4) {
        continue;
      }
      pixel[0] = chosen[0];
      pixel[1] = chosen[1];
      pixel[2] = chosen[2];
      // The edge tests drop the shares that would fall outside the image; they are not handed to
      // other neighbours.
      if (x < width - 1) {
        AddError(pixel + 4, errorBlue, errorGreen, errorRed, tables.sevenSixteenths);
      }
      if (rowBelow != nullptr) {
        AddError(rowBelow + 4 * x, errorBlue, errorGreen, errorRed, tables.fiveSixteenths);
        if (x < width - 1) {
          AddError(rowBelow + 4 * (x + 1), errorBlue, errorGreen, errorRed, tables.oneSixteenth);
        }
        if (x > 0) {
          AddError(rowBelow + 4 * (x - 1), errorBlue, errorGreen, errorRed, tables.threeSixteenths);
        }
      }
    }
  }
}

void ReduceToPalette(const cDib& source, cDib& target, cPal8bpp& palette,
                     const ReductionTables& tables) {
  cDib sample;
  sample.CreateFromStdPicture(source.Image(), true);
  std::int32_t fitX = 0, fitY = 0, fitWidth = 0, fitHeight = 0;
  sample.GetBestFitInfo(kSampleSide, kSampleSide, fitX, fitY, fitWidth, fitHeight, false);
  sample.Resize(fitWidth, fitHeight, true);
  // The colours come from the sample alone, with equal weights for red, green and blue.
  palette.CreateOptimal(sample, 256, 8, 1, 1, 1);

  ColourLookup lookup{};
  BuildColourLookup(palette, lookup);
  std::array<std::uint8_t, 1024> paletteEntries{};
  // The table has 1,024 bytes whenever it exists, so a full copy is in bounds. Without one the
  // entries stay zero, which is black.
  if (palette.lpPalette() != nullptr) {
    std::copy(palette.lpPalette(), palette.lpPalette() + paletteEntries.size(),
              paletteEntries.begin());
  }

  cDib working;
  // Dithering writes errors into the image it reads, so it works on a clone and source keeps its
  // pixels.
  source.CloneTo(working);
  target.Create(source.Width(), source.Height(), 8);
  target.SetPalette(std::vector<std::uint8_t>(paletteEntries.begin(), paletteEntries.end()));
  if (working.BPP() == 32 && !target.IsEmpty()) {
    DitherErrorDiffusion(working, target, lookup, paletteEntries, tables);
  }
}

void ReduceFromTrueColour(const cDib& source, cDib& target, cPal8bpp& palette,
                          const ReductionTables& tables) {
  // A failed attempt may leave target partly filled. That does no harm, as ReduceToPalette creates
  // it again and sets its palette.
  if (!ReduceToOwnColours(source, target, palette)) {
    ReduceToPalette(source, target, palette, tables);
  }
}

void ReduceFromPaletteImage(const cDib& source, cDib& target, cPal8bpp& palette) {
  target.Create(source.Width(), source.Height(), 8);
  std::vector<std::uint8_t> colourTable;
  source.GetPalette(colourTable);
  target.SetPalette(colourTable);
  target.LoadBlt(source, 0, 0, 0, 0);
  // Both outputs get the same bytes. SetPalette makes no search palette, so hPal() is null here
  // until BuildLogicalPalette is called.
  palette.SetPalette(colourTable);
}

} // namespace imaging
