/*
 * Lays out text in units of one line height and scales it to canvas units when measuring or
 * drawing. The two keep separate caches, each reused until an input it compares changes.
 */
#include "platform/ui/Text.h"

#include "platform/engine/GameObject.h"

namespace platform {

glm::vec2 Text::preferredSize() const {
  std::shared_ptr<Font> f = font ? font.value() : Font::Default();
  if (!f || text.empty()) return {0, 0};
  Measured& m = measured_;
  if (m.valid && m.font == f.get() && m.alignment == alignment && m.fontSize == fontSize && m.text == text) return m.size;
  TextLayout l;
  f->Layout(text.value(), AlignmentOf(alignment), l);
  float line = fontSize * f->lineHeightEm();
  m = {text, f.get(), alignment, fontSize, {l.width * line, l.lines * line}, true};
  return m.size;
}

void Text::Populate(UiDrawContext& context, const RectTransform::Placement& placement) {
  if (text.empty()) return;
  std::shared_ptr<Font> f = font ? font.value() : Font::Default();
  if (!f) return;
  const Rect& r = placement.local;
  const float line = fontSize * f->lineHeightEm();   // canvas units per layout unit
  const float wrapWidth = wrap && line > 0 ? r.width / line : 0;
  // fontSize is not compared, as the layout is in line heights; size matters only through the wrap
  // width. A rectangle 400 wide with a line of 50 wraps at 8.
  if (laidOut_ != text || laidOutAlignment_ != alignment || laidOutFont_ != f.get() || laidOutWidth_ != wrapWidth) {
    f->Layout(wrap ? f->Wrap(text.value(), wrapWidth) : text.value(), AlignmentOf(alignment), layout_);
    laidOut_ = text;
    laidOutAlignment_ = alignment;
    laidOutFont_ = f.get();
    laidOutWidth_ = wrapWidth;
  }
  Color c = color * tint;
  if (c.a <= 0 || layout_.quads.empty()) return;
  const float blockW = layout_.width * line, blockH = layout_.lines * line;
  int column = static_cast<int>(AlignmentOf(alignment)), row = RowOf(alignment);
  // Top-left corner of the block in the rectangle's local space.
  float left = r.x + (r.width - blockW) * 0.5f * column;
  // Row 0 puts the block's top at the rectangle's top, and each further row lowers it by half the
  // spare height: a block 100 high in a rectangle 300 high moves in steps of 100.
  float top = r.y + r.height - (r.height - blockH) * 0.5f * row;
  uint32_t first = context.vertexCount();
  auto push = [&](glm::vec2 shift, const Color& col) {
    for (const GlyphQuad& q : layout_.quads) {
      glm::vec2 a = placement.ToScreen(glm::vec2(left, top) + q.min * line + shift);
      glm::vec2 b = placement.ToScreen(glm::vec2(left, top) + q.max * line + shift);
      // The corners are sorted again in case the placement flips an axis.
      context.PushQuad(glm::min(a, b), glm::max(a, b), q.uvMin, q.uvMax, col);
    }
  };
  if (outline && outlineWidth > 0 && outlineColor.a > 0) {
    Color oc = outlineColor;
    oc.a *= c.a;
    const float w = outlineWidth;
    // Diagonals are scaled by 0.7, about 1 / sqrt(2), so all eight copies lie about outlineWidth
    // away.
    for (glm::vec2 d : {glm::vec2(-w, 0), glm::vec2(w, 0), glm::vec2(0, -w), glm::vec2(0, w), glm::vec2(-w, -w) * 0.7f,
                        glm::vec2(w, -w) * 0.7f, glm::vec2(-w, w) * 0.7f, glm::vec2(w, w) * 0.7f})
      push(d, oc);
  }
  push({0, 0}, c);
  context.Finish(first, f->atlas(), DrawKind::UiText);
}

}  // namespace platform
