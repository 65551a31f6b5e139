// skyvolt --validate-data [--resources DIR]: checks every designer file and prints one line per
// problem ("file: field: problem") to standard output. Exit status 0 and a one-line summary when
// the data is clean, 1 when any problem was found.
#pragma once

#include <string>

#include "data/DataValidator.h"

namespace skyvolt_app {

// Checks with every template and picture name left unchecked (only required names must be set).
int RunValidateData(const std::string& resourcesDir);
// Checks with the names the template and picture registries know.
int RunValidateData(const std::string& resourcesDir, const Brinehold::Skyvolt::KnownNames& names);

}  // namespace skyvolt_app
