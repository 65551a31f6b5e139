/*
 * Checks how ParameterBuilder collects named values of mixed types, writes them as text, and is
 * turned into analytics parameters.
 */
#include "services/ParameterBuilder.h"

#include <gtest/gtest.h>

#include "services/ZelkFirebaseAnalytic.h"

namespace {

using Zelk::Api::Analytics::ParameterBuilder;

TEST(ParameterBuilder, KeepsTheFirstValueOfANameAndTheOrderOfAdding) {
  ParameterBuilder b = ParameterBuilder::Create("id", "3");
  // The second "id" is dropped, so 3 stays and 9 appears nowhere. The other names keep the order
  // in which they were added.
  b.Add("play_times", uint64_t(7)).Add("id", "9").Add("win", true).Add("value", 0.0125).Add("durations", 2.5f);
  EXPECT_EQ(b.ToString(), "(id=3), (play_times=7), (win=true), (value=0.0125), (durations=2.5)");
  EXPECT_EQ(b.BuildDictString(), (std::map<std::string, std::string>{
                                     {"id", "3"}, {"play_times", "7"}, {"win", "true"}, {"value", "0.0125"}, {"durations", "2.5"}}));
  EXPECT_EQ(ParameterBuilder::Create().ToString(), "");
}

TEST(ParameterBuilder, OnlyDoublesAndSigned64BitIntegersKeepTheirTypeForAnalytics) {
  ParameterBuilder b = ParameterBuilder::Create("d", 1.5);
  b.Add("l", int64_t(-4)).Add("i", int32_t(5)).Add("u", uint64_t(6)).Add("f", 0.25f).Add("b", false).Add("s", "x");
  // Added after "d", these land at indexes 1 to 6. Only "l" stays a number among them; the 32-bit
  // 5 and the unsigned 6 become text.
  std::vector<platform::AnalyticsParameter> p = Zelk::ZelkFirebaseAnalytic::ToParameters(b);
  ASSERT_EQ(p.size(), 7u);
  // std::get throws when the variant holds another type, so these lines check the type as well as
  // the value.
  EXPECT_EQ(std::get<double>(p[0].value), 1.5);
  EXPECT_EQ(std::get<int64_t>(p[1].value), -4);
  const char* texts[] = {"5", "6", "0.25", "false", "x"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(std::get<std::string>(p[2 + i].value), texts[i]) << p[2 + i].name;
}

}  // namespace
