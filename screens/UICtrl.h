// UICtrl: the game scene's screen controller. It decides which screen is visible: the home screen
// when the scene starts, the in-run display when the run starts, and at the run's end it counts the
// level, waits, fades to black and opens the end-of-run screen (or first the leaderboard popup when
// the run's stars changed the player's league rank), then fades back. One UICtrl lives exactly as
// long as one visit to the game scene (the scene is loaded again for every run).
//
// What callers may rely on:
// - Every direct child of `UI` is a full screen and every direct child of `Popup` a popup; CloseAll
//   disables them all. The scene supplies every reference; an empty one is skipped, never a crash.
// - A won run raises "CurrentLevel" by 1; every run raises "PlayTimes" by 1 at its end (the
//   start-of-level record counts the start). A second OnEndGame in one visit counts nothing.
// - A won run's end-of-run screen opens 2.5 s after OnEndGame (1 s + 1 s of game time, then a 0.5 s
//   fade of real time); a lost run's 1 s and a frame plus the fade. While the reward-plane screen is
//   open the sequence waits for its claim (OnContineusEndGame): 0.5 s, then the fade.
// - The fade cover takes every touch while it is shown, so nothing can be pressed during a fade.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "core/SingletonBehaviour.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace Brinehold::Skyvolt {

class FadeUI;
class PopUpClaimUI;

class UICtrl : public Zelk::SingletonBehaviour<UICtrl> {
 public:
  using Callback = std::function<void()>;

  platform::Handle<platform::GameObject> UI;                // parent of the full screens
  platform::Handle<FadeUI> fadeUI;                          // the black cover of the end-of-run fades
  platform::Handle<platform::GameObject> homeUI;            // home screen
  platform::Handle<platform::GameObject> inGameUI;          // in-run display
  platform::Handle<platform::GameObject> retryUI;           // end-of-run screen of a lost run
  platform::Handle<platform::GameObject> endGameUI;         // end-of-run screen of a won run
  platform::Handle<platform::GameObject> inventoryUI;       // plane inventory (may be empty)
  platform::Handle<platform::GameObject> rewardModelUI;     // reward-plane screen of the end trigger
  platform::Handle<platform::GameObject> planeInforUI;      // plane information panel (may be empty)
  platform::Handle<platform::GameObject> leaderBoardUI;     // leaderboard tab
  platform::Handle<platform::GameObject> toggleGroup;       // the tab bar (ToggleController)
  platform::Handle<platform::GameObject> Popup;             // parent of the popups
  platform::Handle<platform::GameObject> settingPopUp;      // settings popup
  platform::Handle<platform::GameObject> leaderboardPopUp;  // league-change popup
  platform::Handle<platform::GameObject> unlockItemPopup;   // item unlock popup (may be empty)
  platform::Handle<::Brinehold::Skyvolt::PopUpClaimUI> popUpClaim;                // reward claim popup
  platform::Handle<platform::GameObject> itemOfferPopup;    // item offer popup (may be empty)
  // The offers shown when the scene starts, one after another, then `done` (OnStartPopupCtrls).
  // Empty: `done` runs at once.
  std::function<void(Callback done)> startOfferPopupCtrl;

  static inline int sessionPlayCount = 0;  // UICtrl starts in this process (one per game-scene load)
  uint32_t LevelCanShowInter = 2;          // remote "level_show_inter"; 2 until the remote value arrives
  platform::Handle<platform::Camera> mainCam;  // the scene's main camera, taken at the first run

  bool showMysteryBoxPopUp() const { return showMysteryBoxPopUp_; }
  void SetShowMysteryBoxPopUp(bool show) { showMysteryBoxPopUp_ = show; }

  // Seconds of the steps of the end-of-run sequence.
  static constexpr float WonWait = 1;        // game seconds before the common wait of a won run
  static constexpr float CommonWait = 1;     // game seconds (Yielder.Wait(1))
  static constexpr float FadeTime = 0.5f;    // real seconds of each fade
  static constexpr float ContinueWait = 0.5f;  // game seconds after the reward-plane claim

  void OnCreate() override;
  void Start() override;

  void CloseAll();
  void InitHomeUI();
  void InitInGameUI();
  void InitRewardModelUI();
  // Same league rank as last shown: the won (win) or lost screen; else the leaderboard popup, which
  // calls InitEndGameUI(true) when it closes.
  void InitEndGameUI(bool win);
  void InitContinueEndGameUI(bool win) { InitEndGameUI(win); }
  void InitSettingPopup();
  void InitPlaneInforUI();
  void InitInventoryUI();
  void CloseInventoryUI();
  void InitLeaderBoardUI();
  void CloseLeaderBoardUI();
  // Opens the item offer popup with `callback` as its close action; without the popup, runs it.
  void InitItemOfferPopup(Callback callback);
  ::Brinehold::Skyvolt::PopUpClaimUI* PopUpClaimUI();
  platform::GameObject* GetUnlockItemCtrl() { return unlockItemPopup.get(); }
  void Show(platform::GameObject* panel, bool isActive);
  void CloseHomeUI();

  void OnStartGame();
  void OnEndGame(EventDefine::OnEndGame e);
  void ContinuesEndGame(EventDefine::OnContineusEndGame e);

  // Whether the run of this visit has ended (OnEndGame arrived).
  bool runEnded() const { return runEnded_; }
  // Whether the end-of-run sequence is between its fades (waiting or fading).
  bool isFading() const { return fading_; }

 private:
  static platform::Routine IEEndGame(UICtrl* self, bool win);
  static platform::Routine IEContinueEndGame(UICtrl* self, bool contineus);
  void FadeToEndGameUI(bool win);
  void FadeOutSceneCover();
  void ShowStartOffers();

  bool showMysteryBoxPopUp_ = true;  // no reader
  bool runEnded_ = false;
  bool continued_ = false;
  bool fading_ = false;
};

}  // namespace Brinehold::Skyvolt
