/*
 * Builds roads with the level spawner and checks what stands where: tables, guards, ad board,
 * pillar rows, high-score marker, goal and end trigger. Tests of generated roads mostly call
 * SpawnNewLevel on a disabled spawner, while the layout tests enable it and run a frame so that it
 * chooses a layout itself. Results are read back from the spawner's own list of placed objects,
 * filtered by kind. The random seed, saved level, high score and catalogue are shared state and
 * must be set before the road is built.
 */
#include "tests/gameplay/RoadTestWorld.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/support/LogCapture.h"

namespace road_test {
namespace {

// The three pointers follow the latest MakeSpawner call, so Placed, GoalZ and Stretch see only the
// road built last. A test that builds again must destroy the earlier spawner and container while
// the pointers still lead to them.
class LevelSpawnerTest : public RoadTestWorld {
 protected:
  // The spawner as the game scene has it: ground (off) and an empty container. Disabled, so that
  // a test calls the step it wants; Run() lets it start as in the game.
  LevelSpawner& MakeSpawner(std::vector<PillarInfo> rows = {{0, 10, 5}, {1, 20, 10}, {2, 30, 15}}) {
    auto* o = platform::GameObject::Create("LevelSpawner");
    spawner = &o->AddComponent<LevelSpawner>();
    // Switched off before the fields below are filled; no frame runs in between, so the spawner
    // cannot start with only some of them set.
    spawner->SetEnabled(false);
    ground = platform::GameObject::Create("Ground");
    ground->SetActive(false);
    container = platform::GameObject::Create("Objects");
    spawner->ground = ground;
    spawner->objectsContainer = container;
    spawner->scoreBoardObj = platform::Templates::Load("RoadTest/ScoreBoard");
    spawner->pillars = std::move(rows);
    return *spawner;
  }
  void Run() {
    spawner->SetEnabled(true);
    Frames(1);
  }

  // Keeps the order in which the spawner recorded its objects; the pillar test relies on it to
  // turn an index into a row and a column. Entries whose object no longer exists are left out.
  std::vector<platform::GameObject*> Placed(const std::string& kind) const {
    std::vector<platform::GameObject*> out;
    for (const auto& s : spawner->spawned())
      if (s.kind == kind && s.object) out.push_back(s.object.get());
    return out;
  }
  // With no goal stage placed, at(0) throws and the test fails there instead of reading past the
  // end of an empty list.
  float GoalZ() const { return Placed("GoalStage").at(0)->transform().position().z; }

  // Every table and guard of the table stretch.
  std::vector<platform::GameObject*> Stretch() const {
    // The result is grouped by kind and not sorted along the road, so a caller has to work out an
    // object's point from its z.
    std::vector<platform::GameObject*> out;
    for (const char* kind : {"DamageTable", "DamageTableMoveable", "FireRateTable", "FireRateTableMoveable", "Guard"})
      for (auto* o : Placed(kind)) out.push_back(o);
    return out;
  }

  LevelSpawner* spawner = nullptr;
  platform::GameObject* ground = nullptr;
  platform::GameObject* container = nullptr;
};

// Replaces the whole level progression with one drone row. Passing a level other than the one
// played, such as 0 for a test of level 1, therefore gives a road without a drone table.
std::unique_ptr<GameData> CatalogueWithDroneAt(int level) {
  auto game = RoadTestCatalogue();
  game->levelProgesstionData.data.clear();
  LevelCustomData drone;
  drone.level = level;
  drone.type = ProgesstionType::Drone;
  game->levelProgesstionData.data.push_back(drone);
  return game;
}

// The stretch runs from its start to 1 m before the goal and is cut into n + 2 steps, with objects
// on points 1 to n. For n = 5 and a length of 15 m the step is 15 / 7, about 2.14 m, so the last
// object stands two steps short of the end. Several seeds are tried because both the count and the
// length vary.
TEST_F(LevelSpawnerTest, LevelOnePutsEachObjectOnItsOwnPointOfTheTableStretch) {
  const struct {
    int droneLevel;
    float stretchStart;
  } cases[] = {{0, 73}, {1, 88}};  // a drone table pushes the stretch 15 m on
  for (const auto& c : cases) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
      platform::Random::InitState(seed);
      GameData::SetInstance(CatalogueWithDroneAt(c.droneLevel));
      Zelk::UserData::SetLevel(1);
      MakeSpawner().SpawnNewLevel();

      auto drones = Placed("DroneTable");
      ASSERT_EQ(drones.size(), c.droneLevel == 1 ? 1u : 0u);
      if (!drones.empty()) {
        // The drone table stands 10 m past the usual start at 73, which leaves 5 m to the moved
        // stretch at 88.
        EXPECT_FLOAT_EQ(drones[0]->transform().position().z, 83);
        EXPECT_EQ(drones[0]->GetComponent<DroneTable>()->Health(), 60);
      }
      const auto objects = Stretch();
      const int n = static_cast<int>(objects.size());
      // Has to stop the test on failure: the set of points read below would be empty if nothing
      // had been placed.
      ASSERT_GE(n, 5);
      ASSERT_LE(n, 13);
      const float length = GoalZ() - 1 - c.stretchStart;
      EXPECT_GE(length, 15);
      EXPECT_LE(length, 20);
      const float step = length / static_cast<float>(n + 2);
      std::set<int> slots;
      for (auto* o : objects) {
        const glm::vec3 p = o->transform().position();
        // Distance from the start counted in steps. It must be a whole number apart from float
        // error, which the next check allows for.
        const float k = (p.z - c.stretchStart) / step;
        EXPECT_NEAR(k, std::round(k), 1e-3f) << "z " << p.z << " is no point of the stretch";
        slots.insert(static_cast<int>(std::round(k)));
        EXPECT_TRUE(p.x == 0 || std::abs(p.x) == 2) << p.x;
      }
      // Together these three checks prove full use of the points: n different whole numbers with 1
      // as the lowest and n as the highest can only be 1 to n, with no gap.
      EXPECT_EQ(static_cast<int>(slots.size()), n) << "a point used twice";
      EXPECT_EQ(*slots.begin(), 1);
      EXPECT_EQ(*slots.rbegin(), n);
      platform::Object::Destroy(&spawner->gameObject());
      platform::Object::Destroy(container);
      // The frame lets the destroyed road go before the next pass builds its own.
      Frames(1);
    }
  }
}

// Equal minimum and maximum fix the number of guards at five, so the cash list can be compared
// whole and in order. The amounts are 1, 1, 2, 3 and 3 times 36. Health is drawn from two values,
// so either one is accepted for a guard.
TEST_F(LevelSpawnerTest, GuardsGetTheirCashStepsAndOneOfTwoHealths) {
  platform::Random::InitState(11);
  Zelk::UserData::SetLevel(1);
  LevelSpawner& s = MakeSpawner();
  s.guardMin = s.guardMax = 5;
  s.SpawnNewLevel();
  std::vector<uint64_t> cash;
  for (auto* o : Placed("Guard")) {
    // Looked up through the base class, which is where both the cash bonus and the health are read
    // from.
    auto* guard = o->GetComponent<ADefender>();
    cash.push_back(guard->cashBonus);
    EXPECT_TRUE(guard->Health() == 110 || guard->Health() == 220) << guard->Health();
  }
  EXPECT_EQ(cash, (std::vector<uint64_t>{36, 36, 72, 108, 108}));
}

// The template sets only a height of 3, and that must survive placing; x and z come from the
// spawner. The board hangs under the spawner itself and not under the objects container.
TEST_F(LevelSpawnerTest, TheRoadsideAdBoardStandsOffTheLeftEdgeAtItsOwnHeight) {
  platform::Templates::Register("RoadTest/AdNative", [](platform::GameObject& root) {
    root.transform().SetPosition(glm::vec3(0, 3, 0));
  });
  Zelk::UserData::SetLevel(1);
  LevelSpawner& s = MakeSpawner();
  s.adNativeObj = platform::Templates::Load("RoadTest/AdNative");
  s.SpawnNewLevel();
  const auto boards = Placed("AdNative");
  ASSERT_EQ(boards.size(), 1u);
  EXPECT_EQ(boards[0]->transform().position(), glm::vec3(-4.5f, 3, 78));
  EXPECT_EQ(boards[0]->transform().parent(), &s.transform());
}

// Uses the default rows of MakeSpawner: row, health and cash, from 0, 10, 5 up to 2, 30, 15. The
// marker belongs to the row equal to the stored high score, so with rows 0 to 2 a score of 3 or 9
// has no row to stand at.
TEST_F(LevelSpawnerTest, PillarRowsMarkerAndEndTriggerFollowTheGoal) {
  const struct {
    int highScore;
    int markerRow;  // -1: none
  } cases[] = {{0, 0}, {2, 2}, {3, -1}, {9, -1}};
  for (const auto& c : cases) {
    // Stored before spawning, because the marker is placed while the road is built.
    Zelk::UserData::SaveHighScore(c.highScore);
    Zelk::UserData::SetLevel(1);
    MakeSpawner().SpawnNewLevel();
    const float fromZ = GoalZ() + 3;
    const auto pillars = Placed("Pillar");
    ASSERT_EQ(pillars.size(), 9u);
    for (size_t i = 0; i < pillars.size(); ++i) {
      // Pillars are recorded row by row, three to a row. Index 5, for example, is row 1, column 2,
      // at x = 2.3 and 10 m beyond the first row.
      const int row = static_cast<int>(i / 3), col = static_cast<int>(i % 3);
      auto* pillar = pillars[i]->GetComponent<Pillar>();
      EXPECT_NEAR(pillar->transform().position().x, 2.3f * (col - 1), 1e-4f);
      EXPECT_FLOAT_EQ(pillar->transform().position().z, fromZ + 10.0f * row);
      EXPECT_EQ(pillar->Health(), 10.0f * (row + 1));
      EXPECT_EQ(pillar->cashBonus, 5u * (row + 1));
      EXPECT_EQ(pillar->rowIndex, row);
      EXPECT_FALSE(pillar->customData);
    }
    Frames(1);  // the pillars' first run must keep the spawner's display
    EXPECT_EQ(pillars[8]->GetComponent<Pillar>()->healthText->text, "100%") << "the last row";
    EXPECT_EQ(pillars[0]->GetComponent<Pillar>()->healthText->text, "10");

    // For three rows this comes to 174 m past the first row, or 177 m past the goal.
    EXPECT_FLOAT_EQ(Placed("EndTrigger").at(0)->transform().position().z, 3 * 3 + fromZ + 165);
    const auto& points = LevelStats::Instance()->scoreBoardsPos;
    // Only a minimum is asked for and the last point is read from the end, so points kept from an
    // earlier pass would not disturb the check.
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[points.size() - 1], glm::vec3(-4.2f, 2.5f, fromZ + 20));
    const auto boards = Placed("ScoreBoard");
    if (c.markerRow < 0) {
      EXPECT_TRUE(boards.empty()) << "high score " << c.highScore;
    } else {
      ASSERT_EQ(boards.size(), 1u);
      EXPECT_EQ(boards[0]->transform().position(),
                glm::vec3(-4.2f, c.markerRow + 0.5f, fromZ + 10.0f * c.markerRow));
      EXPECT_EQ(LevelStats::Instance()->scoreBoard.get(), boards[0]);
    }
    platform::Object::Destroy(&spawner->gameObject());
    platform::Object::Destroy(container);
    Frames(1);
  }
}

// MakeSpawner leaves the ground off, so finding it active shows that the fallback switched it on.
// A goal and a filled table stretch show that a generated road was really built.
TEST_F(LevelSpawnerTest, AMissingLayoutFallsBackToAGeneratedLevelOnTheGround) {
  testing_support::ScopedLogCapture log;
  Zelk::UserData::SetLevel(20);  // no layout is registered for 20
  MakeSpawner();
  Run();
  EXPECT_TRUE(log.Contains("Level_20 not found! Use random level."));
  EXPECT_TRUE(ground->activeSelf());
  EXPECT_EQ(Placed("GoalStage").size(), 1u);
  EXPECT_FALSE(Stretch().empty());
}

TEST_F(LevelSpawnerTest, AKindWithoutATemplateIsLoggedAndTheRestIsPlaced) {
  auto game = RoadTestCatalogue();
  for (auto& row : game->ObjectsData.Datas)
    if (row.type == eInteractObject::DamageTable) row.Data = "";
  // The catalogue is handed over only after its rows are changed; the move leaves game empty, so
  // nothing may use it from here on.
  GameData::SetInstance(std::move(game));
  testing_support::ScopedLogCapture log;
  Zelk::UserData::SetLevel(1);
  MakeSpawner().SpawnNewLevel();
  EXPECT_TRUE(log.Contains("Prefab typeof DamageTable is not set in InteractObjectsData"));
  EXPECT_TRUE(Placed("DamageTable").empty());
  EXPECT_FALSE(Placed("FireRateTable").empty());
  // The end trigger still being there shows that spawning went on past the kind it could not
  // place.
  EXPECT_EQ(Placed("EndTrigger").size(), 1u);
}

// A road is reduced to one text line per placed object with kind, position and health, in spawning
// order. Two roads are equal only if the order matches as well. Objects that are not defenders
// write 0 for health.
TEST_F(LevelSpawnerTest, TheSameSeedBuildsTheSameRoad) {
  auto build = [this](uint64_t seed) {
    platform::Random::InitState(seed);
    Zelk::UserData::SetLevel(9);
    MakeSpawner().SpawnNewLevel();
    std::vector<std::string> lines;
    for (const auto& s : spawner->spawned()) {
      const glm::vec3 p = s.object->transform().position();
      auto* defender = s.object->GetComponent<ADefender>();
      std::ostringstream line;
      line << s.kind << " " << p.x << " " << p.y << " " << p.z << " " << (defender ? defender->Health() : 0);
      lines.push_back(line.str());
    }
    platform::Object::Destroy(&spawner->gameObject());
    platform::Object::Destroy(container);
    Frames(1);
    return lines;
  };
  const auto first = build(42);
  EXPECT_EQ(build(42), first);
  bool anyDiffers = false;
  // One other seed might happen to give the same road, so up to five are tried and the search
  // stops at the first difference.
  for (uint64_t seed = 43; seed < 48 && !anyDiffers; ++seed) anyDiffers = build(seed) != first;
  EXPECT_TRUE(anyDiffers) << "the seed plays no part";
}

// Hand-made layouts 1..5 for the layout tests (level numbers the generated tests never load).
// 4 and 5 hide what the spawner looks for under a switched-off strip: 4 has two goals, the one
// met first (parents before children, in order) at 60 and a later one at 100; 5 has its own
// pillar two levels down.
void RegisterLayouts() {
  for (int n = 4; n <= 5; ++n) {
    // The layout number is captured by value, so the builder keeps its own copy after the loop has
    // moved on.
    platform::Templates::Register("Levels/Level_" + std::to_string(n), [n](platform::GameObject& root) {
      root.SetName("Layout_" + std::to_string(n));
      auto* strip = platform::GameObject::Create("Strip", &root.transform());
      auto* inner = platform::GameObject::Create("Inner", &strip->transform());
      // Everything below the strip is inactive in the hierarchy, so a search that skips inactive
      // objects would miss the early goal of layout 4 and the pillar of layout 5.
      strip->SetActive(false);
      auto* hidden = platform::GameObject::Create(n == 4 ? "EarlyGoal" : "OwnPillar", &inner->transform());
      AddTrigger(*hidden);
      if (n == 4) {
        hidden->transform().SetLocalPosition(glm::vec3(0, 0, 60));
        hidden->AddComponent<GoalStage>();
      } else {
        hidden->AddComponent<Pillar>();
      }
      auto* goal = platform::GameObject::Create("Goal", &root.transform());
      goal->transform().SetLocalPosition(glm::vec3(0, 0, 100));
      AddTrigger(*goal);
      goal->AddComponent<GoalStage>();
    });
  }
  for (int n = 1; n <= 3; ++n) {
    platform::Templates::Register("Levels/Level_" + std::to_string(n), [n](platform::GameObject& root) {
      root.SetName("Layout_" + std::to_string(n));
      if (n == 2) return;  // no goal stage
      auto* goal = platform::GameObject::Create("Goal", &root.transform());
      goal->transform().SetLocalPosition(glm::vec3(0, 0, 100));
      AddTrigger(*goal);
      goal->AddComponent<GoalStage>();
      if (n == 3) {  // its own pillar
        auto* pillar = platform::GameObject::Create("Pillar", &root.transform());
        AddTrigger(*pillar);
        pillar->AddComponent<Pillar>();
      }
    });
  }
}

// Layouts 1 to 3 count as available and level 10 lies past them, so the draw may give 1 or 2 but
// not 3. Twelve seeds are enough here for both to turn up. Layout 2 has no goal stage, yet it is
// still played.
TEST_F(LevelSpawnerTest, PastTheLastLayoutARandomLayoutOtherThanTheLastIsPlayed) {
  RegisterLayouts();
  std::set<std::string> played;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    platform::Random::InitState(seed);
    Zelk::UserData::SetLevel(10);
    LevelSpawner& s = MakeSpawner();
    s.totalCustomLevel = 3;
    // Capture starts before Run, since the spawner looks for its layout only once it is enabled.
    testing_support::ScopedLogCapture log;
    Run();
    ASSERT_EQ(container->transform().childCount() > 0, true);
    played.insert(container->transform().GetChild(0)->gameObject().name());
    EXPECT_FALSE(log.Contains("not found! Use random level."));
    EXPECT_FALSE(ground->activeSelf());
    platform::Object::Destroy(&spawner->gameObject());
    platform::Object::Destroy(container);
    Frames(1);
  }
  EXPECT_EQ(played, (std::set<std::string>{"Layout_1", "Layout_2"}));
}

// Placed counts what the spawner put down itself, so a layout's own pillar does not show up and
// rows 3 and 5 expect 0. The first pillar row stands 3 m past the goal found: 100 gives 103, and
// the early goal of layout 4 at 60 gives 63. The end trigger comes only together with the pillars.
TEST_F(LevelSpawnerTest, ALayoutGetsPillarsUnlessItHasItsOwnOrLacksAGoal) {
  RegisterLayouts();
  const struct {
    int level;
    size_t pillars;
    bool goalError;
    float firstPillarZ;
  } cases[] = {{1, 9, false, 103}, {2, 0, true, 0}, {3, 0, false, 0}, {4, 9, false, 63}, {5, 0, false, 0}};
  for (const auto& c : cases) {
    Zelk::UserData::SetLevel(c.level);
    MakeSpawner().totalCustomLevel = 5;
    testing_support::ScopedLogCapture log;
    Run();
    EXPECT_EQ(Placed("Pillar").size(), c.pillars) << "Level_" << c.level;
    EXPECT_EQ(log.Contains("GoalStage not found in Level_" + std::to_string(c.level)), c.goalError);
    if (c.pillars > 0) {
      EXPECT_FLOAT_EQ(Placed("Pillar")[0]->transform().position().z, c.firstPillarZ) << "Level_" << c.level;
      EXPECT_EQ(Placed("EndTrigger").size(), 1u);
    } else {
      EXPECT_TRUE(Placed("EndTrigger").empty());
    }
    platform::Object::Destroy(&spawner->gameObject());
    platform::Object::Destroy(container);
    Frames(1);
  }
}

// Needs no catalogue or templates, so it runs on a bare engine instead of the road fixture.
TEST(LevelSpawner, PositionPointsAreEvenAndEachIsPickedOnce) {
  platform::Engine engine;
  auto* o = platform::GameObject::Create("Spawner");
  auto& s = o->AddComponent<LevelSpawner>();
  std::vector<glm::vec3> points;
  // A negative last argument means the step is worked out: (20 - 10) / (3 + 2) = 2, which gives
  // 16, 14 and 12.
  s.GeneratePositionData(3, 10, 20, points, -1);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[0].z, 16);  // the farthest first
  EXPECT_FLOAT_EQ(points[2].z, 12);
  // A given step of 5 is used as it is; worked out from the length it would be 100 / 4 = 25. The
  // three earlier points are replaced, not added to.
  s.GeneratePositionData(2, 0, 100, points, 5);
  EXPECT_EQ(points, (std::vector<glm::vec3>{{0, 0, 10}, {0, 0, 5}}));
  std::set<float> picked;
  // The pick is random, so the two results are compared as a set. A picked point is taken out of
  // the list, which is why two picks leave it empty.
  picked.insert(s.PickPosition(points).z);
  picked.insert(s.PickPosition(points).z);
  EXPECT_EQ(picked, (std::set<float>{5, 10}));
  EXPECT_TRUE(points.empty());
}

}  // namespace
}  // namespace road_test
