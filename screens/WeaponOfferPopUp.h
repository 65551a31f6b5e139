// WeaponOfferPopUp: the plane offer before certain levels: the next plane model turning in 3D with
// its fire rate, range and damage against the current model's, for one rewarded video
// ("startgame_claim_plane") that adds ten years. Claimed once per player ("ShowOfferWeapon" false).
//
// On the reward: "ShowOfferWeapon" false, "YearAdded" += 10, "YearLevel" += 10, "YearCost" += 1000;
// OnInitOfferYear and OnInitPlane (the plane on the road changes model); the user property
// "offer_claim_" = "plane_{PlaneLevel}"; the offer closes. At the last model the offer shows that model.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/BaseSpecialOffer.h"

namespace Brinehold::Skyvolt {

class ItemProperties;

class WeaponOfferPopUp : public BaseSpecialOffer {
 public:
  static constexpr int kYears = 10;
  static constexpr int kYearCost = 1000;

  platform::Handle<platform::GameObject> graphics;   // anchor of the 3D model (made when empty)
  platform::Handle<ItemProperties> fireRateProperties, fireRangeProperties, powerProperties;

  WeaponOfferPopUp() = default;
  WeaponOfferPopUp(const WeaponOfferPopUp& other);

  void ShowPlane();
  void Init();
  void OnClickClaim() override;
  void OnEnableOfferFunc() override;
  void OnDisable() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
