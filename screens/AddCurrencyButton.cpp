/*
 * Wires the button to a cash grant when cheats are enabled, and otherwise removes the whole object
 * before any listener is added.
 */
#include "screens/AddCurrencyButton.h"

#include "core/ZelkConfig.h"
#include "persistence/UserData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace Brinehold::Skyvolt {

void AddCurrencyButton::Start() {
  if (!Zelk::ZelkConfig::CheatEnable) {
    gameObject().SetActive(false);  // gone from this frame on, destroyed at its end
    platform::Object::Destroy(&gameObject());
    return;
  }
  if (auto* button = GetComponent<platform::Button>()) button->onClick.AddListener([this] { AddCurrency(); });
}

void AddCurrencyButton::AddCurrency() {
  uint64_t cash = Zelk::UserData::CurrentCash();
  // The sum stops at the maximum instead of wrapping: with 40000 of room left, 100000 > 40000
  // gives UINT64_MAX.
  uint64_t next = cash > UINT64_MAX - Amount ? UINT64_MAX : cash + Amount;
  Zelk::UserData::SetCash(next, true);
}

}  // namespace Brinehold::Skyvolt
