// ItemCollectEffect: items that burst out of a point and fly to a counter (one per frame), each
// running the finish callback when it lands.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "core/SingletonBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace Brinehold {

class ItemCollectEffect : public Zelk::SingletonBehaviour<ItemCollectEffect> {
 public:
  platform::Handle<platform::GameObject> itemTemplate;  // one flying item (a child, kept hidden)

  // Without an effect in the scene, logs "ItemCollectEffect not found in scene" and runs the
  // callback at once; else `emission` items (at least 1) fly from fromPos to targetPos (world).
  static void Collect(glm::vec3 fromPos, glm::vec3 targetPos, std::function<void()> onFinishCallback, int emission);

 private:
  platform::Routine IECollect(glm::vec3 fromPos, glm::vec3 targetPos, std::function<void()> onFinish, int emission);
};

}  // namespace Brinehold
