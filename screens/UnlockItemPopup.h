// UnlockItemPopup: a plain popup that shows an unlocked item's picture over a darkening background
// (it fades in to 78% black in about a second). Nothing in the game flow opens it; the screen
// controller hands it out (GetUnlockItemCtrl) for screens that want it.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace platform {
class Image;
}

namespace Brinehold::Skyvolt {

class UnlockItemPopup : public platform::Component {
 public:
  static constexpr float kDarkAlpha = 0.78f;

  platform::Handle<platform::Image> itemAvt;
  platform::Handle<platform::Image> auraImg;      // decoration behind the item
  platform::Handle<platform::Image> background;   // the darkening cover

  UnlockItemPopup() = default;
  UnlockItemPopup(const UnlockItemPopup& other);

  void Open(std::shared_ptr<platform::Sprite> rewardAvatar);
  void Close();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
