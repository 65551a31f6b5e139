// Each effect is a handful of notes: short enveloped tones, pitch sweeps and noise bursts. The
// music is a four-chord loop (bass, arpeggio, off-beat hats) whose every note ends inside the loop,
// so it repeats without a click.
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace platform {

namespace {
constexpr float kTwoPi = 6.2831853f;

// Equal temperament around note 69 at 440 Hz, twelve notes to the octave: 81 gives 880 Hz.
float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

using Note = SoundSynth::Note;
using Wave = SoundSynth::Wave;

// A tone that falls an octave under a shorter noise burst. Impact(160, 0.18f, 0.35f) slides from
// 160 to 80 Hz in 0.18 s, with noise for the first 0.108 s.
std::vector<Note> Impact(float pitch, float length, float noise) {
  return {{0, length, pitch, pitch * 0.5f, Wave::Triangle, 0.6f},
          {0, length * 0.6f, 0, 0, Wave::Noise, noise}};
}

// A clip's recipe: its length and notes. The recipes are written down at once (cheap); a clip is
// rendered the first time it is asked for, so start-up pays only for the sounds it plays.
struct Recipe {
  // In seconds. Render cuts whatever runs past it, so it has to cover the end of the last note.
  float length;
  std::vector<Note> notes;
  std::shared_ptr<AudioClip> clip;  // rendered on first use
};
using Recipes = std::map<std::string, Recipe, std::less<>>;

// Note values run start, duration, frequency, end frequency, wave, volume, attack; an end
// frequency of 0 holds the pitch. A name added twice would keep the later recipe.
Recipes Build() {
  Recipes clips;
  auto add = [&](const std::string& name, float length, std::vector<Note> notes) {
    clips[name] = Recipe{length, std::move(notes), nullptr};
  };
  add("buttonClickAudio", 0.08f, {{0, 0.06f, 1200, 900, Wave::Square, 0.25f, 0.001f}});
  add("unlockSound", 0.7f, {{0, 0.15f, Midi(72), 0, Wave::Triangle}, {0.12f, 0.15f, Midi(76), 0, Wave::Triangle},
                            {0.24f, 0.4f, Midi(79), 0, Wave::Triangle}, {0.24f, 0.4f, Midi(84), 0, Wave::Sine, 0.3f}});
  add("buttonFailedAudio", 0.3f, {{0, 0.12f, 220, 180, Wave::Square, 0.3f}, {0.14f, 0.14f, 180, 150, Wave::Square, 0.3f}});
  add("currencyEarnedAudio", 0.35f, {{0, 0.1f, Midi(88), 0, Wave::Sine}, {0.08f, 0.25f, Midi(93), 0, Wave::Sine}});
  add("currencyCountingAudio", 0.12f, {{0, 0.1f, Midi(91), 0, Wave::Triangle, 0.4f, 0.001f}});
  add("winAudio", 1.4f, {{0, 0.2f, Midi(72), 0, Wave::Square, 0.3f}, {0.18f, 0.2f, Midi(76), 0, Wave::Square, 0.3f},
                         {0.36f, 0.2f, Midi(79), 0, Wave::Square, 0.3f}, {0.54f, 0.8f, Midi(84), 0, Wave::Square, 0.3f},
                         {0.54f, 0.8f, Midi(72), 0, Wave::Triangle, 0.4f}});
  add("loseAudio", 1.2f, {{0, 0.3f, Midi(67), 0, Wave::Triangle}, {0.3f, 0.3f, Midi(63), 0, Wave::Triangle},
                          {0.6f, 0.6f, Midi(60), Midi(58), Wave::Triangle}});
  add("pickingAudio", 0.25f, {{0, 0.2f, 600, 1400, Wave::Sine, 0.5f}});
  add("bulletImpactAudio", 0.12f, Impact(500, 0.1f, 0.25f));
  add("shootingAudio", 0.15f, {{0, 0.12f, 900, 300, Wave::Square, 0.2f}, {0, 0.06f, 0, 0, Wave::Noise, 0.2f}});
  add("starCountingAudio", 0.25f, {{0, 0.1f, Midi(96), 0, Wave::Sine, 0.4f}, {0.12f, 0.1f, Midi(100), 0, Wave::Sine, 0.3f}});
  add("leaderboardSpinAudio", 0.2f, {{0, 0.05f, Midi(84), 0, Wave::Square, 0.15f}, {0.1f, 0.05f, Midi(86), 0, Wave::Square, 0.15f}});
  add("droneShootingAudio", 0.12f, {{0, 0.1f, 1400, 500, Wave::Saw, 0.2f}});
  add("batteryImpactAudio", 0.18f, {{0, 0.15f, 900, 1300, Wave::Square, 0.2f}, {0, 0.05f, 0, 0, Wave::Noise, 0.2f}});
  add("guardImpactAudio", 0.15f, Impact(300, 0.13f, 0.3f));
  add("pillarImpactAudio", 0.2f, Impact(160, 0.18f, 0.35f));
  add("gateUpAudio", 0.4f, {{0, 0.35f, 400, 900, Wave::Triangle, 0.5f}, {0.1f, 0.25f, 800, 1400, Wave::Sine, 0.25f}});
  add("gateDownAudio", 0.4f, {{0, 0.35f, 700, 250, Wave::Triangle, 0.5f}});
  add("upgradeAudio", 0.8f, {{0, 0.6f, 300, 1200, Wave::Saw, 0.2f}, {0.3f, 0.5f, Midi(84), 0, Wave::Sine, 0.4f}});
  add("downgradeAudio", 0.8f, {{0, 0.7f, 900, 200, Wave::Saw, 0.25f}});
  add("obstacleImpactAudio", 0.3f, {{0, 0.25f, 120, 60, Wave::Square, 0.4f}, {0, 0.2f, 0, 0, Wave::Noise, 0.4f}});

  // Music: 4 chords of 2 seconds (I - vi - IV - V in C), 120 beats per minute.
  std::vector<Note> music;
  const int roots[] = {48, 45, 41, 43};
  // Semitones above the root; the second chord has 3 in the middle, which makes it minor.
  const int thirds[][3] = {{0, 4, 7}, {0, 3, 7}, {0, 4, 7}, {0, 4, 7}};
  for (int bar = 0; bar < 4; ++bar) {
    float t0 = bar * 2.0f;
    for (int beat = 0; beat < 4; ++beat)
      music.push_back({t0 + beat * 0.5f, 0.45f, Midi(roots[bar] - 12), 0, Wave::Triangle, 0.35f, 0.01f});
    for (int step = 0; step < 8; ++step) {
      // Cycles through the three chord notes an octave above the root, and the last two steps jump
      // one octave more. The first bar gives 60, 64, 67, 60, 64, 67, 72, 76.
      int n = roots[bar] + 12 + thirds[bar][step % 3] + (step >= 6 ? 12 : 0);
      music.push_back({t0 + step * 0.25f, 0.22f, Midi(n), 0, Wave::Square, 0.08f, 0.005f});
    }
    for (int beat = 0; beat < 4; ++beat) music.push_back({t0 + beat * 0.5f + 0.25f, 0.05f, 0, 0, Wave::Noise, 0.05f, 0.001f});
  }
  // The latest note is the arpeggio's last: it starts at 7.75 s and ends at 7.97 s, just inside
  // the 8 seconds.
  add("bgMusic", 8.0f, music);
  return clips;
}

// Sounds are asked for from the main thread and the audio device's thread alike.
std::mutex clipsMutex;
// Built on the first call. Callers hold clipsMutex for as long as they use the map, since Get
// stores clips in it.
Recipes& Clips() {
  static Recipes clips = Build();
  return clips;
}
}  // namespace

std::shared_ptr<AudioClip> SoundSynth::Render(const std::string& name, float length, const std::vector<Note>& notes,
                                              int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = sampleRate;
  // A negative length gives an empty clip, which the mixer declines to play.
  clip->samples.assign(size_t(std::max(length, 0.0f) * sampleRate), 0.0f);
  // The fixed seed makes a recipe render to the same samples every time. The state runs on across
  // notes, so two noise bursts in one clip differ.
  uint32_t noise = 0x12345678u;
  for (const Note& n : notes) {
    size_t first = size_t(n.start * sampleRate);
    size_t count = size_t(n.duration * sampleRate);
    float phase = 0;
    for (size_t i = 0; i < count && first + i < clip->samples.size(); ++i) {
      float t = float(i) / sampleRate;
      // Progress through the note, from 0 towards 1; it drives both the pitch slide and the fade.
      float k = n.duration > 0 ? t / n.duration : 1;
      // Linear slide: from 1200 to 900 Hz, the halfway point is 1050.
      float f = n.endFrequency > 0 ? n.frequency + (n.endFrequency - n.frequency) * k : n.frequency;
      // Phase is summed sample by sample so that a sliding pitch stays continuous. Computing it as
      // f * t would make the slide overshoot its end frequency.
      phase += f / sampleRate;
      // Keeps the phase in cycles, 0 to 1, the range the wave shapes below expect.
      phase -= std::floor(phase);
      float s;
      switch (n.wave) {
        case Wave::Sine: s = std::sin(kTwoPi * phase); break;
        case Wave::Square: s = phase < 0.5f ? 1.0f : -1.0f; break;
        // Starts at 1, falls to -1 at half a cycle and climbs back.
        case Wave::Triangle: s = 4 * std::abs(phase - 0.5f) - 1; break;
        case Wave::Saw: s = 2 * phase - 1; break;
        default:
          // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
          noise = noise * 1664525u + 1013904223u;
          // The upper 24 bits fit a float exactly and map to -1 up to just under 1.
          s = float(noise >> 8) / float(1 << 24) * 2 - 1;
          break;
      }
      // Quick attack, then an exponential fade that reaches silence at the note's end.
      float env = n.attack > 0 && t < n.attack ? t / n.attack : 1;
      // The exponential alone would still be at about 0.018 at the end and stop with a click; the
      // factor (1 - k) brings it to zero. Halfway, the level is about 0.068.
      env *= std::exp(-4.0f * k) * (1 - k);
      // Added rather than assigned, so overlapping notes sound together; the clamp after the loop
      // limits their sum.
      clip->samples[first + i] += s * env * n.volume;
    }
  }
  for (float& s : clip->samples) s = std::clamp(s, -1.0f, 1.0f);
  return clip;
}

// Returns nullptr for an unknown name. Callers share one clip per name, so changing its samples
// would change it for all of them.
std::shared_ptr<AudioClip> SoundSynth::Get(std::string_view name) {
  std::lock_guard<std::mutex> lock(clipsMutex);
  Recipes& clips = Clips();
  auto it = clips.find(name);
  if (it == clips.end()) return nullptr;
  Recipe& recipe = it->second;
  // Rendered under the lock: a second thread asking meanwhile waits and gets the finished clip
  // instead of rendering its own.
  if (!recipe.clip) recipe.clip = Render(it->first, recipe.length, recipe.notes);
  return recipe.clip;
}

// Only looks, never renders; an unknown name gives false.
bool SoundSynth::IsRendered(std::string_view name) {
  std::lock_guard<std::mutex> lock(clipsMutex);
  Recipes& clips = Clips();
  auto it = clips.find(name);
  return it != clips.end() && it->second.clip;
}

// Names come out in the map's sorted order, whether or not their clips have been rendered.
std::vector<std::string> SoundSynth::Names() {
  std::lock_guard<std::mutex> lock(clipsMutex);
  std::vector<std::string> names;
  for (const auto& [n, c] : Clips()) names.push_back(n);
  return names;
}

}  // namespace platform
