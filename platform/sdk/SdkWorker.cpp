/*
 * Keeps a time-ordered queue of jobs and one thread that runs them only while the main thread
 * waits in Pump. The two sides hand over through flags under one mutex: Pump sets a time limit and
 * a request, Run works the queue up to that limit and clears the request.
 */
#include "platform/sdk/SdkWorker.h"

#include <fmt/format.h>

#include <exception>

#include "platform/log/Log.h"

namespace platform {

SdkWorker::SdkWorker() : thread_([this] { Run(); }) {}

SdkWorker::~SdkWorker() { Stop(); }

void SdkWorker::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  done_.notify_all();
  if (thread_.joinable() && !OnWorkerThread()) thread_.join();
}

void SdkWorker::Post(double dueAt, Job job) {
  if (!job) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (stopping_) return;
  // The sequence number breaks ties: two jobs due at 2.0 get keys (2.0, 7) and (2.0, 8) and run in
  // that order.
  jobs_.emplace(std::make_pair(dueAt, sequence_++), std::move(job));
}

int SdkWorker::Pump(double now) {
  std::unique_lock<std::mutex> lock(mutex_);
  // A pump from a job would wait for the very thread it runs on, so it returns at once.
  if (stopping_ || OnWorkerThread()) return 0;
  if (jobs_.empty() || jobs_.begin()->first.first > now) return 0;
  pumpUntil_ = now;
  ranInPump_ = 0;
  pumpRequested_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return !pumpRequested_ || stopping_; });
  return ranInPump_;
}

std::size_t SdkWorker::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

double SdkWorker::nextDue() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.empty() ? -1.0 : jobs_.begin()->first.first;
}

void SdkWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pumpRequested_ || stopping_; });
    if (stopping_) return;
    while (!stopping_ && !jobs_.empty() && jobs_.begin()->first.first <= pumpUntil_) {
      Job job = std::move(jobs_.begin()->second);
      jobs_.erase(jobs_.begin());
      // Unlocked while the job runs, so that it can call Post.
      lock.unlock();
      try {
        job();
      } catch (const std::exception& e) {
        Log::Error(fmt::format("[SDK] an SDK answer threw: {}", e.what()));
      } catch (...) {
        Log::Error("[SDK] an SDK answer threw an unknown exception");
      }
      job = nullptr;  // what the job captured goes before the lock is taken again
      lock.lock();
      ++ranInPump_;
    }
    pumpRequested_ = false;
    done_.notify_all();
  }
}

}  // namespace platform
