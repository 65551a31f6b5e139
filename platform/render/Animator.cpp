/*
 * Runs a state machine over named states and turns the current one into a small offset on a
 * transform. Setup calls give each name a number, filling states_, nextOf_ and axisOf_ side by
 * side, and likewise links_ and transitions_, so one index serves each group. Setters only record
 * parameter values; Update reads them, picks a transition, advances the time and evaluates the
 * motion. Apply then swaps the previous offset for the new one, with applied_ as the memory
 * between frames.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
// One table for the whole process, shared by all animators, so an id hashed anywhere resolves in
// each of them.
std::map<int, std::string>& HashNames() {
  static std::map<int, std::string> names;
  return names;
}
}  // namespace

int Animator::StringToHash(const std::string& name) {
  // FNV-1a, folded to a positive int; the name is kept so ids can be turned back into names.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  int id = static_cast<int>(h & 0x7fffffff);
  // If two names fold to the same id, the later one replaces the earlier here.
  HashNames()[id] = name;
  return id;
}

const std::string& Animator::NameOf(int id) const {
  static const std::string none;
  auto it = HashNames().find(id);
  return it == HashNames().end() ? none : it->second;
}

int Animator::FindName(const std::string& name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

// Numbers are places in names_ and are not reused or moved, so they may be stored; names_ and
// named_ must grow together.
int Animator::NameNumber(const std::string& name) {
  const int found = FindName(name);
  if (found >= 0) return found;
  names_.push_back(name);
  named_.push_back(Name{});
  return static_cast<int>(names_.size()) - 1;
}

void Animator::AddState(const std::string& name, Motion motion, const std::string& next) {
  states_.push_back({name, motion, next});
  const int number = NameNumber(name);
  // With duplicate state names the first one added keeps the name; later ones stay in states_ but
  // are not reached through it.
  if (named_[number].state < 0) named_[number].state = static_cast<int>(states_.size()) - 1;
  // The next state may be added later: its name gets a number now, with state -1 until AddState
  // fills it in.
  nextOf_.push_back(next.empty() ? -1 : NameNumber(next));
  axisOf_.push_back(glm::length(motion.axis) > 0 ? glm::normalize(motion.axis) : glm::vec3(0, 1, 0));
  if (names_[currentName_].empty()) currentName_ = number;
}

void Animator::AddTransition(Transition transition) {
  // Must run before the move below, which empties the strings read here.
  links_.push_back({transition.from.empty() ? -1 : NameNumber(transition.from), NameNumber(transition.to),
                    NameNumber(transition.parameter)});
  transitions_.push_back(std::move(transition));
}

void Animator::SetBool(const std::string& name, bool value) { named_[NameNumber(name)].boolValue = value; }
void Animator::SetBool(int id, bool value) { SetBool(NameOf(id), value); }
bool Animator::GetBool(const std::string& name) const {
  const int number = FindName(name);
  return number >= 0 && named_[number].boolValue;
}
void Animator::SetTrigger(const std::string& name) { named_[NameNumber(name)].triggerSet = true; }
void Animator::SetTrigger(int id) { SetTrigger(NameOf(id)); }
void Animator::ResetTrigger(const std::string& name) { named_[NameNumber(name)].triggerSet = false; }
bool Animator::IsTriggerSet(const std::string& name) const {
  const int number = FindName(name);
  return number >= 0 && named_[number].triggerSet;
}

Transform* Animator::Target() const {
  if (GameObject* t = target.get()) return &t->transform();
  Transform& own = transform();
  return own.childCount() > 0 ? own.GetChild(0) : &own;
}

void Animator::Enter(int name) {
  currentName_ = name;
  stateTime_ = 0;
}

void Animator::Start() {
  if (names_[currentName_].empty() && !states_.empty()) currentName_ = NameNumber(states_.front().name);
}

void Animator::Update() {
  if (states_.empty()) return;
  float dt = Time::deltaTime() * speed;
  // Transitions: the first that matches wins; a trigger is used up.
  for (std::size_t i = 0; i < links_.size(); ++i) {
    const Link& l = links_[i];
    const bool isTrigger = transitions_[i].isTrigger;
    if (l.from >= 0 && l.from != currentName_) continue;
    // Without this, a bool left true would re-enter its own state each frame and hold stateTime_
    // near zero. Triggers pass, so they can restart the current state.
    if (l.to == currentName_ && l.from < 0 && !isTrigger) continue;   // a bool holding its state
    Name& parameter = named_[l.parameter];
    bool fire = isTrigger ? parameter.triggerSet : (parameter.boolValue == transitions_[i].value);
    if (!fire) continue;
    // Used up only on firing: a trigger set while no transition can take it stays pending until
    // one does or ResetTrigger clears it.
    if (isTrigger) parameter.triggerSet = false;
    Enter(l.to);
    break;
  }
  stateTime_ += dt;
  int index = named_[currentName_].state;
  if (index < 0) return;
  if (states_[index].motion.duration > 0 && stateTime_ >= states_[index].motion.duration) {
    const int next = nextOf_[index];
    // Time past the end is dropped, as Enter restarts at 0: a 0.5 s motion reaching 0.52 s begins
    // the next state at 0, not 0.02.
    Enter(next < 0 ? NameNumber(states_.front().name) : next);
    index = named_[currentName_].state;
    if (index < 0) return;
  }
  const State* s = &states_[index];
  const glm::vec3 axis = axisOf_[index];
  const Motion& m = s->motion;
  const float t = stateTime_;
  const float phase = glm::two_pi<float>() * m.frequency * t;
  Offset o;
  switch (m.kind) {
    case MotionKind::None: break;
    case MotionKind::Bob: o.position.y = m.amplitude * std::sin(phase); break;
    case MotionKind::Spin: o.rotation = glm::angleAxis(phase * m.amplitude, axis); break;
    case MotionKind::Pulse: o.scale = glm::vec3(1 + m.amplitude * std::sin(phase)); break;
    case MotionKind::Shake: {
      float fade = m.duration > 0 ? std::max(0.0f, 1 - t / m.duration) : 1;
      o.position = axis * (m.amplitude * fade * std::sin(phase));
      break;
    }
    case MotionKind::Lean: {
      // Reaches the full tilt after a quarter of a cycle: at frequency 1, t = 0.125 gives k = 0.5
      // and t = 0.25 gives 1, which then holds.
      float k = std::min(1.0f, t * std::max(m.frequency, 0.01f) * 4);
      o.rotation = glm::angleAxis(glm::radians(m.amplitude) * k, axis);
      break;
    }
    case MotionKind::Sway: o.rotation = glm::angleAxis(glm::radians(m.amplitude) * std::sin(phase), axis); break;
    case MotionKind::Punch: {
      // Without a duration the punch lasts one cycle; the clamp then keeps the sine at its end, so
      // the scale rests at about 1.
      float d = m.duration > 0 ? m.duration : 1 / std::max(m.frequency, 0.01f);
      o.scale = glm::vec3(1 + m.amplitude * std::sin(glm::pi<float>() * std::clamp(t / d, 0.0f, 1.0f)));
      break;
    }
    case MotionKind::Run:
      o.position.y = m.amplitude * std::abs(std::sin(phase));
      o.rotation = glm::angleAxis(glm::radians(5.0f) * std::sin(phase), glm::vec3(0, 0, 1));
      break;
  }
  Apply(o);
}

void Animator::Apply(const Offset& next) {
  Transform* tr = Target();
  if (!tr) return;
  // The divisor keeps its sign but is at least 1e-4 in size; the tiny addend makes the sign of 0
  // count as +1, which avoids dividing by zero.
  glm::vec3 safeOld = glm::max(glm::abs(applied_.scale), glm::vec3(1e-4f)) * glm::sign(applied_.scale + 1e-9f);
  tr->SetLocalPosition(tr->localPosition() - applied_.position + next.position);
  // The offset sits on the right of the product, so its inverse must come straight after the
  // current rotation to cancel it before the new one goes on.
  tr->SetLocalRotation(tr->localRotation() * glm::inverse(applied_.rotation) * next.rotation);
  tr->SetLocalScale(tr->localScale() / safeOld * next.scale);
  applied_ = next;
}

// An identity offset takes the motion off the target and resets applied_, while the state and its
// time are kept.
void Animator::OnDisable() { Apply(Offset{}); }

}  // namespace platform
