// Environment: the scene's sky and distance fog. The Renderer reads the first enabled one on an
// active object for the main camera's pass: the sky gradient replaces the camera's flat background
// colour, and the fog blends every surface of the world (not the UI) into `fogColor` between
// `fogStart` and `fogEnd` metres from the camera. With fog on, nothing beyond `fogEnd` is drawn
// (the far clip plane is brought in to it), so a long road costs no more than its visible part.
// Without an Environment the camera's background colour is the sky and there is no fog.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Environment : public Component {
 public:
  bool sky = true;                                     // draw the gradient (default on)
  Color skyTop = Color(0.22f, 0.47f, 0.86f, 1);        // straight up
  Color skyHorizon = Color(0.78f, 0.87f, 0.96f, 1);    // at eye level
  Color skyBottom = Color(0.55f, 0.6f, 0.55f, 1);      // below the horizon (seen past the ground's edge)
  bool fog = true;                                     // default on
  Color fogColor = Color(0.78f, 0.87f, 0.96f, 1);      // usually the horizon's colour
  float fogStart = 45;                                 // metres from the camera, fog begins
  float fogEnd = 130;                                  // metres, fully fogged; nothing further is drawn

  // The first enabled one on an active object, or nullptr.
  static Environment* current();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
