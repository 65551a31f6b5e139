// A headless engine with the simulated SDKs installed (settings from JSON text, records in memory or
// in a temporary data folder), an empty in-memory save, and the scheduler. Tests step frames and read
// what the SDKs recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Excutor.h"
#include "persistence/PersistenceSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/SdkHost.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/Prefs.h"

namespace services_test {

class ServiceWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Install(std::make_unique<platform::MemoryStore>());
    Zelk::Core::Data::PersistenceSettings::Reset();
    platform::Resources::SetRoot(SKYVOLT_SOURCE_DIR "/resources");
  }
  void TearDown() override {
    engine.reset();
    platform::Prefs::Install(nullptr);
    platform::Resources::SetRoot(SKYVOLT_SOURCE_DIR "/resources");
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  // Makes the engine with the SDK host. `settings` is the SDK settings file's text; `withFolder`
  // gives the SDKs a data folder (a fresh temporary one) so their files are written.
  void Start(const std::string& settings = "{}", bool withFolder = false) {
    engine = std::make_unique<platform::Engine>();
    if (withFolder) {
      dataDir = (std::filesystem::temp_directory_path() /
                 ("skyvolt-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
      std::filesystem::remove_all(dataDir);
      std::filesystem::create_directories(dataDir);
    }
    host = &platform::SdkHost::Install(*engine, platform::SdkSettings(nlohmann::json::parse(settings), "test-sdk.json"),
                                       dataDir);
    Zelk::Excutor::Instance();
  }

  void Frames(int n) { engine->StepFrames(n); }
  // Steps whole frames until `seconds` more of game time have passed.
  void Seconds(double seconds) {
    const double until = platform::Time::timeAsDouble() + seconds;
    while (platform::Time::timeAsDouble() < until - 1e-9) engine->StepFrames(1);
  }

  // The lines of analytics.jsonl so far, optionally of one back-end only.
  std::vector<nlohmann::json> Record(const std::string& backend = "") {
    std::vector<nlohmann::json> out;
    for (nlohmann::json& line : host->Record("analytics.jsonl").entries())
      if (backend.empty() || line.value("backend", "") == backend) out.push_back(std::move(line));
    return out;
  }
  // Event names (or "property:name=value") of one back-end, in order.
  std::vector<std::string> Names(const std::string& backend) {
    std::vector<std::string> out;
    for (const nlohmann::json& line : Record(backend)) {
      if (line.contains("event")) out.push_back(line["event"].get<std::string>());
      else if (line.contains("userProperty"))
        out.push_back("property:" + line["userProperty"].get<std::string>() + "=" + line["value"].get<std::string>());
      else if (line.contains("adRevenue")) out.push_back("adRevenue");
    }
    return out;
  }
  // The first line of `backend` whose event is `name`; null when none.
  nlohmann::json Event(const std::string& backend, const std::string& name) {
    for (nlohmann::json& line : Record(backend))
      if (line.value("event", "") == name) return line;
    return nullptr;
  }
  // An analytics line's parameter as {type: value}; null when absent.
  static nlohmann::json Param(const nlohmann::json& line, const std::string& name) {
    for (const nlohmann::json& p : line["params"])
      if (p["name"] == name) {
        nlohmann::json v = p;
        v.erase("name");
        return v;
      }
    return nullptr;
  }

  std::unique_ptr<platform::Engine> engine;
  platform::SdkHost* host = nullptr;
  std::string dataDir;
};

}  // namespace services_test
