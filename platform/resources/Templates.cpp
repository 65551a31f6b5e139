/*
 * Keeps one table of builder functions by path and turns a builder into a template object when its
 * path is first loaded. Load compares the current engine's serial with the stored one, so a new
 * engine starts with no built templates while the builders stay registered. Register leaves a
 * template that is already built in use.
 */
#include "platform/resources/Templates.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

struct Registry {
  std::map<std::string, Templates::Builder, std::less<>> builders;
  // Built templates of one engine; dropped when another engine becomes current.
  uint64_t engineSerial = 0;
  std::map<std::string, Handle<GameObject>, std::less<>> built;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

void Templates::Register(std::string path, Builder build) { R().builders[std::move(path)] = std::move(build); }

void Templates::Unregister(std::string_view path) {
  Registry& r = R();
  if (auto it = r.builders.find(path); it != r.builders.end()) r.builders.erase(it);
  if (auto it = r.built.find(path); it != r.built.end()) r.built.erase(it);
}

bool Templates::Has(std::string_view path) { return R().builders.find(path) != R().builders.end(); }

std::vector<std::string> Templates::Paths() {
  std::vector<std::string> out;
  for (const auto& [path, _] : R().builders) out.push_back(path);
  return out;
}

GameObject* Templates::Load(std::string_view path) {
  Registry& r = R();
  Engine& engine = Engine::Current();
  if (r.engineSerial != engine.serial()) {
    r.built.clear();
    r.engineSerial = engine.serial();
  }
  auto done = r.built.find(path);
  // An entry whose handle tests false counts as not built: the builder runs again and the new
  // handle replaces the old one.
  if (done != r.built.end() && done->second) return done->second.get();
  auto it = r.builders.find(path);
  if (it == r.builders.end()) return nullptr;
  // The object is named after the last path segment: "Transition/Transition" gives "Transition",
  // and a path without a slash is used whole.
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  GameObject& root = engine.CreateTemplate(name);
  it->second(root);
  r.built[std::string(path)] = Handle<GameObject>(&root);
  return &root;
}

}  // namespace platform
