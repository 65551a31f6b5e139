// Frame: one panel of a HUD<T> screen queue. Showing scales its main frame from 0.5 to 1 with an
// overshoot, hiding scales it to 0.5 and then switches the frame off; both over animTime seconds of
// real time. Without animation both act at once. Callbacks run exactly once per call, at the end,
// unless a newer Show or Hide of the same frame cuts the animation short.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Brinehold::Skyvolt {

class Frame : public platform::Component {
 public:
  static constexpr float HiddenScale = 0.5f;      // scale a frame grows from and shrinks to

  platform::Handle<platform::GameObject> mainFrame;  // found on first use when empty
  float animTime = 0.3f;                             // seconds of each animation

  Frame() = default;
  Frame(const Frame& other) : Component(other), mainFrame(other.mainFrame), animTime(other.animTime) {}

  // The animated node: mainFrame; when not set, the frame's only child if it has exactly one,
  // otherwise the frame itself (and it is remembered).
  platform::GameObject& MainFrame();
  void Show(bool animate, std::function<void()> callback);
  void Hide(bool animate, std::function<void()> callback);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Tween tween_;
};

}  // namespace Brinehold::Skyvolt
