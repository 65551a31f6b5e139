#include "core/Excutor.h"

#include "core/Logs.h"
#include "core/Networker.h"
#include "core/Yielder.h"

namespace Zelk {

// The two queues live apart from the component so that another thread holding them never touches
// a destroyed scene object: once the scheduler is gone its queues are simply never drained.
struct Excutor::Queues {
  std::mutex tasksLock;
  std::deque<Callback> tasks;
  std::mutex enumeratorsLock;
  std::deque<platform::Routine> enumerators;
  // The one wait-for-network object shared by every network wait; made on first use (main thread).
  std::unique_ptr<platform::WaitUntil> ieWaitInternet;
  // How many entries each queue holds, kept under its lock: the frame's step looks at these first
  // and takes no lock for a queue that is empty (most frames). An entry appended by another thread
  // right after the look is taken next frame, as it would be had it come just after the step.
  std::atomic<std::size_t> taskCount{0};
  std::atomic<std::size_t> routineCount{0};

  const platform::WaitUntil& WaitInternet() {
    if (!ieWaitInternet)
      ieWaitInternet = std::make_unique<platform::WaitUntil>([] { return Networker::IsInternetAvaiable(); });
    return *ieWaitInternet;
  }
  void Push(Callback callback) {
    std::lock_guard lock(tasksLock);
    tasks.push_back(std::move(callback));
    taskCount.store(tasks.size(), std::memory_order_release);
  }
  void Push(platform::Routine routine) {
    std::lock_guard lock(enumeratorsLock);
    enumerators.push_back(std::move(routine));
    routineCount.store(enumerators.size(), std::memory_order_release);
  }
};

Excutor::Excutor() : queues_(std::make_shared<Queues>()) {}
// A copy (from a template) is another scheduler with queues of its own; it is rejected as a duplicate.
Excutor::Excutor(const Excutor& other)
    : SingletonBehaviourDontDestroy<Excutor>(other), queues_(std::make_shared<Queues>()) {}
Excutor::~Excutor() = default;

void Excutor::OnCreate() { live_.store(queues_); }

void Excutor::OnDestroy() {
  std::shared_ptr<Queues> mine = queues_;
  live_.compare_exchange_strong(mine, nullptr);
  SingletonBehaviourDontDestroy<Excutor>::OnDestroy();
}

std::shared_ptr<Excutor::Queues> Excutor::LiveQueues() {
  if (std::shared_ptr<Queues> q = live_.load()) return q;
  Excutor* created = Instance();  // main thread: start-up makes the scheduler before other threads call
  if (!created) return nullptr;
  return created->queues_;
}

void Excutor::Schedule(Callback callback, float delayTime, bool waitInternet) {
  if (!callback) return;
  std::shared_ptr<Queues> q = LiveQueues();
  if (!q) {
    Logs::LogError("[Excutor] No scheduler is running; a scheduled callback was dropped");
    return;
  }
  Enqueue(q, std::move(callback), delayTime, waitInternet);
}

void Excutor::Schedule(platform::Routine routine, float delayTime, bool waitInternet) {
  if (!routine.valid()) return;
  std::shared_ptr<Queues> q = LiveQueues();
  if (!q) {
    Logs::LogError("[Excutor] No scheduler is running; a scheduled routine was dropped");
    return;
  }
  Enqueue(q, std::move(routine), delayTime, waitInternet);
}

void Excutor::Queue(Callback callback, float delayTime, bool waitInternet) {
  if (callback) Enqueue(queues_, std::move(callback), delayTime, waitInternet);
}

void Excutor::Queue(platform::Routine routine, float delayTime, bool waitInternet) {
  if (routine.valid()) Enqueue(queues_, std::move(routine), delayTime, waitInternet);
}

void Excutor::Enqueue(const std::shared_ptr<Queues>& q, Callback callback, float delayTime, bool waitInternet) {
  if (delayTime > 0) q->Push(IEDelay(q, std::move(callback), delayTime, waitInternet));
  else if (waitInternet) q->Push(IEWaitInternet(q, std::move(callback)));
  else q->Push(std::move(callback));
}

void Excutor::Enqueue(const std::shared_ptr<Queues>& q, platform::Routine routine, float delayTime,
                      bool waitInternet) {
  if (delayTime > 0) q->Push(IEDelay(q, std::move(routine), delayTime, waitInternet));
  else if (waitInternet) q->Push(IEWaitInternet(q, std::move(routine)));
  else q->Push(std::move(routine));
}

platform::Routine Excutor::IEDelay(std::weak_ptr<Queues> q, Callback callback, float delayTime, bool waitInternet) {
  co_await Yielder::Wait(delayTime);
  if (auto queues = q.lock()) Enqueue(queues, std::move(callback), 0, waitInternet);
}

platform::Routine Excutor::IEDelay(std::weak_ptr<Queues> q, platform::Routine routine, float delayTime,
                                   bool waitInternet) {
  co_await Yielder::Wait(delayTime);
  if (auto queues = q.lock()) Enqueue(queues, std::move(routine), 0, waitInternet);
}

platform::Routine Excutor::IEWaitInternet(std::weak_ptr<Queues> q, Callback callback) {
  if (auto queues = q.lock()) co_await queues->WaitInternet();
  if (auto queues = q.lock()) Enqueue(queues, std::move(callback), 0, false);
}

platform::Routine Excutor::IEWaitInternet(std::weak_ptr<Queues> q, platform::Routine routine) {
  if (auto queues = q.lock()) co_await queues->WaitInternet();
  if (auto queues = q.lock()) Enqueue(queues, std::move(routine), 0, false);
}

void Excutor::ExcuteTasks() {
  Queues& q = *queues_;
  Callback task;
  if (q.taskCount.load(std::memory_order_acquire) > 0) {
    std::lock_guard lock(q.tasksLock);
    if (!q.tasks.empty()) {
      task = std::move(q.tasks.front());
      q.tasks.pop_front();
      q.taskCount.store(q.tasks.size(), std::memory_order_release);
    }
  }
  // Run outside the lock: a library thread scheduling meanwhile never waits on game code.
  // An exception leaves here, and this frame starts no routine.
  if (task) task();

  platform::Routine routine;
  if (q.routineCount.load(std::memory_order_acquire) > 0) {
    std::lock_guard lock(q.enumeratorsLock);
    if (!q.enumerators.empty()) {
      routine = std::move(q.enumerators.front());
      q.enumerators.pop_front();
      q.routineCount.store(q.enumerators.size(), std::memory_order_release);
    }
  }
  if (routine.valid()) StartCoroutine(std::move(routine));
}

std::size_t Excutor::PendingTasks() const {
  std::lock_guard lock(queues_->tasksLock);
  return queues_->tasks.size();
}

std::size_t Excutor::PendingRoutines() const {
  std::lock_guard lock(queues_->enumeratorsLock);
  return queues_->enumerators.size();
}

}  // namespace Zelk
