// CloudStorage: the entry point for downloads from a cloud file store. This game is built without
// the integration, so the service exists (and is preloaded at start-up) but never becomes
// available: every download request only writes the information line
// "[CloudStorage] Turn on `Use Cloud Storage` in `ApiSettings` first" and its callback never runs;
// CallOnAvailable keeps its task waiting for good. Kept across scenes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/SingletonBehaviourDontDestroy.h"

namespace Zelk {

class CloudStorage : public SingletonBehaviourDontDestroy<CloudStorage> {
 public:
  using Task = std::function<void()>;

  static void Download(const std::string& cloudPath, std::function<void(const std::string& uri)> callback);
  static void Download(const std::string& cloudPath, int64_t maxSizeBytes,
                       std::function<void(const std::vector<uint8_t>& bytes)> callback);
  static void Download(const std::string& cloudPath, const std::string& destinationPath);
  // Runs the task through Excutor once available; until then (for this game: always) it waits.
  static void CallOnAvailable(Task task);

  bool IsAvailable() const { return available; }
  std::size_t Waiting() const { return callOnAvailable.size(); }

  void OnCreate() override;

 private:
  static void TurnedOff();
  bool available = false;
  std::vector<Task> callOnAvailable;
};

}  // namespace Zelk
