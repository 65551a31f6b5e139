/*
 * Builds the mystery box screen: three keys, a prompt, a grid of boxes and two buttons, on the
 * frame from PanelLook. As with the other popups, the root is switched off before the component is
 * added and Attach links the shared parts before the rest is filled in. The grid node carries both
 * the layout and the BoxRewardCtrl, which gets one hidden box to make the others from.
 * MysteryBoxUI holds the keys, the controller and the buttons.
 */
#include "scenes/screens/MysteryBoxUIBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/screens/ScreenWidgets.h"
#include "screens/BoxRewardCtrl.h"
#include "screens/BoxRewardItem.h"
#include "screens/panels/PanelLook.h"

namespace Brinehold::Skyvolt {

namespace {

using namespace ScreenWidgets;
using glm::vec2;

constexpr vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
// Used for the template, the grid cell and the size of the grid's node, so the three stay in step.
constexpr vec2 kBoxSize{250, 250};

// A key drawn from shapes: a ring, its shaft and two teeth.
platform::GameObject& Key(platform::Transform& parent, int i, vec2 at) {
  platform::GameObject& key = Node(parent, "Key" + std::to_string(i), kTop, at, {150, 150});
  platform::Transform& t = key.transform();
  Picture(t, "Ring", kCentre, {-35, 0}, {80, 80}, Palette::Yellow, "UI/Circle").preserveAspect = false;
  // The hole is a disc in the panel's body colour laid over the yellow one. The key therefore
  // looks right only on a background of that colour.
  Picture(t, "Hole", kCentre, {-35, 0}, {34, 34}, PanelLook::Body, "UI/Circle").preserveAspect = false;
  // The shaft runs from -20 to 70 and the ring's disc reaches 5, so they overlap and read as one
  // shape. The teeth likewise start inside the shaft's thickness.
  Picture(t, "Shaft", kCentre, {25, 0}, {90, 20}, Palette::Yellow, "UI/White");
  Picture(t, "Tooth1", kCentre, {55, -18}, {14, 26}, Palette::Yellow, "UI/White");
  Picture(t, "Tooth2", kCentre, {35, -18}, {14, 20}, Palette::Yellow, "UI/White");
  return key;
}

// One closed box: the body with its ribbon, the lid on top, the prize (cash icon and amount) under the
// lid, the sparkle behind it and the two dim covers for a box opened without a key.
BoxRewardItem& BoxTemplate(platform::Transform& parent) {
  // Children are added from back to front: sparkle, body, ribbon, prize, amount, dim covers, lid.
  // Reordering them changes what hides what.
  platform::GameObject& box = Node(parent, "BoxTemplate", kCentre, {0, 0}, kBoxSize);
  auto& item = box.AddComponent<BoxRewardItem>();
  platform::Transform& t = box.transform();
  platform::Image& glow = Picture(t, "Sparkle", kCentre, {0, 10}, {240, 240}, platform::Color(1, 0.9f, 0.4f, 0.55f),
                                  "UI/Circle");
  glow.preserveAspect = false;
  item.vfxObject = &glow.gameObject();
  Picture(t, "Body", kCentre, {0, -30}, {200, 150}, Palette::Purple, "UI/RoundedPanel").preserveAspect = false;
  Picture(t, "Ribbon", kCentre, {0, -30}, {34, 150}, Palette::Yellow, "UI/White");
  item.imgReward = &Picture(t, "Prize", kCentre, {0, 40}, {110, 110}, platform::Color::White(), "Icons/Cash");
  item.text = &Label(t, "Amount", "0", 50, kCentre, {0, -40}, {230, 70}, Palette::Yellow);
  // Has the same position and size as "Body", so the two must be changed together. It comes before
  // the lid and so does not dim it.
  platform::Image& boxSkip = Picture(t, "BoxSkip", kCentre, {0, -30}, {200, 150}, platform::Color(0, 0, 0, 0.5f),
                                     "UI/RoundedPanel");
  boxSkip.preserveAspect = false;
  item.imgBoxSkip = &boxSkip;
  platform::Image& prizeSkip = Picture(t, "PrizeSkip", kCentre, {0, 40}, {120, 120}, platform::Color(0, 0, 0, 0.45f),
                                       "UI/Circle");
  prizeSkip.preserveAspect = false;
  item.imgRewardSkip = &prizeSkip;
  // Face, ribbon and question mark share this node, so moving or hiding the lid takes the mark
  // along. The mark sits 95 below the lid's centre, at 55 - 95 = -40 in the box, which is exactly
  // where the amount is.
  platform::GameObject& lid = Node(t, "Lid", kCentre, {0, 55}, {230, 60});
  Picture(lid.transform(), "LidFace", kCentre, {0, 0}, {230, 60}, platform::Color::Hex(0x6c3483), "UI/RoundedPanel")
      .preserveAspect = false;
  Picture(lid.transform(), "LidRibbon", kCentre, {0, 0}, {38, 60}, Palette::Yellow, "UI/White");
  Label(lid.transform(), "Mark", "?", 56, kCentre, {0, -95}, {120, 90}, platform::Color::White());
  item.lidBox = &lid;
  // The whole box takes the tap.
  auto& hit = box.AddComponent<platform::Image>();
  // Fully transparent, so it adds nothing to the picture; it is there to receive touches for the
  // Button on the same object.
  hit.color = platform::Color(1, 1, 1, 0);
  hit.raycastTarget = true;
  item.btnSelect = &box.AddComponent<platform::Button>();
  box.SetActive(false);
  return item;
}

}  // namespace

MysteryBoxUI& BuildMysteryBoxUI(platform::Transform& parent) {
  PanelParts parts = PanelLook::Build(parent, "MysteryBoxUI", "MYSTERY BOX", {1000, 1560});
  parts.root->SetActive(false);  // built switched off: the panel's enabling steps need its parts
  auto& panel = parts.root->AddComponent<MysteryBoxUI>();
  PanelLook::Attach(panel, parts);
  platform::Transform& body = parts.body->transform();
  // Keys are added left to right at -180, 0 and 180, so the index in listKey is also the position
  // on screen. At 150 wide they leave 30 between them.
  for (int i = 0; i < 3; ++i) panel.listKey.emplace_back(&Key(body, i, {-180.0f + 180.0f * i, -100}));
  panel.textClaim = &Label(body, "Prompt", "TAP A BOX TO OPEN IT", 52, kTop, {0, -215}, {900, 70}).gameObject();

  // Three cells and two gaps of 30 in each direction: 3 x 250 + 60 = 810.
  platform::GameObject& boxes = Node(body, "Boxes", kTop, {0, -640}, {3 * kBoxSize.x + 60, 3 * kBoxSize.y + 60});
  auto& grid = boxes.AddComponent<platform::GridLayoutGroup>();
  grid.cellSize = kBoxSize;
  grid.spacing = {30, 30};
  // The column count is fixed at three, so boxes wrap after the third and nine of them fill the
  // square exactly.
  grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = platform::TextAnchor::MiddleCenter;
  auto& ctrl = boxes.AddComponent<BoxRewardCtrl>();
  // The template lives inside the grid node itself and is switched off, so it does not show as a
  // box of its own.
  ctrl.rewardItemTemplate = &BoxTemplate(boxes.transform());
  panel.rewardCtrl = &ctrl;

  platform::Button& getKey = TextButton(body, "GetKey", "", kBottom, {0, 250}, {640, 160}, Palette::Purple);
  Picture(getKey.transform(), "AdIcon", kCentre, {-220, 0}, {90, 90}, platform::Color::White(), "Icons/Ad");
  Label(getKey.transform(), "Caption", "+3 KEYS", 64, kCentre, {40, 0}, {420, 100});
  // This button and "Continue" both start hidden, so the panel opens with neither; each has to be
  // switched on separately.
  getKey.gameObject().SetActive(false);
  panel.btnGetKey = &getKey;
  panel.btnContinue = &TextButton(body, "Continue", "CONTINUE", kBottom, {0, 90}, {520, 130}, Palette::Blue, 58);
  panel.btnContinue->gameObject().SetActive(false);
  parts.root->SetActive(false);
  return panel;
}

}  // namespace Brinehold::Skyvolt
