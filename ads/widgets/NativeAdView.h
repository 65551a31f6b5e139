// NativeAdView: the place a native ad would fill (a picture, the ad-choices mark, a headline). No
// behaviour: native ads are never requested, so the view keeps its default look.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Zelk::Api::Ads {

class NativeAdView : public platform::Component {
 public:
  std::shared_ptr<platform::Sprite> defaultMainTexture;  // shown while there is no ad (always)
  platform::Handle<platform::Image> adChoicesImg;
  platform::Handle<platform::Image> mainTexture;
  platform::Handle<platform::Text> headline;

 protected:
  void RemapReferences(const platform::CloneMap& map) override {
    adChoicesImg = map.Remap(adChoicesImg);
    mainTexture = map.Remap(mainTexture);
    headline = map.Remap(headline);
  }
};

}  // namespace Zelk::Api::Ads
