/*
 * Loads the levels of the start-of-run offers from JSON fields named like the members, none marked
 * optional.
 */
#include "data/LevelShowOfferStartGame.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void LevelShowOfferStartGame::Read(JsonFields& f) {
  f.Int("weaponOfferLvl", weaponOfferLvl);
  f.Int("DoublePlaneLvl", DoublePlaneLvl);
  f.Int("startSpecialOffer3Lvl", startSpecialOffer3Lvl);
}

}  // namespace Brinehold::Skyvolt
