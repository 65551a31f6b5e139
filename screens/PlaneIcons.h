// PlaneIcons: the pictures of plane models on the inventory's cards, drawn from the models' 3D
// templates (seen from the front quarter, transparent background) the first time each is asked for
// and kept as "Models/Plane_{level}" pictures. Where nothing can be drawn (headless, no template) the
// model's designer icon (icon2D) stands in.
#pragma once

#include <memory>

#include "data/PlaneData.h"
#include "platform/render/Sprite.h"

namespace Brinehold::Skyvolt {

class PlaneIcons {
 public:
  static constexpr int kSize = 256;  // pixels

  static std::shared_ptr<platform::Sprite> IconOf(const PlaneInfo& plane);
};

}  // namespace Brinehold::Skyvolt
