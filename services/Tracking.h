// Tracking: the game's one analytics interface. It names every event, sends it to the analytics
// back-end (ZelkFirebaseAnalytic), the attribution back-end (ZelkAppsFlyerAnalytic) or both, keeps
// the bookkeeping of the level being played, and builds the ad-revenue report. Kept across scenes;
// every operation is static and creates the service when needed. Main thread only.
//
//   Zelk::Tracking::LogLevelStart(UserData::CurrentLevel());
//   Zelk::Tracking::LogButtonClick("btn_add_fire_rate");
//   Zelk::Tracking::LogLevelCompleted(true);
//
// Level bookkeeping (what callers may rely on):
// - LogLevelStart(lv): refused with an error line while a level is open. Else "start_level_<lv>"
//   (lv < 100, analytics) and "zelk_start_level" with "id" and "play_times" (analytics); the start
//   adds 1 to UserData::PlayTimes.
// - LogLevelCompleted(win): nothing while no level is open. A win (or no result) above the stored
//   "last_completed_level" (secure store, only ever raised) sends "completed_level_<lv>" with "lv"
//   to attribution when lv <= 20 and stores lv. "win_level_<lv>"/"lose_level_<lv>" (lv <= 99, result
//   given, analytics). Then "zelk_end_level" with "win", "id", "resume_from_background" (1 when the
//   app left the foreground during the level) and "durations" (seconds of game time in the
//   foreground).
// - Focus: leaving the foreground (losing focus, or going to the background) while a level is open
//   banks the time played so far; coming back (focused and not in the background) restarts the
//   clock. Events that do not change whether the app is away (focus lost, then paused) change
//   nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/SingletonBehaviourDontDestroy.h"
#include "services/Mediation.h"
#include "services/ParameterBuilder.h"

namespace Zelk {

class Tracking : public SingletonBehaviourDontDestroy<Tracking> {
 public:
  using ParameterBuilder = Api::Analytics::ParameterBuilder;
  using Mediation = Api::Ads::Mediation;

  // Which back-ends receive an event.
  enum class Service : int32_t { All = 0, AnalyticsOnly = 1, SocialOnly = 2, AttributionOnly = 3 };

  static constexpr const char* LastCompletedLevelKey = "last_completed_level";

  // Creates both back-end wrappers.
  void Preload() override;

  static void LogEvent(const std::string& eventName, const ParameterBuilder& builder, Service service = Service::All);
  // The pair counts only when both texts are non-empty.
  static void LogEvent(const std::string& eventName, const std::string& eventParam = "",
                       const std::string& paramValue = "", Service service = Service::All);
  static void SetUserProperty(const std::string& name, const std::string& value);

  static void LogLevelStart(int lv);
  static void LogLevelCompleted(std::optional<bool> win = std::nullopt);
  static void LogZelkStartLevel(const std::string& levelId, std::optional<ParameterBuilder> extraParams = std::nullopt,
                                Service service = Service::AnalyticsOnly);
  static void LogZelkEndLevel(std::optional<ParameterBuilder> extraParams = std::nullopt,
                              Service service = Service::AnalyticsOnly);

  // The button name is the event; "placement" is added when not empty. Analytics only.
  static void LogButtonClick(const std::string& buttonName, const std::string& placement = "");
  // "start_game" (true) or "clear_game" (false), both back-ends.
  static void LogGamePlay(bool startGame);

  // Ad life cycle (attribution first, then analytics).
  static void LogAdRewardEligible(const std::string& placement);
  static void LogAdRewardAvailable();
  static void LogAdRewardDisplayed(const std::string& placement);
  static void LogAdRewardCompleted(const std::string& placement);
  static void LogAdInterEligible(const std::string& placement);
  static void LogAdInterAvailable();
  static void LogAdInterDisplayed(const std::string& placement);
  // Only for count <= 20: "af_inters_displayed_<count>_times" with "placement" (attribution).
  static void LogAdInterShowCount(const std::string& placement, int count);
  static void LogAdAOAAvailable();
  static void LogAdAOADisplayed();
  static void LogAdNativeAvailable();
  static void LogAdNativeDisplayed();
  // adType as the adapters name it ("Interstitial", "RewardedVideo"...); it is sent in lower case.
  static void LogAdFailedToLoad(const std::string& adType, const std::string& err);
  static void LogAdFailedToShow(const std::string& adType, const std::string& err);
  // Paid impression: revenue in micro-units for the first network, currency units otherwise; an
  // empty currency is reported to analytics as "USD" and passed on empty to attribution.
  static void LogAdImpression(Mediation mediation, const std::string& adNetwork, const std::string& adUnitName,
                              const std::string& adType, const std::string& currency, double revenue);

  // The open level, for tests and the debug panel.
  bool IsPlayingInLevel() const { return isPlayingInLevel; }
  const std::string& CurrentLevelId() const { return currentLevelId; }
  static int LastCompletedLevel();

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  static float Now();
  void AwayChanged(bool wasAway);
  bool Away() const { return !hasFocus || paused; }

  bool isPlayingInLevel = false;
  int currentLevelIndex = 0;
  std::string currentLevelId;
  float levelStartTime = 0;  // game time, seconds
  float levelDuration = 0;   // seconds in the foreground banked so far
  bool hasFocus = true;
  bool paused = false;
};

}  // namespace Zelk
