// PlaneInforUI: the plane information panel opened from an inventory card: model "PlaneInforLevel"
// turning in 3D, its era ("Primitive Era" for 0-3, "Middle Era" 4-7, "Modern Era" 8-11, "Future
// Era" above) and its base fire rate, range and damage. The exit button hides it.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

class PlaneInforUI : public platform::Component {
 public:
  platform::Handle<platform::Text> eraTxt, fireRateTxt, fireRangeTxt, powerTxt;
  platform::Handle<platform::GameObject> graphics;   // anchor of the 3D model (made when empty)
  platform::Handle<platform::GameObject> skeleton;   // layout only
  platform::Handle<platform::Button> exitBtn;

  PlaneInforUI() = default;
  PlaneInforUI(const PlaneInforUI& other);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowPlane();
  void SetText();
  void Exit();

  static std::string EraName(int level);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
