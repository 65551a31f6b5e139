/*
 * Runs the summary of a won run: GetEndGameInfo supplies the cash, Show picks the item path or the
 * ordinary opening, and ShowBonusUI starts the dial and delays the continue button. On the item
 * path the bonus travels as a callback to the badge or the offer popup; otherwise OnStart opens
 * it. A paid video and the continue button both end in Close, where closing_ lets the panel hide
 * once, while paid_ lets the video pay once.
 */
#include "screens/EndGameInfoUI.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "core/Yielder.h"
#include "gameplay/EventDefine.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ItemProgressionUI.h"
#include "screens/OfferItem.h"
#include "screens/ProgesstionEndGame.h"
#include "screens/ScreenAds.h"
#include "screens/ScreenServices.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

// Of this class's own members, only the references and the delay are copied; the run's money,
// shots and flags start at their defaults. A new handle belongs both here and in RemapReferences.
EndGameInfoUI::EndGameInfoUI(const EndGameInfoUI& other)
    : BaseUI(other), getADMoneyTxt(other.getADMoneyTxt), titleLevel(other.titleLevel),
      continueButton(other.continueButton), endGameOffer(other.endGameOffer),
      progesstionEndGame(other.progesstionEndGame), bonusUI(other.bonusUI), moneySprite(other.moneySprite),
      itemProgressionUI(other.itemProgressionUI), uICtrl(other.uICtrl), moneyTxt(other.moneyTxt),
      timeShowContinue(other.timeShowContinue) {}

// A handle left out here would keep the value the copy constructor took from the source object.
void EndGameInfoUI::RemapReferences(const platform::CloneMap& map) {
  BaseUI::RemapReferences(map);
  getADMoneyTxt = map.Remap(getADMoneyTxt);
  titleLevel = map.Remap(titleLevel);
  continueButton = map.Remap(continueButton);
  endGameOffer = map.Remap(endGameOffer);
  progesstionEndGame = map.Remap(progesstionEndGame);
  bonusUI = map.Remap(bonusUI);
  moneySprite = map.Remap(moneySprite);
  itemProgressionUI = map.Remap(itemProgressionUI);
  uICtrl = map.Remap(uICtrl);
  moneyTxt = map.Remap(moneyTxt);
}

bool EndGameInfoUI::ItemProgressionAvailable() const {
  OfferItem offer;
  return offer.CheckAvailableItem();
}

void EndGameInfoUI::GetEndGameInfo(uint64_t cashCollected, int32_t totalBulletSpawn) {
  // Negative counts become 0 before the cast, since -1 would turn into a huge unsigned number.
  totalBullet = static_cast<uint64_t>(std::max<int32_t>(0, totalBulletSpawn));
  // Adds to the total, so calls with 100 and 50 show +150. The test subtracts because the sum
  // itself could wrap.
  getMoney = cashCollected > UINT64_MAX - getMoney ? UINT64_MAX : getMoney + cashCollected;
  ShowTexts();
}

void EndGameInfoUI::ShowTexts() {
  if (platform::Text* t = titleLevel.get())
    // The level just won: "CurrentLevel" was raised for the next run already.
    t->text = fmt::format("LEVEL {} COMPLETED", std::max<int64_t>(1, static_cast<int64_t>(UserData::CurrentLevel()) - 1));
  if (platform::Text* t = moneyTxt.get()) t->text = fmt::format("+{}", getMoney);
}

void EndGameInfoUI::Show() {
  ShowTexts();
  if (ItemProgressionAvailable()) {
    // The item's badge fills first (or, with the item already complete, its offer opens at once);
    // the bonus comes when that is over. The summary's own scale-in is not played on this path.
    platform::Handle<EndGameInfoUI> self(this);
    auto bonus = [self] {
      if (self) self->ShowBonusUI();
    };
    // Stays hidden until the bonus callback reaches ShowBonusUI, which switches it on again.
    if (platform::GameObject* dial = bonusUI.get()) dial->SetActive(false);
    platform::GameObject* items = itemProgressionUI.get();
    ItemProgressionUI* badge = items ? items->GetComponent<ItemProgressionUI>() : nullptr;
    if (UserData::CanGetCurrentProgressItem()) {
      if (items) items->SetActive(false);
      UICtrl* ui = uICtrl ? uICtrl.get() : UICtrl::Instance();
      // Without a controller no popup exists to call back, so the bonus runs directly.
      if (ui)
        ui->InitItemOfferPopup(bonus);
      else
        bonus();
    } else if (badge) {
      // badge was found through items, so items cannot be null here.
      items->SetActive(true);
      badge->Init(bonus);
    } else {
      bonus();
    }
    return;
  }
  BaseUI::Show();
}

void EndGameInfoUI::OnStart() {
  if (!uICtrl) uICtrl = UICtrl::Instance();
  platform::Handle<EndGameInfoUI> self(this);
  if (platform::Button* ad = endGameOffer.get())
    ad->onClick.AddListener([self] {
      if (self) self->OnAdClick();
    });
  if (platform::Button* next = continueButton.get())
    next->onClick.AddListener([self] {
      if (self) self->OnNextClick();
    });
  // With no item left to earn, Show passes no bonus callback to anyone, so the bonus has to be
  // opened here.
  if (!ItemProgressionAvailable()) {
    ShowBonusUI();
    if (platform::GameObject* items = itemProgressionUI.get()) items->SetActive(false);
  }
}

void EndGameInfoUI::ShowBonusUI() {
  if (platform::GameObject* bonus = bonusUI.get()) bonus->SetActive(true);
  // The dial starts from the total held now, so GetEndGameInfo has to run earlier.
  if (getADMoneyTxt)
    if (ProgesstionEndGame* dial = progesstionEndGame.get()) dial->Init(getADMoneyTxt, getMoney);
  platform::Button* next = continueButton.get();
  if (!next) return;
  next->gameObject().SetActive(false);
  platform::Handle<platform::GameObject> button(&next->gameObject());
  // The handle lets the delayed call do nothing if the button has gone in the meantime.
  Invoke("ShowContinue", timeShowContinue, [button] {
    if (button) button->SetActive(true);
  });
}

void EndGameInfoUI::OnAdClick() {
  if (closing_ || paid_) return;
  platform::Handle<EndGameInfoUI> self(this);
  ScreenAds::ShowRewardVideo(
      "reward_money_endgame",
      [self] {
        // paid_ is tested again here and set before anything is paid, so a second callback from an
        // earlier press cannot pay twice.
        if (!self || self->paid_) return;
        self->paid_ = true;
        Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnSwitchCurrencyBar(true, true));
        ProgesstionEndGame* dial = self->progesstionEndGame.get();
        // Without a dial the multiplier is 1, and the video pays the run's cash once more.
        const uint64_t add = AdReward(self->getMoney, dial ? dial->mutilple : 1.0f);
        const uint64_t cash = UserData::CurrentCash();
        // Compares against the room left below the maximum, because cash + add could wrap to a
        // small balance.
        UserData::SetCash(add > UINT64_MAX - cash ? UINT64_MAX : cash + add, true);
        if (dial) dial->StopLoopArrow();
        self->Close();
      },
      nullptr, true);
}

uint64_t EndGameInfoUI::AdReward(uint64_t money, float multiple) {
  // The whole multiplier: 2.5 under the arrow pays twice the cash.
  const double whole = std::max(0.0, std::trunc(static_cast<double>(multiple)));
  const double bonus = whole * static_cast<double>(money);
  // 1.8e19 lies just below 2^64, about 1.845e19, so larger products saturate before the cast could
  // overflow. For example, 2.9 times 100 is cut to 2 times 100 and pays 200.
  return bonus >= 1.8e19 ? UINT64_MAX : static_cast<uint64_t>(bonus);
}

void EndGameInfoUI::OnNextClick() { Close(); }

void EndGameInfoUI::Close() {
  if (closing_) return;
  // Set before Hide, so a call that arrives while the panel is hiding returns at once.
  closing_ = true;
  Hide();
}

}  // namespace Brinehold::Skyvolt
