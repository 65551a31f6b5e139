// Trigger contacts and bodies.
//
// Contacts are keyed by the two colliders' proxy ids (lower id in the high half). A proxy id is only
// reused after its collider left, and leaving ends every contact of that collider, so a key never
// outlives its pair; the serial number guards notices planned before a contact was ended and
// replaced within the same step.
//
// Notifications run game code that may enable, disable or move colliders. The step therefore plans
// its notices first (the contact table is already updated), then delivers them one by one; exits
// raised by a collider leaving during delivery go to a queue that is emptied after each notice, and
// enters / stays whose contact has meanwhile ended are skipped.
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

PhysicsWorld::PhysicsWorld() {
  ResetLayerCollisions();
  if (!Engine::HasCurrent()) return;
  // Take in what was enabled before the world existed.
  Engine::Current().ForEachLoadedObject([this](GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (const auto& c : o.components()) {
      if (!c->isActiveAndEnabled()) continue;
      if (auto* collider = dynamic_cast<Collider*>(c.get())) Register(*collider);
      if (auto* body = dynamic_cast<Rigidbody*>(c.get())) Register(*body);
    }
    return true;
  });
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : byProxy_)
    if (c) {
      c->world_ = nullptr;
      c->proxy_ = SweepAndPrune::kNoProxy;
      c->contacts_ = 0;
    }
  for (Rigidbody* b : bodies_) {
    b->world_ = nullptr;
    b->index_ = -1;
  }
}

PhysicsWorld* PhysicsWorld::Current() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
}

// ---------------------------------------------------------------- layers

void PhysicsWorld::ResetLayerCollisions() { layerMask_.fill(~0u); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
    Log::Error(fmt::format("[Physics] IgnoreLayerCollision: layers must be 0..31 (got {} and {})", layerA, layerB));
    return;
  }
  if (ignore) {
    layerMask_[layerA] &= ~(1u << layerB);
    layerMask_[layerB] &= ~(1u << layerA);
  } else {
    layerMask_[layerA] |= 1u << layerB;
    layerMask_[layerB] |= 1u << layerA;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersMeet(layerA, layerB); }

bool PhysicsWorld::LayersMeet(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  return (layerMask_[a] >> b) & 1u;
}

bool PhysicsWorld::Accepts(const Collider& a, const Collider& b) const {
  if (!a.isTrigger && !b.isTrigger) return false;
  const GameObject& oa = a.gameObject();
  const GameObject& ob = b.gameObject();
  return &oa != &ob && LayersMeet(oa.layer(), ob.layer());
}

// ---------------------------------------------------------------- registration

uint64_t PhysicsWorld::Key(SweepAndPrune::ProxyId a, SweepAndPrune::ProxyId b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.world_) return;
  Watch watch;
  SweepAndPrune::ProxyId id = broadphase_.Add(TakeBounds(collider, watch));
  if (id >= byProxy_.size()) {
    byProxy_.resize(id + 1, nullptr);
    watch_.resize(id + 1);
  }
  byProxy_[id] = &collider;
  watch_[id] = watch;
  collider.world_ = this;
  collider.proxy_ = id;
  collider.contacts_ = 0;
}

Bounds PhysicsWorld::TakeBounds(Collider& collider, Watch& watch) {
  // World values first, then the count that vouches for them (see Transform::changeCount).
  const Transform& t = collider.transform();
  t.localToWorldMatrix();
  watch.changes = t.changeCountAddress();
  watch.seen = t.changeCount();
  const Collider::ShapeParts shape = collider.Shape();
  watch.shapeA = shape.a;
  watch.shapeB = shape.b;
  if (shape.a) watch.seenA = *shape.a;
  if (shape.b) watch.seenB = *shape.b;
  return collider.WorldBounds();
}

void PhysicsWorld::Unregister(Collider& collider, bool quiet) {
  if (collider.world_ != this) return;
  EndContacts(collider, quiet);
  broadphase_.Remove(collider.proxy_);
  byProxy_[collider.proxy_] = nullptr;
  watch_[collider.proxy_] = Watch();
  collider.proxy_ = SweepAndPrune::kNoProxy;
  collider.world_ = nullptr;
  DrainNow();
}

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.world_) return;
  body.world_ = this;
  body.index_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (body.world_ != this) return;
  Rigidbody* last = bodies_.back();
  bodies_[body.index_] = last;
  last->index_ = body.index_;
  bodies_.pop_back();
  body.world_ = nullptr;
  body.index_ = -1;
}

void PhysicsWorld::Forget(const Contact& contact) {
  --contact.a->contacts_;
  --contact.b->contacts_;
}

void PhysicsWorld::EndContacts(Collider& collider, bool quiet) {
  if (collider.contacts_ <= 0) return;
  std::vector<uint64_t> keys;  // in key order, so that runs repeat exactly
  for (auto& [key, c] : contacts_)
    if (c.a == &collider || c.b == &collider) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    auto it = contacts_.find(key);
    const Contact& c = it->second;
    if (c.entered && !quiet) {
      Notice n{c.a, c.b, Phase::Exit};
      n.weakA = c.a;
      n.weakB = c.b;
      queued_.push_back(std::move(n));
    }
    Forget(c);
    contacts_.erase(it);
  }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  auto it = contacts_.find(Key(a.proxy_, b.proxy_));
  return it != contacts_.end() && it->second.entered;
}

// ---------------------------------------------------------------- scenes

void PhysicsWorld::SceneUnloading(Scene& scene) {
  // Contacts inside the scene end quietly; an object outside it hears that its partner left.
  std::vector<uint64_t> keys;
  for (auto& [key, c] : contacts_)
    if (c.a->gameObject().scene() == &scene || c.b->gameObject().scene() == &scene) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    auto it = contacts_.find(key);
    const Contact& c = it->second;
    bool inA = c.a->gameObject().scene() == &scene;
    bool inB = c.b->gameObject().scene() == &scene;
    if (c.entered && (!inA || !inB)) {
      Notice n{c.a, c.b, Phase::Exit};
      n.toA = !inA;
      n.toB = !inB;
      n.weakA = c.a;
      n.weakB = c.b;
      queued_.push_back(std::move(n));
    }
    Forget(c);
    contacts_.erase(it);
  }
  DrainNow();
  ResetLayerCollisions();
}

void PhysicsWorld::SceneLoaded(Scene&) {}

// ---------------------------------------------------------------- step

void PhysicsWorld::PhysicsStep(float step) {
  ++stepCount_;
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(step, gravity);

  // Only boxes whose transform (or a parent) or shape changed since the last step are taken again:
  // most of the road stands still.
  // The counts and shapes lie in the colliders' own objects, all over the heap: ask for them a few
  // colliders ahead so their cache misses overlap.
  constexpr size_t kAhead = 12;
  for (size_t id = 0; id < watch_.size(); ++id) {
    if (id + kAhead < watch_.size()) {
      const Watch& next = watch_[id + kAhead];
      __builtin_prefetch(next.changes);
      __builtin_prefetch(next.shapeA);
    }
    Watch& w = watch_[id];
    if (!w.changes || w.Unchanged()) continue;
    broadphase_.Update(static_cast<SweepAndPrune::ProxyId>(id), TakeBounds(*byProxy_[id], w));
  }

  pairs_.clear();
  broadphase_.FindPairs(pairs_);

  notices_.clear();
  for (const auto& [p, q] : pairs_) {
    Collider* a = byProxy_[p];
    Collider* b = byProxy_[q];
    if (!Accepts(*a, *b)) continue;
    uint64_t key = Key(p, q);
    auto [it, inserted] = contacts_.try_emplace(key, Contact{a, b, 0, stepCount_});
    Contact& c = it->second;
    if (inserted) {
      c.serial = nextSerial_++;
      ++a->contacts_;
      ++b->contacts_;
    }
    c.seenStep = stepCount_;
    Notice n{c.a, c.b, c.entered ? Phase::Stay : Phase::Enter};
    n.key = key;
    n.serial = c.serial;
    notices_.push_back(std::move(n));
  }

  // Exits: contacts not seen this step, in key order so that runs repeat exactly.
  std::vector<std::pair<uint64_t, Notice>> exits;
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    const Contact& c = it->second;
    if (c.seenStep == stepCount_) {
      ++it;
      continue;
    }
    if (c.entered) exits.emplace_back(it->first, Notice{c.a, c.b, Phase::Exit});
    Forget(c);
    it = contacts_.erase(it);
  }
  std::sort(exits.begin(), exits.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

  delivering_ = true;
  for (const auto& e : exits) {
    Deliver(e.second);
    Drain();
  }
  // Delivery may register colliders (growing byProxy_) but never touches notices_.
  for (size_t i = 0; i < notices_.size(); ++i) {
    Deliver(notices_[i]);
    Drain();
  }
  delivering_ = false;
}

void PhysicsWorld::Deliver(const Notice& n) {
  Collider* a = n.a;
  Collider* b = n.b;
  if (n.phase == Phase::Exit) {
    if (n.weakA.rawState() && (!n.weakA || !n.weakB)) return;  // queued exit whose collider is gone
  } else {
    auto it = contacts_.find(n.key);
    if (it == contacts_.end() || it->second.serial != n.serial) return;  // ended meanwhile
    if (n.phase == Phase::Enter) it->second.entered = true;
  }
  if (n.toA) a->gameObject().SendTrigger(n.phase, *b);
  if (n.toB) b->gameObject().SendTrigger(n.phase, *a);
}

void PhysicsWorld::Drain() {
  // Index loop: delivering a queued exit may queue more.
  for (size_t i = 0; i < queued_.size(); ++i) {
    Notice n = queued_[i];
    Deliver(n);
  }
  queued_.clear();
}

void PhysicsWorld::DrainNow() {
  if (delivering_) return;  // the step empties the queue after the notice being delivered
  delivering_ = true;
  Drain();
  delivering_ = false;
}

}  // namespace platform
