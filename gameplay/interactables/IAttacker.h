// IAttacker: something that hits defenders (the shots of the plane, the drones and the guards).
#pragma once

namespace Brinehold::Skyvolt {

class IDenfender;

class IAttacker {
 public:
  virtual ~IAttacker() = default;
  virtual float Damage() const = 0;                    // damage dealt per hit
  virtual void SetDamage(float dmg, bool isSuper) = 0;
  // Hits `defender`; null (the other object is no defender) does nothing in the base.
  virtual void Attack(IDenfender* defender) = 0;
};

}  // namespace Brinehold::Skyvolt
