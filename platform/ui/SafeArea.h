// SafeArea: fits its rectangle to the part of the screen that notches and rounded corners leave
// free (Screen::safeArea), updated every layout pass. Put it on a full-screen child of a canvas.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class SafeArea : public Component {
 public:
  void Apply();
};

}  // namespace platform
