/*
 * Simulates an ad network: settings decide delays, failures, fill and revenue, and answers arrive
 * later as posted jobs. A full-screen ad is loaded per format and unit, used up by a show, and
 * presented as a panel whose closing decides the reward; a banner is a strip kept in line with its
 * stored state. The outcome of a load is drawn at the call and only delivered by the job. `mutex_`
 * guards ads, banners, counters and the random source, and is released before listeners run. Ads
 * and banners carry a generation number by which an answer notices that it has been overtaken.
 */
#include "platform/sdk/SimAdNetworkSdk.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkOverlay.h"

namespace platform {

namespace {

constexpr int kNoFill = 3;
constexpr int kInternal = 0;
constexpr int kNotReady = 4;
constexpr int kShowFailed = 5;

const char* FormatTitle(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "App-open ad";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded video";
    case AdFormat::Banner: return "Banner";
  }
  return "Ad";
}

// Mixes the section name into the seed, so that two networks configured with the same seed draw
// different sequences, while one section with one seed repeats its own. The cast to unsigned char
// keeps the result the same whether plain char is signed or not.
uint64_t SeedOf(const std::string& section, uint64_t seed) {
  uint64_t h = 1469598103934665603ull;
  for (char c : section) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h ^ seed;
}

}  // namespace

// These texts serve both as the settings keys inside a section and as the `format` of record
// lines, so changing one changes what is read and what is written.
const char* AdFormatKey(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "appOpen";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
  }
  return "interstitial";
}

AdNetworkSdk* AdNetworkSdk::First() {
  SdkHost* host = SdkHost::Current();
  return host ? &host->Get<SimAdmobSdk>() : nullptr;
}

AdNetworkSdk* AdNetworkSdk::Second() {
  SdkHost* host = SdkHost::Current();
  return host ? &host->Get<SimMaxSdk>() : nullptr;
}

SimAdNetworkSdk::SimAdNetworkSdk(SdkHost& host, std::string section, std::string networkName)
    : host_(host),
      section_(std::move(section)),
      networkName_(std::move(networkName)),
      record_(host.Record(section_ + ".jsonl")) {
  // Built-in values come before ReadSettings, which overwrites only what the file gives in valid
  // form; anything else keeps these.
  formats_[static_cast<int>(AdFormat::Rewarded)].duration = 5;
  formats_[static_cast<int>(AdFormat::Rewarded)].revenue = 0.01;
  formats_[static_cast<int>(AdFormat::Banner)].duration = 30;
  formats_[static_cast<int>(AdFormat::Banner)].revenue = 0.0002;
  formats_[static_cast<int>(AdFormat::AppOpen)].revenue = 0.004;
  ReadSettings();
}

SimAdNetworkSdk::~SimAdNetworkSdk() { *alive_ = false; }

void SimAdNetworkSdk::ReadSettings() {
  const SdkSettings& s = host_.settings();
  const nlohmann::json& section = s.Section(section_);
  uint64_t seed = 1;
  // Taken before the `network` setting is read, so renaming the network there leaves this default
  // adapter name as it was constructed.
  adapterNames_ = {networkName_};
  if (section.is_object()) {
    if (section.contains("seed")) {
      if (section["seed"].is_number_unsigned() || section["seed"].is_number_integer())
        seed = section["seed"].get<uint64_t>();
      else
        s.ReportProblem(section_ + ".seed", "expected a whole number");
    }
    if (section.contains("network")) {
      if (section["network"].is_string())
        networkName_ = section["network"].get<std::string>();
      else
        s.ReportProblem(section_ + ".network", "expected a text");
    }
    if (section.contains("adapters")) {
      const auto& a = section["adapters"];
      // An empty list passes the check as well; Initialize then answers with no adapter states.
      if (a.is_array() && std::all_of(a.begin(), a.end(), [](const auto& e) { return e.is_string(); }))
        adapterNames_ = a.get<std::vector<std::string>>();
      else
        s.ReportProblem(section_ + ".adapters", "expected a list of adapter names");
    }
    initialize_ = s.Behaviour(section_, "initialize", initialize_);
  } else if (!section.is_null()) {
    s.ReportProblem(section_, "expected an object");
  }
  // The index is the numeric value of AdFormat, as in Load and Show. A new format needs this bound
  // and the arrays indexed by format to grow with it.
  for (int i = 0; i < 4; ++i) {
    FormatSettings& f = formats_[i];
    const std::string key = AdFormatKey(static_cast<AdFormat>(i));
    const std::string where = section_ + "." + key;
    const nlohmann::json* j = section.is_object() && section.contains(key) ? &section[key] : nullptr;
    if (j && !j->is_object()) {
      s.ReportProblem(where, "expected an object");
      j = nullptr;
    }
    if (j) {
      std::vector<std::string> problems;
      if (j->contains("load")) f.load = SdkBehaviour::FromJson((*j)["load"], f.load, where + ".load", problems);
      if (j->contains("show")) f.show = SdkBehaviour::FromJson((*j)["show"], f.show, where + ".show", problems);
      for (const std::string& p : problems) s.ReportProblem(where, p);
      // A value of the wrong type or out of range is reported and `out` stays untouched: a
      // fillRate of 1.5 is logged and the earlier rate remains in force.
      auto number = [&](const char* name, double& out, double lo, double hi) {
        if (!j->contains(name)) return;
        const auto& v = (*j)[name];
        if (v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi)
          out = v.get<double>();
        else
          s.ReportProblem(where + "." + name, fmt::format("expected a number from {} to {}", lo, hi));
      };
      number("jitter", f.jitter, 0, 3600);
      number("fillRate", f.fillRate, 0, 1);
      number("duration", f.duration, 0, 3600);
      number("revenue", f.revenue, 0, 1000);
      number("showFailRate", f.showFailRate, 0, 1);
      number("closeEarlyRate", f.closeEarlyRate, 0, 1);
      if (j->contains("currency")) {
        if ((*j)["currency"].is_string())
          f.currency = (*j)["currency"].get<std::string>();
        else
          s.ReportProblem(where + ".currency", "expected a text");
      }
      if (j->contains("headlessClose")) {
        const auto& v = (*j)["headlessClose"];
        if (v == "end")
          f.headlessCloseEarly = false;
        else if (v == "early")
          f.headlessCloseEarly = true;
        else
          s.ReportProblem(where + ".headlessClose", "expected \"end\" or \"early\"");
      }
    }
    // Made after the overrides, and also for a format without settings of its own, so the plans
    // match the final values.
    loadPlans_[i] = SdkFailurePlan(f.load);
    showPlans_[i] = SdkFailurePlan(f.show);
  }
  initPlan_ = SdkFailurePlan(initialize_);
  random_.Seed(SeedOf(section_, seed));
}

// Takes the line by value because it adds the section and the time, rounded to milliseconds:
// 12.34567 is written as 12.346.
void SimAdNetworkSdk::Note(nlohmann::json line) const {
  line["sdk"] = section_;
  line["t"] = std::round(host_.now() * 1000) / 1000;
  record_.Append(line);
}

// The lock is for `random_`, which posted jobs draw from too. With a delay of 0.5, a jitter of 1
// and a draw of 0.25 the answer takes 0.75 s. Without jitter nothing is drawn, so turning jitter
// on also shifts the later draws for fill, failure and revenue.
double SimAdNetworkSdk::Latency(const FormatSettings& f) {
  std::lock_guard<std::mutex> lock(mutex_);
  return f.load.delay + (f.jitter > 0 ? f.jitter * random_.value() : 0);
}

// The job holds only a weak reference to the flag, and the destructor sets the flag to false. A
// job that comes due after the SDK has gone therefore never touches `this`.
void SimAdNetworkSdk::PostIfAlive(double delay, std::function<void()> job) {
  std::weak_ptr<bool> alive = alive_;
  host_.Post(delay, [alive, job = std::move(job)] {
    auto token = alive.lock();
    if (token && *token) job();
  });
}

void SimAdNetworkSdk::SetTestDevices(std::vector<std::string> ids) {
  Note({{"call", "setTestDevices"}, {"ids", ids}});
}
void SimAdNetworkSdk::SetVerboseLogging(bool on) { Note({{"call", "setVerboseLogging"}, {"on", on}}); }
// The record tells only whether a key was given; the key itself is left out.
void SimAdNetworkSdk::SetSdkKey(std::string key) { Note({{"call", "setSdkKey"}, {"set", !key.empty()}}); }

void SimAdNetworkSdk::Initialize(std::function<void(const AdapterStates&)> done) {
  Note({{"call", "initialize"}});
  // Decided at the call rather than in the job, so the plan advances in the order of the calls,
  // whatever the delays are.
  const bool fails = initPlan_.NextCallFails();
  PostIfAlive(initialize_.delay, [this, fails, done = std::move(done)] {
    AdapterStates states;
    for (size_t i = 0; i < adapterNames_.size(); ++i)
      states.emplace_back(adapterNames_[i], !fails);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set after a failure too: a failed initialization shows only in the adapter states, which
      // are then all not ready.
      initialized_ = true;
    }
    Note({{"answer", "initialized"}, {"adaptersReady", !fails}});
    if (done) done(states);
  });
}

bool SimAdNetworkSdk::initialized() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return initialized_;
}

// Drops the ad held for the unit at once, then answers after the latency. The job gets the outcome
// and the generation by value. If a unit's first load has generation 1 and a second load raises it
// to 2 before the answer, the first job finds 2, returns, and its `done` is never called.
void SimAdNetworkSdk::Load(AdFormat format, const std::string& adUnit,
                           std::function<void(const std::optional<SdkAdError>&)> done) {
  const int fi = static_cast<int>(format);
  const FormatSettings& f = formats_[fi];
  const bool fails = loadPlans_[fi].NextCallFails();
  const double delay = Latency(f);
  bool filled;
  int generation;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A rate of 1 or more skips the draw. With a rate of 0.3 the ad fills when the draw is below
    // 0.3.
    filled = f.fillRate >= 1 || random_.value() < f.fillRate;
    Ad& ad = AdOf(fi, adUnit);
    SetLoaded(fi, ad, false);
    generation = ++ad.generation;
  }
  Note({{"call", "load"}, {"format", AdFormatKey(format)}, {"adUnit", adUnit}});
  PostIfAlive(delay, [this, fi, format, adUnit, fails, filled, generation, done = std::move(done)] {
    std::optional<SdkAdError> error;
    // A planned failure wins over a missing fill, so `done` gets one error at most.
    if (fails)
      error = SdkAdError{kInternal, "InternalError", formats_[fi].load.error};
    else if (!filled)
      error = SdkAdError{kNoFill, "NoFill", "No fill."};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Counted before the generation check, so overtaken loads count although they report
      // nothing.
      ++loadsAnswered_;
      Ad& ad = AdOf(fi, adUnit);
      if (ad.generation != generation) return;  // replaced by a newer load or destroyed
      SetLoaded(fi, ad, !error);
    }
    Note({{"answer", error ? "loadFailed" : "loaded"}, {"format", AdFormatKey(format)}, {"adUnit", adUnit},
          {"error", error ? error->name + ": " + error->message : ""}});
    if (done) done(error);
  });
}

// One counter shared by all instances, starting at 1 because 0 marks an unused LastAnswer in
// IsReady.
uint64_t SimAdNetworkSdk::NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Finds the unit's entry or adds an empty one; the callers hold `mutex_`. Code that only asks
// about an ad uses find instead, so that a question about an unknown unit adds nothing.
SimAdNetworkSdk::Ad& SimAdNetworkSdk::AdOf(int fi, const std::string& adUnit) {
  auto& units = ads_[fi];
  auto it = units.find(adUnit);
  return it != units.end() ? it->second : units.emplace(adUnit, Ad{}).first->second;
}

// The callers hold `mutex_`. Changes to `loaded` must go through here, because IsReady trusts both
// counters without the lock. The early return keeps the count exact: unloading one ad twice would
// otherwise take it from 1 to -1, and the test for zero would no longer hold.
void SimAdNetworkSdk::SetLoaded(int fi, Ad& ad, bool loaded) {
  if (ad.loaded == loaded) return;
  ad.loaded = loaded;
  loadedCount_[fi].fetch_add(loaded ? 1 : -1, std::memory_order_release);
  loadedChanges_.fetch_add(1, std::memory_order_release);
}

bool SimAdNetworkSdk::IsReady(AdFormat format, const std::string& adUnit) const {
  const int fi = static_cast<int>(format);
  // Asked every frame a screen offers an ad. Without any loaded ad of the format the answer is
  // known without the lock (every change of `loaded` moves the count under the lock); and while
  // no ad's `loaded` changed since this thread last asked about the same unit, so is the answer.
  if (loadedCount_[fi].load(std::memory_order_acquire) == 0) return false;
  struct LastAnswer {
    uint64_t sdk = 0, changes = 0;
    std::string adUnit;
    bool ready = false;
  };
  // One entry per thread and format, shared by all instances; the serial tells them apart. Asking
  // in turn about two units of one format replaces the entry each time and takes the lock.
  thread_local LastAnswer last[4];
  LastAnswer& mine = last[fi];
  if (mine.sdk == serial_ && mine.changes == loadedChanges_.load(std::memory_order_acquire) && mine.adUnit == adUnit)
    return mine.ready;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = ads_[fi].find(adUnit);
  mine.sdk = serial_;
  // Relaxed is enough, since the counter changes only under the lock held here. Reading it
  // together with `loaded` ties the cached answer to that exact state.
  mine.changes = loadedChanges_.load(std::memory_order_relaxed);
  mine.adUnit = adUnit;
  mine.ready = it != ads_[fi].end() && it->second.loaded;
  return mine.ready;
}

void SimAdNetworkSdk::DestroyAd(AdFormat format, const std::string& adUnit) {
  const int fi = static_cast<int>(format);
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = ads_[fi].find(adUnit);
  if (it == ads_[fi].end()) return;
  SetLoaded(fi, it->second, false);
  // A load still under way now finds another generation and is dropped. The entry itself stays:
  // erasing it would restart the numbering, and a late answer could then match a newer load.
  ++it->second.generation;
}

// Scales the configured revenue by 0.5 plus a draw: 0.01 with a draw of 0.25 gives 0.0075, or 7500
// micros. It locks `mutex_` itself, so a caller must not hold it.
SdkPaidEvent SimAdNetworkSdk::MakePaid(const FormatSettings& f) {
  SdkPaidEvent paid;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paid.revenue = f.revenue * (0.5 + random_.value());
  }
  paid.valueMicros = static_cast<int64_t>(std::llround(paid.revenue * 1e6));
  paid.currency = f.currency;
  paid.networkName = networkName_;
  return paid;
}

// Uses up the ad first, then takes one of three ways: an error answer, an unseen ad when there is
// no overlay, or a panel. The last two both end in `closeWith`, so the reward and the closing are
// reported in one place.
void SimAdNetworkSdk::Show(AdFormat format, const std::string& adUnit, const std::string& placement,
                           AdShowListener listener) {
  const int fi = static_cast<int>(format);
  const FormatSettings& f = formats_[fi];
  bool ready;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Ad& ad = AdOf(fi, adUnit);
    ready = ad.loaded;
    SetLoaded(fi, ad, false);  // a shown (or failed) ad is used up
    // Also overtakes a load still in flight for this unit, whose answer is then dropped.
    ++ad.generation;
  }
  Note({{"call", "show"}, {"format", AdFormatKey(format)}, {"adUnit", adUnit}, {"placement", placement}});
  // The posted jobs and the panel callback outlive this call and share this one listener.
  auto shared = std::make_shared<AdShowListener>(std::move(listener));
  bool randomFail = false, closeEarly = f.headlessCloseEarly;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (f.showFailRate > 0) randomFail = random_.value() < f.showFailRate;
    if (f.closeEarlyRate > 0 && random_.value() < f.closeEarlyRate) closeEarly = true;
  }
  // The order matters: the plan is not asked when the ad is not ready, so only shows of a loaded
  // ad advance it. A random failure was drawn before and does not keep the plan from advancing.
  if (!ready || showPlans_[fi].NextCallFails() || randomFail) {
    SdkAdError error = ready ? SdkAdError{kShowFailed, "AdDisplayFailed", f.show.error}
                             : SdkAdError{kNotReady, "AdNotReady", "The ad is not ready."};
    // A missing ad is answered without the show delay, a failed display after it.
    PostIfAlive(ready ? f.show.delay : 0, [this, shared, error, format] {
      Note({{"answer", "showFailed"}, {"format", AdFormatKey(format)}, {"error", error.name + ": " + error.message}});
      if (shared->failed) shared->failed(error);
    });
    return;
  }
  SdkOverlay* overlay = SdkOverlay::Ensure();
  const double openedAt = host_.now() + f.show.delay;
  // Drawn now and copied into the job, so the amount does not depend on what else draws before the
  // ad opens.
  const SdkPaidEvent paid = MakePaid(f);
  PostIfAlive(f.show.delay, [this, shared, paid, format] {
    Note({{"answer", "opened"}, {"format", AdFormatKey(format)}, {"revenue", paid.revenue}, {"currency", paid.currency}});
    if (shared->opened) shared->opened();
    if (shared->paid) shared->paid(paid);
  });
  // Keeps `closed` from being reported ahead of `opened`. If the show delay is 2 s and the panel
  // closes after 0.5 s, the remaining 1.5 s are waited out first; once the opening time has
  // passed, the delay is 0.
  auto closeWith = [this, shared, format, openedAt](bool watched) {
    const double delay = std::max(0.0, openedAt - host_.now());
    PostIfAlive(delay, [this, shared, format, watched] {
      // Only a rewarded ad watched to its end pays. The reward is reported before the closing, so
      // a listener already knows the result when `closed` arrives.
      const bool reward = watched && format == AdFormat::Rewarded;
      if (reward) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++rewardsPaid_;
      }
      Note({{"answer", "closed"}, {"format", AdFormatKey(format)}, {"watchedToEnd", watched}, {"rewarded", reward}});
      if (reward && shared->rewarded) shared->rewarded();
      if (shared->closed) shared->closed();
    });
  };
  if (!overlay) {  // no engine to draw on: the ad plays unseen for its duration
    PostIfAlive(f.show.delay + f.duration, [closeWith] { closeWith(true); });
    return;
  }
  SdkOverlay::PanelSpec spec;
  spec.name = "TestAd";
  spec.title = fmt::format("Test ad: {}", networkName_);
  spec.lines = {FormatTitle(format), placement.empty() ? std::string("no placement") : "placement " + placement,
                "ad unit " + adUnit};
  spec.countdown = static_cast<float>(f.duration);
  spec.countdownText = format == AdFormat::Rewarded ? "Reward in {0} s" : "Skip in {0} s";
  spec.doneText = format == AdFormat::Rewarded ? "Reward earned" : "You may close the ad";
  // Affects headless runs only. The panel then closes before its countdown ends, so a rewarded ad
  // pays nothing.
  spec.headlessCloseAtOnce = closeEarly;
  spec.headlessButton = "Close";
  spec.buttons = {{"Close", "Close", true}};
  spec.onClose = [this, closeWith](const std::string&, bool countdownDone) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      openPanels_.clear();
    }
    closeWith(countdownDone);
  };
  const int id = overlay->Open(std::move(spec));
  std::lock_guard<std::mutex> lock(mutex_);
  openPanels_[id] = fi;
}

int SimAdNetworkSdk::showing() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(openPanels_.size());
}

int SimAdNetworkSdk::loadsAnswered() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return loadsAnswered_;
}

int SimAdNetworkSdk::rewardsPaid() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rewardsPaid_;
}

// Works on a copy because Close leads to the panel's onClose, which locks `mutex_` and changes
// `openPanels_`. Holding the lock over the loop would block on itself. The overlay is not created
// just for closing.
void SimAdNetworkSdk::CloseAll() {
  std::map<int, int> open;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    open = openPanels_;
  }
  if (SdkOverlay* overlay = SdkOverlay::Existing())
    for (const auto& [id, format] : open) overlay->Close(id, "Close");
}

// --- banners

float SimAdNetworkSdk::HeightFor(BannerKind kind) const {
  // A phone-like density: the screen is 360 density-independent pixels wide.
  const float density = std::max(1, Screen::width()) / 360.0f;
  // At a width of 1080 pixels the density is 3, so an adaptive banner of 56 becomes 168 pixels.
  // The lower limit of 1 on the width keeps the density above zero.
  float dp = 50;
  switch (kind) {
    case BannerKind::Adaptive: dp = 56; break;
    case BannerKind::Smart: dp = 50; break;
    case BannerKind::Standard: dp = 50; break;
    case BannerKind::IabFull: dp = 60; break;
    case BannerKind::Leaderboard: dp = 90; break;
  }
  return std::round(dp * density);
}

float SimAdNetworkSdk::AdaptiveBannerHeight() const { return HeightFor(BannerKind::Adaptive); }

void SimAdNetworkSdk::CreateBanner(const std::string& adUnit, BannerKind kind, bool bottom, bool autoRefresh,
                                   BannerListener listener) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Banner& b = banners_[adUnit];
    // Creating a banner for a known unit starts from a fresh state: the extras and the hidden and
    // loaded flags of the earlier view do not carry over.
    b = Banner{};
    b.kind = kind;
    b.bottom = bottom;
    b.autoRefresh = autoRefresh;
    b.generation = ++bannerSerial_;  // never reused, so answers of an earlier view are dropped
    b.listener = std::move(listener);
  }
  Note({{"call", "createBanner"}, {"adUnit", adUnit}, {"bottom", bottom}, {"autoRefresh", autoRefresh}});
  // Brings the screen in line with the reset state before any load is started.
  SyncBannerStrip(adUnit);
  // Without auto-refresh nothing is requested until LoadBanner is called.
  if (autoRefresh) StartBannerLoad(adUnit);
}

// The extras are stored and recorded but have no influence on the answer. An unknown unit is
// ignored and leaves no record line.
void SimAdNetworkSdk::LoadBanner(const std::string& adUnit, const std::map<std::string, std::string>& extras) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    it->second.extras = extras;
  }
  Note({{"call", "loadBanner"}, {"adUnit", adUnit}, {"extras", extras}});
  StartBannerLoad(adUnit);
}

// Unlike Load it does not raise the generation, so several requests for one view each get their
// answer; only creating the banner anew or destroying it drops them. With auto-refresh each answer
// schedules the next request: 5 s after a failure, otherwise after the banner's duration but at
// least 1 s, so a duration of 0 cannot make it loop without a pause.
void SimAdNetworkSdk::StartBannerLoad(const std::string& adUnit) {
  const int fi = static_cast<int>(AdFormat::Banner);
  const FormatSettings& f = formats_[fi];
  const bool fails = loadPlans_[fi].NextCallFails();
  const double delay = Latency(f);
  int generation;
  bool filled;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    generation = it->second.generation;
    filled = f.fillRate >= 1 || random_.value() < f.fillRate;
  }
  PostIfAlive(delay, [this, adUnit, fails, filled, generation, fi] {
    BannerListener listener;
    bool autoRefresh = false;
    std::optional<SdkAdError> error;
    if (fails)
      error = SdkAdError{kInternal, "InternalError", formats_[fi].load.error};
    else if (!filled)
      error = SdkAdError{kNoFill, "NoFill", "No fill."};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++loadsAnswered_;
      auto it = banners_.find(adUnit);
      if (it == banners_.end() || it->second.generation != generation) return;
      // A failure leaves the flag alone, so a banner that was already showing stays up when a
      // refresh fails.
      if (!error) it->second.loaded = true;
      // Copied under the lock and called after its release, so a listener may destroy or hide the
      // banner from its callback.
      listener = it->second.listener;
      autoRefresh = it->second.autoRefresh;
    }
    Note({{"answer", error ? "bannerLoadFailed" : "bannerLoaded"}, {"adUnit", adUnit},
          {"error", error ? error->name + ": " + error->message : ""}});
    // The overlay accepts banner changes on the main thread only, and this job is an SDK answer,
    // so the update is handed over.
    SdkOverlay::RunOnMain([this, adUnit] { SyncBannerStrip(adUnit); });
    if (error) {
      if (listener.failed) listener.failed(*error);
    } else {
      if (listener.loaded) listener.loaded();
      if (listener.paid) listener.paid(MakePaid(formats_[fi]));
    }
    // An auto-refreshing banner asks again by itself, sooner after a failure.
    if (autoRefresh)
      PostIfAlive(error ? 5.0 : std::max(1.0, formats_[fi].duration), [this, adUnit, generation] {
        // The view may have been destroyed or created anew during the wait. The chain of requests
        // then ends here, and a new view runs its own.
        bool same;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          auto it = banners_.find(adUnit);
          same = it != banners_.end() && it->second.generation == generation;
        }
        // Goes back to the main thread because StartBannerLoad asks the failure plan without
        // holding `mutex_`.
        if (same) SdkOverlay::RunOnMain([this, adUnit] { StartBannerLoad(adUnit); });
      });
  });
}

void SimAdNetworkSdk::ShowBanner(const std::string& adUnit) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    // Lifts the hiding only; a banner with no successful load yet stays unseen until one arrives.
    it->second.hidden = false;
  }
  Note({{"call", "showBanner"}, {"adUnit", adUnit}});
  SyncBannerStrip(adUnit);
}

void SimAdNetworkSdk::HideBanner(const std::string& adUnit) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    // Loading and refreshing go on while hidden, so a later show can bring the strip up at once.
    it->second.hidden = true;
  }
  Note({{"call", "hideBanner"}, {"adUnit", adUnit}});
  SyncBannerStrip(adUnit);
}

void SimAdNetworkSdk::DestroyBanner(const std::string& adUnit) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return;
    // With the entry gone, pending answers find nothing and stop, and the sync below sees no
    // banner and takes the strip away.
    banners_.erase(it);
  }
  Note({{"call", "destroyBanner"}, {"adUnit", adUnit}});
  SyncBannerStrip(adUnit);
}

bool SimAdNetworkSdk::HasBanner(const std::string& adUnit) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return banners_.count(adUnit) > 0;
}

// Depends on the kind alone, so the height is known before the first load and while hidden; an
// unknown unit gives 0.
float SimAdNetworkSdk::BannerHeight(const std::string& adUnit) const {
  BannerKind kind;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it == banners_.end()) return 0;
    kind = it->second.kind;
  }
  return HeightFor(kind);
}

std::map<std::string, std::string> SimAdNetworkSdk::lastBannerExtras(const std::string& adUnit) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = banners_.find(adUnit);
  return it == banners_.end() ? std::map<std::string, std::string>{} : it->second.extras;
}

// Works from the stored state, not from the event that led here, so late or repeated calls still
// end with the strip that state asks for. Main thread only, as it changes the overlay.
void SimAdNetworkSdk::SyncBannerStrip(const std::string& adUnit) {
  SdkOverlay* overlay = SdkOverlay::Existing();
  if (!overlay) overlay = SdkOverlay::Ensure();
  if (!overlay) return;
  bool visible = false, bottom = true;
  BannerKind kind = BannerKind::Adaptive;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = banners_.find(adUnit);
    if (it != banners_.end()) {
      // Both conditions count: a load that succeeds while the banner is hidden does not bring it
      // up.
      visible = it->second.loaded && !it->second.hidden;
      bottom = it->second.bottom;
      kind = it->second.kind;
    }
  }
  // The section in the key keeps the strips of two networks apart when they use the same ad unit.
  const std::string key = section_ + ":" + adUnit;
  if (visible)
    overlay->SetBanner(key, HeightFor(kind), bottom, fmt::format("Test banner: {} ({})", networkName_, adUnit));
  else
    overlay->RemoveBanner(key);
}

}  // namespace platform
