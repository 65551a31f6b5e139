/*
 * Runs the open, skip and claim cycle that the offers share. OnStart wires the buttons to virtual
 * handlers, and OnFuctionEnable resets closing_ and restarts the skip delay. Skipping and
 * CloseGranted both set closing_, so whichever comes first in an opening wins.
 */
#include "screens/BaseSpecialOffer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Brinehold::Skyvolt {

// The onClose listeners, the claim guard and closing_ are not copied, so a clone does not call the
// original's listeners.
BaseSpecialOffer::BaseSpecialOffer(const BaseSpecialOffer& other)
    : BaseUI(other), btnClaim(other.btnClaim), btnSkip(other.btnSkip), timeShowbtnSkip(other.timeShowbtnSkip) {}

void BaseSpecialOffer::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  btnClaim = map.Remap(btnClaim);
  btnSkip = map.Remap(btnSkip);
}

void BaseSpecialOffer::OnStart() {
  platform::Handle<BaseSpecialOffer> self(this);
  if (platform::Button* b = btnClaim.get())
    b->onClick.AddListener([self] {
      if (self) self->OnClickClaim();
    });
  if (platform::Button* b = btnSkip.get())
    b->onClick.AddListener([self] {
      if (self) self->OnClickSkip();
    });
  OnStartOfferFunc();
}

void BaseSpecialOffer::OnFuctionEnable() {
  closing_ = false;
  if (platform::Button* skip = btnSkip.get()) {
    skip->gameObject().SetActive(false);
    // A delay left from an earlier opening must not show the button early.
    CancelInvoke("ShowBtnContinue");
    platform::Handle<platform::GameObject> button(&skip->gameObject());
    Invoke("ShowBtnContinue", timeShowbtnSkip, [button] {
      if (button) button->SetActive(true);
    });
  }
  OnEnableOfferFunc();
}

void BaseSpecialOffer::OnClickSkip() {
  if (closing_) return;
  // Set before the listeners run, so a listener that skips or claims again is turned away. The
  // list is copied because a listener may change onClose.
  closing_ = true;
  auto listeners = onClose;
  for (auto& listener : listeners)
    if (listener) listener();
  Hide();
}

bool BaseSpecialOffer::AllowClaim() { return !closing_ && claimGuard_.Allow(); }

void BaseSpecialOffer::CloseGranted() {
  if (closing_) return;
  closing_ = true;
  Hide();
}

}  // namespace Brinehold::Skyvolt
