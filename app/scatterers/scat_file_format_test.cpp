/*
 * Checks how scatterer file lines are read and written and how table values convert to file
 * values. The header tests take a name and a description from both file forms; the others cover
 * material codes, length units, plate and cylinder geometry and fixed-width value lines. The
 * geometry tests carry a table value to its file form and back, so a change to one direction has
 * to be matched in the other.
 */
#include "scatterers/scat_file_format.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

TEST(ScatFileHeaders, ReadBothFormsAndTheirVariants) {
  struct Case {
    bool card;
    const char* line;
    const char* name;
    const char* description;
  };
  // Trailing blanks after the name give an empty description, while a line ending at the
  // extension, or an empty quoted text, gives "(none)". A name without an extension gets .PSC
  // appended. In the last row the fifth quote makes the line read as unquoted: the cut falls at
  // .PSC and the quotes stay in both parts.
  const Case cases[] = {
      {true, "CM  HANGAR.PSC       hangar and fence", "HANGAR", "hangar and fence"},
      {true, "CM  NORTH APRON.PSC       apron", "NORTH APRON", "apron"},
      {true, "CM  IMPORT.PSC    (none)", "IMPORT", "(none)"},
      {true, "CM  BARE.PSC          ", "BARE", ""},
      {false, "\"WALLS.PSC\" \"two walls\"", "WALLS", "two walls"},
      {false, "\"WALLS.PSC\" \"\"", "WALLS", "(none)"},
      {false, "\"WALLS\" \"x\"", "WALLS.PSC", "x"},
      {false, "TANKFARM_LONG.CSCtanks", "TANKFARM_LONG", "tanks"},
      {false, "FEED.WSC      ", "FEED", ""},
      {false, "FEED.WSC", "FEED", "(none)"},
      {false, "NO DOT HERE", "NO DOT HERE.PSC", "(none)"},
      // A name that starts with "." keeps its extension apart on every save.
      {false, ".HIDDEN.CSC   tanks", ".HIDDEN", "tanks"},
      {false, "\".DOT.PSC\" \"d\"", ".DOT", "d"},
      {false, "..PSC", ".", "(none)"},
      {false, "\"A.PSC\" \"b\" \"", "\"A", "\" \"b\" \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScatFileHeader header = c.card ? ReadCardHeader(c.line) : ReadVorHeader(c.line);
    EXPECT_EQ(header.name, c.name);
    EXPECT_EQ(header.description, c.description);
  }
}

TEST(ScatFileHeaders, LongCylinderAndWireNamesKeepTheirExtension) {
  // TANK.CSC has 8 characters and is padded to 14; the 19 characters of the next name leave no
  // room for blanks, so its description follows at once and only the extension marks where the
  // name ends.
  EXPECT_EQ(VorFixedHeaderLine("TANK", ".CSC", "d"), "TANK.CSC      d");
  const std::string long_name = VorFixedHeaderLine("FIFTEEN_LETTERS", ".WSC", "d");
  EXPECT_EQ(long_name, "FIFTEEN_LETTERS.WSCd");
  EXPECT_EQ(ReadVorHeader(long_name).name, "FIFTEEN_LETTERS");
}

TEST(ScatFileMaterials, NamesAndCodesInBothCodings) {
  EXPECT_EQ(ScatMaterialIndex(" Steel "), 0);
  EXPECT_EQ(ScatMaterialIndex("SOIL"), 10);
  EXPECT_FALSE(ScatMaterialIndex("granite"));
  // VOR codes count from 1, so index 0 is written as 1, right-aligned in three characters; card
  // codes count from 0.
  EXPECT_EQ(VorMaterialCode(0), "  1");
  EXPECT_EQ(VorMaterialCode(10), " 11");
  // 11 is soil's own code; 0, 12 and 2.5 match no material and fall back to soil too.
  for (const double code : {11.0, 0.0, 12.0, 2.5})
    EXPECT_EQ(MaterialNameOfVorCode(code), "soil") << code;
  EXPECT_EQ(MaterialNameOfVorCode(10), "rock");
  EXPECT_EQ(MaterialNameOfCardCode(0), "steel");
  EXPECT_EQ(MaterialNameOfCardCode(-1), "soil");
}

TEST(ScatFileUnits, CardLettersAndTableUnit) {
  EXPECT_DOUBLE_EQ(*ScatCardFeetPerUnit("M", 110), 3.280839895013123);
  // The divisor 110e6 shows that the second argument counts in millions; the result is about 8.94
  // feet.
  EXPECT_DOUBLE_EQ(*ScatCardFeetPerUnit("w", 110), 983571056.426512 / 110e6);
  EXPECT_DOUBLE_EQ(*ScatCardFeetPerUnit("N", 110), 6076);
  EXPECT_DOUBLE_EQ(*ScatCardFeetPerUnit("i", 110), 1.0 / 12);
  EXPECT_FALSE(ScatCardFeetPerUnit("x", 110));
  for (const uint8_t units : {1, 2, 3})
    EXPECT_DOUBLE_EQ(ScatTableFeetPerUnit(units), 3.280839895013123) << int(units);
  EXPECT_DOUBLE_EQ(ScatTableFeetPerUnit(0), 1);
}

TEST(ScatFilePolar, PlatesKeepTheirEndsInOrder) {
  const PlateEnds cases[] = {
      {{100, 200}, {100, 300}}, {{-50, -50}, {50, -50}}, {{12.5, -3}, {-7.25, 40}}};
  for (const PlateEnds& ends : cases) {
    // Swapped ends would describe the same wall, so each end is compared with its own original.
    const PlateEnds back = PlateEndsOfPolar(PlatePolarOfEnds(ends));
    EXPECT_NEAR(back.end1.x, ends.end1.x, 1e-9);
    EXPECT_NEAR(back.end1.y, ends.end1.y, 1e-9);
    EXPECT_NEAR(back.end2.x, ends.end2.x, 1e-9);
    EXPECT_NEAR(back.end2.y, ends.end2.y, 1e-9);
  }
  // End 1 due north of end 2: the rotation is the bearing from end 2 to end 1.
  const PlatePolar north = PlatePolarOfEnds({{0, 10}, {0, -10}});
  EXPECT_NEAR(north.rotation_deg, 0, 1e-9);
  EXPECT_NEAR(north.length, 20, 1e-9);
}

TEST(ScatFilePolar, CylinderSectorsKeepTheirArc) {
  struct Case {
    CylinderSector table;
    CylinderSector file;
    CylinderSector back; // (R + S, 0, E - S) within multiples of 360
  };
  // The file rotation is 90 - (R + S) - (E - S), brought into one turn, and a sweep of 0 counts as
  // 360. For {45, 30, 120} the sweep is 90 and the rotation 90 - 75 - 90 = -75.
  const Case cases[] = {
      {{0, 0, 0}, {90, 0, 360}, {0, 0, 360}},
      {{45, 30, 120}, {-75, 0, 90}, {75, 0, 90}},
      {{10, 300, 20}, {60, 0, 80}, {310, 0, 80}},
      {{200, 0, 90}, {160, 0, 90}, {200, 0, 90}},
      // Angles of many turns come back into one, so a second save writes the same sector.
      {{0, 0, 32768}, {82, 0, 8}, {0, 0, 8}},
      {{-32768, 32768, -32768}, {106, 0, 344}, {0, 0, 344}},
      {{720, 0, 360}, {90, 0, 360}, {0, 0, 360}},
  };
  for (const Case& c : cases) {
    const CylinderSector file = CylinderSectorForFile(c.table);
    EXPECT_DOUBLE_EQ(file.rotation_deg, c.file.rotation_deg);
    EXPECT_DOUBLE_EQ(file.start_deg, 0);
    EXPECT_DOUBLE_EQ(file.end_deg, c.file.end_deg);
    const CylinderSector back = CylinderSectorForTable(file);
    EXPECT_DOUBLE_EQ(back.rotation_deg, c.back.rotation_deg);
    EXPECT_DOUBLE_EQ(back.end_deg, c.back.end_deg);
    const CylinderSector again = CylinderSectorForFile(back);
    EXPECT_DOUBLE_EQ(again.rotation_deg, file.rotation_deg);
    EXPECT_DOUBLE_EQ(again.end_deg, file.end_deg);
  }
}

TEST(ScatFileLines, VorValueFieldsAreThirteenCharactersWide) {
  // The decimal commas expected below come from this locale, which holds until the test ends.
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  // 123456789.5 keeps three decimals instead of four to fit its 13 characters, so no blank
  // separates it from the field before.
  EXPECT_EQ(VorValueLine({1.5, -2.25, 123456789.5}), "        1,5000      -2,2500123456789,500");
  const VorTypeLine type = ReadVorTypeLine(" 1  1 11  east wall ");
  EXPECT_EQ(type.items, (std::vector<std::string>{"1", "1", "11"}));
  EXPECT_EQ(type.comment, "east wall");
  EXPECT_EQ(ReadVorTypeLine(" 1  1  10").items.size(), 3u);
  // Two fields are too few for card parameters; the material code has to be there as well.
  EXPECT_FALSE(ReadCardParameters("    F    0"));
  const CardParameters three = *ReadCardParameters("    F    0    0");
  EXPECT_EQ(three.units, "F");
  EXPECT_EQ(three.material_code, "0");
}

} // namespace
} // namespace tessaly
