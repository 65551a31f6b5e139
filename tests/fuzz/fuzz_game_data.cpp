// The designers' catalogue file with the data validator. Rules: no input crashes or aborts the load
// or the check; what the validator accepts loads cleanly in the game (no error line) and its
// lookups answer for any level or year.
//
// Input: the text of GameData/GameData.json (the leaderboard it may name is the shipped one).
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/DataValidator.h"
#include "data/GameData.h"
#include "platform/resources/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

using Brinehold::Skyvolt::DataValidator;
using Brinehold::Skyvolt::GameData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool copied = [] {
    std::error_code ec;
    std::filesystem::create_directories(fuzz::ScratchFolder() / "GameData", ec);
    std::filesystem::copy_file(SKYVOLT_SOURCE_DIR "/resources/GameData/Leaderboard.json",
                               fuzz::ScratchFolder() / "GameData/Leaderboard.json",
                               std::filesystem::copy_options::overwrite_existing, ec);
    return true;
  }();
  (void)copied;
  const std::string root = fuzz::ScratchFolder().string();
  fuzz::WriteFile(fuzz::ScratchFolder() / "GameData/GameData.json", data, size);
  fuzz::LogLines log;

  const DataValidator::Report report = DataValidator().ValidateResources(root);
  for (const std::string& line : report.problems)
    FUZZ_RULE(line.find(".json: ") != std::string::npos, "a problem line names no file: %s", line.c_str());
  if (!report.problems.empty()) return 0;

  GameData::SetInstance(nullptr);
  platform::Resources::SetRoot(root);
  log.errors.clear();
  const GameData* game = GameData::Ins();
  FUZZ_RULE(game != nullptr && log.errors.empty(), "accepted data did not load cleanly: %s",
            log.errors.empty() ? "no catalogue" : log.errors[0].c_str());
  for (int level : {-1, 0, 1, 15, 1000}) {
    game->GetPlane(level);
    game->DroneData.GetDroneInfo(level);
    game->PlaneData.GetDataPlane(level, 0);
    game->PlaneData.GetDataPlane(0, level);
  }
  for (float year : {-1e9f, 0.0f, 1900.0f, 1e9f}) game->PlaneData.GetDataPlaneYear(year);
  GameData::SetInstance(nullptr);
  return 0;
}
