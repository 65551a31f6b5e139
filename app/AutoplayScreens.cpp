// The screens are found through the screen controller's own references (the layers of full
// screens and popups), not by searching the scene by name, so naming what is on top costs a walk
// over a few dozen children.
#include "app/AutoplayScreens.h"

#include <algorithm>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/engine/Transform.h"
#include "screens/BoxRewardCtrl.h"
#include "screens/BoxRewardItem.h"
#include "screens/DoublePlaneOfferPopup.h"
#include "screens/DroneOfferPopup.h"
#include "screens/EndGameUI.h"
#include "screens/MysteryBoxUI.h"
#include "screens/OnStartPopupCtrls.h"
#include "screens/PopUpClaimUI.h"
#include "screens/ScreenAds.h"
#include "screens/UICtrl.h"
#include "screens/WeaponOfferPopUp.h"
#include "screens/panels/BaseUI.h"

namespace skyvolt_app {

namespace {

using Brinehold::Skyvolt::BaseUI;
using Zelk::UserData;

constexpr int kWaitFrames = 60 * 30;  // a step of the hangar visit gives up after this
constexpr int kLookFrames = 30;       // frames the pilot looks at the information panel
// The offers before a level, in the order the pilot answers them.
constexpr const char* kOffers[3] = {"WeaponOfferPopUp", "DoublePlaneOfferPopup", "DroneOfferPopup"};

// The last active child of `node` that is a panel, looking one level into plain nodes that group
// panels (the offers before a level); nullptr when none is open.
platform::GameObject* OpenPanel(platform::GameObject& node) {
  platform::Transform& t = node.transform();
  for (size_t i = t.childCount(); i-- > 0;) {
    platform::GameObject& child = t.GetChild(i)->gameObject();
    if (!child.activeSelf()) continue;
    if (child.GetComponent<BaseUI>()) return &child;
    if (platform::GameObject* inner = OpenPanel(child)) return inner;
  }
  return nullptr;
}

// The catalogue card of model `m` in the inventory (four per era row).
std::string Card(int m) { return "Content/Era" + std::to_string(m / 4) + "/Card" + std::to_string(m % 4); }

}  // namespace

std::string TopScreen(platform::Engine&) {
  using Brinehold::Skyvolt::UICtrl;
  UICtrl* ctrl = UICtrl::Instance();
  if (!ctrl) return {};
  if (platform::GameObject* popups = ctrl->Popup.get(); popups && popups->activeInHierarchy())
    if (platform::GameObject* open = OpenPanel(*popups)) return open->name();
  platform::GameObject* screens = ctrl->UI.get();
  if (!screens || !screens->activeInHierarchy()) return {};
  platform::Transform& t = screens->transform();
  for (size_t i = t.childCount(); i-- > 0;) {
    platform::GameObject& screen = t.GetChild(i)->gameObject();
    if (!screen.activeSelf()) continue;
    // The end-of-run screen chains panels of its own (mystery box, summary, offer).
    if (platform::GameObject* inner = OpenPanel(screen)) return inner->name();
    return screen.name();
  }
  return {};
}

ScreenLog::Shape ScreenLog::CurrentShape() {
  using Brinehold::Skyvolt::UICtrl;
  Shape shape;
  UICtrl* ctrl = UICtrl::Instance();
  shape.ctrl = ctrl;
  platform::GameObject* popups = ctrl ? ctrl->Popup.get() : nullptr;
  platform::GameObject* screens = ctrl ? ctrl->UI.get() : nullptr;
  shape.popups = popups;
  shape.screens = screens;
  // With both layers inside the interface's trees, every change the screen on top can follow from
  // (a panel switched on or off above or below them, added, removed, renamed, moved) grows the
  // interface's count, while shots and pickups made and destroyed on the road do not.
  shape.interfaceOnly = popups && screens && popups->InInterface() && screens->InInterface();
  shape.count = shape.interfaceOnly ? platform::SceneChanges::InterfaceCount() : platform::SceneChanges::Count();
  return shape;
}

void ScreenLog::Look(platform::Engine& engine) {
  if (frame_++ % kEvery != 0) return;
  // The screen on top follows from the screens' shape alone (which panels are active, their names
  // and order): while it stays, the last look's answer stands.
  const Shape shape = CurrentShape();
  if (looked_ && shape == lookedShape_) return;
  looked_ = true;
  lookedShape_ = shape;
  std::string top = TopScreen(engine);
  if (!top.empty() && std::find(met_.begin(), met_.end(), top) == met_.end()) met_.push_back(std::move(top));
}

std::string ScreenLog::Json() const {
  std::string s = "[";
  for (size_t i = 0; i < met_.size(); ++i) s += (i ? ",\"" : "\"") + met_[i] + "\"";
  return s + "]";
}

bool ProgressionPilot::Panel::open() const {
  if (!known) return true;
  platform::GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

void ProgressionPilot::TakeScreens() {
  using Brinehold::Skyvolt::UICtrl;
  UICtrl* ctrl = UICtrl::Instance();
  if (ctrl_ && ctrl_.get() == ctrl) return;
  ctrl_ = ctrl;
  // Only a panel whose object carries the name its widgets' paths start with stands for them.
  auto take = [](Panel& panel, platform::GameObject* o, const char* name) {
    panel.object = o;
    panel.known = o && o->name() == name;
  };
  Brinehold::Skyvolt::OnStartPopupCtrls* offers = nullptr;
  if (platform::GameObject* popups = ctrl ? ctrl->Popup.get() : nullptr)
    if (platform::Transform* queue = popups->transform().Find("StartOffers"))
      offers = queue->gameObject().GetComponent<Brinehold::Skyvolt::OnStartPopupCtrls>();
  auto objectOf = [](const auto& handle) -> platform::GameObject* {
    auto* c = handle.get();
    return c ? &c->gameObject() : nullptr;
  };
  take(startOffers_[0], offers ? objectOf(offers->weaponOfferPopUp) : nullptr, kOffers[0]);
  take(startOffers_[1], offers ? objectOf(offers->doublePlaneOffer) : nullptr, kOffers[1]);
  take(startOffers_[2], offers ? objectOf(offers->droneOfferUI) : nullptr, kOffers[2]);
  take(claim_, ctrl ? objectOf(ctrl->popUpClaim) : nullptr, "PopUpClaimUI");
  take(itemOffer_, ctrl ? ctrl->itemOfferPopup.get() : nullptr, "ItemOfferPopup");
  take(inventory_, ctrl ? ctrl->inventoryUI.get() : nullptr, "InventoryUI");
  take(planeInfo_, ctrl ? ctrl->planeInforUI.get() : nullptr, "PlaneInforUI");
  mysteryBox_ = nullptr;
  mysteryBoxKnown_ = false;
  if (platform::GameObject* end = ctrl ? ctrl->endGameUI.get() : nullptr)
    if (auto* endGame = end->GetComponent<Brinehold::Skyvolt::EndGameUI>())
      if (auto* base = endGame->mysteryBoxUI.get())
        if (auto* box = dynamic_cast<Brinehold::Skyvolt::MysteryBoxUI*>(base)) {
          mysteryBox_ = box;
          mysteryBoxKnown_ = true;
        }
}

bool ProgressionPilot::ClaimOnce(std::string_view path, bool open) {
  // The ad check comes first even for a closed panel: asking whether a video has filled requests
  // one when none is loading, and the runs' lines follow from when the videos come.
  if (claimed_.count(path) || !Brinehold::Skyvolt::ScreenAds::HasRewardVideo() || !open || !pressable_(path))
    return false;
  claimed_.emplace(path);
  return tap_(path);
}

bool ProgressionPilot::BeforePlay() {
  TakeScreens();
  return StartOffers() || (career_ && Inventory());
}

bool ProgressionPilot::AfterRun() {
  TakeScreens();
  if (claim_.open() && tap_("PopUpClaimUI/MainFrame/Body/Claim")) return true;
  return ItemOffer() || MysteryBox();
}

bool ProgressionPilot::StartOffers() {
  static const std::string kClaim[3] = {std::string(kOffers[0]) + "/MainFrame/Body/Claim",
                                        std::string(kOffers[1]) + "/MainFrame/Body/Claim",
                                        std::string(kOffers[2]) + "/MainFrame/Body/Claim"};
  static const std::string kSkip[3] = {std::string(kOffers[0]) + "/MainFrame/Body/Skip",
                                       std::string(kOffers[1]) + "/MainFrame/Body/Skip",
                                       std::string(kOffers[2]) + "/MainFrame/Body/Skip"};
  for (int i = 0; i < 3; ++i) {
    const bool open = startOffers_[i].open();
    if (career_ && ClaimOnce(kClaim[i], open)) return true;
    if (open && tap_(kSkip[i])) return true;
  }
  return false;
}

bool ProgressionPilot::ItemOffer() {
  const bool open = itemOffer_.open();
  return ClaimOnce("ItemOfferPopup/MainFrame/Body/Claim", open) ||
         (open && tap_("ItemOfferPopup/MainFrame/Body/Reject"));
}

bool ProgressionPilot::MysteryBox() {
  using Brinehold::Skyvolt::BoxRewardCtrl;
  using Brinehold::Skyvolt::MysteryBoxUI;
  MysteryBoxUI* panel = nullptr;
  if (!mysteryBoxKnown_)
    panel = engine_.FindObjectOfType<MysteryBoxUI>();
  else if (MysteryBoxUI* box = mysteryBox_.get(); box && box->gameObject().activeInHierarchy())
    panel = box;
  if (!panel || panel->continued()) return false;
  BoxRewardCtrl* boxes = panel->rewardCtrl.get();
  const bool closedLeft = boxes && !boxes->items.empty();
  if (boxes && boxes->mKeyAvailable() > 0) {
    // Each box's path is written into a buffer of its own, kept between frames (no string made per
    // look, and the finger knows each path by its buffer).
    if (boxPaths_.size() < boxes->items.size()) boxPaths_.resize(boxes->items.size());
    for (size_t i = 0; i < boxes->items.size(); ++i) {
      const auto& box = boxes->items[i];
      if (!box) continue;
      std::string& path = boxPaths_[i];
      path.assign("Boxes/");
      path += box->gameObject().name();
      if (tap_(path)) return true;
    }
  }
  if (career_ && closedLeft && boxes->mKeyAvailable() <= 0 && ClaimOnce("MysteryBoxUI/MainFrame/Body/GetKey"))
    return true;
  return tap_("MysteryBoxUI/MainFrame/Body/Continue");
}

bool ProgressionPilot::Inventory() {
  const int plane = UserData::PlaneLevel();
  switch (hangar_) {
    case Hangar::Idle: {
      // Worth a visit when the next model was reached in a run and a video can unlock it.
      const auto* data = Brinehold::Skyvolt::GameData::Ins();
      const int models = data ? static_cast<int>(data->PlaneData.data.size()) : 0;
      if (plane + 1 >= models || data->GetPlane(plane + 1).year > UserData::HighestNumberYearInGame() ||
          !Brinehold::Skyvolt::ScreenAds::HasRewardVideo() || !tap_("ToggleGroup/InventoryTab"))
        return false;
      hangar_ = Hangar::Opened;
      hangarFrames_ = 0;
      return true;
    }
    case Hangar::Opened:
      if (tap_(Card(plane + 1) + "/Unlock")) {
        hangar_ = Hangar::Unlocking;
        yearsBefore_ = UserData::YearAdded();
        planeBefore_ = plane;
        hangarFrames_ = 0;
      } else if (++hangarFrames_ > 30) {
        hangar_ = Hangar::Info;
        hangarFrames_ = 0;
      }
      return true;
    case Hangar::Unlocking:
      // The video pays years (or the model itself); one that pays nothing is waited for a while.
      if (UserData::YearAdded() != yearsBefore_ || plane != planeBefore_ || ++hangarFrames_ > kWaitFrames) {
        hangar_ = Hangar::Info;
        hangarFrames_ = 0;
      }
      return true;
    case Hangar::Info:
      if (tap_(Card(0) + "/Stats") || ++hangarFrames_ > 30) {
        hangar_ = Hangar::Leaving;
        hangarFrames_ = 0;
      }
      return true;
    case Hangar::Leaving:
      if (++hangarFrames_ < kLookFrames) return true;  // a look at the information panel
      // Home again once the hangar has closed; until then the information panel's exit, then the
      // home tab, pressed again while a press has not taken.
      if (inventory_.known && !inventory_.open() && !planeInfo_.open()) {
        hangar_ = Hangar::Done;
        return false;
      }
      if (planeInfo_.open() && tap_("PlaneInforUI/MainFrame/Body/Exit")) return true;
      if (tap_("ToggleGroup/HomeTab") && !inventory_.known) hangar_ = Hangar::Done;
      if (hangarFrames_ > kWaitFrames) hangar_ = Hangar::Done;
      return true;
    case Hangar::Done:
      return false;
  }
  return false;
}

}  // namespace skyvolt_app
