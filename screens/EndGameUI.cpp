/*
 * Runs the end-of-run panels as a chain of close callbacks. Each Show method puts the next step
 * into its panel's onCloseCallback and then activates the panel, so control returns here when that
 * panel closes. A panel that is absent, or a mystery box that isn't due, hands its turn straight
 * to the next step, and the chain ends in BackToGame.
 */
#include "screens/EndGameUI.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "screens/EndGameInfoUI.h"
#include "screens/EndGameOfferUI.h"
#include "screens/SceneReload.h"
#include "screens/UICtrl.h"
#include "screens/panels/BaseUI.h"

namespace Brinehold::Skyvolt {

namespace {

void SwitchCurrencyBar(bool all, bool levelText) {
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnSwitchCurrencyBar(all, levelText));
}

void Hide(platform::GameObject* o) {
  if (o) o->SetActive(false);
}

}  // namespace

// Copies the references but not backToGame_, so a copy can ask for its own reload.
EndGameUI::EndGameUI(const EndGameUI& other)
    : Component(other), endInforUI(other.endInforUI), endGameInfoUI(other.endGameInfoUI),
      endGameOfferUI(other.endGameOfferUI), mysteryBoxUI(other.mysteryBoxUI), uICtrl(other.uICtrl) {}

void EndGameUI::RemapReferences(const platform::CloneMap& map) {
  endInforUI = map.Remap(endInforUI);
  endGameInfoUI = map.Remap(endGameInfoUI);
  endGameOfferUI = map.Remap(endGameOfferUI);
  mysteryBoxUI = map.Remap(mysteryBoxUI);
  uICtrl = map.Remap(uICtrl);
}

void EndGameUI::Start() {
  if (!uICtrl) uICtrl = UICtrl::Instance();
  // Hiding comes first; done after ShowMysteryBoxPopUp it would switch off the panel just opened.
  HideAllObject();
  ShowMysteryBoxPopUp();
}

// Hands the figures on at once, without waiting for the summary's turn in the chain; with no
// summary panel they are dropped.
void EndGameUI::GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn) {
  if (EndGameInfoUI* info = endGameInfoUI.get()) info->GetEndGameInfo(cashCollected, totalBulletSpawn);
}

void EndGameUI::HideAllObject() {
  if (EndGameOfferUI* offer = endGameOfferUI.get()) Hide(&offer->gameObject());
  Hide(endInforUI.get());
  if (EndGameInfoUI* info = endGameInfoUI.get()) Hide(&info->gameObject());
  if (BaseUI* box = mysteryBoxUI.get()) Hide(&box->gameObject());
}

void EndGameUI::ShowMysteryBoxPopUp() {
  const GameData* data = GameData::Ins();
  BaseUI* box = mysteryBoxUI.get();
  // Without a mystery box in the scene its turn passes straight on.
  if (box && data && data->levelShowPopUp.IsMysteryBoxLevel(Zelk::UserData::CurrentLevel())) {
    platform::Handle<EndGameUI> self(this);
    // Installed before the box is activated, so that a close right after opening already finds its
    // next step. The handle makes the callback do nothing once this screen is gone.
    box->onCloseCallback = [self] {
      if (self) self->ShowEndGameInfo();
    };
    box->gameObject().SetActive(true);
    SwitchCurrencyBar(true, false);
    return;
  }
  ShowEndGameInfo();
}

void EndGameUI::ShowEndGameInfo() {
  EndGameInfoUI* info = endGameInfoUI.get();
  // Leaves before the frame is switched on, so a missing summary doesn't show an empty frame.
  if (!info) {
    ShowOffer();
    return;
  }
  if (platform::GameObject* frame = endInforUI.get()) frame->SetActive(true);
  platform::Handle<EndGameUI> self(this);
  info->onCloseCallback = [self] {
    if (self) self->ShowOffer();
  };
  info->gameObject().SetActive(true);  // enabling opens it
  SwitchCurrencyBar(false, false);
}

void EndGameUI::ShowOffer() {
  // The frame is an object separate from the summary panel, so it has to be switched off here
  // before the offer appears.
  if (platform::GameObject* frame = endInforUI.get()) frame->SetActive(false);
  EndGameOfferUI* offer = endGameOfferUI.get();
  if (!offer) {
    BackToGame();
    return;
  }
  platform::Handle<EndGameUI> self(this);
  offer->onCloseCallback = [self] {
    if (self) self->BackToGame();
  };
  offer->gameObject().SetActive(true);
  SwitchCurrencyBar(true, true);
}

void EndGameUI::BackToGame() {
  // The offer's callback may come more than once; the flag lets the first call through and is
  // never reset here.
  if (backToGame_) return;
  backToGame_ = true;
  SceneReload::AfterInterstitial("EndGame");
}

}  // namespace Brinehold::Skyvolt
