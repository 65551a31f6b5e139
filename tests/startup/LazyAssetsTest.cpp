// Start-up looks names up (the data check, the templates) without paying for what they name:
// pictures are painted the first time their pixels are needed and sounds rendered the first time
// each is asked for, once.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/SoundSynth.h"
#include "platform/render/PictureRegistry.h"

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(LazyAssets, LookingAPictureUpPaintsNothingAndDrawingItPaintsItOnce) {
  const std::string name = "Icons/Drone_5";
  EXPECT_TRUE(platform::PictureRegistry::Has(name));
  EXPECT_TRUE(Listed(platform::PictureRegistry::Names(), name));
  EXPECT_FALSE(platform::PictureRegistry::IsPainted(name));

  auto first = platform::PictureRegistry::Get(name);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->texture, nullptr);
  EXPECT_EQ(first->name, name);
  EXPECT_EQ(first->texture->width(), 128);
  EXPECT_FALSE(platform::PictureRegistry::IsPainted(name)) << "a sprite handed out is not yet drawn";
  EXPECT_FALSE(first->texture->pixels().empty());  // what a renderer reads to upload it
  EXPECT_TRUE(platform::PictureRegistry::IsPainted(name));
  EXPECT_EQ(platform::PictureRegistry::Get(name), first);

  EXPECT_FALSE(platform::PictureRegistry::Has("Icons/NoSuchPicture"));
  EXPECT_EQ(platform::PictureRegistry::Get("Icons/NoSuchPicture"), nullptr);
}

TEST(LazyAssets, ARegisteredPictureReplacesTheBuiltInOneBeforeItIsEverPainted) {
  auto mine = platform::Sprite::FromTexture(platform::Texture::White());
  platform::PictureRegistry::Register("Icons/Drone_4", mine);
  EXPECT_EQ(platform::PictureRegistry::Get("Icons/Drone_4"), mine);
}

TEST(LazyAssets, ListingTheSoundsRendersNoneAndEachIsRenderedOnFirstUse) {
  const std::string name = "leaderboardSpinAudio";
  EXPECT_TRUE(Listed(platform::SoundSynth::Names(), name));
  EXPECT_FALSE(platform::SoundSynth::IsRendered(name));
  auto clip = platform::SoundSynth::Get(name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, name);
  EXPECT_EQ(clip->samples.size(), static_cast<size_t>(0.2f * 44100));
  EXPECT_TRUE(platform::SoundSynth::IsRendered(name));
  EXPECT_EQ(platform::SoundSynth::Get(name), clip);
  EXPECT_FALSE(platform::SoundSynth::IsRendered("gateDownAudio"));  // the others wait for their turn
}

}  // namespace
