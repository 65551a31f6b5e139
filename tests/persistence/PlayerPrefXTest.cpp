/*
 * Pins down how typed values become the plain ints and strings of the preferences store, and what
 * the readers return for missing or damaged entries. Tests write through the static setters and
 * look at the raw entry in the in-memory store, or plant a raw entry and read it through a getter.
 * Arrays are stored as base64 text that begins with a type byte, and string arrays add their
 * characters after a bar. Refused reads and writes are recognised by the captured error lines.
 */
#include "persistence/PlayerPrefX.h"

#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "tests/persistence/FreshPrefs.h"
#include "tests/support/LogCapture.h"

namespace {

namespace data = Zelk::Core::Data;
using testing_support::ScopedLogCapture;

// The fixture has the name of the class under test and hides it inside the tests, so the real one
// must be written data::PlayerPrefX. Each test gets a new store from SetUp, so keys such as k can
// be reused.
class PlayerPrefX : public testing_support::FreshPrefs {};

// The value is cut into its lower and upper 32 bits, each kept as a signed int. 0xFFFFFFFF has low
// half -1 and high half 0: on reading, the low half must be joined as unsigned bits, since sign
// extension would fill the high half and give -1.
TEST_F(PlayerPrefX, LongIsTwoIntHalves) {
  struct Case {
    int64_t value;
    int32_t low, high;
  };
  const Case cases[] = {
      {int64_t{1} << 32, 0, 1},
      {-1, -1, -1},
      {0x7FFFFFFF80000000, INT32_MIN, INT32_MAX},
      {INT64_MIN, 0, INT32_MIN},
      {0xFFFFFFFF, -1, 0},
  };
  for (const Case& c : cases) {
    data::PlayerPrefX::SetLong("k", c.value);
    EXPECT_EQ(store->GetInt("k_lowBits", 99), c.low) << c.value;
    EXPECT_EQ(store->GetInt("k_highBits", 99), c.high) << c.value;
    // Nothing is stored under the plain name, so looking for a long by its key alone does not find
    // it.
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(data::PlayerPrefX::GetLong("k"), c.value);
  }
  EXPECT_EQ(data::PlayerPrefX::GetLong("absent"), 0);
  EXPECT_EQ(data::PlayerPrefX::GetLong("absent", -5), -5);
  // Only the high half stored: the low half comes from the default's low half.
  store->SetInt("half_highBits", 2);
  EXPECT_EQ(data::PlayerPrefX::GetLong("half", 0x00000007'00000009), 0x00000002'00000009);
}

TEST_F(PlayerPrefX, BoolIsOneOrZeroAndOnlyOneReadsTrue) {
  EXPECT_TRUE(data::PlayerPrefX::SetBool("b", true));
  EXPECT_EQ(store->GetInt("b", 9), 1);
  EXPECT_TRUE(data::PlayerPrefX::GetBool("b"));
  data::PlayerPrefX::SetBool("b", false);
  EXPECT_EQ(store->GetInt("b", 9), 0);
  EXPECT_FALSE(data::PlayerPrefX::GetBool("b", true));
  EXPECT_TRUE(data::PlayerPrefX::GetBool("absent", true));
  EXPECT_FALSE(data::PlayerPrefX::GetBool("absent"));
  // The entry exists, so its value decides and the default true is not used; 2 is not 1 and reads
  // false.
  store->SetInt("two", 2);
  EXPECT_FALSE(data::PlayerPrefX::GetBool("two", true));
}

TEST_F(PlayerPrefX, StoredTextsMatchTheSaveFormat) {
  const int32_t ints[] = {1, 256};
  ASSERT_TRUE(data::PlayerPrefX::SetIntArray("ints", ints));
  EXPECT_EQ(store->GetString("ints"), "AQEAAAAAAQAA");
  // An empty array still writes a non-empty text, so the key exists afterwards and can be told
  // from one that was never set.
  ASSERT_TRUE(data::PlayerPrefX::SetIntArray("none", std::span<const int32_t>()));
  EXPECT_EQ(store->GetString("none"), "AQ==");
  ASSERT_TRUE(data::PlayerPrefX::SetBoolArray("bools", {true, false, true}));
  EXPECT_EQ(store->GetString("bools"), "AgMAAAAF");
  ASSERT_TRUE(data::PlayerPrefX::SetBoolArray("nobools", {}));
  EXPECT_EQ(store->GetString("nobools"), "AgAAAAA=");
  const std::string strings[] = {"ab", "c"};
  ASSERT_TRUE(data::PlayerPrefX::SetStringArray("strings", strings));
  // The strings follow the bar with nothing between them. Their lengths are kept in the block in
  // front, which is why a bar inside a string does no harm.
  EXPECT_EQ(store->GetString("strings"), "AwIB|abc");
  ASSERT_TRUE(data::PlayerPrefX::SetStringArray("nostrings", std::span<const std::string>()));
  EXPECT_EQ(store->GetString("nostrings"), "Aw==|");
  // Vector2 (1, -2) is a Float array: type 0, then 1.0f = 00 00 80 3F, -2.0f = 00 00 00 C0.
  ASSERT_TRUE(data::PlayerPrefX::SetVector2("v2", {1.0f, -2.0f}));
  EXPECT_EQ(store->GetString("v2"), "AAAAgD8AAADA");
}

TEST_F(PlayerPrefX, ArraysRoundTrip) {
  const float floats[] = {0.5f, -1e30f, 3.25f};
  data::PlayerPrefX::SetFloatArray("f", floats);
  EXPECT_EQ(data::PlayerPrefX::GetFloatArray("f"), std::vector<float>(std::begin(floats), std::end(floats)));

  const glm::vec3 v3[] = {{1, 2, 3}, {-4, 5.5f, 6}};
  data::PlayerPrefX::SetVector3Array("v3", v3);
  EXPECT_EQ(data::PlayerPrefX::GetVector3Array("v3"), std::vector<glm::vec3>(std::begin(v3), std::end(v3)));

  const glm::quat q[] = {glm::quat(0.5f, 0.1f, 0.2f, 0.3f)};  // w first
  data::PlayerPrefX::SetQuaternionArray("q", q);
  ASSERT_EQ(data::PlayerPrefX::GetQuaternionArray("q").size(), 1u);
  EXPECT_EQ(data::PlayerPrefX::GetQuaternionArray("q")[0], q[0]);
  // A single quaternion is stored as a Float array of four, so GetFloatArray can read it. The
  // stored order differs from the glm constructor, which takes w first: (0.5, 0.1, 0.2, 0.3) comes
  // back as 0.1, 0.2, 0.3, 0.5.
  data::PlayerPrefX::SetQuaternion("q1", q[0]);
  EXPECT_EQ(data::PlayerPrefX::GetFloatArray("q1"), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f}));  // x, y, z, w

  const data::PlayerPrefX::Color colors[] = {{0.1f, 0.2f, 0.3f, 1.0f}};
  data::PlayerPrefX::SetColorArray("c", colors);
  EXPECT_EQ(data::PlayerPrefX::GetColorArray("c"), std::vector<data::PlayerPrefX::Color>(std::begin(colors), std::end(colors)));

  // 19 bits do not fill whole bytes, and the last one, index 18, is set, so losing the final
  // partial byte would show.
  std::vector<bool> bits(19);
  for (size_t i = 0; i < bits.size(); i += 3) bits[i] = true;
  data::PlayerPrefX::SetBoolArray("bits", bits);
  EXPECT_EQ(data::PlayerPrefX::GetBoolArray("bits"), bits);

  // Lengths count UTF-16 units: "é" is 1, the emoji 2; "|" inside a string is kept.
  const std::string strings[] = {"", "a|b", "\xC3\xA9t\xC3\xA9", "\xF0\x9F\x9A\x80!", std::string(255, 'x')};
  ASSERT_TRUE(data::PlayerPrefX::SetStringArray("s", strings));
  EXPECT_EQ(data::PlayerPrefX::GetStringArray("s"), std::vector<std::string>(std::begin(strings), std::end(strings)));
}

TEST_F(PlayerPrefX, RefusedEntriesLogAndReadEmpty) {
  struct Case {
    const char* stored;
    std::vector<int32_t> (*read)(std::string_view);
    std::string log;  // "k" is the key
  };
  // The three lambdas capture nothing and so convert to the function pointer in Case. They turn
  // each result into a vector of ints, because only its emptiness is checked.
  auto ints = [](std::string_view k) { return data::PlayerPrefX::GetIntArray(k); };
  auto bools = [](std::string_view k) {
    std::vector<bool> b = data::PlayerPrefX::GetBoolArray(k);
    return std::vector<int32_t>(b.begin(), b.end());
  };
  auto strings = [](std::string_view k) { return std::vector<int32_t>(data::PlayerPrefX::GetStringArray(k).size()); };
  // For ints the length is tested before the type: 6 bytes leave 5 after the type byte and are
  // called corrupt, while 5 bytes leave 4, pass, and are then refused for their type.
  const Case cases[] = {
      {"AgMAAAAF", ints, "Corrupt preference file for k"},   // 6 bytes: 5 is not a multiple of 4
      {"AgAAAAA=", ints, "k is not a Int32 array"},          // 5 bytes pass the length test
      {"", ints, "Corrupt preference file for k"},           // zero-length block
      {"not base64!", ints, "Corrupt preference file for k"},
      {"AQEAAAAAAQAA", bools, "k is not a boolean array"},
      {"AgM=", bools, "Corrupt preference file for k"},      // shorter than 5 bytes
      {"Av////8A", bools, "Corrupt preference file for k"},  // negative count
      {"AkAAAAAF", bools, "Corrupt preference file for k"},  // count 64, only 8 bits stored
      {"AwIBabc", strings, "Corrupt preference file for k"},  // no bar
      {"Aw|", strings, "Corrupt preference file for k"},      // bar before position 4
      {"AQEA|ab", strings, "k is not a string array"},
      {"AwIB|ab", strings, "Corrupt preference file for k"},  // text ends inside the second string
  };
  for (const Case& c : cases) {
    store->SetString("k", c.stored);
    ScopedLogCapture log;
    EXPECT_TRUE(c.read("k").empty()) << c.stored;
    // ASSERT ends the test here when nothing was logged, since the next line reads element 0.
    ASSERT_EQ(log.errors().size(), 1u) << c.stored;
    EXPECT_EQ(log.errors()[0], c.log) << c.stored;
    EXPECT_EQ(store->GetString("k"), c.stored);  // left untouched
  }
}

// The whole array is checked before the store is touched: "ok" is valid, yet the old entry
// survives because a later element is refused.
TEST_F(PlayerPrefX, StringArrayRefusalsWriteNothing) {
  store->SetString("s", "before");
  {
    ScopedLogCapture log;
    const std::string tooLong[] = {"ok", std::string(256, 'x')};
    EXPECT_FALSE(data::PlayerPrefX::SetStringArray("s", tooLong));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Strings cannot be longer than 255 characters when setting s"});
  }
  {
    ScopedLogCapture log;
    // 128 emoji are 256 UTF-16 units although only 128 characters.
    std::string emoji;
    for (int i = 0; i < 128; ++i) emoji += "\xF0\x9F\x9A\x80";
    const std::string tooLong[] = {emoji};
    EXPECT_FALSE(data::PlayerPrefX::SetStringArray("s", tooLong));
  }
  {
    ScopedLogCapture log;
    const std::optional<std::string> withNull[] = {"a", std::nullopt};
    EXPECT_FALSE(data::PlayerPrefX::SetStringArray("s", withNull));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't save null entries in the string array when setting s"});
  }
  EXPECT_EQ(store->GetString("s"), "before");
}

TEST_F(PlayerPrefX, SingleValueReadersAndDefaults) {
  const float two[] = {1, 2};
  data::PlayerPrefX::SetFloatArray("two", two);
  EXPECT_EQ(data::PlayerPrefX::GetVector3("two"), glm::vec3(0));
  EXPECT_EQ(data::PlayerPrefX::GetVector3("two", glm::vec3(7)), glm::vec3(0));  // key exists: its read wins
  EXPECT_EQ(data::PlayerPrefX::GetVector2("two"), glm::vec2(1, 2));
  EXPECT_EQ(data::PlayerPrefX::GetQuaternion("absent"), glm::quat(1, 0, 0, 0));
  EXPECT_EQ(data::PlayerPrefX::GetColor("absent"), data::PlayerPrefX::Color(0));
  EXPECT_EQ(data::PlayerPrefX::GetVector3("absent", glm::vec3(1, 2, 3)), glm::vec3(1, 2, 3));
  // The last two arguments are the default element and how many copies of it to return when the
  // key is absent.
  EXPECT_EQ(data::PlayerPrefX::GetIntArray("absent", 4, 3), (std::vector<int32_t>{4, 4, 4}));
  EXPECT_EQ(data::PlayerPrefX::GetStringArray("absent", "x", 2), (std::vector<std::string>{"x", "x"}));
  store->SetString("broken", "AgMAAAAF");
  {
    ScopedLogCapture log;
    EXPECT_TRUE(data::PlayerPrefX::GetIntArray("broken", 4, 3).empty());  // exists, so no default
  }
}

TEST_F(PlayerPrefX, WritersReportAStoreThatRefuses) {
  // From here the store refuses writes. The setters that return bool report this as false, but
  // SetLong lets platform::StorageError out, so its callers must be ready for the exception.
  store->SetFailWrites(true);
  ScopedLogCapture log;
  const int32_t ints[] = {1};
  const std::string strings[] = {"a"};
  EXPECT_FALSE(data::PlayerPrefX::SetBool("k", true));
  EXPECT_FALSE(data::PlayerPrefX::SetIntArray("k", ints));
  EXPECT_FALSE(data::PlayerPrefX::SetBoolArray("k", {true}));
  EXPECT_FALSE(data::PlayerPrefX::SetStringArray("k", strings));
  EXPECT_FALSE(data::PlayerPrefX::SetColor("k", data::PlayerPrefX::Color(1)));
  EXPECT_THROW(data::PlayerPrefX::SetLong("k", 1), platform::StorageError);
}

// Four calls give three lines, as an absent key logs nothing. The empty Vector3 array is still
// named, because its type is stored even without elements.
TEST_F(PlayerPrefX, ShowArrayTypeNamesTheBlock) {
  const float f[] = {1};
  data::PlayerPrefX::SetFloatArray("f", f);
  const std::string s[] = {"a"};
  data::PlayerPrefX::SetStringArray("s", s);
  data::PlayerPrefX::SetVector3Array("v", std::span<const glm::vec3>());
  ScopedLogCapture log;
  data::PlayerPrefX::ShowArrayType("f");
  data::PlayerPrefX::ShowArrayType("s");
  data::PlayerPrefX::ShowArrayType("v");
  data::PlayerPrefX::ShowArrayType("absent");
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"f is a Float array", "s is a String array", "v is a Vector3 array"}));
}

}  // namespace

namespace {

// Damaged entries of every shape: random blocks behind each type byte, with and without a bar and
// trailing text. Every getter must refuse or decode them without reading outside the block (the
// sanitized build checks that) and without throwing.
TEST_F(PlayerPrefX, RandomDamagedEntriesNeverCrashAGetter) {
  // A fixed seed gives the same 400 entries on every run, so a failure can be repeated; the text
  // that caused it is printed with it.
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  ScopedLogCapture log;
  for (int round = 0; round < 400; ++round) {
    std::vector<uint8_t> block(next() % 24);
    for (uint8_t& b : block) b = static_cast<uint8_t>(next());
    // Blocks are 0 to 23 bytes long. Keeping the first byte within 0 to 8 lets many of them match
    // the type some getter expects and reach its decoding, where a fully random byte would mostly
    // be refused at once.
    if (!block.empty()) block[0] = static_cast<uint8_t>(next() % 9);
    std::string text = platform::Base64::Encode(block);
    if (next() % 2) text += "|" + std::string(next() % 6, 'z');
    // Dropping the last character cuts into the base64 or, when a bar was added, into the bar and
    // the text after it.
    if (next() % 5 == 0 && !text.empty()) text.pop_back();
    store->SetString("k", text);
    EXPECT_NO_THROW({
      data::PlayerPrefX::GetIntArray("k");
      data::PlayerPrefX::GetFloatArray("k");
      data::PlayerPrefX::GetVector2Array("k");
      data::PlayerPrefX::GetVector3Array("k");
      data::PlayerPrefX::GetQuaternionArray("k");
      data::PlayerPrefX::GetColorArray("k");
      data::PlayerPrefX::GetBoolArray("k");
      data::PlayerPrefX::GetStringArray("k");
      data::PlayerPrefX::GetColor("k");
      data::PlayerPrefX::ShowArrayType("k");
    }) << text;
    // Reading must leave a damaged entry as it is, neither repaired nor removed.
    EXPECT_EQ(store->GetString("k"), text);
  }
}

}  // namespace
