/*
 * Init stores the target text and the cash, starts the endless swing and paints once; from then on
 * Update repaints each frame, going from arrow angle to multiplier to cash string. swinging_ gates
 * both the start and the repaint. StopLoopArrow only pauses the tween, so the repaints go on over
 * a still arrow and give the same result. OnDisable kills the tween and clears the flags, after
 * which Init can start a new swing.
 */
#include "screens/ProgesstionEndGame.h"

#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

ProgesstionEndGame::ProgesstionEndGame(const ProgesstionEndGame& other)
    : Component(other), arrowMutiple(other.arrowMutiple), angleMutilple(other.angleMutilple),
      textMultiple(other.textMultiple), angle(other.angle), duration(other.duration), mutilple(other.mutilple),
      coinTextWithAds(other.coinTextWithAds) {}

void ProgesstionEndGame::RemapReferences(const platform::CloneMap& map) {
  arrowMutiple = map.Remap(arrowMutiple);
  coinTextWithAds = map.Remap(coinTextWithAds);
  for (auto& t : textMultiple) t = map.Remap(t);
}

void ProgesstionEndGame::Init(platform::Handle<platform::Text> txt, uint64_t numberCoin) {
  txt_ = txt ? txt : coinTextWithAds;
  numberCoin_ = numberCoin;
  platform::GameObject* arrow = arrowMutiple.get();
  // While a swing exists, even a frozen one, another Init only swaps the text and the cash and
  // leaves the arrow alone.
  if (!swinging_ && arrow) {
    arrow->transform().SetLocalEulerAngles(glm::vec3(0, 0, angle));
    arrowTween = platform::DOLocalRotate(arrow->transform(), glm::vec3(0, 0, -angle), duration)
                     .SetEase(platform::Ease::Flash)
                     .SetLoops(-1, platform::LoopType::Yoyo);
    swinging_ = true;
    frozen_ = false;
  }
  UpdateText();
}

void ProgesstionEndGame::StopLoopArrow() {
  if (!swinging_) return;
  arrowTween.Pause();
  frozen_ = true;
}

float ProgesstionEndGame::ArrowAngle() const {
  const platform::GameObject* arrow = arrowMutiple.get();
  if (!arrow) return 0;
  // Folds the angle into (-180, 180] before the sign is dropped, so both halves of the swing read
  // alike: 300 becomes -60 and returns 60.
  float z = std::fmod(arrow->transform().localEulerAngles().z, 360.0f);
  if (z > 180) z -= 360;
  if (z <= -180) z += 360;
  return std::abs(z);
}

float ProgesstionEndGame::MultipleAt(float degrees) const {
  // Both ends are inclusive, so a shared border goes to the earlier entry: with 0-20 and 20-40,
  // exactly 20 takes the first.
  for (const CustomAngle& range : angleMutilple)
    if (degrees >= range.startAngle && degrees <= range.endAngle) return range.valueMutiple;
  return 1;
}

void ProgesstionEndGame::UpdateText() {
  mutilple = MultipleAt(ArrowAngle());
  if (platform::Text* text = txt_.get()) {
    // Whole cash, cut toward zero; a negative multiplier from bad data shows 0.
    const double value = std::max(0.0, static_cast<double>(mutilple) * static_cast<double>(numberCoin_));
    // The cap stays under the 64-bit unsigned maximum (about 1.845e19), as converting a larger
    // double is undefined. A multiplier of 2.5 on 101 cash gives 252.5, shown as 252.
    text->text = std::to_string(static_cast<uint64_t>(std::min(value, 1.8e19)));
  }
}

void ProgesstionEndGame::Update() {
  if (swinging_) UpdateText();
}

void ProgesstionEndGame::OnDisable() {
  arrowTween.Kill();
  swinging_ = false;
  frozen_ = false;
}

}  // namespace Brinehold::Skyvolt
