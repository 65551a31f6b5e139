/*
 * Turns a string into glyph quads in world space and hands them to the render context as one draw
 * item. The font lays the text out in units of a line, and Collect keeps that layout between
 * calls, so moving, scaling or recolouring the text only rebuilds the quads. The size query makes
 * its own layout and leaves the kept one alone.
 */
#include "platform/render/TextMesh.h"

#include "platform/engine/GameObject.h"

namespace platform {

glm::vec2 TextMesh::size() const {
  std::shared_ptr<Font> f = font ? font : Font::Default();
  if (!f) return {0, 0};
  TextLayout l;
  f->Layout(text, alignment, l);
  return {l.width * characterSize, l.lines * characterSize};
}

void TextMesh::Collect(RenderContext& context) {
  if (text.empty()) return;
  std::shared_ptr<Font> f = font ? font : Font::Default();
  if (!f) return;
  // Whatever else Layout comes to depend on must join this test, or stale quads would be drawn.
  // The font pointer starts null, so the first call lays out.
  if (laidOut_ != text || laidOutAlignment_ != alignment || laidOutFont_ != f.get()) {
    f->Layout(text, alignment, layout_);
    laidOut_ = text;
    laidOutAlignment_ = alignment;
    laidOutFont_ = f.get();
  }
  if (layout_.quads.empty()) return;
  glm::vec3 origin = transform().position();
  glm::vec3 scale = transform().lossyScale();
  glm::vec3 right, up;
  if (billboard) {
    right = context.cameraRight;
    up = context.cameraUp;
  } else {
    right = transform().right();
    up = transform().up();
  }
  // From here one layout unit along either axis is a line of text in metres, outline width
  // included.
  right *= characterSize * scale.x;
  up *= characterSize * scale.y;
  // Shift the block so that the anchor point lies at the origin (layout: top-left at 0, 0).
  int column = static_cast<int>(AlignmentOf(anchor)), row = RowOf(anchor);
  // A block 4 wide with column 1 moves left by 2, which puts its middle at the origin.
  float dx = -layout_.width * 0.5f * column;
  float dy = layout_.lines * 0.5f * row;
  uint32_t first = context.vertexCount();
  auto push = [&](glm::vec2 shift, const glm::vec4& c) {
    for (const GlyphQuad& q : layout_.quads) {
      glm::vec2 a = q.min + glm::vec2(dx, dy) + shift, b = q.max + glm::vec2(dx, dy) + shift;
      context.PushQuad(origin + right * a.x + up * a.y, origin + right * b.x + up * a.y,
                       origin + right * b.x + up * b.y, origin + right * a.x + up * b.y, q.uvMin, q.uvMax, c);
    }
  };
  // The ring first, so the glyphs themselves land on top within the same item.
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // The factor is about 1 / sqrt(2), so the diagonal copies lie as far out as the straight ones.
    const float w = outlineWidth, d = outlineWidth * 0.7071f;
    const glm::vec2 ring[8] = {{w, 0}, {-w, 0}, {0, w}, {0, -w}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (const glm::vec2& shift : ring) push(shift, outlineColor.vec4());
  }
  push(glm::vec2(0), color.vec4());
  DrawItem item = context.DynamicItem(first);
  item.texture = f->atlas();
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.depthTest = !overlay;
  item.kind = DrawKind::Text;
  item.objectId = gameObject().GetInstanceID();
  if (overlay)
    context.AddOverlay(item, origin);
  else
    context.AddBlended(item, sortingOrder * 1000, origin);
}

}  // namespace platform
