/*
 * Drives Tracking through levels, ads and focus changes, then compares what two simulated
 * back-ends, analytics and attribution, recorded. One call may reach both under different names
 * and by different rules. Analytics waits for a dependency check and holds earlier calls until it
 * passes, while attribution does not depend on that check. A level is a pair of calls, start then
 * completed, and Tracking keeps the open level and its foreground time between them. Tests
 * therefore step game time at exact points, because the durations they expect are sums of those
 * steps.
 */
#include "services/Tracking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "persistence/SecureData.h"
#include "persistence/UserData.h"
#include "platform/sdk/SimAnalyticsSdk.h"
#include "services/ZelkFirebaseAnalytic.h"
#include "services/ZelkFirebaseCore.h"
#include "tests/services/ServiceWorld.h"
#include "tests/support/LogCapture.h"

namespace services_test {
namespace {

using Zelk::Tracking;
using Zelk::Core::Data::SecureData;
using List = std::vector<std::string>;

class TrackingTest : public ServiceWorld {
 protected:
  // The services as the program preloads them, with the analytics check answered.
  void Ready(const std::string& settings = "{}") {
    Start(settings);
    Tracking::Instance()->Preload();
    Seconds(0.5);
    ASSERT_TRUE(Zelk::ZelkFirebaseAnalytic::Instance()->IsAvailable());
  }
};

// One level played from start to end. An empty `win` stands for a completion reported with no
// result, and the two "last completed" numbers are the saved marker before and after.
struct LevelCase {
  const char* name;
  int level;
  std::optional<bool> win;
  int lastCompletedBefore;
  List analytics;    // events after the start, in order
  List attribution;
  int lastCompletedAfter;
};

TEST_F(TrackingTest, LevelBookkeepingSendsTheFirstTimeEventsOnlyWhereTheRulesSay) {
  // The rows show where the rules change. Numbered analytics events are sent for level 25 but not
  // for 150. The attribution event is sent for levels 3 and 5 but not for 25, and not again when
  // the marker already stands at 5. A loss leaves the marker alone, and a missing result moves it
  // as a win does.
  const LevelCase cases[] = {
      {"first win of 5", 5, true, 0, {"start_level_5", "zelk_start_level", "win_level_5", "zelk_end_level"},
       {"completed_level_5"}, 5},
      {"5 won again", 5, true, 5, {"start_level_5", "zelk_start_level", "win_level_5", "zelk_end_level"}, {}, 5},
      {"first win of 25", 25, true, 3, {"start_level_25", "zelk_start_level", "win_level_25", "zelk_end_level"}, {}, 25},
      {"150", 150, true, 0, {"zelk_start_level", "zelk_end_level"}, {}, 150},
      {"a loss", 7, false, 0, {"start_level_7", "zelk_start_level", "lose_level_7", "zelk_end_level"}, {}, 0},
      {"no result counts as done", 3, std::nullopt, 0, {"start_level_3", "zelk_start_level", "zelk_end_level"},
       {"completed_level_3"}, 3},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    // For a row with 0 the key is never written, so it also covers a save with no completed level.
    if (c.lastCompletedBefore) SecureData::SetInt(Tracking::LastCompletedLevelKey, c.lastCompletedBefore);
    Tracking::LogLevelStart(c.level);
    Seconds(2);
    Tracking::LogLevelCompleted(c.win);
    EXPECT_EQ(Names("analytics"), c.analytics);
    EXPECT_EQ(Names("attribution"), c.attribution);
    EXPECT_EQ(Tracking::LastCompletedLevel(), c.lastCompletedAfter);
    if (!c.attribution.empty())
      EXPECT_EQ(Event("attribution", c.attribution[0])["values"], (nlohmann::json{{"lv", std::to_string(c.level)}}));
    nlohmann::json end = Event("analytics", "zelk_end_level");
    EXPECT_EQ(Param(end, "id"), (nlohmann::json{{"string", std::to_string(c.level)}}));
    EXPECT_EQ(Param(end, "resume_from_background"), (nlohmann::json{{"string", "0"}}));
    if (c.win) EXPECT_EQ(Param(end, "win"), (nlohmann::json{{"string", *c.win ? "true" : "false"}}));
    else EXPECT_TRUE(Param(end, "win").is_null());
    // Time advances in whole frames, hence a tolerance around the two seconds stepped above.
    EXPECT_NEAR(std::stod(Param(end, "durations")["string"].get<std::string>()), 2.0, 0.02);
    engine.reset();
    // A fresh store, so the marker saved by this row does not decide which events the next one
    // sends.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  }
}

TEST_F(TrackingTest, TheStartCountsAPlayAndReportsIt) {
  Ready();
  Zelk::UserData::SetPlayTimes(6);
  Tracking::LogLevelStart(2);
  // The count is raised before it is reported: 6 is saved, 7 is stored, and the event below
  // carries 7.
  EXPECT_EQ(Zelk::UserData::PlayTimes(), 7u);
  nlohmann::json start = Event("analytics", "zelk_start_level");
  EXPECT_EQ(Param(start, "id"), (nlohmann::json{{"string", "2"}}));
  EXPECT_EQ(Param(start, "play_times"), (nlohmann::json{{"string", "7"}}));
}

TEST_F(TrackingTest, ASecondStartWhileALevelIsOpenIsRefusedAndAnEndWithoutAStartIsIgnored) {
  Ready();
  testing_support::ScopedLogCapture log;
  // No level is open yet, so this end sends nothing.
  Tracking::LogLevelCompleted(true);
  EXPECT_TRUE(Names("analytics").empty());
  Tracking::LogLevelStart(4);
  Tracking::LogLevelStart(5);
  EXPECT_TRUE(log.Contains("User still playing in level 4. You must call 'LogEndLevel' before this."));
  EXPECT_EQ(Names("analytics"), (List{"start_level_4", "zelk_start_level"}));
  // The refused start adds no play: only level 4 is counted, and level 5 leaves no event.
  EXPECT_EQ(Zelk::UserData::PlayTimes(), 1u);
}

TEST_F(TrackingTest, TimeAwayFromTheForegroundIsLeftOutOfTheDurationAndMarksTheResume) {
  // Focus events (a window clicked away), background events (minimised, a phone's home button),
  // and both together: each departure counts once.
  struct Case {
    const char* name;
    // Event kind and value, in sending order. A "focus" value of true means present, while a
    // "pause" value of true means away.
    std::vector<std::pair<const char*, bool>> leave, back;
  } cases[] = {
      {"focus", {{"focus", false}}, {{"focus", true}}},
      {"background", {{"pause", true}}, {{"pause", false}}},
      {"focus then background", {{"focus", false}, {"pause", true}}, {{"pause", false}, {"focus", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    auto send = [&](const std::vector<std::pair<const char*, bool>>& events) {
      for (const auto& [kind, value] : events) {
        if (std::string(kind) == "focus") engine->SendApplicationFocus(value);
        else engine->SendApplicationPause(value);
        // This wait follows each event, including those sent while away. In the combined case 11
        // seconds pass in total, but the clock runs only for the first one and the last 2.5. The
        // wait between leaving the background and regaining focus still counts as away.
        Seconds(2.5);
      }
    };
    Tracking::LogLevelStart(1);
    Seconds(1);
    send(c.leave);
    send(c.back);
    Tracking::LogLevelCompleted(true);
    nlohmann::json end = Event("analytics", "zelk_end_level");
    // One resume even in the combined case, where two events mark the departure and two the
    // return.
    EXPECT_EQ(Param(end, "resume_from_background"), (nlohmann::json{{"string", "1"}}));
    // 1 s before leaving, plus the 2.5 s after the last event of the return.
    EXPECT_NEAR(std::stod(Param(end, "durations")["string"].get<std::string>()), 3.5, 0.05);
    engine.reset();
  }
}

TEST_F(TrackingTest, ALevelEndedWhileAwayCountsOnlyTheTimeBeforeLeaving) {
  Ready();
  Tracking::LogLevelStart(1);
  Seconds(1.5);
  engine->SendApplicationFocus(false);
  Seconds(10);
  // The level ends with no return to the foreground, so the 10 seconds away must already be
  // excluded here, not corrected on coming back.
  Tracking::LogLevelCompleted(true);
  nlohmann::json end = Event("analytics", "zelk_end_level");
  EXPECT_NEAR(std::stod(Param(end, "durations")["string"].get<std::string>()), 1.5, 0.05);
}

TEST_F(TrackingTest, AdRevenueIsReportedInCurrencyUnitsWithUsdForAnEmptyCurrencyOnTheAnalyticsSideOnly) {
  Ready();
  // The first network's revenue arrives in millionths of a unit: 12500 / 1,000,000 = 0.0125. The
  // second network's is already in units, so 0.002 goes through unchanged.
  Tracking::LogAdImpression(Tracking::Mediation::firstNetwork, "admob", "interstitial", "INTERSTITIAL", "EUR", 12500);
  Tracking::LogAdImpression(Tracking::Mediation::secondNetwork, "applovin", "banner", "BANNER", "", 0.002);
  Seconds(0.5);  // the attribution start answers

  std::vector<nlohmann::json> impressions;
  for (const nlohmann::json& l : Record("analytics"))
    if (l.value("event", "") == "ad_impression") impressions.push_back(l);
  ASSERT_EQ(impressions.size(), 2u);
  EXPECT_EQ(impressions[0]["params"], nlohmann::json::parse(R"([
    {"name":"ad_platform","string":"firstNetwork"},{"name":"ad_source","string":"admob"},
    {"name":"ad_unit_name","string":"interstitial"},{"name":"ad_format","string":"INTERSTITIAL"},
    {"name":"currency","string":"EUR"},{"name":"value","double":0.0125}])"));
  EXPECT_EQ(Param(impressions[1], "currency"), (nlohmann::json{{"string", "USD"}}));
  EXPECT_EQ(Param(impressions[1], "value"), (nlohmann::json{{"double", 0.002}}));

  std::vector<nlohmann::json> revenue;
  for (const nlohmann::json& l : Record("attribution"))
    if (l.contains("adRevenue")) revenue.push_back(l["adRevenue"]);
  ASSERT_EQ(revenue.size(), 2u);
  EXPECT_EQ(revenue[0]["mediation"], 1);
  EXPECT_DOUBLE_EQ(revenue[0]["revenue"].get<double>(), 0.0125);
  EXPECT_EQ(revenue[0]["currency"], "EUR");
  EXPECT_EQ(revenue[1]["mediation"], 3);
  // Attribution keeps the currency field empty as given, and the USD fallback appears only among
  // its extra values.
  EXPECT_EQ(revenue[1]["currency"], "");
  EXPECT_EQ(revenue[1]["values"]["currency"], "USD");
}

TEST_F(TrackingTest, AdLifeCycleEventsGoToTheirBackEndsAndTheShowCountStopsAfterTwenty) {
  Ready();
  // The 20th show still has its own numbered event; the 21st adds none, so the list below holds a
  // single such name.
  Tracking::LogAdInterShowCount("home", 20);
  Tracking::LogAdInterShowCount("home", 21);
  Tracking::LogAdInterDisplayed("home");
  Tracking::LogAdRewardEligible("");
  // The ad kind goes into the event names in lower case, so "RewardedVideo" gives "rewardedvideo"
  // on both sides.
  Tracking::LogAdFailedToLoad("RewardedVideo", "no fill");
  Tracking::LogAdFailedToShow("Interstitial", "");
  Seconds(0.5);
  EXPECT_EQ(Names("attribution"), (List{"af_inters_displayed_20_times", "af_inters_displayed",
                                         "af_rewarded_ad_eligible", "af_rewardedvideo_api_failed",
                                         "af_interstitial_display_failed"}));
  EXPECT_EQ(Names("analytics"),
            (List{"ad_inter_show", "ads_reward_click", "ads_rewardedvideo_load_fail", "ads_interstitial_show_fail"}));
  EXPECT_EQ(Event("attribution", "af_inters_displayed_20_times")["values"], (nlohmann::json{{"placement", "home"}}));
  EXPECT_EQ(Event("attribution", "af_rewardedvideo_api_failed")["values"], (nlohmann::json{{"errormsg", "no fill"}}));
  // Empty values leave the parameter out on both sides.
  EXPECT_FALSE(Event("attribution", "af_interstitial_display_failed").contains("values"));
  EXPECT_TRUE(Event("analytics", "ads_reward_click")["params"].empty());
}

TEST_F(TrackingTest, CallsBeforeTheAnalyticsLibraryIsReadyAreSentInOrderOnceItIs) {
  Start(R"({"analytics": {"dependencyCheck": {"delay": 1.0}}})");
  // Preload() is not called here. The three calls are made at time zero, with the check due to
  // pass after 1 second.
  Tracking::SetUserProperty("skin_own", "plane_2");
  Tracking::LogButtonClick("btn_add_year", "home");
  Tracking::LogGamePlay(true);
  // Looks at 0.9 seconds, just before the check answers, and then at 1.2, just after. In between
  // nothing may be sent, and afterwards the calls come out in the order they were made.
  Seconds(0.9);
  EXPECT_TRUE(Record("analytics").empty());
  Seconds(0.3);
  EXPECT_EQ(Names("analytics"), (List{"property:skin_own=plane_2", "btn_add_year", "start_game"}));
  EXPECT_EQ(Param(Event("analytics", "btn_add_year"), "placement"), (nlohmann::json{{"string", "home"}}));
  // Nothing reached the library too early and got lost there.
  EXPECT_EQ(host->Get<platform::SimAnalyticsSdk>().dropped(), 0);
}

TEST_F(TrackingTest, AFailedDependencyCheckIsNamedOnceAndNothingEverReachesAnalytics) {
  testing_support::ScopedLogCapture log;
  Start(R"({"analytics": {"dependencyCheck": {"delay": 0.2, "fail": "always"}, "failedStatus": 4}})");
  Tracking::Instance()->Preload();
  // One call is made before the check has failed and two after it, so both waiting and later calls
  // are shown to stay out of analytics.
  Tracking::LogGamePlay(true);
  Seconds(1);
  Tracking::LogLevelStart(1);
  Tracking::LogLevelCompleted(true);
  Seconds(1);
  EXPECT_TRUE(Record("analytics").empty());
  // Attribution still gets its events, since the failed check concerns analytics alone.
  EXPECT_EQ(Names("attribution"), (List{"start_game", "completed_level_1"}));
  int named = 0;
  // Counts the error lines that name the status, so other errors do not matter but a repeated one
  // would.
  for (const std::string& e : log.errors()) named += e.find("UnavailablePermission") != std::string::npos;
  EXPECT_EQ(named, 1);
  EXPECT_FALSE(Zelk::ZelkFirebaseCore::Instance()->Available());
}

TEST_F(TrackingTest, MissingOrBrokenAttributionSettingsAreOneLineAndNothingIsSentThere) {
  struct Case {
    const char* asset;  // nullptr: no asset
    const char* line;
  } cases[] = {
      {nullptr, "[AppsFlyer] Cannot load setting from resources path: AppsFlyerSettings/AppsFlyerSettings"},
      {"{\"devKey\": ", "AppsFlyerSettings/AppsFlyerSettings.json: malformed JSON"},
      {R"({"devKey": 42})", "AppsFlyerSettings/AppsFlyerSettings.json: devKey: expected a text"},
  };
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "skyvolt-attribution-settings";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Emptied for each row, or the broken asset of one row would still be there for the next.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "AppsFlyerSettings");
    if (c.asset) std::ofstream(root / "AppsFlyerSettings" / "AppsFlyerSettings.json") << c.asset;
    platform::Resources::SetRoot(root.string());
    // In place before Ready(), so an error from loading the settings falls inside the capture.
    testing_support::ScopedLogCapture log;
    Ready();
    Tracking::LogGamePlay(false);
    Seconds(1);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(c.line), std::string::npos) << log.errors()[0];
    EXPECT_TRUE(Record("attribution").empty());
    // Passing false to LogGamePlay gives "clear_game", where true gives "start_game". Its arrival
    // shows that the broken attribution settings do not hold up analytics.
    EXPECT_EQ(Names("analytics"), (List{"clear_game"}));
    engine.reset();
  }
  // ServiceWorld's TearDown removes only its own data folder, so this one is deleted here.
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace services_test
