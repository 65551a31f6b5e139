// PhysicsWorld: the engine service that moves bodies and reports trigger contacts, once per physics
// step (0.02 s of game time, after every component's FixedUpdate). The app adds it with
// engine.AddSystem<PhysicsWorld>(); colliders and bodies enabled before that are taken in then.
//
// Each step:
//   1. every non-kinematic Rigidbody is integrated (gravity, forces, drag, then its transform moves);
//   2. the world box of every collider whose transform (or a parent) or box changed since the last
//      step is read again (game code moves objects freely between steps; what counts is where they
//      are at the step). Transforms tell the world when they move (Transform::Watcher), so a
//      collider that stands still costs only the check of its box's centre and size;
//   3. pairs are found by a sort-and-sweep along z and kept when: the two colliders are on different
//      objects, at least one is a trigger, and the layer matrix lets their objects' layers meet
//      (read at the step, so SetLayer takes effect at the next one);
//   4. notifications, each to every component of both objects (GameObject::SendTrigger, which logs
//      exceptions; a stay only to components that override OnTriggerStay), the component of one
//      object getting the other object's collider:
//        OnTriggerExit  for a contact of the last step that no longer overlaps (or is now filtered)
//        OnTriggerEnter on the first step a pair overlaps, OnTriggerStay on every later step.
//      Order: all exits of the step, then enters and stays in sweep order (by z).
//
// A collider that stops taking part — disabled, its object (or a parent) deactivated, or destroyed
// (OnDisable runs before it goes) — ends every contact it has, and both objects get OnTriggerExit
// for each contact whose enter they got: at once when this happens outside a physics step; right
// after the notification being delivered when it happens inside one (so an object never hears an
// exit before the matching enter). One exception: contacts between two objects of a scene that is
// being unloaded end without notifications (an object of another scene, e.g. one kept across loads,
// still gets its exit). A collider enabled while it overlaps another gets its enter at the next step.
//
// Layer matrix: 32 x 32, every pair of layers meets by default; it belongs to the loaded scene and is
// reset to that default when a scene unloads (the next scene's builder sets its own).
#pragma once

#include <array>
#include <cstring>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/KeyedTable.h"
#include "platform/physics/SweepAndPrune.h"

namespace platform {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem, private Transform::Watcher {
 public:
  static constexpr int kLayerCount = 32;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current engine, or nullptr when it has none (or no engine is running).
  static PhysicsWorld* Current();

  glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // m/s^2; default (0, -9.81, 0)

  // Layer matrix (symmetric). Layers outside 0..31 are ignored with an error line.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  void ResetLayerCollisions();

  // Whether the two colliders are in contact as of the last step (an enter was sent, no exit yet).
  bool AreTouching(const Collider& a, const Collider& b) const;
  size_t colliderCount() const { return broadphase_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  size_t contactCount() const { return contacts_.size(); }

  // --- EngineSystem
  void PhysicsStep(float step) override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;

  // --- called by Collider and Rigidbody from OnEnable / OnDisable
  void Register(Collider& collider);
  // `quiet`: end its contacts without notifications (a collider freed without its OnDisable).
  void Unregister(Collider& collider, bool quiet = false);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  // --- called by Collider::isTrigger when assigned
  void TriggerChanged(const Collider& collider);

 private:
  using Phase = GameObject::TriggerPhase;
  struct Contact {
    Collider* a;
    Collider* b;
    uint64_t serial;        // tells a contact from a later one under the same key
    uint32_t seenStep;      // last step the pair overlapped
    bool entered = false;   // its enter was delivered
  };
  // One notification to deliver. Inside a step the colliders cannot be freed (destroys wait for the
  // end of the frame), so plain pointers do; exits raised from OnDisable also carry handles.
  struct Notice {
    Notice(Collider* a, Collider* b, Phase phase) : a(a), b(b), phase(phase) {}
    Collider* a;
    Collider* b;
    Phase phase;
    uint64_t key = 0;       // contact key (enter / stay): checked before delivery
    uint64_t serial = 0;
    bool toA = true;        // deliver to a's object
    bool toB = true;        // deliver to b's object
    Handle<Collider> weakA, weakB;
  };

  static uint64_t Key(SweepAndPrune::ProxyId a, SweepAndPrune::ProxyId b);
  bool LayersMeet(int a, int b) const;
  bool Accepts(SweepAndPrune::ProxyId a, SweepAndPrune::ProxyId b) const;
  // What the step keeps of each registered collider to tell whether its box may have changed,
  // side by side so the step reads no collider that stood still. Moves come from the transforms
  // (Moved); the shape settings are plain fields, compared with their values when last taken.
  struct ShapeWatch {
    const glm::vec3* shape = nullptr;  // its shape settings (Collider::Shape), null when none
    glm::vec3 seen[Collider::kShapeValues] = {};  // their values when the box was last taken
    bool Changed() const { return shape && std::memcmp(shape, seen, sizeof seen) != 0; }
  };
  struct Watch {
    // The next collider on the same transform (the transform's watch tag is the first one).
    SweepAndPrune::ProxyId nextOnTransform = SweepAndPrune::kNoProxy;
    bool queued = false;  // listed in moved_
  };
  // Reads the collider's world box and notes its shape (after the transform's world values are
  // read, so that a later move of a parent is heard: see Transform::Watcher).
  static Bounds TakeBounds(const Collider& collider, const Transform& transform, ShapeWatch& shape);
  void Moved(Transform& transform, uint32_t firstProxy) override;
  void Queue(SweepAndPrune::ProxyId id);
  void Forget(uint64_t key);  // the contact under key ends: its colliders' counts go down
  void EndContacts(Collider& collider, bool quiet);
  void Prefetch(SweepAndPrune::ProxyId id) const;  // what Accepts reads of a collider
  void Deliver(const Notice& notice);
  void Drain();
  void DrainNow();

  SweepAndPrune broadphase_;
  std::vector<Collider*> byProxy_;                 // collider of each proxy id
  std::vector<Transform*> transforms_;             // by proxy id: the collider's transform
  std::vector<GameObject*> objects_;               // by proxy id: the collider's object
  std::vector<int> contactsOf_;                    // by proxy id: contacts the collider has
  std::vector<uint8_t> triggers_;                  // by proxy id: its isTrigger (kept by TriggerChanged)
  std::vector<ShapeWatch> shapes_;                 // by proxy id (read every step: kept small)
  std::vector<Watch> watch_;                       // by proxy id
  std::vector<SweepAndPrune::ProxyId> moved_;      // colliders to take again at the next step
  std::vector<Rigidbody*> bodies_;
  KeyedTable<Contact> contacts_;
  std::array<uint32_t, kLayerCount> layerMask_{};  // bit b of [a]: layers a and b meet
  std::vector<SweepAndPrune::Pair> pairs_;         // scratch of a step
  std::vector<Notice> notices_;                    // scratch of a step
  std::vector<Notice> queued_;                     // exits raised while notifying
  struct Ending {
    uint64_t key;
    Collider* a;
    Collider* b;
  };
  std::vector<Ending> exits_;                      // scratch of a step
  uint32_t stepCount_ = 0;
  uint64_t nextSerial_ = 1;
  bool delivering_ = false;
};

}  // namespace platform
