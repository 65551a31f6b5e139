// MysteryBoxUI: the mystery-box screen shown after a run every few levels: a row of closed boxes and
// three keys. Each tap on a box spends a key and opens it (BoxRewardCtrl); when the keys are gone the
// player may watch one rewarded video ("gacha_morekey") for three more keys, once per screen, or
// continue: every box still closed opens at once, dimmed and unpaid, and the panel closes 3 s later
// into its close action (the end-of-run flow).
//
// What callers may rely on:
// - The continue button shows once no key is left or no closed box is left (an empty or short prize
//   list never leaves the player without a way on); it acts once.
// - A special prize opened with a key opens the claim popup with "Congratulation".
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/ClickGuard.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
}

namespace Brinehold::Skyvolt {

class BoxRewardCtrl;

class MysteryBoxUI : public BaseUI {
 public:
  platform::Handle<BoxRewardCtrl> rewardCtrl;
  std::vector<platform::Handle<platform::GameObject>> listKey;  // key icons, left to right
  platform::Handle<platform::GameObject> textClaim;             // prompt shown while keys are left
  platform::Handle<platform::Button> btnGetKey;                 // rewarded video for three more keys
  platform::Handle<platform::Button> btnContinue;
  bool hasWatchAds = false;                                     // the video was used on this screen

  MysteryBoxUI() = default;
  MysteryBoxUI(const MysteryBoxUI& other);

  void OnStart() override;
  void Populate(int keys, bool special);
  void CheckShowAdsButton(int keys);
  void ShowKeyAvailable(int keys);
  void OnClickWatchAdsGetKey();
  void OnClickContinue();

  bool continued() const { return continued_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool AnyBoxClosed() const;
  bool continued_ = false;
  ClickGuard adGuard_;
};

}  // namespace Brinehold::Skyvolt
