// The consent screen of the first scene and the process-wide loading mask.
#include <gtest/gtest.h>

#include "ads/consent/GDPR.h"
#include "platform/engine/Transform.h"
#include "tests/ads/AdsWorld.h"
#include "tests/support/LogCapture.h"

namespace ads_test {
namespace {

using Zelk::Api::Ads::GDPR;
using Zelk::LoadingMask;

// Runs the consent component in a world where Start has laid out settings, storage and remote
// values; each test calls Start itself, after its own changes to `remote`.
class ConsentScreenTest : public AdsWorld {};

TEST_F(ConsentScreenTest, AFirstLaunchStoresConsentAndLoadsTheNextSceneAboutAThirdOfASecondLaterWithoutThePopup) {
  Start();
  bool nextLoaded = false;
  engine.RegisterScene(0, "Consent", [](platform::Scene&) {});
  engine.RegisterScene(1, "Loading", [&](platform::Scene&) { nextLoaded = true; });
  engine.LoadSceneImmediate(0);
  platform::GameObject* popup = platform::GameObject::Create("Popup");
  platform::GameObject* loading = platform::GameObject::Create("NextPreload");
  loading->SetActive(false);
  platform::GameObject* screen = platform::GameObject::Create("GDPR");
  // Kept inactive until popUp and nextPreload are set, so what the component does on activation
  // already finds them.
  screen->SetActive(false);
  auto& gdpr = screen->AddComponent<GDPR>();
  gdpr.popUp = popup;
  gdpr.nextPreload = loading;
  screen->SetActive(true);
  // No frame has run since activation, so the stored consent and the hidden popup come from
  // activation itself.
  EXPECT_TRUE(GDPR::IsFirstInstall());
  EXPECT_EQ(platform::Prefs::Store().GetInt("GDPR", -1), 1);
  EXPECT_FALSE(popup->activeSelf());
  // 0.25 s lies between the two waits, 0.2 s and 0.3 s; the further 0.12 s makes 0.37 s, past
  // both.
  engine.Advance(0.25f);
  EXPECT_TRUE(loading->activeSelf()) << "the loading screen is switched on after 0.2 s";
  EXPECT_FALSE(nextLoaded);
  engine.Advance(0.12f);
  EXPECT_TRUE(nextLoaded) << "and the next scene follows 0.1 s later";
}

TEST_F(ConsentScreenTest, TheRemoteLogAndTestSwitchesReachBothAdSettings) {
  // Must precede Start, which writes `remote` to the file that the simulated remote configuration
  // reads.
  remote["ad_log_enable"] = true;
  remote["ad_test_enable"] = true;
  Start();
  platform::GameObject::Create("GDPR")->AddComponent<GDPR>();
  Run(3);
  EXPECT_TRUE(admob->EnableLog);
  EXPECT_TRUE(max->EnableLog);
  EXPECT_TRUE(admob->UseTestAd);
  EXPECT_TRUE(max->UseTestAd);
  // UseTestAd is true on both by now, yet only the first network's getter answers with another
  // identifier.
  EXPECT_NE(admob->InterstitialID(), "skyvolt/admob/android/interstitial") << "the public test identifiers";
  EXPECT_EQ(max->InterstitialID(), max->interstitialID_iOS) << "the second network never switches";
}

class LoadingMaskTest : public AdsWorld {};

TEST_F(LoadingMaskTest, OneMaskPerProcessThatSpinsWhileShownAndAMissingTemplateIsOneLine) {
  Start();
  LoadingMask* mask = LoadingMask::Instance();
  ASSERT_NE(mask, nullptr);
  // A handle, not a pointer, so that it can be tested after its object is gone.
  platform::Handle<platform::GameObject> second =
      platform::Object::Instantiate(*platform::Templates::Load(LoadingMask::kResourcePath));
  engine.StepFrames(1);
  EXPECT_EQ(LoadingMask::Instance(), mask);
  EXPECT_FALSE(second) << "the second one removed itself";

  mask->Show("NO INTERNET..");
  EXPECT_EQ(mask->contentText->text, "NO INTERNET..");
  const float before = mask->loadingIcon->transform().localEulerAngles().z;
  engine.StepFrames(3);
  float turned = mask->loadingIcon->transform().localEulerAngles().z - before;
  // Angles wrap at 360: from 0, three frames of -8 may read as 336, and 336 - 360 gives -24.
  if (turned > 180) turned -= 360;
  EXPECT_NEAR(turned, -24, 0.01) << "-8 degrees a frame";
  mask->Hide();
  EXPECT_FALSE(mask->IsShowing());

  // With the live mask destroyed and the template unregistered, Instance has nothing to return or
  // build from.
  platform::Object::Destroy(&mask->gameObject());
  engine.StepFrames(1);
  platform::Templates::Unregister(LoadingMask::kResourcePath);
  testing_support::ScopedLogCapture log;
  EXPECT_EQ(LoadingMask::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("Find not found at Resources/LoadingMask/LoadingMask"));
}

}  // namespace
}  // namespace ads_test
