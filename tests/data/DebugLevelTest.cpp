/*
 * Checks how typed text becomes a stored debug level, and what the button does with and without a
 * panel. Apply takes the text plus two callbacks, so the tests can record the stored value and the
 * call order without real storage or a real reload.
 */
#include "data/DebugLevel.h"

#include <gtest/gtest.h>

#include "data/DebugLevelButton.h"
#include "tests/support/LogCapture.h"

namespace Brinehold::Skyvolt {
namespace {

// Spaces around the number and one leading sign are accepted, but the whole text must be an
// integer: "7a" and "3.5" call neither callback.
TEST(DebugLevel, ApplyStoresTheClampedLevelThenReloads) {
  struct Case {
    const char* text;
    std::optional<int> stored;
  } cases[] = {
      {"25", 20},  {"20", 20}, {"-3", 0},   {"0", 0},    {"7", 7},          {" 12 ", 12},
      {"+5", 5},   {"abc", {}}, {"7a", {}}, {"3.5", {}}, {"", {}},           {"  ", {}},
      {"--1", {}}, {"+-1", {}}, {"0x10", {}}, {"99999999999", {}},  // past 32 bits
      {"-2147483648", 0},
  };
  DebugLevel picker;  // levelMax 20
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> calls;
    std::optional<int> stored;
    auto result = picker.Apply(
        c.text,
        [&](int level) {
          calls.push_back("set");
          stored = level;
        },
        [&] { calls.push_back("reload"); });
    EXPECT_EQ(result, c.stored);
    EXPECT_EQ(stored, c.stored);
    if (c.stored)
      EXPECT_EQ(calls, (std::vector<std::string>{"set", "reload"}));
    else
      EXPECT_TRUE(calls.empty());
  }
}

TEST(DebugLevel, ClampAppliesTheUpperBoundFirst) {
  DebugLevel picker;
  picker.levelMax = -5;  // a broken setting still never stores a negative level
  // The upper bound turns 3 into -5, then the lower bound lifts it to 0; the reverse order would
  // end at -5.
  EXPECT_EQ(picker.ClampLevel(3), 0);
  picker.levelMax = 50;
  EXPECT_EQ(picker.ClampLevel(49), 49);
  EXPECT_EQ(picker.ClampLevel(51), 50);
}

TEST(DebugLevelButton, EnableUIShowsThePanelOrLogsWithoutOne) {
  DebugLevelButton button;
  {
    testing_support::ScopedLogCapture log;
    button.EnableUI();
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"This not exist debug level UI to enable"}));
  }
  int shown = 0;
  button.debugLevelUI = [&] { ++shown; };
  // The first capture ended with its block, so this one sees only the second call.
  testing_support::ScopedLogCapture log;
  button.EnableUI();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace Brinehold::Skyvolt
