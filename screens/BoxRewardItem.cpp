/*
 * Plays the opening of one box and reports to its owner through two callbacks. PlayAnim, from a
 * tap or from the owner, runs callbackBefore, locks the box and starts the shake. The end of the
 * shake calls Reveal, which shows the inside and runs callbackAfter, where the owner can call
 * Populate with the prize. Nothing here clears opened_, so a box opens once.
 */
#include "screens/BoxRewardItem.h"

#include "gameplay/SFX.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

namespace {

void SetShown(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Callbacks and the opened state are not copied; a new box gets its callbacks from Init.
BoxRewardItem::BoxRewardItem(const BoxRewardItem& other)
    : Component(other), lidBox(other.lidBox), btnSelect(other.btnSelect), text(other.text),
      imgReward(other.imgReward), imgRewardSkip(other.imgRewardSkip), imgBoxSkip(other.imgBoxSkip),
      vfxObject(other.vfxObject) {}

void BoxRewardItem::RemapReferences(const platform::CloneMap& map) {
  lidBox = map.Remap(lidBox);
  btnSelect = map.Remap(btnSelect);
  text = map.Remap(text);
  imgReward = map.Remap(imgReward);
  imgRewardSkip = map.Remap(imgRewardSkip);
  imgBoxSkip = map.Remap(imgBoxSkip);
  vfxObject = map.Remap(vfxObject);
}

void BoxRewardItem::Init(Callback before, Callback after) {
  callbackBefore = std::move(before);
  callbackAfter = std::move(after);
  if (platform::Button* b = btnSelect.get()) {
    // Clearing first keeps a repeated Init from leaving two listeners on the button.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self = platform::Handle<BoxRewardItem>(this)] {
      if (self) self->PlayAnim(true);
    });
  }
  SetInteractableButton(true);
  SetShown(vfxObject.get(), false);
  if (platform::Image* img = imgReward.get()) SetShown(&img->gameObject(), false);
  if (platform::Text* t = text.get()) SetShown(&t->gameObject(), false);
  for (platform::Image* skip : {imgRewardSkip.get(), imgBoxSkip.get()})
    if (skip) SetShown(&skip->gameObject(), false);
}

void BoxRewardItem::SetInteractableButton(bool interactable) {
  // An opened box stays off even when the owner turns the boxes back on after giving new keys.
  if (platform::Button* b = btnSelect.get()) b->interactable = interactable && !opened_;
}

void BoxRewardItem::PlayAnim(bool claimed) {
  if (opened_) return;
  if (claimed) SFX::Instance()->PlayUnlockSound();
  // Runs at the tap, so the owner can count the key before the animation. The prize itself is
  // asked for only in Reveal.
  if (callbackBefore) callbackBefore(this, claimed);
  opened_ = true;
  SetInteractableButton(false);

  platform::Transform& t = transform();
  platform::Handle<BoxRewardItem> self(this);
  platform::Sequence shake = platform::Tweens::Sequence();
  shake.Append(platform::DOLocalRotate(t, {0, 0, kShakeAngle}, kStep).SetEase(platform::Ease::Linear));
  // Each swing is two yoyo legs, to the negative angle and back, so the loops end at +kShakeAngle,
  // where they began. The next step then turns the box upright without a jump.
  shake.Append(platform::DOLocalRotate(t, {0, 0, -kShakeAngle}, kStep)
                   .SetEase(platform::Ease::Linear)
                   .SetLoops(kSwings * 2, platform::LoopType::Yoyo));
  shake.Append(platform::DOLocalRotate(t, {0, 0, 0}, kStep).SetEase(platform::Ease::Linear));
  shake.Append(platform::DOScale(t, glm::vec3(1, 0.8f, 1), 0.2f));
  shake.Append(platform::DOScale(t, glm::vec3(1), 0.1f));
  shake.AppendCallback([self, claimed] {
    if (self) self->Reveal(claimed);
  });
  shake.SetTarget(t);
  shake.SetUpdate(true);
}

void BoxRewardItem::Reveal(bool claimed) {
  // Scale and rotation are set to exact rest values, so the lid and prize appear on an upright,
  // full-size box.
  transform().SetLocalScale(glm::vec3(1));
  transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  SetShown(vfxObject.get(), true);
  if (platform::Image* img = imgReward.get()) SetShown(&img->gameObject(), true);
  if (platform::GameObject* lid = lidBox.get()) {
    platform::Handle<platform::GameObject> lidHandle(lid);
    // A lid with a RectTransform slides up and is hidden at the end of the slide; one without it
    // is hidden at once.
    if (auto* rect = lid->GetComponent<platform::RectTransform>())
      platform::DOAnchorPosY(*rect, rect->anchoredPosition.y + kLidLift, kLidTime)
          .SetUpdate(true)
          .OnComplete([lidHandle] {
            if (lidHandle) lidHandle->SetActive(false);
          });
    else
      lid->SetActive(false);
  }
  if (!claimed) {
    for (platform::Image* skip : {imgBoxSkip.get(), imgRewardSkip.get()}) {
      if (!skip) continue;
      // The image's own opacity is the fade's goal: one set to 0.6 goes from 0 to 0.6. An opacity
      // of 0 would leave it invisible, so it fades to 1 instead.
      const float alpha = skip->color.a;
      skip->color.a = 0;
      SetShown(&skip->gameObject(), true);
      platform::DOFade(*skip, alpha > 0 ? alpha : 1, kLidTime).SetUpdate(true);
    }
  }
  revealed_ = true;
  // Comes last, so the parts are already shown when the owner fills in the prize.
  if (callbackAfter) callbackAfter(this, claimed);
}

void BoxRewardItem::Populate(std::shared_ptr<platform::Sprite> picture, const std::string& amount) {
  if (platform::Image* img = imgReward.get()) img->sprite = std::move(picture);
  if (platform::Text* t = text.get()) {
    t->text = amount;
    // The amount is shown only here, so a box that is never populated opens without a text.
    SetShown(&t->gameObject(), true);
  }
}

std::shared_ptr<platform::Sprite> BoxRewardItem::ImageReward() const {
  const platform::Image* img = imgReward.get();
  return img ? img->sprite : nullptr;
}

}  // namespace Brinehold::Skyvolt
