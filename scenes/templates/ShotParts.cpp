/*
 * Builds the visible side of a shot and the trigger box that detects its hits. BuildShotParts
 * hangs two children under the caller's root and returns plain pointers to them, which BuildShot
 * stores in the shot component. The bullet starts shown and the burst hidden, so a hit can be
 * shown by switching the two.
 */
#include "scenes/templates/ShotParts.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace Brinehold::Skyvolt {

ShotParts BuildShotParts(platform::GameObject& root, int layer, const ShotLooks& looks) {
  ShotParts parts;
  parts.bullet = platform::GameObject::Create("Bullet", &root.transform());
  parts.bullet->SetLayer(layer);
  platform::ModelBuilder builder(parts.bullet->transform());
  platform::MeshRenderer& body = builder.Part("Body", looks.shape, glm::vec3(0), looks.size, looks.color, looks.euler);
  if (looks.glows) body.material().lit = false;
  auto& trail = parts.bullet->AddComponent<platform::TrailRenderer>();
  trail.time = looks.trailTime;
  trail.startWidth = looks.trailWidth;
  trail.startColor = looks.color.WithAlpha(0.8f);
  trail.endColor = looks.color.WithAlpha(0);

  parts.breakEffect = platform::GameObject::Create("BreakEffect", &root.transform());
  parts.breakEffect->SetLayer(layer);
  auto& sparks = parts.breakEffect->AddComponent<platform::ParticleSystem>();
  sparks.playOnAwake = true;
  sparks.burstCount = looks.burstCount;
  sparks.startLifetime = looks.burstLifetime;
  sparks.startSize = looks.burstSize;
  sparks.startColor = looks.color;
  sparks.endColor = looks.color.WithAlpha(0);
  // With playOnAwake on, the sparks wait for this object to be activated. Left active here, they
  // would go off with the shot itself instead of at the hit.
  parts.breakEffect->SetActive(false);
  return parts;
}

platform::BoxCollider& AddTriggerBox(platform::GameObject& object, const glm::vec3& center, const glm::vec3& size) {
  auto& box = object.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.center = center;
  box.size = size;
  return box;
}

}  // namespace Brinehold::Skyvolt
