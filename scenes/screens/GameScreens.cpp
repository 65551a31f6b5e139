#include "scenes/screens/GameScreens.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/screens/EndGameUIBuilder.h"
#include "scenes/screens/HomeUIBuilder.h"
#include "scenes/screens/InGameUIBuilder.h"
#include "scenes/screens/LeaderBoardUIBuilder.h"
#include "scenes/screens/LeaderboardPopupBuilder.h"
#include "scenes/screens/PopUpClaimUIBuilder.h"
#include "scenes/screens/ProgressionScreens.h"
#include "scenes/screens/RetryUIBuilder.h"
#include "scenes/screens/RewardModelUIBuilder.h"
#include "scenes/screens/ScreenWidgets.h"
#include "scenes/screens/SettingPopupBuilder.h"
#include "scenes/screens/ToggleControllerBuilder.h"
#include "scenes/screens/TopGUICtrlBuilder.h"
#include "screens/BackgroundPause.h"
#include "screens/UICtrl.h"
#include "screens/panels/FadeUI.h"
#include "services/SafeArea.h"

namespace Brinehold::Skyvolt {

UICtrl& BuildGameScreens() {
  platform::GameObject* canvas = platform::GameObject::Create("Canvas");
  canvas->AddComponent<platform::Canvas>().matchWidthOrHeight = 0;
  // The controller runs its scene-start steps at its first frame, when every screen is built.
  auto& ctrl = canvas->AddComponent<UICtrl>();
  canvas->AddComponent<BackgroundPause>();

  // Every screen, the top bar, the tab bar and the popups sit in the safe area and above the banner,
  // so nothing the player presses lies under either; the fade cover below spans the whole screen.
  platform::GameObject& safe = ScreenWidgets::Stretched(canvas->transform(), "SafeArea");
  safe.AddComponent<SafeArea>();
  platform::GameObject& screens = ScreenWidgets::Stretched(safe.transform(), "UI");
  ctrl.UI = &screens;
  ctrl.homeUI = &BuildHomeUI(screens.transform()).gameObject();
  ctrl.inGameUI = &BuildInGameUI(screens.transform()).gameObject();
  ctrl.leaderBoardUI = &BuildLeaderBoardUI(screens.transform()).gameObject();
  ctrl.endGameUI = &BuildEndGameUI(screens.transform()).gameObject();
  ctrl.retryUI = &BuildRetryUI(screens.transform()).gameObject();
  ctrl.rewardModelUI = &BuildRewardModelUI(screens.transform()).gameObject();

  BuildTopGUICtrl(safe.transform());
  ToggleController& tabs = BuildToggleController(safe.transform());
  tabs.uICtrl = &ctrl;
  ctrl.toggleGroup = &tabs.gameObject();

  platform::GameObject& popups = ScreenWidgets::Stretched(safe.transform(), "Popup");
  ctrl.Popup = &popups;
  ctrl.settingPopUp = &BuildSettingPopup(popups.transform()).gameObject();
  ctrl.leaderboardPopUp = &BuildLeaderboardPopup(popups.transform()).gameObject();
  ctrl.popUpClaim = &BuildPopUpClaimUI(popups.transform());
  // The inventory, the mystery box, the item badge and offer, the start-of-level offers and the
  // testers' level picker, wired into the screens above.
  BuildProgressionScreens(ctrl);

  // The cover catches every touch while it shows, so nothing is pressed during a fade.
  platform::GameObject& cover = ScreenWidgets::Stretched(canvas->transform(), "Fade");
  auto& black = cover.AddComponent<platform::Image>();
  black.color = platform::Color(0, 0, 0, 1);
  black.raycastTarget = true;
  auto& fade = cover.AddComponent<FadeUI>();
  fade.fadeImg = &black;
  ctrl.fadeUI = &fade;
  cover.SetActive(false);
  return ctrl;
}

}  // namespace Brinehold::Skyvolt
