/*
 * Shows the plane the player is about to receive and grants it on the claim. RewardLevel is the
 * single source of the choice: ShowPlane uses it for picture, year and model, and
 * RewardModelEndGame uses it again for the grant, so both agree while the saved level is
 * unchanged. PlaceAnchor must run before the model is built, since it makes the anchor the model
 * hangs from. The claim ends with an event that passes control on.
 */
#include "screens/RewardModelUI.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/EventDispatcher.h"
#include "core/Logs.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/PlaneCtrl.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Brinehold::Skyvolt {

using Zelk::UserData;

namespace {

void SetLayerRecursive(platform::GameObject& o, int layer) {
  o.SetLayer(layer);
  for (size_t i = 0; i < o.transform().childCount(); ++i)
    SetLayerRecursive(o.transform().GetChild(i)->gameObject(), layer);
}

}  // namespace

RewardModelUI::RewardModelUI(const RewardModelUI& other)
    : Component(other), graphics(other.graphics), skeleton(other.skeleton), collectedBtn(other.collectedBtn),
      planeIcon(other.planeIcon), planeText(other.planeText) {}

void RewardModelUI::RemapReferences(const platform::CloneMap& map) {
  graphics = map.Remap(graphics);
  skeleton = map.Remap(skeleton);
  collectedBtn = map.Remap(collectedBtn);
  planeIcon = map.Remap(planeIcon);
  planeText = map.Remap(planeText);
}

int RewardModelUI::RewardLevel() {
  const GameData* data = GameData::Ins();
  const int count = data ? static_cast<int>(data->PlaneData.data.size()) : 0;
  const int current = UserData::PlaneLevel();
  // With no catalogue the current level comes back, which the claim treats as nothing to grant. It
  // also keeps the clamp below from getting an upper bound of -1.
  if (count == 0) return current;
  // Added in 64 bits so that a huge saved level cannot overflow before the clamp. With 10 models,
  // level 4 gives 7, while level 8 gives 11 and is cut to 9.
  const int64_t wanted = static_cast<int64_t>(current) + kStepsUp;
  return static_cast<int>(std::clamp<int64_t>(wanted, 0, count - 1));
}

void RewardModelUI::Start() {
  if (platform::Button* b = collectedBtn.get())
    b->onClick.AddListener([self = platform::Handle<RewardModelUI>(this)] {
      if (self) self->RewardModelEndGame();
    });
  ShowPlane();
}

void RewardModelUI::PlaceAnchor() {
  // The model is drawn by the 3D pass, so its anchor hangs in front of the camera that shows it.
  platform::Camera* camera = platform::Camera::main();
  if (!graphics) {
    platform::GameObject* anchor = platform::GameObject::Create("RewardModelGraphics");
    graphics = anchor;
  }
  // Position and rotation are set only when the parent changes, so a repeated call leaves an
  // anchor already under this camera as it is. Without a main camera the anchor stays where it
  // was.
  if (camera && graphics->transform().parent() != &camera->transform()) {
    graphics->transform().SetParent(&camera->transform(), false);
    graphics->transform().SetLocalPosition(glm::vec3(0, -0.2f, 5));
    // glm takes w first, so this is the identity rotation.
    graphics->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
}

void RewardModelUI::ShowPlane() {
  const GameData* data = GameData::Ins();
  if (!data) return;
  const PlaneInfo plane = data->GetPlane(RewardLevel());
  if (platform::Image* icon = planeIcon.get()) icon->sprite = platform::PictureRegistry::Get(plane.icon2D);
  if (platform::Text* text = planeText.get()) text->text = fmt::format("{}", plane.year);
  PlaceAnchor();
  platform::Transform& at = graphics->transform();
  for (size_t i = 0; i < at.childCount(); ++i) platform::Object::Destroy(&at.GetChild(i)->gameObject());
  platform::GameObject* prefab = plane.model3D.empty() ? nullptr : platform::Templates::Load(plane.model3D);
  // An empty model path just leaves the screen with picture and year; a path that fails to load is
  // logged as well.
  if (!prefab) {
    if (!plane.model3D.empty()) Zelk::Logs::LogError("[RewardModelUI] Plane model " + plane.model3D + " not found");
    return;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab, &at);
  if (!copy) return;
  copy->transform().SetLocalPosition(glm::vec3(0));
  copy->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  // Comes after the reset of position and rotation, which would otherwise overwrite anything these
  // calls set on the transform.
  if (PlaneCtrl* model = copy->GetComponent<PlaneCtrl>()) {
    model->ApplyRewardUIPos();
    model->DisableBox();
  }
  // The copy is for display only, so the colliders found in it are switched off.
  std::vector<platform::Collider*> boxes;
  copy->GetComponentsInChildren(boxes, true);
  for (platform::Collider* box : boxes) box->SetEnabled(false);
  // The copy arrives with its prefab's layers; the whole tree takes the anchor's instead.
  SetLayerRecursive(*copy, graphics->layer());
}

void RewardModelUI::OnDisable() {
  // PlaceAnchor hangs the anchor under the camera, outside this screen's own object, so hiding the
  // screen would not hide the model by itself.
  if (platform::GameObject* anchor = graphics.get()) anchor->SetActive(false);
}

void RewardModelUI::RewardModelEndGame() {
  if (_Click) return;
  // Set before the dispatch, so a listener that leads back here cannot grant twice.
  _Click = true;
  // Read once, before the save: RewardLevel starts from the saved level, so after storing 7 for a
  // player on 4 it would answer 10 in a long enough catalogue.
  const int reward = RewardLevel();
  if (reward != UserData::PlaneLevel()) {
    UserData::SetPlaneLevel(reward);
    UserData::SetYearAdded(0);
  }
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnContineusEndGame(true));
}

}  // namespace Brinehold::Skyvolt
