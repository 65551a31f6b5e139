/*
 * Ties the simulated SDKs to one engine's frame loop. Post gives a job its due time on the
 * engine's unscaled clock, BeginFrame pumps the worker up to the current time, and waiting record
 * lines are flushed after a pump that did work and again in Render. Teardown stops the worker
 * before it releases the SDKs.
 */
#include "platform/sdk/SdkHost.h"

#include <atomic>
#include <filesystem>

namespace platform {

SdkHost::SdkHost(Engine& engine, SdkSettings settings, std::string dataDir, std::size_t recordLines)
    : engine_(engine), settings_(std::move(settings)), dataDir_(std::move(dataDir)), recordLines_(recordLines) {}

SdkHost::~SdkHost() {
  worker_.Stop();
  std::lock_guard<std::recursive_mutex> lock(sdkMutex_);
  // Emptied before the SDKs go, so that the lock-free path of Get finds no pointer to a destroyed
  // one.
  for (auto& made : made_) made.store(nullptr, std::memory_order_release);
  sdks_.clear();
  while (!order_.empty()) order_.pop_back();
}

std::size_t SdkHost::NextSlot() {
  // One counter serves all hosts, so an SDK type has the same slot in each of them.
  static std::atomic<std::size_t> next{0};
  return next++;
}

SdkHost& SdkHost::Install(Engine& engine, SdkSettings settings, std::string dataDir, std::size_t recordLines) {
  // With a host already there, the settings, folder and line count passed in are ignored.
  if (SdkHost* existing = engine.GetSystem<SdkHost>()) return *existing;
  return engine.AddSystem<SdkHost>(engine, std::move(settings), std::move(dataDir), recordLines);
}

SdkHost* SdkHost::Current() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().GetSystem<SdkHost>();
}

void SdkHost::Post(double delaySeconds, SdkWorker::Job job) {
  // A negative delay counts as 0, so a job is never due before the moment it was posted.
  worker_.Post(now() + (delaySeconds > 0 ? delaySeconds : 0), std::move(job));
}

double SdkHost::now() const { return engine_.clock().unscaledTime; }

SdkRecord& SdkHost::Record(const std::string& name) {
  std::lock_guard<std::mutex> lock(recordMutex_);
  auto& slot = records_[name];
  if (!slot) {
    std::string path = dataDir_.empty() ? std::string() : (std::filesystem::path(dataDir_) / name).string();
    slot = std::make_unique<SdkRecord>(path, SdkRecord::kDefaultMaxBytes, recordLines_);
  }
  return *slot;
}

void SdkHost::BeginFrame() {
  if (worker_.Pump(now()) > 0) FlushRecords();
}

void SdkHost::Render() { FlushRecords(); }

void SdkHost::FlushRecords() {
  if (dataDir_.empty()) return;  // records in memory only: nothing ever waits for a file
  std::lock_guard<std::mutex> lock(recordMutex_);
  for (auto& [name, record] : records_)
    if (record->HasPending()) record->Flush();
}

}  // namespace platform
