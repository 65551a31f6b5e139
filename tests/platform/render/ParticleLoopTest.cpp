// A looping effect keeps bursting on time even when every particle of the last burst has died
// before the next one is due (short sparks on a slow beat).
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;

namespace {

TEST(ParticleSystem, ALoopBurstsOnItsBeatThroughTheGapsWithNothingAlive) {
  Engine engine;
  engine.AddSystem<InputSystem>();
  auto* o = GameObject::Create("Beacon");
  o->SetActive(false);
  auto& ps = o->AddComponent<ParticleSystem>();
  ps.playOnAwake = false;
  ps.loop = true;
  ps.duration = 0.25f;
  ps.startLifetime = 0.1f;
  ps.burstCount = 5;
  o->SetActive(true);
  ps.Play();  // a burst at once, then one every 0.25 s
  struct Step {
    int frames;  // stepped before the look
    int alive;
  } steps[] = {{3, 5}, {6, 0}, {7, 5}, {9, 0}, {5, 5}};  // 0.05 s, 0.15, 0.267, 0.417, 0.5
  int at = 0;
  for (const Step& s : steps) {
    engine.StepFrames(s.frames);
    at += s.frames;
    EXPECT_EQ(ps.particleCount(), s.alive) << "after " << at << " frames";
  }
  EXPECT_TRUE(ps.isPlaying());
  ps.Stop();
  engine.StepFrames(30);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
