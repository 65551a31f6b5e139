// Material: how a surface is drawn: a colour, an optional texture with tiling and offset, and named
// float properties. The built-in shader reads:
//   "_FillAmount"  0..1, default 1: only the part of the surface whose texture v is below it is drawn
//                   (gauges and filling bars on the road)
// Other names are kept for the game's own use (read back with GetFloat).
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace platform {

class Material {
 public:
  Material() = default;
  explicit Material(Color c) : color(c) {}

  std::string name;
  Color color = Color::White();
  std::shared_ptr<Texture> mainTexture;             // none: plain colour
  glm::vec2 mainTextureScale{1, 1};                 // tiling
  glm::vec2 mainTextureOffset{0, 0};                // offset (animated to scroll surfaces)
  bool lit = true;                                  // false: colour as is, no light
  bool transparent = false;                         // blended and drawn after opaque surfaces
  int renderQueue = 0;                              // among transparent ones: lower first

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  // The property's value, or `fallback` when it was never set.
  float GetFloat(const std::string& property, float fallback = 0) const;
  bool HasProperty(const std::string& property) const { return floats_.count(property) != 0; }
  const std::map<std::string, float>& floats() const { return floats_; }

  // A fresh copy (a copied renderer takes copies of its materials before it first changes them,
  // so one object's colour change does not reach its siblings).
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
  bool blended() const { return transparent || color.a < 0.999f; }

 private:
  std::map<std::string, float> floats_;
};

}  // namespace platform
