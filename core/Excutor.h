// Excutor: runs work on the main thread during a later frame: callbacks and routines from any
// thread, optionally after a delay of game time and optionally only once a network is reachable.
//
//   Zelk::Excutor::Schedule([this] { OnAdLoaded(); });          // next free frame, main thread
//   Zelk::Excutor::Schedule([this] { LoadAd(); }, 5, true);      // 5 s of game time, then once online
//
// What callers may rely on:
// - Each frame (its Update) runs at most one queued callback, then starts at most one queued routine,
//   oldest first. A burst of N callbacks takes N frames.
// - A delay counts game time (Yielder::Wait): it stops while the time scale is 0. When it ends the
//   work is queued again, through the network wait if asked for, and runs once it reaches the front.
// - A network wait completes on the first frame on which Networker::IsInternetAvaiable() is true
//   (checked once per frame). Nothing is ever cancelled; with no network it waits forever.
// - An absent callback or routine queues nothing.
// - A throwing callback is logged by the engine; that frame starts no routine, the next frame goes on
//   with the next callback, and the failed one is not retried.
// - Schedule and Queue may be called from any thread once the scheduler exists (start-up creates it
//   first); each queue has its own lock, held only to append or to take one entry, never while the
//   work runs. Creating the scheduler (the first Instance()) is a main-thread operation.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "core/SingletonBehaviourDontDestroy.h"
#include "platform/engine/Routine.h"

namespace Zelk {

class Excutor : public SingletonBehaviourDontDestroy<Excutor> {
 public:
  using Callback = std::function<void()>;

  Excutor();
  Excutor(const Excutor& other);
  ~Excutor() override;

  static void Schedule(Callback callback, float delayTime = 0, bool waitInternet = false);
  // Calls `callback(value)`, with the value captured now.
  template <class T, class F>
  static void Schedule(F callback, T value, float delayTime, bool waitInternet) {
    Schedule(Callback([callback = std::move(callback), value = std::move(value)] { callback(value); }),
             delayTime, waitInternet);
  }
  static void Schedule(platform::Routine routine, float delayTime = 0, bool waitInternet = false);

  void Queue(Callback callback, float delayTime, bool waitInternet);
  void Queue(platform::Routine routine, float delayTime, bool waitInternet);

  // One step of the queues (the frame's Update).
  void ExcuteTasks();
  void Update() override { ExcuteTasks(); }

  // Entries waiting in each queue (delays and network waits sit in the routine queue until started).
  std::size_t PendingTasks() const;
  std::size_t PendingRoutines() const;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct Queues;
  static void Enqueue(const std::shared_ptr<Queues>& q, Callback callback, float delayTime, bool waitInternet);
  static void Enqueue(const std::shared_ptr<Queues>& q, platform::Routine routine, float delayTime,
                      bool waitInternet);
  static platform::Routine IEDelay(std::weak_ptr<Queues> q, Callback callback, float delayTime, bool waitInternet);
  static platform::Routine IEDelay(std::weak_ptr<Queues> q, platform::Routine routine, float delayTime,
                                   bool waitInternet);
  static platform::Routine IEWaitInternet(std::weak_ptr<Queues> q, Callback callback);
  static platform::Routine IEWaitInternet(std::weak_ptr<Queues> q, platform::Routine routine);
  static std::shared_ptr<Queues> LiveQueues();

  std::shared_ptr<Queues> queues_;
  // The registered scheduler's queues, for threads that may not touch the scene.
  static inline std::atomic<std::shared_ptr<Queues>> live_;
};

}  // namespace Zelk
