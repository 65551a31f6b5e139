// The frame loop and the object lifecycle.
//
// What it guarantees (relied on by every component):
// - Awake before OnEnable before Start before the first Update/FixedUpdate/LateUpdate; OnDisable before
//   OnDestroy; OnDestroy only for components whose Awake ran.
// - Destroy and scene loads take effect at the end of the frame, never in the middle of a call.
// - A component enabled during a frame gets Start at the beginning of the next frame; per-frame lists
//   are iterated up to the size they had when the phase began, so newcomers wait for the next frame.
// - An exception escaping a component call is logged and the loop goes on.
//
// Per-frame lists hold raw pointers; a component leaving a list leaves a null slot, and the list is
// compacted (order kept) after the phase. Everything else that outlives a call (start queue, destroy
// queue, routine owners) holds weak handles.
#include "platform/engine/Engine.h"

#include "platform/engine/SceneChanges.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "platform/log/Log.h"

namespace platform {
namespace {

uint64_t nextSerial = 1;

std::string TypeName(const Component* c) {
  if (!c) return "?";
  const char* mangled = typeid(*c).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return out;
}

}  // namespace

Engine::Engine() : serial_(nextSerial++) {
  previous_ = current_;
  current_ = this;
  keptScene_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  keptScene_->loaded_ = true;
  activeScene_ = std::make_unique<Scene>(-1, "Untitled");
  activeScene_->loaded_ = true;
  templateRoot_ = std::make_unique<GameObject>("Templates");
  templateRoot_->activeSelf_ = false;
  templateRoot_->isTemplate_ = true;
}

Engine::~Engine() {
  // Objects first (their OnDisable/OnDestroy may talk to systems), then templates, then systems.
  // Systems hear that both scenes go, as at a scene load, so they can end their state quietly.
  auto destroyAll = [this](Scene& scene) {
    for (auto& s : systems_) s->SceneUnloading(scene);
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
  };
  destroyAll(*activeScene_);
  destroyAll(*keptScene_);
  templateRoot_.reset();
  activeScene_.reset();
  keptScene_.reset();
  phases_ = {};
  systems_.clear();
  current_ = previous_;
}

void Engine::NoEngine() {
  Log::Error("No engine is running (platform::Engine must be created first)");
  std::abort();
}

void Engine::LogException(const char* where, const Component* component, const char* what) {
  std::string object = component && component->gameObject_ ? component->gameObject_->name() : std::string("?");
  Log::Error(fmt::format("Exception in {} of {} on '{}': {}", where, TypeName(component), object, what));
}

namespace {
// The engine's own hook calls: the lambda is called directly, without a std::function made for
// each call (every Awake, OnEnable, Start, OnDisable and OnDestroy goes through here).
template <class Call>
void Guarded(const char* where, const Component* component, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Engine::LogException(where, component, e.what());
  } catch (...) {
    Engine::LogException(where, component, "unknown exception");
  }
}
}  // namespace

void Engine::SafeCall(const char* where, const Component* component, const std::function<void()>& call) {
  Guarded(where, component, call);
}

void Engine::IndexSystem(const void* key, EngineSystem* system) {
  for (SystemEntry& e : systemIndex_)
    if (e.key == key) {
      e.system = system;
      return;
    }
  systemIndex_.push_back({key, system});
}

// ---------------------------------------------------------------- lifecycle

void Engine::ActivateComponent(Component& c) {
  if (c.destroyed_ || !c.gameObject_ || !c.gameObject_->activeInHierarchy_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guarded("Awake", &c, [&] { c.Awake(); });
    if (c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
  }
  if (!c.enabled_ || c.enabledCalled_) return;
  c.enabledCalled_ = true;
  Guarded("OnEnable", &c, [&] { c.OnEnable(); });
  if (!c.enabledCalled_) return;  // OnEnable disabled it again
  if (c.started_) {
    RegisterLists(c);
  } else if (!c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.emplace_back(&c);
  }
}

void Engine::DeactivateComponent(Component& c, bool objectDeactivated) {
  if (objectDeactivated) c.StopAllCoroutines();
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  UnregisterLists(c);
  Guarded("OnDisable", &c, [&] { c.OnDisable(); });
}

void Engine::RegisterLists(Component& c) {
  if ((c.hooks_ & detail::kHookUpdate) && c.updateIndex_ < 0) {
    c.updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&c);
  }
  if ((c.hooks_ & detail::kHookFixed) && c.fixedIndex_ < 0) {
    c.fixedIndex_ = static_cast<int>(fixedList_.size());
    fixedList_.push_back(&c);
  }
  if ((c.hooks_ & detail::kHookLate) && c.lateIndex_ < 0) {
    c.lateIndex_ = static_cast<int>(lateList_.size());
    lateList_.push_back(&c);
  }
}

void Engine::UnregisterLists(Component& c) {
  if (c.updateIndex_ >= 0) {
    updateList_[c.updateIndex_] = nullptr;
    c.updateIndex_ = -1;
    updateDirty_ = true;
  }
  if (c.fixedIndex_ >= 0) {
    fixedList_[c.fixedIndex_] = nullptr;
    c.fixedIndex_ = -1;
    fixedDirty_ = true;
  }
  if (c.lateIndex_ >= 0) {
    lateList_[c.lateIndex_] = nullptr;
    c.lateIndex_ = -1;
    lateDirty_ = true;
  }
}

void Engine::QueueTick(Component& c) {
  if (c.tickQueued_) return;
  c.tickQueued_ = true;
  tickers_.emplace_back(&c);
}

// ---------------------------------------------------------------- frame

void Engine::StepFrames(int frames, float realSeconds) {
  for (int i = 0; i < frames; ++i) Step(realSeconds);
}

void Engine::Advance(float seconds) {
  const float frame = 1.0f / 60.0f;
  int frames = static_cast<int>(seconds / frame + 0.5f);
  StepFrames(std::max(frames, 1), frame);
}

void Engine::Step(float realSeconds) {
  float real = std::clamp(realSeconds, 0.0f, clock_.maximumDeltaTime);
  clock_.unscaledDeltaTime = real;
  clock_.deltaTime = real * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += real;
  clock_.frameCount++;

  for (EngineSystem* s : phases_.beginFrame) s->BeginFrame();
  RunStarts();
  RunPhysics();
  RunList(updateList_, &Component::updateIndex_, &Component::Update, "Update");
  if (updateDirty_) CompactList(updateList_, &Component::updateIndex_), updateDirty_ = false;
  RunRoutines(WaitKind::NextFrame);
  RunInvocations();
  for (EngineSystem* s : phases_.update) s->Update();
  RunList(lateList_, &Component::lateIndex_, &Component::LateUpdate, "LateUpdate");
  if (lateDirty_) CompactList(lateList_, &Component::lateIndex_), lateDirty_ = false;
  for (EngineSystem* s : phases_.lateUpdate) s->LateUpdate();
  for (EngineSystem* s : phases_.render) s->Render();
  RunRoutines(WaitKind::EndOfFrame);
  ProcessDelayedDestroys();
  ProcessDestroys();
  ProcessSceneLoad();
}

void Engine::RunStarts() {
  for (int pass = 0; pass < 16 && !startQueue_.empty(); ++pass) {
    // The pass takes the queue; components enabled by these Starts queue for the next pass. The
    // two lists trade places, so their room is kept from frame to frame.
    std::vector<Handle<Component>>& batch = startBatch_;
    batch.swap(startQueue_);
    for (auto& h : batch) {
      Component* c = h.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroyed_ || !c->enabledCalled_) continue;
      c->started_ = true;
      Guarded("Start", c, [&] { c->Start(); });
      if (c->enabledCalled_ && !c->destroyed_) RegisterLists(*c);
    }
    batch.clear();
  }
}

void Engine::RunPhysics() {
  clock_.physicsAccumulator += clock_.deltaTime;
  int steps = 0;
  while (clock_.physicsAccumulator >= clock_.fixedDeltaTime - 1e-7) {
    if (steps == clock_.maxPhysicsStepsPerFrame) {
      clock_.physicsAccumulator = 0;  // too far behind: drop the rest rather than spiral
      break;
    }
    clock_.physicsAccumulator -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    RunList(fixedList_, &Component::fixedIndex_, &Component::FixedUpdate, "FixedUpdate");
    if (fixedDirty_) CompactList(fixedList_, &Component::fixedIndex_), fixedDirty_ = false;
    for (EngineSystem* s : phases_.physicsStep) s->PhysicsStep(clock_.fixedDeltaTime);
    RunRoutines(WaitKind::FixedUpdate);
    clock_.inFixedStep = false;
    ++steps;
  }
}

void Engine::RunList(std::vector<Component*>& list, int Component::*, void (Component::*hook)(), const char* where) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    try {
      (c->*hook)();
    } catch (const std::exception& e) {
      LogException(where, c, e.what());
    } catch (...) {
      LogException(where, c, "unknown exception");
    }
  }
}

void Engine::CompactList(std::vector<Component*>& list, int Component::*index) {
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    list[out] = list[i];
    list[out]->*index = static_cast<int>(out);
    ++out;
  }
  list.resize(out);
}

// ---------------------------------------------------------------- routines and delayed calls

bool Engine::RoutineReady(const WaitState& w, WaitKind phase) const {
  switch (w.kind) {
    case WaitKind::EndOfFrame: return phase == WaitKind::EndOfFrame;
    case WaitKind::FixedUpdate: return phase == WaitKind::FixedUpdate;
    case WaitKind::Nested: return false;
    default: break;
  }
  if (phase != WaitKind::NextFrame || w.frame >= clock_.frameCount) return false;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return clock_.time >= w.deadline - 1e-9;
    case WaitKind::RealTime: return clock_.unscaledTime >= w.deadline - 1e-9;
    case WaitKind::Until: {
      bool value = w.predicate && (*w.predicate)();
      return w.invert ? !value : value;
    }
    default: return false;
  }
}

void Engine::ResumeRoutine(Component& c, size_t index) {
  Routine::Handle root = c.routines_[index].handle;
  Routine::Handle leaf = root;
  while (leaf.promise().child) leaf = leaf.promise().child;
  c.routines_[index].running = true;
  leaf.resume();
  auto& slot = c.routines_[index];  // the vector may have grown during the call
  slot.running = false;
  if (!root.done()) {
    Routine::Handle waiting = root;
    while (waiting.promise().child) waiting = waiting.promise().child;
    NoteWait(waiting.promise().wait.kind);
  }
  if (root.done()) {
    if (root.promise().error) {
      try {
        std::rethrow_exception(root.promise().error);
      } catch (const std::exception& e) {
        LogException("a routine", &c, e.what());
      } catch (...) {
        LogException("a routine", &c, "unknown exception");
      }
    }
    root.destroy();
    slot.handle = {};
    slot.stopped = true;
    detail::NoteTickerEdit();
  } else if (slot.stopped) {
    root.destroy();
    slot.handle = {};
    detail::NoteTickerEdit();
  }
}

void Engine::NoteWait(WaitKind kind) {
  if (kind == WaitKind::FixedUpdate) fixedWaits_ = true;
  else if (kind == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
}

void Engine::RunRoutines(WaitKind phase) {
  // Routines change what they wait for only while resumed (ResumeRoutine notes it), so a phase
  // nobody waits for has nothing to resume.
  if (phase == WaitKind::FixedUpdate) {
    if (!fixedWaits_) return;
    fixedWaits_ = false;
  } else if (phase == WaitKind::EndOfFrame) {
    if (!endOfFrameWaits_) return;
    endOfFrameWaits_ = false;
  }
  // With no routine anywhere (most frames of the screens, and of a run between tilts), the
  // components waiting for delayed calls only are not looked at one by one.
  const size_t n = detail::routineHolders > 0 ? tickers_.size() : 0;
  for (size_t t = 0; t < n; ++t) {
    Component* c = tickers_[t].get();
    if (!c || c->routines_.empty()) continue;
    const size_t count = c->routines_.size();
    for (size_t i = 0; i < count; ++i) {
      auto& slot = c->routines_[i];
      if (slot.stopped || !slot.handle) continue;
      Routine::Handle leaf = slot.handle;
      while (leaf.promise().child) leaf = leaf.promise().child;
      if (!RoutineReady(leaf.promise().wait, phase)) continue;
      ResumeRoutine(*c, i);
      if (!tickers_[t].get()) break;
    }
  }
  if (phase != WaitKind::NextFrame) return;
  // Drop finished routines and components with nothing left to run. Nothing to drop appears
  // without moving the edit count (a stop, an end, the last delayed call gone, a component
  // freed), so most frames, with shots waiting for their end, skip the walk.
  if (detail::tickerEdits == tickerEditsSeen_) return;
  size_t out = 0;
  for (size_t t = 0; t < tickers_.size(); ++t) {
    Component* c = tickers_[t].get();
    if (!c) continue;
    auto& r = c->routines_;
    if (!r.empty()) {
      r.erase(std::remove_if(r.begin(), r.end(), [](const Component::RoutineSlot& s) { return s.stopped && !s.running; }),
              r.end());
      if (r.empty()) --detail::routineHolders;
    }
    if (r.empty() && c->invocations_.empty()) {
      c->tickQueued_ = false;
      continue;
    }
    if (out != t) tickers_[out] = std::move(tickers_[t]);
    ++out;
  }
  tickers_.resize(out);
  tickerEditsSeen_ = detail::tickerEdits;
}

void Engine::RunInvocations() {
  // Nothing due and nothing to drop: most frames, while shots and effects wait for their end.
  if (clock_.time < nextInvocationDue_ - 1e-9) return;
  // Found again below from what is left; calls made or cancelled meanwhile lower it themselves.
  nextInvocationDue_ = std::numeric_limits<double>::infinity();
  const size_t n = tickers_.size();
  for (size_t t = 0; t < n; ++t) {
    Component* c = tickers_[t].get();
    if (!c || c->invocations_.empty() || c->destroyed_) continue;
    const size_t count = c->invocations_.size();
    for (size_t i = 0; i < count; ++i) {
      auto& inv = c->invocations_[i];
      if (inv.cancelled || clock_.time < inv.dueTime - 1e-9) continue;
      // The call runs from a copy: it may schedule more calls and so move the list. A call made
      // once is moved out instead; its cancelled slot is dropped below.
      std::function<void()> call;
      if (inv.repeat > 0) {
        call = inv.call;
        inv.dueTime += inv.repeat;
      } else {
        call = std::move(inv.call);
        inv.cancelled = true;
      }
      Guarded("a delayed call", c, call);
      if (!tickers_[t].get()) break;
    }
    if (Component* alive = tickers_[t].get()) {
      auto& v = alive->invocations_;
      v.erase(std::remove_if(v.begin(), v.end(), [](const Component::Invocation& x) { return x.cancelled; }), v.end());
      if (v.empty()) detail::NoteTickerEdit();
      for (const Component::Invocation& x : v) NoteInvocationDue(x.dueTime);
    }
  }
}

// ---------------------------------------------------------------- destroy

void Engine::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyRequested_ || object == templateRoot_.get()) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({clock_.time + delaySeconds, Handle<GameObject>(object), {}});
    return;
  }
  object->destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroyRequested_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({clock_.time + delaySeconds, {}, Handle<Component>(component)});
    return;
  }
  component->destroyRequested_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::ProcessDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::vector<DelayedDestroy> due;
  auto it = std::partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                           [&](const DelayedDestroy& d) { return d.time > clock_.time; });
  due.assign(it, delayedDestroys_.end());
  delayedDestroys_.erase(it, delayedDestroys_.end());
  for (auto& d : due) {
    if (GameObject* o = d.object.get()) Destroy(o);
    if (Component* c = d.component.get()) Destroy(c);
  }
}

void Engine::ProcessDestroys() {
  for (int pass = 0; pass < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
    std::vector<Handle<Component>> components;
    components.swap(componentDestroyQueue_);
    for (auto& h : components)
      if (Component* c = h.get()) DestroyComponentNow(*c);
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyQueue_);
    for (auto& h : objects)
      if (GameObject* o = h.get()) DestroyNow(*o);
  }
}

namespace {
// The list of a teardown's objects, kept between teardowns: a scene's screens are thousands of
// objects, and growing a new list for each root allocated and copied it a dozen times per reload.
// Each teardown holds the list while it runs, so one started from inside another (game code run
// by OnDisable or OnDestroy) starts from an empty list of its own.
// An engine torn down after the thread's own objects are gone (one kept until the program ends)
// makes its lists as before.
class TeardownList {
 public:
  TeardownList() {
    if (!Spare::gone) list_.swap(spare_.list);
  }
  ~TeardownList() {
    list_.clear();
    if (!Spare::gone && list_.capacity() <= kKeepAtMost && list_.capacity() > spare_.list.capacity())
      list_.swap(spare_.list);
  }
  TeardownList(const TeardownList&) = delete;
  TeardownList& operator=(const TeardownList&) = delete;
  std::vector<GameObject*>& list() { return list_; }

 private:
  static constexpr size_t kKeepAtMost = size_t(1) << 16;   // objects; a larger list is let go
  struct Spare {
    std::vector<GameObject*> list;
    ~Spare() { gone = true; }
    static inline thread_local bool gone = false;
  };
  static inline thread_local Spare spare_;
  std::vector<GameObject*> list_;
};
}  // namespace

void Engine::DestroyNow(GameObject& object) {
  // The object and everything under it, parents before their children.
  TeardownList kept;
  std::vector<GameObject*>& subtree = kept.list();
  auto collect = [&subtree](auto& self, GameObject& o) -> void {
    subtree.push_back(&o);
    for (const auto& child : o.transform_.children_) self(self, *child);
  };
  collect(collect, object);
  // OnDisable for everything that was enabled, then OnDestroy, then free.
  Handle<GameObject> self(&object);
  object.destroyed_ = true;
  SceneChanges::Note(object.InInterface());
  object.RefreshActive(false);
  if (!self) return;
  for (GameObject* o : subtree) {
    o->destroyed_ = true;
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      o->ForgetLookups();
      c->StopAllCoroutines();
      c->CancelInvoke();
      if (c->awoken_) Guarded("OnDestroy", c.get(), [&] { c->OnDestroy(); });
    }
  }
  for (GameObject* o : subtree) {
    o->MarkGone();
    for (auto& c : o->components_) {
      UnregisterLists(*c);
      c->MarkGone();
    }
  }
  ReleaseObject(&object);
}

void Engine::ReleaseObject(GameObject* object) {
  Transform* parent = object->transform_.parent_;
  if (parent) {
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == object) {
        std::unique_ptr<GameObject> owned = std::move(*it);
        siblings.erase(it);
        return;  // `owned` frees the tree here
      }
  } else if (Scene* scene = object->scene_) {
    std::unique_ptr<GameObject> owned = scene->TakeRoot(object);
  }
}

void Engine::DestroyComponentNow(Component& c) {
  GameObject* owner = c.gameObject_;
  DeactivateComponent(c, true);
  c.destroyed_ = true;
  owner->ForgetLookups();
  c.CancelInvoke();
  if (c.awoken_) Guarded("OnDestroy", &c, [&] { c.OnDestroy(); });
  UnregisterLists(c);
  c.MarkGone();
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      list.erase(it);
      break;
    }
  owner->ForgetLookups();
  SceneChanges::Note(owner->InInterface());
}

// ---------------------------------------------------------------- objects

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (root.isTemplate_ || root.scene_ == keptScene_.get() || !root.scene_) return;
  std::unique_ptr<GameObject> owned = root.scene_->TakeRoot(&root);
  if (!owned) return;
  keptScene_->AddRoot(std::move(owned));
  root.SetSceneRecursive(keptScene_.get());
}

GameObject& Engine::CreateTemplate(std::string name) {
  GameObject* t = GameObject::Create(std::move(name), &templateRoot_->transform());
  return *t;
}

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& original, CloneMap& map) {
  auto copy = std::make_unique<GameObject>(original.name());
  copy->SetLayer(original.layer());
  copy->SetTag(original.tag());
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  map.Add(&original, copy.get());
  return copy;
}
}  // namespace

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, original.transform().localPosition(), original.transform().localRotation(), parent);
}

GameObject* Engine::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) {
  CloneMap map;
  // Every object and component of the tree gets an entry: make room for them at once.
  auto countTree = [](auto& self, const GameObject& src) -> size_t {
    size_t n = 1 + src.components_.size();
    for (const auto& child : src.transform_.children_) n += self(self, *child);
    return n;
  };
  map.Reserve(countTree(countTree, original));
  // Copy the tree (inactive), then fix up references, then place it and let it wake up.
  auto copyTree = [&](auto& self, const GameObject& src) -> std::unique_ptr<GameObject> {
    std::unique_ptr<GameObject> dst = CloneTree(src, map);
    dst->activeSelf_ = src.activeSelf_;
    dst->components_.reserve(src.components_.size());
    dst->transform_.children_.reserve(src.transform_.children_.size());
    for (const auto& c : src.components_) {
      if (c->destroyed_ || !c->clone_) continue;
      Component* copy = c->clone_(*c);
      copy->gameObject_ = dst.get();
      dst->triggerHooks_ |= copy->hooks_ & detail::kHookTriggers;
      if (copy->hooks_ & detail::kInterfacePart) dst->interfaceNode_ = true;
      dst->components_.emplace_back(copy);
      map.Add(c.get(), copy);
    }
    dst->ForgetLookups();
    for (const auto& child : src.transform_.children_) {
      std::unique_ptr<GameObject> childCopy = self(self, *child);
      childCopy->transform_.parent_ = &dst->transform_;
      dst->transform_.children_.push_back(std::move(childCopy));
    }
    return dst;
  };
  std::unique_ptr<GameObject> copy = copyTree(copyTree, original);
  map.RemapAll(*copy);
  GameObject* raw = copy.get();
  bool parentActive;
  if (parent) {
    GameObject& p = parent->gameObject();
    raw->transform_.parent_ = parent;
    parent->children_.push_back(std::move(copy));
    raw->isTemplate_ = p.isTemplate_;
    raw->SetSceneRecursive(p.scene_);
    parentActive = p.activeInHierarchy_;
  } else {
    activeScene_->AddRoot(std::move(copy));
    raw->SetSceneRecursive(activeScene_.get());
    parentActive = true;
  }
  raw->transform_.SetPosition(parent ? parent->TransformPoint(position) : position);
  raw->transform_.SetRotation(parent ? parent->rotation() * rotation : rotation);
  raw->RefreshActive(parentActive);
  return raw;
}

GameObject* Engine::FindByName(std::string_view name) const {
  GameObject* found = nullptr;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    return found == nullptr;
  });
  return found;
}

void Engine::ForEachLoadedObject(const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (o.destroyed_) return true;
    if (!visit(o)) return false;
    for (auto& child : o.transform_.children_)
      if (!walk(*child)) return false;
    return true;
  };
  for (Scene* scene : {activeScene_.get(), keptScene_.get()})
    for (auto& root : scene->roots_)
      if (!walk(*root)) return;
}

void Engine::SendApplicationPause(bool paused) {
  std::vector<Handle<Component>> targets;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (auto& c : o.components_)
        if (c->enabledCalled_) targets.emplace_back(c.get());
    return true;
  });
  for (auto& h : targets)
    if (Component* c = h.get()) Guarded("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
  std::vector<Handle<Component>> targets;
  ForEachLoadedObject([&](GameObject& o) {
    if (o.activeInHierarchy())
      for (auto& c : o.components_)
        if (c->enabledCalled_) targets.emplace_back(c.get());
    return true;
  });
  for (auto& h : targets)
    if (Component* c = h.get()) Guarded("OnApplicationFocus", c, [&] { c->OnApplicationFocus(focused); });
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
  registered_[buildIndex] = RegisteredScene{std::move(name), std::move(build)};
}

void Engine::LoadScene(int buildIndex) {
  if (!registered_.count(buildIndex)) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    return;
  }
  pendingLoad_ = buildIndex;
}

void Engine::ReloadActiveScene() { LoadScene(activeScene_->buildIndex()); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int buildIndex) {
  if (!registered_.count(buildIndex)) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneIndex_ = buildIndex;
  pendingAsync_ = op;
  asyncFramesDone_ = 0;
  return op;
}

void Engine::LoadSceneImmediate(int buildIndex) {
  if (!registered_.count(buildIndex)) {
    Log::Error(fmt::format("Scene with build index {} couldn't be loaded: it is not registered", buildIndex));
    return;
  }
  ProcessDestroys();
  SwitchScene(buildIndex);
}

void Engine::ProcessSceneLoad() {
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    pendingLoad_ = -1;
    SwitchScene(index);
  }
  if (pendingAsync_) {
    auto op = pendingAsync_;
    ++asyncFramesDone_;
    op->progress_ = std::min(0.9f, 0.9f * asyncFramesDone_ / std::max(1, asyncLoadFrames));
    if (asyncFramesDone_ >= asyncLoadFrames && op->allowSceneActivation) {
      pendingAsync_.reset();
      SwitchScene(op->sceneIndex_);
      op->progress_ = 1;
      op->done_ = true;
    }
  }
}

void Engine::SwitchScene(int buildIndex) {
  for (auto& s : systems_) s->SceneUnloading(*activeScene_);
  while (!activeScene_->roots_.empty()) DestroyNow(*activeScene_->roots_.back());
  ProcessDestroys();
  const RegisteredScene& reg = registered_.at(buildIndex);
  activeScene_ = std::make_unique<Scene>(buildIndex, reg.name);
  activeScene_->loaded_ = true;
  try {
    reg.build(*activeScene_);
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Exception while building scene '{}': {}", reg.name, e.what()));
  }
  for (auto& s : systems_) s->SceneLoaded(*activeScene_);
}

// ---------------------------------------------------------------- facades

namespace Object {
void Destroy(GameObject* object, float delaySeconds) { Engine::Current().Destroy(object, delaySeconds); }
void Destroy(Component* component, float delaySeconds) { Engine::Current().Destroy(component, delaySeconds); }
GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Engine::Current().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return Engine::Current().Instantiate(original, position, rotation, parent);
}
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }
}  // namespace Object

namespace SceneManager {
void LoadScene(int buildIndex) { Engine::Current().LoadScene(buildIndex); }
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) { return Engine::Current().LoadSceneAsync(buildIndex); }
Scene& GetActiveScene() { return Engine::Current().activeScene(); }
void ReloadActiveScene() { Engine::Current().ReloadActiveScene(); }
}  // namespace SceneManager

}  // namespace platform
