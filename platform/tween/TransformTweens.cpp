// Transform tweens. Moves and scales are ValueTweens over the transform's getters and setters;
// rotations, jumps, punches and shakes have kinds of their own below. Setters capture the transform
// by pointer: a tween never renders once its target object is gone, and the transform lives exactly
// as long as its object.
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/ValueTween.h"

namespace platform {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Sets the target before handing the tween over, so it is tied to the transform's object from the
// moment it is added.
Tween Tied(std::shared_ptr<detail::TweenCore> core, Transform& t) {
  core->target = t.gameObject().objectState();
  return Tweens::Add(std::move(core));
}

// Callers must name T, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Value(Transform& t, std::function<T()> get, std::function<void(const T&)> set, const T& end, float d) {
  return Tied(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, d), t);
}

// Tweens one component, with axis 0, 1 or 2 for x, y or z, of the local or the world position.
Tween Axis(Transform& t, bool local, int axis, float end, float d) {
  Transform* p = &t;
  if (local)
    return Value<float>(
        t, [p, axis] { return p->localPosition()[axis]; },
        [p, axis](const float& v) {
          // The whole position is read again at each step and only one component replaced, so
          // tweens of other axes can run on the same transform at the same time.
          glm::vec3 pos = p->localPosition();
          pos[axis] = v;
          p->SetLocalPosition(pos);
        },
        end, d);
  return Value<float>(
      t, [p, axis] { return p->position()[axis]; },
      [p, axis](const float& v) {
        glm::vec3 pos = p->position();
        pos[axis] = v;
        p->SetPosition(pos);
      },
      end, d);
}

// Works like Axis, on the local scale: the other two components are written back as they are at
// that moment.
Tween ScaleAxis(Transform& t, int axis, float end, float d) {
  Transform* p = &t;
  return Value<float>(
      t, [p, axis] { return p->localScale()[axis]; },
      [p, axis](const float& v) {
        glm::vec3 s = p->localScale();
        s[axis] = v;
        p->SetLocalScale(s);
      },
      end, d);
}

// ---------------------------------------------------------------- rotation

class RotateTween : public detail::TweenCore {
 public:
  // Only stores the request. The start rotation is read in Startup, so settings chained after
  // creation, such as relative, can still take effect.
  RotateTween(Transform& t, bool local, glm::vec3 endDegrees, RotateMode mode, float seconds)
      : t_(&t), local_(local), endEuler_(endDegrees), mode_(mode) {
    duration = seconds;
  }

 protected:
  glm::quat Current() const { return local_ ? t_->localRotation() : t_->rotation(); }
  void Set(const glm::quat& q) {
    if (local_) t_->SetLocalRotation(q);
    else t_->SetRotation(q);
  }
  // Fixes the two ends of the turn. The axis-add modes need only startQuat_, since for them
  // endEuler_ is an amount to turn and not a goal; the fast modes also work out the goal, both as
  // angles and as a quaternion.
  void Startup() override {
    startQuat_ = Current();
    const bool fast = mode_ == RotateMode::Fast || mode_ == RotateMode::FastBeyond360;
    // The start's angles are read only where they are used: a turn through the angles, a relative
    // or a from turn (a plain turn by the shortest way, a steering tilt say, needs the quaternion).
    if (mode_ == RotateMode::FastBeyond360 || (fast && (relative || isFrom)))
      startEuler_ = local_ ? t_->localEulerAngles() : t_->eulerAngles();
    if (fast) {
      // Relative angles are added to the current ones: a start of 30 and a given 90 make a goal of
      // 120.
      glm::vec3 given = relative ? startEuler_ + endEuler_ : endEuler_;
      if (isFrom) {  // from the given angles to the current ones
        std::swap(startEuler_, given);
        // Fast interpolates between quaternions, so the start quaternion has to follow the swapped
        // angles.
        startQuat_ = QuatFromEuler(startEuler_);
      }
      endEulerResolved_ = given;
      endQuat_ = TurnOf(given);
    }
  }
  // QuatFromEuler, remembering the last angles asked (a tilt asks for the same ones frame after
  // frame); matched bit for bit, so -0 and +0 stay apart.
  static glm::quat TurnOf(const glm::vec3& degrees) {
    // One remembered entry per thread, shared by all rotate tweens on it, so no lock is needed.
    thread_local bool known = false;
    thread_local glm::vec3 lastDegrees;
    thread_local glm::quat lastTurn;
    // The flag covers the first call, when lastDegrees does not yet hold angles that anyone asked
    // for.
    if (!known || std::memcmp(&degrees, &lastDegrees, sizeof degrees) != 0) {
      lastDegrees = degrees;
      lastTurn = QuatFromEuler(degrees);
      known = true;
    }
    return lastTurn;
  }
  void Render(double q, int loop, bool) override {
    const float p = Progress(q, loop);
    switch (mode_) {
      // Slerp takes the shorter way, so a goal 270 degrees away is reached by turning 90 degrees
      // the other way. Normalizing removes rounding error from the length.
      case RotateMode::Fast: Set(glm::normalize(glm::slerp(startQuat_, endQuat_, p))); break;
      // Interpolates the angles themselves, which keeps full turns: from 0 to 720, a progress of
      // 0.25 gives 180 degrees.
      case RotateMode::FastBeyond360: Set(QuatFromEuler(startEuler_ + (endEulerResolved_ - startEuler_) * p)); break;
      // The order of the product picks the axes. Multiplying on the left turns about the world
      // axes, or the parent's axes when local_ is set.
      case RotateMode::WorldAxisAdd: Set(glm::normalize(QuatFromEuler(endEuler_ * p) * startQuat_)); break;
      // Multiplying on the right turns about the object's own axes as they stood at the start.
      // Scaling the angles by p before the conversion keeps turns beyond 360 degrees here too.
      case RotateMode::LocalAxisAdd: Set(glm::normalize(startQuat_ * QuatFromEuler(endEuler_ * p))); break;
    }
  }

 private:
  Transform* t_;
  bool local_;
  glm::vec3 endEuler_;
  RotateMode mode_;
  // Identity rotations; w comes first.
  glm::quat startQuat_{1, 0, 0, 0}, endQuat_{1, 0, 0, 0};
  glm::vec3 startEuler_{0.0f}, endEulerResolved_{0.0f};
};

// ---------------------------------------------------------------- jump

class JumpTween : public detail::TweenCore {
 public:
  // At least one jump, because with zero the arc in Render would stay flat.
  JumpTween(Transform& t, bool local, glm::vec3 end, float power, int jumps, float seconds)
      : t_(&t), local_(local), end_(end), power_(power), jumps_(std::max(1, jumps)) {
    duration = seconds;
  }

 protected:
  // The relative end is resolved before the swap: a start of 2 and a relative end of 3 give 5, and
  // a from tween then runs from 5 to 2. Since end_ is changed in place, a second run would add the
  // start again.
  void Startup() override {
    start_ = local_ ? t_->localPosition() : t_->position();
    if (relative) end_ += start_;
    if (isFrom) std::swap(start_, end_);
  }
  // Adds arcs to a straight path. Travel along the path follows Progress, while the arcs follow
  // plain time.
  void Render(double q, int loop, bool) override {
    const float p = Progress(q, loop);
    glm::vec3 v = start_ + (end_ - start_) * p;
    // Taken straight from q and not from Progress, so every jump lasts equally long whatever the
    // ease. A zero duration counts as finished, which also avoids dividing by zero.
    const float t = duration > 0 ? static_cast<float>(q / duration) : 1.0f;
    // No height is added at either end, so the tween starts and lands exactly on the path.
    if (t > 0 && t < 1) {
      // f is the progress within the current jump, and 4 * f * (1 - f) peaks at 1 in its middle.
      // With two jumps, t = 0.25 gives f = 0.5 and the full power as height; at t = 0.5, f is 0
      // and the object touches the path between jumps.
      float f = t * jumps_ - std::floor(t * jumps_);
      v.y += power_ * 4 * f * (1 - f);
    }
    if (local_) t_->SetLocalPosition(v);
    else t_->SetPosition(v);
  }

 private:
  Transform* t_;
  bool local_;
  glm::vec3 start_{0.0f}, end_;
  float power_;
  int jumps_;
};

// ---------------------------------------------------------------- punch and shake

enum class Channel { Position, Scale, Rotation };

// Offsets around the start value, applied to one of the local channels.
class OffsetTween : public detail::TweenCore {
 public:
  OffsetTween(Transform& t, Channel channel, float seconds) : t_(&t), channel_(channel) {
    duration = seconds;
    // The offsets carry their own shape over time, so progress is linear unless SetEase changes it
    // later.
    ease = Ease::Linear;
  }

 protected:
  virtual glm::vec3 OffsetAt(float t) const = 0;
  // Reads all three channels, although Render uses only the one chosen.
  void Startup() override {
    startPos_ = t_->localPosition();
    startScale_ = t_->localScale();
    startRot_ = t_->localRotation();
  }
  void Render(double q, int loop, bool) override {
    // Loop 0 is passed whatever the real loop, so repeated loops keep swinging around the same
    // start value. The clamp keeps easing overshoot out of OffsetAt.
    const float t = std::clamp(Progress(q, 0), 0.0f, 1.0f);
    const glm::vec3 o = OffsetAt(t);
    switch (channel_) {
      // The offset is added to the stored start value, not to the current one; otherwise the
      // offsets would pile up from frame to frame.
      case Channel::Position: t_->SetLocalPosition(startPos_ + o); break;
      case Channel::Scale: t_->SetLocalScale(startScale_ + o); break;
      // Multiplied on the right, so the offset's degrees are about the object's own axes.
      case Channel::Rotation: t_->SetLocalRotation(startRot_ * QuatFromEuler(o)); break;
    }
  }

 private:
  Transform* t_;
  Channel channel_;
  glm::vec3 startPos_{0.0f}, startScale_{1.0f};
  glm::quat startRot_{1, 0, 0, 0};
};

// A sine swing along the punch vector that dies away linearly. vibrato_ is the number of full
// swings over the whole tween, whatever its length.
class PunchTween : public OffsetTween {
 public:
  PunchTween(Transform& t, Channel c, glm::vec3 punch, float seconds, int vibrato, float elasticity)
      : OffsetTween(t, c, seconds), punch_(punch), vibrato_(std::max(1, vibrato)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

 protected:
  glm::vec3 OffsetAt(float t) const override {
    if (t <= 0 || t >= 1) return glm::vec3(0.0f);
    float s = std::sin(kTwoPi * vibrato_ * t);
    // Elasticity scales only the swing behind the start: 0 never passes it, 1 swings equally far
    // both ways before fading. With one swing and an elasticity of 0.5, the offset is 0.75 of the
    // punch at t = 0.25 and -0.125 at t = 0.75.
    if (s < 0) s *= elasticity_;
    return punch_ * (s * (1 - t));
  }

 private:
  glm::vec3 punch_;
  int vibrato_;
  float elasticity_;
};

// Follows a zigzag of random points that Startup prepares once, so rendering the same time again
// gives the same offset.
class ShakeTween : public OffsetTween {
 public:
  ShakeTween(Transform& t, Channel c, float seconds, glm::vec3 strength, int vibrato, float randomness, bool fadeOut)
      : OffsetTween(t, c, seconds), strength_(strength), vibrato_(std::max(1, vibrato)),
        randomness_(std::clamp(randomness, 0.0f, 180.0f)), fadeOut_(fadeOut) {}

 protected:
  void Startup() override {
    // The base class must still record the start values that the offsets are added to.
    OffsetTween::Startup();
    // Takes a single number from the shared source as a seed, so the shared sequence advances by
    // one however many points are made.
    RandomSource rng(Random::Source().NextU32());
    // Here vibrato is a rate per second, unlike in PunchTween: 10 over half a second makes 5
    // points. Very short shakes still get one.
    const int n = std::max(1, static_cast<int>(std::lround(vibrato_ * duration)));
    // The path begins at zero offset and, with the point added after the loop, ends there, so the
    // transform returns to its start value.
    points_.assign(1, glm::vec3(0.0f));
    glm::vec3 dir = RandomDirection(rng);
    for (int i = 0; i < n; ++i) {
      if (i > 0) {
        // Turn away from the reverse of the last direction by up to `randomness` degrees.
        glm::vec3 back = -dir;
        glm::vec3 axis = glm::cross(back, RandomDirection(rng));
        // If the random direction is almost parallel to back, the cross product is nearly zero and
        // cannot be normalized, so a fixed direction is used to find an axis.
        if (glm::length(axis) < 1e-4f) axis = glm::cross(back, glm::vec3(0, 1, 0.3f));
        // With a randomness of 0 the direction simply reverses each time and the shake stays on
        // one line.
        float angle = glm::radians(rng.Range(-randomness_, randomness_));
        dir = glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * back);
      }
      // With 5 points the fade runs 1, 0.8, 0.6, 0.4, 0.2. The cast avoids integer division, which
      // would give 1 for each of them.
      float fade = fadeOut_ ? 1.0f - static_cast<float>(i) / n : 1.0f;
      // Strength applies per axis, so a zero component keeps the shake off that axis.
      points_.push_back(dir * strength_ * fade);
    }
    points_.push_back(glm::vec3(0.0f));
  }
  // Linear interpolation between neighbouring points, spaced evenly in time. Five random points
  // make seven entries and six stretches: t = 0.25 gives x = 1.5, halfway between entries 1 and 2.
  glm::vec3 OffsetAt(float t) const override {
    if (points_.size() < 2 || t <= 0 || t >= 1) return glm::vec3(0.0f);
    float x = t * static_cast<float>(points_.size() - 1);
    // For t just below 1, x may round up to the last index; the cap keeps k + 1 inside the vector.
    size_t k = std::min(static_cast<size_t>(x), points_.size() - 2);
    float f = x - static_cast<float>(k);
    return points_[k] + (points_[k + 1] - points_[k]) * f;
  }

 private:
  // Draws points in a cube and keeps those inside the unit sphere, as the cube's corners would
  // otherwise favour the diagonals. Very short vectors are dropped before the division by their
  // length. About half the draws pass, so the fixed result after 16 tries is very rare.
  static glm::vec3 RandomDirection(RandomSource& rng) {
    for (int tries = 0; tries < 16; ++tries) {
      glm::vec3 v(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f));
      float l = glm::length(v);
      if (l > 0.05f && l <= 1.0f) return v / l;
    }
    return glm::vec3(1, 0, 0);
  }

  glm::vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  // Empty until Startup has run; OffsetAt then answers with zero.
  std::vector<glm::vec3> points_;
};

}  // namespace

// Writes all three components at each step, so unlike DOMoveX it leaves no axis free for another
// tween.
Tween DOMove(Transform& t, const glm::vec3& end, float d) {
  Transform* p = &t;
  return Value<glm::vec3>(t, [p] { return p->position(); }, [p](const glm::vec3& v) { p->SetPosition(v); }, end, d);
}
Tween DOMoveX(Transform& t, float end, float d) { return Axis(t, false, 0, end, d); }
Tween DOMoveY(Transform& t, float end, float d) { return Axis(t, false, 1, end, d); }
Tween DOMoveZ(Transform& t, float end, float d) { return Axis(t, false, 2, end, d); }
Tween DOLocalMove(Transform& t, const glm::vec3& end, float d) {
  Transform* p = &t;
  return Value<glm::vec3>(
      t, [p] { return p->localPosition(); }, [p](const glm::vec3& v) { p->SetLocalPosition(v); }, end, d);
}
Tween DOLocalMoveX(Transform& t, float end, float d) { return Axis(t, true, 0, end, d); }
Tween DOLocalMoveY(Transform& t, float end, float d) { return Axis(t, true, 1, end, d); }
Tween DOLocalMoveZ(Transform& t, float end, float d) { return Axis(t, true, 2, end, d); }

// The end is the landing point, and power is the height of each arc above the straight path to it.
Tween DOJump(Transform& t, const glm::vec3& end, float power, int jumps, float d) {
  return Tied(std::make_shared<JumpTween>(t, false, end, power, jumps, d), t);
}
Tween DOLocalJump(Transform& t, const glm::vec3& end, float power, int jumps, float d) {
  return Tied(std::make_shared<JumpTween>(t, true, end, power, jumps, d), t);
}

Tween DOScale(Transform& t, const glm::vec3& end, float d) {
  Transform* p = &t;
  return Value<glm::vec3>(
      t, [p] { return p->localScale(); }, [p](const glm::vec3& v) { p->SetLocalScale(v); }, end, d);
}
// Uses the same value for all three axes.
Tween DOScale(Transform& t, float end, float d) { return DOScale(t, glm::vec3(end), d); }
Tween DOScaleX(Transform& t, float end, float d) { return ScaleAxis(t, 0, end, d); }
Tween DOScaleY(Transform& t, float end, float d) { return ScaleAxis(t, 1, end, d); }
Tween DOScaleZ(Transform& t, float end, float d) { return ScaleAxis(t, 2, end, d); }

Tween DORotate(Transform& t, const glm::vec3& end, float d, RotateMode mode) {
  return Tied(std::make_shared<RotateTween>(t, false, end, mode, d), t);
}
Tween DOLocalRotate(Transform& t, const glm::vec3& end, float d, RotateMode mode) {
  return Tied(std::make_shared<RotateTween>(t, true, end, mode, d), t);
}
// Runs as a plain value tween between quaternions, so the rotate modes do not apply.
Tween DORotateQuaternion(Transform& t, const glm::quat& end, float d) {
  Transform* p = &t;
  return Value<glm::quat>(t, [p] { return p->rotation(); }, [p](const glm::quat& q) { p->SetRotation(q); }, end, d);
}
Tween DOLocalRotateQuaternion(Transform& t, const glm::quat& end, float d) {
  Transform* p = &t;
  return Value<glm::quat>(
      t, [p] { return p->localRotation(); }, [p](const glm::quat& q) { p->SetLocalRotation(q); }, end, d);
}

// Punches act on the local channels, so the punch vector is in the parent's space here.
Tween DOPunchPosition(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Tied(std::make_shared<PunchTween>(t, Channel::Position, punch, d, vibrato, elasticity), t);
}
Tween DOPunchScale(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Tied(std::make_shared<PunchTween>(t, Channel::Scale, punch, d, vibrato, elasticity), t);
}
Tween DOPunchRotation(Transform& t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
  return Tied(std::make_shared<PunchTween>(t, Channel::Rotation, punch, d, vibrato, elasticity), t);
}

Tween DOShakePosition(Transform& t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
  return Tied(std::make_shared<ShakeTween>(t, Channel::Position, d, s, vibrato, randomness, fadeOut), t);
}
// Spreads one strength over all axes. In the shakes the duration comes before the strength, the
// reverse of the punches.
Tween DOShakePosition(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
  return DOShakePosition(t, d, glm::vec3(s), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
  return Tied(std::make_shared<ShakeTween>(t, Channel::Rotation, d, s, vibrato, randomness, fadeOut), t);
}
Tween DOShakeRotation(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
  return DOShakeRotation(t, d, glm::vec3(s), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
  return Tied(std::make_shared<ShakeTween>(t, Channel::Scale, d, s, vibrato, randomness, fadeOut), t);
}
Tween DOShakeScale(Transform& t, float d, float s, int vibrato, float randomness, bool fadeOut) {
  return DOShakeScale(t, d, glm::vec3(s), vibrato, randomness, fadeOut);
}

// Goes by the game object, the target that Tied sets, and not by the transform, so other tweens
// tied to the same object are ended too.
int DOKill(Transform& t, bool complete) { return Tweens::Kill(t.gameObject(), complete); }
int DOComplete(Transform& t) { return Tweens::Complete(t.gameObject()); }

}  // namespace platform
