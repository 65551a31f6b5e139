// WoodBroke: a wooden barrier in front of a group of tables. Each shot takes one point (all that
// is left below 2); its planks are flung off in three stages by explosion forces: the top row at
// two thirds of its health, the middle at one third, the bottom when it breaks. Breaking it makes
// the tables behind it takeable. The plane flies through it without any contact rule.
#pragma once

#include <functional>
#include <vector>

#include "gameplay/interactables/ADefender.h"

namespace Brinehold::Skyvolt {

class TableGroupWood;

class WoodBroke : public ADefender {
 public:
  // What the barrier needs of the segmented health bar drawn over it (the bar is an in-run display
  // piece; it implements this).
  class HealthBarView {
   public:
    virtual ~HealthBarView() = default;
    virtual void Init(float health, const std::vector<float>& steps) = 0;
    virtual void UpdateHealthBarProgress(float health, float animDuration, std::function<void()> callback) = 0;
  };

  static constexpr float TopForce = 300;     // newtons of the blast on each top plank
  static constexpr float MidForce = 400;
  static constexpr float BotForce = 500;

  platform::Handle<TableGroupWood> tableGroup;        // the tables behind it
  platform::Handle<platform::Component> healthBar;    // a HealthBarView; may be empty
  std::vector<platform::Handle<platform::GameObject>> childWoodsTop;  // planks, each with a Rigidbody
  std::vector<platform::Handle<platform::GameObject>> childWoodsMid;
  std::vector<platform::Handle<platform::GameObject>> childWoodsBot;
  platform::Handle<platform::GameObject> expPos;      // centre of the blasts (the barrier itself when empty)
  float radius = 100;   // metres: reach of the blasts
  float step1 = 0;      // health at or below which the top planks go (2/3 of the start health)
  float step2 = 0;      // ... the middle planks (1/3)

  // Base first run; the health bar starts full; the two thresholds are taken from the health.
  void Start() override;
  // Bullet-impact sound, plain vibration, one point off (dmg ignored); breaking it runs OnDead
  // (no cash); then the bar and the planks follow.
  void TakeHit(float dmg) override;
  // The tables behind become takeable; interaction off; "RemoveSelf" after 2 s.
  void OnDead() override;
  // The stages reached so far fling their planks (again on every later hit).
  void HitAnim();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void Fling(const std::vector<platform::Handle<platform::GameObject>>& planks, float force);
  HealthBarView* Bar() const;
};

}  // namespace Brinehold::Skyvolt
