// LoopingBackGround: a scrolling backdrop. From its first run it slides its local x from where it
// stands to -400 over `timer` seconds of game time, linearly, and starts over from there, forever.
#pragma once

#include "platform/engine/Component.h"

namespace Brinehold::Skyvolt {

class LoopingBackGround : public platform::Component {
 public:
  static constexpr float EndX = -400;   // local x (metres, or canvas units on a widget) of each pass's end

  float timer = 5;                      // seconds of one pass

  void Start() override;
};

}  // namespace Brinehold::Skyvolt
