// ScreenFinger: the autoplay's finger on the screens (the autopilot steers with finger 0, this is
// finger 1). It finds a widget by name and tells whether a tap at its centre would reach it, then
// presses it as a finger does: down in one frame, up in the next, wherever the widget is.
//
// The driver asks for a handful of buttons after every frame of a visit, most of them not on the
// screen, so a look-up must cost next to nothing when nothing changed:
// - a finger reaches only widgets of the canvases the interface lays out, so only their active
//   subtrees are searched, never the road;
// - what a search found (or did not find) stands while the scenes keep their shape
//   (platform::SceneChanges: no object created, destroyed, renamed, switched on or off or moved,
//   no component added, removed or switched), so most frames answer from the last search;
// - the layout the next frame's touch will meet is asked of the interface at most once between two
//   frames, however many buttons are asked for (it lays out only when something it reads changed),
//   and whether a tap reaches a widget is worked out again only after a layout pass (the places
//   and the touch targets are a pass's work).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Object.h"

namespace platform {
class Engine;
class GameObject;
class InputSystem;
}  // namespace platform

namespace skyvolt_app {

class ScreenFinger {
 public:
  static constexpr int kFinger = 1;

  ScreenFinger(platform::Engine& engine, platform::InputSystem& input) : engine_(engine), input_(input) {}
  ScreenFinger(const ScreenFinger&) = delete;  // it points into its own map
  ScreenFinger& operator=(const ScreenFinger&) = delete;

  // The first active widget (an object with a RectTransform) under the interface's root canvases
  // named `path`, or whose path ends with it ("HomeUI/Play"); nullptr when none.
  platform::GameObject* Find(std::string_view path);
  // Find(path) when a tap at its centre would reach it: an interactable button (or no button at
  // all), and topmost there as the next frame's touch will see it.
  platform::GameObject* Pressable(std::string_view path);
  bool down() const { return down_; }
  // Puts the finger down on `o` (lifted by Lift after the next frame).
  void Press(platform::GameObject& o);
  void Lift();

 private:
  // What is known of one path: the last search's answer, and whether a tap reaches the widget.
  struct Found {
    bool searched = false;
    uint64_t shape = 0;  // SceneChanges count of the search
    platform::Handle<platform::GameObject> object;  // empty: nothing matched
    bool reachKnown = false;  // `reachable` was worked out for this object...
    uint64_t reachPass = 0;   // ...as of this layout pass of the UI
    bool reachable = false;
    glm::vec2 centre{0};  // where a tap goes, as of that pass
  };

  Found& Look(std::string_view path);
  platform::GameObject* Search(std::string_view path);

  platform::Engine& engine_;
  platform::InputSystem& input_;
  glm::vec2 at_{0};
  bool down_ = false;
  long long laidOutFrame_ = -1;
  uint64_t canvasesShape_ = 0;
  bool canvasesTaken_ = false;
  // The root canvases, in the interface's order, as of shape canvasesShape_ (a canvas destroyed
  // since changes the shape, so the pointers are never read stale).
  std::vector<platform::GameObject*> canvases_;
  std::map<std::string, Found, std::less<>> found_;  // by path
  // The last paths asked for, by where the caller keeps the characters (most callers ask with the
  // same few strings after every frame): a look-up compares the path once instead of walking the
  // map. The words are always compared, so a caller's buffer reused for another path is no harm.
  struct Recent {
    const char* data = nullptr;
    const std::string* path = nullptr;  // the map's key
    Found* found = nullptr;             // map entries stay where they are
  };
  static constexpr size_t kRecent = 64;
  Recent recent_[kRecent];
};

}  // namespace skyvolt_app
