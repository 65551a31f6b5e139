/*
 * Simulates particles and draws them as camera-facing quads. Play and the loop timer in Update
 * both add particles through Emit; Update ages, moves and removes them, and Collect turns the
 * survivors into one blended draw item. With localSpace, positions are stored relative to the
 * object and Collect adds the object's position.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/PictureRegistry.h"

namespace platform {

void ParticleSystem::Awake() { random_.Seed(0x5eed ^ GetInstanceID()); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  emitting_ = true;
  sinceBurst_ = 0;
  Emit(burstCount);
  // A single burst stops emitting at once; isPlaying stays true while its particles live.
  if (!loop) emitting_ = false;
}

void ParticleSystem::Stop() { emitting_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  glm::vec3 origin = localSpace ? glm::vec3(0) : transform().position();
  glm::quat rotation = transform().rotation();
  float maxAngle = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f));
  // Room for the whole burst at once (at least doubling, as push_back would grow).
  const size_t needed = particles_.size() + static_cast<size_t>(std::max(count, 0));
  if (needed > particles_.capacity()) particles_.reserve(std::max(needed, 2 * particles_.capacity()));
  for (int i = 0; i < count; ++i) {
    // Uniform over the spherical cap around +y.
    float cosA = 1 - random_.value() * (1 - std::cos(maxAngle));
    // Rounding can take 1 - cosA * cosA just below zero, and its root would be NaN.
    float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
    float phi = random_.value() * glm::two_pi<float>();
    glm::vec3 dir(sinA * std::cos(phi), cosA, sinA * std::sin(phi));
    float speed = random_.Range(startSpeedMin, startSpeedMax);
    // The rotation is applied here, so turning the object later does not turn particles already in
    // flight.
    particles_.push_back({origin, rotation * dir * speed, 0, startLifetime});
  }
}

void ParticleSystem::Update() {
  // Nothing alive and no burst to come (most effects, most frames): nothing to step.
  if (particles_.empty() && !(emitting_ && loop)) return;
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_ && loop) {
    sinceBurst_ += dt;
    if (duration > 0 && sinceBurst_ >= duration) {
      // Keeping the remainder holds the rhythm: 1.02 s with a duration of 1 leaves 0.02. One
      // update starts at most one burst.
      sinceBurst_ -= duration;
      Emit(burstCount);
    }
  }
}

void ParticleSystem::Collect(RenderContext& context) {
  if (particles_.empty()) return;
  // Read before the quads are pushed, so it marks this system's first vertex.
  uint32_t first = context.vertexCount();
  const glm::vec3 base = localSpace ? transform().position() : glm::vec3(0);
  for (const auto& q : particles_) {
    Particle p = q;
    p.position += base;
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    // Halfway through life the default sizes 0.3 and 0 give 0.15, so half is 0.075.
    float half = 0.5f * (startSize + (endSize - startSize) * t);
    glm::vec3 r = context.cameraRight * half, u = context.cameraUp * half;
    context.PushQuad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, {0, 0}, {1, 1},
                     Color::Lerp(startColor, endColor, t).vec4());
  }
  DrawItem item = context.DynamicItem(first);
  item.texture = PictureRegistry::SoftDot();
  item.lit = false;
  item.blend = true;
  item.depthWrite = false;
  item.kind = DrawKind::Particles;
  item.objectId = gameObject().GetInstanceID();
  context.AddBlended(item, sortingOrder * 1000, transform().position());
}

}  // namespace platform
