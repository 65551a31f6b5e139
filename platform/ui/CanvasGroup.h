// CanvasGroup: fades and locks a whole branch of widgets: alpha multiplies every colour below it;
// with interactable off its selectables take no input; with blocksRaycasts off its widgets let
// touches through.
#pragma once

#include "platform/engine/Component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform
