// The mystery box after a won run, pressed by a finger: when it opens, keys and boxes, the prizes
// paid, the video for more keys, continue.
#include <gtest/gtest.h>

#include "persistence/UserData.h"
#include "platform/ui/Button.h"
#include "screens/BoxRewardCtrl.h"
#include "screens/BoxRewardItem.h"
#include "screens/MysteryBoxUI.h"
#include "tests/scenario/ProgressionScreensWorld.h"

namespace {

using namespace Brinehold::Skyvolt;
using Zelk::UserData;

// Builds one entry of the prize list. Weights are relative and need not add up to one: in {1, 1,
// 2} the last counts twice as much as either other.
MysterBox Prize(uint32_t amount, float weight, bool special = false) {
  MysterBox m;
  m.amountReward = amount;
  m.opportunityClaim = weight;
  m.specialReward = special;
  return m;
}

class MysteryBoxScenario : public scenario::ProgressionScreensWorld {
 protected:
  // Level `level` won with the given prize list.
  void WinLevel(int level, std::vector<MysterBox> prizes) {
    // The interval is fixed at 3 so the tests do not depend on the shipped value. The data and the
    // level must both be in place before Load(), and the run is won last, since that is what
    // brings up the screen.
    auto data = Shipped();
    data->mysteryBoxData.data = std::move(prizes);
    data->levelShowPopUp.levelShowMysteryBox = 3;
    Use(std::move(data));
    UserData::SetLevel(level);
    Load();
    WinRun();
  }
  bool BoxOpen() const { return Shown("MysteryBoxUI/MainFrame"); }
  BoxRewardCtrl* Ctrl() const { return engine.FindObjectOfType<BoxRewardCtrl>(); }
  // Null when there is no such box, which the empty-list test relies on.
  BoxRewardItem* Box(int i) const { return ui.Find<BoxRewardItem>("Boxes/Box" + std::to_string(i)); }
  // Counts the key icons on screen, from 0 to 3. This can differ from the controller's
  // mKeyAvailable(), which drops at the tap while the icons wait for the box to open.
  int KeysShown() const {
    int n = 0;
    for (int i = 0; i < 3; ++i) n += Shown("MysteryBoxUI/MainFrame/Body/Key" + std::to_string(i));
    return n;
  }
};

TEST_F(MysteryBoxScenario, OpensAfterTheLevelsOfItsIntervalOnly) {
  struct Case {
    int won;
    bool box;
  };
  // With an interval of 3: won level 3 leaves "CurrentLevel" 4 (box), won level 4 leaves 5 (none).
  for (Case c : {Case{3, true}, Case{4, false}, Case{6, true}}) {
    SCOPED_TRACE(c.won);
    // The fixture is cycled by hand so each case starts from a fresh world. The calls stay paired:
    // the first TearDown() closes the SetUp() made by gtest, and gtest's own TearDown() closes the
    // last turn.
    TearDown();
    SetUp();
    WinLevel(c.won, {Prize(100, 1), Prize(200, 1), Prize(500, 2)});
    // Won level 6 leaves 7, which like 4 is one past a multiple of 3, so the box appears again.
    EXPECT_EQ(BoxOpen(), c.box);
    EXPECT_EQ(Shown("EndGameInfoUI/MainFrame"), !c.box) << "the summary waits for the box";
  }
}

TEST_F(MysteryBoxScenario, ThreeKeysOpenThreeBoxesAndPayEachPrizeOnce) {
  // Starting from a non-zero sum shows that prizes are added to the cash. With as many prizes as
  // keys the end total is 1000 + 800 whichever box holds which prize.
  UserData::SetCash(1000, false);
  WinLevel(3, {Prize(100, 1), Prize(200, 1), Prize(500, 2)});
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(KeysShown(), 3);
  EXPECT_FALSE(Shown("MysteryBoxUI/MainFrame/Body/Continue")) << "keys and boxes left";
  Press("Boxes/Box0");
  Press("Boxes/Box0");  // shaking: a second tap spends nothing
  EXPECT_EQ(Ctrl()->mKeyAvailable(), 2) << "the key goes with the tap";
  EXPECT_EQ(KeysShown(), 3) << "the keys shown follow the boxes as they open";
  EXPECT_EQ(UserData::CurrentCash(), 1000u) << "the prize shows when the lid is off";
  Seconds(2);
  EXPECT_EQ(KeysShown(), 2);
  EXPECT_GT(UserData::CurrentCash(), 1000u);
  // Two boxes are tapped without waiting in between, so their openings overlap and each must still
  // pay its own prize.
  Press("Boxes/Box1");
  Press("Boxes/Box2");
  Seconds(2);
  EXPECT_EQ(UserData::CurrentCash(), 1800u) << "100 + 200 + 500, each once";
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Box(i)->revealed());
  EXPECT_EQ(KeysShown(), 0);
  EXPECT_TRUE(Shown("MysteryBoxUI/MainFrame/Body/Continue"));
  EXPECT_FALSE(Shown("MysteryBoxUI/MainFrame/Body/GetKey")) << "no box is left for more keys";

  Press("MysteryBoxUI/MainFrame/Body/Continue");
  // The two waits bracket the closing: still open after 2.9 s, gone after about 4.1 s.
  Seconds(2.9f);
  EXPECT_TRUE(BoxOpen()) << "3 s to see what was left";
  Seconds(1.2f);
  EXPECT_FALSE(BoxOpen());
  EXPECT_TRUE(Shown("EndGameInfoUI/MainFrame")) << "closing goes on to the summary";
  EXPECT_EQ(UserData::CurrentCash(), 1800u);
}

TEST_F(MysteryBoxScenario, WithoutKeysTheRestStayShutUntilContinueShowsThemUnpaid) {
  UserData::SetCash(0, false);
  WinLevel(3, {Prize(10, 1), Prize(20, 1), Prize(30, 1), Prize(40, 1), Prize(50, 1)});
  for (int i = 0; i < 3; ++i) Press("Boxes/Box" + std::to_string(i));
  Seconds(2);
  const uint64_t paid = UserData::CurrentCash();
  // Which three of the five prizes come out is left to the draw, so only bounds can be checked: 60
  // for the three smallest, 120 for the three largest, provided no prize is drawn twice.
  EXPECT_GE(paid, 10u + 20 + 30);
  EXPECT_LE(paid, 30u + 40 + 50);
  EXPECT_FALSE(Box(3)->btnSelect->interactable);
  // Tapped although its button is disabled, to show that the tap has no effect either.
  Press("Boxes/Box3");
  Seconds(2);
  EXPECT_FALSE(Box(3)->opened()) << "no key, no opening";
  EXPECT_TRUE(Shown("MysteryBoxUI/MainFrame/Body/GetKey"));
  EXPECT_TRUE(Shown("MysteryBoxUI/MainFrame/Body/Continue"));

  Press("MysteryBoxUI/MainFrame/Body/Continue");
  Seconds(2);
  EXPECT_TRUE(Box(3)->revealed());
  EXPECT_TRUE(Box(4)->revealed());
  EXPECT_EQ(UserData::CurrentCash(), paid) << "boxes opened without a key pay nothing";
  // The prize list is used up as boxes are revealed, including those opened by continuing, so
  // nothing may remain in it.
  EXPECT_EQ(Ctrl()->dataReward.size(), 0u) << "every prize shown once";
}

TEST_F(MysteryBoxScenario, TheVideoGivesThreeKeysOnceOfWhichOnlyTheBoxesLeftAreUsed) {
  // The ads are set up before the scene is loaded by WinLevel().
  WithAds();
  UserData::SetCash(0, false);
  WinLevel(3, {Prize(10, 1), Prize(20, 1), Prize(30, 1), Prize(40, 1), Prize(50, 1)});
  for (int i = 0; i < 3; ++i) Press("Boxes/Box" + std::to_string(i));
  Seconds(2);
  ASSERT_TRUE(VideoReady());
  Press("MysteryBoxUI/MainFrame/Body/GetKey");
  // The icons had gone down with the three opened boxes, so seeing three again means the reward
  // has arrived. The 20 s is only an upper limit; the wait ends as soon as the condition holds.
  ASSERT_TRUE(RunUntil([&] { return KeysShown() == 3; }, 20)) << "the video's reward";
  EXPECT_FALSE(Shown("MysteryBoxUI/MainFrame/Body/GetKey"));
  Press("Boxes/Box3");
  Press("Boxes/Box4");
  Seconds(2);
  // Every prize has been opened, so the sum 10 + 20 + 30 + 40 + 50 does not depend on the order of
  // the draws.
  EXPECT_EQ(UserData::CurrentCash(), 150u) << "all five prizes paid";
  EXPECT_FALSE(Shown("MysteryBoxUI/MainFrame/Body/GetKey")) << "one video per screen";
  EXPECT_TRUE(Shown("MysteryBoxUI/MainFrame/Body/Continue")) << "a key is left but no box";
}

TEST_F(MysteryBoxScenario, ASpecialPrizeOpenedWithAKeyIsCelebratedAndPaidButNotWhenRevealedOnContinue) {
  UserData::SetCash(0, false);
  // The weights make the draws all but certain: the first box the 700, the next two the small
  // prizes, and the other special prize is what continuing reveals.
  WinLevel(3, {Prize(700, 1000, true), Prize(1, 1), Prize(2, 1), Prize(900, 1e-6f, true)});
  Press("Boxes/Box0");
  Seconds(2);
  const uint64_t paid = UserData::CurrentCash();
  // By weight the 700 has 1000 parts in about 1002 of the first draw. An assertion stops the test
  // if another prize comes out, because the amounts checked further down build on this one.
  ASSERT_EQ(paid, 700u);
  EXPECT_TRUE(Shown("PopUpClaimUI/MainFrame"));
  EXPECT_EQ(TextOf("PopUpClaimUI/MainFrame/Body/Congratulation"), "Congratulation");
  EXPECT_EQ(TextOf("PopUpClaimUI/MainFrame/Body/Amount"), std::to_string(paid));
  Press("PopUpClaimUI/MainFrame/Body/Claim");
  Seconds(1);
  ASSERT_FALSE(Shown("PopUpClaimUI/MainFrame"));
  Press("Boxes/Box1");
  Press("Boxes/Box2");
  Seconds(2);
  // 700 + 1 + 2, which also shows that pressing Claim did not pay the special prize a second time.
  EXPECT_EQ(UserData::CurrentCash(), 703u);
  EXPECT_FALSE(Shown("PopUpClaimUI/MainFrame")) << "plain prizes are not celebrated";
  // The other special prize comes out on continue: no cash, no popup.
  Press("MysteryBoxUI/MainFrame/Body/Continue");
  Seconds(2);
  ASSERT_TRUE(Box(3)->revealed());
  // The box shows its amount even though nothing is paid for it.
  EXPECT_EQ(TextOf("Boxes/Box3/Amount"), "900");
  EXPECT_EQ(UserData::CurrentCash(), 703u);
  EXPECT_FALSE(Shown("PopUpClaimUI/MainFrame"));
}

TEST_F(MysteryBoxScenario, AnEmptyPrizeListShowsNoBoxesAndLetsThePlayerGoOn) {
  WinLevel(3, {});
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(Box(0), nullptr);
  // Continue is reachable here with no key spent, unlike with a filled list, where it stays hidden
  // while both keys and boxes remain.
  Press("MysteryBoxUI/MainFrame/Body/Continue");
  // Long enough to cover the 3 s the screen stays open after Continue.
  Seconds(3.5f);
  EXPECT_FALSE(BoxOpen());
  EXPECT_TRUE(Shown("EndGameInfoUI/MainFrame"));
}

}  // namespace
