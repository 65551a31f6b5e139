// An open popup and a notice over the game, drawn by the GL renderer offscreen, saved as PNG in the
// build folder (render-panel-notice.png) and checked for what the player must see: the game dimmed
// around the panel, the panel's rim, title bar and body, and the notice's red letters above the
// middle of the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "scenes/templates/PanelTemplates.h"
#include "screens/panels/BaseUI.h"
#include "screens/panels/NoticeText.h"
#include "screens/panels/PanelLook.h"

using namespace platform;
using namespace Brinehold::Skyvolt;

// Leak checking is off for this whole program (the GL driver's blocks; see OffscreenFrameTest.cpp).

namespace {

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const {
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  Color At(glm::vec2 p) const { return At(int(p.x), int(p.y)); }
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

bool Close(const Color& a, const Color& b, float eps = 0.06f) {
  return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

class SettingsPopup : public BaseUI {
 public:
  void OnStart() override {}
};

TEST(PanelFrame, AnOpenPanelOverTheDimmedGameAndANotice) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.title = "Skyvolt panel test";
  options.vsync = false;
  std::unique_ptr<Window> window = Window::Open(options);
  ASSERT_NE(window, nullptr) << "GL could not start (see the error line above)";

  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(window->drawableWidth(), window->drawableHeight());
  engine.AddSystem<TweenSystem>();
  PresentationOptions po;
  po.audioDevice = false;
  Presentation p = InstallPresentation(engine, window.get(), po);
  ASSERT_STREQ(p.renderer->backend().name(), "gl");
  RegisterPanelTemplates();

  // The game behind: sky and a green road.
  auto* cam = GameObject::Create("Main Camera");
  Camera& camera = cam->AddComponent<Camera>();
  camera.backgroundColor = Color(0.55f, 0.78f, 0.95f);
  cam->transform().SetPosition({0, 4, -8});
  cam->transform().LookAt({0, 1, 4});
  GameObject::Create("Sun")->AddComponent<Light>();
  auto& ground = ModelBuilder::CreatePrimitive("Ground", PrimitiveShape::Plane, Color::Hex(0x3C8D2F));
  ground.transform().SetLocalScale({20, 1, 80});

  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  PanelParts parts = PanelLook::Build(canvas->transform(), "SettingPopup", "SETTINGS", {860, 900});
  parts.root->SetActive(false);
  auto& popup = parts.root->AddComponent<SettingsPopup>();
  PanelLook::Attach(popup, parts);
  PanelLook::AddText(*parts.body, "Sound", "Sound", {-160, 30}, {400, 90});
  PanelLook::AddButton(*parts.body, "SoundOn", "ON", {200, 30}, {200, 110});
  PanelLook::AddText(*parts.body, "Music", "Music", {-160, -110}, {400, 90});
  PanelLook::AddButton(*parts.body, "MusicOff", "OFF", {200, -110}, {200, 110}, PanelLook::ButtonGrey);
  PanelLook::AddButton(*parts.body, "Close", "CLOSE", {0, -270}, {420, 130});
  popup.Show();
  engine.StepFrames(31);
  ASSERT_FALSE(popup.isBusy);

  NoticeText* notice = NoticeText::Instance();
  ASSERT_NE(notice, nullptr);
  notice->ShowNotice("CASH NOT ENOUGH!", true);
  engine.StepFrames(27);  // risen to its place, not yet fading

  const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/render-panel-notice.png";
  std::filesystem::remove(png);
  ASSERT_TRUE(SaveScreenshot(engine, png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  Pixels px;
  ASSERT_TRUE(p.renderer->ReadPixels(px.width, px.height, px.rgba));

  // The sky in the top corner, seen through the dim: darker, the same hue.
  Color sky = px.At(4, px.height - 4);
  const float keep = 1 - PanelLook::Dim.a;
  EXPECT_TRUE(Close(sky, Color(camera.backgroundColor.r * keep, camera.backgroundColor.g * keep,
                               camera.backgroundColor.b * keep), 0.05f))
      << "the game is not dimmed around the panel (see " << png << ")";

  // The frame: the rim at its edge, the title bar at its top, the body in the middle.
  auto& frame = *parts.mainFrame->GetComponent<RectTransform>();
  Rect f = frame.screenRect();
  const float s = f.width / 860;  // pixels per canvas unit
  EXPECT_NEAR(f.width, px.width * 860.0f / 1080, 2);
  EXPECT_TRUE(Close(px.At(int(f.x + 2 * s), int(f.y + f.height / 3)), PanelLook::Rim)) << "no rim";
  EXPECT_TRUE(Close(px.At(int(f.x + 40 * s), int(f.y + f.height - (PanelLook::RimWidth + 100) * s)),
                    PanelLook::TitleBar))
      << "no title bar";
  EXPECT_TRUE(Close(px.At(int(f.x + 40 * s), int(f.y + f.height / 2)), PanelLook::Body)) << "no body";
  // The title: white letters in the bar.
  Rect bar{f.x + 20 * s, f.y + f.height - (PanelLook::RimWidth + PanelLook::TitleBarHeight) * s, f.width - 40 * s,
           PanelLook::TitleBarHeight * s};
  int titleWhite = px.Count(bar, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  EXPECT_GT(titleWhite, 400) << "the title is missing";

  // The notice: red letters around its place, 100 units above the centre, readable in size.
  Rect n = notice->noticeText->rectTransform().screenRect();
  EXPECT_NEAR(n.y + n.height / 2, px.height / 2.0f + 100 * s, 2 * s);
  auto red = [](const Color& c) { return c.r > 0.8f && c.g < 0.25f && c.b < 0.25f; };
  int noticeRed = px.Count(n, red);
  EXPECT_GT(noticeRed, 600) << "the notice's letters are missing (see " << png << ")";
  EXPECT_EQ(px.Count({0, 0, float(px.width), float(px.height)}, red), noticeRed) << "red outside the notice";
  // The letters sit over the panel's body, drawn on top of it.
  Color besideLetters = px.At(int(f.x + 40 * s), int(n.y + n.height / 2));
  EXPECT_TRUE(Close(besideLetters, PanelLook::Body));
}

}  // namespace
