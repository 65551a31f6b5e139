/*
 * Rebuilds the plane collection whenever the screen is enabled: the 3D model, then the stats
 * texts, then the era rows. The model and the texts both ask ShownLevel for the catalogue
 * position, so they agree even when the saved level is out of range. The rows are clones of one
 * template, and each gets its era name and first model index from the tables in the header.
 */
#include "screens/InventoryUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "screens/InventoryItem.h"
#include "screens/PlaneShowcase.h"

namespace Brinehold::Skyvolt {

InventoryUI::InventoryUI(const InventoryUI& other)
    : Component(other), graphics(other.graphics), yearStatsTxt(other.yearStatsTxt),
      fireRateStatsTxt(other.fireRateStatsTxt), fireRangeStatsTxt(other.fireRangeStatsTxt),
      firePowerStatsTxt(other.firePowerStatsTxt), pos(other.pos), inventoryItem(other.inventoryItem),
      viewPortTrs(other.viewPortTrs) {}

// The copy constructor takes over the source's handles as they are; this step turns those that
// point into the cloned tree towards the clone's own objects.
void InventoryUI::RemapReferences(const platform::CloneMap& map) {
  graphics = map.Remap(graphics);
  yearStatsTxt = map.Remap(yearStatsTxt);
  fireRateStatsTxt = map.Remap(fireRateStatsTxt);
  fireRangeStatsTxt = map.Remap(fireRangeStatsTxt);
  firePowerStatsTxt = map.Remap(firePowerStatsTxt);
  pos = map.Remap(pos);
  inventoryItem = map.Remap(inventoryItem);
  viewPortTrs = map.Remap(viewPortTrs);
}

int InventoryUI::ShownLevel() {
  const GameData* data = GameData::Ins();
  const int count = data ? static_cast<int>(data->PlaneData.data.size()) : 0;
  // An empty catalogue leaves before the clamp, whose upper bound would be -1. With 16 models, a
  // saved 20 shows position 15.
  if (count == 0) return 0;
  return std::clamp(Zelk::UserData::PlaneLevel(), 0, count - 1);
}

void InventoryUI::OnEnable() {
  ShowPlane();
  ShowText();
  SpawnInventoryItem();
}

void InventoryUI::OnDisable() {
  if (platform::GameObject* anchor = graphics.get()) anchor->SetActive(false);
}

void InventoryUI::ShowPlane() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  // The anchor has to be placed first, since graphics may be empty until then and the next line
  // dereferences it.
  PlaneShowcase::PlaceAnchor(graphics, "InventoryGraphics", 0);
  PlaneShowcase::Show(*graphics, data->GetPlane(ShownLevel()), PlaneShowcase::Pose::Inventory);
}

// These are the catalogue's values for the model, without the upgrades the player has bought.
void InventoryUI::ShowText() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  const PlaneInfo plane = data->GetPlane(ShownLevel());
  if (platform::Text* t = yearStatsTxt.get()) t->text = fmt::format("{}", plane.year);
  if (platform::Text* t = fireRateStatsTxt.get()) t->text = fmt::format("{}", plane.fireRate);
  if (platform::Text* t = fireRangeStatsTxt.get()) t->text = fmt::format("{}", plane.fireRange);
  if (platform::Text* t = firePowerStatsTxt.get()) t->text = fmt::format("{}", plane.damage);
}

void InventoryUI::SpawnInventoryItem() {
  platform::GameObject* container = pos.get();
  InventoryItem* prefab = inventoryItem.get();
  if (!container || !prefab) return;
  platform::Transform& t = container->transform();
  for (size_t i = 0; i < t.childCount(); ++i) {
    platform::GameObject& child = t.GetChild(i)->gameObject();
    // The template may sit in the same container and must survive, or there would be nothing to
    // clone from below.
    if (&child == &prefab->gameObject()) continue;
    // Hidden now, gone at the end of the frame, so a rebuild in the same frame is not doubled.
    child.SetActive(false);
    platform::Object::Destroy(&child);
  }
  for (int row = 0; row < kRows; ++row) {
    InventoryItem* copy = platform::Object::Instantiate(*prefab, &t);
    if (!copy) continue;
    copy->gameObject().SetName(fmt::format("Era{}", row));
    // The template is kept disabled, so its clone has to be switched on.
    copy->gameObject().SetActive(true);
    copy->InitInventoryItem(kEras[row], kFirstModel[row]);
  }
}

}  // namespace Brinehold::Skyvolt
