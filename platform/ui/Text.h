// Text: a line or lines of text inside its rectangle, placed by `alignment` (a corner, an edge's
// middle or the centre). fontSize is the em size in canvas units. Text that does not fit spills
// over the rectangle, unless wrap breaks the lines between words. An outline draws the glyphs outlineWidth canvas units around
// in outlineColor underneath.
#pragma once

#include <memory>
#include <string>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Text : public Graphic {
 public:
  Watched<std::string, true> text;   // counted only while a layout group measures it
  Watched<float> fontSize = 40;                 // canvas units (em)
  Watched<TextAnchor> alignment = TextAnchor::MiddleCenter;
  bool outline = false;
  Color outlineColor = Color(0, 0, 0, 0.8f);
  float outlineWidth = 3;                       // canvas units
  bool wrap = false;                            // break lines between words to fit the width
  Watched<std::shared_ptr<Font>> font;          // none: the default font

  // Size the text takes, canvas units (for layouts).
  glm::vec2 preferredSize() const;
  void Populate(UiDrawContext& context, const RectTransform::Placement& placement) override;

 private:
  // preferredSize's last answer and what it was worked out from (layout groups ask every pass).
  struct Measured {
    std::string text;
    const Font* font = nullptr;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float fontSize = 0;
    glm::vec2 size{0};
    bool valid = false;
  };
  mutable Measured measured_;
  TextLayout layout_;
  std::string laidOut_;
  TextAnchor laidOutAlignment_ = TextAnchor::MiddleCenter;
  const Font* laidOutFont_ = nullptr;
  float laidOutWidth_ = -1;
};

}  // namespace platform
