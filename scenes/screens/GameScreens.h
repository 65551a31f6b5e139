// GameScreens: the game scene's interface. One canvas ("Canvas", 1080 x 1920 reference, match width)
// carries the screen controller; under it a node fitted to the safe area holds, back to front:
//   "UI"          every full screen: HomeUI, InGameUI, EndGameUI (with the mystery box), RetryUI,
//                 RewardModelUI, LeaderBoardUI, InventoryUI, PlaneInforUI
//   "TopGUI"      the level text and the cash counter (outside "UI", so closing the screens keeps it)
//   "ToggleGroup" the home screen's tab bar
//   "Popup"       every popup: SettingPopup, LeaderboardPopup, PopUpClaimUI, ItemOfferPopup,
//                 UnlockItemPopup, and "StartOffers" with the offers before a level
//   (with --cheats) the testers' level picker and its button, above the popups
// and over everything, outside the safe area, the black cover "Fade" of the end-of-run fades.
// Every widget has a name; UiDriver presses them as a finger would ("HomeUI/Play", "Next", "Skip").
#pragma once

namespace Brinehold::Skyvolt {

class UICtrl;

// Builds the canvas in the active scene and wires the controller's references.
UICtrl& BuildGameScreens();

}  // namespace Brinehold::Skyvolt
