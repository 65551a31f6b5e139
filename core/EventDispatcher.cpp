/*
 * Makes each observer at its first registration; removing, raising and logging do nothing while it
 * is absent.
 */
#include "core/EventDispatcher.h"

namespace Zelk {

ParamEventObserver& EventDispatcher::ParamObserver() {
  if (!_paramEventObserver) _paramEventObserver = std::make_unique<ParamEventObserver>();
  return *_paramEventObserver;
}

IntEventObserver& EventDispatcher::IntObserver() {
  if (!_intEventObserver) _intEventObserver = std::make_unique<IntEventObserver>();
  return *_intEventObserver;
}

void EventDispatcher::RemoveListener(int key) {
  if (_intEventObserver) _intEventObserver->RemoveByKey(key);
}

void EventDispatcher::Dispatch(int key) {
  if (_intEventObserver) _intEventObserver->Dispatch(key, nullptr);
}

void EventDispatcher::SetLogEnable(bool enable) {
  if (_paramEventObserver) _paramEventObserver->EnableDebugLog = enable;
}

void EventDispatcher::RemoveAllListener() {
  // Clear empties the tables but keeps the observer, so EnableDebugLog stays as set.
  if (_paramEventObserver) _paramEventObserver->Clear();
}

// Drops the observer itself; a later registration makes a new one, with EnableDebugLog false
// again.
void EventDispatcher::OnDispose() { _paramEventObserver.reset(); }

}  // namespace Zelk
