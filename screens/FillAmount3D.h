// FillAmount3D: a fill bar on a 3D object: the renderer's material property "_FillAmount" (0..1),
// set at once or animated linearly.
#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Material;
}

namespace Zelk {

class FillAmount3D : public platform::Component {
 public:
  static constexpr const char* MatProperty = "_FillAmount";
  float startAmount = 0;
  float targetAmount = 0;

  void Start() override;
  float CurrentAmount() const;
  // Clamps to 0..1; duration 0 writes it at once, else (while active) animates to it.
  void DoFillAmount(float value, float duration);

 private:
  platform::Material* Mat() const;
  platform::Tween fill_;
};

}  // namespace Zelk
