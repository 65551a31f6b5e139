// A value kept per class must be the one made for that very class, however the classes share the
// table's places (with one or two places most classes go to the map, with four they share), and be
// made once per class.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeinfo>

#include "scenes/ClassMemo.h"

namespace {

using Brinehold::Skyvolt::ClassMemo;

struct Road {
  virtual ~Road() = default;
};
struct Shot : Road {};
struct Pillar : Road {};
struct Board : Road {};
struct FireBoard : Board {};  // a subclass is a class of its own

template <std::size_t Slots>
void ExpectEachClassKeepsItsOwnValue() {
  Shot shot1, shot2;
  Pillar pillar;
  Board board;
  FireBoard fire;
  Road* order[] = {&shot1, &pillar, &shot2, &board, &fire, &shot1, &fire, &board, &pillar, &shot2, &shot1};
  std::map<std::string, int> made;
  ClassMemo<std::string, Slots> memo;
  auto name = [&](Road& o) {
    ++made[typeid(o).name()];
    return std::string(typeid(o).name());
  };
  for (Road* o : order) EXPECT_EQ(memo.Get(*o, name), typeid(*o).name());
  EXPECT_EQ(made.size(), 4u);
  for (const auto& [type, times] : made) EXPECT_EQ(times, 1) << type;
}

TEST(ClassMemo, EachClassKeepsItsOwnValueWhateverSlotsItShares) {
  ExpectEachClassKeepsItsOwnValue<1>();
  ExpectEachClassKeepsItsOwnValue<2>();
  ExpectEachClassKeepsItsOwnValue<4>();
  ExpectEachClassKeepsItsOwnValue<128>();
}

}  // namespace
