// cPal8bpp: a palette of up to 256 colours, its fixed layouts, the optimal palette of an
// image and the nearest-colour search.
#pragma once

#include <cstdint>
#include <vector>

namespace imaging {

class cDib;

class cPal8bpp {
public:
  void Initialize(std::int16_t InitialEntries);
  // Makes the search palette from the first Entries entries of the table as they are now.
  void BuildLogicalPalette();
  void Destroy();
  void SetPalette(const std::vector<std::uint8_t>& Palette);
  void GetPalette(std::vector<std::uint8_t>& Palette) const;

  // Nearest entry of the search palette in red-green-blue space; of equally near entries the
  // lowest number wins. Without a search palette the table's entries in use are searched;
  // with no entries at all the answer is entry 0.
  void ClosestColor(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t& cR,
                    std::uint8_t& cG, std::uint8_t& cb) const;
  std::uint8_t ClosestIndex(std::uint8_t R, std::uint8_t G, std::uint8_t B) const;
  bool IsGreyScale() const;

  // GreyLevels 0, 1, 2: 2, 16 or 256 greys. Other values leave the palette unchanged.
  void CreateGreyScale(int GreyLevels);
  void CreateEGA();
  // HalftoneLevels 0 to 4: cubes of 2 to 6 levels per component. Other values leave the
  // palette unchanged.
  void CreateHalftone(int HalftoneLevels);
  void CreateWebsafe();
  // The palette of at most nColors colours (1 to 256) that represents a 32-bit image, by an
  // octree of depth nLevels (1 to 8) with the components weighted. Does nothing for an image
  // of another depth or for arguments out of range.
  void CreateOptimal(const cDib& oDIB32, int nColors, int nLevels, float RWeight, float GWeight,
                     float BWeight);

  // The 1,024-byte entry table (blue, green, red, reserved); null before Initialize.
  const std::uint8_t* lpPalette() const { return table_.empty() ? nullptr : table_.data(); }
  // The search palette made by BuildLogicalPalette; null when there is none.
  const std::uint8_t* hPal() const { return logical_.empty() ? nullptr : logical_.data(); }
  std::int16_t Entries() const { return entries_; }
  void Entries(std::int16_t New_Entries) { entries_ = New_Entries; }
  // Components of an entry; reading an entry before any table exists gives 0, writing it
  // does nothing.
  std::uint8_t rgbR(int PalEntry) const { return Component(PalEntry, 2); }
  std::uint8_t rgbG(int PalEntry) const { return Component(PalEntry, 1); }
  std::uint8_t rgbB(int PalEntry) const { return Component(PalEntry, 0); }
  void rgbR(int PalEntry, std::uint8_t value) { SetComponent(PalEntry, 2, value); }
  void rgbG(int PalEntry, std::uint8_t value) { SetComponent(PalEntry, 1, value); }
  void rgbB(int PalEntry, std::uint8_t value) { SetComponent(PalEntry, 0, value); }

private:
  std::uint8_t Component(int entry, int byte) const;
  void SetComponent(int entry, int byte, std::uint8_t value);
  void SetEntry(int entry, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  int NearestEntry(std::uint8_t R, std::uint8_t G, std::uint8_t B) const;

  std::int16_t entries_ = 0;
  std::vector<std::uint8_t> table_;   // 256 entries once initialised
  std::vector<std::uint8_t> logical_; // entries_ entries once built
};

} // namespace imaging
