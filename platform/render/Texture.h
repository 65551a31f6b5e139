// Texture: a picture kept in memory (RGBA8, or one alpha channel for font atlases). Back-ends upload
// it on first use and again whenever its version changes. Row 0 is the top row of the picture.
// A texture made with a painter has its size at once but no pixels until they are first touched
// (pixels(), GetPixel, SetPixel, Fill): then they are made and the painter runs, once. A picture
// that is only put on a widget and never drawn (headless) costs no pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace platform {

class Texture {
 public:
  enum class Format { Rgba8, Alpha8 };
  using Painter = std::function<void(Texture&)>;
  Texture(int width, int height, Format format = Format::Rgba8);
  // Pixels made and painted on first touch (transparent before `paint` draws on them).
  Texture(int width, int height, Painter paint, Format format = Format::Rgba8);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int channels() const { return format_ == Format::Rgba8 ? 4 : 1; }
  std::vector<uint8_t>& pixels() { return Painted(); }
  const std::vector<uint8_t>& pixels() const { return Painted(); }
  // Whether the pixels exist (always, except for a painter's texture not yet touched).
  bool painted() const { return !paint_; }

  // Pixel access (x right, y down from the top row); out-of-range reads are transparent, writes ignored.
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& c);

  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  void MarkChanged() { ++version_; }
  // Bilinear filtering (true) or nearest (false). Default true.
  bool filter = true;
  // Repeat outside 0..1 (true, for tiled road surfaces) or clamp. Default true.
  bool repeat = true;
  std::string name;

  // A 1 x 1 white texture, shared.
  static std::shared_ptr<Texture> White();

 private:
  std::vector<uint8_t>& Painted() const;

  int width_, height_;
  Format format_;
  mutable std::vector<uint8_t> pixels_;
  mutable Painter paint_;  // until the pixels are first touched
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace platform
