// EndGameInfoUI: the run summary of a won run. It shows the cash collected with the multiplier dial
// (ProgesstionEndGame): the ad button pays the run's cash times the whole multiplier under the arrow
// for a rewarded video ("reward_money_endgame"), the continue button (shown 3 s after the bonus
// opens) goes on without. Closing the panel opens the upgrade offer (the close action set by
// EndGameUI).
//
// While a progression item is still to be earned, the summary opens with the item's badge filling
// by this run's share (ItemProgressionUI), or straight with the item offer when the item was
// complete already; the bonus (the dial) comes after. With every item earned: the ordinary
// opening, then the bonus at once.
//
// What callers may rely on: the video's cash is paid once per visit; a press while the panel is
// closing does nothing.
#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "screens/panels/BaseUI.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class ProgesstionEndGame;
class UICtrl;

class EndGameInfoUI : public BaseUI {
 public:
  platform::Handle<platform::Text> getADMoneyTxt;      // the multiplied cash
  platform::Handle<platform::Text> titleLevel;         // "LEVEL {0} COMPLETED"
  platform::Handle<platform::Button> continueButton;   // goes on without the video
  platform::Handle<platform::Button> endGameOffer;     // the video button (the multiplier)
  platform::Handle<ProgesstionEndGame> progesstionEndGame;
  platform::Handle<platform::GameObject> bonusUI;      // the panel holding the dial
  platform::Handle<platform::Image> moneySprite;       // the cash picture
  platform::Handle<platform::GameObject> itemProgressionUI;  // the item's badge (ItemProgressionUI); may be empty
  platform::Handle<UICtrl> uICtrl;
  platform::Handle<platform::Text> moneyTxt;           // the run's own cash, "+{0}"
  uint64_t getMoney = 0;                               // cash collected in the run
  uint64_t totalBullet = 0;                            // shots fired in the run
  float timeShowContinue = 3;                          // seconds before the continue button shows

  EndGameInfoUI() = default;
  EndGameInfoUI(const EndGameInfoUI& other);

  void Show() override;
  using BaseUI::Show;
  void OnStart() override;
  void GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn);
  void OnAdClick();
  void OnNextClick();
  void ShowBonusUI();
  // What the video pays: `money` times the multiplier cut to a whole number (never below 0),
  // saturating at the largest balance.
  static uint64_t AdReward(uint64_t money, float multiple);

  bool closing() const { return closing_; }

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  // Whether a progression item is still to be earned (OfferItem).
  bool ItemProgressionAvailable() const;
  void Close();
  void ShowTexts();

  bool closing_ = false;
  bool paid_ = false;
  bool started_ = false;
};

}  // namespace Brinehold::Skyvolt
