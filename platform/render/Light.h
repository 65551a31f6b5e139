// Light: the scene's directional light, shining along its object's +z, with the ambient light
// that every lit surface gets. Without one, a default light comes from above, behind the camera.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;                            // multiplies color
  Color ambientColor = Color(0.45f, 0.45f, 0.5f, 1);

  // The first enabled light on an active object, or nullptr.
  static Light* main();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
