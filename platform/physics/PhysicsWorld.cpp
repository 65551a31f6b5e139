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
#include "platform/physics/BoxCollider.h"
#include "platform/physics/UnturnedBox.h"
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
  for (const Proxy& p : proxies_)
    if (Collider* c = p.collider) {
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

void PhysicsWorld::ResetLayerCollisions() { layerMask_.fill(~0ull); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
    Log::Error(fmt::format("[Physics] IgnoreLayerCollision: layers must be 0..31 (got {} and {})", layerA, layerB));
    return;
  }
  if (ignore) {
    layerMask_[layerA] &= ~(1ull << layerB);
    layerMask_[layerB] &= ~(1ull << layerA);
  } else {
    layerMask_[layerA] |= 1ull << layerB;
    layerMask_[layerB] |= 1ull << layerA;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersMeet(layerA, layerB); }

bool PhysicsWorld::LayersMeet(int a, int b) const { return (layerMask_[LayerSlot(a)] >> LayerSlot(b)) & 1u; }

inline bool PhysicsWorld::Accepts(SweepAndPrune::ProxyId p, const Filter& a, SweepAndPrune::ProxyId q,
                                  const Filter& b) const {
  if (!(a.trigger | b.trigger)) return false;
  if (!((layerMask_[a.layer] >> b.layer) & 1u)) return false;
  return !(a.shared & b.shared) || proxies_[p].object != proxies_[q].object;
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
  SweepAndPrune::ProxyId id = broadphase_.Add(TakeBounds(collider, t));
  if (id >= proxies_.size()) {
    proxies_.resize(id + 1);
    filters_.resize(id + 1);
    watch_.resize(id + 1);
    shapes_.resize(id + 1);
  }
  proxies_[id] = {&collider, &collider.gameObject(), &t};
  Filter& filter = filters_[id];
  filter = Filter();
  filter.trigger = collider.isTrigger ? 1 : 0;
  for (SweepAndPrune::ProxyId other = watch.nextOnTransform; other != SweepAndPrune::kNoProxy;
       other = watch_[other].nextOnTransform)
    filter.shared = filters_[other].shared = 1;
  ReadObject(id);
  ReadShape(id);
  watch_[id] = watch;
  t.Watch(this, id);  // (clears the mark: the next move is heard by every collider on the transform)
  collider.world_ = this;
  collider.proxy_ = id;
}

void PhysicsWorld::Queue(SweepAndPrune::ProxyId id) {
  if (watch_[id].queued) return;
  watch_[id].queued = true;
  if (movedCount_ == moved_.size()) GrowMoved();
  moved_[movedCount_++] = id;
}

void PhysicsWorld::GrowMoved() { moved_.resize(std::max<size_t>(64, moved_.size() * 2)); }

void PhysicsWorld::Moved(Transform&, uint32_t firstProxy) {
  for (SweepAndPrune::ProxyId id = firstProxy; id != SweepAndPrune::kNoProxy; id = watch_[id].nextOnTransform)
    Queue(id);
}

void PhysicsWorld::ObjectChanged(Transform&, uint32_t firstProxy) {
  // The object's layer or trigger listeners changed: the step reads the object again when it
  // takes the box (a mere move leaves what was read of the object as it was).
  for (SweepAndPrune::ProxyId id = firstProxy; id != SweepAndPrune::kNoProxy; id = watch_[id].nextOnTransform) {
    watch_[id].objectChanged = true;
    Queue(id);
  }
}

void PhysicsWorld::ReadObject(SweepAndPrune::ProxyId id) {
  Filter& filter = filters_[id];
  const GameObject& o = *proxies_[id].object;
  filter.layer = LayerSlot(o.layer());
  uint8_t hears = 0;
  for (Phase phase : {Phase::Enter, Phase::Stay, Phase::Exit})
    if (o.HearsTrigger(phase)) hears |= 1u << static_cast<int>(phase);
  filter.hears = hears;
}

void PhysicsWorld::ReadShape(SweepAndPrune::ProxyId id) {
  Shape& shape = shapes_[id];
  if (const auto* box = dynamic_cast<const BoxCollider*>(proxies_[id].collider)) {
    shape.center = box->center.value();
    shape.half = box->halfExtents();
    shape.box = true;
  } else {
    shape = Shape();
  }
}

Bounds PhysicsWorld::TakeBounds(const Collider& collider, const Transform& t) {
  // A transform with a parent hears that parent's moves only once its world values are read again;
  // a root's box comes from its local values alone.
  if (t.parent()) t.localToWorldMatrix();
  return collider.BoundsUnder(t);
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
  proxies_[id] = Proxy();
  filters_[id] = Filter();
  shapes_[id] = Shape();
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
  if (collider.world_ == this) filters_[collider.proxy_].trigger = collider.isTrigger ? 1 : 0;
}

void PhysicsWorld::ShapeChanged(const Collider& collider) {
  if (collider.world_ != this) return;
  ReadShape(collider.proxy_);
  Queue(collider.proxy_);
}

void PhysicsWorld::Forget(uint64_t key) {
  --filters_[LowId(key)].contacts;
  --filters_[HighId(key)].contacts;
}

void PhysicsWorld::EndContacts(Collider& collider, bool quiet) {
  if (filters_[collider.proxy_].contacts <= 0) return;
  const SweepAndPrune::ProxyId id = collider.proxy_;
  std::vector<uint64_t> keys;  // in key order, so that runs repeat exactly
  for (size_t i = 0; i < contacts_.size(); ++i) {
    const uint64_t key = contacts_.keyAt(i);
    if (LowId(key) == id || HighId(key) == id) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    if (contacts_.Find(key)->entered && !quiet)
      queued_.emplace_back(proxies_[LowId(key)].collider, proxies_[HighId(key)].collider);
    Forget(key);
    contacts_.Erase(key);
  }
}

const Bounds* PhysicsWorld::KeptBounds(const Collider& collider) const {
  if (collider.world_ != this) return nullptr;
  const SweepAndPrune::ProxyId id = collider.proxy_;
  // A move of the transform or of a parent, an assigned centre or size and a change of the object
  // all list the collider for the next step.
  if (watch_[id].queued || proxies_[id].transform->watcher() != this) return nullptr;
  const Bounds& kept = broadphase_.bounds(id);
  // A box with a NaN corner is kept as an empty box: worked out again, it is what it was.
  if (!(kept.min.x <= kept.max.x)) return nullptr;
  return &kept;
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
  if (a.world_ != this || b.world_ != this) return false;
  const Contact* c = contacts_.Find(Key(a.proxy_, b.proxy_));
  return c && c->entered;
}

// ---------------------------------------------------------------- scenes

void PhysicsWorld::SceneUnloading(Scene& scene) {
  // Contacts inside the scene end quietly; an object outside it hears that its partner left.
  auto inScene = [&](SweepAndPrune::ProxyId id) { return proxies_[id].object->scene() == &scene; };
  std::vector<uint64_t> keys;
  for (size_t i = 0; i < contacts_.size(); ++i) {
    const uint64_t key = contacts_.keyAt(i);
    if (inScene(LowId(key)) || inScene(HighId(key))) keys.push_back(key);
  }
  std::sort(keys.begin(), keys.end());
  for (uint64_t key : keys) {
    const bool inA = inScene(LowId(key));
    const bool inB = inScene(HighId(key));
    if (contacts_.Find(key)->entered && (!inA || !inB)) {
      Notice& n = queued_.emplace_back(proxies_[LowId(key)].collider, proxies_[HighId(key)].collider);
      n.toA = !inA;
      n.toB = !inB;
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

  // Only boxes whose transform (or a parent) or shape changed since the last step are taken again
  // (most of the road stands still): moved transforms and assigned shapes have listed them.
  // Their objects are read again only when they told of a change (layer, listeners: see
  // ReadObject). The colliders and transforms are asked for a few entries ahead.
  constexpr size_t kMovedAhead = 8;
  const size_t movedCount = movedCount_;  // nothing is listed while the boxes are taken
  for (size_t i = 0; i < movedCount; ++i) {
    if (i + kMovedAhead < movedCount) {
      const SweepAndPrune::ProxyId ahead = moved_[i + kMovedAhead];
      const Proxy& next = proxies_[ahead];
      if (next.collider) {
        if (!shapes_[ahead].box) {
          // The collider's type (the first line) and its own settings (they follow the base's).
          const char* collider = reinterpret_cast<const char*>(next.collider);
          __builtin_prefetch(collider);
          __builtin_prefetch(collider + sizeof(Collider));
          __builtin_prefetch(collider + sizeof(Collider) + 32);
        }
        __builtin_prefetch(&next.transform->localPosition());
        __builtin_prefetch(&next.transform->localScale());
      }
    }
    const SweepAndPrune::ProxyId id = moved_[i];
    Watch& watch = watch_[id];
    watch.queued = false;
    const Proxy& proxy = proxies_[id];
    if (!proxy.collider) continue;
    if (watch.objectChanged) {
      watch.objectChanged = false;
      ReadObject(id);
    }
    const Shape& shape = shapes_[id];
    const Transform& t = *proxy.transform;
    // A box under an unturned root: the box the collider would give, from what the world keeps.
    if (shape.box && IsUnturnedRoot(t))
      broadphase_.Update(id, UnturnedRootBox(t, shape.center, shape.half));
    else
      broadphase_.Update(id, TakeBounds(*proxy.collider, t));
    proxy.transform->Unmark();
  }
  movedCount_ = 0;

  const std::vector<SweepAndPrune::Pair>& pairs = broadphase_.FindPairs();

  notices_.clear();
  bool noticeHeard = false;  // an object of some enter or stay hears it
  // The filter reads only arrays by proxy id, never a collider or an object.
  const size_t pairCount = pairs.size();
  for (size_t i = 0; i < pairCount; ++i) {
    const auto [p, q] = pairs[i];
    const Filter a = filters_[p];
    const Filter b = filters_[q];
    if (!Accepts(p, a, q, b)) continue;
    const uint64_t key = Key(p, q);
    auto [index, inserted] = contacts_.InsertIndexed(key, Contact{nextSerial_, stepCount_});
    Contact& c = contacts_.at(index);
    // Written without branches (a new contact and a lasting one come in no pattern): a new one
    // took the next serial and counts for both colliders.
    nextSerial_ += inserted;
    filters_[p].contacts += inserted;
    filters_[q].contacts += inserted;
    c.seenStep = stepCount_;
    const Phase phase = c.entered ? Phase::Stay : Phase::Enter;
    const bool heard = ((a.hears | b.hears) >> static_cast<int>(phase)) & 1u;
    noticeHeard |= heard;
    notices_.push_back({key, c.serial, phase, heard, static_cast<uint32_t>(index)});
  }

  // Exits: contacts not seen this step, in key order so that runs repeat exactly. They are
  // delivered first, before any game code of the step runs: when no object of any of them hears
  // exits, each is passed over (see the delivery loop) and they need no order. The contacts that
  // stay move down over those that end, keeping their order; keptIndex_ tells where each went.
  exitKeys_.clear();
  keptIndex_.resize(contacts_.size());
  bool exitHeard = false;
  uint32_t at = 0, kept = 0;
  contacts_.EraseIf([&](uint64_t key, const Contact& c) {
    if (c.seenStep == stepCount_) {
      keptIndex_[at++] = kept++;
      return false;
    }
    ++at;
    if (c.entered) {
      exitKeys_.push_back(key);
      exitHeard = exitHeard || FilterHears(LowId(key), Phase::Exit) || FilterHears(HighId(key), Phase::Exit);
    }
    Forget(key);
    return true;
  });
  std::vector<Ending>& exits = exits_;
  exits.clear();
  if (exitHeard) {
    std::sort(exitKeys_.begin(), exitKeys_.end());  // plain integers: cheaper than sorting the exits
    for (uint64_t key : exitKeys_) exits.push_back({key, nullptr, nullptr});  // colliders taken when needed
  }

  sends_ = 0;
  if (!exitHeard && !noticeHeard) {
    // Nobody hears any notice of the step, so no game code runs in it: every notice would be
    // passed over, and each enter would only mark its contact. The contacts left are exactly
    // those seen in this step.
    for (size_t i = 0; i < contacts_.size(); ++i) contacts_.at(i).entered = true;
    return;
  }
  delivering_ = true;
  // While no game code has run in the step, a notice that neither object hears is passed over
  // here (Deliver would return at once for an exit or a stay) and nothing can have been queued.
  for (Ending& e : exits) {
    if (sends_ == 0 && !FilterHears(LowId(e.key), Phase::Exit) && !FilterHears(HighId(e.key), Phase::Exit)) continue;
    Deliver(e);
    Drain();
  }
  exits.clear();
  // Delivery may register colliders (growing proxies_) but never touches notices_.
  for (size_t i = 0; i < notices_.size(); ++i) {
    const Planned& n = notices_[i];
    if (sends_ == 0 && !n.heard) {
      // An enter still marks its contact: it lives, and the table has not changed since the
      // exits went out (nothing is added or ended without game code).
      if (n.phase == Phase::Enter) contacts_.at(keptIndex_[n.index]).entered = true;
      continue;
    }
    Deliver(n);
    Drain();
  }
  delivering_ = false;
}

bool PhysicsWorld::Hears(SweepAndPrune::ProxyId id, const Collider& collider, Phase phase) const {
  if (sends_ == 0) return FilterHears(id, phase);
  // Game code has run since the notices were planned: the collider may have left, or its object
  // gained a listener (which the world reads at the next step).
  return collider.gameObject().HearsTrigger(phase);
}

void PhysicsWorld::Send(Collider& to, Phase phase, Collider& other) {
  if (sends_++ == 0) {
    // Game code is about to run and may switch colliders off (their ids go free): the exits still
    // to be delivered take their colliders now, while the ids name them.
    for (Ending& e : exits_)
      if (!e.a) {
        e.a = proxies_[LowId(e.key)].collider;
        e.b = proxies_[HighId(e.key)].collider;
      }
  }
  to.gameObject().SendTrigger(phase, other);
}

void PhysicsWorld::Deliver(const Planned& n) {
  const SweepAndPrune::ProxyId idA = LowId(n.key), idB = HighId(n.key);
  // A notice that neither object listens to changes nothing but an enter's mark: a stay is
  // dropped before the look-up.
  const bool unheard = sends_ == 0 && !FilterHears(idA, n.phase) && !FilterHears(idB, n.phase);
  if (unheard && n.phase == Phase::Stay) return;
  Contact* c = contacts_.Find(n.key);
  if (!c || c->serial != n.serial) return;  // ended meanwhile
  if (n.phase == Phase::Enter) c->entered = true;
  if (unheard) return;
  // The contact lives, so its colliders hold its ids. Both are taken before either call: the
  // first object's call may switch the other collider off (it still hears this notice) or give
  // its object a listener.
  Collider* a = proxies_[idA].collider;
  Collider* b = proxies_[idB].collider;
  if (Hears(idA, *a, n.phase)) Send(*a, n.phase, *b);
  if (Hears(idB, *b, n.phase)) Send(*b, n.phase, *a);
}

void PhysicsWorld::Deliver(Ending& e) {
  const SweepAndPrune::ProxyId idA = LowId(e.key), idB = HighId(e.key);
  if (!e.a) {
    // No game code has run since the exits were planned: the ids still name the colliders.
    if (!FilterHears(idA, Phase::Exit) && !FilterHears(idB, Phase::Exit)) return;
    e.a = proxies_[idA].collider;
    e.b = proxies_[idB].collider;
  }
  if (Hears(idA, *e.a, Phase::Exit)) Send(*e.a, Phase::Exit, *e.b);
  if (Hears(idB, *e.b, Phase::Exit)) Send(*e.b, Phase::Exit, *e.a);
}

void PhysicsWorld::Deliver(const Notice& n) {
  if (!n.weakA || !n.weakB) return;  // a collider of it is gone
  if (n.toA) Send(*n.a, Phase::Exit, *n.b);
  if (n.toB) Send(*n.b, Phase::Exit, *n.a);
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
