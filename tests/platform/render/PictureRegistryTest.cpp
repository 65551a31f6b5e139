// The picture cache: built-in pictures cost their pixels only once something needs them, are
// painted once, and a warm-up paints the very sprites the screens already hold.
#include <gtest/gtest.h>

#include "platform/render/PictureRegistry.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// Each way in gets a fresh texture, since only the first touch can trigger the painter, and a
// counter in the painter shows when and how often it ran.
TEST(Texture, APaintersTextureIsPaintedOnceOnItsFirstTouchWhicheverItIs) {
  // Every way in must paint first: a SetPixel that did not would be painted over by the painter
  // later, a read that did not would see a blank picture.
  struct Touch {
    const char* name;
    void (*touch)(Texture&);
  };
  const Touch touches[] = {
      {"pixels", [](Texture& t) { (void)t.pixels(); }},
      {"const pixels", [](Texture& t) { (void)static_cast<const Texture&>(t).pixels(); }},
      {"GetPixel", [](Texture& t) { (void)t.GetPixel(0, 0); }},
      {"SetPixel", [](Texture& t) { t.SetPixel(1, 1, Color(0, 0, 1, 1)); }},
      {"Fill", [](Texture& t) { t.Fill(Color(0, 0, 1, 1)); }},
  };
  for (const Touch& c : touches) {
    int paints = 0;
    Texture t(4, 2, [&paints](Texture& self) {
      ++paints;
      // The painter uses SetPixel, itself one of the ways in, so painting must not start again
      // from inside the painter; the count would go past 1.
      self.SetPixel(0, 0, Color(1, 0, 0, 1));
    });
    // Size and painted() are asked before the touch because they must not count as one.
    EXPECT_EQ(t.width(), 4) << c.name;
    EXPECT_EQ(t.height(), 2) << c.name;
    EXPECT_FALSE(t.painted()) << c.name;
    EXPECT_EQ(paints, 0) << c.name << ": nothing touched, nothing painted";
    c.touch(t);
    EXPECT_TRUE(t.painted()) << c.name;
    EXPECT_EQ(paints, 1) << c.name;
    // Four bytes a pixel: 4 * 2 * 4 = 32.
    EXPECT_EQ(t.pixels().size(), 4u * 2u * 4u) << c.name;
    // The name goes through std::string because comparing two char pointers would compare
    // addresses. Fill has no pixel check, as it covers the painter's red pixel.
    if (std::string(c.name) == "SetPixel") {
      EXPECT_FLOAT_EQ(t.GetPixel(0, 0).r, 1) << "the painter's pixel";
      EXPECT_FLOAT_EQ(t.GetPixel(1, 1).b, 1) << "the pixel set after it is kept";
    } else if (std::string(c.name) != "Fill") {
      EXPECT_FLOAT_EQ(t.GetPixel(0, 0).r, 1) << c.name;
      EXPECT_FLOAT_EQ(t.GetPixel(3, 1).a, 0) << c.name << ": the rest starts transparent";
    }
    (void)t.pixels();
    t.GetPixel(2, 1);
    EXPECT_EQ(paints, 1) << c.name << ": painted once";
  }
}

TEST(PictureRegistry, ABuiltInPictureHasItsSizeAtOnceOneSpritePerNameAndIsPaintedOnce) {
  // (Whether getting it paints nothing is checked where no warm-up has run: test_startup.)
  const std::string name = "Icons/Plane_13";
  auto sprite = PictureRegistry::Get(name);
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->texture, nullptr);
  EXPECT_EQ(sprite->name, name);
  EXPECT_EQ(sprite->texture->name, name);
  EXPECT_EQ(sprite->pixelSize(), glm::vec2(128, 128)) << "layout needs the size, not the pixels";
  EXPECT_FALSE(sprite->texture->repeat);

  EXPECT_GT(sprite->texture->GetPixel(64, 64).a, 0.0f) << "painted when read, not blank";
  EXPECT_TRUE(PictureRegistry::IsPainted(name));
  // The buffer's address is kept: if a later Get made a new picture, its pixels would lie
  // elsewhere.
  const uint8_t* pixels = sprite->texture->pixels().data();
  EXPECT_EQ(PictureRegistry::Get(name), sprite) << "one sprite per name";
  EXPECT_EQ(PictureRegistry::Get(name)->texture->pixels().data(), pixels) << "not painted again";
}

TEST(PictureRegistry, PaintNextPaintsEveryBuiltInPictureOnceIncludingTheSpritesAlreadyHandedOut) {
  // Fetched before the loop below, so that PaintNext meets a sprite that already has an owner.
  auto held = PictureRegistry::Get("Icons/Item_GSuit");  // a screen holds it before the warm-up
  ASSERT_NE(held, nullptr);
  PictureRegistry::Register("Icons/WarmupCustom", Sprite::FromTexture(Texture::White()));

  // PaintNext returns true while it still finds work. The limit turns an endless loop into a
  // failure.
  int painted = 0;
  while (PictureRegistry::PaintNext()) ASSERT_LT(++painted, 1000) << "PaintNext never ends";
  EXPECT_FALSE(PictureRegistry::PaintNext()) << "nothing left: nothing done";

  for (const std::string& name : PictureRegistry::Names()) EXPECT_TRUE(PictureRegistry::IsPainted(name)) << name;
  // Compares pointers, not contents: a screen holding the old sprite would never see a
  // replacement's pixels.
  EXPECT_EQ(PictureRegistry::Get("Icons/Item_GSuit"), held) << "the held sprite was painted, not replaced";
  EXPECT_TRUE(held->texture->painted());
  EXPECT_GT(held->texture->GetPixel(64, 64).a, 0.0f);
}

// The registry outlives a single test and nothing here removes the names again, so the custom
// names differ from those used in other tests.
TEST(PictureRegistry, ANameFindsWhatWasLastRegisteredUnderItAndNothingElse) {
  auto first = Sprite::FromTexture(Texture::White());
  auto second = Sprite::FromTexture(Texture::White());
  PictureRegistry::Register("Icons/LookupCustom", first);
  EXPECT_EQ(PictureRegistry::Get("Icons/LookupCustom"), first);
  PictureRegistry::Register("Icons/LookupCustom", second);
  const std::string text = "Icons/LookupCustom and more";
  // The view covers exactly the 18 characters of the name, with more text right behind and no
  // terminator, so the lookup must go by length and not read on to a null.
  EXPECT_EQ(PictureRegistry::Get(std::string_view(text).substr(0, 18)), second) << "the name as part of a longer text";
  EXPECT_TRUE(PictureRegistry::Has("Icons/LookupCustom"));
  // One character too many, one too few, no name at all, and a wrong case: a lookup by prefix or
  // without regard to case would find something here. Each must give null and register nothing,
  // since Has is asked after Get.
  for (const char* unknown : {"Icons/LookupCustomX", "Icons/LookupCusto", "", "icons/Plane_1"}) {
    EXPECT_EQ(PictureRegistry::Get(unknown), nullptr) << unknown;
    EXPECT_FALSE(PictureRegistry::Has(unknown)) << unknown;
  }
  // The same name in its proper case is found, so the miss above is due to the lower-case "i"
  // alone.
  EXPECT_NE(PictureRegistry::Get("Icons/Plane_1"), nullptr);
}

}  // namespace
}  // namespace platform
