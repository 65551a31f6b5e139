#include "platform/physics/KeyedTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using platform::KeyedTable;

// Random adds, look-ups and removals (by key and by index, as the contact step does) against a
// std::map, with keys that crowd a few home slots so that removal has long runs to repair.
TEST(KeyedTable, AgreesWithAMapThroughAddsAndRemovals) {
  for (const uint64_t keySpace : {uint64_t{40}, uint64_t{400}, uint64_t{5000}}) {
    SCOPED_TRACE(keySpace);
    std::mt19937_64 rng(7);
    KeyedTable<int> table;
    std::map<uint64_t, int> expected;
    auto randomKey = [&] { return (rng() % keySpace) << 32 | (rng() % 3); };
    for (int round = 0; round < 20000; ++round) {
      const uint64_t key = randomKey();
      switch (rng() % 4) {
        case 0:
        case 1: {
          auto [value, inserted] = table.Insert(key, round);
          EXPECT_EQ(inserted, expected.count(key) == 0);
          if (inserted) expected[key] = round;
          EXPECT_EQ(*value, expected[key]);
          break;
        }
        case 2:
          table.Erase(key);
          expected.erase(key);
          break;
        case 3:
          if (!table.empty()) {
            const size_t i = rng() % table.size();
            expected.erase(table.keyAt(i));
            table.EraseAt(i);
          }
          break;
      }
      ASSERT_EQ(table.size(), expected.size()) << "round " << round;
      const uint64_t probe = randomKey();
      const int* found = table.Find(probe);
      auto it = expected.find(probe);
      ASSERT_EQ(found != nullptr, it != expected.end()) << "round " << round;
      if (found) EXPECT_EQ(*found, it->second);
    }
    // Every value is reachable by its key, and walking by index lists each once.
    std::map<uint64_t, int> walked;
    for (size_t i = 0; i < table.size(); ++i) walked[table.keyAt(i)] = table.at(i);
    EXPECT_EQ(walked, expected);
    for (const auto& [key, value] : expected) {
      ASSERT_NE(table.Find(key), nullptr);
      EXPECT_EQ(*table.Find(key), value);
    }
  }
}

// Removal in one pass (what the step does with the contacts that ended), mixed with adds, against
// a std::map: what it picks goes, every other value stays findable under its key and unchanged.
TEST(KeyedTable, EraseIfRemovesWhatItPicksAndKeepsTheRestFindable) {
  for (const uint64_t keySpace : {uint64_t{40}, uint64_t{400}, uint64_t{5000}}) {
    SCOPED_TRACE(keySpace);
    std::mt19937_64 rng(11);
    KeyedTable<int> table;
    std::map<uint64_t, int> expected;
    auto randomKey = [&] { return (rng() % keySpace) << 32 | (rng() % 3); };
    for (int round = 0; round < 300; ++round) {
      for (int i = 0; i < 40; ++i) {
        const uint64_t key = randomKey();
        if (i % 2 == 0) {
          if (table.Insert(key, round).second) expected[key] = round;
          continue;
        }
        const auto [index, inserted] = table.InsertIndexed(key, round);
        ASSERT_EQ(table.keyAt(index), key);
        if (inserted) expected[key] = round;
        EXPECT_EQ(table.at(index), expected[key]);
      }
      const uint64_t drop = rng() % 4;  // none, or about a half, a third, a quarter
      // pred sees the values in index order, and the kept ones end up in that order from index 0.
      std::vector<uint64_t> keptInOrder;
      size_t calls = 0;
      table.EraseIf([&](uint64_t key, int value) {
        EXPECT_EQ(table.keyAt(calls++), key);
        const bool gone = drop && (key + value) % (drop + 1) == 0;
        if (!gone) keptInOrder.push_back(key);
        return gone;
      });
      std::erase_if(expected, [&](const auto& kv) { return drop && (kv.first + kv.second) % (drop + 1) == 0; });
      ASSERT_EQ(table.size(), expected.size()) << "round " << round;
      for (size_t k = 0; k < keptInOrder.size(); ++k) ASSERT_EQ(table.keyAt(k), keptInOrder[k]) << "round " << round;
      for (const auto& [key, value] : expected) {
        const int* found = table.Find(key);
        ASSERT_NE(found, nullptr) << "round " << round;
        EXPECT_EQ(*found, value);
      }
      ASSERT_EQ(table.Find(randomKey() | (uint64_t{1} << 62)), nullptr);  // never added
    }
  }
}
