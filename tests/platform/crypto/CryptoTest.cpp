#include <gtest/gtest.h>

#include "platform/crypto/Aes256Ecb.h"
#include "platform/crypto/Base64.h"

namespace {

using platform::Aes256Ecb;
using platform::Base64;

std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // RFC 4648 section 10, plus bytes that use + and /.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64::Encode(plain), text);
    auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded.has_value()) << text;
    EXPECT_EQ(*decoded, Bytes(plain)) << text;
  }
  std::string long_text = Base64::Encode(std::string(200, 'x'));
  EXPECT_EQ(long_text.find('\n'), std::string::npos);  // no line breaks, however long
}

TEST(Base64, RejectsInvalidTextInsteadOfGuessing) {
  const char* cases[] = {
      "Zg",        // missing fill
      "Zg=",       // length not a multiple of 4
      "Zm9v\n",    // line break
      "Zm 9v",     // space inside
      "Zm9-",      // URL alphabet
      "Zg==Zg==",  // fill in the middle
      "=Zg=",      // fill at the start
      "Z===",      // too much fill
      "Zh==",      // spare bits not zero
      "Zm9=",      // spare bits not zero, one fill
      "QV-abc",    // a stored entry name, not Base64
  };
  for (const char* text : cases) EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

// Expected cipher texts come from the command line tool with the same key:
//   printf 'hello' | openssl enc -aes-256-ecb -K 000102...1f | xxd -p
//   printf '0123456789abcdef' | openssl enc -aes-256-ecb -K 000102...1f | xxd -p
//   printf '' | openssl enc -aes-256-ecb -K 000102...1f | xxd -p
TEST(Aes256Ecb, MatchesTheOpensslToolAndRoundTrips) {
  Aes256Ecb::Key key;
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i);
  Aes256Ecb aes(key);
  const std::pair<std::string, std::string> cases[] = {
      {"hello", "91684487c34c3456eb4e901cef884a1e"},
      {"0123456789abcdef", "d8c95758e3353e530fa52bd10e73b9869f3b7504926f8bd36e3118e903a4cd4a"},
      {"", "9f3b7504926f8bd36e3118e903a4cd4a"},
  };
  for (const auto& [plain, hex] : cases) {
    EXPECT_EQ(aes.Encrypt(Bytes(plain)), Hex(hex)) << plain;
    auto back = aes.Decrypt(Hex(hex));
    ASSERT_TRUE(back.has_value()) << plain;
    EXPECT_EQ(*back, Bytes(plain));
  }
}

TEST(Aes256Ecb, RejectsWrongKeyAndBrokenCipherText) {
  Aes256Ecb::Key key{}, other{};
  other[0] = 1;
  Aes256Ecb aes(key);
  std::vector<uint8_t> cipher = aes.Encrypt(Bytes("CurrentCash"));
  EXPECT_FALSE(aes.Decrypt(std::vector<uint8_t>()).has_value());
  EXPECT_FALSE(aes.Decrypt(std::vector<uint8_t>(cipher.begin(), cipher.end() - 1)).has_value());
  // A wrong key almost surely leaves bad padding; this key and text were checked to.
  EXPECT_FALSE(Aes256Ecb(other).Decrypt(cipher).has_value());
  std::vector<uint8_t> tampered = cipher;
  tampered.back() ^= 0x5a;
  EXPECT_FALSE(aes.Decrypt(tampered).has_value());
}

}  // namespace
