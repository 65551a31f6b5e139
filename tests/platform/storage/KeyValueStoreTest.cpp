// The contract every key-value back-end keeps, run against the memory and the SQLite store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "tests/platform/storage/TempDir.h"

namespace {


struct MemoryBackend {
  std::unique_ptr<platform::KeyValueStore> Make() { return std::make_unique<platform::MemoryStore>(); }
};

// The folder lives in the backend, so the database path stays usable as long as the fixture does.
struct SqliteBackend {
  testing_support::TempDir dir;
  std::unique_ptr<platform::KeyValueStore> Make() { return platform::SqliteStore::Open(dir.File("save.db")); }
};

// GoogleTest builds a new fixture for each test and back-end, so every test starts with an empty
// store.
template <typename Backend>
class KeyValueStore : public ::testing::Test {
 protected:
  void SetUp() override {
    store = backend.Make();
    // A fatal failure in SetUp keeps the test body from running, so the bodies can dereference the
    // store unchecked.
    ASSERT_NE(store, nullptr);
  }
  // Declared before the store because members are destroyed in reverse: the store closes before
  // its folder object goes.
  Backend backend;
  std::unique_ptr<platform::KeyValueStore> store;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(KeyValueStore, Backends);

TYPED_TEST(KeyValueStore, ReadsBackEachTypeAndDefaultsWhenMissing) {
  platform::KeyValueStore& s = *this->store;
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_EQ(s.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(s.HasKey("missing"));

  s.SetInt("i", std::numeric_limits<int32_t>::min());
  s.SetFloat("f", 0.1f);
  // The explicit length keeps the embedded zero byte; built from the bare literal, the string
  // would end after "a".
  s.SetString("s", std::string("a\0b", 3));
  EXPECT_EQ(s.GetInt("i", 7), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s.GetFloat("f"), 0.1f);
  EXPECT_EQ(s.GetString("s"), std::string("a\0b", 3));
  // SQLite turns a NaN bound as a double into NULL, so this value is easily lost. The default of 1
  // would expose that, and isnan is needed because NaN never equals itself.
  s.SetFloat("nan", std::nanf(""));
  EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1)));
  s.SetFloat("inf", -std::numeric_limits<float>::infinity());
  EXPECT_EQ(s.GetFloat("inf"), -std::numeric_limits<float>::infinity());
}

TYPED_TEST(KeyValueStore, GetUnderAnotherTypeGivesTheDefault) {
  platform::KeyValueStore& s = *this->store;
  s.SetInt("k", 5);
  // A type mismatch counts as a miss: the stored 5 is not converted to 5.0.
  EXPECT_EQ(s.GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("k", "d"), "d");
  s.SetString("k", "text");  // a later write of another type replaces the value and its type
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetString("k"), "text");
  s.SetFloat("k", 3.0f);
  EXPECT_EQ(s.GetInt("k", -1), -1);
  EXPECT_EQ(s.GetFloat("k"), 3.0f);
}

TYPED_TEST(KeyValueStore, DeleteKeyAndDeleteAll) {
  platform::KeyValueStore& s = *this->store;
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.DeleteKey("a");
  // Deleting an absent key must be harmless.
  s.DeleteKey("never-there");
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_EQ(s.GetInt("a", -1), -1);
  EXPECT_TRUE(s.HasKey("b"));
  s.DeleteAll();
  EXPECT_TRUE(s.Keys().empty());
}

TYPED_TEST(KeyValueStore, OddKeysAreKeptExactlyAndListedInByteOrder) {
  platform::KeyValueStore& s = *this->store;
  const std::vector<std::string> keys = {
      "it's",  "say \"hi\"", "x'); DROP TABLE entries; --", "with space", "\xC3\xA9t\xC3\xA9",
      "%_*?",  std::string("nul\0inside", 10), "",
  };
  // Values run from 100 to 107, one per key, so a key cut short or mixed up with another shows as
  // a wrong number.
  for (size_t i = 0; i < keys.size(); ++i) s.SetInt(keys[i], static_cast<int32_t>(i + 100));
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(s.HasKey(keys[i])) << i;
    EXPECT_EQ(s.GetInt(keys[i]), static_cast<int32_t>(i + 100)) << i;
  }
  // Near-misses of the odd keys are different keys, not patterns.
  EXPECT_FALSE(s.HasKey("nul"));
  EXPECT_FALSE(s.HasKey("%"));
  std::vector<std::string> sorted = keys;
  // std::string compares bytes as unsigned, so the empty key comes first and the one starting with
  // 0xC3 last.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(s.Keys(), sorted);
}

}  // namespace
