// DataValidator: loads every designer file of the catalogue ("GameData/GameData" and the files it
// names) and checks types, ranges and the rules the game relies on: plane models in ascending level
// and year, drone and item levels that follow on from 0, opponents in ascending stars, leagues best
// first that cover every star count, a positive mystery-box interval, every kind the level
// generator places, and every named template and picture known. One line per problem:
// "<file>: <field>: <problem>".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameData.h"

namespace Brinehold::Skyvolt {

// The names the game can resolve, given by the template and picture registries. An empty function
// skips that check (the name must still be set where the field needs one).
struct KnownNames {
  std::function<bool(std::string_view)> isTemplate;
  std::function<bool(std::string_view)> isPicture;
};

class DataValidator {
 public:
  explicit DataValidator(KnownNames names = {});

  struct Report {
    std::vector<std::string> problems;  // empty when the data is clean
    std::vector<std::string> files;     // the files read, main file first
  };

  // Loads the catalogue from the resources folder `resourcesDir` and checks it.
  Report ValidateResources(const std::string& resourcesDir) const;
  // Checks a loaded catalogue; `sources` says which file and field each sub-catalogue came from.
  std::vector<std::string> Check(const GameData& data,
                                 const std::map<std::string, GameData::Source>& sources) const;

 private:
  KnownNames names_;
};

}  // namespace Brinehold::Skyvolt
