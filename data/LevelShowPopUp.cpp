#include "data/LevelShowPopUp.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

bool LevelShowPopUp::IsMysteryBoxLevel(int currentLevel) const {
  const int m = levelShowMysteryBox;
  // An interval of zero has no multiples to offer at; the validator rejects it, the game shows nothing.
  if (m <= 0) return false;
  return currentLevel > m && (currentLevel - 1) % m == 0;
}

void LevelShowPopUp::Read(JsonFields& f) {
  f.Int("levelShowMysteryBox", levelShowMysteryBox, JsonFields::Need::Optional);
  f.Int("levelActiveDroneOffer", levelActiveDroneOffer);
  f.Int("levelActiveDoublePlaneOffer", levelActiveDoublePlaneOffer);
}

}  // namespace Brinehold::Skyvolt
