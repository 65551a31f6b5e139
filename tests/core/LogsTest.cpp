/*
 * Checks that plain log lines obey a global switch while error lines ignore it, that the
 * configuration switches start off, and that type keys give short names and stable ids. The switch
 * is process-wide, so the log test restores it through a guard and reads the printed lines from a
 * capture object.
 */
#include "core/Logs.h"

#include <gtest/gtest.h>

#include "core/TypeKey.h"
#include "core/ZelkConfig.h"
#include "tests/support/LogCapture.h"

namespace {

using Zelk::Logs;
using Zelk::ZelkConfig;

// Reads the switch when built and writes it back on scope exit, so later tests see the old value
// however this one ends.
struct LogEnableGuard {
  bool saved = ZelkConfig::LogEnable.load();
  ~LogEnableGuard() { ZelkConfig::LogEnable = saved; }
};

TEST(Logs, InformationFollowsLogEnableErrorsAlwaysPrint) {
  LogEnableGuard guard;
  testing_support::ScopedLogCapture capture;

  ZelkConfig::LogEnable = false;
  Logs::Log("hidden line");
  Logs::LogError("error while off");
  ZelkConfig::LogEnable = true;
  Logs::Log("shown line");
  Logs::LogError("error while on");

  EXPECT_FALSE(capture.Contains("hidden line"));
  EXPECT_TRUE(capture.Contains("shown line"));
  EXPECT_EQ(capture.errors(), (std::vector<std::string>{"error while off", "error while on"}));
}

TEST(ZelkConfig, SwitchesStartOffAndDesktopIsNoPhone) {
  EXPECT_FALSE(ZelkConfig::CheatEnable.load());
  EXPECT_FALSE(ZelkConfig::IsEditor());
#if !defined(__ANDROID__)
  EXPECT_FALSE(ZelkConfig::IsAndroid());
#endif
  EXPECT_FALSE(ZelkConfig::IsIOS());
}

namespace outer::inner {
struct Plain {};
template <class T>
struct Box {};
}  // namespace outer::inner

TEST(TypeKey, SimpleNamesDropNamespacesButNotTemplateArguments) {
  EXPECT_EQ(Zelk::TypeKey::Name<outer::inner::Plain>(), "Plain");
  std::string_view box = Zelk::TypeKey::Name<outer::inner::Box<outer::inner::Plain>>();
  EXPECT_TRUE(box.starts_with("Box<")) << box;
  // Only the two ends are compared, because compilers spell the unnamed namespace between them
  // differently.
  EXPECT_TRUE(box.ends_with("::outer::inner::Plain>")) << box;
  EXPECT_EQ(Zelk::TypeKey::Name<int>(), "int");
}

TEST(TypeKey, IdsAreStablePerTypeAndNamed) {
  uint32_t a = Zelk::TypeKey::Id<outer::inner::Plain>();
  uint32_t b = Zelk::TypeKey::Id<outer::inner::Box<int>>();
  EXPECT_NE(a, b);
  EXPECT_EQ(a, Zelk::TypeKey::Id<outer::inner::Plain>());
  EXPECT_EQ(Zelk::TypeKey::NameOf(a), "Plain");
  // An id that no type here has received gives an empty name, not a failure.
  EXPECT_EQ(Zelk::TypeKey::NameOf(1u << 30), "");
}

}  // namespace
