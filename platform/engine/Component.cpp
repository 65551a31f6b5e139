/*
 * Holds a component's enabled switch, its routines and its delayed calls, and hands the timing of
 * them to the engine. Starting a routine or scheduling a call adds an entry here and queues the
 * component for the engine's passes. Stopping or cancelling only marks the entry, because those
 * passes walk the lists by index; they erase marked entries later.
 */
#include "platform/engine/Component.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneChanges.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
// Shared by all components; starts at 1 because 0 means that no routine is running.
RoutineId nextRoutineId = 1;
}

Component::Component() = default;

// Lifecycle flags, list indexes, routines and delayed calls keep their defaults, so a copy goes
// through its own Awake and Start. Instantiate sets the owner afterwards.
Component::Component(const Component& other)
    : ObjectBase(other), clone_(other.clone_), enabled_(other.enabled_), hooks_(other.hooks_) {}

Component::~Component() {
  if (tickQueued_) detail::NoteTickerEdit();  // its handle in the engine's list now reads empty
  if (!routines_.empty()) --detail::routineHolders;
  for (auto& slot : routines_)
    if (slot.handle) slot.handle.destroy();
}

Transform& Component::transform() const { return gameObject_->transform(); }

// The engine changes this flag just before each hook, so it is already true inside OnEnable and
// already false inside OnDisable.
bool Component::isActiveAndEnabled() const { return enabledCalled_; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneChanges::Note(!gameObject_ || gameObject_->InInterface());
  if (!gameObject_ || destroyed_) return;
  Engine& engine = Engine::Current();
  if (enabled) {
    if (gameObject_->activeInHierarchy()) engine.ActivateComponent(*this);
  } else {
    // Disabling the component alone leaves its routines running; only deactivating the object or
    // destroying stops them.
    engine.DeactivateComponent(*this, /*objectDeactivated=*/false);
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!routine.valid()) return 0;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    Log::Error(fmt::format("Coroutine couldn't be started because the game object '{}' is inactive!",
                           gameObject_ ? gameObject_->name() : std::string("?")));
    return 0;
  }
  RoutineId id = nextRoutineId++;
  if (routines_.empty()) ++detail::routineHolders;
  routines_.push_back(RoutineSlot{routine.Release(), id});
  Engine::Current().QueueTick(*this);
  Engine::Current().ResumeRoutine(*this, routines_.size() - 1);
  // The first stretch has already run inside ResumeRoutine, so a routine that never suspended or
  // stopped itself yields 0.
  return IsRunning(id) ? id : 0;
}

void Component::StopCoroutine(RoutineId id) {
  for (auto& slot : routines_)
    if (slot.id == id && !slot.stopped) {
      slot.stopped = true;
      detail::NoteTickerEdit();
      // A routine that stops itself is still executing, so its frame cannot be freed here;
      // ResumeRoutine destroys it once it suspends.
      if (!slot.running && slot.handle) {
        slot.handle.destroy();
        slot.handle = {};
      }
    }
}

void Component::StopAllCoroutines() {
  for (auto& slot : routines_) StopCoroutine(slot.id);
}

bool Component::RenewNextFrameWait(RoutineId id) {
  for (auto& slot : routines_) {
    if (slot.id != id) continue;
    if (slot.stopped || slot.running || !slot.handle) return false;
    Routine::Handle leaf = slot.handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (leaf.promise().wait.kind != WaitKind::NextFrame) return false;
    // The engine resumes a wait only in a frame later than its stamp: one stamped in frame 10 and
    // renewed in frame 11 before the routine pass resumes in frame 12.
    leaf.promise().wait.frame = detail::RoutineFrame();
    return true;
  }
  return false;
}

bool Component::IsRunning(RoutineId id) const {
  for (const auto& slot : routines_)
    if (slot.id == id) return !slot.stopped;
  return false;
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> call) {
  InvokeRepeating(name, delaySeconds, 0, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
  if (!call || destroyed_) return;
  double now = Engine::Current().clock().time;
  // A negative delay counts as 0. At time 10, a delay of 1 and a repeat of 0.5 fall due at 11,
  // 11.5 and 12, each counted from the previous due time.
  invocations_.push_back(Invocation{name, now + std::max(0.0f, delaySeconds), repeatSeconds, std::move(call)});
  Engine::Current().NoteInvocationDue(invocations_.back().dueTime);
  Engine::Current().QueueTick(*this);
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& inv : invocations_)
    if (inv.name == name && !inv.cancelled) {
      inv.cancelled = true;
      if (Engine::HasCurrent()) Engine::Current().NoteInvocationCancelled();
    }
}

void Component::CancelInvoke() {
  for (auto& inv : invocations_)
    if (!inv.cancelled) {
      inv.cancelled = true;
      if (Engine::HasCurrent()) Engine::Current().NoteInvocationCancelled();
    }
}

// False inside a one-time call of that name, whose entry is marked before it runs, unless another
// is pending; a repeating call still counts as pending.
bool Component::IsInvoking(const std::string& name) const {
  for (const auto& inv : invocations_)
    if (inv.name == name && !inv.cancelled) return true;
  return false;
}

bool Component::IsInvoking() const {
  for (const auto& inv : invocations_)
    if (!inv.cancelled) return true;
  return false;
}

}  // namespace platform
