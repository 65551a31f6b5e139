// HealthBar: the segmented bar drawn over a breakable obstacle. The progress is a sprite whose
// width (the local x scale of its object, in metres) shrinks with the health, anchored at the
// bar's left end; markers split the bar into segments proportional to the step amounts.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/interactables/WoodBroke.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Brinehold {

class HealthBar : public platform::Component, public Skyvolt::WoodBroke::HealthBarView {
 public:
  bool clockwise = true;   // true: the bar shrinks as health falls; false: it grows
  platform::Handle<platform::SpriteRenderer> healthBarBg, healthBarProgress;
  platform::Handle<platform::GameObject> stepTemplate;  // a segment marker, copied beside the background
  float originHealth = 0;
  float bgSize = 0;              // metres: width of the background
  glm::vec2 barSize{0};          // target width and height of the progress
  glm::vec3 barPos{0};           // local position of the progress

  // Full bar for `health`; with two or more steps, one marker per step boundary ("step i").
  void Init(float health, const std::vector<float>& steps) override;
  // Nothing (no callback) while the bar is inactive or was set up with no health.
  void UpdateHealthBarProgress(float health, float animDuration, std::function<void()> callback) override;
  void Show();
  void Hide();
  void Update() override;

  float progressWidth() const;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void SetWidth(float width);
  bool animating_ = false;
  float animFrom_ = 0, animTo_ = 0, animTime_ = 0, animDuration_ = 0;
  std::function<void()> animDone_;
};

}  // namespace Brinehold
