// RewardAdButton: makes a button clickable only while a rewarded video is loaded. A cover
// (disableMask) hides the button while no video is ready; tapping the cover shows the notice
// "AD NOT AVAILABLE!".
//
// What callers may rely on:
// - On its first frame: interactable when a rewarded video is loaded (asking starts a load),
//   otherwise off when autoTurnOffAtFirst (else left as it was). Each time a network reports a
//   rewarded video loaded it turns on again.
// - Turning on or off only happens while the button's object is active in the scene; an inactive
//   button keeps its state until something calls it again after it is activated.
// - Every click turns it off when no rewarded video is loaded any more.
#pragma once

#include "ads/AdEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace Zelk::Api::Ads {

class RewardAdButton : public platform::Component {
 public:
  platform::Handle<platform::Button> disableMask;  // optional cover shown while no video is ready
  bool autoTurnOffAtFirst = true;
  platform::Handle<platform::Image> arrowImg;      // optional pointer, hidden when turned off
  platform::Handle<platform::Button> button;       // default: the button on this object

  void TurnOnInteractable();
  void TurnOffInteractable();
  void TurnOffIfAdNotReady();
  void SetEnable(bool enable) { enable ? TurnOnInteractable() : TurnOffInteractable(); }
  void ShowNoticeAdNotReady();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  AdEvent<>::Token subscription_ = 0;
};

}  // namespace Zelk::Api::Ads
