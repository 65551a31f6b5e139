#include "platform/render/Animator.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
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
  HashNames()[id] = name;
  return id;
}

const std::string& Animator::NameOf(int id) const {
  static const std::string none;
  auto it = HashNames().find(id);
  return it == HashNames().end() ? none : it->second;
}

void Animator::AddState(const std::string& name, Motion motion, const std::string& next) {
  states_.push_back({name, motion, next});
  if (current_.empty()) current_ = name;
}

void Animator::AddTransition(Transition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
void Animator::SetBool(int id, bool value) { SetBool(NameOf(id), value); }
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::SetTrigger(int id) { SetTrigger(NameOf(id)); }
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
bool Animator::IsTriggerSet(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

const Animator::State* Animator::FindState(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

Transform* Animator::Target() const {
  if (GameObject* t = target.get()) return &t->transform();
  Transform& own = transform();
  return own.childCount() > 0 ? own.GetChild(0) : &own;
}

void Animator::Enter(const std::string& name) {
  current_ = name;
  stateTime_ = 0;
}

void Animator::Start() {
  if (current_.empty() && !states_.empty()) current_ = states_.front().name;
}

void Animator::Update() {
  if (states_.empty()) return;
  float dt = Time::deltaTime() * speed;
  // Transitions: the first that matches wins; a trigger is used up.
  for (const auto& t : transitions_) {
    if (!t.from.empty() && t.from != current_) continue;
    if (t.to == current_ && t.from.empty() && !t.isTrigger) continue;   // a bool holding its state
    bool fire = t.isTrigger ? IsTriggerSet(t.parameter) : (GetBool(t.parameter) == t.value);
    if (!fire) continue;
    if (t.isTrigger) triggers_[t.parameter] = false;
    Enter(t.to);
    break;
  }
  stateTime_ += dt;
  const State* s = FindState(current_);
  if (!s) return;
  if (s->motion.duration > 0 && stateTime_ >= s->motion.duration) {
    Enter(s->next.empty() ? states_.front().name : s->next);
    s = FindState(current_);
    if (!s) return;
  }
  const Motion& m = s->motion;
  const float t = stateTime_;
  const float phase = glm::two_pi<float>() * m.frequency * t;
  glm::vec3 axis = glm::length(m.axis) > 0 ? glm::normalize(m.axis) : glm::vec3(0, 1, 0);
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
      float k = std::min(1.0f, t * std::max(m.frequency, 0.01f) * 4);
      o.rotation = glm::angleAxis(glm::radians(m.amplitude) * k, axis);
      break;
    }
    case MotionKind::Sway: o.rotation = glm::angleAxis(glm::radians(m.amplitude) * std::sin(phase), axis); break;
    case MotionKind::Punch: {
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
  glm::vec3 safeOld = glm::max(glm::abs(applied_.scale), glm::vec3(1e-4f)) * glm::sign(applied_.scale + 1e-9f);
  tr->SetLocalPosition(tr->localPosition() - applied_.position + next.position);
  tr->SetLocalRotation(tr->localRotation() * glm::inverse(applied_.rotation) * next.rotation);
  tr->SetLocalScale(tr->localScale() / safeOld * next.scale);
  applied_ = next;
}

void Animator::OnDisable() { Apply(Offset{}); }

}  // namespace platform
