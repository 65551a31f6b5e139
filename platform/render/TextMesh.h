// TextMesh: text drawn in the world (values on tables, "+N" labels). By default it turns to face
// the camera and is drawn over the scene, so it is always readable; with billboard off it lies in
// its object's x-y plane, read from a camera looking along the object's +z. An outline draws the
// glyphs again `outlineWidth` around in `outlineColor`, underneath (a ring of eight copies).
#pragma once

#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Font.h"
#include "platform/render/Renderable.h"

namespace platform {

class TextMesh : public Renderable {
 public:
  std::string text;
  Color color = Color::White();
  float characterSize = 1;                       // metres per line of text (times the object's scale)
  TextAnchor anchor = TextAnchor::MiddleCenter;  // which point of the block sits at the object
  TextAlignment alignment = TextAlignment::Center;
  bool billboard = true;                         // face the camera (default true)
  bool overlay = true;                           // drawn over the scene (default true)
  std::shared_ptr<Font> font;                    // none: the default font
  Color outlineColor = Color(0, 0, 0, 1);
  float outlineWidth = 0;                        // lines of text (0.06 is a bold edge); 0: no outline

  void Collect(RenderContext& context) override;
  // Size of the block in metres (before the object's scale); zero without a font.
  glm::vec2 size() const;

 private:
  TextLayout layout_;
  std::string laidOut_;
  TextAlignment laidOutAlignment_ = TextAlignment::Left;
  const Font* laidOutFont_ = nullptr;
};

}  // namespace platform
