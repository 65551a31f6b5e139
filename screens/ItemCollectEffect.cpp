/*
 * Throws copies of a template item out of a point and sends them to a target. Collect finds the
 * scene's effect and starts a coroutine on it, which spawns one copy per frame; from there every
 * copy runs on its own tweens, calls the finish callback and destroys itself.
 */
#include "screens/ItemCollectEffect.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/Logs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Brinehold {

void ItemCollectEffect::Collect(glm::vec3 fromPos, glm::vec3 targetPos, std::function<void()> onFinishCallback,
                                int emission) {
  ItemCollectEffect* effect = Initialized() ? Instance() : nullptr;
  if (!effect) {
    Zelk::Logs::LogError("ItemCollectEffect not found in scene");
    if (onFinishCallback) onFinishCallback();
    return;
  }
  effect->StartCoroutine(effect->IECollect(fromPos, targetPos, std::move(onFinishCallback), emission));
}

platform::Routine ItemCollectEffect::IECollect(glm::vec3 fromPos, glm::vec3 targetPos, std::function<void()> onFinish,
                                               int emission) {
  if (emission < 1) emission = 1;
  for (int i = 0; i < emission; ++i) {
    platform::GameObject* item = itemTemplate.get();
    // Without a template the callback still runs once per item, so a caller that counts landings
    // gets the full number.
    if (!item) {
      if (onFinish) onFinish();
      co_await platform::NextFrame{};
      continue;
    }
    platform::GameObject* copy = platform::Object::Instantiate(*item, item->transform().parent());
    copy->SetActive(true);
    copy->transform().SetLocalScale(item->transform().localScale());
    copy->transform().SetPosition(fromPos);
    // The start is set in world space and read back in local space, because the burst offset and
    // the first tween work in the parent's units. A single item gets no offset and stays at the
    // start point.
    glm::vec3 spot = copy->transform().localPosition();
    if (emission != 1) {
      float length = static_cast<float>(platform::Random::Range(50, 100));
      float angle = glm::radians(static_cast<float>(platform::Random::Range(0, 359)));
      spot += glm::vec3(std::cos(angle) * length, std::sin(angle) * length, 0);
    }
    spot.z = 0;
    platform::Transform& t = copy->transform();
    std::function<void()> finish = onFinish;
    // An item lives about 1.3 s: 0.7 s of burst, 0.5 s of flight, then 0.1 s of shrinking, whose
    // delay equals the flight time. The callback runs before the copy is destroyed.
    platform::DOLocalMove(t, spot, 0.7f).SetEase(platform::Ease::OutBack).OnComplete([&t, copy, targetPos, finish] {
      platform::DOMove(t, targetPos, 0.5f);
      platform::DOScale(t, 0.0f, 0.1f).SetDelay(0.5f).OnComplete([copy, finish] {
        if (finish) finish();
        platform::Object::Destroy(copy);
      });
    });
    co_await platform::NextFrame{};
  }
}

}  // namespace Brinehold
