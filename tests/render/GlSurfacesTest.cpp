// Surfaces drawn by the GL renderer, checked against the colours its shading rules give: light
// (flat faces and round shapes), fog across a sheet, pictures with one alpha channel, blending,
// the cut of nearly transparent pixels, the fill cut, and faces seen from behind or mirrored.
// Each case is a small frame drawn off screen with a camera at the origin looking down -z.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/render/GlRenderBackend.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/window/Window.h"

using namespace platform;


namespace {

constexpr int kSize = 64;
constexpr float kFov = 60;

std::unique_ptr<Window> OpenWindow() {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  return Window::Open(options);
}

class GlSurfaces : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = OpenWindow();
    ASSERT_NE(window_, nullptr) << "GL could not start (see the error line above)";
    gl_ = std::make_unique<GlRenderBackend>([](int& w, int& h) { w = h = kSize; }, GlRenderBackend::PresentFn{});
    ASSERT_TRUE(gl_->ok());
  }

  // A frame over `clear` with one pass: camera at the origin looking down -z, a light travelling
  // (0, -0.6, -0.8), white at half strength, ambient 0.3. With `mirrored`, the same picture is
  // drawn as the game's camera draws: its world is mirrored in z (left-handed) and the view
  // mirrors it back, so every model and the light are given mirrored (see Mirror).
  static FrameData Frame(glm::vec3 clear = {0, 0, 1}, bool mirrored = false) {
    FrameData frame;
    frame.width = frame.height = kSize;
    frame.clearColor = glm::vec4(clear, 1);
    RenderPass pass;
    pass.view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    if (mirrored) pass.view = pass.view * Mirror();
    pass.projection = glm::perspective(glm::radians(kFov), 1.0f, 0.1f, 100.0f);
    pass.lightDirection = glm::normalize(glm::vec3(0, -0.6f, mirrored ? 0.8f : -0.8f));
    pass.lightColor = glm::vec3(0.5f);
    pass.ambient = glm::vec3(0.3f);
    frame.passes.push_back(pass);
    return frame;
  }
  static glm::mat4 Mirror() { return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)); }
  static DrawItem Item(std::shared_ptr<const Mesh> mesh, const glm::mat4& model, glm::vec4 color, bool lit = false) {
    DrawItem item;
    item.mesh = std::move(mesh);
    item.model = model;
    item.color = color;
    item.lit = lit;
    return item;
  }
  // The colour at pixel x, y (bottom-left origin).
  glm::vec3 PixelAt(const std::vector<uint8_t>& rgba, int x, int y) const {
    size_t i = (size_t(kSize - 1 - y) * kSize + x) * 4;
    return glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]) / 255.0f;
  }
  std::vector<uint8_t> Draw(const FrameData& frame) {
    std::vector<uint8_t> rgba;
    EXPECT_TRUE(gl_->RenderOffscreen(frame, kSize, kSize, rgba));
    if (rgba.size() != size_t(kSize) * kSize * 4) rgba.assign(size_t(kSize) * kSize * 4, 0);
    return rgba;
  }
  static void ExpectNear(glm::vec3 got, glm::vec3 want, float eps, const char* what) {
    EXPECT_NEAR(got.r, want.r, eps) << what;
    EXPECT_NEAR(got.g, want.g, eps) << what;
    EXPECT_NEAR(got.b, want.b, eps) << what;
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderBackend> gl_;
};

glm::mat4 Placed(glm::vec3 p, glm::vec3 scale = glm::vec3(1), float yawDegrees = 0) {
  glm::mat4 m = glm::translate(glm::mat4(1), p);
  m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0, 1, 0));
  return glm::scale(m, scale);
}

// A light of direction L on a face of normal n: ambient + colour * max(n . -L, 0).
glm::vec3 Lit(glm::vec3 color, glm::vec3 normal) {
  const glm::vec3 light = glm::normalize(glm::vec3(0, -0.6f, -0.8f));
  return color * (0.3f + 0.5f * std::max(glm::dot(glm::normalize(normal), -light), 0.0f));
}

TEST_F(GlSurfaces, LightMatchesTheRuleOnFlatFacesRoundShapesAndFacesSeenFromBehind) {
  const glm::vec3 c(0.8f, 0.6f, 0.4f);
  struct Case {
    const char* what;
    std::shared_ptr<Mesh> mesh;
    glm::mat4 model;
    bool lit;
    glm::vec3 want;
    float eps;
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {"unlit box: its colour as is", Mesh::Box(), Placed({0, 0, -3}), false, c, 0.01f},
      {"box face towards the camera", Mesh::Box(), Placed({0, 0, -3}), true, Lit(c, {0, 0, 1}), 0.01f},
      {"box turned 45 degrees: an edge on the view axis", Mesh::Box(), Placed({0, 0, -3}, glm::vec3(1), 45), true,
       Lit(c, {s, 0, s}), 0.01f},
      {"box stretched flat: its normals are not stretched with it", Mesh::Box(), Placed({0, 0, -3}, {4, 4, 0.2f}), true,
       Lit(c, {0, 0, 1}), 0.01f},
      {"sphere: the point facing the camera", Mesh::Sphere(), Placed({0, 0, -3}), true, Lit(c, {0, 0, 1}), 0.02f},
      {"mirrored box (negative scale) still shows its near face", Mesh::Box(), Placed({0, 0, -3}, {-1, 1, 1}), true,
       Lit(c, {0, 0, 1}), 0.01f},
      {"open quad seen from behind is drawn, lit from its back", Mesh::Quad(), Placed({0, 0, -3}, {2, 2, 1}), true,
       Lit(c, {0, 0, -1}), 0.01f},
  };
  for (bool mirroredWorld : {false, true}) {
    SCOPED_TRACE(mirroredWorld ? "world mirrored in z, as the game's camera sees it" : "right-handed world");
    for (const Case& k : cases) {
      FrameData frame = Frame({0, 0, 1}, mirroredWorld);
      const glm::mat4 model = mirroredWorld ? Mirror() * k.model : k.model;
      frame.passes[0].items.push_back(Item(k.mesh, model, glm::vec4(c, 1), k.lit));
      const auto rgba = Draw(frame);
      ExpectNear(PixelAt(rgba, kSize / 2, kSize / 2), k.want, k.eps, k.what);
    }
  }
}

TEST_F(GlSurfaces, FogFollowsTheDistanceFromTheCameraAcrossOneLargeSheet) {
  const glm::vec3 c(0.9f, 0.2f, 0.1f), fog(0.2f, 0.7f, 0.9f);
  FrameData frame = Frame();
  RenderPass& pass = frame.passes[0];
  pass.fog.enabled = true;
  pass.fog.color = fog;
  pass.fog.start = 3;
  pass.fog.end = 9;
  // One quad of 40 x 40 m facing the camera 4 m away: its corners are deep in the fog, its
  // middle is not, so a fog worked out at the corners alone would be wrong inside.
  pass.items.push_back(Item(Mesh::Quad(), Placed({0, 0, -4}, {40, 40, 1}, 180), glm::vec4(c, 1)));
  const auto rgba = Draw(frame);
  const float halfSpan = 4 * std::tan(glm::radians(kFov / 2));   // metres from the middle to the edge at 4 m
  for (int px : {32, 44, 56, 63}) {
    const float x = ((px + 0.5f) / kSize * 2 - 1) * halfSpan;
    const float d = std::sqrt(16 + x * x + std::pow((32.5f / kSize * 2 - 1) * halfSpan, 2.0f));
    const float f = std::clamp((d - 3) / 6, 0.0f, 1.0f);
    ExpectNear(PixelAt(rgba, px, 32), glm::mix(c, fog, f), 0.015f, ("pixel " + std::to_string(px)).c_str());
  }
  // An item that asks for no fog keeps its colour in the same pass.
  pass.items[0].fog = false;
  ExpectNear(PixelAt(Draw(frame), 60, 32), c, 0.01f, "unfogged item");
}

TEST_F(GlSurfaces, PicturesBlendingAndTheCutsOfTransparentAndUnfilledParts) {
  const glm::vec3 back(0, 0, 1), green(0.1f, 0.8f, 0.2f), ink(0.9f, 0.5f, 0.1f);
  // A 2 x 1 picture, nearest filtered: left texel opaque, right one transparent.
  auto halfPicture = [](Texture::Format format) {
    auto t = std::make_shared<Texture>(2, 1, format);
    t->filter = false;
    t->repeat = false;
    t->SetPixel(0, 0, Color(1, 1, 1, 1));
    t->SetPixel(1, 0, Color(1, 1, 1, 0));
    t->MarkChanged();
    return t;
  };
  // Turned to face the camera, so its u runs from the right of the picture to the left.
  const glm::mat4 wall = Placed({0, 0, -3}, {8, 8, 1}, 180);

  {
    SCOPED_TRACE("a one-channel picture on dynamic triangles (text) colours with its channel as alpha");
    FrameData frame = Frame(back);
    const glm::vec3 p0(-4, -4, -3), p1(4, -4, -3), p2(4, 4, -3), p3(-4, 4, -3);
    const glm::vec3 n(0, 0, 1);
    frame.dynamicVertices = {{p0, n, {0, 0}, glm::vec4(1)}, {p1, n, {1, 0}, glm::vec4(1)}, {p2, n, {1, 1}, glm::vec4(1)},
                             {p0, n, {0, 0}, glm::vec4(1)}, {p2, n, {1, 1}, glm::vec4(1)}, {p3, n, {0, 1}, glm::vec4(1)}};
    DrawItem text;
    text.vertexCount = 6;
    text.color = glm::vec4(ink, 1);
    text.texture = halfPicture(Texture::Format::Alpha8);
    text.lit = false;
    text.blend = true;
    text.depthWrite = false;
    frame.passes[0].items.push_back(text);
    const auto rgba = Draw(frame);
    ExpectNear(PixelAt(rgba, 16, 32), ink, 0.01f, "opaque texel");
    ExpectNear(PixelAt(rgba, 48, 32), back, 0.01f, "transparent texel");
  }
  {
    SCOPED_TRACE("a half-transparent colour blends over what is behind it");
    FrameData frame = Frame(back);
    DrawItem veil = Item(Mesh::Quad(), wall, glm::vec4(1, 0, 0, 0.5f));
    veil.blend = true;
    veil.depthWrite = false;
    frame.passes[0].items.push_back(veil);
    ExpectNear(PixelAt(Draw(frame), 32, 32), glm::vec3(0.5f, 0, 0.5f), 0.01f, "blended");
  }
  {
    SCOPED_TRACE("transparent parts of opaque surfaces leave the depth alone: what lies behind, drawn later, shows");
    struct Case {
      const char* what;
      DrawItem front;
    };
    DrawItem pictured = Item(Mesh::Quad(), wall, glm::vec4(ink, 1));
    pictured.texture = halfPicture(Texture::Format::Rgba8);
    auto clearMesh = Mesh::Quad();
    for (Vertex& v : clearMesh->vertices) v.color.a = 0;
    clearMesh->MarkChanged();
    const Case cases[] = {{"a picture's transparent half", pictured},
                          {"a colour whose corners are all transparent", Item(clearMesh, wall, glm::vec4(ink, 1))}};
    for (const Case& k : cases) {
      FrameData frame = Frame(back);
      frame.passes[0].items.push_back(k.front);
      frame.passes[0].items.push_back(Item(Mesh::Quad(), Placed({0, 0, -5}, {10, 10, 1}, 180), glm::vec4(green, 1)));
      const auto rgba = Draw(frame);
      ExpectNear(PixelAt(rgba, 16, 32), green, 0.01f, k.what);
      if (k.front.texture) ExpectNear(PixelAt(rgba, 48, 32), ink, 0.01f, "the picture's opaque half");
    }
  }
  {
    SCOPED_TRACE("a fill amount of 0.4 draws the part of the surface whose v is below 0.4");
    FrameData frame = Frame(back);
    DrawItem gauge = Item(Mesh::Quad(), wall, glm::vec4(green, 1));
    gauge.fillAmount = 0.4f;
    frame.passes[0].items.push_back(gauge);
    const auto rgba = Draw(frame);
    ExpectNear(PixelAt(rgba, 32, 8), green, 0.01f, "below the fill");
    ExpectNear(PixelAt(rgba, 32, 56), back, 0.01f, "above the fill");
  }
}

}  // namespace
