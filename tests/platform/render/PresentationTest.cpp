/*
 * Runs the whole presentation layer without a window or sound device and reads back what the null
 * back ends recorded. InstallPresentation adds renderer, interface and audio to an engine; one
 * stepped frame then turns scene objects into draw items grouped in passes, and sounds played
 * leave their clip names in a list. The screenshot tests cover the failing side, where the call
 * must return false and log an error.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundSynth.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/PictureRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"
#include "tests/support/LogCapture.h"

using namespace platform;

namespace {

TEST(Presentation, HeadlessInstallsTheNullBackEndsOnceAndDrawsTheUiOverTheWorld) {
  Engine engine;
  engine.AddSystem<InputSystem>().SetScreenSize(540, 960);
  PresentationOptions options;
  options.matchWidthOrHeight = 1;
  Presentation p = InstallPresentation(engine, nullptr, options);
  ASSERT_NE(p.renderer, nullptr);
  ASSERT_NE(p.ui, nullptr);
  ASSERT_NE(p.audio, nullptr);
  EXPECT_STREQ(p.renderer->backend().name(), "null");
  EXPECT_NE(p.audio->nullBackend(), nullptr);
  EXPECT_FLOAT_EQ(p.ui->matchWidthOrHeight, 1);
  // Installing again must hand back the systems already there; a second renderer or audio system
  // would split the state.
  Presentation again = InstallPresentation(engine, nullptr, options);
  EXPECT_EQ(again.renderer, p.renderer);
  EXPECT_EQ(again.audio, p.audio);

  auto* cam = GameObject::Create("Main Camera");
  cam->AddComponent<Camera>();
  auto* sprite = GameObject::Create("Icon");
  auto& sr = sprite->AddComponent<SpriteRenderer>();
  sr.sprite = std::make_shared<Sprite>(*PictureRegistry::Get("Icons/Cash"));   // a copy: the registry is shared
  sr.sprite->pixelsPerUnit = 64;   // 128 pixels -> 2 metres
  sprite->transform().SetPosition({0, 0, 5});
  auto* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject::Create("Panel", &canvas->transform())->AddComponent<Image>();
  engine.StepFrames(1);

  // The cast relies on the back end being the null one, as its name showed above.
  const auto& frame = static_cast<NullRenderBackend&>(p.renderer->backend()).lastFrame();
  ASSERT_EQ(frame.passes.size(), 2u);   // the world, then the interface
  ASSERT_EQ(frame.passes[0].items.size(), 1u);
  const DrawItem& s = frame.passes[0].items[0];
  EXPECT_EQ(s.kind, DrawKind::Sprite);
  // The first two columns of the model matrix are the sprite's axes, so their lengths are its
  // width and height: 128 / 64 = 2.
  EXPECT_NEAR(glm::length(glm::vec3(s.model[0])), 2, 1e-4);
  EXPECT_NEAR(glm::length(glm::vec3(s.model[1])), 2, 1e-4);
  ASSERT_EQ(frame.passes[1].items.size(), 1u);
  EXPECT_EQ(frame.passes[1].items[0].kind, DrawKind::UiImage);
  // Without a depth test the panel cannot be hidden by the world drawn before it.
  EXPECT_FALSE(frame.passes[1].items[0].depthTest);

  // The sounds are ready for the sound player, and what it plays is on record.
  auto& source = GameObject::Create("SFX")->AddComponent<AudioSource>();
  source.clip = SoundSynth::Get("bgMusic");
  source.loop = true;
  source.Play();
  source.PlayOneShot(SoundSynth::Get("buttonClickAudio"));
  // No frame is stepped after the two calls, so both clips must be recorded at the call itself, in
  // order.
  EXPECT_EQ(p.audio->nullBackend()->playedClips(), (std::vector<std::string>{"bgMusic", "buttonClickAudio"}));

  // Capture starts only here, so the error found below comes from the screenshot and not from the
  // set-up.
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(SaveScreenshot(engine, "/tmp/skyvolt-headless.png"));
  EXPECT_FALSE(log.errors().empty());
}

// Nothing is installed on this engine, so the call has to notice the absent renderer itself,
// before using it.
TEST(Presentation, ScreenshotWithoutARendererIsAnError) {
  Engine engine;
  testing_support::ScopedLogCapture log;
  EXPECT_FALSE(SaveScreenshot(engine, "/tmp/skyvolt-none.png"));
  EXPECT_TRUE(log.Contains("no renderer"));
}

}  // namespace
