// A headless engine for the panels' tests: input, the UI, tweens and the null renderer, a 1080 x 1920
// screen (one canvas unit is one pixel) and a canvas. Time is stepped by hand in frames of 1/60 s.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace panels_test {

constexpr float kFrame = 1.0f / 60.0f;

struct PanelWorld {
  platform::Engine engine;
  platform::InputSystem& input = engine.AddSystem<platform::InputSystem>();
  platform::UISystem& ui = engine.AddSystem<platform::UISystem>();
  platform::TweenSystem& tweens = engine.AddSystem<platform::TweenSystem>();
  platform::Renderer& renderer = engine.AddSystem<platform::Renderer>(std::make_unique<platform::NullRenderBackend>());
  platform::GameObject* canvas = nullptr;

  PanelWorld() {
    input.SetScreenSize(1080, 1920);
    renderer.AddOverlay(&ui);
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
  }

  // Frames of 1/60 s.
  void Frames(int n) { engine.StepFrames(n); }

  platform::GameObject* Widget(const std::string& name, glm::vec2 size, platform::GameObject* parent = nullptr) {
    auto* o = platform::GameObject::Create(name, &(parent ? parent : canvas)->transform());
    o->AddComponent<platform::RectTransform>().sizeDelta = size;
    return o;
  }

  void Tap(glm::vec2 at) {
    input.PointerDown(0, at);
    engine.StepFrames(1);
    input.PointerUp(0, at);
    engine.StepFrames(1);
  }
};

}  // namespace panels_test
