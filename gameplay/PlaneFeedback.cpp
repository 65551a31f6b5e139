/*
 * Turns two moments of play into visible effects. A hit reaches OnPlaneHit as a direct call, while
 * model years arrive at OnProgression through the event dispatcher and are compared with the year
 * kept from the event before. Each effect's object is looked up when needed and skipped when
 * absent.
 */
#include "gameplay/PlaneFeedback.h"

#include "core/EventDispatcherExtension.h"
#include "gameplay/HitFlash.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/PlaneCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"

namespace Brinehold::Skyvolt {

void PlaneFeedback::Awake() {
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnInitPlaneProgression>(
      this, &PlaneFeedback::OnProgression, false);
}

void PlaneFeedback::RemapReferences(const platform::CloneMap& map) { modelChangeBurst = map.Remap(modelChangeBurst); }

void PlaneFeedback::OnPlaneHit(float damage) {
  if (auto* group = GetComponent<MachineCollector>()) {
    for (const auto& handle : group->planes) {
      PlaneCtrl* plane = handle.get();
      if (!plane) continue;
      // The visible parts, not the plane's root: its box and its tilt stay the game's.
      platform::Transform* look = plane->transform().Find("Model");
      if (!look) continue;
      // Ends a punch still running before the new ones start, so that quick hits in a row do not
      // pile their offsets on the model.
      platform::DOKill(*look, true);
      platform::DOPunchPosition(*look, wobble, wobbleTime, 5, 0.8f);
      platform::DOPunchRotation(*look, glm::vec3(0, 0, wobbleRoll), wobbleTime, 6, 0.8f);
    }
  }
  if (auto* flash = GetComponent<HitFlash>()) flash->Flash();
  if (platform::Camera* camera = platform::Camera::main())
    if (auto* rig = camera->GetComponent<platform::CameraRig>()) rig->Kick(cameraKick, cameraKickTime);
}

void PlaneFeedback::OnProgression(EventDefine::OnInitPlaneProgression e) {
  // The first event only records its year, so years 3, 3, 5 count one change, at the 5.
  if (seenModel_ && e.nextYear != modelYear_) {
    ++modelChanges_;
    if (platform::ParticleSystem* burst = modelChangeBurst.get()) burst->Play();
  }
  seenModel_ = true;
  modelYear_ = e.nextYear;
}

}  // namespace Brinehold::Skyvolt
