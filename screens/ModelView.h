// ModelView: a picture on a screen that shows a 3D model turning: each frame the model under
// `model` (a display copy kept off stage, away from the game's camera) is drawn into the picture from
// a view that goes round it at `degreesPerSecond`. Where nothing can be drawn (headless) the picture
// keeps what it shows (the model's icon). Real time, so it turns while the game is paused.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Brinehold::Skyvolt {

class ModelView : public platform::Component {
 public:
  static constexpr int kSize = 384;        // pixels of the drawn picture
  platform::Handle<platform::GameObject> model;  // the anchor holding the display copy
  float degreesPerSecond = 40;
  float angle = 0;                          // degrees about the vertical axis, now

  ModelView() = default;
  ModelView(const ModelView& other);

  void LateUpdate() override;
  // Draws the model now (when it can be drawn).
  void Redraw();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
