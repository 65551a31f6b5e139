// PngWriter: saves RGBA8 pixels (top row first) as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class PngWriter {
 public:
  // False and one error line naming the file when it cannot be written.
  static bool Write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace platform
