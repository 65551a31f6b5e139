// InventoryUI: the plane collection, a tab of the home screen. At the top the current plane model
// turns in 3D with its base stats; below, one row per era ("Primitive Era" from model 0, "Middle
// Era" from 4, "Mordern Era" from 8, "Future Era" from 12), a card per model (PlaneInventoryItem).
// Everything is rebuilt each time the screen is shown; a card's unlock rebuilds the rows and the
// model, not the stats texts.
//
// A save whose "PlaneLevel" is beyond the catalogue (or below 0) shows the last (first) model.
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {
class Text;
}

namespace Brinehold::Skyvolt {

class InventoryItem;

class InventoryUI : public platform::Component {
 public:
  static constexpr int kRows = 4;
  static constexpr std::array<const char*, kRows> kEras = {"Primitive Era", "Middle Era", "Mordern Era", "Future Era"};
  static constexpr std::array<int, kRows> kFirstModel = {0, 4, 8, 12};

  platform::Handle<platform::GameObject> graphics;    // anchor of the 3D model (made when empty)
  platform::Handle<platform::Text> yearStatsTxt, fireRateStatsTxt, fireRangeStatsTxt, firePowerStatsTxt;
  platform::Handle<platform::GameObject> pos;         // container of the era rows
  platform::Handle<InventoryItem> inventoryItem;      // row template (kept disabled)
  platform::Handle<platform::GameObject> viewPortTrs; // scroll viewport (layout only)

  InventoryUI() = default;
  InventoryUI(const InventoryUI& other);

  void OnEnable() override;
  void OnDisable() override;
  void ShowPlane();
  void ShowText();
  void SpawnInventoryItem();

  // The catalogue position shown: "PlaneLevel" kept inside the catalogue.
  static int ShownLevel();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
