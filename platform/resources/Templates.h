// Templates: object templates (prefabs) found by their resources path ("Transition/Transition").
// Templates are built from code: a builder registered under the path fills an empty template
// object the first time the path is loaded in an engine, and the result is kept for that engine.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  // Registers (or replaces) the builder for `path`. Call before the first Load of that path.
  static void Register(std::string path, Builder build);
  // Forgets the builder for `path` (and its built template in the current engine): tests of what a
  // missing template does.
  static void Unregister(std::string_view path);
  static bool Has(std::string_view path);
  // Every registered path, sorted (for the data validator).
  static std::vector<std::string> Paths();
  // The template for `path` in the current engine, built on first use; nullptr when no builder is
  // registered (no log line: callers say what was missing).
  static GameObject* Load(std::string_view path);
};

}  // namespace platform
