// Input: touches, the back key and the screen, as the game reads them each frame.
// Positions are in screen pixels with the origin at the bottom-left corner (y up).
// The mouse is touch 0 (left button); real touch events from the device come as their own
// fingers and are not doubled as mouse events. Tests feed touches through InputSystem directly.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Engine.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0};       // pixels, bottom-left origin
  glm::vec2 deltaPosition{0};  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // pixels, bottom-left origin
};

// How far in from each edge the screen is covered (a notch, rounded corners, a gesture bar), in
// pixels.
struct ScreenInsets {
  float top = 0, bottom = 0, left = 0, right = 0;
  bool empty() const { return top <= 0 && bottom <= 0 && left <= 0 && right <= 0; }
};

// The engine system that turns raw pointer events into per-frame touches. Events queued between
// frames are applied at the start of the next frame; a touch that begins and ends between two frames
// still shows Began in one frame and Ended in the next, so a quick tap is never lost.
class InputSystem : public EngineSystem {
 public:
  // Raw events (window back-end or tests). Positions in pixels, bottom-left origin.
  void PointerDown(int fingerId, glm::vec2 position);
  void PointerMove(int fingerId, glm::vec2 position);
  void PointerUp(int fingerId, glm::vec2 position);
  void CancelAll();
  void BackKey();
  void SetScreenSize(int width, int height);
  void SetSafeArea(Rect area);   // default: the whole screen
  // The safe area as insets, kept as the screen changes size (a fixed rectangle from SetSafeArea
  // is replaced). Insets wider than the screen leave an empty area at the middle, never a negative one.
  void SetSafeInsets(ScreenInsets insets);

  void BeginFrame() override;

  const std::vector<Touch>& touches() const { return touches_; }
  bool backKeyDown() const { return backDown_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Rect safeArea() const;

 private:
  struct Event {
    enum Kind { Down, Move, Up, Cancel } kind;
    int fingerId;
    glm::vec2 position;
  };
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  bool backQueued_ = false, backDown_ = false;
  int width_ = 540, height_ = 960;
  Rect safeArea_{};
  bool hasSafeArea_ = false;
  ScreenInsets insets_{};
  bool hasInsets_ = false;
};

// Static reads in the engine's usual spelling; they read the current engine's InputSystem
// (no touches and a 540 x 960 screen when it has none).
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool backKeyDown();
  // Left mouse button (touch 0) held / pressed this frame / released this frame.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 mousePosition();
};

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
};

}  // namespace platform
