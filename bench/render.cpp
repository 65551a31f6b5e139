// Frame time of a road-like scene: 400 shapes and 100 three-dimensional labels (500 objects) plus
// a small interface, at 540 x 960, under the GL renderer (SDL's offscreen driver when there is no
// display) and under the null renderer (what headless runs pay for gathering a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"

using namespace platform;

namespace {

std::vector<TextMesh*> BuildScene() {
  auto* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  cam->transform().SetPosition({0, 6, -10});
  cam->transform().LookAt({0, 0, 20});
  GameObject::Create("Sun")->AddComponent<Light>();
  const PrimitiveShape shapes[] = {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Cone,
                                   PrimitiveShape::Sphere};
  for (int i = 0; i < 400; ++i) {
    auto& o = ModelBuilder::CreatePrimitive("Shape" + std::to_string(i), shapes[i % 4],
                                            Color(0.3f + (i % 7) * 0.1f, 0.5f, 0.8f - (i % 5) * 0.1f));
    o.transform().SetPosition({float(i % 5) * 1.5f - 3, 0.5f, float(i / 5) * 2.5f});
  }
  std::vector<TextMesh*> texts;
  for (int i = 0; i < 100; ++i) {
    auto* o = GameObject::Create("Label" + std::to_string(i));
    o->transform().SetPosition({float(i % 2) * 4 - 2, 2, float(i) * 2});
    auto& t = o->AddComponent<TextMesh>();
    t.text = "+" + std::to_string(i * 7);
    t.characterSize = 0.6f;
    texts.push_back(&t);
  }
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 4; ++i) {
    auto* b = GameObject::Create("Button" + std::to_string(i), &canvas->transform());
    auto& r = b->AddComponent<RectTransform>();
    r.anchoredPosition = {0, -600.0f + 200 * i};
    r.sizeDelta = {600, 150};
    b->AddComponent<Image>().color = Color(1, 0.8f, 0.1f);
    b->AddComponent<Button>();
    auto* c = GameObject::Create("Caption", &b->transform());
    c->AddComponent<RectTransform>().Stretch();
    c->AddComponent<Text>().text = "Button " + std::to_string(i);
  }
  return texts;
}

void RunFrames(benchmark::State& state, Engine& engine, std::vector<TextMesh*>& texts) {
  int frame = 0;
  for (auto _ : state) {
    // A few labels change each frame, as hit tables do.
    for (int k = 0; k < 10; ++k) texts[(frame * 10 + k) % texts.size()]->text = "+" + std::to_string(frame + k);
    engine.Step(1.0f / 60);
    ++frame;
  }
  state.counters["items"] = double(engine.GetSystem<Renderer>()->stats().items);
}

void BM_FrameNullRenderer(benchmark::State& state) {
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(540, 960);
  InstallPresentation(engine, nullptr, PresentationOptions{});
  auto texts = BuildScene();
  engine.StepFrames(2);
  RunFrames(state, engine, texts);
}
BENCHMARK(BM_FrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_FrameGlRenderer(benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Options options;
  options.vsync = false;
  auto window = Window::Open(options);
  if (!window) {
    state.SkipWithError("no GL window");
    return;
  }
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(window->drawableWidth(), window->drawableHeight());
  PresentationOptions p;
  p.audioDevice = false;
  Presentation installed = InstallPresentation(engine, window.get(), p);
  if (std::string(installed.renderer->backend().name()) != "gl") {
    state.SkipWithError("GL renderer did not start");
    return;
  }
  auto texts = BuildScene();
  engine.StepFrames(2);
  RunFrames(state, engine, texts);
  state.SetLabel(std::to_string(window->drawableWidth()) + "x" + std::to_string(window->drawableHeight()));
}
BENCHMARK(BM_FrameGlRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
