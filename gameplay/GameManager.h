// GameManager: the game's own service kept across scene loads. It holds no run state: a run lives in
// the game scene's components and moves through the events of EventDefine.
#pragma once

#include "core/SingletonBehaviourDontDestroy.h"

namespace Brinehold::Skyvolt {

class GameManager : public Zelk::SingletonBehaviourDontDestroy<GameManager> {};

}  // namespace Brinehold::Skyvolt
