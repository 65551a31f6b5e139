/*
 * Keeps the names behind type ids in one mutex-guarded list; an id is the index its name was
 * appended at, so NameOf is a bounds-checked lookup.
 */
#include "core/TypeKey.h"

#include <deque>
#include <mutex>

namespace Zelk {
namespace {

struct Registry {
  std::mutex mutex;
  std::deque<std::string> names;  // index = id
};

Registry& GetRegistry() {
  static Registry* registry = new Registry();  // never destroyed: ids may be asked for during exit
  return *registry;
}

}  // namespace

uint32_t TypeKey::Register(std::string_view name) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  r.names.emplace_back(name);
  // Read after the append and under the same lock: the first name gives size 1, so id 0.
  return static_cast<uint32_t>(r.names.size() - 1);
}

std::string TypeKey::NameOf(uint32_t id) {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  return id < r.names.size() ? r.names[id] : std::string();
}

uint32_t TypeKey::Count() {
  Registry& r = GetRegistry();
  std::lock_guard lock(r.mutex);
  return static_cast<uint32_t>(r.names.size());
}

}  // namespace Zelk
