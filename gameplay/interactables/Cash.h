// Cash: a cash pickup on the road (placed by a layout or dropped by a defender's death). The plane
// collects it once by flying through it; it bursts and removes itself 2 s later.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "core/IEventParam.h"
#include "gameplay/interactables/ACollectable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class Cash : public ACollectable {
 public:
  // Raised when a collector takes it: where it was and what it paid (the in-run display flies
  // coins from there to the cash counter).
  struct Collected : Zelk::IEventParam {
    glm::vec3 position{0};
    uint64_t value = 0;
    Collected() = default;
    Collected(glm::vec3 at, uint64_t paid) : position(at), value(paid) {}
  };

  uint64_t value = 0;                                 // cash units it is worth before income; default 0
  platform::Handle<platform::GameObject> cashObj;     // the visible note; hidden when collected
  platform::Handle<platform::GameObject> blastEff;    // burst shown when collected
  int totalClame = 0;                                 // not read

  void SetValue(uint64_t v) { value = v; }
  // CollectCash(value times the player's income, RunIncome::Pay), interaction off, Collected raised
  // with that amount, then the burst and "RemoveSelf" after 2 s. Once only.
  void OnCollected(ICollector* collector) override;
  void RunAnim();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
