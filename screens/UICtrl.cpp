// The controller only switches screens on and off and times the end-of-run sequence; each screen
// does its own work when it is enabled. The end-of-run routine runs on the controller's object, so a
// scene reload (which destroys it) stops a sequence that is still waiting.
#include "screens/UICtrl.h"

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "core/Yielder.h"
#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "screens/PopUpClaimUI.h"
#include "screens/ScreenAds.h"
#include "screens/ScreenServices.h"
#include "screens/panels/BaseUI.h"
#include "screens/panels/FadeUI.h"

namespace Brinehold::Skyvolt {

using Zelk::EventDispatcherExtension;
using Zelk::UserData;

namespace {

void SetActive(const platform::Handle<platform::GameObject>& panel, bool active) {
  if (platform::GameObject* o = panel.get()) o->SetActive(active);
}

void DisableChildren(const platform::Handle<platform::GameObject>& root) {
  platform::GameObject* o = root.get();
  if (!o) return;
  for (size_t i = 0; i < o->transform().childCount(); ++i) o->transform().GetChild(i)->gameObject().SetActive(false);
}

void SwitchCurrencyBar(bool all, bool levelText) {
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnSwitchCurrencyBar(all, levelText));
}

int RankOf(int stars) {
  const GameData* data = GameData::Ins();
  return data ? data->LeaderboardData.GetRank(stars) : 1;
}

}  // namespace

void UICtrl::OnCreate() {}

void UICtrl::Start() {
  // 1. The scene-change cover: after the app-open ad on the very first launch, else at once.
  //    FirstSession is read first: it is true only on the first read ever.
  const bool firstSession = UserData::FirstSession();
  if (firstSession && ScreenAds::HasAOA()) {
    platform::Handle<UICtrl> self(this);
    ScreenAds::ShowAOA([self] {
      if (self) self->FadeOutSceneCover();
    });
  } else {
    FadeOutSceneCover();
  }
  // 2.
  mainCam = platform::Camera::main();
  // 3. Home under an opaque cover that clears in 0.5 s.
  if (FadeUI* fade = fadeUI.get()) fade->ShowMask();
  CloseAll();
  InitHomeUI();
  if (FadeUI* fade = fadeUI.get()) fade->Fade(false, FadeTime, nullptr);
  // 4.
  EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(this, &UICtrl::OnStartGame, false);
  EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(this, &UICtrl::OnEndGame, true);
  // 5. An interstitial starts loading early from the configured level on.
  platform::Handle<UICtrl> self(this);
  ScreenServices::LevelShowInter([self](uint32_t level) {
    if (!self) return;
    self->LevelCanShowInter = level;
    // Unsigned, as the remote value is: a level of 0 wraps and never asks.
    if (UserData::PlayTimes() >= static_cast<uint64_t>(static_cast<uint32_t>(level - 1)))
      ScreenAds::RequestInterstitial();
  });
  // 6.
  EventDispatcherExtension::AddListener<EventDefine::OnInitRewardModelUI>(this, &UICtrl::InitRewardModelUI, true);
  EventDispatcherExtension::AddListener<EventDefine::OnContineusEndGame>(this, &UICtrl::ContinuesEndGame, false);
  // 7, 8.
  ++sessionPlayCount;
  ShowStartOffers();
}

void UICtrl::FadeOutSceneCover() { ScreenServices::FadeOutSceneCover(); }

void UICtrl::ShowStartOffers() {
  const int sessions = sessionPlayCount;
  Callback done = [sessions] { ScreenServices::ShowRatePopupIfAvailable(sessions); };
  if (startOfferPopupCtrl)
    startOfferPopupCtrl(std::move(done));
  else
    done();
}

void UICtrl::CloseAll() {
  DisableChildren(UI);
  DisableChildren(Popup);
}

void UICtrl::InitHomeUI() {
  CloseAll();
  SetActive(homeUI, true);
  SetActive(toggleGroup, UserData::CurrentLevel() > 1);
  SwitchCurrencyBar(true, true);
}

void UICtrl::InitInGameUI() {
  ScreenServices::LogLevelStart(UserData::CurrentLevel());
  CloseAll();
  SetActive(inGameUI, true);
  SwitchCurrencyBar(true, true);
}

void UICtrl::InitRewardModelUI() { SetActive(rewardModelUI, true); }

void UICtrl::InitEndGameUI(bool win) {
  CloseAll();
  if (RankOf(UserData::CurrentStar()) == RankOf(UserData::LastStar())) {
    SetActive(win ? endGameUI : retryUI, true);
  } else {
    SetActive(leaderboardPopUp, true);
    SwitchCurrencyBar(false, false);
  }
  if (win) ScreenServices::LogGamePlay(false);
}

void UICtrl::InitSettingPopup() { SetActive(settingPopUp, true); }
void UICtrl::InitPlaneInforUI() { SetActive(planeInforUI, true); }
void UICtrl::InitInventoryUI() { SetActive(inventoryUI, true); }
void UICtrl::CloseInventoryUI() { SetActive(inventoryUI, false); }
void UICtrl::InitLeaderBoardUI() { SetActive(leaderBoardUI, true); }
void UICtrl::CloseLeaderBoardUI() { SetActive(leaderBoardUI, false); }

void UICtrl::InitItemOfferPopup(Callback callback) {
  platform::GameObject* popup = itemOfferPopup.get();
  BaseUI* panel = popup ? popup->GetComponent<BaseUI>() : nullptr;
  if (!panel) {
    // No item offer in this scene: the flow goes straight on.
    if (callback) callback();
    return;
  }
  popup->SetActive(true);
  panel->Show(std::move(callback));
}

::Brinehold::Skyvolt::PopUpClaimUI* UICtrl::PopUpClaimUI() { return popUpClaim.get(); }

void UICtrl::Show(platform::GameObject* panel, bool isActive) {
  if (panel) panel->SetActive(isActive);
}

void UICtrl::CloseHomeUI() { SetActive(homeUI, false); }

void UICtrl::OnStartGame() {
  InitInGameUI();
  SetActive(toggleGroup, false);
}

void UICtrl::OnEndGame(EventDefine::OnEndGame e) {
  if (runEnded_) return;  // one end per visit: the level and the play count move once
  runEnded_ = true;
  // The banner is refreshed when a run ends (the run itself cannot reach the ad layer).
  ScreenAds::RefreshBanner();
  ScreenServices::LogLevelCompleted(e.isWin);
  if (e.isWin) UserData::IncreaseCurrentLevel();
  UserData::IncreasePlayTimes();
  if (platform::GameObject* reward = rewardModelUI.get(); reward && reward->activeSelf()) return;
  if (gameObject().activeInHierarchy())
    StartCoroutine(IEEndGame(this, e.isWin));
  else
    InitEndGameUI(e.isWin);
}

void UICtrl::ContinuesEndGame(EventDefine::OnContineusEndGame e) {
  if (continued_) return;
  continued_ = true;
  if (gameObject().activeInHierarchy())
    StartCoroutine(IEContinueEndGame(this, e.contineus));
  else
    InitContinueEndGameUI(e.contineus);
}

platform::Routine UICtrl::IEEndGame(UICtrl* self, bool win) {
  self->fading_ = true;
  if (win)
    co_await Zelk::Yielder::Wait(WonWait);
  else
    co_await platform::NextFrame{};
  co_await Zelk::Yielder::Wait(CommonWait);
  self->FadeToEndGameUI(win);
}

platform::Routine UICtrl::IEContinueEndGame(UICtrl* self, bool contineus) {
  self->fading_ = true;
  if (contineus)
    co_await Zelk::Yielder::Wait(ContinueWait);
  else
    co_await platform::NextFrame{};
  self->FadeToEndGameUI(contineus);
}

void UICtrl::FadeToEndGameUI(bool win) {
  FadeUI* fade = fadeUI.get();
  if (!fade) {
    fading_ = false;
    InitEndGameUI(win);
    return;
  }
  platform::Handle<UICtrl> self(this);
  fade->Fade(true, FadeTime, [self, win] {
    if (!self) return;
    self->InitEndGameUI(win);
    if (FadeUI* cover = self->fadeUI.get())
      cover->Fade(false, FadeTime, [self] {
        if (self) self->fading_ = false;
      });
    else
      self->fading_ = false;
  });
}

}  // namespace Brinehold::Skyvolt
