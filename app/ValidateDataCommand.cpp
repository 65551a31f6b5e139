#include "app/ValidateDataCommand.h"

#include <cstdio>

namespace skyvolt_app {

int RunValidateData(const std::string& resourcesDir) {
  return RunValidateData(resourcesDir, Brinehold::Skyvolt::KnownNames{});
}

int RunValidateData(const std::string& resourcesDir, const Brinehold::Skyvolt::KnownNames& names) {
  Brinehold::Skyvolt::DataValidator validator(names);
  Brinehold::Skyvolt::DataValidator::Report report = validator.ValidateResources(resourcesDir);
  for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
  if (!report.problems.empty()) {
    std::fflush(stdout);
    return 1;
  }
  std::printf("Data valid: %zu file%s in %s, no problems\n", report.files.size(),
              report.files.size() == 1 ? "" : "s", resourcesDir.c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace skyvolt_app
