// AdPlacements: the placement names under which the game asks AdsManager for its ads. They reach
// analytics as they are (eligible, displayed and completed events), so a name, once shipped, stays.
//
// Rewarded videos (all with no onClosed and showMsgAdNotReady true), by the screen that asks:
//   end-of-run:        RewardMoneyEndGame, PermanentFireRange, BonusIncome, EndGameClaimHelmet
//   home screen:       PermanentFireRate, PermanentYear, DoublePlaneHome, DroneOfferHome
//   in the run:        DoublePlaneInGame, DroneOfferInGame
//   inventory:         UnlockPlane(levelIndex)
//   mystery box:       GachaMoreKey
//   start of a level:  StartGameClaimPlane, DoublePlaneOffer, DroneOfferOffer
//   test panel:        Test
// Interstitials (all with capping true): EndGame (leaving the end-of-run screen), Retry,
// QuitInGame (home from the pause), AppResume (return from the background), Test.
#pragma once

#include <string>

namespace Zelk::Api::Ads::AdPlacements {

inline constexpr const char* RewardMoneyEndGame = "reward_money_endgame";
inline constexpr const char* PermanentFireRange = "permanent_firerange";
inline constexpr const char* BonusIncome = "bonus_income";
inline constexpr const char* EndGameClaimHelmet = "endgame_claim_helmet";
inline constexpr const char* PermanentFireRate = "permanent_firerate";
inline constexpr const char* PermanentYear = "permanent_year";
inline constexpr const char* DoublePlaneHome = "temporary_double_plane_home";
inline constexpr const char* DroneOfferHome = "temporary_drone_offer_home";
inline constexpr const char* DoublePlaneInGame = "temporary_double_plane_ingame";
inline constexpr const char* DroneOfferInGame = "temporary_drone_offer_ingame";
inline constexpr const char* GachaMoreKey = "gacha_morekey";
inline constexpr const char* StartGameClaimPlane = "startgame_claim_plane";
inline constexpr const char* DoublePlaneOffer = "temporary_double_plane_offer";
inline constexpr const char* DroneOfferOffer = "temporary_drone_offer_offer";

inline constexpr const char* EndGame = "EndGame";
inline constexpr const char* Retry = "Retry";
inline constexpr const char* QuitInGame = "quit_ingame";
inline constexpr const char* AppResume = "AppResume";

inline constexpr const char* Test = "test";  // the test panel's rewarded video and interstitial

// A plane unlock in the inventory: "unlock_plane_" and the plane's level index, no separator.
inline std::string UnlockPlane(int levelIndex) { return "unlock_plane_" + std::to_string(levelIndex); }

}  // namespace Zelk::Api::Ads::AdPlacements
