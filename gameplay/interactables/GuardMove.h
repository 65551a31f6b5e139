// GuardMove: the running companion of a GuardGun. Once its guard has been hit it runs off along the
// road at a speed drawn at first run, zig-zagging between leftX and rightX, for timeMove seconds.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Animator.h"

namespace Brinehold::Skyvolt {

class GuardGun;

class GuardMove : public platform::Component {
 public:
  bool autoRun = false;     // it has started running (the countdown is on)
  float speedMin = 2;       // metres per second: range of the drawn speed
  float speedMax = 3;
  float leftX = -2.5f;      // metres: sideways bounds
  float rightX = 2.5f;
  platform::Handle<platform::Animator> anim;  // bool "Run", set once it starts
  platform::Handle<GuardGun> guard;           // the guard it follows
  int timeMove = 0;         // whole seconds of running left
  float speed = 0;          // drawn in [speedMin, speedMax] at first run
  int dir = 1;              // sideways direction

  void Start() override;
  void FixedUpdate() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  platform::Routine IECountDown();
};

}  // namespace Brinehold::Skyvolt
