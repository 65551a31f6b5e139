// SplashLogoLoading: the start-up logo's entrance and exit. On its first frame, when `logo` is set:
// the logo shows, fades in from transparent over 0.3 s and grows from half to full size over
// 1.5 s; 0.2 s after it has grown it fades out over 0.3 s (2 s in all, game time).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Image;
}

namespace Brinehold::Skyvolt {

class SplashLogoLoading : public platform::Component {
 public:
  platform::Handle<platform::Image> logo;  // optional

  static constexpr float FadeInSeconds = 0.3f;
  static constexpr float GrowSeconds = 1.5f;
  static constexpr float HoldSeconds = 0.2f;
  static constexpr float FadeOutSeconds = 0.3f;

  void Start() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
