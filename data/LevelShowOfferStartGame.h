// LevelShowOfferStartGame: the levels at which an offer opens before a run starts. Each is compared
// with "CurrentLevel" for equality; 0 or less never matches, so that offer never opens.
#pragma once

namespace Brinehold::Skyvolt {

class JsonFields;

class LevelShowOfferStartGame {
 public:
  int weaponOfferLvl = 0;         // the plane offer opens at this level while "ShowOfferWeapon" holds
  int DoublePlaneLvl = 0;         // the rewarded double-plane offer opens at this level
  int startSpecialOffer3Lvl = 0;  // the plane offer opens again at this level while "ShowOfferWeapon" holds

  void Read(JsonFields& fields);
};

}  // namespace Brinehold::Skyvolt
