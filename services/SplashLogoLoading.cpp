/*
 * Runs the logo's fade-in and growth side by side and starts the delayed fade-out from the end of
 * the growth, which outlasts the fade-in, so the two fades never overlap.
 */
#include "services/SplashLogoLoading.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace Brinehold::Skyvolt {

void SplashLogoLoading::Start() {
  platform::Image* image = logo.get();
  if (!image) return;
  image->gameObject().SetActive(true);
  image->color.a = 0;
  platform::DOFade(*image, 1, FadeInSeconds);
  platform::Transform& t = image->transform();
  t.SetLocalScale(glm::vec3(0.5f));
  platform::Handle<platform::Image> handle(image);
  platform::DOScale(t, 1.0f, GrowSeconds).OnComplete([handle] {
    // The logo may be destroyed while it grows, so the handle is checked before the second fade.
    if (handle) platform::DOFade(*handle, 0, FadeOutSeconds).SetDelay(HoldSeconds);
  });
}

void SplashLogoLoading::RemapReferences(const platform::CloneMap& map) { logo = map.Remap(logo); }

}  // namespace Brinehold::Skyvolt
