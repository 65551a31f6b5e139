#include "data/PlaneData.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace Brinehold::Skyvolt {
namespace {

PlaneInfo Model(int level, float year, float damage = 1) {
  PlaneInfo info;
  info.level = level;
  info.year = year;
  info.damage = damage;
  info.fireRate = 2;
  info.fireRange = 20;
  info.model3D = "Planes/Plane_" + std::to_string(level);
  return info;
}

PlaneData ThreeModels() {
  PlaneData planes;
  planes.data = {Model(0, 1900), Model(1, 1910), Model(2, 1920)};
  return planes;
}

TEST(PlaneData, GetDataPlaneYearPicksTheModelOfTheEra) {
  const PlaneData planes = ThreeModels();
  struct Case {
    float year;
    float expectedYear;
  } cases[] = {
      {1915, 1910},  // between two models: the lower one
      {1920, 1920},  // exactly at a model's year: that model
      {1919.99f, 1910},
      {1910, 1910},
      {1800, 1900},  // below every model: the first one
      {1900, 1900},
      {3000, 1920},  // past the last model: the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    EXPECT_EQ(planes.GetDataPlaneYear(c.year).year, c.expectedYear);
  }
}

TEST(PlaneData, GetDataPlaneFallsBackToThePlayersModelWhereGetPlaneInfoIsEmpty) {
  const PlaneData planes = ThreeModels();
  // The player at the last model asks for the next one: the bar shows the current model again.
  PlaneInfo next = planes.GetDataPlane(3, /*planeLevel=*/2);
  EXPECT_EQ(next.level, 2);
  EXPECT_EQ(next.year, 1920);
  EXPECT_EQ(planes.GetDataPlane(1, 2).year, 1910);

  PlaneInfo none = planes.GetPlaneInfo(3);
  EXPECT_EQ(none.level, 0);
  EXPECT_EQ(none.year, 0);
  EXPECT_EQ(none.damage, 0);
  EXPECT_TRUE(none.model3D.empty());
  EXPECT_TRUE(none.icon2D.empty());
}

TEST(PlaneData, LookupsByLevelReturnTheFirstOfDuplicates) {
  PlaneData planes;
  planes.data = {Model(0, 1900), Model(1, 1910, /*damage=*/5), Model(1, 1920, /*damage=*/9)};
  EXPECT_EQ(planes.GetPlaneInfo(1).damage, 5);
  EXPECT_EQ(planes.GetDataPlane(1, 0).damage, 5);
}

TEST(PlaneData, InvalidSavedModelOrEmptyTableGivesTheEmptyRecordAndAnError) {
  const PlaneData planes = ThreeModels();
  {
    testing_support::ScopedLogCapture log;
    for (int planeLevel : {-1, 3, 99}) {
      SCOPED_TRACE(planeLevel);
      EXPECT_TRUE(planes.GetDataPlane(7, planeLevel).model3D.empty());
    }
    EXPECT_EQ(log.errors().size(), 3u);
    EXPECT_TRUE(log.Contains("PlaneLevel 99"));
  }
  {
    testing_support::ScopedLogCapture log;
    PlaneData empty;
    EXPECT_EQ(empty.GetDataPlaneYear(1950).year, 0);
    EXPECT_EQ(log.errors().size(), 1u);
  }
}

}  // namespace
}  // namespace Brinehold::Skyvolt
