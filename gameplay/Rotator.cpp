#include "gameplay/Rotator.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Brinehold::Skyvolt {

void Rotator::Start() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnEndGame>(
      this, [this](EventDefine::OnEndGame) { _Rotator = true; }, false);
}

void Rotator::Update() {
  if (_Rotator) return;
  transform().Rotate(direction * speed * platform::Time::deltaTime() * 100.0f, platform::Space::Self);
}

}  // namespace Brinehold::Skyvolt
