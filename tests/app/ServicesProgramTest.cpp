// The program with its service back-ends: what a developer sees in the data folder while playing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// A status of -1 stands for a program that could not be started or did not exit normally.
struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the program to its end and returns both streams merged, so the log lines the tests count
// are found whichever stream carried them.
RunResult Skyvolt(const std::string& args) {
  std::string command = std::string(SKYVOLT_EXE) + " " + args + " 2>&1";
  RunResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) r.output.append(buffer.data(), n);
  int status = pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// Gives each test an empty data folder of its own. The tests put service files there, run the
// program on it, and then judge by the output or by the analytics file left behind.
class ServicesProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together make the path unique, even when tests run side
    // by side in several processes.
    dir = (std::filesystem::temp_directory_path() /
           ("skyvolt-services-app-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
              .string();
    // Process ids come round again, and lines left in an old analytics file would be counted as
    // this run's.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Every line of analytics.jsonl, each of which must be valid JSON.
  std::vector<nlohmann::json> Analytics() {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
      // The last argument turns exceptions off: a bad line comes back as a discarded value, so the
      // next check can show the line itself.
      nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
      EXPECT_FALSE(j.is_discarded()) << line;
      lines.push_back(j);
    }
    return lines;
  }
  // The search moves on by one character after each hit, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  std::string dir;
};

TEST_F(ServicesProgram, AHeadlessRunReportsTheLevelStartAndThePlaneAsJsonLines) {
  RunResult r = Skyvolt("--headless --start --frames 600 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<nlohmann::json> lines = Analytics();
  bool start = false, skin = false;
  for (const nlohmann::json& l : lines) {
    ASSERT_TRUE(l.contains("backend") && l.contains("time") && l.contains("frame")) << l.dump();
    // value falls back to an empty string when a line has no such field, so lines of other kinds
    // simply do not match. The flag stays set once a line has matched.
    start |= l.value("event", "") == "zelk_start_level";
    // Both fields must match on the same line: the property skin_own with the value plane_0.
    skin |= l.value("userProperty", "") == "skin_own" && l.value("value", "") == "plane_0";
  }
  EXPECT_TRUE(start) << r.output;
  EXPECT_TRUE(skin) << r.output;
}

TEST_F(ServicesProgram, ARemoteValueInTheDataFolderArrivesAndAnUnknownKeyIsNamedOnce) {
  // The second key is misspelt on purpose. The stream is a temporary that closes at the end of the
  // statement, so the file is complete before the program starts.
  std::ofstream(dir + "/remote-config.json") << R"({"level_show_inter": 5, "levl_show_inter": 2})";
  RunResult r = Skyvolt("--headless --frames 120 --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("level_show_inter=5"), std::string::npos) << r.output;
  // The quotes are part of the searched text, so only the warning about the misspelt key counts,
  // and a repeat of it would make this 2.
  EXPECT_EQ(Count(r.output, "\"levl_show_inter\" is not one the game reads"), 1) << r.output;
}

TEST_F(ServicesProgram, AFailingAnalyticsCheckIsNamedOnceAndNothingReachesAnalytics) {
  const std::string settings = dir + "/sdk.json";
  // The check is set to answer after a short delay and to fail every time, and 600 frames leave
  // room for a repeated message to show up.
  std::ofstream(settings) << R"({"analytics": {"dependencyCheck": {"delay": 0.2, "fail": "always"}}})";
  RunResult r = Skyvolt("--headless --start --frames 600 --sdk-config " + settings + " --data-dir " + dir);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Count(r.output, "Could not resolve all Firebase dependencies"), 1) << r.output;
  // The same run without the failure reports the level start and the plane (the test above).
  int analytics = 0;
  // Counts only lines from the analytics back-end; other back-ends may still write to the same
  // file.
  for (const nlohmann::json& l : Analytics()) analytics += l.value("backend", "") == "analytics";
  EXPECT_EQ(analytics, 0);
}

TEST_F(ServicesProgram, BadServiceFilesAreOneLineEachAndTheGameRuns) {
  // Cut off after the colon, so this file fails as JSON, while the settings file below parses but
  // holds a word as the message's time.
  std::ofstream(dir + "/remote-config.json") << "{ \"level_show_inter\": ";
  const std::string settings = dir + "/sdk.json";
  std::ofstream(settings) << R"({"push": {"messages": [{"at": "soon"}]}})";
  // The remote values file is named by flag and also lies in the data folder, yet its fault must
  // be reported just once.
  RunResult r = Skyvolt("--headless --frames 120 --sdk-config " + settings + " --data-dir " + dir +
                  " --remote-config " + dir + "/remote-config.json");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Count(r.output, "remote-config.json: not valid JSON"), 1) << r.output;
  // The message gives the path to the bad field, with entries counted from 0, so a developer can
  // find it in a longer list.
  EXPECT_EQ(Count(r.output, "push.messages[0].at"), 1) << r.output;
}

TEST_F(ServicesProgram, TheNotificationsCommandPrintsWhatTheDeviceHolds) {
  // A folder with no notifications file is a normal state: the command says so and succeeds.
  RunResult none = Skyvolt("notifications --data-dir " + dir);
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.output.find("No notifications are scheduled"), std::string::npos) << none.output;

  // The later notification comes first in the file, so the expected output shows that the list is
  // ordered by time. The second entry has no repeatSeconds, which is printed as "once".
  std::ofstream(dir + "/notifications.json") << R"({"notifications": [
    {"id": 2, "channel": "channel_id", "title": "Later", "text": "b", "fireAt": "2030-01-02T10:00:00+0000",
     "fireAfterSeconds": 86400, "repeatSeconds": 86400, "shown": false},
    {"id": 1, "channel": "channel_id", "title": "Soon", "text": "a", "fireAt": "2030-01-01T10:00:00+0000",
     "fireAfterSeconds": 60, "shown": true}]})";
  RunResult r = Skyvolt("notifications --data-dir " + dir);
  EXPECT_EQ(r.status, 0);
  // The whole output is compared, so an extra log line would fail the test too. "shown" is added
  // only for the entry already shown, and the other gives its repeat as 86400 s.
  EXPECT_EQ(r.output,
            "2030-01-01T10:00:00+0000  Soon | a (once, shown)\n"
            "2030-01-02T10:00:00+0000  Later | b (every 86400 s)\n");

  // Valid JSON of the wrong shape: an array where an object with a "notifications" list is
  // expected. Unlike a missing file, this is an error.
  std::ofstream(dir + "/notifications.json") << "[]";
  RunResult bad = Skyvolt("notifications --data-dir " + dir);
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("not a list of scheduled notifications"), std::string::npos) << bad.output;
}

}  // namespace
