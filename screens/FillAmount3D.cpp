/*
 * Drives a material's fill value, either directly or through a linear tween. DoFillAmount is the
 * single entry for changes, and Start uses it with duration 0 to apply startAmount.
 */
#include "screens/FillAmount3D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace Zelk {

platform::Material* FillAmount3D::Mat() const {
  auto* renderer = GetComponent<platform::MeshRenderer>();
  return renderer ? &renderer->material() : nullptr;
}

void FillAmount3D::Start() {
  targetAmount = startAmount;
  DoFillAmount(startAmount, 0);
}

// Reads the material, not targetAmount, so during a tween it gives the value on screen; the tween
// takes it as its starting point.
float FillAmount3D::CurrentAmount() const {
  platform::Material* mat = Mat();
  return mat ? mat->GetFloat(MatProperty) : 0;
}

void FillAmount3D::DoFillAmount(float value, float duration) {
  targetAmount = std::clamp(value, 0.0f, 1.0f);
  platform::Material* mat = Mat();
  if (!mat) return;
  if (duration == 0) {
    // A running tween must end first, or its next step would overwrite the value set here.
    fill_.Kill();
    mat->SetFloat(MatProperty, targetAmount);
    return;
  }
  // While inactive, a timed call records targetAmount and leaves the material alone.
  if (!gameObject().activeInHierarchy()) return;
  fill_.Kill();
  // Tied to this object: the fill dies with it.
  float target = targetAmount;
  fill_ = platform::Tweens::To<float>(
              gameObject(), [this] { return CurrentAmount(); },
              [this](const float& v) {
                if (platform::Material* m = Mat()) m->SetFloat(MatProperty, v);
              },
              target, duration)
              .SetEase(platform::Ease::Linear)
              .OnComplete([this, target] {
                if (platform::Material* m = Mat()) m->SetFloat(MatProperty, target);
              });
}

}  // namespace Zelk
