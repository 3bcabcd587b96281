/*
 * Checks one slot, TheGreeter, empty and filled, both by calling it and by looking for its name in
 * the missing list. The tests share the slot, so each has to leave it empty.
 */
#include "services/interface_slot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

struct Greeter {
  virtual ~Greeter() = default;
  virtual int Answer() = 0;
};

struct FortyTwo : Greeter {
  int Answer() override { return 42; }
};

InterfaceSlot<Greeter> TheGreeter{"greeter of the test"};

// Looks for one name only, since other slots of the test program may be missing too.
bool Listed(const std::string& name) {
  const auto missing = MissingInterfaces();
  return std::find(missing.begin(), missing.end(), name) != missing.end();
}

TEST(InterfaceSlot, AnEmptySlotNamesItselfInsteadOfDoingNothing) {
  ASSERT_FALSE(TheGreeter.Installed());
  EXPECT_TRUE(Listed("greeter of the test"));
  try {
    TheGreeter().Answer();
    FAIL() << "an empty slot answered";
  } catch (const MissingInterface& missing) {
    EXPECT_STREQ(missing.what(), "The program's greeter of the test is not connected");
  }
}

TEST(InterfaceSlot, AnInstalledSlotCallsItsImplementationAndLeavesTheMissingList) {
  FortyTwo answer;
  TheGreeter.Install(&answer);
  EXPECT_EQ(TheGreeter().Answer(), 42);
  EXPECT_FALSE(Listed("greeter of the test"));
  // Emptied before `answer` goes out of scope, or the slot would keep a dangling pointer.
  TheGreeter.Install(nullptr);
  EXPECT_TRUE(Listed("greeter of the test"));
}

} // namespace
} // namespace tessaly
