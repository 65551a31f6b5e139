// OnStartPopupCtrls: the offers opened before a level, on top of the home screen, one after another.
// With L = "CurrentLevel" and the designer's thresholds it queues, in this order: the plane offer at
// weaponOfferLvl (while "ShowOfferWeapon" holds), the double-plane offer at DoublePlaneLvl, the plane
// offer again at startSpecialOffer3Lvl (while "ShowOfferWeapon" holds). The last queued opens first;
// each opens only after the previous one has closed (claimed or skipped), and the callback runs after
// the last one closes, at once when none was due.
//
// The drone offer is held but never queued. One queue per visit of the game scene.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Brinehold::Skyvolt {

class BaseSpecialOffer;
class DoublePlaneOfferPopup;
class DroneOfferPopup;
class WeaponOfferPopUp;

class OnStartPopupCtrls : public platform::Component {
 public:
  platform::Handle<WeaponOfferPopUp> weaponOfferPopUp;
  platform::Handle<DoublePlaneOfferPopup> doublePlaneOffer;
  platform::Handle<DroneOfferPopup> droneOfferUI;
  std::vector<platform::Handle<BaseSpecialOffer>> offerQueue;  // waiting to be shown

  void ShowOfferStartGame(std::function<void()> callback);
  // Switches off every child object (all offer popups at once).
  void CloseAll();

  bool showing() const { return showing_; }

 private:
  static platform::Routine IEShowOffer(OnStartPopupCtrls* self, std::function<void()> callback);
  bool waitingPopup_ = false;
  bool showing_ = false;
};

}  // namespace Brinehold::Skyvolt
