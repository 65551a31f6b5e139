/*
 * Gives a button its press scaling, click sound and optional attention pulse. Start looks up the
 * Button and may begin the pulse; the pointer handlers then act only while that button is
 * interactable. All scaling drives the same transform, so a press or release first stops whatever
 * is running through StopScaling.
 */
#include "gameplay/ButtonEffect.h"

#include "gameplay/SFX.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Brinehold::Skyvolt {

// Also false while btn is empty, so an object without a Button ignores the pointer.
bool ButtonEffect::CanTouch() const { return btn && btn->IsInteractable(); }

void ButtonEffect::Start() {
  btn = GetComponent<platform::Button>();
  if (isAttention) RunAttention();
}

// One cycle lasts a second: half a second down to 0.9, half a second back to 1. Scale is set to 1
// first so that the loop starts from its own end value.
void ButtonEffect::RunAttention() {
  platform::Transform& t = transform();
  t.SetLocalScale(glm::vec3(1));
  attention_ = platform::Tweens::Sequence()
                   .Append(platform::DOScale(t, 0.9f, 0.5f))
                   .Append(platform::DOScale(t, 1.0f, 0.5f))
                   .SetLoops(-1);
}

void ButtonEffect::StopScaling() {
  // The pulse is a sequence, which killing the object's tweens does not reach.
  attention_.Kill();
  attention_ = {};
  platform::DOKill(transform());
}

// The press ends the attention pulse for good as far as these handlers go: OnPointerUp returns the
// scale to 1 but does not call RunAttention.
void ButtonEffect::OnPointerDown(const platform::PointerEventData&) {
  if (!CanTouch() || !scaleEffect) return;
  StopScaling();
  platform::DOScale(transform(), 1.1f, 0.2f);
}

void ButtonEffect::OnPointerUp(const platform::PointerEventData&) {
  if (!CanTouch() || !scaleEffect) return;
  StopScaling();
  platform::DOScale(transform(), 1.0f, 0.1f);
}

// The sound depends on playSound alone, not on scaleEffect, and is skipped when there is no SFX
// instance.
void ButtonEffect::OnPointerClick(const platform::PointerEventData&) {
  if (!CanTouch() || !playSound) return;
  if (SFX* sfx = SFX::Instance()) sfx->PlaySound(sfx->buttonClickAudio, 1, false);
}

}  // namespace Brinehold::Skyvolt
