// ToggleController: the tab bar at the bottom of the home screen: home, inventory and leaderboard.
// Its toggles form one exclusive group; switching a tab on opens its screen over the home screen
// (which stays open underneath) and shows its "is on" picture; switching it off closes the screen.
// The currency bar shows on the home tab only. A tab whose screen is missing only switches its
// picture.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
class Toggle;
class Transform;
}  // namespace platform

namespace Brinehold::Skyvolt {

class UICtrl;

class ToggleController : public platform::Component {
 public:
  platform::Handle<UICtrl> uICtrl;
  platform::Handle<platform::GameObject> myTransform;
  platform::Handle<platform::Toggle> homeUIToggle, inventoryToggle, leaderBoardToggle;
  platform::Handle<platform::GameObject> homeIsOnImg, inventoryIsOnImg, leaderBoardIsOnImg;

  ToggleController() = default;
  ToggleController(const ToggleController& other);

  void Awake() override;

  void OnHomeToggle(bool isOn);
  void OnInventoryToggle(bool isOn);
  void OnLeaderBoardToggle(bool isOn);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
