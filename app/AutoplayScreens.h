// What the autoplay driver does on the screens between runs that are not the run loop's own: the
// offers before a level, the plane collection, the mystery box, the reward popup and the item offer.
// It presses them as a finger does, through the driver's tap (which only reaches a widget that is on
// top where the finger goes), and it names the screen on top, for the run's line.
//
// Before the run (home screen):
// - an offer before the level: its claim (a video) once when an ad has filled and the pilot takes
//   rewarded offers (career), else its skip button as soon as it shows;
// - career, once a visit: when the next plane model can be unlocked and an ad has filled, the
//   inventory tab, one unlock video, a look at the first card's information panel, back home
//   through the tab bar (the screens keep it above the banner).
// After the run:
// - the mystery box: a closed box while keys are left, three more keys by video once when an ad
//   has filled (career) and boxes are left, then continue;
// - the reward popup of a special prize: claim;
// - the item offer: claim when an ad has filled (once), else "later" when it shows.
//
// The pilot asks for a widget only while its panel is open: the panels are taken from the screen
// controller once a scene, so a frame with nothing to press costs a few flag reads instead of walks
// over the scene.
//
// ScreenLog names what is on top every few frames (looking again only once the scenes changed
// shape) and keeps, in order of first sight, every screen
// a visit met ("HomeUI", "WeaponOfferPopUp", "MysteryBoxUI", ...).
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace Brinehold::Skyvolt {
class MysteryBoxUI;
class UICtrl;
}  // namespace Brinehold::Skyvolt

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
  // What the last look's answer was made from: the screen controller and its two layers, and the
  // shape count that covers them (the interface's own while both layers lie in its trees).
  struct Shape {
    const void* ctrl = nullptr;
    const void* popups = nullptr;
    const void* screens = nullptr;
    bool interfaceOnly = false;
    uint64_t count = 0;
    bool operator==(const Shape&) const = default;
  };
  static Shape CurrentShape();

  int frame_ = 0;
  bool looked_ = false;
  Shape lookedShape_;
  std::vector<std::string> met_;
};

class ProgressionPilot {
 public:
  using Tap = std::function<bool(std::string_view path)>;
  using Pressable = std::function<bool(std::string_view path)>;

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
  // Claim `path` once (when an ad has filled and its panel is `open`); the first press counts even
  // when the video fails.
  bool ClaimOnce(std::string_view path, bool open = true);

  enum class Hangar { Idle, Opened, Unlocking, Info, Leaving, Done };

  // A panel the pilot presses in, taken once a scene. Unknown (not found when the scene's screens
  // were taken): its widgets are asked for every time, as without the cache.
  struct Panel {
    platform::Handle<platform::GameObject> object;
    bool known = false;
    bool open() const;
  };
  // The scene's panels, taken again once the screen controller is a new one (a reload).
  void TakeScreens();

  platform::Engine& engine_;
  Tap tap_;
  Pressable pressable_;
  bool career_;
  std::set<std::string, std::less<>> claimed_;
  Hangar hangar_ = Hangar::Idle;
  int hangarFrames_ = 0;
  int yearsBefore_ = 0, planeBefore_ = 0;  // the save's years and model when the unlock was pressed

  platform::Handle<Brinehold::Skyvolt::UICtrl> ctrl_;  // whose screens these are
  Panel startOffers_[3];  // the weapon, double plane and drone offers before a level
  Panel claim_, itemOffer_, inventory_, planeInfo_;
  platform::Handle<Brinehold::Skyvolt::MysteryBoxUI> mysteryBox_;
  bool mysteryBoxKnown_ = false;
  std::vector<std::string> boxPaths_;  // "Boxes/<name>" of the closed boxes, by their place in the list
};

}  // namespace skyvolt_app
