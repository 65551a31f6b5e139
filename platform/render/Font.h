// Font: a TrueType font baked once into an alpha atlas (Latin-1: codes 32..255; anything else
// draws as '?'), and the layout of UTF-8 text into glyph quads.
// Layout units: one line of text is 1 unit high; y is up; the first line's top is at y = 0 and
// later lines go down. Callers scale the quads to their size (metres for 3D text, canvas units for
// widgets). The default font comes from a setting (SetDefaultPath); when it cannot be read, an
// error line names the file and texts draw nothing.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// Where a block of text sits relative to its point (3D text) or inside its rectangle (widgets).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
inline TextAlignment AlignmentOf(TextAnchor a) { return static_cast<TextAlignment>(static_cast<int>(a) % 3); }
// 0 top, 1 middle, 2 bottom.
inline int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }

struct GlyphQuad {
  glm::vec2 min, max;        // layout units (see above)
  glm::vec2 uvMin, uvMax;    // atlas coordinates, v up
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  float width = 0;           // widest line, layout units
  int lines = 0;
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // Reads and bakes a font file; nullptr and one error line when it cannot.
  static std::shared_ptr<Font> Load(const std::string& path, int pixelHeight = 64);
  // The font that texts use unless given another: loaded on first use from the default path.
  static std::shared_ptr<Font> Default();
  // Changes the default font file (takes effect on the next Default()).
  static void SetDefaultPath(const std::string& path);
  // What Default() would give now, without its lock, when it needs no loading (false: the path
  // changed since the last load, or nothing was loaded yet; ask Default()). A new default (a path
  // set, a font loaded) counts as a write of the interface (InterfaceWrites).
  static bool PeekDefault(const Font*& font);
  static const std::string& DefaultPath();

  // The glyphs' pictures: drawn when its pixels are first touched (a game that never draws text,
  // as the headless autoplay, only needs where each glyph sits and how far it advances).
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  // Lays out `utf8`; lines split at '\n' and each aligned within the widest line.
  void Layout(std::string_view utf8, TextAlignment alignment, TextLayout& out) const;
  // Height of a line in em (the font size): about 1.16 for DejaVu Sans.
  float lineHeightEm() const { return lineHeightEm_; }
  // Width of the widest line, layout units.
  float MeasureWidth(std::string_view utf8) const;
  // The text with line breaks put between words so that no line is wider than `maxWidth` layout
  // units (a single word wider than that keeps a line of its own).
  std::string Wrap(std::string_view utf8, float maxWidth) const;

 private:
  Font() = default;
  struct Glyph {
    glm::vec2 offsetMin, offsetMax;   // from the pen position, layout units, y up
    glm::vec2 uvMin, uvMax;
    float advance = 0;
  };
  const Glyph& GlyphFor(uint32_t codepoint) const;

  std::shared_ptr<Texture> atlas_;
  std::vector<Glyph> glyphs_;         // codes 32..255
  float ascent_ = 0.8f;               // layout units from the line's top to the baseline
  float lineHeightEm_ = 1.16f;
};

}  // namespace platform
