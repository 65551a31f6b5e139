/*
 * Keeps one full-screen cover alive across scenes and fades its images in and out with callbacks.
 * Instance finds the cover or creates it from a template, while Awake and OnDestroy keep the
 * shared registration in step with the object's life. FadeIn switches the main frame on and
 * FadeOut ends by hiding it; both run through Fade, which picks one image to report the end. The
 * progress bar and logo are set separately, but hiding the cover also hides the progress group.
 */
#include "services/Transition.h"

#include <algorithm>

#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Zelk {

namespace {

// The registered cover belongs to one engine; a new engine (a test, a restart) starts with none.
struct Registered {
  platform::Handle<Transition> instance;
  uint64_t world = 0;
};

// Each access goes through this check, so a cover registered under an earlier engine is dropped
// before anyone can receive it.
Registered& Slot() {
  static Registered r;
  uint64_t world = EngineWorld::Serial();
  if (r.world != world) {
    r.world = world;
    r.instance.reset();
  }
  return r;
}

void SetAlpha(platform::Image& image, float alpha) { image.color.a = alpha; }

}  // namespace

Transition* Transition::Instance() {
  // This has to be a reference: the new copy's Awake writes to the same slot, and the test after
  // Instantiate relies on seeing that.
  Registered& slot = Slot();
  if (slot.instance) return slot.instance.get();
  if (!platform::Engine::HasCurrent()) return nullptr;
  // A cover already in the scene is preferred to a new copy and is registered at once, so later
  // calls skip the search.
  if (Transition* found = platform::Engine::Current().FindObjectOfType<Transition>()) {
    slot.instance = found;
    return found;
  }
  platform::GameObject* prefab = platform::Templates::Load(kResourcePath);
  if (!prefab) {
    Logs::LogError(std::string("Prefab not found at: Resources/") + "Transition" + "/" + "Transition");
    return nullptr;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab);
  // The copy's creation step registered it; a template without the component gives nothing.
  if (!slot.instance && copy) {
    Logs::LogError(std::string("[Transition] Template ") + kResourcePath + " has no Transition component");
    platform::Object::Destroy(copy);
  }
  return slot.instance.get();
}

bool Transition::Initialized() { return static_cast<bool>(Slot().instance); }

void Transition::Awake() {
  Registered& slot = Slot();
  // The slot may already hold this very object, when Instance found it first; that is not a
  // duplicate.
  if (slot.instance && slot.instance.get() != this) {
    // A second cover would fight the first over the screen: it leaves before drawing once.
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
    return;
  }
  slot.instance = this;
  platform::Object::DontDestroyOnLoad(gameObject());
}

void Transition::OnDestroy() {
  Registered& slot = Slot();
  // A rejected duplicate is destroyed too, and it must not clear the registration of the cover
  // that stays.
  if (slot.instance.get() == this) slot.instance.reset();
}

void Transition::RemapReferences(const platform::CloneMap& map) {
  mainFrame = map.Remap(mainFrame);
  logo = map.Remap(logo);
  progressGroup = map.Remap(progressGroup);
  progressBar = map.Remap(progressBar);
  for (auto& image : fadeImages) image = map.Remap(image);
}

// The first active image drives the fade: it alone calls onFinished and hides the cover, so both
// happen once however many images there are. onStepUpdate runs when an image's fade completes, not
// on each frame: three active images give three calls to it and one to onFinished.
void Transition::Fade(Callback onFinished, Callback onStepUpdate, float from, float to, float duration,
                      bool fromCurrent, bool hideAtEnd) {
  bool first = true;
  platform::Handle<Transition> self(this);
  for (const auto& handle : fadeImages) {
    platform::Image* image = handle.get();
    if (!image || !image->gameObject().activeInHierarchy()) continue;
    // An earlier fade still running on this image would go on changing the same alpha, so it is
    // stopped first.
    platform::Tweens::Kill(*image);
    if (!fromCurrent) SetAlpha(*image, from);
    // Moving the callback out is harmless to the fallback after the loop, which uses onFinished
    // only when no image took it.
    Callback finished = first ? std::move(onFinished) : Callback();
    bool drives = first;
    first = false;
    auto complete = [self, onStepUpdate, finished, drives, hideAtEnd] {
      if (onStepUpdate) onStepUpdate();
      if (!drives) return;
      if (finished) finished();
      // The callback just run may have destroyed the cover, so the handle is tested again before
      // hiding.
      if (hideAtEnd && self) self->Hide();
    };
    if (duration <= 0) {
      // A zero-length fade lands now, so the cover is opaque (or gone) in this very frame.
      SetAlpha(*image, to);
      complete();
      continue;
    }
    platform::DOFade(*image, to, duration).SetUpdate(true).SetEase(platform::Ease::Linear).OnComplete(complete);
  }
  // With no image to fade the cover still reports (and, fading out, goes) rather than hanging.
  if (first) {
    if (onStepUpdate) onStepUpdate();
    if (onFinished) onFinished();
    if (hideAtEnd) Hide();
  }
}

void Transition::FadeIn(Callback onFinished, Callback onStepUpdate, float from, float to, float duration) {
  // Must come before Fade, which skips images that are not active in the hierarchy.
  if (mainFrame) mainFrame->SetActive(true);
  Fade(std::move(onFinished), std::move(onStepUpdate), from, to, duration, false, false);
}

void Transition::FadeOut(Callback onFinished, Callback onStepUpdate, float from, float to, float duration) {
  // A cover that is already hidden has nothing to fade, but the callbacks still run at once so
  // that a caller waiting for them goes on.
  if (!mainFrame || !mainFrame->activeSelf()) {
    if (onStepUpdate) onStepUpdate();
    if (onFinished) onFinished();
    return;
  }
  // The default-like start of exactly 1 means fading from whatever alpha the images have now: a
  // cover caught at 0.4 goes down from 0.4 without a flash to full. Any other start value, such as
  // 0.8, is set first.
  Fade(std::move(onFinished), std::move(onStepUpdate), from, to, duration, from == 1.0f, true);
}

void Transition::ShowProgress(float progress) {
  if (progressGroup && !progressGroup->activeSelf()) progressGroup->SetActive(true);
  // Values outside 0 to 1 are clamped, so 1.2 shows a full bar.
  if (progressBar) progressBar->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void Transition::ShowLogo(bool show) {
  if (logo) logo->gameObject().SetActive(show);
}

// A null sprite hides the logo but leaves its previous sprite in place, so ShowLogo(true) can
// bring that one back.
void Transition::SetLogoImage(std::shared_ptr<platform::Sprite> sprite) {
  if (!logo) return;
  if (sprite) {
    logo->sprite = std::move(sprite);
    logo->gameObject().SetActive(true);
  } else {
    logo->gameObject().SetActive(false);
  }
}

void Transition::HideProgress() {
  if (progressGroup) progressGroup->SetActive(false);
}

void Transition::Hide() {
  if (mainFrame) mainFrame->SetActive(false);
  // The progress group is switched off on its own as well, so the next fade-in starts without it
  // until ShowProgress is called.
  HideProgress();
}

}  // namespace Zelk
