#include "app/ValidateDataCommand.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "gameplay/LevelLayout.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/PictureRegistry.h"
#include "platform/resources/Templates.h"
#include "scenes/GameScenes.h"

namespace skyvolt_app {
namespace {

// The hand-made layouts the spawner may load.
constexpr int kLastLayout = 27;

size_t CountLayoutFiles(const std::string& resourcesDir) {
  size_t n = 0;
  for (int level = 1; level <= kLastLayout; ++level)
    if (std::filesystem::exists(std::filesystem::path(resourcesDir) / "Levels" / ("Level_" + std::to_string(level) + ".json")))
      ++n;
  return n;
}

int Print(const DesignerDataReport& report, const std::string& resourcesDir) {
  for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
  if (!report.problems.empty()) {
    std::fflush(stdout);
    return 1;
  }
  std::printf("Data valid: %zu file%s in %s, no problems\n", report.files, report.files == 1 ? "" : "s",
              resourcesDir.c_str());
  std::fflush(stdout);
  return 0;
}

DesignerDataReport Check(const std::string& resourcesDir, const Brinehold::Skyvolt::KnownNames& names,
                         bool checkTemplates) {
  DesignerDataReport out;
  Brinehold::Skyvolt::DataValidator validator(names);
  auto report = validator.ValidateResources(resourcesDir);
  out.problems = report.problems;
  out.files = report.files.size() + CountLayoutFiles(resourcesDir);
  auto layoutProblems = Brinehold::Skyvolt::LevelLayout::Validate(resourcesDir, kLastLayout, checkTemplates);
  out.problems.insert(out.problems.end(), layoutProblems.begin(), layoutProblems.end());
  return out;
}

}  // namespace

DesignerDataReport CheckDesignerData(const std::string& resourcesDir, bool checkNames) {
  if (!checkNames) return Check(resourcesDir, {}, false);
  // Building the templates reads the catalogue, which logs its own problems as errors: the same
  // lines the report holds. They are held back while the check runs and only the others are passed
  // on, so that each problem is shown once.
  struct Held {
    platform::LogLevel level;
    std::string text;
  };
  std::vector<Held> held;
  platform::Log::Sink previous =
      platform::Log::SetSink([&held](platform::LogLevel level, std::string_view text) { held.push_back({level, std::string(text)}); });
  DesignerDataReport report;
  {
    // The game's template names are registered with its scenes; a scratch engine takes the scenes.
    std::unique_ptr<platform::Engine> scratch;
    if (!platform::Engine::HasCurrent()) scratch = std::make_unique<platform::Engine>();
    Brinehold::Skyvolt::RegisterGameScenes(platform::Engine::Current());
    Brinehold::Skyvolt::KnownNames names;
    names.isTemplate = [](std::string_view name) { return platform::Templates::Has(name); };
    names.isPicture = [](std::string_view name) { return platform::HasPicture(name); };
    report = Check(resourcesDir, names, true);
  }
  platform::Log::SetSink(previous);
  for (const Held& line : held) {
    const bool reported = line.level == platform::LogLevel::Error &&
                          std::find(report.problems.begin(), report.problems.end(), line.text) != report.problems.end();
    if (!reported) platform::Log::Write(line.level, line.text);
  }
  return report;
}

int RunValidateData(const std::string& resourcesDir) { return Print(CheckDesignerData(resourcesDir), resourcesDir); }

int RunValidateData(const std::string& resourcesDir, const Brinehold::Skyvolt::KnownNames& names) {
  return Print(Check(resourcesDir, names, false), resourcesDir);
}

}  // namespace skyvolt_app
