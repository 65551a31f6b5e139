// PhysicsWorld: the engine service that moves bodies and reports trigger contacts, once per physics
// step (0.02 s of game time, after every component's FixedUpdate). The app adds it with
// engine.AddSystem<PhysicsWorld>(); colliders and bodies enabled before that are taken in then.
//
// Each step:
//   1. every non-kinematic Rigidbody is integrated (gravity, forces, drag, then its transform moves);
//   2. the world box of every collider whose transform (or a parent) or box changed since the last
//      step is read again (game code moves objects freely between steps; what counts is where they
//      are at the step). Transforms tell the world when they move (Transform::Watcher) and boxes
//      when their centre or size is assigned (ShapeVector), so a collider that stands still costs
//      nothing here;
//   3. pairs are found by a sort-and-sweep along z (pairs of boxes that stood still since the last
//      step are carried over; only changed boxes are looked at again) and kept when: the two
//      colliders are on different objects, at least one is a trigger, and the layer matrix lets
//      their objects' layers meet (as of the step: SetLayer takes effect at the next one; the
//      object tells its transform's watcher, and the world keeps each collider's layer beside its
//      trigger flag);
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

// (The watcher base first: the transforms' move notices, many per step, need no adjusting call.)
class PhysicsWorld : private Transform::Watcher, public EngineSystem {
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

  // The world box of a collider of this world as it was last taken, while it is still what the
  // collider's transform and settings give (nothing moved or changed since); else nullptr.
  const Bounds* KeptBounds(const Collider& collider) const;

  // Whether the two colliders are in contact as of the last step (an enter was sent, no exit yet).
  bool AreTouching(const Collider& a, const Collider& b) const;
  size_t colliderCount() const { return broadphase_.size(); }
  size_t bodyCount() const { return bodies_.size(); }
  size_t contactCount() const { return contacts_.size(); }
  // Off: every step sweeps every box instead of carrying over the pairs of boxes that stood still
  // (the two must always give the same notices).
  void KeepPairs(bool keep) { broadphase_.KeepPairs(keep); }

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
  // --- called by a collider when a setting its box is made from was assigned
  void ShapeChanged(const Collider& collider);

 private:
  using Phase = GameObject::TriggerPhase;
  // A contact's colliders are those of its key's two proxy ids: a collider leaves only after its
  // contacts ended.
  struct Contact {
    uint64_t serial;        // tells a contact from a later one under the same key
    uint32_t seenStep;      // last step the pair overlapped
    bool entered = false;   // its enter was delivered
  };
  // Inside a step the colliders cannot be freed (destroys wait for the end of the frame), so plain
  // pointers do for what the step plans; exits raised from OnDisable also carry handles.
  // An enter or stay planned by the step, for the contact under `key`.
  struct Planned {
    uint64_t key;
    uint64_t serial;        // the contact's: checked before delivery
    Phase phase;
    bool heard;             // an object of it hears the phase, by the filters (as of the step's start)
    uint32_t index;         // the contact's index in contacts_ once the step's exits are out
  };
  // A contact of the last step that no longer overlaps. Its colliders (a: the lower proxy id) are
  // taken from the ids before any game code runs in the step's delivery, or when delivered.
  struct Ending {
    uint64_t key;
    Collider* a;
    Collider* b;
  };
  // An exit raised by a collider leaving (or its scene unloading).
  struct Notice {
    Notice(Collider* a, Collider* b) : a(a), b(b), weakA(a), weakB(b) {}
    Collider* a;
    Collider* b;
    bool toA = true;        // deliver to a's object
    bool toB = true;        // deliver to b's object
    Handle<Collider> weakA, weakB;
  };

  static uint64_t Key(SweepAndPrune::ProxyId a, SweepAndPrune::ProxyId b);
  static SweepAndPrune::ProxyId LowId(uint64_t key) { return static_cast<SweepAndPrune::ProxyId>(key >> 32); }
  static SweepAndPrune::ProxyId HighId(uint64_t key) { return static_cast<SweepAndPrune::ProxyId>(key); }
  bool LayersMeet(int a, int b) const;
  struct Filter;
  bool Accepts(SweepAndPrune::ProxyId p, const Filter& a, SweepAndPrune::ProxyId q, const Filter& b) const;
  // What the step keeps of each registered collider, by proxy id.
  struct Proxy {
    Collider* collider = nullptr;    // null: the id is free
    GameObject* object = nullptr;    // the collider's
    Transform* transform = nullptr;  // the collider's
  };
  // What the pair filter, the contact counts and the delivery of notices need of each collider,
  // small and side by side so that a step reads no collider or object for a pair. The flags are
  // kept up to date by notices: isTrigger's at once; the object's (its layer, its trigger
  // listeners, told through Moved) when the step takes the collider's box again.
  static constexpr uint8_t kOtherLayer = kLayerCount;  // a layer outside 0..31: meets every layer
  struct Filter {
    int32_t contacts = 0;  // contacts the collider has
    uint8_t trigger = 0;   // its isTrigger
    uint8_t layer = 0;     // its object's layer, or kOtherLayer
    uint8_t hears = 0;     // bit (1 << phase): its object HearsTrigger(phase)
    uint8_t shared = 0;    // its object had another collider in this world: compare the objects
  };
  static uint8_t LayerSlot(int layer) { return layer >= 0 && layer < kLayerCount ? layer : kOtherLayer; }
  void ReadObject(SweepAndPrune::ProxyId id);  // the layer and listeners of the collider's object, into its filter
  struct Watch {
    // The next collider on the same transform (the transform's watch tag is the first one).
    SweepAndPrune::ProxyId nextOnTransform = SweepAndPrune::kNoProxy;
    bool queued = false;  // listed in moved_
    bool objectChanged = false;  // the object's layer or listeners changed: read it at the step
  };
  // A box collider's local box, kept by the world (read when the collider joins and whenever its
  // centre or size is assigned), so that taking the box of a moved box under an unturned root
  // transform reads only the transform, never the collider.
  struct Shape {
    glm::vec3 center{0.0f};
    glm::vec3 half{0.0f};  // half extents
    bool box = false;      // a BoxCollider: the two above are its own
  };
  void ReadShape(SweepAndPrune::ProxyId id);
  // Reads the collider's world box (after the transform's world values are read, so that a later
  // move of a parent is heard: see Transform::Watcher).
  static Bounds TakeBounds(const Collider& collider, const Transform& transform);
  void Moved(Transform& transform, uint32_t firstProxy) override;
  void ObjectChanged(Transform& transform, uint32_t firstProxy) override;
  void Queue(SweepAndPrune::ProxyId id);
  void GrowMoved();
  void Forget(uint64_t key);  // the contact under key ends: its colliders' counts go down
  void EndContacts(Collider& collider, bool quiet);
  // Whether the object of `collider`, registered under `id` when the notice was planned, hears
  // that phase: from its filter while no game code has run since the notices were planned (the
  // filters are as of the step's start), else from the object.
  bool Hears(SweepAndPrune::ProxyId id, const Collider& collider, Phase phase) const;
  bool FilterHears(SweepAndPrune::ProxyId id, Phase phase) const {
    return (filters_[id].hears >> static_cast<int>(phase)) & 1u;
  }
  // To every listener of `to`'s object; the first call of a step's delivery first has the exits
  // still to come take their colliders.
  void Send(Collider& to, Phase phase, Collider& other);
  void Deliver(const Planned& notice);
  void Deliver(Ending& exit);
  void Deliver(const Notice& exit);
  void Drain();
  void DrainNow();

  SweepAndPrune broadphase_;
  std::vector<Proxy> proxies_;                     // by proxy id
  std::vector<Filter> filters_;                    // by proxy id
  std::vector<Watch> watch_;                       // by proxy id
  std::vector<Shape> shapes_;                      // by proxy id
  // Colliders to take again at the next step: the first movedCount_ (the list only grows, out of
  // the way of the transforms' move notices, which are many).
  std::vector<SweepAndPrune::ProxyId> moved_;
  size_t movedCount_ = 0;
  std::vector<Rigidbody*> bodies_;
  KeyedTable<Contact> contacts_;
  // Bit b of [a]: layers a and b meet; [kOtherLayer] and bit kOtherLayer of each are always set.
  std::array<uint64_t, kLayerCount + 1> layerMask_{};
  std::vector<Planned> notices_;                   // scratch of a step
  std::vector<uint64_t> exitKeys_;                 // scratch of a step
  std::vector<uint32_t> keptIndex_;                // scratch of a step: contacts_ index before -> after the exits
  std::vector<Ending> exits_;                      // scratch of a step
  std::vector<Notice> queued_;                     // exits raised while notifying
  uint32_t stepCount_ = 0;
  uint64_t nextSerial_ = 1;
  bool delivering_ = false;
  uint64_t sends_ = 0;                             // calls into game code by this step's delivery
};

}  // namespace platform
