// UISystem: lays out and draws every canvas, and routes touches to widgets.
// Each frame, right after input (add the InputSystem to the engine first): a layout pass (safe
// areas, layout groups, scroll bounds, slider visuals), then the frame's touches: a touch that
// begins goes to the topmost widget under it that takes touches (later siblings and higher canvas
// orders are on top; clipped parts of a scroll view do not catch touches). The UI is drawn as an
// overlay of the Renderer, over the 3D scene, after another layout pass.
// The pass at the start of a frame is left out when the drawing pass of the frame before left the
// layout as it would find it: no finger on the screen, no scroll view moving, the same screen
// size and safe area, and no object or component of the scenes created, destroyed, switched on or
// off or moved in the hierarchy since (SceneChanges). Values set on widgets during a frame (a
// tween moving a widget, a new text) are laid out by that frame's drawing pass; values set between
// frames by other code are laid out by the next frame's drawing pass, or at once by Layout().
#pragma once

#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class UiDrawContext;

class UISystem : public EngineSystem, public RenderOverlay {
 public:
  float matchWidthOrHeight = 0;   // canvases' default scaling (0 = match width, 1 = match height)
  float dragThreshold = 10;       // pixels a touch moves before it becomes a drag

  void BeginFrame() override;
  void AppendOverlay(FrameData& frame) override;

  // Runs a layout pass now (tests, the widget driver, or after building a screen).
  void Layout();
  // The topmost object under a screen pixel whose graphic takes touches (nullptr when none), as of
  // the last layout pass.
  GameObject* RaycastTopmost(glm::vec2 pixel) const;
  bool IsPointerOverUI(glm::vec2 pixel) const { return RaycastTopmost(pixel) != nullptr; }
  // Layout passes run so far, drawing passes included (tests and benchmarks).
  uint64_t passCount() const { return passes_; }

 private:
  struct WalkState {
    bool clip = false;
    Rect clipRect;
    float alpha = 1;
    bool blocksRaycasts = true;
    const RectTransform::Placement* parent = nullptr;   // the parent's placement, when it has one
  };
  struct Hit {
    Handle<GameObject> object;
    Rect rect;
    bool clip;
    Rect clipRect;
  };
  struct Pointer {
    Handle<GameObject> press, drag;
    glm::vec2 pressPosition{0}, lastPosition{0};
    bool dragging = false, eligibleForClick = true;
  };
  std::vector<Canvas*> RootCanvases() const;
  void Walk(GameObject& object, WalkState state, UiDrawContext* draw);
  void Pass(UiDrawContext* draw);
  void HandleTouches(const InputSystem& input);

  // Whether the pass at the start of this frame may be left out (see the top of this file).
  bool LayoutIsCurrent(const InputSystem* input) const;

  std::vector<Hit> hits_;
  float gliding_ = 0;   // frame time scroll views glide by in this pass (0: none)
  // What the last pass saw, for LayoutIsCurrent.
  struct Seen {
    long long frame = -1;           // frame count of the last pass
    uint64_t sceneChanges = 0;
    int width = 0, height = 0;
    Rect safeArea;
    float match = 0;
    bool scrolling = false;         // a scroll view was dragged or still gliding
  };
  Seen seen_;
  bool scrolling_ = false;          // set by the walk: this pass met a moving scroll view
  uint64_t passes_ = 0;
  std::map<int, Pointer> pointers_;
};

}  // namespace platform
