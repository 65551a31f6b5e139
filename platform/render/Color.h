// Color: linear RGBA, each channel 0..1. Used by materials, sprites, texts, particles and widgets.
#pragma once

#include <glm/glm.hpp>

namespace platform {

// Holds four floats and converts to and from glm::vec4 implicitly, so colours pass straight into
// vector code. Nothing here clamps: products, blends and constructor values keep whatever range
// they are given.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  glm::vec4 vec4() const { return {r, g, b, a}; }
  operator glm::vec4() const { return vec4(); }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included, so white leaves a colour unchanged.
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;

  // t outside 0..1 extrapolates beyond the two colours.
  static Color Lerp(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  // From 0xRRGGBB (opaque).
  static constexpr Color Hex(unsigned rgb) {
    // Bytes are scaled straight to 0..1 with no gamma conversion: 0xFF8000 gives 1, about 0.502
    // and 0. Bits above the lowest 24 are ignored.
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }
};

}  // namespace platform
