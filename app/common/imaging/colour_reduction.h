// Reduction of a picture to an 8-bit image of at most 256 colours for the GIF writer.
#pragma once

#include <array>
#include <cstdint>

namespace imaging {

class cDib;
class cPal8bpp;

// The fixed tables of the reduction: the 16 levels of a component and the four fractions of
// Floyd-Steinberg error diffusion, 1/16, 3/16, 5/16 and 7/16 of an error, rounded half to even.
struct ReductionTables {
  std::array<std::uint8_t, 270> level; // index v + 7 for v = -7 .. 262
  std::array<std::int16_t, 511> oneSixteenth, threeSixteenths, fiveSixteenths,
      sevenSixteenths; // index e + 255 for e = -255 .. 255

  std::uint8_t LevelOf(int value) const { return level[static_cast<std::size_t>(value + 7)]; }
};
ReductionTables MakeReductionTables();

// lookup[256 b + 16 g + r] = the palette entry nearest to (17 r, 17 g, 17 b).
using ColourLookup = std::array<std::uint8_t, 4096>;
void BuildColourLookup(const cPal8bpp& palette, ColourLookup& lookup);

// Maps every pixel of a 32-bit top-down working image to target (8-bit, same size) through
// the lookup, row by row from the top, spreading each pixel's error over its unvisited
// neighbours. paletteEntries holds 256 four-byte entries (blue, green, red, reserved). The
// working image takes the errors.
void DitherErrorDiffusion(cDib& working, cDib& target, const ColourLookup& lookup,
                          const std::array<std::uint8_t, 1024>& paletteEntries,
                          const ReductionTables& tables);

// The colours of a 32-bit picture: an optimal palette of up to 256 colours from a copy
// reduced to fit 150 x 150 pixels, then error diffusion over the whole picture into target.
// source is not changed.
void ReduceToPalette(const cDib& source, cDib& target, cPal8bpp& palette,
                     const ReductionTables& tables);

// source is a 32-bit top-down copy of a picture of more than 8 bits per pixel. When it has at
// most 256 colours every pixel keeps its colour, through a palette of exactly those colours in
// the order they first occur from the top row down: the sample of ReduceToPalette would lose
// a colour found in a few lone pixels only, such as a plot's small markers. A picture of more
// colours goes through ReduceToPalette.
void ReduceFromTrueColour(const cDib& source, cDib& target, cPal8bpp& palette,
                          const ReductionTables& tables);

// A picture of 8 bits or fewer: target is the same picture as an 8-bit image with the same
// colour table, which palette receives too (2^bits entries).
void ReduceFromPaletteImage(const cDib& source, cDib& target, cPal8bpp& palette);

} // namespace imaging
