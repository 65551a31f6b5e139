// Prefs: the process-wide key-value store the game reads and writes (the engine's preferences).
// Until the app installs its SQLite store, Store() is an empty MemoryStore. Main thread only.
#pragma once

#include <memory>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class Prefs {
 public:
  static KeyValueStore& Store();
  // Replaces the store (the previous one is closed); nullptr puts back an empty MemoryStore.
  static void Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace platform
