/*
 * Fills the information panel each time it is enabled, from the level saved as PlaneInforLevel.
 * That level must therefore be stored before the panel is switched on, as
 * PlaneInventoryItem::ShowInfor does. The 3D model hangs under a separate anchor that
 * PlaneShowcase places off stage, so the panel shows and hides it by itself.
 */
#include "screens/PlaneInforUI.h"

#include <fmt/format.h>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/PlaneShowcase.h"

namespace Brinehold::Skyvolt {

PlaneInforUI::PlaneInforUI(const PlaneInforUI& other)
    : Component(other), eraTxt(other.eraTxt), fireRateTxt(other.fireRateTxt), fireRangeTxt(other.fireRangeTxt),
      powerTxt(other.powerTxt), graphics(other.graphics), skeleton(other.skeleton), exitBtn(other.exitBtn) {}

// Points the copied handles at the clone's own objects; a field left out here would keep the
// handle copied from the source.
void PlaneInforUI::RemapReferences(const platform::CloneMap& map) {
  eraTxt = map.Remap(eraTxt);
  fireRateTxt = map.Remap(fireRateTxt);
  fireRangeTxt = map.Remap(fireRangeTxt);
  powerTxt = map.Remap(powerTxt);
  graphics = map.Remap(graphics);
  skeleton = map.Remap(skeleton);
  exitBtn = map.Remap(exitBtn);
}

// Each limit is exclusive: level 3 is still the first era, level 4 the second. Negative levels
// also fall into the first.
std::string PlaneInforUI::EraName(int level) {
  if (level < 4) return "Primitive Era";
  if (level < 8) return "Middle Era";
  if (level < 12) return "Modern Era";
  return "Future Era";
}

void PlaneInforUI::Start() {
  if (platform::Button* b = exitBtn.get())
    b->onClick.AddListener([self = platform::Handle<PlaneInforUI>(this)] {
      if (self) self->Exit();
    });
}

void PlaneInforUI::OnEnable() {
  ShowPlane();
  SetText();
}

void PlaneInforUI::OnDisable() {
  // An anchor made by PlaceAnchor has no parent given to it, so hiding the panel would not hide
  // the model.
  if (platform::GameObject* anchor = graphics.get()) anchor->SetActive(false);
}

void PlaneInforUI::ShowPlane() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  // Makes the anchor when there is none, which is what allows the dereference on the next line.
  PlaneShowcase::PlaceAnchor(graphics, "PlaneInforGraphics", 1);
  PlaneShowcase::Show(*graphics, data->GetPlane(Zelk::UserData::PlaneInforLevel()), PlaneShowcase::Pose::Inventory);
}

void PlaneInforUI::SetText() {
  const int level = Zelk::UserData::PlaneInforLevel();
  const GameData* data = GameData::Ins();
  // Without GameData the figures come from an empty record, while the era still follows the level.
  const PlaneInfo plane = data ? data->GetPlane(level) : PlaneInfo{};
  if (platform::Text* t = eraTxt.get()) t->text = EraName(level);
  if (platform::Text* t = fireRateTxt.get()) t->text = fmt::format("{}", plane.fireRate);
  if (platform::Text* t = fireRangeTxt.get()) t->text = fmt::format("{}", plane.fireRange);
  if (platform::Text* t = powerTxt.get()) t->text = fmt::format("{}", plane.damage);
}

void PlaneInforUI::Exit() { gameObject().SetActive(false); }

}  // namespace Brinehold::Skyvolt
