// Animator: a small state machine with bool and trigger parameters that plays procedural motions
// (no animation files). Each state plays one motion; transitions go from a state (or from any
// state) to another when a bool has a value or a trigger is set (a trigger is used up by the
// transition it fires). A state whose motion has a duration goes on to its `next` state (or the
// first state) when the motion ends.
//
// Motions move the target (by default the object's first child, else the object itself) relative
// to where it is: each frame the previous frame's offset is taken off and the new one put on, so
// the game may move the same transform.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {

enum class MotionKind {
  None,     // stand still
  Bob,      // up and down: amplitude metres
  Spin,     // turn about `axis`: amplitude turns per cycle
  Pulse,    // scale 1 + amplitude * sine
  Shake,    // side to side along `axis`: amplitude metres, fading over the duration
  Lean,     // tilt about `axis` towards amplitude degrees and hold
  Sway,     // tilt about `axis` back and forth: amplitude degrees
  Punch,    // scale up by amplitude and back once over the duration
  Run,      // bob twice per cycle and sway a little: a running gait
};

struct Motion {
  MotionKind kind = MotionKind::None;
  float amplitude = 0.1f;
  float frequency = 1;                      // cycles per second
  float duration = 0;                       // seconds; 0 = loops while the state lasts
  glm::vec3 axis{0, 1, 0};
};

class Animator : public Component {
 public:
  struct State {
    std::string name;
    Motion motion;
    std::string next;                       // after a timed motion; "" = the first state
  };
  struct Transition {
    std::string from;                       // "" = from any state
    std::string to;
    std::string parameter;
    bool isTrigger = false;
    bool value = true;                      // for bools: the value that fires it
  };

  float speed = 1;                          // multiplies time
  Handle<GameObject> target;                // what moves; empty = first child, else own object

  void AddState(const std::string& name, Motion motion, const std::string& next = {});
  void AddTransition(Transition transition);

  static int StringToHash(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void SetTrigger(int id);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const;

  const std::string& currentState() const { return names_[currentName_]; }
  bool IsInState(const std::string& name) const { return currentState() == name; }
  float stateTime() const { return stateTime_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Offset {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
  };
  // Every name the animator knows (states, their next states, transitions' ends and parameters)
  // has a small number, its place in names_; the frame's work compares numbers, not strings.
  struct Name {
    int state = -1;         // the first state of that name, or -1
    bool boolValue = false;
    bool triggerSet = false;
  };
  struct Link {             // a transition by numbers
    int from;               // -1: from any state
    int to;
    int parameter;
  };
  int NameNumber(const std::string& name);        // adds the name when new
  int FindName(const std::string& name) const;    // -1 when unknown
  void Enter(int name);
  void Apply(const Offset& next);
  Transform* Target() const;
  const std::string& NameOf(int id) const;

  std::vector<State> states_;
  std::vector<int> nextOf_;                 // per state: the number of its next state's name (-1: the first)
  std::vector<glm::vec3> axisOf_;           // per state: its motion's axis, normalised
  std::vector<Transition> transitions_;
  std::vector<Link> links_;                 // per transition
  std::vector<std::string> names_{std::string()};  // number 0 is the empty name
  std::vector<Name> named_{Name{}};
  int currentName_ = 0;
  float stateTime_ = 0;
  Offset applied_;
};

}  // namespace platform
