/*
 * Collects raw pointer events as they arrive and turns them, once per frame in BeginFrame, into a
 * list of touches with one phase each. Events that cannot share a frame with an earlier change of
 * the same finger stay queued for the next frame. The static reads look up the current engine's
 * system on each call, so touches and the back key hold still between BeginFrame calls, while
 * screen size and safe area follow their setters at once.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void InputSystem::PointerDown(int fingerId, glm::vec2 position) { queue_.push_back({Event::Down, fingerId, position}); }
void InputSystem::PointerMove(int fingerId, glm::vec2 position) { queue_.push_back({Event::Move, fingerId, position}); }
void InputSystem::PointerUp(int fingerId, glm::vec2 position) { queue_.push_back({Event::Up, fingerId, position}); }
// Queued rather than applied at once, so it takes effect in order with the pointer events around
// it.
void InputSystem::CancelAll() { queue_.push_back({Event::Cancel, -1, {}}); }
void InputSystem::BackKey() { backQueued_ = true; }
void InputSystem::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}
// The rectangle and the insets exclude each other: whichever was set last decides safeArea().
void InputSystem::SetSafeArea(Rect area) {
  safeArea_ = area;
  hasSafeArea_ = true;
  hasInsets_ = false;
}
void InputSystem::SetSafeInsets(ScreenInsets insets) {
  auto positive = [](float v) { return std::max(v, 0.0f); };
  insets_ = {positive(insets.top), positive(insets.bottom), positive(insets.left), positive(insets.right)};
  hasInsets_ = true;
  hasSafeArea_ = false;
}

Rect InputSystem::safeArea() const {
  if (hasInsets_) {
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Clamping left and bottom first keeps the origin on the screen. With a width of 540, insets
    // of 30 left and 20 right give x 30 and width 490; a left inset of 600 gives x 540 and width
    // 0.
    const float left = std::min(insets_.left, w), bottom = std::min(insets_.bottom, h);
    return Rect{left, bottom, std::max(w - left - insets_.right, 0.0f), std::max(h - bottom - insets_.top, 0.0f)};
  }
  if (hasSafeArea_) return safeArea_;
  return Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void InputSystem::BeginFrame() {
  // The flag lasts one frame, and several presses between two frames count as one.
  backDown_ = backQueued_;
  backQueued_ = false;
  // Touches that ended last frame leave; the others become stationary until they move.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  // Apply queued events; an event for a finger whose phase already changed this frame waits for
  // the next frame (Began and Ended never share a frame).
  std::vector<Event> later;
  // Fingers whose phase was set in this pass. Down, Move and Up queued together therefore take
  // three frames: Began, then Moved, then Ended.
  std::vector<int> changed;
  for (const Event& e : queue_) {
    bool busy = std::find(changed.begin(), changed.end(), e.fingerId) != changed.end();
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    switch (e.kind) {
      case Event::Down:
        if (busy || it != touches_.end()) {
          later.push_back(e);
          break;
        }
        touches_.push_back(Touch{e.fingerId, e.position, {0, 0}, TouchPhase::Began});
        changed.push_back(e.fingerId);
        break;
      case Event::Move:
        if (it == touches_.end()) break;
        // Moves of one frame merge, but a move must not overwrite Began, or the press would never
        // be seen.
        if (busy && it->phase != TouchPhase::Moved) {
          later.push_back(e);
          break;
        }
        // Uses the old position, so it must come before the assignment. Moves from x 10 to 14 to
        // 20 add 4 and 6, giving a delta of 10.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        it->phase = TouchPhase::Moved;
        changed.push_back(e.fingerId);
        break;
      case Event::Up:
        if (it == touches_.end()) break;
        if (busy) {
          later.push_back(e);
          break;
        }
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        it->phase = TouchPhase::Ended;
        changed.push_back(e.fingerId);
        break;
      case Event::Cancel:
        for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
        // Events held back so far came before the cancel; if kept, a postponed Down would start a
        // touch next frame.
        later.clear();
        break;
    }
  }
  // Postponed events keep their order and run ahead of whatever is queued next.
  queue_.swap(later);
}

namespace {
const InputSystem* System() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<InputSystem>() : nullptr;
}
// The result points into the system's touch list, so it must not be kept past the frame.
const Touch* Mouse() {
  const InputSystem* s = System();
  if (!s) return nullptr;
  for (const Touch& t : s->touches())
    if (t.fingerId == 0) return &t;
  return nullptr;
}
}  // namespace

int Input::touchCount() {
  const InputSystem* s = System();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const InputSystem* s = System();
  // A bad index gives a default Touch, whose phase is Began, so callers need to check touchCount
  // first.
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return Touch{};
  return s->touches()[index];
}

bool Input::backKeyDown() {
  const InputSystem* s = System();
  return s && s->backKeyDown();
}

bool Input::GetMouseButton(int button) {
  const Touch* t = button == 0 ? Mouse() : nullptr;
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonDown(int button) {
  const Touch* t = button == 0 ? Mouse() : nullptr;
  return t && t->phase == TouchPhase::Began;
}
bool Input::GetMouseButtonUp(int button) {
  const Touch* t = button == 0 ? Mouse() : nullptr;
  // A canceled touch also counts as a release.
  return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}
glm::vec2 Input::mousePosition() {
  const Touch* t = Mouse();
  return t ? t->position : glm::vec2(0);
}

int Screen::width() {
  const InputSystem* s = System();
  return s ? s->width() : 540;
}
int Screen::height() {
  const InputSystem* s = System();
  return s ? s->height() : 960;
}
Rect Screen::safeArea() {
  const InputSystem* s = System();
  return s ? s->safeArea() : Rect{0, 0, 540, 960};
}

}  // namespace platform
