// The program's own pictures of a run: `skyvolt --level N --start --frames K --screenshot FILE` in
// SDL's offscreen window, for levels 1, 10 and 20 with a plane of another era each (given to the
// save first with `skyvolt save set`). The start-up screens play out first, then K frames of the
// run, every frame 1/60 s of game time, so the picture is the same moment on any machine, in a
// sanitized build as in an optimised one. K is the middle frame of the first hit flash on the board
// ahead of the plane. The pictures are kept in the build folder (shot-level-N.png) and checked for
// the era's sky at the top, its road under the plane with the plane's shadow on it, its ground and
// props beside the road, and the flashed board. The player is a returning one, so the app-open ad
// (shown at a first launch only) does not cover the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "gameplay/HitFlash.h"
#include "gameplay/RoadScenery.h"

using Brinehold::Skyvolt::RoadScenery;
namespace fs = std::filesystem;

namespace {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

class Shot {
 public:
  explicit Shot(const std::string& path) {
    unsigned char* data = stbi_load(path.c_str(), &width, &height, nullptr, 3);
    if (data) pixels.assign(data, data + size_t(width) * height * 3);
    stbi_image_free(data);
  }
  // Top-left origin, as the picture is stored.
  Rgb At(int x, int y) const {
    const size_t i = (size_t(y) * width + x) * 3;
    return {pixels[i] / 255.0f, pixels[i + 1] / 255.0f, pixels[i + 2] / 255.0f};
  }
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
};

// `c` is `base` lit by a white light of some strength in [lo, hi] (the colour's proportions kept).
bool LitFrom(const Rgb& c, const platform::Color& base, float lo, float hi, float tolerance = 0.05f) {
  const float k = (c.r + c.g + c.b) / std::max(base.r + base.g + base.b, 1e-3f);
  if (k < lo || k > hi) return false;
  return std::abs(c.r - base.r * k) < tolerance && std::abs(c.g - base.g * k) < tolerance &&
         std::abs(c.b - base.b * k) < tolerance;
}

bool InSkyGradient(const Rgb& c, const RoadScenery::EraLook& look) {
  const float m = 0.03f;
  auto within = [m](float v, float a, float b) { return v >= std::min(a, b) - m && v <= std::max(a, b) + m; };
  return within(c.r, look.skyTop.r, look.skyHorizon.r) && within(c.g, look.skyTop.g, look.skyHorizon.g) &&
         within(c.b, look.skyTop.b, look.skyHorizon.b);
}

int RunProgram(const std::string& args) {
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(SKYVOLT_EXE) + " " +
                              args + " > /dev/null 2>&1";
  return std::system(command.c_str());
}

// The program's picture of frame `frames` of a run of `level` with plane model `planeLevel`, taken
// on a save of its own in `name` (a folder of the build); empty when the program failed.
std::string TakeShot(const std::string& name, int level, int planeLevel, int frames) {
  const fs::path folder = fs::path(SKYVOLT_BINARY_DIR) / (name + "-data");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string data = " --data-dir " + folder.string();
  if (RunProgram("save set PlaneLevel int " + std::to_string(planeLevel) + data) != 0) return {};
  if (RunProgram("save set FirstSession bool false" + data) != 0) return {};
  const std::string png = (fs::path(SKYVOLT_BINARY_DIR) / (name + ".png")).string();
  fs::remove(png);
  const int status = RunProgram("--level " + std::to_string(level) + " --start --frames " + std::to_string(frames) +
                                " --screenshot " + png + " --network online" + data);
  return status == 0 ? png : std::string();
}

// The positive boards' green and the hit flash's pull towards white (the defaults of HitFlash).
const platform::Color kBoardGreen = platform::Color::Hex(0x2ecc71);
platform::Color Flashed(const platform::Color& c) {
  const Brinehold::Skyvolt::HitFlash flash;
  return platform::Color::Lerp(c, flash.flashColor, flash.strength);
}
// The start-up screens' night-blue backdrop, which the loading screen and the scene cover share.
const platform::Color kStartupBackdrop(0.06f, 0.09f, 0.18f);

struct Moment {
  int level;
  int planeLevel;  // the plane model flown (era = planeLevel / 4)
  int frames;      // frames of the run: the middle one of the 5 frames of the first hit flash on the board ahead
};

void PrintTo(const Moment& m, std::ostream* out) {
  *out << "level " << m.level << ", plane " << m.planeLevel << ", frame " << m.frames;
}

class WindowShots : public ::testing::TestWithParam<Moment> {};

TEST_P(WindowShots, TheProgramsPictureOfTheRunShowsTheErasWorldAndAHit) {
  const Moment m = GetParam();
  const std::string png = TakeShot("shot-level-" + std::to_string(m.level), m.level, m.planeLevel, m.frames);
  ASSERT_FALSE(png.empty()) << "the program failed";
  const Shot shot(png);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);

  const RoadScenery::EraLook& look = RoadScenery::Look(m.planeLevel / 4);
  auto share = [&](int x0, int x1, int y0, int y1, auto&& is) {
    int n = 0, yes = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2, ++n) yes += is(shot.At(x, y));
    return double(yes) / std::max(n, 1);
  };

  // Not the start-up screens: the loading screen, or the cover still fading over the run.
  ASSERT_LT(share(0, 540, 0, 960, [&](const Rgb& c) { return LitFrom(c, kStartupBackdrop, 0.3f, 1.2f, 0.03f); }), 0.3)
      << "the picture is of the start-up screens or their cover, not of the run";
  // The sky, between the interface's bars at the top.
  EXPECT_GT(share(0, 540, 0, 240, [&](const Rgb& c) { return InSkyGradient(c, look); }), 0.05)
      << "no sky of the era at the top";
  // The road below the plane (above the banner at the bottom), lit.
  EXPECT_GT(share(120, 420, 730, 860, [&](const Rgb& c) { return LitFrom(c, look.road, 0.8f, 1.6f); }), 0.5)
      << "the road of the era is not under the plane";
  // The plane's shadow: the road's colour, darker than the lit road, just behind the plane.
  double lit = 0;
  int litCount = 0;
  for (int y = 780; y < 860; y += 4)
    for (int x = 120; x < 420; x += 4)
      if (const Rgb c = shot.At(x, y); LitFrom(c, look.road, 0.8f, 1.6f)) {
        lit += (c.r + c.g + c.b) / (look.road.r + look.road.g + look.road.b);
        ++litCount;
      }
  const float roadLight = float(lit / std::max(litCount, 1));
  EXPECT_GT(share(200, 340, 640, 780, [&](const Rgb& c) { return LitFrom(c, look.road, 0.3f, 0.85f * roadLight); }),
            0.05)
      << "no shadow on the road under the plane";
  // Beside the road: the era's ground, and props standing on it (neither ground nor sky nor road).
  auto side = [&](auto&& is) { return (share(0, 40, 240, 480, is) + share(500, 540, 240, 480, is)) / 2; };
  EXPECT_GT(side([&](const Rgb& c) { return LitFrom(c, look.ground, 0.8f, 1.6f); }), 0.05) << "no ground beside the road";
  EXPECT_GT(side([&](const Rgb& c) {
              return !LitFrom(c, look.ground, 0.5f, 1.6f, 0.08f) && !InSkyGradient(c, look) &&
                     !LitFrom(c, look.road, 0.5f, 1.6f, 0.08f);
            }),
            0.03)
      << "nothing stands beside the road";
  // The hit: the board ahead of the plane, its green pulled towards white. Unflashed, under 3 % of
  // this window has that colour (pale sky and haze); a flashed board covers 7 % or more.
  const platform::Color flashed = Flashed(kBoardGreen);
  EXPECT_GT(share(150, 390, 150, 450, [&](const Rgb& c) { return LitFrom(c, flashed, 0.8f, 1.2f); }), 0.05)
      << "the board ahead of the plane does not show the hit's flash (if the road or the plane's fire changed, "
         "the first hit may come at another frame)";
}

// Level 1 with the first model (primitive era), level 10 with a middle-era plane, level 20 with a
// future one.
INSTANTIATE_TEST_SUITE_P(Levels, WindowShots,
                         ::testing::Values(Moment{1, 0, 110}, Moment{10, 5, 109}, Moment{20, 13, 60}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The same command twice gives the same picture, to the pixel: no step of the start-up or of the run
// depends on how fast the frames were drawn.
TEST(WindowShot, IsTheSameMomentEveryTime) {
  const std::string first = TakeShot("shot-again-1", 1, 0, 30);
  const std::string second = TakeShot("shot-again-2", 1, 0, 30);
  ASSERT_FALSE(first.empty() || second.empty()) << "the program failed";
  const Shot a(first), b(second);
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  ASSERT_FALSE(a.pixels.empty());
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  EXPECT_EQ(differing, 0u) << "the two pictures of frame 30 of the same run differ";
}

}  // namespace
