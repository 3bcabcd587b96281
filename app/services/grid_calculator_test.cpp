#include "services/grid_calculator.h"

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// A grid of cell texts keyed by (row, column).
struct FakeGrid {
  std::map<std::pair<int, int>, std::string> cells;
  GridCellAccess Access() {
    return {[this](int r, int c) {
              return cells[{r, c}];
            },
            [this](int r, int c, const std::string& text) {
              cells[{r, c}] = text;
            }};
  }
};

TEST(GridCalculator, EachOperatorOnOneCell) {
  struct Case {
    CalculatorOperator op;
    const char* value;
    const char* cell;
    const char* result;
  };
  const Case cases[] = {
      {CalculatorOperator::Subtract, "2", "5", "3.00"}, // the cell minus the value
      {CalculatorOperator::Add, "2", "", "2.00"},       // an empty cell counts 0
      {CalculatorOperator::Multiply, "1.5", "4", "6.00"},
      {CalculatorOperator::Divide, "4", "10", "2.50"},
      {CalculatorOperator::Divide, "0", "10", "10"}, // nothing is written
      {CalculatorOperator::Set, "999999", "1", "Undefined"},
      {CalculatorOperator::Set, "-3.456", "1", "-3.46"},
      {CalculatorOperator::Add, "", "5", "5"},            // an empty box writes nothing
      {CalculatorOperator::Add, "abc", "5", "5"},         // nor does a box without a number
      {CalculatorOperator::Add, "1", "Hangar", "Hangar"}, // a name cell stays
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " on " + c.cell);
    FakeGrid grid;
    grid.cells[{1, 5}] = c.cell;
    ApplyCalculatorOperator(c.op, c.value, {1, 5, 1, 5}, grid.Access());
    EXPECT_EQ((grid.cells[{1, 5}]), c.result);
  }
}

TEST(GridCalculator, CoversTheSelectedBlockInEitherDirection) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  FakeGrid grid;
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      grid.cells[{r, c}] = std::string("1");
  // Current cell bottom right, selection corner top left.
  EXPECT_EQ(ApplyCalculatorOperator(CalculatorOperator::Add, "1", {3, 3, 2, 2}, grid.Access()), 4);
  EXPECT_EQ((grid.cells[{2, 2}]), "2.00");
  EXPECT_EQ((grid.cells[{3, 3}]), "2.00");
  EXPECT_EQ((grid.cells[{1, 1}]), "1");
  EXPECT_EQ((grid.cells[{4, 3}]), "1");
}

TEST(GridCalculator, CommaLocale) {
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  FakeGrid grid;
  grid.cells[{1, 1}] = "1,5";
  ApplyCalculatorOperator(CalculatorOperator::Multiply, "2,5", {1, 1, 1, 1}, grid.Access());
  EXPECT_EQ((grid.cells[{1, 1}]), "3,75");
}

TEST(EvaluateCalculatorEntry, EvaluatesSumsDifferencesAndProducts) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"2*3", "6.000"}, {"10-2.5", "7.500"}, {"4+1", "5.000"},
      {"7", "7"},       {"-5", "-5"}, // a number alone stays, a negative one too
      {"*3", "*3"},                   // "*" as the first character is no product
  };
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EvaluateCalculatorEntry(c.text), c.shown);
  }
}

} // namespace
} // namespace tessaly
