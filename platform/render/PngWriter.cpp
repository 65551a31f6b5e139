// The one place where stb_image_write's implementation is compiled.
#include "platform/render/PngWriter.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/log/Log.h"

namespace platform {

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // The product is taken in size_t, since int could overflow for a large picture; 2 x 2 pixels
  // need 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * height * 4) {
    Log::Error("[Screenshot] no picture to write to " + path);
    return false;
  }
  // The last argument is the step between rows in bytes: rows lie packed, without padding.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    Log::Error("[Screenshot] cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace platform
