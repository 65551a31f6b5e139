/*
 * Checks how published values and registered defaults reach the game through RemoteConfig's direct
 * and callback getters. A value starts as text or a number in a publisher file, is fetched after
 * Preload(), and is then read as the kind the getter asks for. Until the fetch ends, direct
 * getters give the defaults and callbacks wait. A failed fetch still ends the wait, with the
 * defaults, whereas a failed analytics check leaves the callbacks unanswered. Game time moves only
 * when a test steps it, so defaults and callbacks set up right after Preload() still come before
 * the fetch ends.
 */
#include "services/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/sdk/SimRemoteConfigSdk.h"
#include "services/ParseRemoteData.h"
#include "tests/services/ServiceWorld.h"
#include "tests/support/LogCapture.h"

namespace services_test {
namespace {

using Zelk::RemoteConfig;

class RemoteConfigTest : public ServiceWorld {
 protected:
  // An engine whose data folder holds `publisher` as remote-config.json (none when empty).
  void StartWith(const std::string& publisher, const std::string& settings = "{}") {
    // The order is fixed: Start() empties the data folder, so the file is written after it, and
    // Preload() comes last so that the fetch finds the file.
    Start(settings, true);
    if (!publisher.empty()) std::ofstream(dataDir + "/remote-config.json") << publisher;
    RemoteConfig::Instance()->Preload();
  }
};

TEST(ParseRemoteData, EachFormParsesOnlyWhenTheWholeTextIsOfThatKind) {
  // A text can be valid as one kind and not another, and a kind that fails reads as false or zero.
  // "1" is a number but not true, "3.0" and "1e3" are real but not whole, and " 7 " passes despite
  // its spaces. Twenty nines exceed the signed 64-bit range, so the whole value is 0 while the
  // double rounds to 1e20.
  struct Case {
    const char* text;
    bool boolean;
    int64_t whole;
    double real;
  } cases[] = {
      {"true", true, 0, 0},   {"FALSE", false, 0, 0}, {"1", false, 1, 1},       {"3.0", false, 0, 3.0},
      {"-42", false, -42, -42}, {" 7 ", false, 7, 7},  {"12abc", false, 0, 0},  {"", false, 0, 0},
      {"nan", false, 0, 0},   {"1e3", false, 0, 1000}, {"99999999999999999999", false, 0, 1e20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Zelk::ParseRemoteData d{std::string(c.text)};
    EXPECT_EQ(d.stringValue, c.text);
    EXPECT_EQ(d.booleanValue, c.boolean);
    EXPECT_EQ(d.longValue, c.whole);
    EXPECT_DOUBLE_EQ(d.doubleValue, c.real);
  }
}

TEST_F(RemoteConfigTest, ValuesReachGettersRegisteredBeforeAndAfterTheFetch) {
  // The rating location is published as the text "4" and still reads as the whole number 4 below.
  StartWith(R"({"level_show_inter": 5, "ad_inter_resume": true, "rating_location": "4"})");
  RemoteConfig::AddDefault("level_show_inter", 3);
  std::optional<int64_t> early, late;
  std::optional<bool> resume;
  RemoteConfig::GetLongAsync("level_show_inter", [&](int64_t v) { early = v; });
  RemoteConfig::GetBoolAsync("ad_inter_resume", [&](bool v) { resume = v; });
  EXPECT_EQ(RemoteConfig::GetLong("level_show_inter"), 3) << "the default until the fetch ends";
  Seconds(0.4);
  EXPECT_FALSE(early) << "no answer before the fetch ends";
  Seconds(0.6);
  ASSERT_TRUE(RemoteConfig::Available());
  // Callbacks are answered in frames, not at the moment the service becomes available, so a few
  // more are stepped before looking.
  Frames(3);
  EXPECT_EQ(early, 5);
  EXPECT_EQ(resume, true);

  RemoteConfig::GetLongAsync("rating_location", [&](int64_t v) { late = v; });
  EXPECT_FALSE(late) << "never answered inside the call";
  Frames(1);
  EXPECT_EQ(late, 4);
  EXPECT_EQ(RemoteConfig::GetLong("banner_first_delay"), 0) << "no value and no default";
}

TEST_F(RemoteConfigTest, AFailedFetchStillMakesTheServiceAvailableWithTheDefaults) {
  testing_support::ScopedLogCapture log;
  // The file offers 9, but with the fetch failing that value never arrives, and the expected 3 can
  // only be the first default.
  StartWith(R"({"level_show_inter": 9})", R"({"remoteConfig": {"fetch": {"delay": 0.3, "fail": "always"}}})");
  RemoteConfig::AddDefault("level_show_inter", 3);
  RemoteConfig::AddDefault("level_show_inter", 8);  // the first registration wins
  RemoteConfig::AddDefault("ad_log_enable", true);
  std::optional<int64_t> got;
  std::optional<bool> logs, collapsible;
  RemoteConfig::GetLongAsync("level_show_inter", [&](int64_t v) { got = v; });
  RemoteConfig::GetBoolAsync("ad_log_enable", [&](bool v) { logs = v; });
  RemoteConfig::GetBoolAsync("banner_collapsible", [&](bool v) { collapsible = v; });
  Seconds(1.5);
  EXPECT_TRUE(RemoteConfig::Available());
  EXPECT_EQ(got, 3);
  EXPECT_EQ(logs, true);
  // This key was given no default, so its callback is still answered, with false.
  EXPECT_EQ(collapsible, false);
}

TEST_F(RemoteConfigTest, RemoteTextsAreReadAsTheGettersKindAllows) {
  StartWith(R"({"rating_popup": "1", "ad_aoa_capping": 3.0, "ad_inter_capping": 45, "ad_test_enable": "True"})");
  Seconds(1);
  ASSERT_TRUE(RemoteConfig::Available());
  // The text "1" is no boolean, so it reads as false. In the same way 3.0 below gives 0 as a long
  // and 3.0 as a double.
  EXPECT_FALSE(RemoteConfig::GetBool("rating_popup"));
  EXPECT_EQ(RemoteConfig::GetLong("ad_aoa_capping"), 0);
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("ad_aoa_capping"), 3.0);
  EXPECT_EQ(RemoteConfig::GetLong("ad_inter_capping", "ads"), 45);
  EXPECT_TRUE(RemoteConfig::GetBool("ad_test_enable"));
}

TEST_F(RemoteConfigTest, DefaultsOfAnotherKindReadAsZeroBeforeTheFetch) {
  StartWith("");
  // Before the fetch a default keeps the kind it was registered with. An int reads as a long or as
  // text but not as a bool, and the 0.5 reads as 0 when asked for as a long.
  RemoteConfig::AddDefault("a_long", int64_t(7));
  RemoteConfig::AddDefault("an_int", 6);
  RemoteConfig::AddDefault("a_float", 0.5f);
  RemoteConfig::AddDefault("a_text", "hello");
  EXPECT_EQ(RemoteConfig::GetLong("a_long"), 7);
  EXPECT_EQ(RemoteConfig::GetLong("an_int"), 6);
  EXPECT_EQ(RemoteConfig::GetLong("a_float"), 0);
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("a_float"), 0.5);
  EXPECT_FALSE(RemoteConfig::GetBool("an_int"));
  EXPECT_EQ(RemoteConfig::GetString("an_int"), "6");
  EXPECT_EQ(RemoteConfig::GetString("a_text"), "hello");
  Seconds(1);
  // After the fetch the defaults are the service's, as text.
  EXPECT_DOUBLE_EQ(RemoteConfig::GetDouble("a_float"), 0.5);
  EXPECT_EQ(RemoteConfig::GetString("a_text"), "hello");
  EXPECT_EQ(RemoteConfig::GetLong("an_int"), 6);
}

TEST_F(RemoteConfigTest, BadPublisherInputIsOneLineAndTheGameGoesOnWithItsDefaults) {
  // Two files are unreadable as a whole, one has a value of the wrong shape, and one a key with an
  // extra "s". In each case the default of 3 is what the callback receives.
  struct Case {
    const char* file;
    const char* expectedLine;
  } cases[] = {
      {"{ \"level_show_inter\": ", "not valid JSON"},
      {"[1, 2]", "expected a JSON object"},
      {R"({"level_show_inter": {"value": 5}})", "level_show_inter: expected a bool, a number or a text"},
      {R"({"level_show_inters": 5})", "The remote key \"level_show_inters\" is not one the game reads; ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Made before StartWith(), so an error logged while the file is being read is counted too.
    testing_support::ScopedLogCapture log;
    StartWith(c.file);
    RemoteConfig::AddDefault("level_show_inter", 3);
    std::optional<int64_t> got;
    RemoteConfig::GetLongAsync("level_show_inter", [&](int64_t v) { got = v; });
    Seconds(1);
    EXPECT_EQ(got, 3);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(c.expectedLine), std::string::npos) << log.errors()[0];
    // The engine ends before the folder its SDKs use is deleted, and the next row begins with
    // neither.
    engine.reset();
    std::filesystem::remove_all(dataDir);
  }
}

TEST_F(RemoteConfigTest, WithoutAUsableAnalyticsLibraryNothingIsAnswered) {
  StartWith(R"({"level_show_inter": 5})", R"({"analytics": {"dependencyCheck": {"fail": "always"}}})");
  RemoteConfig::AddDefault("level_show_inter", 3);
  bool answered = false;
  RemoteConfig::GetLongAsync("level_show_inter", [&](int64_t) { answered = true; });
  // Three times the second that a normal fetch needs in the tests above, so silence here is not
  // just a slow answer.
  Seconds(3);
  EXPECT_FALSE(answered);
  EXPECT_FALSE(RemoteConfig::Available());
  EXPECT_EQ(RemoteConfig::GetLong("level_show_inter"), 3);
}

TEST_F(RemoteConfigTest, TheProgramsPublisherFileTakesThePlaceOfTheDataFolders) {
  Start("{}", true);
  // Both files set the same key to different values, so the result tells which was read: 2 from
  // the data folder, 6 from the program's file. The path is set before Preload() starts the fetch.
  std::ofstream(dataDir + "/remote-config.json") << R"({"rating_location": 2})";
  const std::string other = dataDir + "/other.json";
  std::ofstream(other) << R"({"rating_location": 6})";
  host->Get<platform::SimRemoteConfigSdk>().SetPublisherFile(other);
  RemoteConfig::Instance()->Preload();
  Seconds(1);
  EXPECT_EQ(RemoteConfig::GetLong("rating_location"), 6);
}

}  // namespace
}  // namespace services_test
