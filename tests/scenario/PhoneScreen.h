// A phone's glass for scenario tests: finger and lifecycle events put on SDL's own event queue
// and read back by the window's EventPump each frame, so the game sees exactly what a phone
// running SDL hands it, fingers only. Needs no window and no GPU.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/EventPump.h"
#include "platform/window/SystemEventQueue.h"

namespace scenario {

class PhoneScreen {
 public:
  using Event = platform::SystemEventQueue::Event;
  using Phase = platform::SystemEventQueue::Phase;

  PhoneScreen(platform::Engine& engine, platform::InputSystem& input, int width, int height)
      : engine_(engine), input_(input), driver_(engine) {
    size_ = {width, height, width, height};
    EXPECT_TRUE(events_.ok());
    events_.Flush();
  }
  ~PhoneScreen() { events_.Flush(); }

  // One turn of the main loop: pump, then a frame unless the app is in the background.
  void Frame() {
    EXPECT_TRUE(pump_.Pump(engine_, input_, size_));
    if (!pump_.lifecycle().inBackground()) engine_.StepFrames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Turns of the loop until `done` holds (at most `seconds` of 60 frames each); false if never.
  template <class F>
  bool FramesUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // Finger events at screen pixels (bottom-left origin, as the game counts them). Points off the
  // screen go as they are, the way SDL reports a finger that has left the window.
  void Down(long long finger, glm::vec2 at) { Finger(Phase::Down, finger, at); }
  void Move(long long finger, glm::vec2 at) { Finger(Phase::Move, finger, at); }
  void Up(long long finger, glm::vec2 at) { Finger(Phase::Up, finger, at); }

  // The centre of widget `path` when a tap there would reach it (active, interactable, topmost).
  bool Reachable(const std::string& path, glm::vec2* centre = nullptr) const {
    platform::GameObject* o = driver_.Find(path);
    if (!o) return false;
    auto* button = o->GetComponent<platform::Button>();
    if (button && !button->IsInteractable()) return false;
    auto* ui = engine_.GetSystem<platform::UISystem>();
    if (!ui) return false;
    ui->Layout();
    const glm::vec2 c = o->GetComponent<platform::RectTransform>()->screenCenter();
    for (platform::GameObject* hit = ui->RaycastTopmost(c); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
      if (hit == o) {
        if (centre) *centre = c;
        return true;
      }
    return false;
  }
  // A finger's tap on the widget: down, a frame, up, a frame. False when it cannot be reached.
  bool Tap(const std::string& path, long long finger = 11) {
    glm::vec2 at;
    if (!Reachable(path, &at)) return false;
    Down(finger, at);
    Frame();
    Up(finger, at);
    Frame();
    return true;
  }

  // The home button: the phone's events in its order, then one turn of the loop.
  void GoToBackground() {
    for (Event e : {Event::WillEnterBackground, Event::FocusLost, Event::Minimized, Event::DidEnterBackground})
      EXPECT_TRUE(events_.Push(e));
    Frame();
  }
  // The app picked again from the task list.
  void ComeBack() {
    for (Event e : {Event::WillEnterForeground, Event::DidEnterForeground, Event::Restored, Event::FocusGained})
      EXPECT_TRUE(events_.Push(e));
    Frame();
  }

  platform::EventPump& pump() { return pump_; }
  const platform::UiDriver& driver() const { return driver_; }

 private:
  void Finger(Phase phase, long long finger, glm::vec2 at) {
    EXPECT_TRUE(events_.PushFinger(phase, finger, at.x / static_cast<float>(size_.pixelWidth),
                                   1.0f - at.y / static_cast<float>(size_.pixelHeight)));
  }

  platform::SystemEventQueue events_;
  platform::Engine& engine_;
  platform::InputSystem& input_;
  platform::UiDriver driver_;
  platform::EventPump pump_;
  platform::EventPump::Size size_;
};

}  // namespace scenario
