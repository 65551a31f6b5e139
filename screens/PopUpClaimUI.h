// PopUpClaimUI: the shared reward-claim popup (mystery box prizes, item rewards): a picture, an
// amount and an optional congratulation line with its sparkle. Its close action is the caller's
// callback. Without a picture nothing is shown and the callback runs at once.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class PopUpClaimUI : public BaseUI {
 public:
  platform::Handle<platform::Text> textCongratulation;
  platform::Handle<platform::Image> imgReward;
  platform::Handle<platform::Text> textAmount;
  platform::Handle<platform::GameObject> vfxClaim;   // shown with a congratulation line
  platform::Handle<platform::GameObject> vfxShop;    // shown without one
  platform::Handle<platform::Button> claimButton;    // closes the popup

  PopUpClaimUI() = default;
  PopUpClaimUI(const PopUpClaimUI& other);

  void OnStart() override;
  // `amount` < 0 hides the amount.
  void ActionShowRewardNoText(std::shared_ptr<platform::Sprite> sprite, int64_t amount, std::function<void()> callBack);
  void ActionShowRewardWithText(std::shared_ptr<platform::Sprite> sprite, int64_t amount,
                                const std::string& congratulation, std::function<void()> callBack);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Fill(std::shared_ptr<platform::Sprite> sprite, int64_t amount, const std::string& congratulation);
};

}  // namespace Brinehold::Skyvolt
