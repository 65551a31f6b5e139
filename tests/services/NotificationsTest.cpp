/*
 * Plays a player leaving and returning to the game against a simulated device, and checks which
 * notifications that device holds. Reminders come from a JSON asset written by the test, are
 * scheduled on a departure and are cancelled on the return. Push messages take the other way in:
 * cloud messaging hands them on and they are posted as local notifications with no delay. The
 * order matters: the asset and SDK settings come first, then Preload(), then some game time for
 * the permission and channel, and only then focus events. The last test covers cloud storage,
 * which here answers with log lines only.
 */
#include "services/PushNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "persistence/SecureData.h"
#include "platform/sdk/SimLocalNotificationsSdk.h"
#include "services/CloudMessaging.h"
#include "services/CloudStorage.h"
#include "core/ZelkConfig.h"
#include "services/LocalNotifyData.h"
#include "tests/services/ServiceWorld.h"
#include "tests/support/LogCapture.h"

namespace services_test {
namespace {

using Zelk::Api::Notifications::CloudMessaging;
using Zelk::Api::Notifications::LocalNotifyData;
using Zelk::Api::Notifications::PushNotifications;

// Adds a temporary resources folder to ServiceWorld, so a test can supply its own reminder asset
// in place of the game's.
class NotificationsTest : public ServiceWorld {
 protected:
  // Designer data with the reminder asset `asset` (the rest of the game's data is not needed here).
  void WithAsset(const std::string& asset) {
    // The running test's name is part of the path, which keeps tests run in parallel processes out
    // of each other's folder.
    resources = std::filesystem::temp_directory_path() /
                ("skyvolt-notify-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(resources + "/LocalNotifyData");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // resources root moves there.
    std::ofstream(resources + "/LocalNotifyData/LocalNotifyData.json") << asset;
    platform::Resources::SetRoot(resources);
  }
  // The base goes first: it ends the engine and points the root back to the game's resources, and
  // only then is the folder deleted. A test that never called WithAsset() leaves the path empty
  // and nothing is removed.
  void TearDown() override {
    ServiceWorld::TearDown();
    if (!resources.empty()) std::filesystem::remove_all(resources);
  }
  // Usable only after Start(), which sets `host`.
  platform::SimLocalNotificationsSdk& Device() { return host->Get<platform::SimLocalNotificationsSdk>(); }

  std::string resources;
};

// Four entries of which three can be scheduled: a full one, one with no title and no contents, one
// with a title alone, and one that repeats daily.
constexpr const char* kReminders = R"({"data": [
  {"title": "Come back", "waitingTime": {"hours": 4}, "contents": ["Body A"]},
  {"title": "", "contents": []},
  {"title": "No body", "waitingTime": {"minutes": 30}},
  {"title": "Daily", "waitingTime": {"days": 1}, "repeatTime": {"days": 1}, "contents": ["Every day"]}
]})";

TEST_F(NotificationsTest, RemindersAreScheduledWhenTheAppLeavesAndAllCancelledWhenItReturns) {
  WithAsset(kReminders);
  // The data folder is asked for because the test also reads the notifications.json that the
  // device writes there.
  Start("{}", true);
  PushNotifications::Instance()->Preload();
  Seconds(0.5);  // the permission is answered and the channel registered

  engine->SendApplicationFocus(false);
  // Takes a copy of the list, so the checks below describe this one departure whatever the device
  // does later.
  std::vector<platform::SimLocalNotificationsSdk::Held> held = Device().held();
  ASSERT_EQ(held.size(), 3u) << "the entry with neither title nor contents is skipped";
  EXPECT_EQ(held[0].notification.title, "Come back");
  EXPECT_EQ(held[0].notification.text, "Body A");
  EXPECT_DOUBLE_EQ(held[0].notification.fireAfterSeconds, 4 * 3600);
  EXPECT_FALSE(held[0].notification.repeatSeconds) << "repeat zero fires once";
  EXPECT_EQ(held[1].notification.text, "") << "a title without contents goes with an empty body";
  EXPECT_EQ(held[2].notification.repeatSeconds, 86400.0);
  EXPECT_EQ(held[0].channel, "channel_id");

  // What the device holds is in the data folder for a person to read.
  std::ifstream file(dataDir + "/notifications.json");
  nlohmann::json doc = nlohmann::json::parse(file);
  ASSERT_EQ(doc["notifications"].size(), 3u);
  EXPECT_EQ(doc["notifications"][2]["title"], "Daily");
  EXPECT_EQ(doc["notifications"][2]["repeatSeconds"], 86400.0);

  engine->SendApplicationFocus(false);  // a repeated departure does not double the set
  engine->SendApplicationPause(true);   // nor does going on to the background
  EXPECT_EQ(Device().held().size(), 3u);

  // Focus and background are tracked apart: the app was both unfocused and paused, so regaining
  // focus alone is not a return. The reminders go only once the pause ends too.
  engine->SendApplicationFocus(true);
  EXPECT_EQ(Device().held().size(), 3u) << "still in the background";
  engine->SendApplicationPause(false);
  EXPECT_TRUE(Device().held().empty());
  EXPECT_TRUE(nlohmann::json::parse(std::ifstream(dataDir + "/notifications.json"))["notifications"].empty());

  engine->SendApplicationFocus(false);  // each departure schedules a fresh set
  EXPECT_EQ(Device().held().size(), 3u);
}

TEST_F(NotificationsTest, OpeningTheAppClearsRemindersAlreadyShown) {
  WithAsset(R"({"data": [{"title": "Soon", "waitingTime": {"seconds": 2}, "contents": ["x"]}]})");
  Start();
  PushNotifications::Instance()->Preload();
  Seconds(0.5);
  engine->SendApplicationFocus(false);
  // Three seconds away passes the two-second wait. A reminder that has been shown still counts as
  // held until the player comes back.
  Seconds(3);
  ASSERT_EQ(Device().held().size(), 1u);
  EXPECT_TRUE(Device().held()[0].shown);
  engine->SendApplicationFocus(true);
  EXPECT_TRUE(Device().held().empty());
}

TEST_F(NotificationsTest, StartingTheGameClearsWhatTheLastVisitLeftOnTheDevice) {
  WithAsset(kReminders);
  Start("{}", true);
  // Written after Start(), because Start() empties the data folder, and before Preload(), which is
  // the step that clears old notifications.
  std::ofstream(dataDir + "/notifications.json") << R"({"notifications": [
    {"id": 4, "channel": "channel_id", "title": "Old", "text": "x", "fireAt": "2030-01-01T10:00:00+0000",
     "fireAfterSeconds": 60, "shown": true}]})";
  ASSERT_EQ(Device().held().size(), 1u) << "the device still holds it";
  PushNotifications::Instance()->Preload();
  Seconds(0.5);
  EXPECT_TRUE(Device().held().empty());
  engine->SendApplicationFocus(false);
  EXPECT_EQ(Device().held().size(), 3u);
  // The old entry with id 4 has been cancelled by now, yet its number is not used again: the first
  // new reminder gets 5.
  EXPECT_EQ(Device().held()[0].id, 5) << "identifiers go on from the ones the device held";
}

TEST_F(NotificationsTest, ARefusedPermissionStillFinishesTheSetUpButNothingIsShown) {
  WithAsset(kReminders);
  testing_support::ScopedLogCapture log;
  Start(R"({"notifications": {"permission": {"fail": "always"}, "init": {"fail": "always"}}})");
  PushNotifications::Instance()->Preload();
  Seconds(0.5);
  EXPECT_TRUE(log.Contains("[Notifications] The notification centre failed to initialize"));
  engine->SendApplicationFocus(false);
  EXPECT_TRUE(Device().held().empty());
}

TEST_F(NotificationsTest, ABrokenOrMissingReminderAssetIsOneLineAndNoReminders) {
  // Each row yields exactly one error line. A bad entry costs only itself: in the fourth row
  // data[0] is refused for its numeric title while "Kept" is still scheduled. The negative hours
  // in the fifth row refuse its only entry, leaving none.
  struct Case {
    const char* asset;  // nullptr: no asset at all
    const char* line;
    std::size_t scheduled;
  } cases[] = {
      {nullptr, "File not found at Resources/LocalNotifyData/LocalNotifyData", 0},
      {"{\"data\": [", "malformed JSON", 0},
      {R"({"data": 5})", "expected an object with a list \"data\"", 0},
      {R"({"data": [{"title": 3}, {"title": "Kept", "contents": ["b"]}]})", "data[0]: title: expected a text", 1},
      {R"({"data": [{"title": "T", "waitingTime": {"hours": -1}}]})", "waitingTime.hours", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    if (c.asset) WithAsset(c.asset);
    else platform::Resources::SetRoot(std::filesystem::temp_directory_path() / "skyvolt-notify-nothing");
    // A new capture for each row, made before Start(), so the count of one error covers that row
    // alone.
    testing_support::ScopedLogCapture log;
    Start();
    PushNotifications::Instance()->Preload();
    Seconds(0.5);
    engine->SendApplicationFocus(false);
    engine->SendApplicationFocus(true);
    engine->SendApplicationFocus(false);  // read once: the second departure adds no line
    EXPECT_EQ(Device().held().size(), c.scheduled);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find(c.line), std::string::npos) << log.errors()[0];
    // Ends this row's engine before the next Start(). Assigning a new engine over the old one
    // would build the second while the first still existed.
    engine.reset();
  }
}

TEST_F(NotificationsTest, APushMessageBecomesALocalNotificationAtOnceAndTheTokenIsKept) {
  WithAsset(R"({"data": []})");
  // The messages are due at 2 and 3 seconds. The checks fall 1.5, 2.5, 2.7 and 3.7 seconds after
  // Preload(), so they see none, the first, the first as shown, and then both.
  Start(R"({"push": {"messages": [
      {"at": 2, "from": "news", "title": "Double cash", "body": "This weekend only"},
      {"at": 3, "from": "data-only"}]}})");
  PushNotifications::Instance()->Preload();
  CloudMessaging::Instance()->Preload();
  Seconds(1.5);
  EXPECT_EQ(Zelk::Core::Data::SecureData::GetString("FCMToken", ""), "sim-registration-token-0001");
  EXPECT_TRUE(Device().held().empty());
  Seconds(1);
  std::vector<platform::SimLocalNotificationsSdk::Held> held = Device().held();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0].notification.title, "Double cash");
  EXPECT_EQ(held[0].notification.text, "This weekend only");
  EXPECT_DOUBLE_EQ(held[0].notification.fireAfterSeconds, 0);
  EXPECT_FALSE(held[0].notification.repeatSeconds);
  Seconds(0.2);
  EXPECT_TRUE(Device().held()[0].shown);
  Seconds(1);
  // A data-only message has no title, and its one body is empty: the entry is not empty, so it is
  // posted (as the service does), with nothing to read.
  EXPECT_EQ(Device().held().size(), 2u);
}

TEST_F(NotificationsTest, PushMessagesWaitForTheAnalyticsLibrary) {
  WithAsset(R"({"data": []})");
  Start(R"({"analytics": {"dependencyCheck": {"fail": "always"}},
            "push": {"messages": [{"at": 0.5, "title": "Hi", "body": "there"}]}})");
  PushNotifications::Instance()->Preload();
  CloudMessaging::Instance()->Preload();
  // Well past the message's 0.5 seconds, so an empty device means the message was held back and
  // not merely late. The token is not stored either.
  Seconds(3);
  EXPECT_TRUE(Device().held().empty());
  EXPECT_FALSE(Zelk::Core::Data::SecureData::HasKey("FCMToken"));
}

TEST_F(NotificationsTest, CloudStorageAnswersEveryRequestWithALogLineOnly) {
  Start();
  testing_support::ScopedLogCapture log;
  // This flag is global, so it is put back below before the checks and does not carry over into
  // other tests.
  Zelk::ZelkConfig::LogEnable = true;
  bool ran = false;
  Zelk::CloudStorage::Download("levels/extra.json", [&](const std::string&) { ran = true; });
  Zelk::CloudStorage::Download("pictures/a.png", 1024, [&](const std::vector<uint8_t>&) { ran = true; });
  Zelk::CloudStorage::Download("levels/extra.json", std::string("/tmp/never"));
  // Unlike the three downloads, this logs nothing: the callback is kept waiting, which is why
  // three lines and one waiting entry are expected.
  Zelk::CloudStorage::CallOnAvailable([&] { ran = true; });
  Seconds(1);
  Zelk::ZelkConfig::LogEnable = false;
  EXPECT_FALSE(ran);
  int lines = 0;
  // The comparison adds 1 for a line that matches in full, so other log lines do not disturb the
  // count.
  for (const std::string& l : log.lines()) lines += l == "[CloudStorage] Turn on `Use Cloud Storage` in `ApiSettings` first";
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(Zelk::CloudStorage::Instance()->Waiting(), 1u);
  EXPECT_FALSE(std::filesystem::exists("/tmp/never"));
}

}  // namespace
}  // namespace services_test
