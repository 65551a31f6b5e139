// RewardModelUI: the reward-plane screen of a run that reached the end trigger. It shows the plane
// model three steps above the player's (its picture, its year, and the 3D model under `graphics`,
// an anchor the screen holds in front of the main camera) and grants it on the claim: "PlaneLevel"
// + 3, "YearAdded" 0, then OnContineusEndGame(true) hands back to the screen controller.
//
// When the catalogue has no model three steps up, the screen shows and grants the last model of the
// catalogue; a player already on the last model keeps it and their years (the claim only goes on).
// The claim acts once however often it is pressed.
#pragma once

#include "data/PlaneData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class RewardModelUI : public platform::Component {
 public:
  static constexpr int kStepsUp = 3;  // models above the current one

  platform::Handle<platform::GameObject> graphics;   // anchor of the 3D model (made when empty)
  platform::Handle<platform::GameObject> skeleton;   // scene decoration, not used by code
  platform::Handle<platform::Button> collectedBtn;   // the claim
  platform::Handle<platform::Image> planeIcon;       // the model's picture
  platform::Handle<platform::Text> planeText;        // "{year}" of the model
  bool _Click = false;                               // already claimed

  RewardModelUI() = default;
  RewardModelUI(const RewardModelUI& other);

  void Start() override;
  void OnDisable() override;
  void ShowPlane();
  void RewardModelEndGame();

  // The catalogue position the claim grants, from the saved "PlaneLevel".
  static int RewardLevel();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void PlaceAnchor();
};

}  // namespace Brinehold::Skyvolt
