/*
 * Hands the whole scroll to one endless tween, so the component needs no per-frame update.
 */
#include "screens/panels/LoopingBackGround.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void LoopingBackGround::Start() {
  platform::DOLocalMoveX(transform(), EndX, timer).SetEase(platform::Ease::Linear).SetLoops(-1, platform::LoopType::Restart);
}

}  // namespace Brinehold::Skyvolt
