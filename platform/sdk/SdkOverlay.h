// SdkOverlay: what the simulated SDKs put on the screen: full-screen panels (a test ad with its
// countdown and close button, the consent form, the review dialog) and banner strips at a screen
// edge. One per engine, on a canvas kept across scenes and drawn above everything; a shown panel
// covers the whole screen, banners included, and takes every touch. Widgets carry names, so a test presses
// "TestAd/Close" through UiDriver as a finger does.
//
// What callers may rely on:
// - Open / Close / SetBanner / RemoveBanner are main-thread calls. RunOnMain may be called from any
//   thread (the SDK thread): the job runs on the main thread during the overlay's next Update.
// - A panel's countdown counts real time (it goes on while the game's time scale is 0). In a
//   headless run (no window, or the null renderer) a panel closes itself when its countdown ends,
//   or at once when its spec says so, so no panel can hold a headless run for ever.
// - onClose runs exactly once per panel, on the main thread, with the button pressed ("" when it
//   closed by itself) and whether its countdown had run out.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

class Text;
class Image;

class SdkOverlay : public Component {
 public:
  static constexpr int kSortingOrder = 30000;  // above every canvas of the game

  struct Button {
    std::string name;   // widget name under the panel ("Close")
    std::string label;
    bool closes = true; // pressing it closes the panel
  };
  struct PanelSpec {
    std::string name;                    // the panel's widget name ("TestAd")
    std::vector<std::string> lines;      // text lines under the title
    std::string title;
    float countdown = 0;                 // seconds of real time; 0: none
    std::string countdownText = "{0}";   // "{0}" is replaced by the seconds left (whole, rounded up)
    std::string doneText;                // shown once the countdown has run out
    bool headlessCloseAtOnce = false;    // headless: close on the first frame instead of at the end
    std::string headlessButton;          // headless: close as if this button were pressed ("" none)
    std::vector<Button> buttons;
    std::function<void(const std::string& button, bool countdownDone)> onClose;
    std::function<void(const std::string& button)> onButton;  // buttons that do not close
  };

  // The engine's overlay, made on first use (nullptr without a running engine). Main thread.
  static SdkOverlay* Ensure();
  // The overlay when it exists, without making one.
  static SdkOverlay* Existing();
  // Runs `job` on the main thread (next overlay Update). Any thread.
  static void RunOnMain(std::function<void()> job);
  // True when nobody can see or press a panel: no renderer, or the null one.
  static bool Headless();

  int Open(PanelSpec spec);
  // Closes a panel as if `button` were pressed; nothing for an unknown or closed id.
  void Close(int id, const std::string& button = "");
  bool IsOpen(int id) const;
  int openPanels() const { return static_cast<int>(panels_.size()); }

  // A banner strip `heightPx` pixels high at the bottom (or top) edge, over the whole width: the
  // widget "Banner_<key>", each '/' of the key written as '.'.
  void SetBanner(const std::string& key, float heightPx, bool bottom, const std::string& label);
  void RemoveBanner(const std::string& key);
  // The strips shown, by key (tests).
  std::vector<std::string> bannerKeys() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Panel {
    int id;
    PanelSpec spec;
    Handle<GameObject> root;
    Handle<Text> countdown;
    float left = 0;
    bool done = false;
    bool firstFrame = true;
  };
  struct Strip {
    Handle<GameObject> root;
  };
  struct MainQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> jobs;
  };
  static std::shared_ptr<MainQueue> Queue();
  void Build(Panel& panel);
  void Finish(int id, const std::string& button);
  void Drain();

  std::vector<Panel> panels_;
  std::map<std::string, Strip> strips_;
  int lastId_ = 0;
  static inline Handle<SdkOverlay> instance_;
};

}  // namespace platform
