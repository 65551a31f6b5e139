/*
 * Builds the rating popup, the development ad panel and the roadside ad board in code, and
 * registers each under a resource path. The three small widget helpers at the top do the repeated
 * UI work for the first two. A builder receives an empty root object, adds the components and
 * stores references to the children it creates in them. RegisterAdTemplates has to run before
 * BuildAdObjects, which loads its panel by path.
 */
#include "scenes/templates/AdTemplates.h"

#include <string>

#include "ads/TestAds.h"
#include "ads/widgets/NativeAdView.h"
#include "core/ZelkConfig.h"
#include "gameplay/RunFowardCtrl.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/TextMesh.h"
#include "platform/resources/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/templates/AdsObjectCtrl.h"
#include "services/LoadingMask.h"
#include "services/rating/RatePopup.h"

namespace Brinehold::Skyvolt {

namespace {

// Adds the RectTransform straight away, so the helpers and builders below can fetch it without a
// null check.
platform::GameObject& Widget(platform::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 at) {
  platform::GameObject* o = platform::GameObject::Create(name, &parent.transform());
  auto& rect = o->AddComponent<platform::RectTransform>();
  rect.sizeDelta = size;
  rect.anchoredPosition = at;
  return *o;
}

// The zero size is only a starting value: Stretch makes the label fill its parent. Touches pass
// through the text to whatever lies under it, such as a button's image.
platform::Text& Label(platform::GameObject& parent, const std::string& text, float size) {
  platform::GameObject& o = Widget(parent, "Label", {0, 0}, {0, 0});
  o.GetComponent<platform::RectTransform>()->Stretch();
  auto& t = o.AddComponent<platform::Text>();
  t.text = text;
  t.fontSize = size;
  t.raycastTarget = false;
  return t;
}

// The image gives the button its visible face and touch area, since the label ignores touches.
platform::Button& ButtonWidget(platform::GameObject& parent, const std::string& name, const std::string& text,
                               glm::vec2 size, glm::vec2 at, platform::Color color) {
  platform::GameObject& o = Widget(parent, name, size, at);
  o.AddComponent<platform::Image>().color = color;
  auto& b = o.AddComponent<platform::Button>();
  Label(o, text, 40);
  return b;
}

// The popup component comes first because the stars take their starting colour from it. Everything
// visible hangs under "Main", so the popup can hide or show it as one while the root stays active.
void BuildRatePopup(platform::GameObject& root) {
  root.AddComponent<platform::Canvas>().sortingOrder = kRatePopupSortingOrder;
  auto& popup = root.AddComponent<Zelk::RatePopup>();
  platform::GameObject& main = Widget(root, "Main", {0, 0}, {0, 0});
  main.GetComponent<platform::RectTransform>()->Stretch();
  main.AddComponent<platform::Image>().color = platform::Color(0, 0, 0, 0.6f);  // dims and takes touches
  platform::GameObject& frame = Widget(main, "Frame", {900, 620}, {0, 80});
  frame.AddComponent<platform::Image>().color = platform::Color(0.13f, 0.17f, 0.28f, 1);
  platform::GameObject& title = Widget(frame, "Title", {860, 110}, {0, 200});
  auto& titleText = title.AddComponent<platform::Text>();
  titleText.text = "Do you enjoy Skyvolt?";
  titleText.fontSize = 62;
  titleText.raycastTarget = false;
  for (int i = 0; i < 5; ++i) {
    // Centres run -320, -160, 0, 160, 320. Stars 140 wide leave gaps of 20, and the outer edges at
    // 390 stay within the frame's half width of 450.
    platform::GameObject& star = Widget(frame, "Star" + std::to_string(i), {140, 140}, {-320.0f + 160.0f * i, 10});
    auto& image = star.AddComponent<platform::Image>();
    image.color = popup.unrateColor;
    star.AddComponent<platform::Button>();
    // The list order is the star order from left to right, so an index in rateStars matches the
    // number in the object's name.
    popup.rateStars.push_back(&image);
  }
  platform::GameObject& hint = Widget(frame, "Hint", {860, 80}, {0, -170});
  auto& hintText = hint.AddComponent<platform::Text>();
  hintText.text = "Tap a star to rate us";
  hintText.fontSize = 44;
  hintText.raycastTarget = false;
  popup.closeButton = &ButtonWidget(frame, "Close", "X", {110, 110}, {390, 250}, platform::Color(0.8f, 0.25f, 0.25f, 1));
  popup.mainPopup = &main;
}

void BuildTestAds(platform::GameObject& root) {
  root.AddComponent<platform::Canvas>().sortingOrder = kTestAdsSortingOrder;
  auto& panel = root.AddComponent<Zelk::Api::Ads::TestAds>();
  const platform::Color color(0.25f, 0.3f, 0.4f, 0.9f);
  // A column at the left edge, the buttons right under the panel so that "TestAds/Reward" finds them.
  float y = 490;
  // Each call places one button and moves y down for the next, so the order of the calls is the
  // order on screen: 490, 360, 230, 100, -30. At a height of 110 the step of 130 leaves gaps of
  // 20.
  auto add = [&](const char* name, const char* text) -> platform::Button& {
    platform::Button& b = ButtonWidget(root, name, text, {300, 110}, {20, y}, color);
    auto* rect = b.gameObject().GetComponent<platform::RectTransform>();
    // Anchor and pivot both move to the left edge, which turns the x of 20 into a margin from the
    // screen side.
    rect->anchorMin = rect->anchorMax = {0, 0.5f};
    rect->pivot = {0, 0.5f};
    y -= 130;
    return b;
  };
  panel.showBannerButton = &add("Banner", "Banner");
  panel.hideBannerButton = &add("HideBanner", "Hide banner");
  panel.interstitialButton = &add("Interstitial", "Interstitial");
  panel.aoaButton = &add("AOA", "App open");
  panel.rewardVideoButton = &add("Reward", "Rewarded");
}

void BuildAdNative(platform::GameObject& root) {
  root.transform().SetPosition(glm::vec3(0, 0, 0));  // the spawner keeps the template's height
  platform::ModelBuilder model(root.transform());
  const platform::Color post(0.3f, 0.3f, 0.34f);
  model.Part("PostLeft", platform::PrimitiveShape::Cylinder, {-1.1f, 1.2f, 0}, {0.15f, 2.4f, 0.15f}, post);
  model.Part("PostRight", platform::PrimitiveShape::Cylinder, {1.1f, 1.2f, 0}, {0.15f, 2.4f, 0.15f}, post);
  model.Part("Board", platform::PrimitiveShape::Box, {0, 3.0f, 0}, {3.2f, 1.6f, 0.12f}, platform::Color(0.95f, 0.95f, 0.9f));
  platform::GameObject* headline = platform::GameObject::Create("Headline", &root.transform());
  // The board is 0.12 thick, so its face lies at z -0.06; the text sits 0.02 in front of it to
  // stay visible.
  headline->transform().SetLocalPosition({0, 3.0f, -0.08f});
  headline->transform().SetLocalEulerAngles({0, 180, 0});
  auto& text = headline->AddComponent<platform::TextMesh>();
  text.text = "AD";
  text.characterSize = 0.8f;
  text.color = platform::Color(0.15f, 0.2f, 0.35f);
  root.AddComponent<Zelk::Api::Ads::NativeAdView>();
  auto& runner = root.AddComponent<RunFowardCtrl>();
  // The runner waits until AdsObjectCtrl::StartMove sets this flag. Both components sit on the
  // same root, and the reference is remapped when the template is cloned.
  runner.autoRun = false;
  runner.speed = 10;
  root.AddComponent<AdsObjectCtrl>().runFowardCtrl = &runner;
}

}  // namespace

void RegisterAdTemplates() {
  platform::Templates::Register(Zelk::LoadingMask::kResourcePath, &Zelk::LoadingMask::BuildTemplate);
  platform::Templates::Register(Zelk::RatePopup::kResourcePath, &BuildRatePopup);
  platform::Templates::Register(kTestAdsPath, &BuildTestAds);
  platform::Templates::Register(kAdNativePath, &BuildAdNative);
}

// Does nothing unless cheats are enabled, and a null from Load just leaves the scene without the
// panel.
void BuildAdObjects() {
  if (!Zelk::ZelkConfig::CheatEnable) return;
  if (platform::GameObject* prefab = platform::Templates::Load(kTestAdsPath)) platform::Object::Instantiate(*prefab);
}

}  // namespace Brinehold::Skyvolt
