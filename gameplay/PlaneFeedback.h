// PlaneFeedback: what the player feels of the plane group's moments, on the collector's object.
// - Hit by an enemy shot (MachineCollector::TakeHit calls OnPlaneHit): the plane models wobble
//   (a punch of their visible parts, the hit box stays where it is), the group flashes red
//   (its HitFlash, when it has one) and the main camera's rig is kicked.
// - A new model (the model year of OnInitPlaneProgression changes, during a run or from the home
//   screen): `modelChangeBurst` plays while the collector spins the new model in.
// It changes nothing the game reads: no stat, no position of a collider, no random number.
#pragma once

#include <glm/glm.hpp>

#include "gameplay/EventDefine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class ParticleSystem;
}

namespace Brinehold::Skyvolt {

class MachineCollector;

class PlaneFeedback : public platform::Component {
 public:
  platform::Handle<platform::ParticleSystem> modelChangeBurst;  // played at a model change (may be empty)
  glm::vec3 wobble{0.35f, 0.12f, 0};        // metres the visible plane is punched by on a hit
  float wobbleRoll = 25;                    // degrees of roll of that punch
  float wobbleTime = 0.4f;                  // seconds
  glm::vec3 cameraKick{0.3f, 0.25f, -0.45f};  // metres the camera is jolted by on a hit
  float cameraKickTime = 0.35f;             // seconds

  void Awake() override;
  void RemapReferences(const platform::CloneMap& map) override;
  void OnPlaneHit(float damage);
  // Model changes seen since the scene began (the first model is not one).
  int modelChanges() const { return modelChanges_; }

 private:
  void OnProgression(EventDefine::OnInitPlaneProgression e);

  bool seenModel_ = false;
  float modelYear_ = 0;
  int modelChanges_ = 0;
};

}  // namespace Brinehold::Skyvolt
