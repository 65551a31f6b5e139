// The screens between runs drawn by the GL renderer offscreen at phone size (540 x 960), saved as PNG
// in the build folder (render-inventory.png, render-mystery-box.png, render-item-badge.png,
// render-item-offer.png, render-plane-offer.png, render-double-plane-offer.png) and checked for what
// a player must see on them: the plane models drawn (not blank pictures), the silhouettes black,
// keys and boxes, the prize amounts, and the buttons with their captions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "gameplay/EventDefine.h"
#include "gameplay/MachineCollector.h"
#include "persistence/PersistenceSettings.h"
#include "persistence/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/setup/EngineSetup.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/window/Window.h"
#include "scenes/GameScenes.h"

using namespace platform;
using Zelk::UserData;

namespace {

// Sets up a saved game state, loads the game scene, drives it by button presses and simulated
// time, then checks colours inside named UI rectangles. SetUp stops short of loading the scene so
// that a test can first write its level, progress or game data; Load then builds the scene on
// them. WinRun jumps from the home screen to a won run, which leads to the boxes, summary and
// offers. Shot returns the pixels, RectOf says where to look, and ExpectButton joins the two for a
// button and its caption. The waits between steps matter, because screens open and animate in
// engine time.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // Callers count y from the bottom while the rows are stored from the top, hence the flip. At 540
  // x 960 the point (0, 0) is row 959, byte 2071440.
  Color At(int x, int y) const {  // bottom-left origin
    size_t i = (size_t(height - 1 - y) * width + x) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1};
  }
  // The part of the rectangle outside the picture is skipped, so At is never given a point off the
  // frame. The right and top edges are exclusive.
  template <class Pred>
  int Count(const Rect& r, Pred pred) const {
    int n = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(height, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(width, int(r.x + r.width)); ++x)
        if (pred(At(x, y))) ++n;
    return n;
  }
  // Goes through Count so the area is clipped and rounded the same way as the colour counts it is
  // compared with. For a half-hidden widget, shares are thus taken of the visible half.
  int Area(const Rect& r) const { return Count(r, [](const Color&) { return true; }); }
};

bool Whitish(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
// The upper limit on red and the one on green keep white captions from counting as the button's
// face.
bool Purple(const Color& c) { return c.r > 0.4f && c.r < 0.7f && c.g < 0.4f && c.b > 0.5f; }
// White passes the red and green limits but fails on blue.
bool Yellowish(const Color& c) { return c.r > 0.85f && c.g > 0.7f && c.b < 0.5f; }
bool Black(const Color& c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }
// Neither the dark blues of the panels nor black: a drawn model or picture.
bool Colourful(const Color& c) {
  // The spread between the strongest and weakest channel tells colour from grey. (0.2, 0.3, 0.6)
  // passes with a spread of 0.4; white has a spread of 0, and a dark blue of (0.1, 0.15, 0.3) is
  // too dim.
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  return hi > 0.45f && hi - lo > 0.15f;
}

class ProgressionFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Replaces the process-wide state left by an earlier test. The fixed random seed further down
    // keeps random choices repeatable, so the pictures can be compared from run to run.
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Random::InitState(7);
    Window::Options options;
    options.title = "Skyvolt screens between runs";
    options.vsync = false;
    window = Window::Open(options);
    ASSERT_NE(window, nullptr) << "GL could not start";
    engine = std::make_unique<Engine>();
    PresentationOptions silent;
    silent.audioDevice = false;
    services = InstallEngineServices(*engine, window.get(), silent);
    ASSERT_STREQ(services.presentation.renderer->backend().name(), "gl");
  }
  void TearDown() override {
    // The engine was given a raw pointer to the window, so it is destroyed while the window still
    // exists. The shared instances are cleared after both.
    engine.reset();
    window.reset();
    Brinehold::Skyvolt::GameData::SetInstance(nullptr);
    platform::Prefs::Install(nullptr);
    Zelk::Core::Data::PersistenceSettings::Reset();
  }
  // Call it after the saved values are set and before pressing anything. The short advance lets
  // the new scene run before the test touches it.
  void Load() {
    Brinehold::Skyvolt::RegisterGameScenes(*engine);
    engine->LoadSceneImmediate(Brinehold::Skyvolt::kGameScene);
    engine->Advance(0.1f);
  }
  // Ends the run as won right after it starts, with no flying. The advances in the tests count
  // from this call.
  void WinRun() {
    ASSERT_TRUE(UiDriver(*engine).Press("HomeUI/Play"));
    auto* group = engine->FindObjectOfType<Brinehold::Skyvolt::MachineCollector>();
    ASSERT_NE(group, nullptr);
    group->EndGame(true);
  }
  bool Press(const char* name) { return UiDriver(*engine).Press(name); }
  Frame Shot(const std::string& name) {
    const std::string png = std::string(SKYVOLT_BINARY_DIR) + "/" + name;
    // With the old file gone, a failed save cannot leave an earlier picture looking like a fresh
    // one.
    std::filesystem::remove(png);
    EXPECT_TRUE(SaveScreenshot(*engine, png));
    Frame f;
    EXPECT_TRUE(services.presentation.renderer->ReadPixels(f.width, f.height, f.rgba));
    return f;
  }
  Rect RectOf(const std::string& name) {
    GameObject* o = UiDriver(*engine).Find(name);
    EXPECT_NE(o, nullptr) << name;
    // The empty rectangle keeps the test going after a missing name, and the counts taken in it
    // come out as 0.
    return o ? o->GetComponent<RectTransform>()->screenRect() : Rect{};
  }
  // The button `name` is drawn in its colour with a light caption `caption` inside it.
  void ExpectButton(const Frame& f, const std::string& name, const std::string& caption, bool (*face)(const Color&)) {
    // The face needs over 30% of the visible area, so a 200 x 60 button needs more than 3600
    // pixels. The caption is a child of the button and is checked by its own rectangle, so white
    // elsewhere on the button does not count.
    Rect b = RectOf(name);
    EXPECT_GT(f.Count(b, face), int(f.Area(b) * 0.3f)) << name;
    EXPECT_GT(f.Count(RectOf(name + "/" + caption), Whitish), 30) << name << "'s caption";
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  EngineServices services;
};

TEST_F(ProgressionFrames, TheInventoryShowsTheTurningModelItsStatsAndTheCardsWithSilhouettes) {
  UserData::SetLevel(2);
  UserData::SetHighestNumberYearInGame(1935);  // models up to 1930 reached, 1910 the next one
  Load();
  engine->Advance(1.0f);  // the cover the scene starts behind fades out
  ASSERT_TRUE(Press("ToggleGroup/InventoryTab"));
  engine->Advance(1.0f);
  Frame f = Shot("render-inventory.png");
  EXPECT_GT(f.Count(RectOf("InventoryUI/Title"), Yellowish), 60) << "HANGAR";
  Rect model = RectOf("InventoryUI/Model");
  // One pixel in twenty is enough, because the model turns and leaves much of its rectangle empty.
  EXPECT_GT(f.Count(model, Colourful), f.Area(model) / 20) << "the current model drawn";
  EXPECT_GT(f.Count(RectOf("StatYear/Value"), Whitish), 30) << "1900";
  Rect first = RectOf("Era0/Card0/Plane");
  EXPECT_GT(f.Count(first, Colourful), f.Area(first) / 25) << "the first model's icon in colour";
  Rect locked = RectOf("Era1/Card0/Plane");
  // Two checks together prove a silhouette: of 10000 pixels more than 1000 must be black and fewer
  // than 200 colourful. The first alone would accept a coloured plane with dark parts.
  EXPECT_GT(f.Count(locked, Black), f.Area(locked) / 10) << "a model not yet reached is a black silhouette";
  EXPECT_LT(f.Count(locked, Colourful), f.Area(locked) / 50);
  ExpectButton(f, "Era0/Card1/Unlock", "Progress", Purple);
  EXPECT_GT(f.Count(RectOf("Era0/Era"), Yellowish), 40) << "Primitive Era";
}

TEST_F(ProgressionFrames, TheMysteryBoxShowsKeysBoxesAndTheOpenedPrize) {
  UserData::SetLevel(9);  // won: "CurrentLevel" 10, a mystery box level; no offer before it
  Load();
  engine->Advance(1.0f);
  WinRun();
  engine->Advance(3.5f);
  // The press comes after the wait so that the boxes are on the screen; a failed press ends the
  // test here, before a picture of the wrong state is judged.
  ASSERT_TRUE(Press("Boxes/Box4"));
  engine->Advance(2.0f);  // the shake and the lid
  Frame f = Shot("render-mystery-box.png");
  EXPECT_GT(f.Count(RectOf("MysteryBoxUI/MainFrame/TitleBar/Title"), Whitish), 60) << "MYSTERY BOX";
  // One box has been opened by now, and these two keys must still show in yellow.
  for (const char* key : {"Body/Key0", "Body/Key1"}) EXPECT_GT(f.Count(RectOf(key), Yellowish), 60) << key;
  Rect closed = RectOf("Boxes/Box0");
  EXPECT_GT(f.Count(closed, Purple), f.Area(closed) / 5) << "a closed box";
  EXPECT_GT(f.Count(RectOf("Boxes/Box4/Amount"), Yellowish), 30) << "the opened box's cash";
  EXPECT_GT(f.Count(RectOf("Body/Prompt"), Whitish), 40) << "TAP A BOX";
}

TEST_F(ProgressionFrames, TheItemBadgeFillsOnTheSummaryAndTheFullItemIsOffered) {
  UserData::SetItemProgression(0.5f);  // the first item's share is 50: this run completes it
  Load();
  engine->Advance(1.0f);
  WinRun();
  // The picture is taken 0.4 s into the fill, which runs from 2.5 to 3.25 s. The next advance
  // brings the total to 4.4 s, past the end of the fill, when the offer is up.
  engine->Advance(2.9f);  // the summary opens at 2.5 s, the badge fills for 0.75 s
  Frame badge = Shot("render-item-badge.png");
  Rect item = RectOf("ItemProgressionUI/Badge/Item");
  EXPECT_GT(badge.Count(item, Colourful), badge.Area(item) / 20) << "the item's picture";
  EXPECT_GT(badge.Count(RectOf("ItemProgressionUI/Badge/Percent"), Whitish), 40) << "the percent";

  engine->Advance(1.5f);
  Frame f = Shot("render-item-offer.png");
  Rect avatar = RectOf("ItemOfferPopup/MainFrame/Body/Avatar");
  EXPECT_GT(f.Count(avatar, Colourful), f.Area(avatar) / 10) << "the item";
  EXPECT_GT(f.Count(RectOf("ItemOfferPopup/MainFrame/Body/Name"), Yellowish), 40) << "its name";
  EXPECT_GT(f.Count(RectOf("Stats/RowYear/Name"), Whitish), 30) << "Year";
  ExpectButton(f, "ItemOfferPopup/MainFrame/Body/Claim", "Caption", Purple);
}

TEST_F(ProgressionFrames, TheOffersBeforeALevelShowTheNextPlaneAndTheSecondPlane) {
  auto loaded = Brinehold::Skyvolt::GameData::Load(std::string(SKYVOLT_SOURCE_DIR) + "/resources");
  ASSERT_TRUE(loaded.data);
  loaded.data->levelShowOfferStartData.DoublePlaneLvl = 3;  // both at level 3: the second plane first
  // The changed data has to be installed before Load, and ownership passes to GameData here, so
  // loaded.data is not to be used afterwards.
  Brinehold::Skyvolt::GameData::SetInstance(std::move(loaded.data));
  UserData::SetLevel(3);
  Load();
  engine->Advance(2.5f);
  Frame two = Shot("render-double-plane-offer.png");
  Rect icon = RectOf("DoublePlaneOfferPopup/MainFrame/Body/Icon");
  EXPECT_GT(two.Count(icon, Colourful), two.Area(icon) / 10) << "the plane";
  ExpectButton(two, "DoublePlaneOfferPopup/MainFrame/Body/Claim", "Caption", Purple);
  EXPECT_GT(two.Count(RectOf("DoublePlaneOfferPopup/MainFrame/Body/Skip"), Whitish), 30) << "NO, THANKS";

  // Turning down the second plane is what lets the next offer appear, so the order of the two
  // pictures follows the order of the popups.
  ASSERT_TRUE(Press("DoublePlaneOfferPopup/MainFrame/Body/Skip"));
  engine->Advance(1.5f);
  Frame f = Shot("render-plane-offer.png");
  Rect model = RectOf("WeaponOfferPopUp/MainFrame/Body/Model");
  EXPECT_GT(f.Count(model, Colourful), f.Area(model) / 60) << "the next model drawn (it turns: its size varies)";
  // The new value is looked for in green; the limit on red keeps white text from passing.
  EXPECT_GT(f.Count(RectOf("WeaponOfferPopUp/MainFrame/Body/FireRate/New"), [](const Color& c) {
              return c.g > 0.6f && c.r < 0.5f;
            }),
            20)
      << "the next model's fire rate";
  ExpectButton(f, "WeaponOfferPopUp/MainFrame/Body/Claim", "Caption", Purple);
}

}  // namespace
