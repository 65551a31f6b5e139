// EndTrigger: the gate behind the last pillar row. A collector reaching it ends the run: the
// trigger switches itself off, raises OnInitRewardModelUI (the reward-plane screen opens first) and
// then calls EndGame(true) on the collector. Above it stands a display model of the plane of
// level 14, which never takes contacts.
#pragma once

#include "gameplay/interactables/AInteractable.h"
#include "platform/engine/GameObject.h"

namespace Brinehold::Skyvolt {

class EndTrigger : public AInteractable {
 public:
  static constexpr int kDisplayPlaneLevel = 14;  // catalogue level of the display plane

  platform::Handle<platform::GameObject> anchor;  // where the display plane stands; may be empty

  // InitModel.
  void Start() override;
  // Clears the anchor and places the display plane under it, its boxes off.
  void InitModel();
  // Only for a collector: interaction off, OnInitRewardModelUI, then collector EndGame(true).
  void OnInteract(IInteractable* other) override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
