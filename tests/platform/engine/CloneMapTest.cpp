// The map from a copied tree's objects to their copies: what every reference inside a template is
// pointed at when it is copied.
#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"

using namespace platform;

namespace {

// Copies of many sizes (a small template and a whole screen's worth), filled in shuffled address
// order, some originals added twice: each finds its copy, the last one added for a twice-added one.
TEST(CloneMap, FindsEveryCopyAndTheLastOfTwiceAddedOnes) {
  for (size_t size : {1u, 2u, 7u, 31u, 47u, 48u, 49u, 50u, 120u, 500u}) {
    SCOPED_TRACE(size);
    std::vector<std::unique_ptr<GameObject>> originals, copies, outside;
    for (size_t i = 0; i < size; ++i) originals.push_back(std::make_unique<GameObject>("o"));
    for (size_t i = 0; i < 3; ++i) outside.push_back(std::make_unique<GameObject>("x"));
    std::vector<size_t> order(size);
    for (size_t i = 0; i < size; ++i) order[i] = i;
    std::mt19937 shuffle(static_cast<unsigned>(size));
    std::shuffle(order.begin(), order.end(), shuffle);
    // Every third original comes back later in the fill with a newer copy.
    for (size_t i = 0; i < size; i += 3) order.push_back(order[i]);

    CloneMap map;
    std::vector<GameObject*> expected(size, nullptr);
    for (size_t index : order) {
      copies.push_back(std::make_unique<GameObject>("c"));
      map.Add(originals[index].get(), copies.back().get());
      expected[index] = copies.back().get();
    }
    for (size_t i = 0; i < size; ++i) {
      EXPECT_EQ(map.Remap(originals[i].get()), expected[i]) << "original " << i;
      EXPECT_EQ(map.Remap(Handle<GameObject>(originals[i].get())).get(), expected[i]) << "original " << i;
    }
    for (auto& o : outside) EXPECT_EQ(map.Remap(o.get()), o.get()) << "outside the copied tree: itself";
    EXPECT_EQ(map.Remap(static_cast<GameObject*>(nullptr)), nullptr);

    // An Add after the first search is seen by the next one.
    copies.push_back(std::make_unique<GameObject>("late"));
    map.Add(originals[0].get(), copies.back().get());
    EXPECT_EQ(map.Remap(originals[0].get()), copies.back().get());
  }
}

}  // namespace
