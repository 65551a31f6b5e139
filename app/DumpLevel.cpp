/*
 * Builds one level's game scene on an engine without a window and turns the spawner's record of
 * placed objects into JSON lines. The level reaches the scene through the user data and the seed
 * through the shared random state, so both are set before the scene loads. The lines are written
 * while the engine still lives, since they read the objects themselves.
 */
#include "app/DumpLevel.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "gameplay/LevelSpawner.h"
#include "gameplay/interactables/ADefender.h"
#include "gameplay/interactables/ADefenderGate.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "scenes/GameScenes.h"
#include "scenes/templates/RoadTemplates.h"

namespace skyvolt_app {

namespace {

// Shortest text that reads back as the same float ("84.5", "-2.3", "0").
std::string Number(float v) { return fmt::format("{}", v == 0 ? 0.0f : v); }

std::string Line(const Brinehold::Skyvolt::LevelSpawner::Spawned& s) {
  using namespace Brinehold::Skyvolt;
  const glm::vec3 p = s.object->transform().position();
  std::string line = fmt::format(R"({{"kind":"{}","position":[{},{},{}])", s.kind, Number(p.x), Number(p.y), Number(p.z));
  if (auto* defender = s.object->GetComponent<ADefender>()) {
    // A gate is also an ADefender, so the cast decides only the label that Health() is printed
    // under.
    const bool table = dynamic_cast<ADefenderGate*>(defender) != nullptr;
    line += fmt::format(R"(,"{}":{},"cash":{})", table ? "value" : "health", Number(defender->Health()),
                        defender->cashBonus);
  }
  return line + "}";
}

}  // namespace

int RunDumpLevel(int level, uint64_t seed, std::ostream& out, std::ostream& err) {
  if (level < 1) {
    err << "--dump-level: the level must be 1 or more, not " << level << "\n";
    return 1;
  }
  // Installed before SetLevel, so the level is written to this memory store.
  platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
  Zelk::UserData::SetLevel(level);
  platform::Random::InitState(seed);
  {
    platform::Engine engine;
    platform::InstallEngineServices(engine, nullptr);
    Brinehold::Skyvolt::RegisterRoadTemplates();
    Brinehold::Skyvolt::RegisterGameScenes(engine);
    engine.LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    engine.StepFrames(1);  // the spawner builds the road on its first run
    for (auto* spawner : engine.FindObjectsOfType<Brinehold::Skyvolt::LevelSpawner>())
      for (const auto& s : spawner->spawned())
        if (s.object) out << Line(s) << "\n";
  }
  // The engine was destroyed at the brace above, so its teardown still ran with the memory store
  // installed.
  platform::Prefs::Install(nullptr);
  return 0;
}

}  // namespace skyvolt_app
