// HUD<T>: a generic screen queue: a set of Frame panels of which some are shown, in the order they
// were shown (activings, oldest first), over an optional dimmed button behind them (mainBackground;
// a tap on it, or the device's back key, hides the current frame). T is the derived class.
//
// What callers may rely on:
// - Instance() returns the registered T, creating an object named after T when there is none. The
//   first T created registers; a later one is destroyed (whole object) before it runs OnCreate.
// - Show<F>(fade, showAction): a frame already shown is not shown twice; an F that `frames` does not
//   hold logs "Type F was not assign!". While a show or hide animates, IsBusy() is true and the back
//   key does nothing.
// - HideCurrent hides the oldest shown frame; with restorePrevious the next one is shown again. The
//   background fades out (real time) and goes off once no frame remains shown.
// - HideAll() switches every frame off at once, without animation, leaving activings as it is.
// - All of this is per engine (a new engine starts with nothing registered). Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "core/TypeKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/panels/Frame.h"

namespace Brinehold::Skyvolt {

template <class T>
class HUD : public platform::Component {
 public:
  platform::Handle<platform::Button> mainBackground;   // behind the frames; may be empty
  platform::Handle<platform::Image> maskTransition;    // may be empty (not animated by the queue)
  float animFadeDuration = 0.3f;                       // seconds of the background's fades
  std::vector<platform::Handle<Frame>> frames;         // every panel of the queue
  std::deque<platform::Handle<Frame>> activings;       // the shown panels, oldest first

  HUD() = default;
  HUD(const HUD& other)
      : Component(other),
        mainBackground(other.mainBackground),
        maskTransition(other.maskTransition),
        animFadeDuration(other.animFadeDuration),
        frames(other.frames) {}

  static T* Instance() {
    SyncWorld();
    if (instance) return instance.get();
    if (!platform::Engine::HasCurrent()) return nullptr;
    platform::GameObject* object = platform::GameObject::Create(std::string(Zelk::TypeKey::Name<T>()));
    object->template AddComponent<T>();  // registers itself in its creation step
    return instance.get();
  }

  // Runs once, when this instance registers.
  virtual void OnCreate() {}

  void Awake() override {
    SyncWorld();
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      gameObject().SetActive(false);
      platform::Object::Destroy(&gameObject());
      return;
    }
    instance = self;
    OnCreate();
  }

  void Start() override {
    if (mainBackground) {
      platform::Handle<HUD> self(this);
      mainBackground->onClick.AddListener([self] {
        if (self) self->OnBack();
      });
    }
  }

  void Update() override {
    if (!isBusy_ && platform::Input::backKeyDown()) HideCurrent(nullptr, true);
  }

  template <class F>
  F* Get() const {
    for (const auto& frame : frames)
      if (auto* f = dynamic_cast<F*>(frame.get())) return f;
    return nullptr;
  }

  template <class F>
  void Show(bool fade, std::function<void()> showAction) {
    F* frame = Get<F>();
    if (!frame) {
      Zelk::Logs::LogError("Type " + std::string(Zelk::TypeKey::Name<F>()) + " was not assign!");
      return;
    }
    for (const auto& shown : activings)
      if (shown.get() == frame && frame->gameObject().activeSelf()) return;
    StartBusy();
    frame->Show(true, std::move(showAction));
    activings.push_back(frame);
    platform::Image* image = BackgroundImage();
    if (fade && image) {
      // The background stays up behind the frames (it is what a tap on the dimmed area hits) and
      // goes off when the last frame is hidden.
      image->gameObject().SetActive(true);
      SetAlpha(*image, 0);
      platform::Handle<HUD> self(this);
      fade_.Kill();
      fade_ = platform::DOFade(*image, 1.0f, animFadeDuration).SetUpdate(true).OnComplete([self] {
        if (self) self->EndBusy();
      });
    } else {
      EndBusy();
    }
  }

  void HideCurrent(std::function<void()> calback, bool restorePrevious) {
    while (!activings.empty() && !activings.front()) activings.pop_front();  // destroyed frames
    if (activings.empty()) {
      Zelk::Logs::Log("Nothing activing to Hide!");
      return;
    }
    StartBusy();
    platform::Handle<Frame> oldest = activings.front();
    activings.pop_front();
    oldest->Hide(true, std::move(calback));
    platform::Handle<HUD> self(this);
    if (restorePrevious && !activings.empty() && activings.front()) {
      activings.front()->Show(true, [self] {
        if (self) self->EndBusy();
      });
      return;
    }
    platform::Image* image = BackgroundImage();
    if (image && image->gameObject().activeInHierarchy()) {
      fade_.Kill();
      fade_ = platform::DOFade(*image, 0.0f, animFadeDuration).SetUpdate(true).OnComplete([self] {
        if (!self) return;
        if (platform::Image* bg = self->BackgroundImage()) bg->gameObject().SetActive(false);
        self->EndBusy();
      });
      return;
    }
    EndBusy();
  }

  void HideAll() {
    for (const auto& frame : frames)
      if (frame) frame->gameObject().SetActive(false);
  }

  // The back action of the dimmed background: hides the current frame and shows the one before.
  void OnBack() {
    if (!isBusy_) HideCurrent(nullptr, true);
  }

  bool HasActiving() const { return !activings.empty(); }
  bool IsBusy() const { return isBusy_; }
  void StartBusy() { isBusy_ = true; }
  void EndBusy() { isBusy_ = false; }

  void OnDestroy() override {
    SyncWorld();
    if (instance.get() == static_cast<T*>(this)) instance.reset();
  }

 protected:
  void RemapReferences(const platform::CloneMap& map) override {
    mainBackground = map.Remap(mainBackground);
    maskTransition = map.Remap(maskTransition);
    for (auto& frame : frames) frame = map.Remap(frame);
  }

 private:
  platform::Image* BackgroundImage() const {
    if (!mainBackground) return nullptr;
    return mainBackground->template GetComponent<platform::Image>();
  }
  static void SetAlpha(platform::Image& image, float alpha) {
    platform::Color c = image.color;
    c.a = alpha;
    image.color = c;
  }
  static void SyncWorld() {
    uint64_t world = Zelk::EngineWorld::Serial();
    if (world == world_) return;
    world_ = world;
    instance.reset();
  }

  static inline platform::Handle<T> instance;
  static inline uint64_t world_ = 0;
  bool isBusy_ = false;
  platform::Tween fade_;
};

}  // namespace Brinehold::Skyvolt
