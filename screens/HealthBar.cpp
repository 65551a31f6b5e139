/*
 * Turns a health value into the width of a sprite. Init measures the background, fills the bar and
 * places the markers; later calls to UpdateHealthBarProgress set the width at once or hand a start
 * and an end to Update, which moves it frame by frame. Init must come first, since the widths are
 * fractions of bgSize.
 */
#include "screens/HealthBar.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Brinehold {

void HealthBar::Init(float health, const std::vector<float>& steps) {
  originHealth = health;
  if (platform::SpriteRenderer* bg = healthBarBg.get()) bgSize = bg->transform().localScale().x;
  if (platform::SpriteRenderer* bar = healthBarProgress.get()) {
    barSize = glm::vec2(bar->transform().localScale().x, bar->transform().localScale().y);
    barPos = bar->transform().localPosition();
  }
  UpdateHealthBarProgress(health, 0, {});
  platform::SpriteRenderer* bg = healthBarBg.get();
  platform::GameObject* marker = stepTemplate.get();
  // One step has no inner boundary to mark, and a health of 0 would be a divisor below.
  if (steps.size() < 2 || !bg || !marker || health <= 0) return;
  platform::Transform* parent = bg->transform().parent();
  glm::vec3 bgAt = bg->transform().localPosition();
  // Markers from the right: step i sits where the amounts from i to the end, counted from the
  // left end, fill the bar.
  for (size_t i = steps.size() - 1; i >= 1; --i) {
    float sum = 0;
    for (size_t k = i; k < steps.size(); ++k) sum += steps[k];
    platform::GameObject* copy = platform::Object::Instantiate(*marker, parent);
    if (!copy) continue;
    copy->SetName("step " + std::to_string(i));
    copy->SetActive(true);
    // With a background 2 wide, health 100 and steps 20, 30 and 50, marker 2 has a sum of 50 and
    // sits at x = 0, and marker 1 has 80 and sits at 0.6.
    copy->transform().SetLocalPosition(glm::vec3(-bgSize / 2 + (bgSize / health) * sum, bgAt.y, bgAt.z));
  }
}

void HealthBar::UpdateHealthBarProgress(float health, float animDuration, std::function<void()> callback) {
  if (!gameObject().activeInHierarchy() || originHealth <= 0) return;
  float ratio = health / originHealth;
  // At 25 of 100 health and a width of 2, the target is 0.5 when clockwise and 1.5 when not.
  float target = bgSize * (clockwise ? ratio : 1 - ratio);
  barSize.x = target;
  if (animDuration != 0) {
    animating_ = true;
    // Starts from the width on screen, so a hit during an animation goes on without a jump. The
    // new callback replaces the earlier one, which is then not called.
    animFrom_ = progressWidth();
    animTo_ = target;
    animTime_ = 0;
    animDuration_ = animDuration;
    animDone_ = std::move(callback);
    return;
  }
  animating_ = false;
  // A target of exactly 0 leaves an empty bar in view; below 0 the whole object is hidden.
  if (target < 0) {
    SetWidth(0);
    Hide();
  } else {
    SetWidth(target);
  }
  if (callback) callback();
}

void HealthBar::Update() {
  if (!animating_) return;
  animTime_ += platform::Time::deltaTime();
  float t = animDuration_ > 0 ? animTime_ / animDuration_ : 1;
  if (t < 1) {
    SetWidth(animFrom_ + (animTo_ - animFrom_) * t);
    return;
  }
  animating_ = false;
  SetWidth(animTo_ < 0 ? 0 : animTo_);
  // Moved out and cleared before the call, so a callback that starts another animation keeps the
  // one it sets.
  std::function<void()> done = std::move(animDone_);
  animDone_ = {};
  if (done) done();
  if (animTo_ < 0) Hide();
}

void HealthBar::SetWidth(float width) {
  platform::SpriteRenderer* bar = healthBarProgress.get();
  if (!bar) return;
  platform::Transform& t = bar->transform();
  glm::vec3 scale = t.localScale();
  scale.x = width;
  t.SetLocalScale(scale);
  glm::vec3 at = t.localPosition();
  // For a width of 0.5 on a background of 2, the centre is -0.75, so the bar spans -1 to -0.5 and
  // its left end stays put.
  at.x = width / 2 - bgSize / 2;  // anchored at the left end
  t.SetLocalPosition(at);
}

float HealthBar::progressWidth() const {
  platform::SpriteRenderer* bar = healthBarProgress.get();
  return bar ? bar->transform().localScale().x : 0;
}

void HealthBar::Show() { gameObject().SetActive(true); }
void HealthBar::Hide() { gameObject().SetActive(false); }

void HealthBar::RemapReferences(const platform::CloneMap& map) {
  healthBarBg = map.Remap(healthBarBg);
  healthBarProgress = map.Remap(healthBarProgress);
  stepTemplate = map.Remap(stepTemplate);
}

}  // namespace Brinehold
