// What the autoplay driver does on the screens between runs that are not the run loop's own: the
// offers before a level, the plane collection, the mystery box, the reward popup and the item offer.
// It presses them as a finger does, through the driver's tap (which only reaches a widget that is on
// top where the finger goes), and it names the screen on top, for the run's line.
//
// Before the run (home screen):
// - an offer before the level: its claim (a video) once when an ad has filled and the pilot takes
//   rewarded offers (career), else its skip button as soon as it shows;
// - career, once a program run: when the next plane model was reached in a run, the inventory tab, a
//   look at the first card's information panel, back home (the unlock's video is not taken: the
//   banner shown after a video covers the tab bar, the hangar's only way out).
// After the run:
// - the mystery box: a closed box while keys are left, three more keys by video once when an ad
//   has filled (career) and boxes are left, then continue;
// - the reward popup of a special prize: claim;
// - the item offer: claim when an ad has filled (once), else "later" when it shows.
//
// ScreenLog names what is on top every few frames and keeps, in order of first sight, every screen
// a visit met ("HomeUI", "WeaponOfferPopUp", "MysteryBoxUI", ...).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace skyvolt_app {

// The screen on top now: the topmost open popup, else the open panel of the end-of-run screen,
// else the topmost full screen; "" when none. Names are the panels' object names.
std::string TopScreen(platform::Engine& engine);

class ScreenLog {
 public:
  static constexpr int kEvery = 6;  // frames between looks

  // Called after every frame.
  void Look(platform::Engine& engine);
  const std::vector<std::string>& met() const { return met_; }
  // `met` as a JSON array.
  std::string Json() const;

 private:
  int frame_ = 0;
  std::vector<std::string> met_;
};

class ProgressionPilot {
 public:
  using Tap = std::function<bool(const std::string& path)>;
  using Pressable = std::function<bool(const std::string& path)>;

  ProgressionPilot(platform::Engine& engine, Tap tap, Pressable pressable, bool career)
      : engine_(engine), tap_(std::move(tap)), pressable_(std::move(pressable)), career_(career) {}

  // One press on the home screen's screens, when there is one to make. True when it pressed (or
  // is waiting for a video it asked for).
  bool BeforePlay();
  // One press on the end-of-run screens of these Parts. True when it pressed.
  bool AfterRun();

 private:
  bool StartOffers();
  bool Inventory();
  bool MysteryBox();
  bool ItemOffer();
  // Claim `path` once (when an ad has filled); the first press counts even when the video fails.
  bool ClaimOnce(const std::string& path);

  enum class Hangar { Idle, Opened, Info, Leaving, Done };

  platform::Engine& engine_;
  Tap tap_;
  Pressable pressable_;
  bool career_;
  std::set<std::string> claimed_;
  Hangar hangar_ = Hangar::Idle;
  int hangarFrames_ = 0;
  // The hangar is visited once a program run: a banner that comes back over the tab bar while the
  // pilot is inside would keep it there.
  static inline bool hangarSeen_ = false;
};

}  // namespace skyvolt_app
