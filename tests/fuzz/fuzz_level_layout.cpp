// Level layout files as a designer may write them: parsed, checked by the data validator's rules,
// and, when accepted, built into the scene with the game's own object templates. Rules: the
// spawner's load refuses exactly what the validator refuses, with the same lines; what is accepted
// builds every object it lists and holds a goal stage (so the run can end).
//
// Input: the text of Levels/Level_1.json.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "gameplay/GoalStage.h"
#include "gameplay/LevelLayout.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "scenes/GameScenes.h"
#include "tests/fuzz/FuzzSupport.h"

using Brinehold::Skyvolt::LevelLayout;

namespace {

size_t Count(const std::vector<LevelLayout::Placement>& list) {
  size_t n = 0;
  for (const auto& p : list) n += 1 + Count(p.children);
  return n;
}

platform::Engine& World() {
  static platform::Engine* engine = [] {
    fuzz::LogLines quiet;
    auto* e = new platform::Engine();  // lives as long as the process
    platform::Resources::SetRoot(SKYVOLT_SOURCE_DIR "/resources");
    Brinehold::Skyvolt::GameData::Ins();  // the shipped catalogue, kept
    Brinehold::Skyvolt::RegisterGameScenes(*e);
    return e;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Engine& engine = World();
  const std::string root = fuzz::ScratchFolder().string();
  fuzz::WriteFile(fuzz::ScratchFolder() / "Levels/Level_1.json", data, size);
  fuzz::LogLines log;

  const std::vector<std::string> refused = LevelLayout::Validate(root, 1, true);
  platform::Resources::SetRoot(root);
  std::vector<LevelLayout::Placed> placed;
  log.errors.clear();
  platform::GameObject* built = LevelLayout::LoadAndBuild(1, nullptr, &placed);
  FUZZ_RULE(log.errors == refused, "the game's load logged %zu lines, the validator gave %zu (first: %s)",
            log.errors.size(), refused.size(), refused.empty() ? (log.errors.empty() ? "" : log.errors[0].c_str()) : refused[0].c_str());
  FUZZ_RULE((built != nullptr) == refused.empty(), "built %d with %zu problems", built != nullptr, refused.size());
  if (built) {
    std::vector<std::string> none;
    const auto layout = LevelLayout::Read(root, 1, false, none);
    FUZZ_RULE(layout && placed.size() == Count(layout->objects), "placed %zu of the objects listed", placed.size());
    FUZZ_RULE(built->GetComponentInChildren<Brinehold::Skyvolt::GoalStage>(true) != nullptr,
              "an accepted layout has no goal stage");
    platform::Object::Destroy(built);
  }
  engine.Step(1.0f / 60.0f);  // destroys take effect at the end of the frame
  return 0;
}
