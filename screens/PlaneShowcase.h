// PlaneShowcase: a plane model shown on a screen: a copy of the model's 3D template placed under an
// anchor kept off stage (far below the road, out of the game camera's sight), in the display pose of
// the inventory or of the offers, without colliders, on the anchor's drawing layer. A ModelView
// picture on the screen draws it turning. Shared by the inventory, the plane information panel and
// the plane offer.
#pragma once

#include <glm/glm.hpp>

#include "data/PlaneData.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

namespace Brinehold::Skyvolt {

class PlaneShowcase {
 public:
  enum class Pose { Inventory, Reward };

  static constexpr glm::vec3 kOffStage{0, -400, 0};  // metres, world

  // Makes `graphics` when empty (named `anchorName`) and puts it off stage, `slot` metres apart from
  // the other screens' anchors.
  static void PlaceAnchor(platform::Handle<platform::GameObject>& graphics, const char* anchorName, float slot);
  // Destroys every child of `graphics`, then shows `plane` there. A model without a 3D template
  // shows nothing (one error line when the template is named but missing).
  static void Show(platform::GameObject& graphics, const PlaneInfo& plane, Pose pose);
};

}  // namespace Brinehold::Skyvolt
