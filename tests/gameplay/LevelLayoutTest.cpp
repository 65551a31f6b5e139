/*
 * Writes level files into a temporary resource root and checks what becomes of them along three
 * paths: the spawner playing a level, LevelLayout reading or building one directly, and the
 * validator listing problems for the whole folder. A good file has its objects placed with their
 * values; a refused one is reported line by line and the spawner generates a level instead. The
 * expected messages are compared as text, so rewording one in the loader means changing it here
 * too.
 */
#include "tests/gameplay/RoadTestWorld.h"

#include <filesystem>
#include <fstream>

#include "gameplay/LevelLayout.h"
#include "platform/resources/Resources.h"
#include "tests/support/LogCapture.h"

namespace road_test {
namespace {

namespace fs = std::filesystem;

// The resource root is global state, so the fixture swaps it for a folder of its own and puts the
// old one back afterwards. Tests that play several levels must destroy the spawner, container and
// ground themselves between them.
class LevelLayoutTest : public RoadTestWorld {
 protected:
  void SetUp() override {
    RoadTestWorld::SetUp();
    // The old root has to be read before SetRoot replaces it, or TearDown would have nothing to go
    // back to.
    previousRoot = platform::Resources::Root();
    // The process id keeps test processes running side by side from writing into, or deleting,
    // each other's folder.
    root = fs::temp_directory_path() / ("skyvolt_layouts_" + std::to_string(::getpid()));
    fs::create_directories(root / "Levels");
    platform::Resources::SetRoot(root.string());
  }
  void TearDown() override {
    // Resources stop pointing at the folder before it is deleted.
    platform::Resources::SetRoot(previousRoot);
    fs::remove_all(root);
    RoadTestWorld::TearDown();
  }
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete for the next load. Opening it also empties an existing file, so a shorter
  // text leaves no tail of the longer one before it.
  void Write(int level, const std::string& text) { std::ofstream(root / "Levels" / ("Level_" + std::to_string(level) + ".json")) << text; }

  // Plays `level` with the spawner as the game scene has it.
  LevelSpawner& Play(int level) {
    // The level number is set before the spawner exists, and its ground, container and pillars are
    // filled in before the frame below runs. Callers can look at the finished level as soon as
    // this returns.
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
  // Both point at the objects of the latest Play, which overwrites them. Destroy the old ones
  // before playing again, or nothing here refers to them any more.
  platform::GameObject* ground = nullptr;
  platform::GameObject* container = nullptr;
};

// Five objects at the top and one Cash nested under the DamageTable, so six are placed. The nested
// Cash has no fields, which shows up as a value of 0 beside the 15 of the other. The GoalStage at
// z = 100 is what the pillars are measured from.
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
  // Seven entries are the level's root and the six objects of the file; whatever the spawner adds
  // after them is left out of the comparison. The min keeps resize from padding a shorter list
  // with empty names.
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
  // The same "step" key ends up in damageCollected on this kind of table.
  EXPECT_EQ(fireRate->damageCollected, 2);
  ADefender* guard = nullptr;
  for (auto* d : All<ADefender>())
    if (d->gameObject().name().find("Guard") != std::string::npos) guard = d;
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->Health(), 220);
  EXPECT_EQ(guard->cashBonus, 72u);
  std::vector<uint64_t> cash;
  for (auto* c : All<Cash>()) cash.push_back(c->value);
  // Sorting makes the check independent of the order in which the search finds the two objects.
  std::sort(cash.begin(), cash.end());
  EXPECT_EQ(cash, (std::vector<uint64_t>{0, 15}));
  auto* damage = All<DamageTable>().at(0);
  EXPECT_EQ(damage->transform().localScale(), glm::vec3(2, 1, 1));
  EXPECT_EQ(damage->transform().childCount() > 0, true);

  const auto pillars = All<Pillar>();
  ASSERT_EQ(pillars.size(), 3u);
  // The goal stands at z = 100 and the first pillar is expected 3 further on, at 103.
  EXPECT_FLOAT_EQ(pillars[0]->transform().position().z, 103);
  EXPECT_EQ(All<EndTrigger>().size(), 1u);
}

TEST_F(LevelLayoutTest, ARefusedFileNamesItsProblemsPlacesNothingAndTheLevelIsGenerated) {
  // Each text has one mistake, and line is the part of the message that must turn up in the log.
  // It is matched as a substring, so most cases leave out the file name in front. 99999999999 is a
  // proper whole number, but does not fit in 32 bits.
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
    // A level built from the file lists its root under the file's name, as Level_5 does above, so
    // finding no such entry means the objects came from the generator.
    for (const auto& placed : s.spawned()) EXPECT_NE(placed.kind, "Level_6") << c.text;
    // Play creates a new spawner, container and ground each time. The old ones go first, and a
    // frame is run so that they are really gone before the next case counts or searches objects.
    platform::Object::Destroy(&s.gameObject());
    platform::Object::Destroy(container);
    platform::Object::Destroy(ground);
    Frames(1);
  }
}

// A file read before is not parsed again while its bytes stay the same: every load still reads
// it, so each edit on disk (one of the same length too) is what the next load gives, a broken file
// is refused at every load, and the templates are checked again each time.
TEST_F(LevelLayoutTest, EachLoadGivesTheFileAsItIsOnDiskNow) {
  // The value is passed as text so that a step can put in something other than a plain number,
  // such as 3e1 or a quoted string. 220, 330 and 3e1 are all three characters long, which gives
  // files of equal size with different contents.
  auto layout = [](const char* health) {
    return std::string(R"({"objects": [{"template": "RoadTest/Guard", "fields": {"health": )") + health +
           R"(}}, {"template": "RoadTest/GoalStage", "position": [0, 0, 90]}]})";
  };
  // The steps share one file and run in order, so their sequence matters: each is a change from
  // the one before it. Cutting the text at 40 characters ends it inside the name "RoadTest/Guard",
  // an unclosed string, which makes it malformed.
  const struct {
    std::string text;    // written before the load ("" removes the file)
    float health;        // the guard's health read back (0: nothing read)
    const char* line;    // the problem reported ("" for none)
  } steps[] = {
      {layout("220"), 220, ""},
      {layout("220"), 220, ""},  // unchanged
      {layout("330"), 330, ""},  // same length, new value
      {layout("3e1"), 30, ""},   // same length again
      {layout("330") + " ", 330, ""},
      {layout("220").substr(0, 40), 0, "Level_8.json: (file): malformed JSON"},
      {layout("220").substr(0, 40), 0, "Level_8.json: (file): malformed JSON"},  // told again
      {layout("220"), 220, ""},  // back to the first text
      {layout("\"x\""), 0, "Levels/Level_8.json: objects[0].fields.health: expected a number"},
      {layout("\"x\""), 0, "Levels/Level_8.json: objects[0].fields.health: expected a number"},
      {layout("1e400"), 0, "Levels/Level_8.json: objects[0].fields.health: the number 1e400 is out of range"},
      {"", 0, ""},  // no file: nothing and no line
      {layout("330"), 330, ""},
  };
  const fs::path file = root / "Levels" / "Level_8.json";
  for (size_t i = 0; i < std::size(steps); ++i) {
    const auto& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i) + ": " + step.text);
    if (step.text.empty())
      fs::remove(file);
    else
      Write(8, step.text);
    // A fresh list for each step, so the count below covers this load alone.
    std::vector<std::string> problems;
    const std::optional<LevelLayout> read = LevelLayout::Read(root.string(), 8, true, problems);
    // A health of 0 marks a step where nothing is read, so a step cannot use 0 as the health of a
    // good file.
    if (step.health != 0) {
      ASSERT_TRUE(read.has_value());
      EXPECT_TRUE(problems.empty());
      ASSERT_EQ(read->objects.size(), 2u);
      EXPECT_EQ(read->objects[0].health, step.health);
    } else {
      EXPECT_FALSE(read.has_value());
      // A missing file and a refused one both give no layout; only the problem list tells them
      // apart. It is empty for the first and holds exactly one line for the second.
      if (*step.line == 0) {
        EXPECT_TRUE(problems.empty());
      } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(step.line), std::string::npos) << problems[0];
      }
    }
  }

  // The same bytes against templates that changed: checked anew.
  std::vector<std::string> problems;
  // The last step left the good layout with 330 in place, so this read succeeds and problems stays
  // empty. That lets the comparison after the next read cover the whole list.
  ASSERT_TRUE(LevelLayout::Read(root.string(), 8, true, problems).has_value());
  // Only the set of templates changes here, not the file. A result remembered by the file's bytes
  // alone would still be accepted.
  platform::Templates::Unregister("RoadTest/Guard");
  EXPECT_FALSE(LevelLayout::Read(root.string(), 8, true, problems).has_value());
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "Levels/Level_8.json: objects[0].template: no object template named \"RoadTest/Guard\""}));

  // The game's load of an edited file places what the file says now.
  Write(8, layout("440"));
  std::vector<LevelLayout::Placed> placed;
  // Brings the Guard template back; without it the load below would be refused like the read
  // above.
  RegisterRoadTestTemplates();
  platform::GameObject* built = LevelLayout::LoadAndBuild(8, nullptr, &placed);
  ASSERT_NE(built, nullptr);
  ASSERT_FALSE(placed.empty());
  // The list from LoadAndBuild starts with the first object of the file, while the spawner's own
  // list starts with the level's root.
  EXPECT_EQ(placed[0].kind, "Guard");
  EXPECT_EQ(placed[0].object->GetComponent<ADefender>()->health, 440);
}

// Each field reaches the part it is meant for, and only where it is set.
TEST_F(LevelLayoutTest, EachFieldIsSetOnItsPart) {
  // Each kind appears both with and without a given field, so a value set on one object cannot
  // pass unnoticed onto its neighbour. "cash" has two targets: the bonus of a defender and the
  // value of a Cash.
  Write(9, R"({"objects": [
    {"template": "RoadTest/Pillar", "fields": {"rowIndex": 4, "showPercent": true, "health": 50, "cash": 9}},
    {"template": "RoadTest/Pillar", "fields": {"rowIndex": 2}},
    {"template": "RoadTest/Pillar"},
    {"template": "RoadTest/Cash", "fields": {"cash": 12}},
    {"template": "RoadTest/Cash"},
    {"template": "RoadTest/Guard", "fields": {"cash": 7}},
    {"template": "RoadTest/GoalStage"}]})");
  std::vector<LevelLayout::Placed> placed;
  ASSERT_NE(LevelLayout::LoadAndBuild(9, nullptr, &placed), nullptr);
  ASSERT_EQ(placed.size(), 7u);
  auto pillar = [&](size_t i) { return placed[i].object->GetComponent<Pillar>(); };
  // A default pillar supplies the values expected where the file is silent. The second pillar sets
  // only its rowIndex and the third sets nothing.
  const Pillar fresh;
  EXPECT_EQ(pillar(0)->rowIndex, 4);
  EXPECT_TRUE(pillar(0)->showPercent);
  EXPECT_EQ(pillar(0)->Health(), 50);
  EXPECT_EQ(pillar(0)->cashBonus, 9u);
  EXPECT_EQ(pillar(1)->rowIndex, 2);
  EXPECT_EQ(pillar(1)->showPercent, fresh.showPercent);
  EXPECT_EQ(pillar(2)->rowIndex, fresh.rowIndex);
  EXPECT_EQ(placed[3].object->GetComponent<Cash>()->value, 12u);
  // Read from the template instead of written as a number, so the check still holds when the
  // template's value changes.
  const uint64_t templateValue =
      platform::Templates::Load("RoadTest/Cash")->GetComponent<Cash>()->value;
  EXPECT_EQ(placed[4].object->GetComponent<Cash>()->value, templateValue);
  EXPECT_EQ(placed[5].object->GetComponent<ADefender>()->cashBonus, 7u);
}

TEST_F(LevelLayoutTest, TheValidatorListsTheProblemsOfEveryLayoutFile) {
  // Level 1 is good and adds no line, and neither do levels that have no file.
  Write(1, kGoodLayout);
  // This file has no goal stage either, yet only the unreadable template is expected. Level 3,
  // whose template has a proper name that is not registered, gets both lines.
  Write(2, R"({"objects": [{"template": "RoadTest/Guard"}, {"template": 5}]})");
  Write(3, R"({"objects": [{"template": "Interactables/Nope"}]})");
  // The text is 14 characters long, counting the space at its end, so the parser runs out of input
  // at column 15. Trimming that space would change the expected message.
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
  // The three large numbers cover different limits. 1e400 is beyond a double, while 1e39 and
  // -1e300 fit in a double but not in a float, whose largest value is about 3.4e38.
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
    // The validator runs first and its answer becomes the expectation for the game: an empty list
    // means the level must be played from the file, and each line in it must also be in the game's
    // log.
    const std::vector<std::string> refused = LevelLayout::Validate(root.string(), 27, true);
    testing_support::ScopedLogCapture log;
    LevelSpawner& s = Play(7);
    bool played = false;
    for (const auto& placed : s.spawned()) played = played || placed.kind == "Level_7";
    EXPECT_EQ(played, refused.empty()) << c.what;
    for (const auto& line : refused) EXPECT_TRUE(log.Contains(line)) << c.what << ": " << line;
    if (!refused.empty()) EXPECT_TRUE(log.Contains("Level_7 not found! Use random level.")) << c.what;
    // Holds for generated levels as well as for placed ones. Exactly one trigger can be expected
    // only because the previous case's objects were destroyed and a frame was run.
    EXPECT_EQ(All<EndTrigger>().size(), 1u) << c.what << ": the run can end";
    EXPECT_FALSE(log.Contains("GoalStage not found")) << c.what;
    platform::Object::Destroy(&s.gameObject());
    platform::Object::Destroy(container);
    platform::Object::Destroy(ground);
    Frames(1);
  }
  // Two separate problems in one file, and both are listed: the bad field does not stop the check
  // for a goal stage.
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
