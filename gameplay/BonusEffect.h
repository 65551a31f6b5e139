// BonusEffect: the floating "+N" label over the plane when a bonus is taken (yellow), or "-N" when
// it costs (red). It rises to local height 1.5 over 1 s with an overshoot, fades out from 0.5 s to
// 0.7 s, and switches itself off at the end; a new bonus restarts it.
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Brinehold::Skyvolt {

class BonusEffect : public platform::Component {
 public:
  static constexpr float RiseHeight = 1.5f;   // local height the label rises to
  static constexpr float RiseTime = 1;        // seconds of the rise; the label goes off at its end
  static constexpr float FadeDelay = 0.5f;    // seconds before the fade starts
  static constexpr float FadeTime = 0.2f;     // seconds of the fade to transparent
  static constexpr int BulletPoolSize = 10;   // pooled copies of bulletModel3D

  platform::Handle<platform::TextMesh> bonusText;       // the value
  platform::Handle<platform::TextMesh> nameText;        // the bonus's name; may be empty
  platform::Handle<platform::SpriteRenderer> icon;      // the bonus's picture; may be empty
  platform::Handle<platform::GameObject> bulletModel3D; // template of a shot model; may be empty
  platform::Color colorIncrease{1, 0.92156863f, 0.015686275f, 1};  // text colour of a gain (yellow)
  platform::Color colorDecrease{1, 0, 0, 1};                       // text colour of a loss (red)
  glm::vec3 bulletOriginScale{1.0f};                    // local scale of bulletModel3D

  void Start() override;
  // Shows `value` ("+{0}" when above 0, else "{0}") and plays the rise and fade. z != 0 places the
  // label at world (0, 1, 0) first, else at its local origin. The callback is not used.
  void ShowBonusEffect(float value, const std::function<void()>& callback, float z);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine IEShow();
  void SetAlpha(float alpha);

  platform::RoutineId showing_ = 0;
};

}  // namespace Brinehold::Skyvolt
