/*
 * Turns game moments into named events and passes each to one or both back-ends according to its
 * Service value. Level events share one record of the open level: a start fills it, focus and
 * pause changes move time from the running clock into the banked duration, and the end reads it
 * and closes the level. The end must therefore follow a start, and a second start is refused until
 * then. Ad events mostly pass through one helper that holds a separate name for each back-end. Ad
 * revenue skips LogEvent and goes to the back-ends' own revenue calls.
 */
#include "services/Tracking.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "core/Logs.h"
#include "persistence/SecureData.h"
#include "persistence/UserData.h"
#include "platform/engine/Time.h"
#include "services/ZelkAppsFlyerAnalytic.h"
#include "services/ZelkFirebaseAnalytic.h"

namespace Zelk {
namespace {

using Core::Data::SecureData;

// SocialOnly matches neither this test nor the next one, so an event sent with it reaches no
// back-end.
bool ToAnalytics(Tracking::Service s) { return s == Tracking::Service::All || s == Tracking::Service::AnalyticsOnly; }
bool ToAttribution(Tracking::Service s) {
  return s == Tracking::Service::All || s == Tracking::Service::AttributionOnly;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// An ad event: attribution first, then analytics; "" for a side means no event there. The one
// string parameter is left out when its value is empty.
void AdEvent(const std::string& attribution, const std::string& analytics, const std::string& param = "",
             const std::string& value = "") {
  // An empty value needs no test here: LogEvent drops the pair itself and sends the bare event.
  if (!attribution.empty()) Tracking::LogEvent(attribution, param, value, Tracking::Service::AttributionOnly);
  if (!analytics.empty()) Tracking::LogEvent(analytics, param, value, Tracking::Service::AnalyticsOnly);
}

}  // namespace

void Tracking::Preload() {
  ZelkFirebaseAnalytic::Instance();
  ZelkAppsFlyerAnalytic::Instance();
}

float Tracking::Now() { return platform::Time::time(); }

void Tracking::LogEvent(const std::string& eventName, const ParameterBuilder& builder, Service service) {
  if (ToAnalytics(service)) ZelkFirebaseAnalytic::LogEvent(eventName, builder);
  if (ToAttribution(service)) ZelkAppsFlyerAnalytic::LogEvent(eventName, builder);
}

void Tracking::LogEvent(const std::string& eventName, const std::string& eventParam, const std::string& paramValue,
                        Service service) {
  // Half a pair counts as none: a button click with an empty placement goes out under the button's
  // name with no parameter.
  const bool pair = !eventParam.empty() && !paramValue.empty();
  if (ToAnalytics(service)) {
    if (pair) ZelkFirebaseAnalytic::LogEvent(eventName, eventParam, paramValue);
    else ZelkFirebaseAnalytic::LogEvent(eventName, std::vector<platform::AnalyticsParameter>{});
  }
  if (ToAttribution(service)) {
    if (pair) ZelkAppsFlyerAnalytic::LogEvent(eventName, eventParam, paramValue);
    else ZelkAppsFlyerAnalytic::LogEvent(eventName);
  }
}

void Tracking::SetUserProperty(const std::string& name, const std::string& value) {
  ZelkFirebaseAnalytic::SetUserProperty(name, value);
}

// A failed read is logged and counted as 0 instead of being thrown on, so finishing a level still
// runs to its end event. Any level above 0 then passes as higher than the stored one.
int Tracking::LastCompletedLevel() {
  try {
    return SecureData::GetInt(LastCompletedLevelKey, 0);
  } catch (const Core::Data::SecureDataError& e) {
    Logs::LogError(std::string("[Tracking] cannot read ") + e.what() + "; counting it as 0");
    return 0;
  }
}

void Tracking::LogLevelStart(int lv) {
  Tracking* self = Instance();
  if (!self) return;
  // LogZelkStartLevel makes the same check, but too late for this caller: without this one, a
  // refused start would already have changed the level index and sent "start_level_".
  if (self->isPlayingInLevel) {
    Logs::LogError("User still playing in level " + self->currentLevelId + ". You must call 'LogEndLevel' before this.");
    return;
  }
  // LogLevelCompleted compares and names levels by this number, while LogZelkStartLevel receives
  // only the text id and leaves the number as it is.
  self->currentLevelIndex = lv;
  if (lv < 100) LogEvent(fmt::format("start_level_{0}", lv), "", "", Service::AnalyticsOnly);
  LogZelkStartLevel(std::to_string(lv), std::nullopt, Service::AnalyticsOnly);
}

void Tracking::LogZelkStartLevel(const std::string& levelId, std::optional<ParameterBuilder> extraParams,
                                 Service service) {
  Tracking* self = Instance();
  if (!self) return;
  if (self->isPlayingInLevel) {
    Logs::LogError("User still playing in level " + self->currentLevelId + ". You must call 'LogEndLevel' before this.");
    return;
  }
  ParameterBuilder builder = extraParams ? std::move(*extraParams) : ParameterBuilder::Create();
  // The bank must be empty at the start, since the end event reads any positive amount in it as a
  // sign that the app was away.
  self->levelDuration = 0;
  self->currentLevelId = levelId;
  self->levelStartTime = Now();
  self->isPlayingInLevel = true;
  if (!levelId.empty()) builder.Add("id", levelId);
  // The counter is raised before the event is built, so the event counts this start too: with 4
  // stored, it sends 5 and 5 is stored.
  const uint64_t playTimes = UserData::PlayTimes() + 1;
  UserData::SetPlayTimes(playTimes);
  builder.Add("play_times", playTimes);
  LogEvent("zelk_start_level", builder, service);
}

// Works in a fixed order: the progress and result events come first because LogZelkEndLevel closes
// the level and clears the id that "completed_level_" sends. With 7 stored, winning level 8 sends
// "completed_level_8", stores 8, then sends "win_level_8" and the end event. Winning level 5 again
// sends only the last two kinds and stores nothing.
void Tracking::LogLevelCompleted(std::optional<bool> win) {
  Tracking* self = Instance();
  if (!self || !self->isPlayingInLevel) return;
  const int lv = self->currentLevelIndex;
  // A missing result counts as a win for progress, but gives no win or lose event and no "win"
  // parameter below. Level 21 and up still raise the stored level, without a "completed_level_"
  // event.
  if (win.value_or(true) && lv > LastCompletedLevel()) {
    if (lv <= 20) LogEvent(fmt::format("completed_level_{0}", lv), "lv", self->currentLevelId, Service::AttributionOnly);
    SecureData::SetInt(LastCompletedLevelKey, lv);
  }
  if (lv <= 99 && win) LogEvent((*win ? "win_level_" : "lose_level_") + std::to_string(lv), "", "", Service::AnalyticsOnly);
  std::optional<ParameterBuilder> extra;
  if (win) extra = ParameterBuilder::Create("win", *win ? "true" : "false");
  LogZelkEndLevel(std::move(extra), Service::AnalyticsOnly);
}

// Can be called directly or through LogLevelCompleted; once it has run, a second call does nothing
// because the level is closed.
void Tracking::LogZelkEndLevel(std::optional<ParameterBuilder> extraParams, Service service) {
  Tracking* self = Instance();
  if (!self || !self->isPlayingInLevel) return;
  ParameterBuilder builder = extraParams ? std::move(*extraParams) : ParameterBuilder::Create();
  self->isPlayingInLevel = false;
  if (!self->currentLevelId.empty()) builder.Add("id", self->currentLevelId);
  self->currentLevelId.clear();
  // Must come before the last stretch is added: at this point a positive duration can only have
  // been banked by leaving the foreground. A level started at 10 s, left at 25, resumed at 40 and
  // ended at 50 sends 1 here and a duration of 15 + 10 = 25.
  builder.Add("resume_from_background", int32_t(self->levelDuration > 0 ? 1 : 0));
  // While the app is away the time was banked when focus went; nothing more has been played since.
  if (!self->Away()) self->levelDuration += Now() - self->levelStartTime;
  builder.Add("durations", self->levelDuration);
  LogEvent("zelk_end_level", builder, service);
}

// Focus and pause are stored apart and the combined state is taken before and after the change, so
// the two notifications may arrive in either order.
void Tracking::OnApplicationFocus(bool focused) {
  const bool wasAway = Away();
  hasFocus = focused;
  AwayChanged(wasAway);
}

void Tracking::OnApplicationPause(bool isPaused) {
  const bool wasAway = Away();
  paused = isPaused;
  AwayChanged(wasAway);
}

// Acts only on a real change of the combined state. Focus lost banks the time, a pause after it
// changes nothing, and neither does the end of the pause while focus is still missing; the clock
// restarts when focus returns. With no level open just the flags are kept, so a level started
// later still knows whether the app is away.
void Tracking::AwayChanged(bool wasAway) {
  if (Away() == wasAway || !isPlayingInLevel) return;
  if (Away()) levelDuration += Now() - levelStartTime;
  else levelStartTime = Now();
}

void Tracking::LogButtonClick(const std::string& buttonName, const std::string& placement) {
  LogEvent(buttonName, "placement", placement, Service::AnalyticsOnly);
}

void Tracking::LogGamePlay(bool startGame) { LogEvent(startGame ? "start_game" : "clear_game", "", "", Service::All); }

// Two direct calls, because AdEvent gives both sides the same parameter and here the attribution
// event carries no placement.
void Tracking::LogAdRewardEligible(const std::string& placement) {
  LogEvent("af_rewarded_ad_eligible", "", "", Service::AttributionOnly);
  LogEvent("ads_reward_click", "placement", placement, Service::AnalyticsOnly);
}
void Tracking::LogAdRewardAvailable() { AdEvent("af_rewarded_api_called", "ads_reward_loaded"); }
void Tracking::LogAdRewardDisplayed(const std::string& placement) {
  AdEvent("af_rewarded_displayed", "ads_reward_show", "placement", placement);
}
void Tracking::LogAdRewardCompleted(const std::string& placement) {
  AdEvent("af_rewarded_completed", "ads_reward_completed", "placement", placement);
}
// The empty second name means that analytics gets no event for this step.
void Tracking::LogAdInterEligible(const std::string& placement) {
  AdEvent("af_inters_ad_eligible", "", "placement", placement);
}
void Tracking::LogAdInterAvailable() { AdEvent("af_inters_api_called", "ad_inter_loaded"); }
void Tracking::LogAdInterDisplayed(const std::string& placement) {
  AdEvent("af_inters_displayed", "ad_inter_show", "placement", placement);
}
void Tracking::LogAdInterShowCount(const std::string& placement, int count) {
  if (count > 20) return;
  AdEvent(fmt::format("af_inters_displayed_{0}_times", count), "", "placement", placement);
}
void Tracking::LogAdAOAAvailable() { AdEvent("af_aoa_api_called", "ad_aoa_loaded"); }
void Tracking::LogAdAOADisplayed() { AdEvent("af_aoa_displayed", "ad_aoa_show"); }
void Tracking::LogAdNativeAvailable() { AdEvent("af_native_api_called", "ad_native_loaded"); }
void Tracking::LogAdNativeDisplayed() { AdEvent("af_native_displayed", "ad_native_show"); }

// The type becomes part of both names: "RewardedVideo" gives "af_rewardedvideo_api_failed" and
// "ads_rewardedvideo_load_fail". An empty error text leaves "errormsg" out.
void Tracking::LogAdFailedToLoad(const std::string& adType, const std::string& err) {
  const std::string type = Lower(adType);
  AdEvent("af_" + type + "_api_failed", "ads_" + type + "_load_fail", "errormsg", err);
}

void Tracking::LogAdFailedToShow(const std::string& adType, const std::string& err) {
  const std::string type = Lower(adType);
  AdEvent("af_" + type + "_display_failed", "ads_" + type + "_show_fail", "errormsg", err);
}

void Tracking::LogAdImpression(Mediation mediation, const std::string& adNetwork, const std::string& adUnitName,
                               const std::string& adType, const std::string& currency, double revenue) {
  ParameterBuilder builder = ParameterBuilder::Create("ad_platform", std::string(Api::Ads::MediationName(mediation)));
  builder.Add("ad_source", adNetwork)
      .Add("ad_unit_name", adUnitName)
      .Add("ad_format", adType)
      .Add("currency", currency.empty() ? std::string("USD") : currency);
  // The conversion comes before either use of the amount, so both back-ends receive the same
  // figure: 2500 micro-units become 0.0025. Other networks' amounts pass unchanged.
  if (mediation == Mediation::firstNetwork) revenue /= 1000000.0;
  builder.Add("value", revenue);
  // The currency argument goes on as it was received, even when empty; only the builder holds the
  // "USD" put in its place.
  ZelkAppsFlyerAnalytic::LogAdRevenue(mediation, adNetwork, revenue, currency, builder);
  ZelkFirebaseAnalytic::LogAdImpression(builder);
}

}  // namespace Zelk
