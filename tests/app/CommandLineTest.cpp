/*
 * Checks how a list of words becomes an options record or an error. Each test calls the parser
 * directly and looks at the optional error before the options, since the options are of interest
 * only when no error is set. Refusals must fit on one line and name the flag or value at fault.
 * The save command is covered apart, because its own words are collected in order while the
 * program's flags around them are still read as flags.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using skyvolt_app::ParseCommandLine;

// The screenshot path is accepted here because --frames is given too; on its own it is refused, as
// the rejection cases show.
TEST(CommandLine, ReadsEveryFlag) {
  auto r = ParseCommandLine({"--headless", "--frames", "600", "--seed", "42", "--data-dir", "/tmp/x", "--resources",
                             "res", "--network", "offline", "--cheats", "--log", "--screenshot", "a.png", "--level", "12"});
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 600);
  EXPECT_EQ(r.options.seed, 42u);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.resourcesDir, "res");
  EXPECT_EQ(r.options.network, "offline");
  EXPECT_TRUE(r.options.cheats);
  EXPECT_TRUE(r.options.log);
  EXPECT_EQ(r.options.screenshot, "a.png");
  EXPECT_EQ(r.options.level, 12);
}

TEST(CommandLine, ReadsThePhoneFlags) {
  // Two numbers are top and bottom, so "120,40" leaves left and right at 0.
  auto two = ParseCommandLine({"--gles", "--safe-area", "120,40"});
  ASSERT_FALSE(two.error) << *two.error;
  EXPECT_TRUE(two.options.gles);
  EXPECT_TRUE(two.options.safeAreaGiven);
  EXPECT_EQ(two.options.safeTop, 120);
  EXPECT_EQ(two.options.safeBottom, 40);
  EXPECT_EQ(two.options.safeLeft, 0);
  EXPECT_EQ(two.options.safeRight, 0);
  // Four numbers run top, bottom, left, right: "0,0,30,44" gives left 30 and right 44.
  auto four = ParseCommandLine({"--safe-area", "0,0,30,44"});
  ASSERT_FALSE(four.error) << *four.error;
  EXPECT_EQ(four.options.safeLeft, 30);
  EXPECT_EQ(four.options.safeRight, 44);
  EXPECT_FALSE(four.options.gles);
}

// The expected text is the flag when a value is missing or flags conflict, and mostly the value
// itself when that cannot be read. A screenshot without a frame count must point to --frames, the
// flag that would make it work.
TEST(CommandLine, RejectsBadInputWithOneLine) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "ten"},
      {{"--frames", "-3"}, "-3"},
      {{"--seed", "1.5"}, "1.5"},
      {{"--network", "wifi"}, "wifi"},
      {{"--screenshot", "a.png"}, "--frames"},
      {{"--data-dir", "--headless"}, "--data-dir"},
      {{"save"}, "save"},
      {{"--dump-level", "0"}, "0"},
      {{"--dump-level", "x"}, "x"},
      {{"--level", "0"}, "--level"},
      {{"--career"}, "--career needs --autoplay"},
      {{"--gles", "--headless"}, "--headless"},
      {{"--safe-area", "80"}, "80"},
      {{"--safe-area", "80,40,10"}, "80,40,10"},
      {{"--safe-area", "80,-4"}, "80,-4"},
      {{"--safe-area", "80,,4,4"}, "80,,4,4"},
      {{"--safe-area", "top,bottom"}, "top,bottom"},
  };
  for (const Case& c : cases) {
    auto r = ParseCommandLine(c.args);
    ASSERT_TRUE(r.error) << c.args[0];
    EXPECT_NE(r.error->find(c.mentions), std::string::npos) << *r.error;
    EXPECT_EQ(r.error->find('\n'), std::string::npos) << *r.error;
  }
}

TEST(CommandLine, SaveCommandKeepsItsWordsAndFlags) {
  auto r = ParseCommandLine({"save", "set", "Cash", "int", "50", "--data-dir", "d"});
  ASSERT_FALSE(r.error) << *r.error;
  EXPECT_TRUE(r.options.saveCommand);
  EXPECT_EQ(r.options.saveArgs, (std::vector<std::string>{"set", "Cash", "int", "50"}));
  EXPECT_EQ(r.options.dataDir, "d");

  // The word after the type is the value even when it begins with dashes, so "--x" is stored,
  // while --data-dir after it is still taken as a flag.
  auto dashed = ParseCommandLine({"save", "set", "Name", "string", "--x", "--data-dir", "d"});
  ASSERT_FALSE(dashed.error) << *dashed.error;
  EXPECT_EQ(dashed.options.saveArgs, (std::vector<std::string>{"set", "Name", "string", "--x"}));
}
