// Fonts are baked with stb_truetype's packer into one Alpha8 atlas per font. The atlas rows are
// stored top row first, as stb writes them; uploads use an unpack alignment of 1 since its rows
// are single bytes wide.
#include "platform/render/Font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

// Opens the file (false: it cannot be opened) and reads what it holds into `data` with plain
// reads sized by the file: a byte-by-byte stream copy of a font costs more than baking it. A
// file that cannot be read (a folder, a read error) leaves `data` empty, which no font is.
bool ReadFontFile(const std::string& path, std::vector<unsigned char>& data) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  data.resize(::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096);
  size_t used = 0;
  for (;;) {
    if (used == data.size()) data.resize(data.size() * 2);   // the file grew while being read
    const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) used = 0;
    if (n <= 0) break;
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  data.resize(used);
  return true;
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

namespace {
// What drawing the atlas needs until its pixels are first touched: the font file, which `info`
// reads, and where the packer put each glyph.
struct Unpainted {
  std::vector<unsigned char> file;   // the font file, which `info` reads
  stbtt_fontinfo info{};
  float scale = 0;
  struct Spot {
    int x, y, w, h, glyph;
  };
  std::vector<Spot> spots;
};

// The packer's scale for a font size (a negative size is in em, as stb reads it).
float ScaleOf(const stbtt_fontinfo& info, float size) {
  return size > 0 ? stbtt_ScaleForPixelHeight(&info, size) : stbtt_ScaleForMappingEmToPixels(&info, -size);
}

// The glyph metrics of one packed range, exactly as stb's packer writes them after drawing each
// glyph, without drawing: the spots to draw later are noted instead (the packer's padding taken
// off on the left and top, as it does). One range, no oversampling (as Load packs). False when a
// glyph found no room.
bool PlaceGlyphs(const stbtt_pack_context& pc, const stbtt_fontinfo& info, stbtt_pack_range& range,
                 std::vector<stbrp_rect>& rects, std::vector<Unpainted::Spot>& spots) {
  const float scale = ScaleOf(info, range.font_size);
  bool ok = true;
  int missing = -1;
  for (int j = 0; j < range.num_chars; ++j) {
    stbrp_rect& r = rects[j];
    stbtt_packedchar& bc = range.chardata_for_range[j];
    if (r.was_packed && r.w != 0 && r.h != 0) {
      const int glyph = stbtt_FindGlyphIndex(&info, range.first_unicode_codepoint_in_range + j);
      const auto pad = static_cast<stbrp_coord>(pc.padding);
      r.x += pad;
      r.y += pad;
      r.w -= pad;
      r.h -= pad;
      int advance, lsb, x0, y0, x1, y1;
      stbtt_GetGlyphHMetrics(&info, glyph, &advance, &lsb);
      stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
      spots.push_back({r.x, r.y, r.w, r.h, glyph});
      bc.x0 = static_cast<stbtt_int16>(r.x);
      bc.y0 = static_cast<stbtt_int16>(r.y);
      bc.x1 = static_cast<stbtt_int16>(r.x + r.w);
      bc.y1 = static_cast<stbtt_int16>(r.y + r.h);
      bc.xadvance = scale * advance;
      bc.xoff = static_cast<float>(x0);
      bc.yoff = static_cast<float>(y0);
      bc.xoff2 = static_cast<float>(x0 + r.w);
      bc.yoff2 = static_cast<float>(y0 + r.h);
      if (glyph == 0) missing = j;
    } else if (r.was_packed && r.w == 0 && r.h == 0 && missing >= 0) {
      bc = range.chardata_for_range[missing];
    } else {
      ok = false;
    }
  }
  return ok;
}
}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelHeight) {
  auto unpainted = std::make_shared<Unpainted>();
  std::vector<unsigned char>& data = unpainted->file;
  if (!ReadFontFile(path, data)) {
    Log::Error("[Font] cannot open font file: " + path);
    return nullptr;
  }
  stbtt_fontinfo& info = unpainted->info;
  if (!LooksLikeFont(data) || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    Log::Error("[Font] not a TrueType font: " + path);
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font());

  // Pack now (the glyphs' places and metrics); the pictures are drawn when the atlas is asked for.
  std::vector<stbtt_packedchar> packed(kCount);
  stbtt_pack_context pc;
  if (!stbtt_PackBegin(&pc, nullptr, kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
    Log::Error("[Font] cannot start packing: " + path);
    return nullptr;
  }
  stbtt_PackSetOversampling(&pc, 1, 1);
  stbtt_pack_range range{};
  range.font_size = static_cast<float>(pixelHeight);
  range.first_unicode_codepoint_in_range = kFirst;
  range.num_chars = kCount;
  range.chardata_for_range = packed.data();
  std::vector<stbrp_rect> rects(kCount);
  const int n = stbtt_PackFontRangesGatherRects(&pc, &info, &range, 1, rects.data());
  stbtt_PackFontRangesPackRects(&pc, rects.data(), n);
  const bool ok = PlaceGlyphs(pc, info, range, rects, unpainted->spots);
  stbtt_PackEnd(&pc);
  if (!ok) Log::Warning("[Font] some glyphs did not fit the atlas: " + path);
  unpainted->scale = ScaleOf(info, range.font_size);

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
  font->atlas_ = std::make_shared<Texture>(
      kAtlasSize, kAtlasSize,
      [unpainted](Texture& atlas) {
        unsigned char* pixels = atlas.pixels().data();
        for (const Unpainted::Spot& s : unpainted->spots)
          stbtt_MakeGlyphBitmapSubpixel(&unpainted->info, pixels + s.x + s.y * kAtlasSize, s.w, s.h, kAtlasSize,
                                        unpainted->scale, unpainted->scale, 0, 0, s.glyph);
      },
      Texture::Format::Alpha8);
  font->atlas_->name = path;
  font->atlas_->repeat = false;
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
