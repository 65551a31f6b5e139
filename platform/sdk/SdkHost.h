// SdkHost: the engine service that hosts the simulated SDKs: their settings, the thread they answer
// from, the SDK clock, the readable records they leave in the data folder, and one instance of each
// simulated SDK.
//
//   platform::SdkHost::Install(engine, platform::SdkSettings::Load(path), dataDir);
//   auto& analytics = platform::SdkHost::Current()->Get<platform::SimAnalyticsSdk>();
//
// What callers may rely on:
// - Each frame, before any component runs (BeginFrame), the host pumps the SDK thread up to now():
//   every answer due by then has run on the SDK thread before the frame's Update.
// - now() is the engine's real time since start (headless: the fixed steps), so SDK latencies do not
//   stop while the game is frozen (time scale 0).
// - Get<T>() creates the SDK T (constructed as T(SdkHost&)) on first use and keeps it until the
//   host goes; the SDK thread is stopped (pending answers dropped) before any SDK is destroyed.
// - Record(name) is the JSON-lines record "<data folder>/<name>" (memory only without a folder),
//   keeping `recordLines` lines in memory when that is given (0: SdkRecord's defaults). Every
//   record is flushed to its file after the frame's SDK answers and at the end of each frame.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/SdkRecord.h"
#include "platform/sdk/SdkSettings.h"
#include "platform/sdk/SdkWorker.h"

namespace platform {

class SdkHost : public EngineSystem {
 public:
  SdkHost(Engine& engine, SdkSettings settings, std::string dataDir, std::size_t recordLines = 0);
  ~SdkHost() override;

  // Adds the host to `engine` (once, before the first scene).
  static SdkHost& Install(Engine& engine, SdkSettings settings = {}, std::string dataDir = {},
                          std::size_t recordLines = 0);
  // The current engine's host; nullptr when there is no engine or no host.
  static SdkHost* Current();

  template <class T>
  T& Get() {
    const std::size_t slot = SlotOf<T>();
    // Made once and kept until the host goes: once there, it is found without the lock.
    if (slot < kFastSlots)
      if (void* made = made_[slot].load(std::memory_order_acquire)) return *static_cast<T*>(made);
    std::lock_guard<std::recursive_mutex> lock(sdkMutex_);
    if (slot < sdks_.size() && sdks_[slot]) return *static_cast<T*>(sdks_[slot]);
    auto sdk = std::make_shared<T>(*this);
    T& ref = *sdk;
    if (slot >= sdks_.size()) sdks_.resize(slot + 1, nullptr);
    sdks_[slot] = sdk.get();
    if (slot < kFastSlots) made_[slot].store(sdk.get(), std::memory_order_release);
    order_.push_back(std::move(sdk));
    return ref;
  }

  // Runs `job` on the SDK thread `delaySeconds` of SDK clock from now.
  void Post(double delaySeconds, SdkWorker::Job job);
  double now() const;

  SdkRecord& Record(const std::string& name);
  const SdkSettings& settings() const { return settings_; }
  const std::string& dataDir() const { return dataDir_; }
  SdkWorker& worker() { return worker_; }
  Engine& engine() { return engine_; }

  void BeginFrame() override;
  void Render() override;  // the frame's end: the records' lines go to their files

 private:
  Engine& engine_;
  SdkSettings settings_;
  std::string dataDir_;
  std::size_t recordLines_;
  std::recursive_mutex sdkMutex_;
  // Each SDK type's place in sdks_, numbered on first use (the ad checks ask every frame).
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  std::vector<void*> sdks_;                   // by SlotOf<T>(); owned by order_
  static constexpr std::size_t kFastSlots = 32;
  std::array<std::atomic<void*>, kFastSlots> made_{};   // the first slots of sdks_, once made
  std::vector<std::shared_ptr<void>> order_;  // creation order, destroyed newest first
  std::mutex recordMutex_;
  std::unordered_map<std::string, std::unique_ptr<SdkRecord>> records_;
  void FlushRecords();
  SdkWorker worker_;
};

}  // namespace platform
