// skyvolt --validate-data [--resources DIR]: checks every designer file (the catalogue, the files it
// names and the hand-made level layouts) and prints one line per problem ("file: field: problem")
// to standard output. Exit status 0 and a one-line summary when the data is clean, 1 when any
// problem was found. The game runs the same check at start-up.
#pragma once

#include <string>
#include <vector>

#include "data/DataValidator.h"

namespace skyvolt_app {

struct DesignerDataReport {
  std::vector<std::string> problems;  // empty when clean
  size_t files = 0;                   // designer files read
};

// The full check; with `checkNames`, also every template and picture name against the names the
// game registers.
DesignerDataReport CheckDesignerData(const std::string& resourcesDir, bool checkNames = true);

// Prints the check's lines and returns the exit status.
int RunValidateData(const std::string& resourcesDir);
// The same with explicit known names (tests); the level layouts are checked for structure only.
int RunValidateData(const std::string& resourcesDir, const Brinehold::Skyvolt::KnownNames& names);

}  // namespace skyvolt_app
