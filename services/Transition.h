// Transition: the scene-change cover, one per process, kept across scenes. An opaque frame with the
// game's logo and a progress bar; the loading screen makes it opaque before it enters the game scene
// and the game screen controller fades it out (FadeOut(nullptr, nullptr, 1, 0, 0.3)).
//
// What callers may rely on:
// - Instance(): the registered cover, else the first one in the loaded scenes, else a copy of the
//   template "Transition/Transition". With no template: the error line
//   "Prefab not found at: Resources/Transition/Transition" and nullptr (the next call tries again).
// - The first Transition to be created registers itself and survives scene loads; any later one
//   switches its object off and destroys it at once.
// - Fades run on real time (they play while the time scale is 0). Only fade images that exist and
//   are active take part; the first of them drives onFinished.
// - FadeOut on a hidden cover runs onStepUpdate and onFinished at once; otherwise the cover hides
//   itself when the first image's fade completes, after onFinished.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Zelk {

class Transition : public platform::Component {
 public:
  using Callback = std::function<void()>;

  platform::Handle<platform::GameObject> mainFrame;      // the cover (hidden: nothing covers the screen)
  platform::Handle<platform::Image> logo;                // the logo on the cover, optional
  std::vector<platform::Handle<platform::Image>> fadeImages;  // fade together; the first drives completion
  platform::Handle<platform::GameObject> progressGroup;  // the bar's panel
  platform::Handle<platform::Image> progressBar;         // a filled image: fill = progress

  static constexpr const char* kResourcePath = "Transition/Transition";

  static Transition* Instance();
  // Registered, without searching or creating.
  static bool Initialized();

  // Shows the cover and fades every fade image from `from` to `to` over `duration` real seconds.
  void FadeIn(Callback onFinished, Callback onStepUpdate, float from, float to, float duration);
  // Fades the cover away (from exactly 1 means: from each image's current opacity), then hides it.
  void FadeOut(Callback onFinished, Callback onStepUpdate, float from, float to, float duration);
  // Shows the bar's panel; fill = progress clamped to [0, 1].
  void ShowProgress(float progress);
  void ShowLogo(bool show);
  // With a picture: shows the logo with it; without: hides the logo.
  void SetLogoImage(std::shared_ptr<platform::Sprite> sprite);
  void HideProgress();
  // Hides the cover and the bar.
  void Hide();

  void Awake() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Fade(Callback onFinished, Callback onStepUpdate, float from, float to, float duration, bool fromCurrent,
            bool hideAtEnd);
};

}  // namespace Zelk
