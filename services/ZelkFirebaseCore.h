// ZelkFirebaseCore: starts the analytics back-end's library and runs the modules that need it
// (analytics, remote configuration, push messaging) once it is usable. Kept across scenes.
//
//   Zelk::ZelkFirebaseCore::Instance()->InitModule([] { StartMyModule(); });
//
// What callers may rely on:
// - When created it asks the library to check its dependencies. Status 0: on a later frame, on the
//   main thread, Available() turns true, collection is switched on, and every task given to
//   InitModule so far runs, in the order given. Any other status: one error line naming it, and
//   nothing that waits here ever runs in this process.
// - InitModule(task) after that runs the task on a later frame (through Excutor), never inside the
//   call. An empty task does nothing.
// - Without an analytics library (no SDK host) it stays unavailable and says so in the
//   information log. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "core/SingletonBehaviourDontDestroy.h"

namespace Zelk {

class ZelkFirebaseCore : public SingletonBehaviourDontDestroy<ZelkFirebaseCore> {
 public:
  using Task = std::function<void()>;

  bool Available() const { return available; }
  void InitModule(Task task);

  void OnCreate() override;

 private:
  void OnDependenciesAvailable();

  bool available = false;
  std::vector<Task> initOnAvailable;  // tasks waiting for Available, oldest first
};

}  // namespace Zelk
