// BaseSpecialOffer: the base of the offers shown before a level (the plane offer, the double-plane
// and drone offers): a popup with a claim button and a skip button. The skip button hides each time
// the popup opens and shows again `timeShowbtnSkip` seconds later (game time), also when the same
// popup opens a second time. Skipping raises onClose, then closes the popup.
//
// Derived offers put their set-up in OnStartOfferFunc (first run) and OnEnableOfferFunc (each
// opening) and their reward in OnClickClaim.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "screens/ClickGuard.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
}

namespace Brinehold::Skyvolt {

class BaseSpecialOffer : public BaseUI {
 public:
  platform::Handle<platform::Button> btnClaim;   // optional
  platform::Handle<platform::Button> btnSkip;    // optional; without it the offer is left by claiming
  float timeShowbtnSkip = 2;                     // seconds before the skip button shows
  std::vector<std::function<void()>> onClose;    // raised when the player skips

  BaseSpecialOffer() = default;
  BaseSpecialOffer(const BaseSpecialOffer& other);

  void OnStart() final;
  void OnFuctionEnable() final;
  virtual void OnEnableOfferFunc() {}
  virtual void OnStartOfferFunc() {}
  virtual void OnClickClaim() {}
  virtual void OnClickSkip();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
  // Lets a claim through once per frame and not after the popup began to close.
  bool AllowClaim();
  // Closes after a granted reward (once per opening).
  void CloseGranted();

 private:
  ClickGuard claimGuard_;
  bool closing_ = false;
};

}  // namespace Brinehold::Skyvolt
