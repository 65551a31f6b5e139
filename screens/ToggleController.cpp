/*
 * Turns the state changes of three toggles into screen changes. Awake attaches one handler to each
 * toggle. The inventory and leaderboard handlers open or close their screen through UICtrl, then
 * set the tab's picture; a tab that comes on ends by sending the currency bar event that
 * TopGUICtrl listens for.
 */
#include "screens/ToggleController.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"
#include "screens/UICtrl.h"

namespace Brinehold::Skyvolt {

namespace {
void SetShown(const platform::Handle<platform::GameObject>& o, bool on) {
  if (platform::GameObject* g = o.get()) g->SetActive(on);
}
void SwitchCurrencyBar(bool all, bool levelText) {
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnSwitchCurrencyBar(all, levelText));
}
}  // namespace

// The handles are copied as they stand; RemapReferences then passes each one through the clone
// map.
ToggleController::ToggleController(const ToggleController& other)
    : Component(other), uICtrl(other.uICtrl), myTransform(other.myTransform), homeUIToggle(other.homeUIToggle),
      inventoryToggle(other.inventoryToggle), leaderBoardToggle(other.leaderBoardToggle),
      homeIsOnImg(other.homeIsOnImg), inventoryIsOnImg(other.inventoryIsOnImg),
      leaderBoardIsOnImg(other.leaderBoardIsOnImg) {}

void ToggleController::RemapReferences(const platform::CloneMap& map) {
  uICtrl = map.Remap(uICtrl);
  myTransform = map.Remap(myTransform);
  homeUIToggle = map.Remap(homeUIToggle);
  inventoryToggle = map.Remap(inventoryToggle);
  leaderBoardToggle = map.Remap(leaderBoardToggle);
  homeIsOnImg = map.Remap(homeIsOnImg);
  inventoryIsOnImg = map.Remap(inventoryIsOnImg);
  leaderBoardIsOnImg = map.Remap(leaderBoardIsOnImg);
}

void ToggleController::Awake() {
  platform::Handle<ToggleController> self(this);
  // self is captured by reference here because hook runs only inside Awake. The listener outlives
  // Awake, so it keeps its own copy of the handle and tests it before each call.
  auto hook = [&self](const platform::Handle<platform::Toggle>& toggle, void (ToggleController::*handler)(bool)) {
    if (platform::Toggle* t = toggle.get())
      t->onValueChanged.AddListener([self, handler](bool on) {
        if (self) (self.get()->*handler)(on);
      });
  };
  hook(homeUIToggle, &ToggleController::OnHomeToggle);
  hook(inventoryToggle, &ToggleController::OnInventoryToggle);
  hook(leaderBoardToggle, &ToggleController::OnLeaderBoardToggle);
}

void ToggleController::OnHomeToggle(bool isOn) {
  SetShown(homeIsOnImg, isOn);
  // Only the tab coming on sets the bar. The one going off sends nothing, so the order of the two
  // calls cannot leave the wrong bar.
  if (isOn) SwitchCurrencyBar(true, true);
}

void ToggleController::OnInventoryToggle(bool isOn) {
  // Falls back to the singleton when no controller is set; with neither, the picture and bar still
  // change.
  UICtrl* ctrl = uICtrl ? uICtrl.get() : UICtrl::Instance();
  if (ctrl) {
    if (isOn)
      ctrl->InitInventoryUI();
    else
      ctrl->CloseInventoryUI();
  }
  SetShown(inventoryIsOnImg, isOn);
  if (isOn) SwitchCurrencyBar(false, false);
}

void ToggleController::OnLeaderBoardToggle(bool isOn) {
  UICtrl* ctrl = uICtrl ? uICtrl.get() : UICtrl::Instance();
  if (ctrl) {
    if (isOn)
      ctrl->InitLeaderBoardUI();
    else
      ctrl->CloseLeaderBoardUI();
  }
  SetShown(leaderBoardIsOnImg, isOn);
  if (isOn) SwitchCurrencyBar(false, false);
}

}  // namespace Brinehold::Skyvolt
