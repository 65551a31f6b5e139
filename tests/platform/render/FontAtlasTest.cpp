// The default font's atlas is drawn when its pixels are first touched; until then only the glyphs'
// places and metrics exist. Both must be what stb's packer gives when it packs and draws at once.
#include <gtest/gtest.h>

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {
// Encodes one code point in one or two bytes, which is enough below 0x800; the test goes no higher
// than 255. For example 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string Utf8(uint32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}
}  // namespace

TEST(FontAtlas, DrawnOnFirstTouchAsPackedAndDrawnAtOnce) {
  constexpr int kSize = 1024, kFirst = 32, kCount = 224;
  for (int pixelHeight : {64, 23}) {
    SCOPED_TRACE(pixelHeight);
    std::ifstream in(Font::kDefaultPath, std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration. The bytes must
    // outlive info, because stb keeps a pointer into them.
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(file.empty());
    std::vector<unsigned char> pixels(kSize * kSize);
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pc;
    // Stride 0 means rows without gaps, and 1 is the padding between glyphs. Both shape the
    // packing, so the font has to use the same to match.
    ASSERT_TRUE(stbtt_PackBegin(&pc, pixels.data(), kSize, kSize, 0, 1, nullptr));
    stbtt_PackSetOversampling(&pc, 1, 1);
    ASSERT_TRUE(stbtt_PackFontRange(&pc, file.data(), 0, static_cast<float>(pixelHeight), kFirst, kCount, packed.data()));
    stbtt_PackEnd(&pc);
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, file.data(), 0));
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    // descent is negative, so ascent - descent is the full line height and, scaled, equals
    // pixelHeight. One unit is thus one line: at 64 pixels a pixel is 1/64 = 0.015625.
    const float unit = 1.0f / ((ascent - descent) * scale);

    testing_support::ScopedLogCapture log;
    const std::shared_ptr<Font> font = Font::Load(Font::kDefaultPath, pixelHeight);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(font->atlas()->painted()) << "nothing is drawn before the pixels are wanted";
    EXPECT_EQ(font->atlas()->format(), Texture::Format::Alpha8);

    // Every glyph's advance, quad and atlas corners, one code at a time.
    for (int i = 0; i < kCount; ++i) {
      const uint32_t cp = kFirst + i;
      const stbtt_packedchar& p = packed[i];
      SCOPED_TRACE(cp);
      EXPECT_FLOAT_EQ(font->MeasureWidth(Utf8(cp)), p.xadvance * unit);
      TextLayout layout;
      font->Layout(Utf8(cp), TextAlignment::Left, layout);
      // A glyph without width, like the space, still has an advance but must give no quad.
      const bool drawn = cp != ' ' && p.xoff2 > p.xoff;
      ASSERT_EQ(layout.quads.size(), drawn ? 1u : 0u);
      if (!drawn) continue;
      const GlyphQuad& q = layout.quads[0];
      // stb counts rows from the top while v runs upwards, so the glyph's lower edge y1 gives the
      // smaller v: y1 = 256 becomes 1 - 256/1024 = 0.75.
      EXPECT_EQ(q.uvMin, glm::vec2(p.x0 / float(kSize), 1.0f - p.y1 / float(kSize)));
      EXPECT_EQ(q.uvMax, glm::vec2(p.x1 / float(kSize), 1.0f - p.y0 / float(kSize)));
      EXPECT_FLOAT_EQ(q.min.x, p.xoff * unit);
      EXPECT_FLOAT_EQ(q.max.x, p.xoff2 * unit);
      // Text hangs from y = 0, with the baseline one ascent below. stb's yoff grows downwards,
      // hence the minus signs in the two checks that follow.
      const float baseline = -(ascent * scale * unit);
      EXPECT_FLOAT_EQ(q.min.y, baseline + -p.yoff2 * unit);
      EXPECT_FLOAT_EQ(q.max.y, baseline + -p.yoff * unit);
    }
    EXPECT_FALSE(font->atlas()->painted()) << "laying out text draws nothing";

    // This read is the first touch and draws the atlas, so the unpainted checks have to stand
    // before it.
    const std::vector<uint8_t>& drawn = font->atlas()->pixels();
    EXPECT_TRUE(font->atlas()->painted());
    ASSERT_EQ(drawn.size(), pixels.size());
    size_t differing = 0;
    // Differences are counted so that a mismatch gives one failure, not up to 1024 * 1024 of them.
    for (size_t k = 0; k < pixels.size(); ++k) differing += drawn[k] != pixels[k];
    EXPECT_EQ(differing, 0u) << "atlas pixels differ from a font packed and drawn at once";
  }
}
