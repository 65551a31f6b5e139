// Graphic: base of the widgets that draw (Image, Text). Its rectangle is the RectTransform on the
// same object. raycastTarget decides whether it catches touches (and so hides what lies under it).
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/Watched.h"

namespace platform {

class Graphic : public Component {
 public:
  Color color = Color::White();
  Watched<bool> raycastTarget = true;
  // Set by a Selectable on the same object for its state (pressed, disabled); multiplies color.
  Watched<Color> tint = Color::White();

  void Awake() override;   // adds a RectTransform when the object has none
  RectTransform& rectTransform() const;
  virtual void Populate(UiDrawContext& context, const RectTransform::Placement& placement) = 0;
};

}  // namespace platform
