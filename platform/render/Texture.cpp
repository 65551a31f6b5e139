/*
 * Stores pixels as one byte per channel and makes them either at construction or, when a painter
 * is given, on the first access that needs them. Reads and writes go through Painted(), which runs
 * a waiting painter once. Fill raises the version that makes back-ends upload again, while
 * SetPixel does not, so code that sets single pixels of a texture already drawn has to call
 * MarkChanged afterwards.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::atomic<uint64_t> nextTextureId{1};
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5, then 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), id_(nextTextureId++) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
}

Texture::Texture(int width, int height, Painter paint, Format format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), id_(nextTextureId++) {
  if (paint)
    paint_ = std::move(paint);
  else
    pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
}

std::vector<uint8_t>& Texture::Painted() const {
  if (paint_) {
    // Taken out first: the painter draws through SetPixel, which must find the pixels made.
    Painter paint = std::move(paint_);
    paint_ = nullptr;
    pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
    // Painted() is const so that reads can trigger painting too, but the painter needs a writable
    // texture, hence the cast.
    paint(const_cast<Texture&>(*this));
  }
  return pixels_;
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Painted();
  size_t i = (static_cast<size_t>(y) * width_ + x) * channels();
  if (format_ == Format::Alpha8) {
    pixels_[i] = ToByte(c.a);
    return;
  }
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  Painted();
  size_t i = (static_cast<size_t>(y) * width_ + x) * channels();
  // Alpha is the one stored channel, so the colour reads back as white whatever was written.
  if (format_ == Format::Alpha8) return {1, 1, 1, pixels_[i] / 255.0f};
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::Fill(const Color& c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, c);
  MarkChanged();
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1);
    t->Fill(Color::White());
    t->name = "White";
    return t;
  }();
  return white;
}

}  // namespace platform
