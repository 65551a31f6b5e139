// An offscreen frame drawn by the GL renderer (SDL's offscreen driver, mesa's llvmpipe), saved as
// PNG in the build folder and checked for what it must show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

using namespace platform;

// The GL driver (mesa, loaded and unloaded by SDL) keeps a few small blocks for the life of the
// process, reported as leaks from an unloaded module that no suppression can name; leak checking
// is off for this program only (address checking stays on).
extern "C" __attribute__((used)) const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

struct Pixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // x, y in pixels with a bottom-left origin (as input and the UI count them).
  Color At(int x, int y) const {
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
};

// The frame is what these tests look at; no sound device is needed.
PresentationOptions Silent() {
  PresentationOptions o;
  o.audioDevice = false;
  return o;
}

bool Close(const Color& a, const Color& b, float eps = 0.06f) {
  return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

TEST(OffscreenFrame, ShowsTheSceneTheTextsAndThePanel) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.title = "Skyvolt frame test";
  options.vsync = false;
  std::unique_ptr<Window> window = Window::Open(options);
  ASSERT_NE(window, nullptr) << "GL could not start: no window with an OpenGL 3.3 core context "
                                "(SDL_VIDEODRIVER=" << std::getenv("SDL_VIDEODRIVER") << "); see the error line above";

  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  input.SetScreenSize(window->drawableWidth(), window->drawableHeight());
  Presentation p = InstallPresentation(engine, window.get(), Silent());
  ASSERT_STREQ(p.renderer->backend().name(), "gl") << "GL did not start; the renderer fell back to null";

  // The world: ground, a red box, a white 3D label above it.
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  Camera& camera = cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 4, -8});
  cam->transform().LookAt({0, 1, 4});
  auto* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform().SetEulerAngles({50, 30, 0});
  auto& ground = ModelBuilder::CreatePrimitive("Ground", PrimitiveShape::Plane, Color::Hex(0x3C8D2F));
  ground.transform().SetLocalScale({20, 1, 80});
  auto& box = ModelBuilder::CreatePrimitive("Box", PrimitiveShape::Box, Color(0.9f, 0.1f, 0.1f));
  box.transform().SetPosition({-2, 0.5f, 4});
  auto* label = GameObject::Create("Label");
  label->transform().SetPosition({1.5f, 3, 6});
  auto& text3d = label->AddComponent<TextMesh>();
  text3d.text = "SKYVOLT";
  text3d.characterSize = 0.8f;

  // The interface: a blue panel at the bottom with a yellow button labelled in black.
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  auto* panel = GameObject::Create("Panel", &canvas->transform());
  auto& pr = panel->AddComponent<RectTransform>();
  pr.anchorMin = pr.anchorMax = pr.pivot = {0.5f, 0};
  pr.anchoredPosition = {0, 100};
  pr.sizeDelta = {900, 400};
  panel->AddComponent<Image>().color = Color(0.1f, 0.2f, 0.9f);
  auto* button = GameObject::Create("Play", &panel->transform());
  auto& brt = button->AddComponent<RectTransform>();
  brt.sizeDelta = {500, 180};
  button->AddComponent<Image>().color = Color(1, 0.85f, 0.1f);
  button->AddComponent<Button>();
  auto* caption = GameObject::Create("Caption", &button->transform());
  auto& crt = caption->AddComponent<RectTransform>();
  crt.Stretch();
  auto& caption_text = caption->AddComponent<Text>();
  caption_text.text = "PLAY";
  caption_text.fontSize = 100;
  caption_text.color = Color::Black();
  caption_text.raycastTarget = false;

  engine.StepFrames(2);
  const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/render-offscreen-frame.png";
  std::filesystem::remove(png);
  ASSERT_TRUE(SaveScreenshot(engine, png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);

  Pixels px;
  ASSERT_TRUE(p.renderer->ReadPixels(px.width, px.height, px.rgba));
  ASSERT_EQ(px.width, Screen::width());
  ASSERT_EQ(px.height, Screen::height());

  // The panel's colour at its place, beside the button.
  Rect panelRect = pr.screenRect();
  EXPECT_TRUE(Close(px.At(int(panelRect.x + 20), int(panelRect.y + 20)), Color(0.1f, 0.2f, 0.9f)));
  Rect buttonRect = brt.screenRect();
  EXPECT_TRUE(Close(px.At(int(buttonRect.x + 6), int(buttonRect.y + 6)), Color(1, 0.85f, 0.1f)));
  // The button's caption: dark pixels inside the button.
  int dark = px.Count(buttonRect, [](const Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; });
  EXPECT_GT(dark, 300) << "the button's text is missing";
  // Above the panel: the sky, the ground and the box.
  EXPECT_TRUE(Close(px.At(5, px.height - 5), camera.backgroundColor));
  glm::vec3 boxAt = camera.WorldToScreenPoint(box.transform().position());
  Color boxColor = px.At(int(boxAt.x), int(boxAt.y));
  EXPECT_GT(boxColor.r, 0.4f);
  EXPECT_LT(boxColor.g, 0.2f);
  // The 3D text: white pixels (nothing else in the picture is white) around its point.
  glm::vec3 textAt = camera.WorldToScreenPoint(label->transform().position());
  Rect around{textAt.x - 150, textAt.y - 40, 300, 80};
  int white = px.Count(around, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  EXPECT_GT(white, 200) << "the 3D text is missing (see " << png << ")";
  EXPECT_EQ(px.Count({0, 0, float(px.width), float(px.height)},
                     [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }),
            white)
      << "white pixels outside the text's place";
}

// A picture whose top half is red and bottom half blue, drawn as a sprite on the left; on the
// right a white quad whose material fills it to one half (a gauge).
TEST(OffscreenFrame, PicturesKeepTheirOrientationAndFillAmountCutsTheSurface) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  std::unique_ptr<Window> window = Window::Open(options);
  ASSERT_NE(window, nullptr) << "GL could not start (see the error line above)";
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(window->drawableWidth(), window->drawableHeight());
  Presentation p = InstallPresentation(engine, window.get(), Silent());
  ASSERT_STREQ(p.renderer->backend().name(), "gl");
  auto* cam = GameObject::Create("Main Camera");
  Camera& camera = cam->AddComponent<Camera>();
  camera.backgroundColor = Color::Black();
  cam->transform().SetPosition({0, 0, -10});

  auto picture = std::make_shared<Texture>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, y < 4 ? Color::Red() : Color::Blue());   // row 0 is the top
  picture->filter = false;
  picture->MarkChanged();
  auto* icon = GameObject::Create("Icon");
  icon->transform().SetPosition({-1.5f, 0, 0});
  auto& sr = icon->AddComponent<SpriteRenderer>();
  sr.sprite = Sprite::FromTexture(picture);
  sr.sprite->pixelsPerUnit = 4;   // 2 x 2 metres

  auto& gauge = ModelBuilder::CreatePrimitive("Gauge", PrimitiveShape::Quad, Color::White());
  gauge.transform().SetPosition({1.5f, 0, 0});
  gauge.transform().SetLocalScale({2, 2, 1});
  gauge.GetComponent<MeshRenderer>()->material().lit = false;
  gauge.GetComponent<MeshRenderer>()->material().SetFloat("_FillAmount", 0.5f);
  engine.StepFrames(2);

  Pixels px;
  ASSERT_TRUE(p.renderer->ReadPixels(px.width, px.height, px.rgba));
  auto at = [&](glm::vec3 world) {
    glm::vec3 s = camera.WorldToScreenPoint(world);
    return px.At(int(s.x), int(s.y));
  };
  EXPECT_TRUE(Close(at({-1.5f, 0.5f, 0}), Color::Red())) << "the picture is upside down";
  EXPECT_TRUE(Close(at({-1.5f, -0.5f, 0}), Color::Blue()));
  EXPECT_TRUE(Close(at({1.5f, -0.5f, 0}), Color::White())) << "the filled half is missing";
  EXPECT_TRUE(Close(at({1.5f, 0.5f, 0}), Color::Black())) << "the part above the fill is drawn";
}

TEST(OffscreenFrame, DrawsAModelTemplateIntoAnIconPicture) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  std::unique_ptr<Window> window = Window::Open(options);
  ASSERT_NE(window, nullptr) << "GL could not start (see the error line above)";
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(window->drawableWidth(), window->drawableHeight());
  Presentation p = InstallPresentation(engine, window.get(), Silent());
  ASSERT_STREQ(p.renderer->backend().name(), "gl");

  // A small plane built from shapes, kept as an (inactive) template.
  GameObject& plane = engine.CreateTemplate("Plane_Test");
  ModelBuilder model(plane.transform());
  model.Part("Body", PrimitiveShape::Cylinder, {0, 0, 0}, {0.6f, 3, 0.6f}, Color(0.9f, 0.2f, 0.2f), {90, 0, 0});
  model.Part("Wings", PrimitiveShape::Box, {0, 0, 0.3f}, {4, 0.15f, 0.8f}, Color(0.9f, 0.2f, 0.2f));

  auto icon = p.renderer->RenderToTexture(plane, 128);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->width(), 128);
  Color centre = icon->GetPixel(64, 64);
  EXPECT_NEAR(centre.a, 1, 0.01);
  EXPECT_GT(centre.r, 0.3f);
  EXPECT_LT(centre.g, centre.r * 0.5f);
  EXPECT_EQ(icon->GetPixel(1, 1).a, 0);       // transparent around the model
  EXPECT_EQ(icon->GetPixel(126, 126).a, 0);
  EXPECT_TRUE(PngWriter::Write(std::string(SKYVOLT_BINARY_DIR) + "/render-model-icon.png", 128, 128, icon->pixels()));
  PictureRegistry::Register("Icons/Plane_Test", Sprite::FromTexture(icon));
  EXPECT_TRUE(HasPicture("Icons/Plane_Test"));
}

}  // namespace
