// LayoutElement: how a widget takes part in its parent's layout group: left out entirely, or
// with a preferred size (< 0: its current size).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Watched.h"

namespace platform {

class LayoutElement : public Component {
 public:
  Watched<bool> ignoreLayout = false;
  Watched<float> preferredWidth = -1;    // canvas units
  Watched<float> preferredHeight = -1;
};

}  // namespace platform
