// CanvasGroup: fades and locks a whole branch of widgets: alpha multiplies every colour below it;
// with interactable off its selectables take no input; with blocksRaycasts off its widgets let
// touches through.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Watched.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  Watched<float> alpha = 1;
  Watched<bool> interactable = true;
  Watched<bool> blocksRaycasts = true;
};

}  // namespace platform
