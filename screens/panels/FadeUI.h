// FadeUI: the full-screen black cover of the end-of-run fades. The cover is fadeImg's object; it
// takes touches while shown, so nothing under it can be pressed during a fade. Fades run on real
// time. Callers may rely on every callback running exactly once, also when there is no image (the
// screen flows that wait on a fade always continue), unless a newer fade replaces the running one
// (the replaced fade's callback never runs).
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Brinehold::Skyvolt {

class FadeUI : public platform::Component {
 public:
  static constexpr float DefaultFadeTime = 0.5f;  // seconds of FadeIn / FadeOut

  platform::Handle<platform::Image> fadeImg;  // the black cover; may be empty

  FadeUI() = default;
  FadeUI(const FadeUI& other) : Component(other), fadeImg(other.fadeImg) {}

  // Shows the cover fully opaque at once, stopping a running fade.
  void ShowMask();
  // fadeIn: the cover goes from clear to opaque and stays; otherwise from opaque to clear, then it is
  // disabled. `time` seconds of real time; <= 0 jumps to the end. `callback` (may be empty) runs at
  // the end.
  void Fade(bool fadeIn, float time, std::function<void()> callback);
  void FadeIn(std::function<void()> callback) { Fade(true, DefaultFadeTime, std::move(callback)); }
  void FadeOut(std::function<void()> callback) { Fade(false, DefaultFadeTime, std::move(callback)); }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SetAlpha(float alpha);

  platform::Tween fade_;
};

}  // namespace Brinehold::Skyvolt
