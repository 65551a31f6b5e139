#include "data/LevelProgesstionData.h"

#include <gtest/gtest.h>

namespace Brinehold::Skyvolt {
namespace {

using T = ProgesstionType;

LevelProgesstionData WithPictures(std::vector<LevelCustomData> entries) {
  LevelProgesstionData progression;
  progression.data = std::move(entries);
  progression.linkData = {{T::Drone, "drone.png"}, {T::SuperPower, "power.png"}, {T::DoubleShoot, "double.png"}};
  return progression;
}

std::optional<std::string> Sprite(const LevelProgesstionData& progression, int level) {
  std::string sprite = "stale";
  if (!progression.GetSpecialSprite(level, sprite)) {
    EXPECT_EQ(sprite, "") << "no picture must be handed out for level " << level;
    return std::nullopt;
  }
  return sprite;
}

TEST(LevelProgesstionData, GetSpecialSpriteUsesOwnEntriesThenRepeatingOnes) {
  const auto progression = WithPictures({{3, T::Drone, false}, {5, T::SuperPower, true}});
  struct Case {
    int level;
    std::optional<std::string> sprite;
  } cases[] = {{3, "drone.png"}, {5, "power.png"}, {10, "power.png"}, {15, "power.png"},
               {4, std::nullopt}, {6, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(Sprite(progression, c.level), c.sprite);
  }
}

TEST(LevelProgesstionData, FirstEntryOfALevelDecidesItsPicture) {
  const auto progression = WithPictures({{3, T::DoubleShoot, false}, {3, T::Drone, false}});
  EXPECT_EQ(Sprite(progression, 3), "double.png");
}

TEST(LevelProgesstionData, EntriesWithoutAPictureNeverShowOne) {
  // None never gets a picture; TripleShoot has no linked picture. A repeating entry without a picture
  // is passed over, so the later repeating entry still shows on shared multiples.
  const auto progression = WithPictures(
      {{4, T::None, false}, {2, T::TripleShoot, true}, {3, T::SuperPower, true}});
  EXPECT_EQ(Sprite(progression, 4), std::nullopt);
  EXPECT_EQ(Sprite(progression, 2), std::nullopt);
  EXPECT_EQ(Sprite(progression, 6), "power.png");
  EXPECT_EQ(progression.DictData().count(4), 0u);
}

TEST(LevelProgesstionData, RepeatingEntryOfPeriodZeroMatchesOnlyLevelZero) {
  // Level 0 gets no picture of its own, so even level 0 has nothing to show: no division by zero.
  const auto progression = WithPictures({{0, T::Drone, true}});
  for (int level : {0, 1, 7}) EXPECT_EQ(Sprite(progression, level), std::nullopt) << level;
}

TEST(LevelProgesstionData, IsLevelShowOfferNeedsTheExactLevelAndIgnoresRepeat) {
  const auto progression = WithPictures({{5, T::Drone, true}, {8, T::Drone, false}, {10, T::SuperPower, false}});
  EXPECT_TRUE(progression.IsLevelShowOffer(5, T::Drone));
  EXPECT_TRUE(progression.IsLevelShowOffer(8, T::Drone));
  EXPECT_FALSE(progression.IsLevelShowOffer(10, T::Drone));  // a multiple of the repeating 5
  EXPECT_FALSE(progression.IsLevelShowOffer(16, T::Drone));
  EXPECT_TRUE(progression.IsLevelShowOffer(10, T::SuperPower));
  EXPECT_FALSE(progression.IsLevelShowOffer(5, T::TripleShoot));  // a type with no entries
}

}  // namespace
}  // namespace Brinehold::Skyvolt
