/*
 * Places a copy of a plane's template under an off-stage anchor, ready to be drawn on a screen.
 * PlaceAnchor comes first, since Show needs an existing anchor and takes the drawing layer from
 * it. Show then replaces whatever the anchor held, poses the copy and turns off its colliders.
 */
#include "screens/PlaneShowcase.h"

#include <vector>

#include "core/Logs.h"
#include "gameplay/PlaneCtrl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/resources/Templates.h"

namespace Brinehold::Skyvolt {

namespace {

void SetLayerRecursive(platform::GameObject& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.transform().childCount(); ++i)
    SetLayerRecursive(o.transform().GetChild(i)->gameObject(), layer);
}

}  // namespace

void PlaneShowcase::PlaceAnchor(platform::Handle<platform::GameObject>& graphics, const char* anchorName, float slot) {
  if (!graphics) graphics = platform::GameObject::Create(anchorName);
  // Slot 1 puts the anchor at (50, -400, 0), 50 metres from slot 0, which keeps the models of
  // different screens apart.
  graphics->transform().SetPosition(kOffStage + glm::vec3(slot * 50, 0, 0));
  graphics->SetActive(true);
}

void PlaneShowcase::Show(platform::GameObject& graphics, const PlaneInfo& plane, Pose pose) {
  platform::Transform& at = graphics.transform();
  // The old model goes before the template is looked up, so a plane without one leaves no previous
  // model on show.
  for (size_t i = 0; i < at.childCount(); ++i) platform::Object::Destroy(&at.GetChild(i)->gameObject());
  platform::GameObject* prefab = plane.model3D.empty() ? nullptr : platform::Templates::Load(plane.model3D);
  if (!prefab) {
    if (!plane.model3D.empty()) Zelk::Logs::LogError("[PlaneShowcase] Plane model " + plane.model3D + " not found");
    return;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab, &at);
  if (!copy) return;
  // Position and rotation are reset before the pose is applied, so the template's own placement
  // does not carry over.
  copy->transform().SetLocalPosition(glm::vec3(0));
  copy->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  if (PlaneCtrl* model = copy->GetComponent<PlaneCtrl>()) {
    if (pose == Pose::Inventory)
      model->ApplyInventoryUIPos();
    else
      model->ApplyRewardUIPos();
    model->DisableBox();
  }
  // Covers colliders in the copy's children and also copies without a PlaneCtrl, which skip
  // DisableBox.
  std::vector<platform::Collider*> boxes;
  copy->GetComponentsInChildren(boxes, true);
  for (platform::Collider* box : boxes) box->SetEnabled(false);
  SetLayerRecursive(*copy, graphics.layer());
}

}  // namespace Brinehold::Skyvolt
