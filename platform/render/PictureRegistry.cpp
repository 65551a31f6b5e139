// The built-in icons are painted into 128 x 128 textures with signed-distance shapes and one pixel
// of anti-aliasing. Each family (planes, drones, items, progress rewards, interface) has its own
// painter; the variants differ in colour and details so the icons can be told apart.
#include "platform/render/PictureRegistry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace platform {

namespace {

// Side in pixels of a built-in picture. Shapes are given in 0..1 and scaled by the texture's
// width, so their layout does not depend on this number.
constexpr int kSize = 128;

// Draws shapes over what the texture already holds, so the order of calls is the stacking order.
// Each shape becomes a signed-distance function with bounds and goes through Fill. The texture is
// borrowed and must outlive the painter.
class Painter {
 public:
  explicit Painter(Texture& texture) : tex_(&texture) {}
  using Sdf = std::function<float(float, float)>;   // distance in pixels, < 0 inside

  // Paints where the shape lies; `bounds` (x0, y0, x1, y1 in 0..1) limits the pixels looked at.
  void Fill(const Sdf& sdf, const Color& c, glm::vec4 bounds = {0, 0, 1, 1}) {
    const int n = tex_->width();
    // Two extra pixels on each side leave room for the soft edge, and the clamp keeps the loop
    // inside the texture. A circle at 0.5 with radius 0.18 on 128 pixels visits columns 38 to 88.
    const int x0 = std::max(0, int(bounds.x * n) - 2), y0 = std::max(0, int(bounds.y * n) - 2);
    const int x1 = std::min(n, int(bounds.z * n) + 2), y1 = std::min(n, int(bounds.w * n) + 2);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        float d = sdf(x + 0.5f, y + 0.5f);
        // Measured at the pixel's centre: half a pixel inside or deeper is full cover, on the
        // outline is 0.5, half a pixel outside is none.
        float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (cover <= 0) continue;
        Color dst = tex_->GetPixel(x, y);
        float a = c.a * cover;
        // Blends the new colour over the old one with alpha kept separate, hence the division by
        // outA. White at half cover on a clear pixel stays white with alpha 0.5 instead of turning
        // grey.
        float outA = a + dst.a * (1 - a);
        Color out = outA > 0 ? Color((c.r * a + dst.r * dst.a * (1 - a)) / outA, (c.g * a + dst.g * dst.a * (1 - a)) / outA,
                                     (c.b * a + dst.b * dst.a * (1 - a)) / outA, outA)
                             : Color::Clear();
        tex_->SetPixel(x, y, out);
      }
  }
  // Shapes in a 0..1 square (y down, as on paper), scaled to the texture.
  void Circle(float cx, float cy, float r, const Color& c) {
    float s = float(tex_->width());
    Fill([=](float x, float y) { return std::hypot(x - cx * s, y - cy * s) - r * s; }, c,
         {cx - r, cy - r, cx + r, cy + r});
  }
  // The width is the full thickness, centred on r: r 0.18 with width 0.07 covers 0.145 to 0.215.
  void Ring(float cx, float cy, float r, float width, const Color& c) {
    float s = float(tex_->width());
    float o = r + width;
    Fill([=](float x, float y) { return std::abs(std::hypot(x - cx * s, y - cy * s) - r * s) - width * s * 0.5f; }, c,
         {cx - o, cy - o, cx + o, cy + o});
  }
  // Takes half sizes, and the corner radius lies within them, so it should not exceed the smaller
  // one. When all three are equal the box becomes a circle. As y points down, a positive angle
  // turns it clockwise.
  void Box(float cx, float cy, float hw, float hh, float radius, const Color& c, float angleDeg = 0) {
    float s = float(tex_->width());
    float ca = std::cos(angleDeg * 3.14159265f / 180), sa = std::sin(angleDeg * 3.14159265f / 180);
    Fill([=](float x, float y) {
      float dx = x - cx * s, dy = y - cy * s;
      // Turns the pixel back into the box's own axes and measures against the box shrunk by the
      // radius; taking the radius off again at the end rounds the corners.
      float rx = std::abs(dx * ca + dy * sa) - (hw - radius) * s, ry = std::abs(-dx * sa + dy * ca) - (hh - radius) * s;
      float outside = std::hypot(std::max(rx, 0.0f), std::max(ry, 0.0f));
      return outside + std::min(std::max(rx, ry), 0.0f) - radius * s;
    }, c, {cx - std::hypot(hw, hh), cy - std::hypot(hw, hh), cx + std::hypot(hw, hh), cy + std::hypot(hw, hh)});
  }
  // Works for concave outlines too, such as the star and the arrow. The points are taken by value
  // because they are scaled to pixels in place, after the bounds have been read in 0..1.
  void Polygon(std::vector<glm::vec2> points, const Color& c) {
    float s = float(tex_->width());
    glm::vec2 lo(1), hi(0);
    for (const auto& p : points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    for (auto& p : points) p *= s;
    Fill([points](float x, float y) {
      float d = 1e9f;
      bool inside = false;
      // Starting j at the last point closes the outline, so callers do not repeat the first one.
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        glm::vec2 a = points[j], b = points[i], p(x, y);
        glm::vec2 e = b - a, w = p - a;
        // Nearest place on the edge, held between its ends. The small floor avoids dividing by
        // zero when two points coincide.
        float t = std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
        d = std::min(d, glm::length(w - e * t));
        // Each edge crossed to the right of the pixel flips the result, so an odd count means
        // inside. The first test skips horizontal edges, which keeps the division by b.y - a.y
        // valid.
        if (((a.y > y) != (b.y > y)) && (x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)) inside = !inside;
      }
      return inside ? -d : d;
    }, c, {lo.x, lo.y, hi.x, hi.y});
  }
  // Alternates outer corners at r with inner ones at 0.45 r, starting straight up. Five points
  // give 10 corners, 36 degrees apart.
  void Star(float cx, float cy, float r, const Color& c, int points = 5) {
    std::vector<glm::vec2> p;
    for (int i = 0; i < points * 2; ++i) {
      float a = -3.14159265f / 2 + i * 3.14159265f / points;
      float rr = (i % 2 == 0) ? r : r * 0.45f;
      p.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    Polygon(p, c);
  }

 private:
  Texture* tex_;
};

Color Darker(const Color& c, float k = 0.6f) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Four levels share a colour: 0 to 3 take the first, 12 to 15 the last, and higher levels stay on
// the last.
Color EraColor(int level) {
  static const Color eras[] = {Color::Hex(0xB5803A), Color::Hex(0x5E8C3A), Color::Hex(0x8A96A3), Color::Hex(0x36C6E8)};
  return eras[std::clamp(level / 4, 0, 3)];
}

// The group of four picks colour and wing shape; the place within the group shifts the wings
// slightly and sets the number of dots. Level 6 is era 1 with a shift of 0.04 and three dots.
void PaintPlane(int level, Texture& t) {
  Painter p(t);
  Color body = EraColor(level), dark = Darker(body);
  int era = std::clamp(level / 4, 0, 3);
  float v = (level % 4) * 0.02f;
  // Goes first so that the faint disc lies behind the plane.
  p.Circle(0.5f, 0.5f, 0.47f, Color(1, 1, 1, 0.18f));
  if (era <= 1) {
    // Straight wings (two for the earliest models), propeller at the nose.
    p.Box(0.5f, 0.42f + v, 0.42f, 0.06f, 0.03f, body);
    if (era == 0) p.Box(0.5f, 0.30f + v, 0.38f, 0.05f, 0.03f, dark);
    p.Box(0.5f, 0.5f, 0.07f, 0.34f, 0.06f, dark);
    p.Box(0.5f, 0.82f, 0.18f, 0.04f, 0.02f, body);
    p.Box(0.5f, 0.14f, 0.16f, 0.025f, 0.01f, Color::Hex(0x333333));
  } else {
    // Swept wings; the future models get a glowing canopy.
    p.Polygon({{0.5f, 0.12f}, {0.92f - v, 0.62f}, {0.9f - v, 0.7f}, {0.5f, 0.55f}, {0.1f + v, 0.7f}, {0.08f + v, 0.62f}}, body);
    p.Polygon({{0.5f, 0.6f}, {0.7f, 0.88f}, {0.3f, 0.88f}}, dark);
    p.Box(0.5f, 0.5f, 0.06f, 0.36f, 0.06f, dark);
    p.Circle(0.5f, 0.33f, 0.05f, era == 3 ? Color::Hex(0xFFF27A) : Color::Hex(0x9FD8FF));
  }
  for (int i = 0; i <= level % 4; ++i) p.Circle(0.2f + i * 0.06f, 0.9f, 0.02f, Color::White());
}

void PaintDrone(int level, Texture& t) {
  Painter p(t);
  static const Color tint[] = {Color::Hex(0x9AA5B1), Color::Hex(0x4CAF50), Color::Hex(0x2196F3),
                               Color::Hex(0x9C27B0), Color::Hex(0xFF9800), Color::Hex(0xF44336)};
  Color c = tint[std::clamp(level, 0, 5)];
  // One pass per rotor: an arm, then the rotor ring. The body is painted after the loop and covers
  // the inner ends of the arms.
  for (auto [x, y] : {std::pair{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
    // The arm is centred midway between rotor and body, 0.375 for a rotor at 0.25. Rotors with x
    // equal to y lie on the falling diagonal, hence 45 degrees.
    p.Box((x + 0.5f) / 2, (y + 0.5f) / 2, 0.16f, 0.03f, 0.02f, Darker(c), x == y ? 45 : -45);
    p.Ring(x, y, 0.14f, 0.04f, Darker(c));
  }
  p.Circle(0.5f, 0.5f, 0.18f, c);
  p.Circle(0.5f, 0.5f, 0.07f, Color::White());
}

// A coloured disc with a darker rim and a white symbol. Symbols repeat after eight, so shape 8
// shows the same circle as shape 0 and only the colour tells them apart.
void PaintBadge(const Color& c, int shape, Texture& t) {
  Painter p(t);
  p.Circle(0.5f, 0.5f, 0.46f, Darker(c, 0.5f));
  p.Circle(0.5f, 0.5f, 0.40f, c);
  Color w = Color::White();
  switch (shape % 8) {
    case 0: p.Circle(0.5f, 0.5f, 0.18f, w); break;
    case 1: p.Box(0.5f, 0.5f, 0.2f, 0.14f, 0.05f, w); break;
    case 2: p.Star(0.5f, 0.52f, 0.24f, w); break;
    case 3: p.Polygon({{0.5f, 0.25f}, {0.75f, 0.72f}, {0.25f, 0.72f}}, w); break;
    case 4: p.Ring(0.5f, 0.5f, 0.18f, 0.07f, w); break;
    case 5: p.Box(0.5f, 0.5f, 0.2f, 0.2f, 0.02f, w, 45); break;
    case 6: p.Box(0.38f, 0.5f, 0.1f, 0.1f, 0.1f, w); p.Box(0.62f, 0.5f, 0.1f, 0.1f, 0.1f, w); break;
    default: p.Box(0.5f, 0.5f, 0.24f, 0.07f, 0.03f, w); p.Box(0.5f, 0.5f, 0.07f, 0.24f, 0.03f, w); break;
  }
}

// Picks the drawing by the name without its folder. A name that matches no branch is painted as
// the full white square.
void PaintInterface(const std::string& kind, Texture& t) {
  Painter p(t);
  Color w = Color::White();
  if (kind == "Cash") {
    p.Circle(0.5f, 0.5f, 0.44f, Color::Hex(0xC99700));
    p.Circle(0.5f, 0.5f, 0.36f, Color::Hex(0xFFD23F));
    p.Box(0.5f, 0.5f, 0.05f, 0.22f, 0.02f, Color::Hex(0xC99700));
  } else if (kind == "Star") {
    p.Star(0.5f, 0.54f, 0.46f, Color::Hex(0xFFC107));
  } else if (kind == "Battery") {
    p.Box(0.5f, 0.55f, 0.22f, 0.36f, 0.05f, Color::Hex(0x2E7D32));
    p.Box(0.5f, 0.15f, 0.1f, 0.05f, 0.02f, Color::Hex(0x2E7D32));
    p.Box(0.5f, 0.62f, 0.15f, 0.24f, 0.03f, Color::Hex(0x76FF03));
  } else if (kind == "Lock") {
    p.Ring(0.5f, 0.38f, 0.17f, 0.07f, Color::Hex(0x607D8B));
    p.Box(0.5f, 0.64f, 0.28f, 0.22f, 0.05f, Color::Hex(0x90A4AE));
  } else if (kind == "Ad") {
    p.Box(0.5f, 0.5f, 0.44f, 0.32f, 0.08f, Color::Hex(0x7E57C2));
    p.Polygon({{0.4f, 0.32f}, {0.68f, 0.5f}, {0.4f, 0.68f}}, w);
  } else if (kind == "Settings") {
    // Each bar sticks out on both sides, so four bars 45 degrees apart make eight teeth; the discs
    // then cover the middle.
    for (int i = 0; i < 4; ++i) p.Box(0.5f, 0.5f, 0.44f, 0.09f, 0.03f, Color::Hex(0x78909C), i * 45.0f);
    p.Circle(0.5f, 0.5f, 0.3f, Color::Hex(0x78909C));
    p.Circle(0.5f, 0.5f, 0.12f, w);
  } else if (kind == "Sound" || kind == "Music" || kind == "Vibrate") {
    p.Circle(0.5f, 0.5f, 0.46f, Color::Hex(0x1E88E5));
    if (kind == "Sound") {
      p.Polygon({{0.25f, 0.4f}, {0.4f, 0.4f}, {0.58f, 0.24f}, {0.58f, 0.76f}, {0.4f, 0.6f}, {0.25f, 0.6f}}, w);
      p.Ring(0.55f, 0.5f, 0.2f, 0.05f, w);
    } else if (kind == "Music") {
      p.Circle(0.38f, 0.7f, 0.1f, w);
      p.Box(0.46f, 0.45f, 0.03f, 0.25f, 0.0f, w);
      p.Box(0.56f, 0.24f, 0.12f, 0.04f, 0.01f, w, -15);
    } else {
      p.Box(0.5f, 0.5f, 0.15f, 0.27f, 0.05f, w);
      // Repeats the background blue to hollow out the white box, leaving a frame.
      p.Box(0.5f, 0.5f, 0.1f, 0.2f, 0.02f, Color::Hex(0x1E88E5));
    }
  } else if (kind == "Home") {
    p.Polygon({{0.5f, 0.15f}, {0.88f, 0.5f}, {0.12f, 0.5f}}, w);
    p.Box(0.5f, 0.68f, 0.28f, 0.2f, 0.02f, w);
  } else if (kind == "Inventory") {
    p.Box(0.5f, 0.55f, 0.38f, 0.3f, 0.06f, Color::Hex(0x8D6E63));
    p.Box(0.5f, 0.35f, 0.38f, 0.06f, 0.02f, Color::Hex(0x5D4037));
  } else if (kind == "Leaderboard" || kind == "Trophy") {
    // Both names give the same picture.
    p.Box(0.5f, 0.35f, 0.26f, 0.22f, 0.12f, Color::Hex(0xFFC107));
    p.Box(0.5f, 0.66f, 0.06f, 0.12f, 0.01f, Color::Hex(0xFFA000));
    p.Box(0.5f, 0.82f, 0.2f, 0.06f, 0.02f, Color::Hex(0xFFA000));
  } else if (kind == "Close") {
    p.Box(0.5f, 0.5f, 0.4f, 0.08f, 0.04f, Color::Hex(0xE53935), 45);
    p.Box(0.5f, 0.5f, 0.4f, 0.08f, 0.04f, Color::Hex(0xE53935), -45);
  } else if (kind == "Check") {
    p.Box(0.38f, 0.6f, 0.18f, 0.07f, 0.03f, Color::Hex(0x43A047), 45);
    p.Box(0.6f, 0.48f, 0.3f, 0.07f, 0.03f, Color::Hex(0x43A047), -50);
  } else if (kind == "Arrow") {
    p.Polygon({{0.2f, 0.4f}, {0.55f, 0.4f}, {0.55f, 0.2f}, {0.88f, 0.5f}, {0.55f, 0.8f}, {0.55f, 0.6f}, {0.2f, 0.6f}}, w);
  } else if (kind == "Gift" || kind == "MysteryBox") {
    Color c = kind == "Gift" ? Color::Hex(0xE91E63) : Color::Hex(0x673AB7);
    p.Box(0.5f, 0.6f, 0.36f, 0.3f, 0.04f, c);
    p.Box(0.5f, 0.3f, 0.42f, 0.08f, 0.03f, Darker(c));
    p.Box(0.5f, 0.58f, 0.07f, 0.32f, 0.0f, Color::Hex(0xFFEB3B));
    if (kind == "MysteryBox") p.Circle(0.5f, 0.62f, 0.1f, w);
  } else if (kind == "Circle") {
    p.Circle(0.5f, 0.5f, 0.5f, w);
  } else if (kind == "RoundedPanel") {
    p.Box(0.5f, 0.5f, 0.5f, 0.5f, 0.12f, w);
  } else {
    // With radius 0 even the outermost pixel centres lie half a pixel inside, so the square is
    // opaque right to its edges.
    p.Box(0.5f, 0.5f, 0.5f, 0.5f, 0, w);   // "White"
  }
}

// The name table is filled at once (cheap). A built-in picture's sprite is made the first time it
// is asked for, with a texture of its size whose pixels are painted the first time they are
// touched (drawn, read): start-up and the data check, which only look names up, paint nothing, and
// neither does a headless session, whose screens put pictures on images that nothing draws.
struct Registry {
  struct Entry {
    std::shared_ptr<Sprite> sprite;  // made on first Get, or registered
    Texture::Painter paint;          // a built-in picture's painter (empty for registered ones)
  };
  // Taken by the PictureRegistry functions, not by the methods here, which expect it to be held.
  // It is not recursive, so locking it again inside them would deadlock.
  std::mutex mutex;
  // A std::map leaves its entries in place when others are inserted, which the pointers in byName
  // rely on.
  std::map<std::string, Entry, std::less<>> pictures;   // in name order (Names, PaintNext)
  // The same entries by name, for the look-ups screens make as they fill (keys view the map's own
  // names; entries are never removed).
  std::unordered_map<std::string_view, std::pair<const std::string, Entry>*> byName;
  bool built = false;

  // Adds an entry or replaces the one of that name. Replacing keeps the map's own key and address,
  // so the view and pointer in byName stay valid.
  void Put(const std::string& name, Entry entry) {
    auto it = pictures.insert_or_assign(name, std::move(entry)).first;
    byName[std::string_view(it->first)] = &*it;
  }
  // Looks up by view, without building a string; an unknown name gives nullptr.
  std::pair<const std::string, Entry>* Find(std::string_view name) {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
  }
  void Add(const std::string& name, Texture::Painter paint) { Put(name, Entry{nullptr, std::move(paint)}); }
  // Enters the 62 built-in names with their painters, once. Nothing is painted here.
  void BuildIfNeeded() {
    if (built) return;
    built = true;
    // The index is captured by value because the painter runs long after the loop has ended.
    for (int i = 0; i < 16; ++i) Add("Icons/Plane_" + std::to_string(i), [i](Texture& t) { PaintPlane(i, t); });
    for (int i = 0; i < 6; ++i) Add("Icons/Drone_" + std::to_string(i), [i](Texture& t) { PaintDrone(i, t); });
    const char* items[] = {"AviatorHelmet", "BomberJacket", "BrassCompass", "FlightGoggles", "GSuit", "JetHelmet",
                           "LeatherCap", "OxygenMask", "PilotGloves", "RadioHeadset", "SilkScarf", "VisorHUD"};
    int k = 0;
    for (const char* item : items) {
      // Twelve items, so k / 11 runs from exactly 0 to 1 and each gets its own shade.
      Color c = Color::Lerp(Color::Hex(0x8D6E63), Color::Hex(0x26C6DA), k / 11.0f);
      Add(std::string("Icons/Item_") + item, [c, k](Texture& t) { PaintBadge(c, k, t); });
      ++k;
    }
    const char* progress[] = {"DoubleShoot", "TripleShoot", "Drone", "SuperPower", "ShowFireShotBtn", "ShowFusionBtn",
                              "ShowOfferDrone"};
    k = 0;
    for (const char* item : progress) {
      Color c = Color::Lerp(Color::Hex(0xFF7043), Color::Hex(0xAB47BC), k / 6.0f);
      // Starts at symbol 2, the star; the seventh picture has shape 8 and wraps round to the
      // circle.
      Add(std::string("Icons/Progress_") + item, [c, k](Texture& t) { PaintBadge(c, k + 2, t); });
      ++k;
    }
    // The painters keep only the pointer, which stays valid because string literals live as long
    // as the program.
    for (const char* ui : {"Cash", "Star", "Battery", "Lock", "Ad", "Settings", "Sound", "Music", "Vibrate", "Home",
                           "Inventory", "Leaderboard", "Trophy", "Close", "Check", "Arrow", "Gift", "MysteryBox"})
      Add(std::string("Icons/") + ui, [ui](Texture& t) { PaintInterface(ui, t); });
    for (const char* ui : {"White", "Circle", "RoundedPanel"})
      Add(std::string("UI/") + ui, [ui](Texture& t) { PaintInterface(ui, t); });
  }

  // The entry's sprite, made (not painted) if it is a built-in one asked for the first time.
  const std::shared_ptr<Sprite>& SpriteOf(const std::string& name, Entry& entry) {
    // An entry with neither sprite nor painter falls through and yields a null sprite.
    if (!entry.sprite && entry.paint) {
      // The painter is copied, not moved: Has, Names and PaintNext still look at the entry's own.
      auto texture = std::make_shared<Texture>(kSize, kSize, entry.paint);
      texture->name = name;
      texture->repeat = false;
      entry.sprite = Sprite::FromTexture(std::move(texture), name);
    }
    return entry.sprite;
  }
  // A sprite without a texture counts as painted; otherwise PaintNext would pick it again on each
  // call and never report the end.
  static bool Painted(const Entry& e) { return e.sprite && (!e.sprite->texture || e.sprite->texture->painted()); }
};

// Created on first use, which C++ makes safe between threads, so other static objects can ask for
// pictures during start-up.
Registry& Instance() {
  static Registry r;
  return r;
}

}  // namespace

// Returns nullptr for an unknown name. A built-in sprite is created under the lock, so two threads
// asking at once get the same one.
std::shared_ptr<Sprite> PictureRegistry::Get(std::string_view name) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.BuildIfNeeded();
  auto* it = r.Find(name);
  if (!it) return nullptr;
  return r.SpriteOf(it->first, it->second);
}

// True for a built-in picture before its sprite exists; false for a name registered with a null
// sprite.
bool PictureRegistry::Has(std::string_view name) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.BuildIfNeeded();
  auto* it = r.Find(name);
  return it && (it->second.sprite || it->second.paint);
}

// Only looks: a picture whose sprite has not been made yet is reported as unpainted and stays that
// way.
bool PictureRegistry::IsPainted(std::string_view name) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.BuildIfNeeded();
  auto* it = r.Find(name);
  return it && Registry::Painted(it->second);
}

// Paints at most one picture per call, the first unpainted one in name order, and returns false
// once none is left, so a caller can spread the work. The lock is held while painting, so other
// look-ups wait.
bool PictureRegistry::PaintNext() {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.BuildIfNeeded();
  for (auto& [name, entry] : r.pictures) {
    // Registered pictures have no painter and are passed over.
    if (!entry.paint || Registry::Painted(entry)) continue;
    const std::shared_ptr<Sprite>& sprite = r.SpriteOf(name, entry);
    if (sprite->texture) sprite->texture->pixels();  // paints it
    return true;
  }
  return false;
}

// Replaces a picture of the same name, built-in or not. Sprites handed out earlier are not changed
// and stay with their holders.
void PictureRegistry::Register(const std::string& name, std::shared_ptr<Sprite> sprite) {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  // Must come before Put: filling the table afterwards would overwrite a registered picture that
  // uses a built-in name.
  r.BuildIfNeeded();
  // Changes the caller's own sprite, and only when it has no name yet.
  if (sprite && sprite->name.empty()) sprite->name = name;
  r.Put(name, Registry::Entry{std::move(sprite), nullptr});
}

// Sorted as text, so "Icons/Plane_10" comes before "Icons/Plane_2". Names registered with a null
// sprite are left out.
std::vector<std::string> PictureRegistry::Names() {
  Registry& r = Instance();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.BuildIfNeeded();
  std::vector<std::string> names;
  for (const auto& [n, e] : r.pictures)
    if (e.sprite || e.paint) names.push_back(n);
  return names;
}

// Painted once, on the first call, and shared by its users, so an edit would show in all of them.
// It is not in the name table and does not take the registry's lock.
std::shared_ptr<Texture> PictureRegistry::SoftDot() {
  static std::shared_ptr<Texture> dot = [] {
    auto t = std::make_shared<Texture>(32, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Distance from the centre as a fraction of the 16-pixel radius: near 0 in the middle, 1
        // at the rim and above it in the corners, which the clamp makes fully clear.
        float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
        float a = std::clamp(1 - d, 0.0f, 1.0f);
        // Smooths the linear fade so that it flattens out at both ends: 0.5 stays 0.5, while 0.25
        // drops to about 0.16.
        t->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
      }
    t->repeat = false;
    t->name = "SoftDot";
    t->MarkChanged();
    return t;
  }();
  return dot;
}

// Free functions that forward to the registry, taking its lock and filling the name table if
// needed.
bool HasPicture(std::string_view name) { return PictureRegistry::Has(name); }
std::vector<std::string> PictureNames() { return PictureRegistry::Names(); }

}  // namespace platform
