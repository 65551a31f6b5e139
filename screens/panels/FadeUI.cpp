/*
 * Drives the alpha of one image through a tween held in fade_. Fade and ShowMask both switch the
 * cover on, kill the held tween and set a starting alpha. Fade then ends in one shared closure,
 * run by the tween's completion or, for a time of zero or less, called directly.
 */
#include "screens/panels/FadeUI.h"

#include "platform/tween/UiTweens.h"

namespace Brinehold::Skyvolt {

void FadeUI::SetAlpha(float alpha) {
  platform::Color c = fadeImg->color;
  c.a = alpha;
  fadeImg->color = c;
}

void FadeUI::ShowMask() {
  if (!fadeImg) return;
  fadeImg->gameObject().SetActive(true);
  fade_.Kill();
  SetAlpha(1);
}

void FadeUI::Fade(bool fadeIn, float time, std::function<void()> callback) {
  if (!fadeImg) {
    if (callback) callback();
    return;
  }
  fadeImg->gameObject().SetActive(true);
  fade_.Kill();
  SetAlpha(fadeIn ? 0.0f : 1.0f);
  platform::Handle<platform::Image> image = fadeImg;
  // Run from the finished fade: the callback may start the next fade on this cover, which must not
  // be switched off after it.
  auto finish = [image, fadeIn, callback = std::move(callback), this, self = platform::Handle<FadeUI>(this)] {
    platform::Tween running = self ? fade_ : platform::Tween();
    if (callback) callback();
    if (fadeIn || !image) return;
    // A callback that started another timed fade has left a different tween core in fade_, and the
    // cover then belongs to that fade.
    bool replaced = self && fade_.core() != running.core();
    if (!replaced) image->gameObject().SetActive(false);
  };
  if (time > 0) {
    fade_ = platform::DOFade(*fadeImg, fadeIn ? 1.0f : 0.0f, time).SetUpdate(true);
    fade_.OnComplete(finish);
  } else {
    SetAlpha(fadeIn ? 1.0f : 0.0f);
    finish();
  }
}

void FadeUI::RemapReferences(const platform::CloneMap& map) { fadeImg = map.Remap(fadeImg); }

}  // namespace Brinehold::Skyvolt
