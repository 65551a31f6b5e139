/*
 * Keeps one full-screen cover per engine world, created from a template the first time Instance is
 * asked for it. Instantiating the template makes a copy whose Awake registers it in the shared
 * slot, and Instance reads the slot back. Show and Hide switch only the "Main" child, so the root
 * and its component stay active while the cover is hidden.
 */
#include "services/LoadingMask.h"

#include "core/EngineWorld.h"
#include "core/Logs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Zelk {

namespace {

// The live mask together with the serial of the engine world it was registered in.
struct Registered {
  platform::Handle<LoadingMask> instance;
  uint64_t world = 0;
};

// Every access to the registration goes through here, so a mask from an earlier world is forgotten
// as soon as the serial differs.
Registered& Slot() {
  static Registered r;
  uint64_t world = EngineWorld::Serial();
  if (r.world != world) {
    r.world = world;
    r.instance.reset();
  }
  return r;
}

platform::GameObject& Widget(platform::GameObject& parent, const char* name) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent.transform());
  o->AddComponent<platform::RectTransform>();
  return *o;
}

}  // namespace

LoadingMask* LoadingMask::Instance() {
  Registered& slot = Slot();
  if (slot.instance) return slot.instance.get();
  if (!platform::Engine::HasCurrent()) return nullptr;
  platform::GameObject* prefab = platform::Templates::Load(kResourcePath);
  if (!prefab) {
    Logs::LogError(std::string("Find not found at Resources/") + "LoadingMask" + "/" + "LoadingMask");
    return nullptr;
  }
  platform::GameObject* copy = platform::Object::Instantiate(*prefab);
  // Awake of the copy should have filled the slot by now; slot is a reference, so the change shows
  // here. If it is still empty, the copy carries no mask and is removed instead of being left in
  // the scene.
  if (!slot.instance && copy) {
    Logs::LogError(std::string("[LoadingMask] Template ") + kResourcePath + " has no LoadingMask component");
    platform::Object::Destroy(copy);
  }
  return slot.instance.get();
}

bool LoadingMask::Initialized() { return static_cast<bool>(Slot().instance); }

// Builds the object tree that Instance later copies. The handles set on the mask point at this
// template's own children until RemapReferences redirects them in a copy.
void LoadingMask::BuildTemplate(platform::GameObject& root) {
  auto& canvas = root.AddComponent<platform::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  platform::GameObject& main = Widget(root, "Main");
  main.GetComponent<platform::RectTransform>()->Stretch();
  auto& cover = main.AddComponent<platform::Image>();
  cover.color = platform::Color(0, 0, 0, 0.72f);
  cover.raycastTarget = true;  // every touch stops here
  platform::GameObject& icon = Widget(main, "Icon");
  auto* iconRect = icon.GetComponent<platform::RectTransform>();
  iconRect->sizeDelta = {140, 140};
  iconRect->anchoredPosition = {0, 80};
  auto& iconImage = icon.AddComponent<platform::Image>();
  iconImage.sprite = platform::PictureRegistry::Get("UI/Circle");
  iconImage.color = platform::Color(1, 1, 1, 0.9f);
  iconImage.type = platform::Image::Type::Filled;
  iconImage.fillMethod = platform::Image::FillMethod::Radial360;
  // Three quarters of the circle are drawn, 270 degrees; a full disc would look still while
  // turning.
  iconImage.SetFillAmount(0.75f);  // an open ring shows the turn
  iconImage.raycastTarget = false;
  platform::GameObject& label = Widget(main, "Text");
  auto* labelRect = label.GetComponent<platform::RectTransform>();
  // Lines run down from under the icon; a long message wraps within the screen's width.
  labelRect->sizeDelta = {940, 420};
  // With the pivot on the top edge, the position below places the top of the box, and its height
  // of 420 extends downwards from there.
  labelRect->pivot = {0.5f, 1};
  labelRect->anchoredPosition = {0, -30};
  auto& text = label.AddComponent<platform::Text>();
  text.fontSize = 56;
  text.wrap = true;
  text.alignment = platform::TextAnchor::UpperCenter;
  text.raycastTarget = false;
  auto& mask = root.AddComponent<LoadingMask>();
  mask.mainUI = &main;
  mask.loadingIcon = &icon;
  mask.contentText = &text;
  // Only the child is switched off, so a copy starts hidden while its root can still run Awake.
  main.SetActive(false);
}

// The first mask to wake keeps the slot. A later one is switched off before Destroy, because
// destruction waits for the end of the frame and its cover could otherwise be active until then.
void LoadingMask::Awake() {
  Registered& slot = Slot();
  if (slot.instance && slot.instance.get() != this) {
    gameObject().SetActive(false);
    platform::Object::Destroy(&gameObject());
    return;
  }
  slot.instance = this;
  platform::Object::DontDestroyOnLoad(gameObject());
}

void LoadingMask::OnDestroy() {
  Registered& slot = Slot();
  // A rejected duplicate also ends here; the comparison stops it from clearing the registration of
  // the mask that stays.
  if (slot.instance.get() == this) slot.instance.reset();
}

// Without this a copy would keep the template's handles, and Show would switch on the template's
// child instead of its own.
void LoadingMask::RemapReferences(const platform::CloneMap& map) {
  mainUI = map.Remap(mainUI);
  loadingIcon = map.Remap(loadingIcon);
  contentText = map.Remap(contentText);
}

void LoadingMask::SetContent(std::string_view message) {
  if (contentText) contentText->text = std::string(message);
}

void LoadingMask::Show() {
  if (mainUI) mainUI->SetActive(true);
}

void LoadingMask::Show(std::string_view content) {
  // The text is set first so the cover appears with the new message; Show without an argument
  // keeps the last one.
  SetContent(content);
  Show();
}

void LoadingMask::Hide() {
  if (mainUI) mainUI->SetActive(false);
}

bool LoadingMask::IsShowing() const { return mainUI && mainUI->activeSelf(); }

void LoadingMask::Update() {
  if (!IsShowing() || !loadingIcon) return;
  // The step is a fixed angle per Update with no time factor, so the speed follows the frame rate
  // and a time scale of 0 does not shrink it.
  loadingIcon->transform().Rotate(glm::vec3(0, 0, kDegreesPerFrame));
}

}  // namespace Zelk
