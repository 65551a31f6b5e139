// A headless engine with input, the null renderer and the UI, and helpers to build widgets.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ui_test {

struct UiWorld {
  platform::Engine engine;
  platform::InputSystem& input = engine.AddSystem<platform::InputSystem>();
  platform::UISystem& ui = engine.AddSystem<platform::UISystem>();
  platform::Renderer& renderer = engine.AddSystem<platform::Renderer>(std::make_unique<platform::NullRenderBackend>());
  platform::GameObject* canvas = nullptr;

  // drawn = false: the UI is not an overlay of the renderer (as in the headless program, where
  // nothing draws it), so only its own passes lay it out.
  explicit UiWorld(int width = 1080, int height = 1920, bool drawn = true) {
    input.SetScreenSize(width, height);
    if (drawn) renderer.AddOverlay(&ui);
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
  }

  // A widget under `parent` (the canvas when null) at a centred anchor with a size.
  platform::GameObject* Widget(const std::string& name, glm::vec2 anchoredPosition, glm::vec2 size,
                               platform::GameObject* parent = nullptr) {
    auto* o = platform::GameObject::Create(name, &(parent ? parent : canvas)->transform());
    auto& r = o->AddComponent<platform::RectTransform>();
    r.anchoredPosition = anchoredPosition;
    r.sizeDelta = size;
    return o;
  }
  platform::Image& Panel(const std::string& name, glm::vec2 position, glm::vec2 size, platform::GameObject* parent = nullptr) {
    return Widget(name, position, size, parent)->AddComponent<platform::Image>();
  }

  void Tap(glm::vec2 at, int finger = 0) {
    input.PointerDown(finger, at);
    engine.StepFrames(1);
    input.PointerUp(finger, at);
    engine.StepFrames(1);
  }
  // A finger put down at `from`, moved by `step` in each of `steps` frames, then lifted where it is.
  void Drag(glm::vec2 from, glm::vec2 step, int steps, int finger = 0) {
    input.PointerDown(finger, from);
    engine.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      input.PointerMove(finger, from + step * float(i));
      engine.StepFrames(1);
    }
    input.PointerUp(finger, from + step * float(steps));
    engine.StepFrames(1);
  }
};

inline bool Near(const platform::Rect& r, float x, float y, float w, float h, float eps = 0.01f) {
  return std::abs(r.x - x) < eps && std::abs(r.y - y) < eps && std::abs(r.width - w) < eps && std::abs(r.height - h) < eps;
}

}  // namespace ui_test
