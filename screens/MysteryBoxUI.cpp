/*
 * Turns a key count into what the box screen shows and routes its two buttons. OnStart, each
 * opened box (through openItemAction) and a finished video all lead to Populate, which redraws the
 * key icons, the prompt and the buttons. hasWatchAds limits the video to one, and continued_ shuts
 * both buttons' handlers once the player moves on. The callbacks capture a Handle instead of a raw
 * pointer and test it, so one that arrives after the screen is gone does nothing.
 */
#include "screens/MysteryBoxUI.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "screens/BoxRewardCtrl.h"
#include "screens/BoxRewardItem.h"
#include "screens/PopUpClaimUI.h"
#include "screens/ScreenAds.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

namespace {

void SetShown(platform::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Copies the references only: hasWatchAds, continued_ and adGuard_ start fresh in a clone. A new
// reference field has to be added here and in RemapReferences.
MysteryBoxUI::MysteryBoxUI(const MysteryBoxUI& other)
    : BaseUI(other), rewardCtrl(other.rewardCtrl), listKey(other.listKey), textClaim(other.textClaim),
      btnGetKey(other.btnGetKey), btnContinue(other.btnContinue) {}

void MysteryBoxUI::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  rewardCtrl = map.Remap(rewardCtrl);
  for (auto& key : listKey) key = map.Remap(key);
  textClaim = map.Remap(textClaim);
  btnGetKey = map.Remap(btnGetKey);
  btnContinue = map.Remap(btnContinue);
}

void MysteryBoxUI::OnStart() {
  hasWatchAds = false;
  // Hidden here because CheckShowAdsButton only ever switches this button on; once shown it stays,
  // even after a video brings new keys.
  if (platform::Button* b = btnContinue.get()) SetShown(&b->gameObject(), false);
  if (BoxRewardCtrl* ctrl = rewardCtrl.get()) {
    ctrl->Init();
    platform::Handle<MysteryBoxUI> self(this);
    ctrl->openItemAction.push_back([self](int keys, bool special) {
      if (self) self->Populate(keys, special);
    });
  }
  Populate(BoxRewardCtrl::kKeys, false);
  platform::Handle<MysteryBoxUI> self(this);
  if (platform::Button* b = btnGetKey.get())
    b->onClick.AddListener([self] {
      if (self) self->OnClickWatchAdsGetKey();
    });
  if (platform::Button* b = btnContinue.get())
    b->onClick.AddListener([self] {
      if (self) self->OnClickContinue();
    });
}

bool MysteryBoxUI::AnyBoxClosed() const {
  const BoxRewardCtrl* ctrl = rewardCtrl.get();
  if (!ctrl) return false;
  // Empty entries are skipped. With no controller or no closed box the result is false, which
  // makes CheckShowAdsButton offer the way on.
  for (const auto& box : ctrl->items)
    if (box && !box->opened()) return true;
  return false;
}

void MysteryBoxUI::Populate(int keys, bool special) {
  ShowKeyAvailable(keys);
  CheckShowAdsButton(keys);
  if (!special) return;
  const BoxRewardCtrl* ctrl = rewardCtrl.get();
  UICtrl* ui = UICtrl::Instance();
  ::Brinehold::Skyvolt::PopUpClaimUI* claim = ui ? ui->PopUpClaimUI() : nullptr;
  if (!ctrl || !claim) return;
  const BoxRewardItem* box = ctrl->itemSelect();
  // A missing box passes a null picture, on which the popup switches itself off instead of
  // showing.
  claim->ActionShowRewardWithText(box ? box->ImageReward() : nullptr,
                                  static_cast<int64_t>(ctrl->dataItemSelect().amountReward), "Congratulation", nullptr);
}

void MysteryBoxUI::ShowKeyAvailable(int keys) {
  const int n = static_cast<int>(listKey.size());
  // Counts above the number of icons wrap: with 3 icons, 4 keys light 1, while 3 keys light all 3.
  // Testing n first avoids a modulo by zero.
  const int k = (keys > n && n > 0) ? keys % n : keys;
  for (int i = 0; i < n; ++i) SetShown(listKey[i].get(), i < k);
}

void MysteryBoxUI::CheckShowAdsButton(int keys) {
  const bool boxesLeft = AnyBoxClosed();
  if (keys > 0) {
    SetShown(textClaim.get(), boxesLeft);
    if (platform::Button* b = btnGetKey.get()) SetShown(&b->gameObject(), false);
  } else {
    SetShown(textClaim.get(), false);
    if (platform::Button* b = btnGetKey.get()) SetShown(&b->gameObject(), !hasWatchAds && boxesLeft);
  }
  // The way on: no key left, or nothing left to open with the keys there are.
  if (keys <= 0 || !boxesLeft)
    if (platform::Button* b = btnContinue.get()) SetShown(&b->gameObject(), true);
}

void MysteryBoxUI::OnClickWatchAdsGetKey() {
  if (hasWatchAds || continued_ || !adGuard_.Allow()) return;
  platform::Handle<MysteryBoxUI> self(this);
  ScreenAds::ShowRewardVideo(
      "gacha_morekey",
      [self] {
        // Tested again because the player may have continued while the video was running.
        if (!self || self->hasWatchAds || self->continued_) return;
        if (BoxRewardCtrl* ctrl = self->rewardCtrl.get()) ctrl->WatchAdsGetKey();
        // Set before Populate, and it keeps the video button hidden when these keys run out too.
        self->hasWatchAds = true;
        self->Populate(BoxRewardCtrl::kKeys, false);
      },
      nullptr, true);
}

void MysteryBoxUI::OnClickContinue() {
  if (continued_) return;
  // Set before anything else, so a second click or a late video reward finds the screen already
  // finished.
  continued_ = true;
  if (platform::Button* b = btnContinue.get()) b->interactable = false;
  if (platform::Button* b = btnGetKey.get()) SetShown(&b->gameObject(), false);
  platform::Handle<MysteryBoxUI> self(this);
  auto close = [self] {
    if (self) self->Hide();
  };
  if (BoxRewardCtrl* ctrl = rewardCtrl.get())
    ctrl->ShowAllReward(close);
  else
    close();
}

}  // namespace Brinehold::Skyvolt
