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
      if (c->transform().watcher() == this) c->transform().Watch(nullptr, 0);
      c->world_ = nullptr;
      c->proxy_ = SweepAndPrune::kNoProxy;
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

bool PhysicsWorld::Accepts(SweepAndPrune::ProxyId p, SweepAndPrune::ProxyId q) const {
  if (!(triggers_[p] | triggers_[q])) return false;
  const GameObject* oa = objects_[p];
  const GameObject* ob = objects_[q];
  return oa != ob && LayersMeet(oa->layer(), ob->layer());
}

// ---------------------------------------------------------------- registration

uint64_t PhysicsWorld::Key(SweepAndPrune::ProxyId a, SweepAndPrune::ProxyId b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.world_) return;
  Transform& t = collider.transform();
  // The box is read, then the transform watched (nothing can move in between): from here on every
  // move of it or of a parent lists the collider for the next step.
  Watch watch;
  if (t.watcher() == this) watch.nextOnTransform = t.watchTag();  // another collider of the object
  ShapeWatch shape;
  SweepAndPrune::ProxyId id = broadphase_.Add(TakeBounds(collider, t, shape));
  if (id >= byProxy_.size()) {
    byProxy_.resize(id + 1, nullptr);
    shapes_.resize(id + 1);
    watch_.resize(id + 1);
    transforms_.resize(id + 1, nullptr);
    objects_.resize(id + 1, nullptr);
    contactsOf_.resize(id + 1, 0);
    triggers_.resize(id + 1, 0);
  }
  byProxy_[id] = &collider;
  transforms_[id] = &t;
  objects_[id] = &collider.gameObject();
  contactsOf_[id] = 0;
  triggers_[id] = collider.isTrigger ? 1 : 0;
  shapes_[id] = shape;
  watch_[id] = watch;
  t.Watch(this, id);  // (clears the mark: the next move is heard by every collider on the transform)
  collider.world_ = this;
  collider.proxy_ = id;
}

void PhysicsWorld::Queue(SweepAndPrune::ProxyId id) {
  if (watch_[id].queued) return;
  watch_[id].queued = true;
  moved_.push_back(id);
}

void PhysicsWorld::Moved(Transform&, uint32_t firstProxy) {
  for (SweepAndPrune::ProxyId id = firstProxy; id != SweepAndPrune::kNoProxy; id = watch_[id].nextOnTransform)
    Queue(id);
}

Bounds PhysicsWorld::TakeBounds(const Collider& collider, const Transform& t, ShapeWatch& watch) {
  // A transform with a parent hears that parent's moves only once its world values are read again;
  // a root's box comes from its local values alone.
  if (t.parent()) t.localToWorldMatrix();
  watch.shape = collider.Shape();
  if (watch.shape) std::memcpy(watch.seen, watch.shape, sizeof watch.seen);
  return collider.WorldBounds();
}

void PhysicsWorld::Unregister(Collider& collider, bool quiet) {
  if (collider.world_ != this) return;
  EndContacts(collider, quiet);
  const SweepAndPrune::ProxyId id = collider.proxy_;
  // Out of its transform's list of colliders.
  Transform& t = collider.transform();
  if (t.watcher() == this) {
    const SweepAndPrune::ProxyId next = watch_[id].nextOnTransform;
    if (t.watchTag() == id) {
      if (next == SweepAndPrune::kNoProxy) t.Watch(nullptr, 0);
      else t.Watch(this, next);
    } else {
      for (SweepAndPrune::ProxyId p = t.watchTag(); p != SweepAndPrune::kNoProxy; p = watch_[p].nextOnTransform)
        if (watch_[p].nextOnTransform == id) {
          watch_[p].nextOnTransform = next;
          break;
        }
    }
  }
  broadphase_.Remove(id);
  byProxy_[id] = nullptr;
  transforms_[id] = nullptr;
  objects_[id] = nullptr;
  triggers_[id] = 0;
  shapes_[id] = ShapeWatch();
  watch_[id] = Watch();  // an entry left in moved_ is skipped (or takes a new owner's box once more)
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

void PhysicsWorld::TriggerChanged(const Collider& collider) {
  if (collider.world_ == this) triggers_[collider.proxy_] = collider.isTrigger ? 1 : 0;
}

void PhysicsWorld::Forget(uint64_t key) {
  --contactsOf_[key >> 32];
  --contactsOf_[key & 0xffffffffu];
}

void PhysicsWorld::EndContacts(Collider& collider, bool quiet) {
  if (contactsOf_[collider.proxy_] <= 0) return;
  std::vector<uint64_t> keys;  // in key order, so that runs repeat exactly
  for (size_t i = 0; i < contacts_.size(); ++i) {
    const Contact& c = contacts_.at(i);
    if (c.a == &collider || c.b == &collider) keys.push_back(contacts_.keyAt(i));
  }
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    const Contact c = *contacts_.Find(key);
    if (c.entered && !quiet) {
      Notice n{c.a, c.b, Phase::Exit};
      n.weakA = c.a;
      n.weakB = c.b;
      queued_.push_back(std::move(n));
    }
    Forget(key);
    contacts_.Erase(key);
  }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  const Contact* c = contacts_.Find(Key(a.proxy_, b.proxy_));
  return c && c->entered;
}

// ---------------------------------------------------------------- scenes

void PhysicsWorld::SceneUnloading(Scene& scene) {
  // Contacts inside the scene end quietly; an object outside it hears that its partner left.
  std::vector<uint64_t> keys;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    const Contact& c = contacts_.at(i);
    if (c.a->gameObject().scene() == &scene || c.b->gameObject().scene() == &scene)
      keys.push_back(contacts_.keyAt(i));
  }
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    const Contact c = *contacts_.Find(key);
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
    Forget(key);
    contacts_.Erase(key);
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
  // most of the road stands still. Moved transforms have listed their colliders already; the shape
  // settings of boxes lie side by side in their store, so comparing them all is one pass over
  // packed memory.
  const size_t count = shapes_.size();
  for (size_t id = 0; id < count; ++id)
    if (shapes_[id].Changed()) Queue(static_cast<SweepAndPrune::ProxyId>(id));
  constexpr size_t kMovedAhead = 8;  // the moved colliders' objects are read ahead too
  for (size_t i = 0; i < moved_.size(); ++i) {
    if (i + kMovedAhead < moved_.size())
      if (const Collider* next = byProxy_[moved_[i + kMovedAhead]]) __builtin_prefetch(next);
    const SweepAndPrune::ProxyId id = moved_[i];
    watch_[id].queued = false;
    Collider* collider = byProxy_[id];
    if (!collider) continue;
    broadphase_.Update(id, TakeBounds(*collider, *transforms_[id], shapes_[id]));
    transforms_[id]->Unmark();
  }
  moved_.clear();

  pairs_.clear();
  broadphase_.FindPairs(pairs_);

  notices_.clear();
  // The filter reads the trigger flags (packed by proxy id) and, where one is set, both objects,
  // which for standing road boxes are mostly out of the cache by now: ask for them a few pairs ahead.
  constexpr size_t kAhead = 8;
  const size_t pairCount = pairs_.size();
  for (size_t i = 0; i < pairCount; ++i) {
    if (i + kAhead < pairCount) {
      const auto& [p, q] = pairs_[i + kAhead];
      if (triggers_[p] | triggers_[q]) {  // a pair of two solid boxes is dropped on the flags alone
        Prefetch(p);
        Prefetch(q);
      }
    }
    const auto [p, q] = pairs_[i];
    if (!Accepts(p, q)) continue;
    Collider* a = byProxy_[p];
    Collider* b = byProxy_[q];
    uint64_t key = Key(p, q);
    auto [found, inserted] = contacts_.Insert(key, Contact{a, b, 0, stepCount_});
    Contact& c = *found;
    if (inserted) {
      c.serial = nextSerial_++;
      ++contactsOf_[p];
      ++contactsOf_[q];
    }
    c.seenStep = stepCount_;
    Notice n{c.a, c.b, c.entered ? Phase::Stay : Phase::Enter};
    n.key = key;
    n.serial = c.serial;
    notices_.push_back(std::move(n));
  }

  // Exits: contacts not seen this step, in key order so that runs repeat exactly.
  std::vector<Ending>& exits = exits_;
  exits.clear();
  for (size_t i = 0; i < contacts_.size();) {
    const Contact& c = contacts_.at(i);
    if (c.seenStep == stepCount_) {
      ++i;
      continue;
    }
    if (c.entered) exits.push_back({contacts_.keyAt(i), c.a, c.b});
    Forget(contacts_.keyAt(i));
    contacts_.EraseAt(i);  // the last contact moves to i
  }
  std::sort(exits.begin(), exits.end(), [](const Ending& x, const Ending& y) { return x.key < y.key; });

  delivering_ = true;
  for (const Ending& e : exits) {
    Deliver(Notice{e.a, e.b, Phase::Exit});
    Drain();
  }
  // Delivery may register colliders (growing byProxy_) but never touches notices_.
  for (size_t i = 0; i < notices_.size(); ++i) {
    Deliver(notices_[i]);
    Drain();
  }
  delivering_ = false;
}

void PhysicsWorld::Prefetch(SweepAndPrune::ProxyId id) const {
  __builtin_prefetch(&objects_[id]->tag());  // its layer and trigger listeners sit next to its tag
}

void PhysicsWorld::Deliver(const Notice& n) {
  Collider* a = n.a;
  Collider* b = n.b;
  if (n.phase == Phase::Exit) {
    if (n.weakA.rawState() && (!n.weakA || !n.weakB)) return;  // queued exit whose collider is gone
  } else {
    // A stay that neither object listens to changes nothing: skip the look-up. (A planned notice's
    // a is the collider of the lower proxy id, the high half of its key. A collider that left
    // meanwhile has no object there, or another collider's: its contact has ended either way.)
    if (n.phase == Phase::Stay) {
      const GameObject* oa = objects_[n.key >> 32];
      const GameObject* ob = objects_[n.key & 0xffffffffu];
      if (oa && ob && !(n.toA && oa->HearsTrigger(Phase::Stay)) && !(n.toB && ob->HearsTrigger(Phase::Stay)))
        return;
    }
    Contact* c = contacts_.Find(n.key);
    if (!c || c->serial != n.serial) return;  // ended meanwhile
    if (n.phase == Phase::Enter) c->entered = true;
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
