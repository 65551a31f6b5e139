// IDenfender: something with health that shots hit (tables, guards, pillars, obstacles, batteries).
#pragma once

namespace Brinehold::Skyvolt {

class IDenfender {
 public:
  virtual ~IDenfender() = default;
  virtual float Health() const = 0;       // current health (for tables: the value shown)
  virtual bool IsDead() const = 0;        // health <= 0
  virtual void SetHealth(float health) = 0;
  virtual void StartDefense() = 0;        // a continuous attacker started touching it
  virtual void EndDefense() = 0;          // ... and stopped
  virtual void TakeHit(float dmg) = 0;    // one hit of `dmg` damage
  virtual void OnDead() = 0;              // runs once, on the hit that kills it
};

}  // namespace Brinehold::Skyvolt
