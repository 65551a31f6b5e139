#include "screens/CurrencyListener.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/SFX.h"
#include "persistence/UserData.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void CurrencyListener::Start() {
  Zelk::EventDispatcherExtension::AddListener<Zelk::UserData::OnCashChanged>(
      this, [this](const Zelk::UserData::OnCashChanged& e) { OnCurrencyChanged(e.showCounting); }, true);
  currencyCache = Zelk::UserData::CurrentCash();
  UpdateVisual(false);
  started_ = true;
}

void CurrencyListener::OnEnable() {
  // Hidden, the counter heard nothing and its count stopped: show what the save holds now.
  if (started_) UpdateVisual(false);
}

void CurrencyListener::UpdateVisual(bool showCounting) {
  uint64_t cash = Zelk::UserData::CurrentCash();
  if (currencyCache >= cash) {
    if (counting_) StopCoroutine(counting_);
    counting_ = 0;
    currencyCache = cash;
    Show(cash);
    return;
  }
  if (counting_) StopCoroutine(counting_);
  counting_ = 0;
  if (!gameObject().activeInHierarchy()) {  // no frames to count in: show the balance
    currencyCache = cash;
    Show(cash);
    return;
  }
  counting_ = StartCoroutine(IECount(currencyCache, cash, showCounting));
}

platform::Routine CurrencyListener::IECount(uint64_t from, uint64_t to, bool showCounting) {
  if (from == to) co_return;
  if (showCounting) SFX::Instance()->PlayCurrencyCounting();
  float elapsed = 0;
  uint64_t shown = from;
  // One second of frame time from `from` to `to`; two seconds at most, whatever the frames do.
  while (shown < to && elapsed < 2) {
    elapsed += platform::Time::deltaTime();
    float t = elapsed < 1 ? elapsed : 1;
    float value = static_cast<float>(from) + t * (static_cast<float>(to) - static_cast<float>(from));
    shown = value >= static_cast<float>(to) ? to : static_cast<uint64_t>(value);
    if (shown < from) shown = from;  // single precision cannot go below the start on huge balances
    currencyCache = shown;
    Show(shown);
    if (shown >= to) break;
    co_await platform::NextFrame{};
  }
  currencyCache = to;
  Show(to);
  counting_ = 0;
}

void CurrencyListener::Show(uint64_t value) {
  if (platform::Text* text = currencyText.get()) text->text = Format(value);
}

std::string CurrencyListener::Format(uint64_t value) { return std::to_string(value); }

}  // namespace Brinehold::Skyvolt
