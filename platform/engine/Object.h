// Object: what every scene object and component is. It has a name and an instance identity, and a
// shared state block through which weak handles (Handle<T>) see whether it still exists.
//
// Lifetime rules callers may rely on:
// - Object::Destroy takes effect at the end of the current frame; until then the object is usable.
// - Once destroyed, every Handle to it reads empty (get() == nullptr, bool false).
// - Handles are cheap to copy (one shared pointer) and safe to keep anywhere, on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/SceneChanges.h"

namespace platform {

class GameObject;
class Transform;
class Engine;
class Component;

namespace detail {
class ObjectBase;
// Shared between an object and its handles; `object` is cleared when the object is destroyed.
struct ObjectState {
  ObjectBase* object = nullptr;
};
}  // namespace detail

namespace detail {
class ObjectBase {
 public:
  ObjectBase();
  explicit ObjectBase(std::string name);
  // A copy is a new object (new identity, new handles) with the same name.
  ObjectBase(const ObjectBase& other);
  ObjectBase& operator=(const ObjectBase&) = delete;
  virtual ~ObjectBase();

  const std::string& name() const { return name_; }
  // A new name changes what a search by name finds: it counts as a change of the scenes' shape.
  void SetName(std::string name) {
    name_ = std::move(name);
    SceneChanges::Note();
  }
  // Unique for the life of the process; never reused.
  uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectState>& objectState() const { return state_; }
  // True once Destroy was requested (the object still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  friend class ::platform::GameObject;
  friend class ::platform::Engine;
  friend class ::platform::Component;
  void MarkGone() { state_->object = nullptr; }

  std::string name_;
  uint64_t id_;
  std::shared_ptr<ObjectState> state_;
  bool destroyRequested_ = false;
};
}  // namespace detail

// A weak reference to a GameObject or a Component (or any class derived from them).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : state_(object ? static_cast<const detail::ObjectBase*>(object)->objectState() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : state_(other.rawState()) {}

  // The object, or nullptr once it has been destroyed (or for an empty handle).
  T* get() const {
    if (!state_ || !state_->object) return nullptr;
    return static_cast<T*>(static_cast<detail::ObjectBase*>(state_->object));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { state_.reset(); }

  // Same object (two empty or gone handles compare equal to each other and to nullptr).
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

  const std::shared_ptr<detail::ObjectState>& rawState() const { return state_; }

 private:
  std::shared_ptr<detail::ObjectState> state_;
};

}  // namespace platform
