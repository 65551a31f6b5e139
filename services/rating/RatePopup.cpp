/*
 * Shows a star rating and sends the player on to the review dialog when the top star is chosen.
 * Awake registers the single popup in Slot() and asks for the remote values that ShowIfAvailable
 * checks. Opening resets the stars; a star click then either enables the rate button or submits by
 * itself after a delay. Both routes end in OnClickRateButton, which hides the popup whatever the
 * rating.
 */
#include "services/rating/RatePopup.h"

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "persistence/SecureData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/RemoteConfig.h"
#include "services/rating/InAppReview.h"

namespace Zelk {

namespace {

struct Registered {
  platform::Handle<RatePopup> instance;
  uint64_t world = 0;
};

// Forgets the popup when the engine world's serial changes, so one registered in an earlier world
// is not returned in a new one.
Registered& Slot() {
  static Registered r;
  uint64_t world = EngineWorld::Serial();
  if (r.world != world) {
    r.world = world;
    r.instance.reset();
  }
  return r;
}

}  // namespace

RatePopup* RatePopup::Instance() {
  Registered& slot = Slot();
  if (slot.instance) return slot.instance.get();
  if (!platform::Engine::HasCurrent()) return nullptr;
  platform::GameObject* prefab = platform::Templates::Load(kResourcePath);
  if (!prefab) {
    Logs::LogError(std::string("[IAR] Find not found ") + kResourcePath);
    return nullptr;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab);
  // Awake of the copy fills the slot while Instantiate runs. A slot still empty here means nothing
  // registered, so the copy is removed instead of being left in the scene.
  if (!slot.instance && copy) {
    Logs::LogError(std::string("[IAR] Template ") + kResourcePath + " has no RatePopup component");
    platform::Object::Destroy(copy);
  }
  return slot.instance.get();
}

bool RatePopup::Rated() { return Core::Data::SecureData::HasKey(kRatedKey); }
void RatePopup::SetRated() { Core::Data::SecureData::SetBool(kRatedKey, true); }

void RatePopup::Awake() {
  Registered& slot = Slot();
  if (slot.instance && slot.instance.get() != this) {
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
    return;
  }
  slot.instance = this;
  platform::Object::DontDestroyOnLoad(gameObject());
  // Both answers write static members and capture nothing, so they may arrive after this popup is
  // gone.
  RemoteConfig::GetBoolAsync("rating_popup", [](bool show) { CanShow = show; });
  RemoteConfig::GetLongAsync("rating_location", [](int64_t at) { showAtSesionTimes = static_cast<int>(at); });
  if (mainPopup) mainPopup->SetActive(false);
}

void RatePopup::Start() {
  platform::Handle<RatePopup> self(this);
  if (closeButton) closeButton->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
  if (rateButton) rateButton->onClick.AddListener([self] {
    if (self) self->OnClickRateButton();
  });
  for (size_t i = 0; i < rateStars.size(); ++i)
    if (rateStars[i])
      if (auto* star = rateStars[i]->GetComponent<platform::Button>())
        star->onClick.AddListener([self, i] {
          if (self) self->OnClickStartButton(static_cast<int>(i));
        });
}

void RatePopup::OnDestroy() {
  Registered& slot = Slot();
  // A duplicate destroyed by Awake also gets here and must not clear the registered popup.
  if (slot.instance.get() == this) slot.instance.reset();
}

bool RatePopup::ShowIfAvailable(int sessionTimes, bool forceShow) {
  // The remote switch also blocks a forced opening; forceShow skips just the checks on earlier
  // rating and session number.
  if (!CanShow) return false;
  if (!forceShow) {
    if (Rated() || sessionTimes != showAtSesionTimes) return false;
    Logs::Log(fmt::format("Rate Popup Show sesstionTimes={0}, target={1}", sessionTimes, showAtSesionTimes));
  }
  if (mainPopup) mainPopup->SetActive(true);
  // Each opening starts with every star unchosen and clickable.
  starSelectedIdx = -1;
  for (auto& star : rateStars) {
    if (!star) continue;
    star->color = unrateColor;
    if (auto* b = star->GetComponent<platform::Button>()) b->interactable = true;
  }
  if (closeButton) closeButton->gameObject().SetActive(false);
  if (rateButton) rateButton->interactable = false;
  // Drops the timer of an earlier opening. Opened at 0 s and again at 0.5 s, the close button
  // would otherwise appear at 1 s instead of 1.5 s.
  CancelInvoke("ShowCloseButton");
  Invoke("ShowCloseButton", 1, [this] { ShowCloseButton(); });
  return true;
}

void RatePopup::ShowCloseButton() {
  if (closeButton) closeButton->gameObject().SetActive(true);
}

void RatePopup::OnClickStartButton(int index) {
  starSelectedIdx = index;
  // With a visible rate button the stars stay clickable and the choice can be changed until it is
  // pressed. Without one the first click locks all stars and submits after 1 s.
  const bool rateButtonShown = rateButton && rateButton->gameObject().activeInHierarchy();
  for (size_t i = 0; i < rateStars.size(); ++i) {
    if (!rateStars[i]) continue;
    if (!rateButtonShown)
      if (auto* b = rateStars[i]->GetComponent<platform::Button>()) b->interactable = false;
    // Colours every star up to the chosen one: index 2 of five lights stars 0 to 2 and leaves 3
    // and 4 grey.
    rateStars[i]->color = static_cast<int>(i) <= index ? rateColor : unrateColor;
  }
  if (rateButtonShown)
    rateButton->interactable = true;
  else
    Invoke("OnClickRateButton", 1, [this] { OnClickRateButton(); });
}

void RatePopup::OnClickRateButton() {
  // With five stars only index 4 passes. The cast keeps the comparison signed; against an unsigned
  // size, the unchosen value -1 would turn into a huge number and count as the top star.
  if (starSelectedIdx >= static_cast<int>(rateStars.size()) - 1) {
    Api::Ads::AdsManager::SetPauseInsideApp(true);
    if (InAppReview* review = InAppReview::Instance()) review->RequestNativeReview([] { SetRated(); });
  }
  OnClickCloseButton();
}

void RatePopup::OnClickCloseButton() {
  if (mainPopup) mainPopup->SetActive(false);
}

bool RatePopup::IsShowing() const { return mainPopup && mainPopup->activeSelf(); }

// Points the copied handles at the copy's own objects instead of the template's; a new handle
// member needs a line here too.
void RatePopup::RemapReferences(const platform::CloneMap& map) {
  mainPopup = map.Remap(mainPopup);
  rateButton = map.Remap(rateButton);
  closeButton = map.Remap(closeButton);
  for (auto& star : rateStars) star = map.Remap(star);
}

}  // namespace Zelk
