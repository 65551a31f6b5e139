// The driver owns the loop while it plays: it presses the screens' buttons between frames (a press
// is a finger put down in one frame and lifted in the next, where the widget is on the screen, and
// only when the widget is what a finger would touch there: nothing is pressed through the fade
// cover or a popup), reads each run's figures when it ends, and sees the scene reload that the
// screens ask for. Game code never reads the wall clock; only this driver does, to report how long
// each visit took.
#include "app/Autoplay.h"

#include "app/AutoplayFinger.h"
#include "app/AutoplayScreens.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gameplay/LevelStats.h"
#include "gameplay/RunIncome.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "persistence/UserData.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"
#include "platform/window/Window.h"
#include "scenes/AutoPilot.h"
#include "screens/EndGameOfferUI.h"
#include "screens/EndGameInfoUI.h"
#include "screens/EndGameUI.h"
#include "screens/HomeUI.h"
#include "screens/ScreenAds.h"
#include "screens/UICtrl.h"

namespace skyvolt_app {

namespace {

using Clock = std::chrono::steady_clock;
using Brinehold::Skyvolt::AutoPilot;

// One frame: fixed 1/60 s headless; with a window, real time, events first, paced to the target
// frame rate. False when the window was closed.
class Frames {
 public:
  Frames(platform::Engine& engine, platform::InputSystem& input, platform::Window* window)
      : engine_(engine), input_(input), window_(window), last_(Clock::now()) {}

  bool Next() {
    if (!window_) {
      engine_.Step(1.0f / 60.0f);
      return true;
    }
    if (!window_->PumpEvents(engine_, input_)) return false;
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    engine_.Step(dt);
    window_->Swap();
    const int fps = platform::Device::targetFrameRate();
    if (fps > 0 && !window_->offscreen())
      std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    return true;
  }

 private:
  platform::Engine& engine_;
  platform::InputSystem& input_;
  platform::Window* window_;
  Clock::time_point last_;
};

// Splits the time of the runs between frames (by what the visit was doing) and the driver's own
// work, when asked to.
class TimeSplit {
 public:
  explicit TimeSplit(AutoplayTimings* timings) : t_(timings) {
    if (!t_) return;
    constexpr int kReads = 1000;
    const double before = ThreadCpu();
    for (int i = 0; i < kReads; ++i) {
      volatile double cpu = ThreadCpu();
      volatile auto wall = Clock::now().time_since_epoch().count();
      (void)cpu;
      (void)wall;
    }
    t_->clockReadCpuSeconds = (ThreadCpu() - before) / kReads;
    t_->started = last_ = Clock::now();
    lastCpu_ = ThreadCpu();
  }
  // Around one engine frame; `part`: what the visit was doing when the frame began.
  void BeforeFrame() {
    if (!t_) return;
    Take(t_->driverSeconds, t_->driverCpuSeconds);
  }
  void AfterFrame(AutoplayTimings::Part AutoplayTimings::*part) {
    if (!t_) return;
    AutoplayTimings::Part& p = t_->*part;
    ++p.frames;
    Take(p.seconds, p.cpuSeconds);
  }
  void Finish() {
    if (!t_) return;
    BeforeFrame();
    t_->finished = last_;
  }

 private:
  static double ThreadCpu() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
  // Adds the time since the last call to `wall` and `cpu`.
  void Take(double& wall, double& cpu) {
    const auto now = Clock::now();
    const double nowCpu = ThreadCpu();
    wall += std::chrono::duration<double>(now - last_).count();
    cpu += nowCpu - lastCpu_;
    last_ = now;
    lastCpu_ = nowCpu;
  }

  AutoplayTimings* t_;
  Clock::time_point last_;
  double lastCpu_ = 0;
};

std::string Number(float v) { return fmt::format("{}", v == 0 ? 0.0f : v); }

struct Purchase {
  std::string at, upgrade, pay;
  uint64_t price = 0, cashBefore = 0, cashAfter = 0;
};

// An upgrade button the career pilot may press.
struct Offer {
  std::string at, upgrade, path;
  int64_t price = -1;  // -1: a rewarded button
};

std::vector<Offer> HomeOffers(Brinehold::Skyvolt::HomeUI* home) {
  using Brinehold::Skyvolt::HomeUI;
  std::vector<Offer> offers;
  if (home) {
    offers.push_back({"home", "fireRate", "HomeUI/BottomGroup/EconomyGroup/FireRateSlot/FireRateButton",
                      HomeUI::Price(home->fireRateCost)});
    offers.push_back({"home", "year", "HomeUI/BottomGroup/EconomyGroup/YearSlot/YearButton", HomeUI::Price(home->yearCost)});
    offers.push_back({"home", "fireRate", "HomeUI/BottomGroup/EconomyGroup/FireRateSlot/FireRateAdButton", -1});
    offers.push_back({"home", "year", "HomeUI/BottomGroup/EconomyGroup/YearSlot/YearAdButton", -1});
    offers.push_back({"home", "doublePlane", "HomeUI/DoublePlane", -1});
    offers.push_back({"home", "drone", "HomeUI/Drone", -1});
  }
  return offers;
}

std::vector<Offer> EndOffers(Brinehold::Skyvolt::EndGameOfferUI* offer) {
  std::vector<Offer> offers;
  if (offer) {
    auto price = [](int cost) { return static_cast<int64_t>(cost < 0 ? 0 : cost); };
    offers.push_back({"offer", "fireRange", "EndGameOfferUI/MainFrame/Body/FireRangeRow/FireRangeButton",
                      price(offer->fireRangeCost)});
    offers.push_back({"offer", "income", "EndGameOfferUI/MainFrame/Body/IncomeRow/IncomeButton", price(offer->incomeCost)});
    offers.push_back({"offer", "fireRange", "EndGameOfferUI/MainFrame/Body/FireRangeRow/FireRangeAdButton", -1});
    offers.push_back({"offer", "income", "EndGameOfferUI/MainFrame/Body/IncomeRow/IncomeAdButton", -1});
  }
  return offers;
}

// One visit of the game scene: home, the run, the end-of-run screens, until the scene reloads.
class Visit {
 public:
  Visit(platform::Engine& engine, ScreenFinger& finger, bool career)
      : engine_(engine), finger_(finger), career_(career),
        screens_(engine, [this](std::string_view path) { return Tap(path); },
                 [this](std::string_view path) { return finger_.Pressable(path) != nullptr; }, career) {}

  std::vector<Purchase> purchases;
  std::optional<uint64_t> cashStart;

  // Called after every frame while the visit lasts. `ended`: the run is over.
  void Act(bool started, bool ended) {
    if (finger_.down()) {
      finger_.Lift();
      return;
    }
    if (pending_) {
      // The press of the last frame has taken effect.
      pending_->cashAfter = Zelk::UserData::CurrentCash();
      purchases.push_back(*pending_);
      pending_.reset();
    }
    if (++frames_ < 3) return;  // every screen has had its first run
    if (started && !ended) return;  // nothing to press while the pilot flies
    const OpenScreens open = LookAtScreens();
    if (!started) {
      if (screens_.BeforePlay()) return;
      if (!cashStart && open.home && finger_.Pressable("HomeUI/Play")) cashStart = Zelk::UserData::CurrentCash();
      if (career_ && Buy(HomeOffers(OpenPanel(homePanel_, &Brinehold::Skyvolt::UICtrl::homeUI)))) return;
      if (open.home) Tap("HomeUI/Play");
      return;
    }
    if (open.reward && Tap("RewardModelUI/Claim")) return;
    if (screens_.AfterRun()) return;
    if (career_ && !usedMultiplier_ && Brinehold::Skyvolt::ScreenAds::HasRewardVideo() && open.summary &&
        Tap("EndGameInfoUI/MainFrame/Body/Bonus/ClaimX")) {
      usedMultiplier_ = true;
      return;
    }
    if (open.summary && Tap("EndGameInfoUI/MainFrame/Body/Next")) return;
    if (career_ && Buy(EndOffers(OpenPanel(offerPanel_, &Brinehold::Skyvolt::UICtrl::endGameUI)))) return;
    if (open.offer && Tap("EndGameOfferUI/MainFrame/Body/Skip")) return;
    if (open.retry) Tap("RetryUI/MainFrame/Body/Retry");
  }

 private:
  bool Tap(std::string_view path) {
    platform::GameObject* o = finger_.Pressable(path);
    if (!o) return false;
    finger_.Press(*o);
    return true;
  }

  // Which of the screens whose buttons the run loop presses may be open. The screens are told by
  // the screen controller's references; a closed one has nothing to press, so its buttons are not
  // looked for (each look is a walk of the open interface, after every frame of the screens'
  // waits). A screen that cannot be told (no controller, no reference, or an object not named as
  // its buttons' paths begin) counts as open: its buttons are looked for as anywhere else.
  struct OpenScreens {
    bool home = true, reward = true, summary = true, offer = true, retry = true;
  };
  static bool MayBeOpen(const platform::GameObject* screen, std::string_view name) {
    return !screen || screen->name() != name || screen->activeInHierarchy();
  }
  static OpenScreens LookAtScreens() {
    using Brinehold::Skyvolt::UICtrl;
    OpenScreens open;
    if (!UICtrl::Initialized()) return open;
    const UICtrl& ctrl = *UICtrl::Instance();
    open.home = MayBeOpen(ctrl.homeUI.get(), "HomeUI");
    open.reward = MayBeOpen(ctrl.rewardModelUI.get(), "RewardModelUI");
    open.retry = MayBeOpen(ctrl.retryUI.get(), "RetryUI");
    // The won run's screen chains panels of its own: the summary, then the offer.
    if (platform::GameObject* end = ctrl.endGameUI.get()) {
      if (!MayBeOpen(end, "EndGameUI")) {
        open.summary = open.offer = false;
      } else if (auto* endGame = end->GetComponent<Brinehold::Skyvolt::EndGameUI>()) {
        auto objectOf = [](const auto& handle) -> const platform::GameObject* {
          const auto* c = handle.get();
          return c ? &c->gameObject() : nullptr;
        };
        open.summary = MayBeOpen(objectOf(endGame->endGameInfoUI), "EndGameInfoUI");
        open.offer = MayBeOpen(objectOf(endGame->endGameOfferUI), "EndGameOfferUI");
      }
    }
    return open;
  }

  // The panel T of the screen controller's screen `screen` when it is open, as a search of the scene
  // for an active T finds it; the panel is remembered for the visit (the scene's screens go with it).
  template <class T>
  T* OpenPanel(platform::Handle<T>& panel, platform::Handle<platform::GameObject> Brinehold::Skyvolt::UICtrl::*screen) {
    using Brinehold::Skyvolt::UICtrl;
    if (!panel && UICtrl::Initialized())
      if (platform::GameObject* o = (UICtrl::Instance()->*screen).get()) panel = o->GetComponentInChildren<T>(true);
    if (!panel) return engine_.FindObjectOfType<T>();
    T* t = panel.get();
    return t->gameObject().activeInHierarchy() ? t : nullptr;
  }

  // The cheapest affordable cash upgrade, else a rewarded one when an ad has filled (each rewarded
  // button once a visit). False when there is nothing to buy.
  bool Buy(const std::vector<Offer>& offers) {
    const uint64_t cash = Zelk::UserData::CurrentCash();
    const Offer* best = nullptr;
    for (const Offer& o : offers)
      if (o.price >= 0 && static_cast<uint64_t>(o.price) <= cash && (!best || o.price < best->price) &&
          finger_.Pressable(o.path))
        best = &o;
    if (!best && Brinehold::Skyvolt::ScreenAds::HasRewardVideo())
      for (const Offer& o : offers)
        if (o.price < 0 && std::find(adsTaken_.begin(), adsTaken_.end(), o.path) == adsTaken_.end() &&
            finger_.Pressable(o.path)) {
          best = &o;
          adsTaken_.push_back(o.path);
          break;
        }
    if (!best || purchases.size() >= kMaxPurchases) return false;
    Purchase p;
    p.at = best->at;
    p.upgrade = best->upgrade;
    p.pay = best->price < 0 ? "ad" : "cash";
    p.price = best->price < 0 ? 0 : static_cast<uint64_t>(best->price);
    p.cashBefore = cash;
    pending_ = p;
    return Tap(best->path);
  }

  static constexpr size_t kMaxPurchases = 200;  // a visit's purchases (a save with huge cash stops here)
  platform::Engine& engine_;
  ScreenFinger& finger_;
  bool career_;
  int frames_ = 0;
  bool usedMultiplier_ = false;
  std::vector<std::string> adsTaken_;
  std::optional<Purchase> pending_;
  platform::Handle<Brinehold::Skyvolt::HomeUI> homePanel_;
  platform::Handle<Brinehold::Skyvolt::EndGameOfferUI> offerPanel_;
  ProgressionPilot screens_;
};

std::string PurchasesJson(const std::vector<Purchase>& purchases) {
  std::string s = "[";
  for (size_t i = 0; i < purchases.size(); ++i) {
    const Purchase& p = purchases[i];
    if (i) s += ",";
    s += fmt::format(R"({{"at":"{}","upgrade":"{}","pay":"{}","price":{},"cashBefore":{},"cashAfter":{}}})", p.at,
                     p.upgrade, p.pay, p.price, p.cashBefore, p.cashAfter);
  }
  return s + "]";
}

}  // namespace

int RunAutoplay(platform::Engine& engine, platform::InputSystem& input, platform::Window* window,
                const AutoplayOptions& options, std::ostream& out) {
  TimeSplit split(options.timings);
  Frames frames(engine, input, window);
  ScreenFinger finger(engine, input);
  auto* ui = engine.GetSystem<platform::UISystem>();
  bool allWon = true;

  for (int i = 0; i < options.runs; ++i) {
    const uint64_t seed = options.seed + static_cast<uint64_t>(i);
    const auto wallStart = Clock::now();
    const int level = Zelk::UserData::CurrentLevel();
    input.CancelAll();
    auto& pilot = platform::GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    pilot.startsRun = false;  // the home screen's play button starts it
    platform::Handle<AutoPilot> pilotHandle(&pilot);
    Visit visit(engine, finger, options.career);
    ScreenLog screens;

    // The run, then the screens until they reload the scene (the pilot goes with it).
    bool closed = false, timedOut = false, stuck = false;
    std::string stuckOn;  // the screen on top when the screens stopped going on
    AutoPilot::RunRecord record;
    uint64_t cash = 0;
    uint64_t worth = 0;  // the pickups' own value, before the player's income
    int32_t shots = 0;
    double endedAt = -1;
    const double loadTime = engine.clock().time;
    while (pilotHandle) {
      AutoplayTimings::Part AutoplayTimings::*part =
          !pilotHandle->record().started ? &AutoplayTimings::home
          : !pilotHandle->record().ended ? &AutoplayTimings::run
                                         : &AutoplayTimings::after;
      split.BeforeFrame();
      const bool shown = frames.Next();
      split.AfterFrame(pilotHandle ? part : &AutoplayTimings::reload);
      if (!shown) {
        closed = true;
        break;
      }
      if (!pilotHandle) break;
      screens.Look(engine);
      const AutoPilot::RunRecord& r = pilotHandle->record();
      if (r.ended && endedAt < 0) {
        endedAt = engine.clock().time;
      }
      // The figures are read a frame after the end: a pillar end reports its row right after it.
      if (endedAt >= 0 && engine.clock().time > endedAt) {
        record = r;
        if (auto* stats = Brinehold::Skyvolt::LevelStats::Instance()) {
          cash = stats->EndGameInfo.CashCollected;
          worth = stats->EndGameInfo.CashWorth;
          shots = stats->EndGameInfo.TotalBulletSpawn;
        }
      }
      if (!r.ended && engine.clock().time - loadTime > options.maxGameSeconds) {
        timedOut = true;
        record = r;
        if (auto* group = engine.FindObjectOfType<Brinehold::Skyvolt::MachineCollector>()) {
          record.yearEnd = group->TotalYear();
          if (auto* plane = group->planes[0].get()) record.modelEnd = plane->data.level;
        }
        if (auto* stats = Brinehold::Skyvolt::LevelStats::Instance()) {
          cash = stats->EndGameInfo.CashCollected;
          worth = stats->EndGameInfo.CashWorth;
          shots = stats->EndGameInfo.TotalBulletSpawn;
        }
        break;
      }
      const double screensSince = endedAt >= 0 ? endedAt : (r.started ? engine.clock().time : loadTime);
      if (engine.clock().time - screensSince > options.maxScreenSeconds) {
        stuck = true;
        stuckOn = TopScreen(engine);
        record = r;
        break;
      }
      if (options.timings && ui) {
        const uint64_t passes = ui->passCount();
        visit.Act(r.started, r.ended);
        options.timings->driverLayoutPasses += static_cast<long long>(ui->passCount() - passes);
      } else {
        visit.Act(r.started, r.ended);
      }
    }
    finger.Lift();
    if (closed) break;
    if (timedOut || stuck) {
      // The screens will not reload the scene: the driver does, so the next run can start.
      engine.ReloadActiveScene();
      split.BeforeFrame();
      const bool shown = frames.Next();
      split.AfterFrame(&AutoplayTimings::reload);
      if (!shown) break;
    }
    // The next visit draws from its own seed, before the reloaded scene's first run.
    platform::Random::InitState(seed + 1);

    const bool win = !timedOut && !stuck && record.win;
    allWon = allWon && win;
    const char* end = timedOut ? "timeout" : record.pillarRow ? "pillar" : record.endTrigger ? "endTrigger" : "other";
    const double gameSeconds = (timedOut ? engine.clock().time : record.endTime) - record.startTime;
    const long long wallMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - wallStart).count();
    std::string line = fmt::format(
        R"({{"run":{},"level":{},"seed":{},"win":{},"end":"{}","row":{},"cash":{},"shots":{},)"
        R"("yearStart":{},"yearEnd":{},"modelStart":{},"modelEnd":{},"gameSeconds":{:.2f})",
        i + 1, level, seed, win ? "true" : "false", end, record.pillarRow ? std::to_string(*record.pillarRow) : "null",
        cash, shots, Number(record.yearStart), Number(record.yearEnd), record.modelStart, record.modelEnd,
        record.started ? gameSeconds : 0.0);
    if (options.career)
      line += fmt::format(R"(,"cashStart":{},"purchases":{},"cashEnd":{},"worth":{},"income":{:.2f})",
                          visit.cashStart.value_or(0), PurchasesJson(visit.purchases), Zelk::UserData::CurrentCash(),
                          worth, Brinehold::Skyvolt::RunIncome::Factor());
    line += fmt::format(R"(,"screens":{})", screens.Json());
    if (stuck) line += fmt::format(R"(,"stuck":"{}")", stuckOn.empty() ? "none" : stuckOn);
    line += fmt::format(R"(,"wallMs":{}}})", wallMs);
    out << line << std::endl;
  }
  split.Finish();
  return allWon ? 0 : 1;
}

}  // namespace skyvolt_app
