#include "scenes/StartupScenes.h"

#include "ads/consent/GDPR.h"
#include "core/EventDispatcherExtension.h"
#include "gameplay/EventDefine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/templates/StartupTemplates.h"
#include "screens/panels/PanelLook.h"
#include "services/Resolution.h"
#include "services/SplashLogoLoading.h"
#include "services/startup/Bootstrap.h"
#include "services/startup/FirstLoading.h"

namespace Brinehold::Skyvolt {

namespace {

using platform::GameObject;

const platform::Color kBackdrop(0.06f, 0.09f, 0.18f);

GameObject& ScreenCanvas(const char* name, int order) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<platform::RectTransform>();
  root->AddComponent<platform::Canvas>().sortingOrder = order;
  return *root;
}

// The consent popup: present for the screen's handlers, never opened in this flow.
void BuildConsentPopup(GameObject& canvas, Zelk::Api::Ads::GDPR& consent) {
  PanelParts parts = PanelLook::Build(canvas.transform(), "ConsentPopup", "YOUR DATA", {900, 900});
  PanelLook::AddText(*parts.body, "Message", "We use your data to show ads that suit you.", {0, 120}, {800, 300});
  consent.btnY = &PanelLook::AddButton(*parts.body, "Accept", "ACCEPT", {0, -120}, {460, 140});
  consent.btnN = &PanelLook::AddButton(*parts.body, "Refuse", "NO, THANKS", {0, -290}, {460, 120},
                                       PanelLook::ButtonGrey);
  consent.popUp = parts.root;
}

void BuildConsentScene() {
  GameObject& canvas = ScreenCanvas("ConsentCanvas", 0);
  startup_ui::Backdrop(canvas, "Backdrop", kBackdrop);
  // Bootstrap wakes first: the services exist before the consent screen reads its remote switches.
  GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
  GameObject* consentObject = GameObject::Create("GDPR");
  consentObject->SetActive(false);
  auto& consent = consentObject->AddComponent<Zelk::Api::Ads::GDPR>();
  consent.nextSceneIdx = kLoadingScene;
  BuildConsentPopup(canvas, consent);
  consentObject->SetActive(true);
}

// The development aid showing the screen size; it removes itself without the cheat switch.
void BuildResolution() {
  GameObject& canvas = ScreenCanvas("Resolution", 950);
  GameObject& label = startup_ui::Widget(canvas, "ResolutionText");
  auto* rect = label.GetComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->SetSize({420, 60});
  rect->anchoredPosition = {20, -20};
  auto& text = label.AddComponent<platform::Text>();
  text.fontSize = 36;
  text.alignment = platform::TextAnchor::UpperLeft;
  text.outline = true;
  text.raycastTarget = false;
  auto& aid = canvas.AddComponent<Resolution>();
  if (!canvas.activeSelf()) return;  // removed: no cheats
  aid.resolutionText = &text;
  platform::Object::DontDestroyOnLoad(canvas);
  Zelk::EventDispatcherExtension::AddListener<EventDefine::OnStartGame>(&aid, &Resolution::OnStartGame, true);
}

void BuildLoadingScene(const StartupSceneOptions& options) {
  GameObject& canvas = ScreenCanvas("LoadingCanvas", 0);
  startup_ui::Backdrop(canvas, "Backdrop", kBackdrop);
  startup_ui::Title(canvas, "Title");
  platform::Image& logo = startup_ui::Logo(canvas, "SplashLogo", 520);
  logo.gameObject().SetActive(false);  // the splash shows it
  canvas.AddComponent<SplashLogoLoading>().logo = &logo;
  platform::Slider& bar = startup_ui::LoadingSlider(canvas, "LoadingBar", 260);
  bar.gameObject().SetActive(false);   // appears once the splash is over

  // Its settings are in place before it wakes (the time-out is armed then).
  GameObject* loadingObject = GameObject::Create("FirstLoading");
  loadingObject->SetActive(false);
  auto& loading = loadingObject->AddComponent<FirstLoading>();
  loading.nextSceneIdx = options.gameScene;
  loading.timeout = options.adTimeout;
  loading.loadingBar = &bar;
  loading.nextObjects = {&bar.gameObject()};
  loadingObject->SetActive(true);
  BuildResolution();
}

}  // namespace

void BootWithoutLoading() {
  // The services it makes keep themselves across scenes; the object itself goes with its scene.
  GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
}

void RegisterStartupScenes(platform::Engine& engine, const StartupSceneOptions& options) {
  RegisterStartupTemplates();
  engine.RegisterScene(kConsentScene, "Consent", [](platform::Scene&) { BuildConsentScene(); });
  engine.RegisterScene(kLoadingScene, "Loading", [options](platform::Scene&) { BuildLoadingScene(options); });
}

}  // namespace Brinehold::Skyvolt
