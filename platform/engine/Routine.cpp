/*
 * Ends an await on a nested routine, passing its error on to the parent.
 */
#include "platform/engine/Routine.h"

namespace platform {

void Routine::await_resume() {
  if (!handle_) return;
  auto& promise = handle_.promise();
  if (promise.continuation) {
    auto parent = Handle::from_address(promise.continuation.address());
    parent.promise().child = {};
    parent.promise().wait = WaitState{};
  }
  // Thrown last, so the parent is already unlinked.
  if (promise.error) std::rethrow_exception(promise.error);
}

}  // namespace platform
