// One stat row of the offer popups ("<name>/Name", "<name>/Old", "<name>/New"), centred at `at` in
// `parent`: the stat's name on the left, its value now and the gain in green. Without `withOld` the
// row shows the name and the gain only.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Transform.h"
#include "screens/ItemProperties.h"

namespace Brinehold::Skyvolt {

ItemProperties& BuildItemPropertiesRow(platform::Transform& parent, const std::string& name,
                                       const std::string& caption, glm::vec2 at, bool withOld);

}  // namespace Brinehold::Skyvolt
