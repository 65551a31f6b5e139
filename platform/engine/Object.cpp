/*
 * Each constructor funnels into the named one, so copies too draw a fresh id and get their own
 * state block.
 */
#include "platform/engine/Object.h"

#include <atomic>

namespace platform::detail {
namespace {
std::atomic<uint64_t> nextId{1};
}

ObjectBase::ObjectBase() : ObjectBase(std::string()) {}

ObjectBase::ObjectBase(std::string name)
    : name_(std::move(name)), id_(nextId++), state_(std::make_shared<ObjectState>()) {
  state_->object = this;
}

ObjectBase::ObjectBase(const ObjectBase& other) : ObjectBase(other.name_) {}

// Handles still holding the block then read null.
ObjectBase::~ObjectBase() { state_->object = nullptr; }

}  // namespace platform::detail
