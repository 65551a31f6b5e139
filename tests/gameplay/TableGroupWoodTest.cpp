/*
 * Covers a wooden barrier that shields a table, and the mask of an upgrade gate. While the barrier
 * stands only its own box takes contacts; SetBox then enables the table's box and moves the table
 * up into the enclosing group if that group can still be interacted with. DecreaseMask counts the
 * gate's mask down and swaps the closed look for the open one once it is used up.
 */
#include "tests/gameplay/RoadTestWorld.h"

#include "gameplay/interactables/TableGroupWood.h"
#include "gameplay/interactables/UpgradeGateItem.h"

namespace road_test {
namespace {

class TableGroupWoodTest : public RoadTestWorld {
 protected:
  // A wood group holding one table, optionally inside a table group.
  TableGroupWood& MakeWood(platform::Transform* parent) {
    auto* wood = platform::GameObject::Create("TableGroupWood", parent);
    auto& group = wood->AddComponent<TableGroupWood>();
    // Created before the barrier so that it is child 0, which the joining test relies on when it
    // fetches the table by index.
    auto* table = platform::GameObject::Create("Table", &wood->transform());
    group.tableBox = &AddTrigger(*table);
    table->AddComponent<FireRateTable>();
    auto* barrier = platform::GameObject::Create("Wood", &wood->transform());
    group.woodBox = &AddTrigger(*barrier);
    return group;
  }
};

TEST_F(TableGroupWoodTest, OnlyTheBarrierTakesContactsUntilItBreaks) {
  TableGroupWood& wood = MakeWood(nullptr);
  // The barrier's box starts out wrong on purpose, to show that the group sets both boxes itself
  // by the end of the first frame.
  wood.woodBox->SetEnabled(false);
  Frames(1);
  EXPECT_FALSE(wood.tableBox->enabled());
  EXPECT_TRUE(wood.woodBox->enabled());
  wood.SetBox();
  EXPECT_TRUE(wood.tableBox->enabled());
  EXPECT_EQ(wood.transform().childCount(), 2u) << "no live group above: the table stays";
}

TEST_F(TableGroupWoodTest, TheFreedTableJoinsALiveGroupAbove) {
  const struct {
    bool groupLive;
    bool joins;
  } cases[] = {{true, true}, {false, false}};
  for (const auto& c : cases) {
    auto* outer = platform::GameObject::Create("TableGroup");
    AddTrigger(*outer);
    auto& group = outer->AddComponent<TableGroup>();
    if (!c.groupLive) group.DisableInteract();
    TableGroupWood& wood = MakeWood(&outer->transform());
    // Fetched before SetBox, which may move the table to another parent and so change what child 0
    // is.
    platform::Transform* table = wood.transform().GetChild(0);
    Frames(1);
    wood.SetBox();
    EXPECT_EQ(table->parent() == &outer->transform(), c.joins) << "group live: " << c.groupLive;
  }
}

TEST(UpgradeGateItem, TheMaskOpensOnceItIsUsedUp) {
  platform::Engine engine;
  auto* o = platform::GameObject::Create("Gate");
  auto& gate = o->AddComponent<UpgradeGateItem>();
  gate.disableMask = platform::GameObject::Create("Closed", &o->transform());
  gate.enableMask = platform::GameObject::Create("Open", &o->transform());
  gate.enableMask->SetActive(false);
  gate.DecreaseMask(3);
  EXPECT_EQ(gate.maskValue, 2);
  EXPECT_TRUE(gate.disableMask->activeSelf());
  gate.DecreaseMask(4);
  // The mask starts at 5: 5 - 3 = 2 keeps the gate closed, then 2 - 4 = -2 opens it. The value is
  // not clamped to 0, but later calls leave it at -2.
  EXPECT_EQ(gate.maskValue, -2);
  EXPECT_FALSE(gate.disableMask->activeSelf());
  EXPECT_TRUE(gate.enableMask->activeSelf());
  gate.DecreaseMask(1);
  EXPECT_EQ(gate.maskValue, -2) << "no lower once used up";
}

}  // namespace
}  // namespace road_test
