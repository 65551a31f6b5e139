/*
 * Fills a cell that shows either a number or a reward picture: InitData and InitRewardAds each
 * show their own widget and hide the other's, so the last call wins. A reward cell needs InitData
 * first, because InitRewardAds does not touch the background.
 */
#include "screens/ElementProgressionUI.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void ElementProgressionUI::InitData(std::shared_ptr<platform::Sprite> bg, long long lv, platform::Color tint) {
  if (platform::Image* image = backgroundImg.get()) {
    image->sprite = std::move(bg);
    image->color = tint;
  }
  if (platform::Text* text = lvTxt.get()) {
    text->text = std::to_string(lv);
    text->gameObject().SetActive(true);
  }
  if (platform::Image* reward = rewardAds.get()) reward->gameObject().SetActive(false);
}

void ElementProgressionUI::InitRewardAds(std::shared_ptr<platform::Sprite> img) {
  if (platform::Image* reward = rewardAds.get()) {
    reward->sprite = std::move(img);
    reward->gameObject().SetActive(true);
  }
  if (platform::Text* text = lvTxt.get()) text->gameObject().SetActive(false);
}

void ElementProgressionUI::ScaleImg() {
  platform::Image* image = backgroundImg.get();
  if (!image) return;
  // Without this, a second call would leave two endless tweens driving the same scale.
  pulse_.Kill();
  // Yoyo plays every second loop backwards, so one full pulse takes a second.
  pulse_ = platform::DOScale(image->transform(), 1.1f, 0.5f).SetEase(platform::Ease::InOutSine).SetLoops(-1,
                                                                                                     platform::LoopType::Yoyo);
}

// The tween has no end of its own, so it must be stopped with the cell.
void ElementProgressionUI::OnDestroy() { pulse_.Kill(); }

void ElementProgressionUI::RemapReferences(const platform::CloneMap& map) {
  backgroundImg = map.Remap(backgroundImg);
  rewardAds = map.Remap(rewardAds);
  lvTxt = map.Remap(lvTxt);
}

}  // namespace Brinehold::Skyvolt
