// PictureRegistry: the game's pictures by name ("Icons/Plane_3", "Icons/Cash"...). The game
// ships no image files: the built-in pictures are simple vector icons, each painted once, the first
// time its pixels are needed (drawn or read; looking a name up with Has or Names, or getting the
// sprite and putting it on a widget, paints nothing), and the scenes may register more (a plane
// model drawn to a texture, say). A window paints all of them in its first frames (see
// ContentWarmup), so a long session does not grow as it meets new pictures. Names are the ones the designer data uses; the data validator checks them with
// HasPicture. Process-wide; main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform {

class PictureRegistry {
 public:
  // The picture, or nullptr (no error line: callers decide whether a missing one matters).
  static std::shared_ptr<Sprite> Get(std::string_view name);
  static bool Has(std::string_view name);
  // Whether the picture's pixels exist already (painted, or registered); false for unknown names.
  static bool IsPainted(std::string_view name);
  // Paints one built-in picture not painted yet; false when there is none left (nothing done).
  static bool PaintNext();
  // Adds or replaces a picture.
  static void Register(const std::string& name, std::shared_ptr<Sprite> sprite);
  // Every name, sorted.
  static std::vector<std::string> Names();
  // A round soft-edged dot (particles).
  static std::shared_ptr<Texture> SoftDot();
};

// Whether a picture of that name exists (for the data validator).
bool HasPicture(std::string_view name);
std::vector<std::string> PictureNames();

}  // namespace platform
