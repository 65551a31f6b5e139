/*
 * Holds the process-wide store in a function-local static, built on first use.
 */
#include "platform/storage/Prefs.h"

#include "platform/storage/MemoryStore.h"

namespace platform {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}

}  // namespace

KeyValueStore& Prefs::Store() { return *Current(); }

// References obtained earlier from Store() dangle afterwards, so fetch it again.
void Prefs::Install(std::unique_ptr<KeyValueStore> store) {
  Current() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace platform
