// Batteries: filling by shots, the ride on the conveyor, delivery into a bin or an upgrade, the
// overflow from table to table, battery tables opening and paying out, and the belt's scroll.
#include <gtest/gtest.h>

#include "RoadContentKit.h"
#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/Conveyor.h"
#include "gameplay/MachineCollector.h"
#include "gameplay/interactables/Battery.h"
#include "gameplay/interactables/BatteryBin.h"
#include "gameplay/interactables/BatteryBreak.h"
#include "gameplay/interactables/BatteryTable.h"
#include "gameplay/interactables/BatteryTableGroup.h"
#include "gameplay/interactables/BatteryUpgrade.h"
#include "persistence/UserData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/TextMesh.h"

namespace {

using namespace Brinehold::Skyvolt;
using RoadContent::RecordingCollector;
using RoadContent::RoadTest;

// The plane group with its model building left out: it only writes down the years it is given.
class YearsOnlyGroup : public MachineCollector {
 public:
  float years = 0;
  void Start() override {}
  // Adds the years up instead of keeping the last value, so a reward paid twice would show as 10
  // and not 5.
  void CollectYear(float value) override { years += value; }
};

class BatteryTest : public RoadTest {
 public:
  // The belt is made before any battery and stands at x = -4, the x at which the tests expect
  // batteries and fragments to land. Bins and upgrades are placed on the same line.
  BatteryTest() {
    platform::GameObject* belt = platform::GameObject::Create("Conveyor");
    belt->transform().SetPosition({-4, 0, 0});
    conveyor = &belt->AddComponent<Conveyor>();
  }
  // The mask is the energy a table still needs: above zero it is closed, at zero or below it is
  // open. The "Open" child starts inactive to match a closed table, and the reward is set to 5
  // years and 2 stars, which the payout test relies on.
  BatteryTable& MakeTable(int mask, glm::vec3 pos = {0, 0, 80}, platform::Transform* parent = nullptr) {
    BatteryTable& t = Spawn<BatteryTable>("BatteryTable", pos, {2, 2, 0.5f});
    if (parent) t.transform().SetParent(parent, true);
    t.maskValue = mask;
    t.disableMask = Child(t.gameObject(), "Closed");
    t.enableMask = Child(t.gameObject(), "Open", false);
    t.yearRewardTag = Child(t.gameObject(), "Tag");
    t.yearRewardTxt = &Child(t.gameObject(), "Years")->AddComponent<platform::TextMesh>();
    t.yearReward = 5;
    t.starBonus = 2;
    return t;
  }
  // Makes one table and one unlit mark per mask, added in the same order, so that index i in both
  // lists means the same table. The tables are objects of their own and not children of the bin,
  // so destroying the bin does not remove them.
  BatteryBin& MakeBin(const std::vector<int>& masks) {
    BatteryBin& bin = Spawn<BatteryBin>("Bin", {-4, 0, 60}, {2, 2, 3});
    bin.pipeStartPos = Child(bin.gameObject(), "PipeStart");
    bin.pipeStartPos->transform().SetPosition({-4, 0.5f, 58});
    bin.pipePos = Child(bin.gameObject(), "Pipe");
    bin.pipePos->transform().SetPosition({-4, 1, 60});
    bin.pipeEndPos = Child(bin.gameObject(), "PipeEnd");
    bin.pipeEndPos->transform().SetPosition({-2, 1, 60});
    for (size_t i = 0; i < masks.size(); ++i) {
      bin.batteryTables.emplace_back(&MakeTable(masks[i], {2.0f * i, 0, 80}));
      bin.batterys.emplace_back(Child(bin.gameObject(), "Mark", false));
    }
    return bin;
  }
  // The cell count serves both as the number of hits that fill the battery and as the number of
  // slots, which start unlit. The default place, x = 0, is off the belt, so a full battery has to
  // travel sideways first.
  Battery& MakeBattery(int cells, BatteryBin* bin, glm::vec3 pos = {0, 0, 20}) {
    Battery& b = Spawn<Battery>("Battery", pos, {1, 2, 1});
    b.totalCollected = cells;
    b.bin = bin;
    b.valueText = &Child(b.gameObject(), "Value")->AddComponent<platform::TextMesh>();
    for (int i = 0; i < cells; ++i) b.batterySlots.emplace_back(Child(b.gameObject(), "Cell", false));
    return b;
  }
  // Listed in table order. A negative entry is a table that was given more than it needed, by that
  // amount.
  std::vector<int> Masks(const BatteryBin& bin) {
    std::vector<int> out;
    for (auto& t : bin.batteryTables) out.push_back(t->maskValue);
    return out;
  }
  std::vector<bool> Lit(const BatteryBin& bin) {
    std::vector<bool> out;
    for (auto& b : bin.batterys) out.push_back(b->activeSelf());
    return out;
  }
  Conveyor* conveyor;
};

TEST_F(BatteryTest, FullBatteryRidesTheBeltIntoItsBin) {
  BatteryBin& bin = MakeBin({6, 6});
  Battery& battery = MakeBattery(4, &bin);
  // The battery is destroyed during the test, so its end is checked through a handle; the plain
  // reference must not be used after that.
  platform::Handle<Battery> alive(&battery);
  Frame();
  EXPECT_EQ(battery.valueText->text, "0/4");
  // Each hit fills one cell whatever its damage: three hits of 50 give 3/4.
  for (int i = 0; i < 3; ++i) battery.TakeHit(50);
  EXPECT_EQ(battery.valueText->text, "3/4");
  EXPECT_TRUE(battery.IsInteractEnable()) << "not full yet";
  battery.TakeHit(50);
  EXPECT_FALSE(battery.IsInteractEnable()) << "the fourth hit sends it off";
  // Hits on a battery that is already full must change neither the count nor the text, or the bin
  // would receive more than 4.
  battery.TakeHit(50);
  battery.TakeHit(50);
  EXPECT_EQ(battery.valueText->text, "4/4");
  EXPECT_EQ(battery.projectileCollected, 4);
  for (auto& slot : battery.batterySlots) EXPECT_TRUE(slot->activeSelf());

  Seconds(0.55f);  // landed on the belt
  EXPECT_NEAR(battery.transform().position().x, -4, 0.01f);
  EXPECT_EQ(Masks(bin), (std::vector<int>{6, 6})) << "energy arrives only after the ride";
  Seconds(3);
  // The 4 cells go to the first table, 6 - 4 = 2, and with nothing left over the second keeps its
  // 6.
  EXPECT_EQ(Masks(bin), (std::vector<int>{2, 6}));
  EXPECT_FALSE(alive) << "a delivered battery is removed";
}

TEST_F(BatteryTest, BatteryFlownIntoDeliversTheCellsItHas) {
  BatteryBin& bin = MakeBin({6, 6});
  Battery& battery = MakeBattery(4, &bin, {0, 0, 10});
  RecordingCollector& plane = Collector();
  Frame();
  battery.TakeHit(1);
  battery.TakeHit(1);
  // Contact sends the battery off with 2 of its 4 cells filled, so the first table ends at 6 - 2 =
  // 4.
  plane.transform().SetPosition({0, 0, 10});
  Frame();
  EXPECT_FALSE(battery.IsInteractEnable());
  Seconds(4);
  EXPECT_EQ(Masks(bin), (std::vector<int>{4, 6}));
}

// What one table cannot take passes to the next, over at most three tables per delivery; each
// opened table lights its mark.
TEST_F(BatteryTest, BinEnergyOverflowsIntoTheNextTables) {
  struct Case {
    std::vector<int> masks;
    std::vector<int> deliveries;
    std::vector<int> after;
    std::vector<bool> lit;
  };
  // In the fourth case 5 units meet masks 2, 2, 6: 2 - 5 = -3 passes on 3, 2 - 3 = -1 passes on 1,
  // and 6 - 1 = 5. The next delivery of 1 skips the open tables and leaves 4. With masks of 1 and
  // a delivery of 10, the fourth table stays at 1 although 7 units are left over.
  const Case cases[] = {
      {{6, 6}, {8}, {-2, 4}, {true, false}},
      {{6, 6}, {8, 3}, {-2, 1}, {true, false}},
      {{6, 6}, {5, 3}, {-2, 4}, {true, false}},
      {{2, 2, 6}, {5, 1}, {-3, -1, 4}, {true, true, false}},  // the second battery carries no overflow of the first
      {{6, 6}, {6, 6}, {0, 0}, {true, true}},
      {{2, 2, 2}, {7}, {-5, -3, -1}, {true, true, true}},
      {{1, 1, 1, 1}, {10}, {-9, -8, -7, 1}, {true, true, true, false}},
      {{3}, {2, 4}, {-3}, {true}},  // past the last table nothing more is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "masks " << c.masks.size() << " first " << c.masks[0] << " deliveries "
                                    << c.deliveries.size() << " first " << c.deliveries[0]);
    BatteryBin& bin = MakeBin(c.masks);
    Frame();
    for (int energy : c.deliveries) {
      Battery& b = MakeBattery(10, &bin);
      // The energy is set directly and handed to the bin, which leaves the shots and the ride out
      // of this test.
      b.projectileCollected = energy;
      bin.CollectBattery(&b);
      platform::Object::Destroy(&b.gameObject());
    }
    EXPECT_EQ(Masks(bin), c.after);
    EXPECT_EQ(Lit(bin), c.lit);
    for (auto& t : bin.batteryTables) EXPECT_EQ(t->enableMask->activeSelf(), t->maskValue <= 0);
    for (auto& t : bin.batteryTables) platform::Object::Destroy(&t->gameObject());
    platform::Object::Destroy(&bin.gameObject());
    // Lets the destroyed objects go before the next case builds its own bin and tables.
    Frame();
  }
}

TEST_F(BatteryTest, OpenTableGivesYearsAndStarsToThePlaneGroupOnly) {
  // Starting from 10 stars, a result of 12 shows that the bonus of 2 was paid once although the
  // table is collected twice.
  Zelk::UserData::SetCurrentStar(10);
  platform::GameObject* groupObj = platform::GameObject::Create("Group");
  groupObj->transform().SetPosition({0, 0, 80});
  auto& groupBox = groupObj->AddComponent<platform::BoxCollider>();
  groupBox.isTrigger = true;
  groupBox.size = {6, 2, 0.2f};
  groupObj->AddComponent<BatteryTableGroup>();
  BatteryTable& table = MakeTable(6, {0, 0, 80}, &groupObj->transform());
  BatteryTable& other = MakeTable(0, {2, 0, 80}, &groupObj->transform());
  platform::Handle<BatteryTable> alive(&table);
  auto& planes = platform::GameObject::Create("Planes")->AddComponent<YearsOnlyGroup>();
  RecordingCollector& drones = Collector();
  Frame();
  EXPECT_EQ(table.yearRewardTxt->text, "5 Year");

  table.OnCollected(&planes);
  // Being touched while closed must not use the reward up either, since the same table pays its 5
  // years later on.
  EXPECT_EQ(planes.years, 0) << "closed";
  table.DecreaseMask(6);
  EXPECT_TRUE(table.enableMask->activeSelf());
  EXPECT_FALSE(table.disableMask->activeSelf());
  table.OnCollected(&drones);
  EXPECT_TRUE(drones.calls.empty()) << "a drone group takes nothing";
  table.OnCollected(&planes);
  table.OnCollected(&planes);
  EXPECT_EQ(planes.years, 5);
  EXPECT_EQ(Zelk::UserData::CurrentStar(), 12);
  EXPECT_FALSE(table.yearRewardTag->activeSelf());
  EXPECT_FALSE(groupBox.enabled()) << "the group is spent";
  other.OnCollected(&planes);
  EXPECT_EQ(planes.years, 5) << "only the first table of a group counts";
  // The waits bracket the removal of the paid table: present 0.9 s after the payout, gone by 1.1
  // s.
  Seconds(0.9f);
  EXPECT_TRUE(alive);
  Seconds(0.2f);
  EXPECT_FALSE(alive);
}

// The icon shows the model after the one the plane has now, and follows the plane's progression.
TEST_F(BatteryTest, TableIconShowsTheNextPlaneModel) {
  for (int level = 0; level < 4; ++level) {
    PlaneInfo plane;
    plane.level = level;
    // Levels 0 to 3 get the years 1900, 1910, 1920 and 1930, so a year can be traced back to one
    // model.
    plane.year = 1900 + 10.0f * level;
    plane.icon2D = "Icons/Plane_" + std::to_string(level);
    catalogue->PlaneData.data.push_back(plane);
  }
  Zelk::UserData::SetPlaneLevel(1);
  BatteryTable& table = MakeTable(6);
  table.icons.emplace_back(&Child(table.gameObject(), "Icon")->AddComponent<platform::SpriteRenderer>());
  Frame();
  ASSERT_NE(platform::PictureRegistry::Get("Icons/Plane_2"), nullptr);
  EXPECT_EQ(table.icons[0]->sprite, platform::PictureRegistry::Get("Icons/Plane_2"));
  // The second year, 1920, belongs to level 2, so the icon moves on to level 3 although the stored
  // plane level is still 1.
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnInitPlaneProgression(1915, 1920));
  EXPECT_EQ(table.icons[0]->sprite, platform::PictureRegistry::Get("Icons/Plane_3")) << "after the model of 1920";
  Zelk::UserData::SetPlaneLevel(0);
}

TEST_F(BatteryTest, UpgradeCurtainClosesOneStepPerUnitOfEnergy) {
  BatteryUpgrade& up = Spawn<BatteryUpgrade>("Upgrade", {-4, 0, 70}, {2, 2, 3});
  up.upgradePos = Child(up.gameObject(), "UpgradePos");
  BatteryTable& t0 = MakeTable(6, {0, 0, 80});
  BatteryTable& t1 = MakeTable(6, {2, 0, 80});
  up.batteryTables = {&t0, &t1};
  for (int i = 0; i < 12; ++i) {
    up.batterys.emplace_back(Child(up.gameObject(), "Box", false));
    up.batterysLight.emplace_back(Child(up.gameObject(), "Light", false));
  }
  up.curtain = Child(up.gameObject(), "Curtain");
  up.batteryMove = Child(up.gameObject(), "Mover", false);
  up.batteryStartPos = Child(up.gameObject(), "PipeStart");
  up.batteryEndPos = Child(up.gameObject(), "PipeEnd");
  up.batteryEndPos->transform().SetLocalPosition({3, 0, 0});
  Frame();
  // The two masks of 6 add up to 12 units, so each unit closes a twelfth of the curtain.
  EXPECT_FLOAT_EQ(up.curtainStep, 1.0f / 12);
  EXPECT_EQ(up.BoxCollider()->size.z, 1);

  BatteryBreak& b = Spawn<BatteryBreak>("Broken", {0, 0, 20});
  b.totalCollected = 4;
  b.projectileCollected = 4;
  up.CollectBattery(&b);
  // The masks change within the call, while the curtain follows over time: it is still above 1 -
  // 4/12, about 0.667, after 0.2 s and has reached it after 0.7 s.
  EXPECT_EQ(t0.maskValue, 2);
  EXPECT_EQ(t1.maskValue, 6);
  Seconds(0.2f);
  EXPECT_GT(up.curtainScale, 1 - 4.0f / 12 + 0.01f) << "still closing";
  Seconds(0.5f);
  EXPECT_NEAR(up.curtainScale, 1 - 4.0f / 12, 1e-5f);
  EXPECT_NEAR(up.curtain->transform().localScale().x, 1 - 4.0f / 12, 1e-4f);
  Seconds(0.2f);
  // Boxes light up from index 0, so a count of 4 means that 0 to 3 are on and 4 is still off.
  EXPECT_EQ(up.currentBatteryBox, 4);
  EXPECT_TRUE(up.batterys[3]->activeSelf());
  EXPECT_FALSE(up.batterys[4]->activeSelf());

  BatteryBreak& more = Spawn<BatteryBreak>("Broken", {0, 0, 20});
  more.projectileCollected = 5;  // 2 fill the first table, 3 go on into the second
  up.CollectBattery(&more);
  // 2 - 5 = -3 leaves 3 over, and the second table drops from 6 to 3.
  EXPECT_EQ(t0.maskValue, -3);
  EXPECT_EQ(t1.maskValue, 3);
}

// However the energy comes (all at once, more than the masks hold, two deliveries closing it
// together), the curtain stops shut at scale 0 and never turns past it.
TEST_F(BatteryTest, UpgradeCurtainStopsShutWhateverEnergyComes) {
  // The masks hold 12 in all. The cases hit that exactly, exceed it in one delivery, cross it in
  // the second (8 + 8 = 16), reach it in the fourth with a fifth still to come, and overshoot it
  // widely after a single unit.
  const std::vector<int> deliveries[] = {{12}, {20}, {8, 8}, {3, 3, 3, 3, 3}, {1, 100}};
  for (const auto& energies : deliveries) {
    BatteryUpgrade& up = Spawn<BatteryUpgrade>("Upgrade", {-4, 0, 70}, {2, 2, 3});
    BatteryTable& t0 = MakeTable(6, {0, 0, 80});
    BatteryTable& t1 = MakeTable(6, {2, 0, 80});
    up.batteryTables = {&t0, &t1};
    // Boxes, lights, mover and pipe ends are left unset, so the upgrade must also close its
    // curtain without them.
    up.curtain = Child(up.gameObject(), "Curtain");
    Frame();
    for (int energy : energies) {
      BatteryBreak& b = Spawn<BatteryBreak>("Broken", {0, 0, 20});
      b.projectileCollected = energy;
      up.CollectBattery(&b);
      // The gap is far shorter than the time the curtain took for 4 units in the test above, so a
      // delivery can arrive while an earlier one is still closing it.
      Seconds(0.05f);
    }
    Seconds(16);
    // Compared with exactly 0: twelve float steps of 1/12 need not add up to 1, so a small
    // remainder or a negative scale would fail here.
    EXPECT_EQ(up.curtainScale, 0) << energies.size() << " deliveries, the first " << energies[0];
    EXPECT_EQ(up.curtain->transform().localScale().x, 0) << energies.size() << " deliveries, the first " << energies[0];
    platform::Object::Destroy(&up.gameObject());
    Frame();
  }
}

TEST_F(BatteryTest, BrokenBatteryThrowsAFragmentPerShotThenDeliversThem) {
  BatteryUpgrade& up = Spawn<BatteryUpgrade>("Upgrade", {-4, 0, 70}, {2, 2, 3});
  up.upgradePos = Child(up.gameObject(), "UpgradePos");
  BatteryTable& t0 = MakeTable(6, {0, 0, 80});
  up.batteryTables = {&t0};

  platform::GameObject& fragment = engine.CreateTemplate("Fragment");
  BatteryBreak& b = Spawn<BatteryBreak>("Broken", {0, 0, 20});
  platform::Handle<BatteryBreak> alive(&b);
  b.batteryUpgrade = &up;
  b.totalCollected = 3;
  b.batteryFragment = &fragment;
  b.batteryObj = Child(b.gameObject(), "Battery");
  b.breakEffect = Child(b.gameObject(), "Break", false);
  b.batteryCollected = Child(b.gameObject(), "Fragments");
  for (int i = 0; i < 3; ++i) b.greenBatterys.emplace_back(Child(b.gameObject(), "Light"));
  Frame();
  EXPECT_EQ(b.batteryCollected->transform().parent(), nullptr) << "the fragments' holder stays in the world";

  b.TakeHit(1);
  b.TakeHit(1);
  EXPECT_EQ(b.batteryFragments.size(), 2u);
  // The lights start on and go out from index 0, one per shot: two shots leave only index 2 lit.
  EXPECT_FALSE(b.greenBatterys[1]->activeSelf());
  EXPECT_TRUE(b.greenBatterys[2]->activeSelf());
  // By now both fragments must lie at rest height 0.2, at least 0.79 in front of z = 20 on the
  // lower side.
  Seconds(0.35f);
  for (auto& f : b.batteryFragments) {
    const glm::vec3 p = f->transform().position();
    EXPECT_LT(p.z, 20 - 0.79f) << "thrown behind the battery";
    EXPECT_NEAR(p.y, 0.2f, 0.01f);
  }
  b.TakeHit(1);
  b.TakeHit(1);  // full: nothing more
  EXPECT_EQ(b.batteryFragments.size(), 3u);
  EXPECT_FALSE(b.batteryObj->activeSelf());
  EXPECT_TRUE(b.breakEffect->activeSelf());
  EXPECT_FALSE(b.IsInteractEnable());
  Seconds(0.8f);
  EXPECT_NEAR(b.batteryFragments[0]->transform().position().x, -4, 0.01f) << "on the belt";
  // As with a whole battery, the energy counts only at the end of the ride: the mask stays at 6
  // while the fragments are on the belt, then becomes 6 - 3 = 3.
  EXPECT_EQ(t0.maskValue, 6);
  Seconds(3);
  EXPECT_EQ(t0.maskValue, 3);
  EXPECT_FALSE(alive);
}

TEST_F(BatteryTest, BeltScrollsItsTextureTheWayItRuns) {
  for (bool forward : {true, false}) {
    SCOPED_TRACE(forward);
    platform::GameObject* o = platform::GameObject::Create("Belt");
    auto& renderer = o->AddComponent<platform::MeshRenderer>();
    renderer.material().mainTextureScale = {2, 10};
    conveyor->mainRenderer = &renderer;
    conveyor->moveForward = forward;
    conveyor->speed = 10;
    // Called by hand so that the scroll starts with the renderer, direction and speed of this
    // round.
    conveyor->Start();
    Seconds(0.05f);  // the whole scroll of 1 takes 0.1 s
    const float x = renderer.material().mainTextureOffset.x;
    // Half of the 0.1 s has passed, so about half of the scroll is expected; the tolerance of 0.1
    // allows for whole frames.
    EXPECT_NEAR(std::abs(x), 0.5f, 0.1f);
    // Running forward moves the texture offset below zero, running backward above it.
    EXPECT_EQ(x < 0, forward);
    Seconds(0.1f);  // loops carry on from where they ended
    // After 0.15 s the offset should be near 1.5. A loop that began again from 0 could never get
    // past 1, so 1.2 tells the two apart.
    EXPECT_GT(std::abs(renderer.material().mainTextureOffset.x), 1.2f);
    platform::Object::Destroy(o);
    Frame();
  }
}

}  // namespace
