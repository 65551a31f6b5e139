/*
 * Exercises static helpers for ordinals, text formatting and emptying a transform. The first two
 * are plain calls checked against expected texts; clearing needs a PanelWorld, because the
 * children go when a frame is stepped and not within the call.
 */
#include "screens/panels/StaticUtils.h"

#include <gtest/gtest.h>

#include "tests/panels/PanelWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using Brinehold::Skyvolt::StaticUtils;

// Endings 11, 12 and 13 take th at any size (111, 1013), ahead of the last-digit rule behind 21st
// and 101st. Zero and the negative inputs take th whatever their last digit.
TEST(StaticUtils, Ordinal) {
  struct Case {
    long long number;
    const char* expected;
  } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},  {12, "12th"},
               {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {100, "100th"}, {101, "101st"},
               {111, "111th"}, {112, "112th"}, {1013, "1013th"}, {0, "0th"},   {-1, "-1th"},  {-22, "-22th"}};
  for (const Case& c : cases) EXPECT_EQ(StaticUtils::Ordinal(c.number), c.expected) << c.number;
}

TEST(StaticUtils, SafeFormatFillsTheValuesOrGivesTheKeyBackWithAnErrorLine) {
  EXPECT_EQ(StaticUtils::SafeFormat("Level {0}", 3), "Level 3");
  EXPECT_EQ(StaticUtils::SafeFormat("{1} of {0}", 10, "2nd"), "2nd of 10");
  EXPECT_EQ(StaticUtils::SafeFormat("${0}", 1500), "$1500");
  // With 3 as the only value, these ask for a second value, leave a brace open and use a letter as
  // the index.
  for (const char* broken : {"Level {1}", "Level {0", "Level {x}"}) {
    testing_support::ScopedLogCapture log;
    EXPECT_EQ(StaticUtils::SafeFormat(broken, 3), broken);
    ASSERT_EQ(log.errors().size(), 1u) << broken;
    EXPECT_NE(log.errors()[0].find(broken), std::string::npos) << log.errors()[0];
  }
}

TEST(StaticUtils, ClearDestroysEveryChildAtTheEndOfTheFrame) {
  panels_test::PanelWorld w;
  platform::GameObject* list = w.Widget("List", {100, 100});
  // B is switched off, so a pass over active children alone would leave it behind.
  for (const char* name : {"A", "B", "C"}) w.Widget(name, {10, 10}, list)->SetActive(std::string(name) != "B");
  platform::Handle<platform::GameObject> grandchild = w.Widget("Deep", {1, 1}, &list->transform().GetChild(0)->gameObject());
  EXPECT_EQ(&StaticUtils::Clear(list->transform()), &list->transform());
  EXPECT_EQ(list->transform().childCount(), 3u) << "still there until the end of the frame";
  w.Frames(1);
  EXPECT_EQ(list->transform().childCount(), 0u) << "inactive children go too";
  EXPECT_FALSE(grandchild);
  EXPECT_TRUE(list->activeSelf());
}

}  // namespace
