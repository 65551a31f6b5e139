// Canvas: the root of a screen-space interface, covering the whole screen. It scales the
// 1080 x 1920 reference to the screen: scale = 2^lerp(log2(w / 1080), log2(h / 1920), match),
// so match 0 keeps the reference width across the screen and match 1 its height. Canvases draw in
// sortingOrder (higher on top); within one, later siblings draw over earlier ones. A canvas under
// another canvas only groups its widgets.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/Watched.h"

namespace platform {

class Canvas : public Component {
 public:
  static constexpr bool kInterfacePart = true;  // changes around it count for the interface
  Watched<glm::vec2> referenceResolution{glm::vec2(1080, 1920)};
  Watched<float> matchWidthOrHeight = -1;   // 0..1; < 0: the UI system's setting (default 0, match width)
  Watched<int> sortingOrder = 0;

  void Awake() override;           // adds the RectTransform it needs
  void OnEnable() override;
  void OnDisable() override;
  bool isRootCanvas() const;
  // Pixels per canvas unit.
  float scaleFactor() const;
  // The screen in canvas units.
  glm::vec2 canvasSize() const;
  float match() const;
};

}  // namespace platform
