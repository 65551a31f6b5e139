// SdkWorker: the thread the simulated SDKs answer from, as the real SDKs answer from their own
// threads. A job is due at a time on the SDK clock (real seconds since the engine started: the
// fixed 1/60 s steps when headless, unaffected by the game's time scale).
//
// What callers may rely on:
// - Post may be called from any thread, including from a running job.
// - Pump(now), called by the main thread once a frame, runs on the worker thread every job due at or
//   before `now` (earliest first; equal times in the order posted; jobs posted meanwhile that are due
//   by `now` too), and returns once they have all run. So a headless run with the same seed and
//   settings gets the same answers in the same frames, while each answer still comes from another
//   thread, where it may only set flags and hand work to the main thread (Zelk::Excutor).
// - A job that throws is logged with the error line "[SDK] ..." and the others go on.
// - Stop() (also the destructor) drops the jobs not yet due and joins the thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

class SdkWorker {
 public:
  using Job = std::function<void()>;

  SdkWorker();
  ~SdkWorker();
  SdkWorker(const SdkWorker&) = delete;
  SdkWorker& operator=(const SdkWorker&) = delete;

  void Post(double dueAt, Job job);
  // Returns how many jobs ran. Never call it from a job.
  int Pump(double now);
  void Stop();

  std::size_t pending() const;
  // The due time of the earliest job, or a negative number when none is waiting.
  double nextDue() const;
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::multimap<std::pair<double, uint64_t>, Job> jobs_;
  uint64_t sequence_ = 0;
  bool pumpRequested_ = false;
  double pumpUntil_ = 0;
  int ranInPump_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
