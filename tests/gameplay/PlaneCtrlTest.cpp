#include "gameplay/PlaneCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "core/PoolManager.h"
#include "gameplay/LevelStats.h"
#include "tests/gameplay/PlayerTestWorld.h"

namespace {

using Brinehold::Skyvolt::LevelStats;
using Brinehold::Skyvolt::PlaneCtrl;
using Brinehold::Skyvolt::PlaneInfo;
using Brinehold::Skyvolt::Projectile;

class PlaneCtrlTest : public player_test::PlayerTestWorld {
 protected:
  void SetUp() override {
    PlayerTestWorld::SetUp();
    platform::GameObject::Create("LevelStats")->AddComponent<LevelStats>();
  }
  PlaneCtrl& Plane(int model = 0) {
    platform::GameObject* prefab = platform::Templates::Load("Test/Plane_" + std::to_string(model));
    auto* plane = platform::Object::Instantiate(*prefab)->GetComponent<PlaneCtrl>();
    plane->Init(Brinehold::Skyvolt::GameData::Ins()->PlaneData.data[model], false);
    return *plane;
  }
  static std::vector<Projectile*> LiveShots() { return platform::Object::FindObjectsOfType<Projectile>(); }
  int Fired() { return LevelStats::Instance()->EndGameInfo.TotalBulletSpawn; }
};

TEST_F(PlaneCtrlTest, AVolleyHasOneStraightShotWhenOddAndFansThePairs) {
  const float fan = 0.4f / std::sqrt(0.4f * 0.4f + 25.0f);  // sideways share of a fanned shot's direction
  struct Case {
    int fireShot;
    std::vector<float> sideways;  // sorted
  };
  const Case cases[] = {{1, {0}}, {2, {-fan, fan}}, {3, {-fan, 0, fan}}, {4, {-fan, -fan, fan, fan}}};
  for (const Case& c : cases) {
    PlaneCtrl& plane = Plane();
    plane.fireShot = c.fireShot;
    plane.data.damage = 7.9f;
    plane.LoopFire();
    std::vector<float> sideways;
    for (Projectile* shot : LiveShots()) {
      sideways.push_back(shot->Motor()->direction.x);
      EXPECT_FLOAT_EQ(shot->damage, 7);  // truncated
      EXPECT_NEAR(shot->transform().position().z, 1, 1e-5);  // from the shot point
    }
    std::sort(sideways.begin(), sideways.end());
    ASSERT_EQ(sideways.size(), c.sideways.size()) << "fireShot " << c.fireShot;
    for (size_t i = 0; i < sideways.size(); ++i) EXPECT_NEAR(sideways[i], c.sideways[i], 1e-5) << c.fireShot;
    platform::Object::Destroy(&plane.gameObject());
    Frames(1);  // the plane's pool goes with it: its shots are taken back
    EXPECT_TRUE(LiveShots().empty());
  }
}

TEST_F(PlaneCtrlTest, VolleysComeEveryFactorOverFireRateSeconds) {
  PlaneCtrl& plane = Plane();
  plane.data.fireRate = 5;  // with the factor 10: every 2 s
  plane.StartFire();
  EXPECT_EQ(Fired(), 1);
  Seconds(1.95f);
  EXPECT_EQ(Fired(), 1);
  Seconds(0.1f);
  EXPECT_EQ(Fired(), 2);
  plane.StartFire();  // a restart replaces the chain instead of adding one
  Seconds(2.05f);
  EXPECT_EQ(Fired(), 4);
  plane.StopFire();
  Seconds(5);
  EXPECT_EQ(Fired(), 4);
}

TEST_F(PlaneCtrlTest, EveryStatStaysBetweenOneAndItsBound) {
  struct Case {
    void (PlaneCtrl::*add)(float);
    float PlaneInfo::*field;
    float start, added, expected;
  };
  const Case cases[] = {
      {&PlaneCtrl::AddFireRate, &PlaneInfo::fireRate, 6, -20, 1},  // a -20 table leaves it firing every 10 s
      {&PlaneCtrl::AddFireRate, &PlaneInfo::fireRate, 6, 100, 30},
      {&PlaneCtrl::AddFireRate, &PlaneInfo::fireRate, 6, 2.5f, 8.5f},
      {&PlaneCtrl::AddFireRange, &PlaneInfo::fireRange, 20, 500, 100},
      {&PlaneCtrl::AddFireRange, &PlaneInfo::fireRange, 20, -30, 1},
      {&PlaneCtrl::AddDamage, &PlaneInfo::damage, 5, 1000, 500},
      {&PlaneCtrl::AddDamage, &PlaneInfo::damage, 5, -4.5f, 1},
      {&PlaneCtrl::AddYear, &PlaneInfo::year, 1900, 12, 1912},
  };
  PlaneCtrl& plane = Plane();
  for (const Case& c : cases) {
    plane.data.*c.field = c.start;
    (plane.*c.add)(c.added);
    EXPECT_FLOAT_EQ(plane.data.*c.field, c.expected) << c.start << " + " << c.added;
  }
}

TEST_F(PlaneCtrlTest, AShotLivesRangeOverSpeedButNeverMoreThanOneSecond) {
  struct Case {
    float range;
    float life;
  };
  for (const Case& c : {Case{15, 0.5f}, Case{30, 1}, Case{100, 1}}) {
    PlaneCtrl& plane = Plane();
    plane.data.fireRange = c.range;
    plane.data.fireRate = 1;  // no second volley during the check
    plane.LoopFire();
    ASSERT_EQ(LiveShots().size(), 1u);
    Projectile* shot = LiveShots()[0];
    EXPECT_FLOAT_EQ(shot->lifeTime, c.life) << "range " << c.range;
    Seconds(c.life - 0.05f);
    EXPECT_TRUE(shot->gameObject().activeInHierarchy()) << "range " << c.range;
    Seconds(0.1f);
    EXPECT_FALSE(shot->gameObject().activeInHierarchy()) << "range " << c.range;
    platform::Object::Destroy(&plane.gameObject());
    Frames(1);
  }
}

TEST_F(PlaneCtrlTest, PlanesSharingAShotKeepThePoolUntilTheLastGoes) {
  PlaneCtrl& first = Plane(0);
  PlaneCtrl& second = Plane(1);
  platform::GameObject* prefab = &first.projectileTemplate->gameObject();
  EXPECT_EQ(PlaneCtrl::PoolUsers(prefab), 2);
  EXPECT_GE(Zelk::PoolManager::Instance()->IdleCount(prefab), 5u);

  first.data.fireRate = 1;
  first.LoopFire();
  Projectile* flying = LiveShots()[0];
  platform::Object::Destroy(&first.gameObject());  // a model change: the old plane goes
  Frames(1);
  EXPECT_TRUE(flying->gameObject().activeInHierarchy());  // its shot flies on
  EXPECT_EQ(PlaneCtrl::PoolUsers(prefab), 1);

  platform::Object::Destroy(&second.gameObject());
  Frames(1);
  EXPECT_EQ(PlaneCtrl::PoolUsers(prefab), 0);
  EXPECT_EQ(Zelk::PoolManager::Instance()->IdleCount(prefab), 0u);
}

TEST_F(PlaneCtrlTest, PosesCopyTheirMarkersAndAMissingShotTemplateIsLogged) {
  PlaneCtrl& plane = Plane();
  plane.ApplyEndGamePos();
  EXPECT_EQ(plane.transform().localPosition(), glm::vec3(0, 2, 0));
  EXPECT_EQ(plane.transform().localScale(), glm::vec3(3));
  plane.ApplyDoublePos();
  EXPECT_EQ(plane.transform().localScale(), glm::vec3(0.5f));
  EXPECT_EQ(plane.transform().localPosition(), glm::vec3(0, 2, 0));  // only the scale
  plane.DisableBox();
  EXPECT_FALSE(plane.boxCollider->enabled());

  PlaneInfo broken = plane.data;
  broken.projectTileModel = "Test/NoSuchShot";
  plane.Init(broken, false);
  EXPECT_FALSE(plane.projectileTemplate);
  plane.LoopFire();  // cannot fire, does not crash
  EXPECT_TRUE(LiveShots().empty());
}

// Counts the ends of the turns it is told about.
class TurnEnds : public platform::Component {
 public:
  static void Count(platform::Component& self) { ++static_cast<TurnEnds&>(self).ends; }
  int ends = 0;
};

// Runs the frame's steering from its Update, as the game steers (before the routines' turn).
class Steering : public platform::Component {
 public:
  void Update() override {
    if (step) step();
  }
  std::function<void()> step;
};

// A turn asked for again before it has moved (every frame of a slide) plays exactly as a turn
// stopped and started afresh would: frame by frame the same rotation, bit for bit, and the same
// end calls, whatever happened between the asks.
TEST_F(PlaneCtrlTest, AskingForTheSameTurnAgainPlaysAsAFreshTurn) {
  enum Step { None, Left, Right, Nudge };  // Nudge: something else turns the model a little
  struct Case {
    const char* what;
    std::vector<Step> steps;  // one a frame; then frames until every turn is over
    int asks = 1;             // times a turn is asked for in its frame
    bool betweenFrames = false;  // asked outside the frame (the turn moves in the next one)
  };
  const Case cases[] = {
      {"a slide", {Left, Left, Left, Left, Left}},
      {"the other way on the last frame", {Left, Left, Left, Right}},
      {"turned by something else between asks", {Left, Left, Nudge, Left, Left}},
      {"a pause in the slide", {Left, Left, None, Left, Left, None, None, Left}},
      {"asked twice a frame", {Left, Left, Right}, 2},
      {"asked between frames", {Left, Left, Left, Right}, 1, true},
  };
  Steering& steering = platform::GameObject::Create("Steering")->AddComponent<Steering>();
  Frames(1);  // its Start
  for (const Case& c : cases) {
    PlaneCtrl& renewing = Plane();
    PlaneCtrl& fresh = Plane();
    TurnEnds& ends = platform::GameObject::Create("Ends")->AddComponent<TurnEnds>();
    TurnEnds& freshEnds = platform::GameObject::Create("FreshEnds")->AddComponent<TurnEnds>();
    auto ask = [](PlaneCtrl& plane, TurnEnds& to, float roll, bool afresh) {
      if (afresh) plane.StopAnimations();
      plane.RotateTo({0, 0, roll}, 0.3f, PlaneCtrl::Ease::OutSine, false,
                     {platform::Handle<platform::Component>(&to), &TurnEnds::Count});
    };
    auto play = [&](Step step) {
      for (bool afresh : {false, true}) {
        PlaneCtrl& plane = afresh ? fresh : renewing;
        TurnEnds& to = afresh ? freshEnds : ends;
        switch (step) {
          case None: break;
          case Left:
          case Right:
            for (int k = 0; k < c.asks; ++k) ask(plane, to, step == Left ? 15 : -15, afresh);
            break;
          case Nudge:
            plane.transform().SetLocalRotation(plane.transform().localRotation() *
                                               platform::QuatFromEuler({0, 1, 0}));
            break;
        }
      }
    };
    std::vector<Step> steps = c.steps;
    for (int i = 0; i < 30; ++i) steps.push_back(None);
    for (size_t i = 0; i < steps.size(); ++i) {
      if (c.betweenFrames) play(steps[i]);
      else steering.step = [&play, step = steps[i]] { play(step); };
      Frames(1);
      steering.step = nullptr;
      const glm::quat a = renewing.transform().localRotation(), b = fresh.transform().localRotation();
      const bool same = std::memcmp(&a, &b, sizeof a) == 0 && ends.ends == freshEnds.ends;
      EXPECT_TRUE(same) << c.what << ", frame " << i;
      if (!same) break;
    }
    EXPECT_EQ(ends.ends, 1) << c.what << ": only the last turn ends";
    EXPECT_FALSE(renewing.IsAnimating()) << c.what;
    for (PlaneCtrl* p : {&renewing, &fresh}) platform::Object::Destroy(&p->gameObject());
    platform::Object::Destroy(&ends.gameObject());
    platform::Object::Destroy(&freshEnds.gameObject());
    Frames(1);
  }
}

}  // namespace
