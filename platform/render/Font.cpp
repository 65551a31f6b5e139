// Fonts are baked with stb_truetype's packer into one Alpha8 atlas per font. The atlas rows are
// stored top row first, as stb writes them; uploads use an unpack alignment of 1 since its rows
// are single bytes wide.
#include "platform/render/Font.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/engine/InterfaceWrites.h"
#include "platform/log/Log.h"

namespace platform {

namespace {
constexpr int kFirst = 32, kCount = 224;
constexpr int kAtlasSize = 1024;

std::mutex defaultMutex;
// Default()'s answer for PeekDefault: valid while the path is the one it was loaded from.
std::atomic<const Font*> peekedDefault{nullptr};
std::atomic<bool> peekable{false};
std::string& DefaultPathRef() {
  static std::string path = Font::kDefaultPath;
  return path;
}
struct DefaultState {
  std::shared_ptr<Font> font;
  std::string loadedFrom;
  bool tried = false;
};
DefaultState& State() {
  static DefaultState s;
  return s;
}

uint32_t U32(const std::vector<unsigned char>& d, size_t at) {
  return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
}

// stb_truetype trusts the file: it reads wherever the table directory points. Before handing a
// file over, check that it is a TrueType or OpenType font whose table directory and tables lie
// inside the file and that the tables stb needs are there, so a wrong or cut file is an error
// line rather than a crash.
bool LooksLikeFont(const std::vector<unsigned char>& d) {
  if (d.size() < 12) return false;
  size_t base = 0;
  uint32_t tag = U32(d, 0);
  if (tag == 0x74746366u) {   // "ttcf": a collection; the first font is used
    if (d.size() < 16) return false;
    base = U32(d, 12);
    if (base > d.size() - 12) return false;
    tag = U32(d, base);
  }
  if (tag != 0x00010000u && tag != 0x74727565u /* true */ && tag != 0x4F54544Fu /* OTTO */) return false;
  size_t tables = (size_t(d[base + 4]) << 8) | d[base + 5];
  if (base + 12 + tables * 16 > d.size()) return false;
  int needed = 0;
  for (size_t i = 0; i < tables; ++i) {
    size_t rec = base + 12 + i * 16;
    uint32_t name = U32(d, rec), offset = U32(d, rec + 8), length = U32(d, rec + 12);
    if (offset > d.size() || length > d.size() - offset) return false;
    if (name == 0x636D6170u || name == 0x68656164u || name == 0x68686561u || name == 0x686D7478u) ++needed;
  }
  return needed == 4;   // cmap, head, hhea, hmtx
}

// Decodes one UTF-8 sequence; malformed bytes decode as '?'.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = (c >= 0xF0) ? 3 : (c >= 0xE0) ? 2 : (c >= 0xC0) ? 1 : -1;
  if (extra < 0) return '?';
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelHeight) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("[Font] cannot open font file: " + path);
    return nullptr;
  }
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (!LooksLikeFont(data) || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Error("[Font] not a TrueType font: " + path);
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());
  font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, Texture::Format::Alpha8);
  font->atlas_->name = path;
  font->atlas_->repeat = false;

  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, font->atlas_->pixels().data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    Log::Error("[Font] cannot start packing: " + path);
    return nullptr;
  }
  stbtt_PackSetOversampling(&pc, 1, 1);
  int ok = stbtt_PackFontRange(&pc, data.data(), 0, static_cast<float>(pixelHeight), kFirst, kCount, packed.data());
  stbtt_PackEnd(&pc);
  if (!ok) Log::Warning("[Font] some glyphs did not fit the atlas: " + path);

  int ascent, descent, lineGap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
  float linePx = (ascent - descent) * scale;
  float unit = 1.0f / linePx;   // pixels -> layout units
  font->ascent_ = ascent * scale * unit;
  font->lineHeightEm_ = (ascent - descent) * stbtt_ScaleForMappingEmToPixels(&info, 1.0f);

  font->glyphs_.resize(kCount);
  for (int i = 0; i < kCount; ++i) {
    const stbtt_packedchar& p = packed[i];
    Glyph& g = font->glyphs_[i];
    g.advance = p.xadvance * unit;
    g.offsetMin = {p.xoff * unit, -p.yoff2 * unit};
    g.offsetMax = {p.xoff2 * unit, -p.yoff * unit};
    // Atlas row 0 is the top, and texture v runs up from the last row: v = 1 - y / size.
    g.uvMin = {p.x0 / float(kAtlasSize), 1.0f - p.y1 / float(kAtlasSize)};
    g.uvMax = {p.x1 / float(kAtlasSize), 1.0f - p.y0 / float(kAtlasSize)};
  }
  font->atlas_->MarkChanged();
  return font;
}

std::shared_ptr<Font> Font::Default() {
  std::lock_guard<std::mutex> lock(defaultMutex);
  DefaultState& s = State();
  if (!s.tried || s.loadedFrom != DefaultPathRef()) {
    s.tried = true;
    s.loadedFrom = DefaultPathRef();
    std::shared_ptr<Font> loaded = Load(s.loadedFrom);
    if (loaded != s.font) InterfaceWrites::Note();
    s.font = std::move(loaded);
    peekedDefault.store(s.font.get(), std::memory_order_relaxed);
    peekable.store(true, std::memory_order_release);
  }
  return s.font;
}

bool Font::PeekDefault(const Font*& font) {
  if (!peekable.load(std::memory_order_acquire)) return false;
  font = peekedDefault.load(std::memory_order_relaxed);
  return true;
}

void Font::SetDefaultPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(defaultMutex);
  std::string& current = DefaultPathRef();
  const std::string next = path.empty() ? std::string(kDefaultPath) : path;
  if (next == current) return;
  current = next;
  if (State().tried && next != State().loadedFrom) {
    peekable.store(false, std::memory_order_release);
    InterfaceWrites::Note();   // texts without a font of their own change on the next Default()
  } else if (State().tried) {
    peekable.store(true, std::memory_order_release);   // back to the path that was loaded
  }
}

const std::string& Font::DefaultPath() { return DefaultPathRef(); }

const Font::Glyph& Font::GlyphFor(uint32_t cp) const {
  if (cp < kFirst || cp >= kFirst + kCount) cp = '?';
  return glyphs_[cp - kFirst];
}

void Font::Layout(std::string_view utf8, TextAlignment alignment, TextLayout& out) const {
  out.quads.clear();
  out.width = 0;
  out.lines = 0;
  std::vector<std::pair<size_t, float>> lineEnds;   // (quad count at end of line, line width)
  float pen = 0;
  int line = 0;
  size_t i = 0;
  auto endLine = [&] {
    lineEnds.emplace_back(out.quads.size(), pen);
    out.width = std::max(out.width, pen);
    pen = 0;
    ++line;
  };
  while (i < utf8.size()) {
    uint32_t cp = NextCodepoint(utf8, i);
    if (cp == '\n') {
      endLine();
      continue;
    }
    if (cp == '\r') continue;
    const Glyph& g = GlyphFor(cp);
    float baseline = -ascent_ - line;
    if (g.offsetMax.x > g.offsetMin.x && cp != ' ')
      out.quads.push_back({{pen + g.offsetMin.x, baseline + g.offsetMin.y},
                           {pen + g.offsetMax.x, baseline + g.offsetMax.y}, g.uvMin, g.uvMax});
    pen += g.advance;
  }
  endLine();
  out.lines = line;
  if (alignment == TextAlignment::Left) return;
  size_t start = 0;
  for (auto [end, width] : lineEnds) {
    float shift = out.width - width;
    if (alignment == TextAlignment::Center) shift *= 0.5f;
    for (size_t q = start; q < end; ++q) {
      out.quads[q].min.x += shift;
      out.quads[q].max.x += shift;
    }
    start = end;
  }
}

std::string Font::Wrap(std::string_view utf8, float maxWidth) const {
  auto widthOf = [&](std::string_view word) {
    float w = 0;
    for (size_t i = 0; i < word.size();) w += GlyphFor(NextCodepoint(word, i)).advance;
    return w;
  };
  const float space = GlyphFor(' ').advance;
  std::string out;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    float line = 0;
    bool first = true;
    size_t i = 0;
    while (i < paragraph.size()) {
      size_t j = paragraph.find(' ', i);
      std::string_view word = paragraph.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i);
      float w = widthOf(word);
      if (!first && line + space + w > maxWidth) {
        out += '\n';
        line = 0;
        first = true;
      }
      if (!first) {
        out += ' ';
        line += space;
      }
      out += word;
      line += w;
      first = false;
      if (j == std::string_view::npos) break;
      i = j + 1;
    }
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

float Font::MeasureWidth(std::string_view utf8) const {
  TextLayout layout;
  Layout(utf8, TextAlignment::Left, layout);
  return layout.width;
}

}  // namespace platform
