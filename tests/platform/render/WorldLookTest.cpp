// The world's looks as the Renderer gathers them: fog and the far plane, the sky, blob shadows,
// the outline of 3D text and the camera kick. A back-end that keeps frames stands in for GL; the
// same one told that it draws pixels shows what a window would get.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Environment.h"
#include "platform/render/Font.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/VirtualCamera.h"

using namespace platform;

namespace {

// Keeps frames like the null back-end, but says it draws pixels (as the GL one does).
class DrawingBackend : public NullRenderBackend {
 public:
  bool drawsPixels() const override { return draws; }
  bool draws = true;
};

struct LookWorld {
  Engine engine;
  InputSystem& input = engine.AddSystem<InputSystem>();
  DrawingBackend* backend = new DrawingBackend();
  Renderer& renderer = engine.AddSystem<Renderer>(std::unique_ptr<RenderBackend>(backend));
  GameObject* cameraObject = GameObject::Create("Main Camera");
  Camera& camera = cameraObject->AddComponent<Camera>();

  LookWorld() {
    input.SetScreenSize(540, 960);
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 1, -10});   // looking along +z
  }
  const RenderPass& Pass() {
    engine.StepFrames(1);
    return backend->lastFrame().passes.at(0);
  }
  static size_t CountOf(const RenderPass& pass, DrawKind kind) {
    size_t n = 0;
    for (const auto& i : pass.items) n += i.kind == kind;
    return n;
  }
  static bool Draws(const RenderPass& pass, const GameObject& o) {
    for (const auto& i : pass.items)
      if (i.objectId == o.GetInstanceID()) return true;
    return false;
  }
};

TEST(Environment, FogHidesWhatLiesBeyondItsEndAndTheSkyIsOnlyForScreens) {
  LookWorld w;
  GameObject& nearBox = ModelBuilder::CreatePrimitive("Near", PrimitiveShape::Box, Color::Red());
  nearBox.transform().SetPosition({0, 0, 60});
  GameObject& farBox = ModelBuilder::CreatePrimitive("Far", PrimitiveShape::Box, Color::Red());
  farBox.transform().SetPosition({0, 0, 200});

  // No environment: the camera's own far plane (1000 m) and background.
  const RenderPass& plain = w.Pass();
  EXPECT_TRUE(LookWorld::Draws(plain, farBox));
  EXPECT_FALSE(plain.fog.enabled);
  EXPECT_FALSE(plain.sky.enabled);

  auto& env = GameObject::Create("World")->AddComponent<Environment>();
  env.fogStart = 40;
  env.fogEnd = 120;
  env.fogColor = Color(0.5f, 0.6f, 0.7f);
  env.skyHorizon = Color(0.9f, 0.8f, 0.7f);
  const RenderPass& fogged = w.Pass();
  EXPECT_TRUE(LookWorld::Draws(fogged, nearBox));
  EXPECT_FALSE(LookWorld::Draws(fogged, farBox)) << "a box 210 m away is past the fog's end";
  ASSERT_TRUE(fogged.fog.enabled);
  EXPECT_FLOAT_EQ(fogged.fog.start, 40);
  EXPECT_FLOAT_EQ(fogged.fog.end, 120);
  EXPECT_TRUE(fogged.sky.enabled);
  EXPECT_FLOAT_EQ(fogged.sky.horizon.r, 0.9f);
  EXPECT_FLOAT_EQ(w.backend->lastFrame().clearColor.r, 0.9f) << "behind the sky: its horizon";

  // A fog that ends before it starts is no fog: nothing is cut.
  env.fogEnd = 30;
  const RenderPass& broken = w.Pass();
  EXPECT_FALSE(broken.fog.enabled);
  EXPECT_TRUE(LookWorld::Draws(broken, farBox));

  // Headless: the fog still bounds the frame, the sky is left out.
  env.fogEnd = 120;
  w.backend->draws = false;
  const RenderPass& headless = w.Pass();
  EXPECT_FALSE(headless.sky.enabled);
  EXPECT_FALSE(LookWorld::Draws(headless, farBox));
}

TEST(BlobShadow, EveryShadowOfAFrameIsOneItemFadingWithHeightAndNoneHeadless) {
  LookWorld w;
  std::vector<BlobShadow*> shadows;
  for (int i = 0; i < 3; ++i) {
    GameObject* o = GameObject::Create("Thing" + std::to_string(i));
    o->transform().SetPosition({float(i) * 2 - 2, 0.5f, 10});
    shadows.push_back(&o->AddComponent<BlobShadow>());
  }
  shadows[0]->transform().SetPosition({-2, 6, 10});   // half way to its fade height (12 m)
  shadows[1]->transform().SetPosition({0, 20, 10});   // above it: no shadow
  const RenderPass& pass = w.Pass();
  ASSERT_EQ(LookWorld::CountOf(pass, DrawKind::Particles), 1u);
  const DrawItem* item = nullptr;
  for (const auto& i : pass.items)
    if (i.kind == DrawKind::Particles) item = &i;
  ASSERT_EQ(item->vertexCount, 12u) << "two spots of two triangles";
  EXPECT_TRUE(item->blend);
  EXPECT_FALSE(item->depthWrite);
  const auto& v = w.backend->lastFrame().dynamicVertices;
  const Vertex& faded = v[item->firstVertex];
  const Vertex& low = v[item->firstVertex + 6];
  EXPECT_NEAR(faded.position.y, 0.03f, 1e-4f) << "on the ground, not at the object";
  EXPECT_NEAR(faded.color.a, 0.45f * 0.5f, 1e-3f);
  EXPECT_NEAR(low.color.a, 0.45f * (1 - 0.5f / 12), 1e-3f);
  EXPECT_EQ(low.color.r, 0);
  // Opaque surfaces come first: the spots darken the ground, then the blended items go over them.
  GameObject& box = ModelBuilder::CreatePrimitive("Box", PrimitiveShape::Box, Color::Red());
  box.transform().SetPosition({0, 0, 12});
  const RenderPass& withBox = w.Pass();
  EXPECT_EQ(withBox.items.front().kind, DrawKind::Mesh);
  EXPECT_EQ(withBox.items.back().kind, DrawKind::Particles);

  w.backend->draws = false;
  EXPECT_EQ(LookWorld::CountOf(w.Pass(), DrawKind::Particles), 0u) << "headless frames pay nothing for shadows";
}

TEST(TextMesh, AnOutlineIsARingOfCopiesInItsColourUnderTheGlyphs) {
  if (!Font::Default()) GTEST_SKIP() << "no font";
  LookWorld w;
  auto* o = GameObject::Create("Step");
  o->transform().SetPosition({0, 1, 5});
  auto& text = o->AddComponent<TextMesh>();
  text.text = "-2";
  text.color = Color::White();
  const RenderPass& plain = w.Pass();
  ASSERT_EQ(plain.items.size(), 1u);
  const uint32_t glyphVertices = plain.items[0].vertexCount;
  ASSERT_GT(glyphVertices, 0u);

  text.outlineColor = Color::Red();
  text.outlineWidth = 0.07f;
  const RenderPass& outlined = w.Pass();
  ASSERT_EQ(outlined.items.size(), 1u) << "one item: ring and glyphs together";
  const DrawItem& item = outlined.items[0];
  ASSERT_EQ(item.vertexCount, glyphVertices * 9);
  const auto& v = w.backend->lastFrame().dynamicVertices;
  for (uint32_t i = 0; i < glyphVertices * 8; ++i) ASSERT_EQ(Color(v[item.firstVertex + i].color), Color::Red()) << i;
  for (uint32_t i = glyphVertices * 8; i < item.vertexCount; ++i)
    ASSERT_EQ(Color(v[item.firstVertex + i].color), Color::White()) << "the glyphs go last, on top";
  // The first copy is shifted right by the width (in lines of text, times the size).
  const glm::vec3 shift = v[item.firstVertex].position - v[item.firstVertex + glyphVertices * 8].position;
  EXPECT_NEAR(glm::length(shift), 0.07f * text.characterSize, 1e-4f);

  text.outlineColor = Color::Clear();
  EXPECT_EQ(w.Pass().items[0].vertexCount, glyphVertices) << "a see-through outline is not drawn";
}

TEST(CameraRig, AKickSwingsTheCameraOffItsPoseAndSettlesBackOnIt) {
  LookWorld w;
  auto& rig = w.cameraObject->AddComponent<CameraRig>();
  auto* shot = GameObject::Create("CamRunning");
  shot->transform().SetPosition({1, 7, -9});
  shot->AddComponent<VirtualCamera>();
  w.engine.StepFrames(1);
  ASSERT_EQ(w.cameraObject->transform().position(), glm::vec3(1, 7, -9));

  rig.Kick({0, 0, -0.5f}, 0.3f);
  w.engine.Step(1.0f / 60);
  glm::vec3 off = w.cameraObject->transform().position() - glm::vec3(1, 7, -9);
  EXPECT_LT(off.z, -0.25f) << "jolted at once";
  EXPECT_NEAR(glm::length(rig.kickOffset() - off), 0, 1e-5f);
  w.engine.Advance(0.25f);
  EXPECT_GT(glm::length(w.cameraObject->transform().position() - glm::vec3(1, 7, -9)), 0) << "still swinging";
  w.engine.Advance(0.1f);
  EXPECT_EQ(w.cameraObject->transform().position(), glm::vec3(1, 7, -9)) << "back on its pose, nothing left over";
  EXPECT_EQ(rig.kickOffset(), glm::vec3(0));
}

}  // namespace
