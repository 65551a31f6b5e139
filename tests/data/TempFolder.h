// A folder of its own under the system's temp folder for one test, removed when it goes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace data_tests {

// The process id and test name in the path keep test processes running side by side apart. Two
// objects alive in one test would share a folder, so use one at a time. Copying is disabled
// because a copy's destructor would delete the folder under the original.
class TempFolder {
 public:
  TempFolder() {
    // This is null outside a running test, so create the object inside one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("skyvolt_data_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read back
    // straight after.
    std::ofstream(file, std::ios::binary) << text;
  }
  void WriteJson(const std::string& relative, const nlohmann::json& json) const { Write(relative, json.dump(2)); }

 private:
  std::filesystem::path path_;
};

// The shipped designer files.
inline std::filesystem::path ShippedResources() { return std::filesystem::path(SKYVOLT_SOURCE_DIR) / "resources"; }

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

}  // namespace data_tests
