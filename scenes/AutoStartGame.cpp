#include "scenes/AutoStartGame.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"

namespace Brinehold::Skyvolt {

void AutoStartGame::Update() {
  if (started) return;
  started = true;
  // Every Start of the frame runs before any Update, so every listener of the run is registered.
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnStartGame{});
  SetEnabled(false);
}

}  // namespace Brinehold::Skyvolt
