// Tween helpers for transforms. Each tween is tied to the transform's object (it dies with it, and
// DOKill(transform) / Tweens::Kill(object) stops it). "Local" helpers animate the values relative to
// the parent; the others world values. Angles are degrees (Euler z, then x, then y, as Transform).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/Tween.h"

namespace platform {

class Transform;

enum class RotateMode {
  Fast,           // to the end rotation along the shortest arc (360 is the same as 0)
  FastBeyond360,  // the Euler angles themselves: (0, 720, 0) turns twice
  WorldAxisAdd,   // the end value is added to the current rotation, about the world axes
  LocalAxisAdd,   // the same, about the object's own axes
};

// --- moves
Tween DOMove(Transform& t, const glm::vec3& end, float duration);
Tween DOMoveX(Transform& t, float end, float duration);
Tween DOMoveY(Transform& t, float end, float duration);
Tween DOMoveZ(Transform& t, float end, float duration);
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration);
Tween DOLocalMoveX(Transform& t, float end, float duration);
Tween DOLocalMoveY(Transform& t, float end, float duration);
Tween DOLocalMoveZ(Transform& t, float end, float duration);

// Jumps `numJumps` times (at least 1) on the way to `end`, each arc `jumpPower` metres high above
// the straight path. The ease shapes the travel; each arc is a parabola in time, so the object
// lands exactly at the end.
Tween DOJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration);

// --- scale (local)
Tween DOScale(Transform& t, const glm::vec3& end, float duration);
Tween DOScale(Transform& t, float end, float duration);  // uniform
Tween DOScaleX(Transform& t, float end, float duration);
Tween DOScaleY(Transform& t, float end, float duration);
Tween DOScaleZ(Transform& t, float end, float duration);

// --- rotation
Tween DORotate(Transform& t, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& t, const glm::quat& end, float duration);
Tween DOLocalRotateQuaternion(Transform& t, const glm::quat& end, float duration);

// --- punch: out towards `punch` (an offset: metres, scale units or degrees) and back, vibrating
// `vibrato` times (at least 1) with the swing dying away; elasticity 0..1 is how far it swings past
// the start on the way back (0: never, 1: as far as towards the punch). Always ends exactly where it
// started. Local position / scale / rotation.
Tween DOPunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);

// --- shake: `vibrato` random offsets per second, up to `strength` on each axis; randomness (0..180
// degrees) is how far each new direction may turn away from the opposite of the last (0: back and
// forth on one line); fadeOut makes the offsets shrink to nothing. Ends exactly where it started.
// Local position / rotation / scale. Random numbers come from the engine's random source.
Tween DOShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);

// --- stopping: every tween tied to the transform's object. Return how many.
int DOKill(Transform& t, bool complete = false);
int DOComplete(Transform& t);

}  // namespace platform
