/*
 * Shows one reward in a popup, with or without a congratulation line. Both entry points store the
 * close callback, let Fill set the contents and then call Show; the claim button closes the popup
 * through HideUI. A null picture means there is nothing to show, so the callback runs at once and
 * the caller's flow is not held up.
 */
#include "screens/PopUpClaimUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

namespace {
void SetShown(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

PopUpClaimUI::PopUpClaimUI(const PopUpClaimUI& other)
    : BaseUI(other), textCongratulation(other.textCongratulation), imgReward(other.imgReward),
      textAmount(other.textAmount), vfxClaim(other.vfxClaim), vfxShop(other.vfxShop), claimButton(other.claimButton) {}

// The base class remaps its own references first; each handle copied by the constructor above
// needs its line here.
void PopUpClaimUI::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  textCongratulation = map.Remap(textCongratulation);
  imgReward = map.Remap(imgReward);
  textAmount = map.Remap(textAmount);
  vfxClaim = map.Remap(vfxClaim);
  vfxShop = map.Remap(vfxShop);
  claimButton = map.Remap(claimButton);
}

void PopUpClaimUI::OnStart() {
  if (platform::Button* b = claimButton.get())
    b->onClick.AddListener([self = platform::Handle<PopUpClaimUI>(this)] {
      if (self) self->HideUI();
    });
}

void PopUpClaimUI::Fill(std::shared_ptr<platform::Sprite> sprite, int64_t amount, const std::string& congratulation) {
  if (platform::Text* t = textAmount.get()) {
    // A negative amount hides the number, while 0 is shown as "0".
    t->gameObject().SetActive(amount >= 0);
    t->text = std::to_string(amount);
  }
  if (platform::Image* img = imgReward.get()) img->sprite = std::move(sprite);
  // The text also picks the effect: vfxClaim with a congratulation, vfxShop without one, never
  // both.
  const bool withText = !congratulation.empty();
  if (platform::Text* t = textCongratulation.get()) {
    t->text = congratulation;
    t->gameObject().SetActive(withText);
  }
  SetShown(vfxClaim.get(), withText);
  SetShown(vfxShop.get(), !withText);
}

void PopUpClaimUI::ActionShowRewardWithText(std::shared_ptr<platform::Sprite> sprite, int64_t amount,
                                            const std::string& congratulation, std::function<void()> callBack) {
  if (!sprite) {
    if (callBack) callBack();
    // Switched off directly, without the Hide call that ActionShowRewardNoText uses for the same
    // case.
    gameObject().SetActive(false);
    return;
  }
  onCloseCallback = std::move(callBack);
  Fill(std::move(sprite), amount, congratulation);
  Show();
}

void PopUpClaimUI::ActionShowRewardNoText(std::shared_ptr<platform::Sprite> sprite, int64_t amount,
                                          std::function<void()> callBack) {
  if (!sprite) {
    // Closed with its animation: the callback runs now, the close shows nothing further.
    if (callBack) callBack();
    // Cleared before Hide, so the close cannot run a callback left from an earlier reward.
    onCloseCallback = nullptr;
    Hide();
    return;
  }
  onCloseCallback = std::move(callBack);
  // The empty string makes Fill hide the congratulation line and choose vfxShop.
  Fill(std::move(sprite), amount, std::string());
  Show();
}

}  // namespace Brinehold::Skyvolt
