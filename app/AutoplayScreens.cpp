// The screens are found through the screen controller's own references (the layers of full
// screens and popups), not by searching the scene by name, so naming what is on top costs a walk
// over a few dozen children.
#include "app/AutoplayScreens.h"

#include <algorithm>

#include "data/GameData.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/BoxRewardCtrl.h"
#include "screens/BoxRewardItem.h"
#include "screens/MysteryBoxUI.h"
#include "screens/ScreenAds.h"
#include "screens/UICtrl.h"
#include "screens/panels/BaseUI.h"

namespace skyvolt_app {

namespace {

using Brinehold::Skyvolt::BaseUI;
using Zelk::UserData;

constexpr int kWaitFrames = 60 * 30;  // a step of the hangar visit gives up after this
constexpr int kLookFrames = 30;       // frames the pilot looks at the information panel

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

void ScreenLog::Look(platform::Engine& engine) {
  if (frame_++ % kEvery != 0) return;
  std::string top = TopScreen(engine);
  if (!top.empty() && std::find(met_.begin(), met_.end(), top) == met_.end()) met_.push_back(std::move(top));
}

std::string ScreenLog::Json() const {
  std::string s = "[";
  for (size_t i = 0; i < met_.size(); ++i) s += (i ? ",\"" : "\"") + met_[i] + "\"";
  return s + "]";
}

bool ProgressionPilot::ClaimOnce(const std::string& path) {
  if (claimed_.count(path) || !Brinehold::Skyvolt::ScreenAds::HasRewardVideo() || !pressable_(path)) return false;
  claimed_.insert(path);
  return tap_(path);
}

bool ProgressionPilot::BeforePlay() { return StartOffers() || (career_ && Inventory()); }

bool ProgressionPilot::AfterRun() {
  if (tap_("PopUpClaimUI/MainFrame/Body/Claim")) return true;
  return ItemOffer() || MysteryBox();
}

bool ProgressionPilot::StartOffers() {
  for (const char* offer : {"WeaponOfferPopUp", "DoublePlaneOfferPopup", "DroneOfferPopup"}) {
    const std::string body = std::string(offer) + "/MainFrame/Body/";
    if (career_ && ClaimOnce(body + "Claim")) return true;
    if (tap_(body + "Skip")) return true;
  }
  return false;
}

bool ProgressionPilot::ItemOffer() {
  const std::string body = "ItemOfferPopup/MainFrame/Body/";
  return ClaimOnce(body + "Claim") || tap_(body + "Reject");
}

bool ProgressionPilot::MysteryBox() {
  using Brinehold::Skyvolt::BoxRewardCtrl;
  using Brinehold::Skyvolt::MysteryBoxUI;
  auto* panel = engine_.FindObjectOfType<MysteryBoxUI>();
  if (!panel || panel->continued()) return false;
  BoxRewardCtrl* boxes = panel->rewardCtrl.get();
  const bool closedLeft = boxes && !boxes->items.empty();
  if (boxes && boxes->mKeyAvailable() > 0)
    for (const auto& box : boxes->items)
      if (box && tap_("Boxes/" + box->gameObject().name())) return true;
  if (career_ && closedLeft && boxes->mKeyAvailable() <= 0 && ClaimOnce("MysteryBoxUI/MainFrame/Body/GetKey"))
    return true;
  return tap_("MysteryBoxUI/MainFrame/Body/Continue");
}

bool ProgressionPilot::Inventory() {
  const int plane = UserData::PlaneLevel();
  switch (hangar_) {
    case Hangar::Idle: {
      // Worth a visit when the next model was reached in a run.
      const auto* data = Brinehold::Skyvolt::GameData::Ins();
      const int models = data ? static_cast<int>(data->PlaneData.data.size()) : 0;
      // The way back (the home tab) must be in reach too: a banner over the tab bar would keep
      // the pilot in the hangar.
      if (hangarSeen_ || plane + 1 >= models || data->GetPlane(plane + 1).year > UserData::HighestNumberYearInGame() ||
          !pressable_("ToggleGroup/HomeTab") ||
          !tap_("ToggleGroup/InventoryTab"))
        return false;
      hangar_ = Hangar::Opened;
      hangarFrames_ = 0;
      hangarSeen_ = true;
      return true;
    }
    case Hangar::Opened:
      // The unlock's video is left alone: the banner that comes back after a video covers the tab
      // bar, and with it the only way out of the hangar.
      if (++hangarFrames_ > 30) {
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
      if (tap_("PlaneInforUI/MainFrame/Body/Exit")) return true;
      if (tap_("ToggleGroup/HomeTab") || hangarFrames_ > kWaitFrames) hangar_ = Hangar::Done;
      return true;
    case Hangar::Done:
      return false;
  }
  return false;
}

}  // namespace skyvolt_app
