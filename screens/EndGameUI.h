// EndGameUI: the end-of-run screen of a won run. When the screen controller enables it, it chains its
// panels: the mystery box every few levels, then the run summary (EndGameInfoUI), then the upgrade
// offer (EndGameOfferUI); closing the offer asks for an interstitial ("EndGame") and reloads the game
// scene for the next run. It receives the run's statistics from LevelStats when the run ends.
//
// What callers may rely on: each panel opens once per visit, in that order; the reload is asked for
// once, however often the last panel is closed.
#pragma once

#include <cstdint>

#include "gameplay/LevelStats.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

namespace Brinehold::Skyvolt {

class BaseUI;
class EndGameInfoUI;
class EndGameOfferUI;
class UICtrl;

class EndGameUI : public platform::Component, public LevelStats::EndGameInfoReceiver {
 public:
  platform::Handle<platform::GameObject> endInforUI;   // panel hidden at start (the summary's frame)
  platform::Handle<EndGameInfoUI> endGameInfoUI;       // the run summary
  platform::Handle<EndGameOfferUI> endGameOfferUI;     // the upgrade offer
  platform::Handle<BaseUI> mysteryBoxUI;               // the mystery box (may be empty)
  platform::Handle<UICtrl> uICtrl;                     // found in the scene when empty

  EndGameUI() = default;
  EndGameUI(const EndGameUI& other);

  void Start() override;

  // From LevelStats when a won run ends: the summary's shots and cash.
  void GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn) override;
  void ShowMysteryBoxPopUp();
  void ShowEndGameInfo();
  void ShowOffer();
  void BackToGame();
  void HideAllObject();

  bool backToGameAsked() const { return backToGame_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  bool backToGame_ = false;
};

}  // namespace Brinehold::Skyvolt
