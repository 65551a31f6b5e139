/*
 * Checks the singleton bases: components found in a scene or made on request, components copied
 * from a named template, and data objects that are created or read from JSON. Component singletons
 * belong to the running engine, so each test builds its own engine, and a new one clears what the
 * last left behind. Within one engine, a plain component singleton that was destroyed is not made
 * again on request; a new component has to register itself. The data singletons are used without
 * an engine.
 */
#include "core/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/SingletonBehaviourDontDestroy.h"
#include "core/SingletonBehaviourResourcesDontDestroy.h"
#include "platform/resources/Templates.h"
#include "core/SingletonResourcesScriptable.h"
#include "core/SingletonScriptable.h"
#include "platform/engine/Engine.h"
#include "tests/support/LogCapture.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Handle;

constexpr float kFrame = 1.0f / 60.0f;

// The counters tell the winner from a duplicate, which must not run its creation step, and show
// that the winner keeps updating after a scene change.
class KeptManager : public Zelk::SingletonBehaviourDontDestroy<KeptManager> {
 public:
  int created = 0;
  int updates = 0;
  void OnCreate() override { ++created; }
  void Update() override { ++updates; }
};

class SceneCtrl : public Zelk::SingletonBehaviour<SceneCtrl> {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Extends the destruction step, as derived singletons do.
class Tracked : public Zelk::SingletonBehaviour<Tracked> {
 public:
  static inline int destroyed = 0;
  void OnDestroy() override {
    ++destroyed;
    // The base step is what unregisters the instance. An override that left it out would leave the
    // singleton pointing at a destroyed component.
    Zelk::SingletonBehaviour<Tracked>::OnDestroy();
  }
};

TEST(SingletonBehaviour, FirstOfTwoDuplicatesWinsAndSurvivesSceneChanges) {
  Engine engine;
  Handle<GameObject> first, second;
  // Adding a component to an active object wakes it at once, so A is already registered when B
  // adds the second manager.
  engine.RegisterScene(0, "Start", [&](platform::Scene&) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<KeptManager>();
    first = a;
    GameObject* b = GameObject::Create("B");
    b->AddComponent<KeptManager>();
    second = b;
  });
  engine.RegisterScene(1, "Game", [](platform::Scene&) {});
  engine.LoadSceneImmediate(0);

  KeptManager* winner = first->GetComponent<KeptManager>();
  EXPECT_EQ(KeptManager::Instance(), winner);
  // The duplicate can still be read here because its destruction waits for the next step.
  EXPECT_EQ(second->GetComponent<KeptManager>()->created, 0);  // the newcomer never ran OnCreate
  EXPECT_EQ(winner->created, 1);

  engine.Step(kFrame);
  EXPECT_FALSE(second) << "the duplicate's whole object is gone before its next frame";
  EXPECT_EQ(winner->updates, 1);

  // Changing the scene destroys the objects that belong to the old one, so a handle that stays set
  // shows that the manager was kept apart from it.
  engine.LoadSceneImmediate(1);
  engine.Step(kFrame);
  EXPECT_TRUE(first);
  EXPECT_EQ(KeptManager::Instance(), winner);
  // One step before the scene change and one after it make two updates.
  EXPECT_EQ(winner->updates, 2);
}

TEST(SingletonBehaviour, InstanceWithNoneAnywhereCreatesAWorkingObjectNamedAfterTheType) {
  Engine engine;
  EXPECT_FALSE(SceneCtrl::Initialized());  // asking never creates
  EXPECT_EQ(engine.FindByName("SceneCtrl"), nullptr);

  SceneCtrl* made = SceneCtrl::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "SceneCtrl");
  EXPECT_TRUE(SceneCtrl::Initialized());
  EXPECT_EQ(SceneCtrl::Instance(), made);
  engine.StepFrames(2);
  EXPECT_EQ(made->updates, 2);  // Start and Update from the first frame on
}

TEST(SingletonBehaviour, InstanceFindsAnExistingComponentInTheScene) {
  Engine engine;
  GameObject* holder = GameObject::Create("Holder");
  holder->SetActive(false);
  SceneCtrl& c = holder->AddComponent<SceneCtrl>();  // not awake yet: not registered
  EXPECT_FALSE(SceneCtrl::Initialized());
  holder->SetActive(true);
  EXPECT_EQ(SceneCtrl::Instance(), &c);
  // An object made on request would carry the type's name. None exists, so the request returned
  // the component on Holder.
  EXPECT_EQ(engine.FindByName("SceneCtrl"), nullptr);
}

TEST(SingletonBehaviour, AfterSceneChangeOnlyASelfRegisteredComponentIsReturned) {
  Engine engine;
  engine.RegisterScene(0, "Game", [](platform::Scene&) { GameObject::Create("Ctrl")->AddComponent<SceneCtrl>(); });
  engine.RegisterScene(1, "Empty", [](platform::Scene&) {});
  engine.LoadSceneImmediate(0);
  ASSERT_NE(SceneCtrl::Instance(), nullptr);

  // Unloading the first scene destroys its controller, and from then on a request gives null until
  // another controller wakes and registers.
  engine.LoadSceneImmediate(1);
  EXPECT_EQ(SceneCtrl::Instance(), nullptr) << "no search, no creation once one was destroyed";
  EXPECT_EQ(engine.FindByName("SceneCtrl"), nullptr);

  engine.LoadSceneImmediate(0);  // the new scene's controller registers itself
  SceneCtrl* fresh = SceneCtrl::Instance();
  ASSERT_NE(fresh, nullptr);
  // The name shows where the controller came from: the scene calls it Ctrl, while one made on
  // request would be called SceneCtrl.
  EXPECT_EQ(fresh->gameObject().name(), "Ctrl");
}

TEST(SingletonBehaviour, DerivedDestructionStepStillUnregisters) {
  Engine engine;
  Tracked::destroyed = 0;
  Tracked* t = Tracked::Instance();
  ASSERT_NE(t, nullptr);
  platform::Object::Destroy(&t->gameObject());
  engine.Step(kFrame);
  EXPECT_EQ(Tracked::destroyed, 1);
  EXPECT_FALSE(Tracked::Initialized());
  // The instance was destroyed once, so a request gives null and makes no second one, just as
  // after a scene change.
  EXPECT_EQ(Tracked::Instance(), nullptr);
}

TEST(SingletonBehaviour, ANewEngineStartsOver) {
  {
    Engine engine;
    ASSERT_NE(SceneCtrl::Instance(), nullptr);
  }  // destroying the engine destroys the controller
  // With the same engine a request would now give null, because a controller was destroyed. The
  // new engine clears that memory, so a request may create one again.
  Engine next;
  EXPECT_FALSE(SceneCtrl::Initialized());
  EXPECT_NE(SceneCtrl::Instance(), nullptr);
}

class LoadingMask : public Zelk::SingletonBehaviourResourcesDontDestroy<LoadingMask> {
 public:
  int created = 0;
  void OnCreate() override { ++created; }
};
// No template is registered at its path, so its requests fail.
class NoTemplateCtrl : public Zelk::SingletonBehaviourResources<NoTemplateCtrl> {};

TEST(SingletonBehaviourResources, CopiesTheTemplateAtNameSlashNameOrReportsThePath) {
  EXPECT_EQ(LoadingMask::ResourcePath(), "LoadingMask/LoadingMask");
  // The builder puts the component on the given root and adds Spinner as a child. Finding Spinner
  // later proves that the object was copied from the template and not made bare.
  platform::Templates::Register("LoadingMask/LoadingMask", [](GameObject& root) {
    root.AddComponent<LoadingMask>();
    GameObject::Create("Spinner", &root.transform());
  });
  Engine engine;
  LoadingMask* mask = LoadingMask::Instance();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->created, 1);
  EXPECT_NE(mask->transform().Find("Spinner"), nullptr);
  EXPECT_EQ(LoadingMask::Instance(), mask);
  EXPECT_EQ(mask->gameObject().scene(), &engine.keptScene());

  testing_support::ScopedLogCapture log;
  EXPECT_EQ(NoTemplateCtrl::Instance(), nullptr);
  EXPECT_EQ(NoTemplateCtrl::Instance(), nullptr);  // tried again, reported again
  EXPECT_EQ(log.errors(), (std::vector<std::string>{"[NoTemplateCtrl] Wrong resources path: NoTemplateCtrl/NoTemplateCtrl",
                                                    "[NoTemplateCtrl] Wrong resources path: NoTemplateCtrl/NoTemplateCtrl"}));
}

class Settings : public Zelk::SingletonScriptable<Settings> {
 public:
  int initialized = 0;
  void Initialize() override { ++initialized; }
};

TEST(SingletonScriptable, CreatesOnceAndInitializes) {
  EXPECT_FALSE(Settings::Initialized());
  Settings* s = Settings::Instance();
  EXPECT_EQ(Settings::Instance(), s);
  // Still 1 after two requests, so only the creating one initializes.
  EXPECT_EQ(s->initialized, 1);
}

class ZelkTestAsset : public Zelk::SingletonResourcesScriptable<ZelkTestAsset> {
 public:
  int speed = 0;
  // A missing field returns false with a message, but a value of the wrong type makes get<int>
  // throw. The loader has to turn both into a logged error and a null instance.
  bool FromJson(const nlohmann::json& json, std::string& error) override {
    if (!json.contains("speed")) {
      error = "missing field \"speed\"";
      return false;
    }
    speed = json.at("speed").get<int>();
    return true;
  }
};

TEST(SingletonResourcesScriptable, PathIsNameTwiceAndFailuresRetry) {
  EXPECT_EQ(ZelkTestAsset::ResourcePath(), "ZelkTestAsset/ZelkTestAsset");

  std::string root = testing::TempDir() + "zelk_assets";
  std::filesystem::create_directories(root + "/ZelkTestAsset");
  // The resource root is global, so the old one is kept here and put back at the end.
  std::string saved = platform::Resources::Root();
  platform::Resources::SetRoot(root);
  std::string file = root + "/ZelkTestAsset/ZelkTestAsset.json";
  // A file left by an earlier run would make the missing-file case below succeed.
  std::filesystem::remove(file);
  {
    testing_support::ScopedLogCapture log;
    EXPECT_EQ(ZelkTestAsset::Instance(), nullptr);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"[ZelkTestAsset] Wrong resources path: ZelkTestAsset/ZelkTestAsset!"});
  }
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // asset is requested.
    std::ofstream(file) << R"({"speed": "fast"})";  // wrong type
    testing_support::ScopedLogCapture log;
    EXPECT_EQ(ZelkTestAsset::Instance(), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(log.Contains("ZelkTestAsset.json")) << log.errors()[0];
  }
  std::ofstream(file) << R"({"speed": 12})";
  // The two failures were not remembered, so this request reads the file afresh and gets 12.
  ZelkTestAsset* asset = ZelkTestAsset::Instance();
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->speed, 12);
  platform::Resources::SetRoot(saved);
}

}  // namespace
