/*
 * Collects the offers due at the current level, then shows them one at a time from a coroutine.
 * ShowOfferStartGame fills offerQueue, and IEShowOffer takes from its back, using waitingPopup_ to
 * hold the next offer until the open one reports its close. The callback runs on every path of
 * ShowOfferStartGame, either at once or when the coroutine finds the queue empty.
 */
#include "screens/OnStartPopupCtrls.h"

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/DoublePlaneOfferPopup.h"
#include "screens/DroneOfferPopup.h"
#include "screens/WeaponOfferPopUp.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

void OnStartPopupCtrls::ShowOfferStartGame(std::function<void()> callback) {
  offerQueue.clear();
  const GameData* data = GameData::Ins();
  if (data) {
    const int L = UserData::CurrentLevel();
    const LevelShowOfferStartGame& d = data->levelShowOfferStartData;
    // A threshold of 0 or below never matches: levels start at 1.
    auto due = [L](int threshold) { return threshold > 0 && L == threshold; };
    if (due(d.weaponOfferLvl) && UserData::ShowOfferWeapon() && weaponOfferPopUp) offerQueue.emplace_back(weaponOfferPopUp.get());
    if (due(d.DoublePlaneLvl) && doublePlaneOffer) offerQueue.emplace_back(doublePlaneOffer.get());
    if (due(d.startSpecialOffer3Lvl) && UserData::ShowOfferWeapon() && weaponOfferPopUp)
      offerQueue.emplace_back(weaponOfferPopUp.get());
  }
  if (!offerQueue.empty()) gameObject().SetActive(true);  // the screen controller closed the popup layer
  // An inactive parent can still keep this object off; the queue is then dropped and the caller
  // goes on without offers.
  if (offerQueue.empty() || !gameObject().activeInHierarchy()) {
    offerQueue.clear();
    if (callback) callback();
    return;
  }
  showing_ = true;
  StartCoroutine(IEShowOffer(this, std::move(callback)));
}

platform::Routine OnStartPopupCtrls::IEShowOffer(OnStartPopupCtrls* self, std::function<void()> callback) {
  self->waitingPopup_ = false;
  for (;;) {
    // Popups destroyed in the meantime are removed first, so back() below refers to a live one.
    std::erase_if(self->offerQueue, [](const platform::Handle<BaseSpecialOffer>& h) { return !h; });
    if (self->offerQueue.empty()) break;
    if (!self->waitingPopup_) {
      self->waitingPopup_ = true;
      // If the double-plane offer and the second plane offer are both due, the plane offer sits at
      // the back and opens first.
      BaseSpecialOffer* offer = self->offerQueue.back().get();
      platform::Handle<OnStartPopupCtrls> ctrl(self);
      offer->Show([ctrl] {
        if (!ctrl) return;
        // The entry stays queued while its popup is open and leaves only on close, which lets the
        // loop pass on to the next.
        if (!ctrl->offerQueue.empty()) ctrl->offerQueue.pop_back();
        ctrl->waitingPopup_ = false;
      });
    }
    co_await platform::NextFrame{};
  }
  // Cleared before the callback, which therefore sees showing() as false.
  self->showing_ = false;
  if (callback) callback();
}

void OnStartPopupCtrls::CloseAll() {
  platform::Transform& t = transform();
  for (size_t i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(false);
}

}  // namespace Brinehold::Skyvolt
