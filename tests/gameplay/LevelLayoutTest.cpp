#include "tests/gameplay/RoadTestWorld.h"

#include <filesystem>
#include <fstream>

#include "gameplay/LevelLayout.h"
#include "platform/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace road_test {
namespace {

namespace fs = std::filesystem;

class LevelLayoutTest : public RoadTestWorld {
 protected:
  void SetUp() override {
    RoadTestWorld::SetUp();
    previousRoot = platform::Resources::Root();
    root = fs::temp_directory_path() / ("skyvolt_layouts_" + std::to_string(::getpid()));
    fs::create_directories(root / "Levels");
    platform::Resources::SetRoot(root.string());
  }
  void TearDown() override {
    platform::Resources::SetRoot(previousRoot);
    fs::remove_all(root);
    RoadTestWorld::TearDown();
  }
  void Write(int level, const std::string& text) { std::ofstream(root / "Levels" / ("Level_" + std::to_string(level) + ".json")) << text; }

  // Plays `level` with the spawner as the game scene has it.
  LevelSpawner& Play(int level) {
    Zelk::UserData::SetLevel(level);
    auto* o = platform::GameObject::Create("LevelSpawner");
    auto& s = o->AddComponent<LevelSpawner>();
    ground = platform::GameObject::Create("Ground");
    container = platform::GameObject::Create("Objects");
    s.ground = ground;
    s.objectsContainer = container;
    s.pillars = {{0, 10, 5}};
    Frames(1);
    return s;
  }
  template <class T>
  std::vector<T*> All() const { return platform::Object::FindObjectsOfType<T>(); }

  fs::path root;
  std::string previousRoot;
  platform::GameObject* ground = nullptr;
  platform::GameObject* container = nullptr;
};

const char* kGoodLayout = R"({
  "objects": [
    {"template": "RoadTest/FireRateTable", "position": [2, 0, 40], "fields": {"health": -4, "step": 2}},
    {"template": "RoadTest/Guard", "position": [-2, 0, 55], "fields": {"health": 220, "cash": 72}},
    {"template": "RoadTest/Cash", "position": [0, 0, 60], "fields": {"cash": 15}},
    {"template": "RoadTest/DamageTable", "position": [0, 0, 70], "scale": [2, 1, 1],
     "children": [{"template": "RoadTest/Cash", "position": [0, 1, 0]}]},
    {"template": "RoadTest/GoalStage", "position": [0, 0, 100]}
  ]
})";

TEST_F(LevelLayoutTest, ALayoutFilePlacesItsObjectsWithTheirValuesAndGetsPillarsBehindTheGoal) {
  Write(5, kGoodLayout);
  testing_support::ScopedLogCapture log;
  LevelSpawner& spawner = Play(5);
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  std::vector<std::string> kinds;
  for (const auto& s : spawner.spawned()) kinds.push_back(s.kind);
  kinds.resize(std::min<size_t>(kinds.size(), 7));
  EXPECT_EQ(kinds, (std::vector<std::string>{"Level_5", "FireRateTable", "Guard", "Cash", "DamageTable", "Cash",
                                             "GoalStage"}))
      << "the dump lists what the file placed";
  EXPECT_TRUE(ground->activeSelf()) << "a level file lists what stands on the road: it plays on the plain ground";
  ASSERT_GE(container->transform().childCount(), 1u);
  EXPECT_EQ(container->transform().GetChild(0)->gameObject().name(), "Level_5");

  auto* fireRate = All<FireRateTable>().at(0);
  EXPECT_EQ(fireRate->transform().position(), glm::vec3(2, 0, 40));
  EXPECT_EQ(fireRate->Health(), -4);
  EXPECT_EQ(fireRate->damageCollected, 2);
  ADefender* guard = nullptr;
  for (auto* d : All<ADefender>())
    if (d->gameObject().name().find("Guard") != std::string::npos) guard = d;
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->Health(), 220);
  EXPECT_EQ(guard->cashBonus, 72u);
  std::vector<uint64_t> cash;
  for (auto* c : All<Cash>()) cash.push_back(c->value);
  std::sort(cash.begin(), cash.end());
  EXPECT_EQ(cash, (std::vector<uint64_t>{0, 15}));
  auto* damage = All<DamageTable>().at(0);
  EXPECT_EQ(damage->transform().localScale(), glm::vec3(2, 1, 1));
  EXPECT_EQ(damage->transform().childCount() > 0, true);

  const auto pillars = All<Pillar>();
  ASSERT_EQ(pillars.size(), 3u);
  EXPECT_FLOAT_EQ(pillars[0]->transform().position().z, 103);
  EXPECT_EQ(All<EndTrigger>().size(), 1u);
}

TEST_F(LevelLayoutTest, ARefusedFileNamesItsProblemsPlacesNothingAndTheLevelIsGenerated) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {R"({"objects": [{"template": "RoadTest/Nothing", "position": [0, 0, 5]}]})",
       "Levels/Level_6.json: objects[0].template: no object template named \"RoadTest/Nothing\""},
      {R"({"objects": [{"template": "RoadTest/Guard", "fields": {"step": 2}}]})",
       "Levels/Level_6.json: objects[0].fields.step: \"RoadTest/Guard\" has no step"},
      {R"({"objects": [{"template": "RoadTest/GoalStage", "fields": {"health": 3}}]})",
       "objects[0].fields.health: \"RoadTest/GoalStage\" has no health"},
      {R"({"objects": [{"template": "RoadTest/Guard", "position": [0, 0]}]})",
       "objects[0].position: expected three numbers"},
      {R"({"objects": [{"template": "RoadTest/Guard", "fields": {"speed": 3}}]})",
       "objects[0].fields.speed: unknown field"},
      {R"({"objects": [{"template": "RoadTest/Cash", "fields": {"cash": -5}}]})",
       "objects[0].fields.cash: expected a whole number of 0 or more"},
      {R"({"objects": [{"position": [0, 0, 1]}]})", "objects[0].template: missing"},
      {R"({"objects": [{"template": "RoadTest/Pillar", "fields": {"rowIndex": 99999999999}}]})",
       "objects[0].fields.rowIndex: too large"},
      {R"({"objects": [{"template": "RoadTest/Pillar", "fields": {"showPercent": 1}}]})",
       "objects[0].fields.showPercent: expected true or false"},
      {R"({"objects": [{"template": "RoadTest/Guard", "colour": "red"}]})", "objects[0].colour: unknown key"},
      {R"({"objets": []})", "Levels/Level_6.json: objects: missing"},
      {R"({"objects": [ {"template": )", "Level_6.json"},  // malformed: the loader names file, line and column
  };
  for (const auto& c : cases) {
    Write(6, std::string(R"({"objects": [{"template": "RoadTest/GoalStage", "position": [0, 0, 9]}]})"));
    Write(6, c.text);
    testing_support::ScopedLogCapture log;
    LevelSpawner& s = Play(6);
    EXPECT_TRUE(log.Contains(c.line)) << c.text;
    EXPECT_TRUE(log.Contains("Level_6 not found! Use random level.")) << c.text;
    EXPECT_TRUE(ground->activeSelf()) << c.text;
    for (const auto& placed : s.spawned()) EXPECT_NE(placed.kind, "Level_6") << c.text;
    platform::Object::Destroy(&s.gameObject());
    platform::Object::Destroy(container);
    platform::Object::Destroy(ground);
    Frames(1);
  }
}

TEST_F(LevelLayoutTest, TheValidatorListsTheProblemsOfEveryLayoutFile) {
  Write(1, kGoodLayout);
  Write(2, R"({"objects": [{"template": "RoadTest/Guard"}, {"template": 5}]})");
  Write(3, R"({"objects": [{"template": "Interactables/Nope"}]})");
  Write(4, R"({"objects": [ )");
  const auto problems = LevelLayout::Validate(root.string(), 27, true);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "Levels/Level_2.json: objects[1].template: missing: the name of the object template to place",
                          "Levels/Level_3.json: objects[0].template: no object template named \"Interactables/Nope\"",
                          "Levels/Level_3.json: objects: no goal stage (such as \"Interactables/GoalStage\"); the run "
                          "could never end",
                          "Levels/Level_4.json: (file): malformed JSON at line 1, column 15: syntax error while parsing "
                          "value - unexpected end of input; expected '[', '{', or a literal",
                      }));
}

// What the validator passes the game plays, and what it refuses the game refuses with the same
// lines, then plays a generated level: a layout the spawner takes can always end.
TEST_F(LevelLayoutTest, TheValidatorAndTheGameApplyTheSameRules) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"good", kGoodLayout},
      {"no goal stage", R"({"objects": [{"template": "RoadTest/Guard", "position": [0, 0, 30]}]})"},
      {"a field the template lacks",
       R"({"objects": [{"template": "RoadTest/Cash", "fields": {"health": 5}}, {"template": "RoadTest/GoalStage"}]})"},
      {"a number beyond a double", R"({"objects": [{"template": "RoadTest/GoalStage", "position": [0, 0, 1e400]}]})"},
      {"a number beyond a float", R"({"objects": [{"template": "RoadTest/GoalStage", "position": [0, 0, 1e39]}]})"},
      {"a value beyond a float",
       R"({"objects": [{"template": "RoadTest/Guard", "fields": {"health": -1e300}}, {"template": "RoadTest/GoalStage"}]})"},
  };
  for (const auto& c : cases) {
    Write(7, c.text);
    const std::vector<std::string> refused = LevelLayout::Validate(root.string(), 27, true);
    testing_support::ScopedLogCapture log;
    LevelSpawner& s = Play(7);
    bool played = false;
    for (const auto& placed : s.spawned()) played = played || placed.kind == "Level_7";
    EXPECT_EQ(played, refused.empty()) << c.what;
    for (const auto& line : refused) EXPECT_TRUE(log.Contains(line)) << c.what << ": " << line;
    if (!refused.empty()) EXPECT_TRUE(log.Contains("Level_7 not found! Use random level.")) << c.what;
    EXPECT_EQ(All<EndTrigger>().size(), 1u) << c.what << ": the run can end";
    EXPECT_FALSE(log.Contains("GoalStage not found")) << c.what;
    platform::Object::Destroy(&s.gameObject());
    platform::Object::Destroy(container);
    platform::Object::Destroy(ground);
    Frames(1);
  }
  Write(7, R"({"objects": [{"template": "RoadTest/Cash", "fields": {"health": 5}}]})");
  EXPECT_EQ(LevelLayout::Validate(root.string(), 27, true),
            (std::vector<std::string>{
                "Levels/Level_7.json: objects[0].fields.health: \"RoadTest/Cash\" has no health (it is no defender)",
                "Levels/Level_7.json: objects: no goal stage (such as \"Interactables/GoalStage\"); the run could "
                "never end"}));
  Write(7, R"({"objects": [{"template": "RoadTest/GoalStage",
    "position": [0, 0, 1e400]}]})");
  EXPECT_EQ(LevelLayout::Validate(root.string(), 27, true),
            (std::vector<std::string>{"Levels/Level_7.json: objects[0].position[2]: the number 1e400 is out of range "
                                      "(beyond the largest number, about 1.8e308) (line 2, column 24)"}));
}

}  // namespace
}  // namespace road_test
