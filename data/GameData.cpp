/*
 * Builds the catalogue from a main JSON file whose entries are either inline objects or names of
 * other files. Load walks a fixed table of names and readers, gives each reader a JsonFields over
 * the right object, and gathers problems rather than stopping at the first bad entry. Ins puts a
 * process-wide instance in front of Load and logs what was gathered.
 */
#include "data/GameData.h"

#include <functional>

#include "data/JsonFields.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace Brinehold::Skyvolt {
namespace {

using LoadError = platform::Resources::LoadError;

// A file that gave no JSON, as one "file: field: problem" line; `file` and `field` name where the
// file was asked for (the main file itself: its own name and "(file)").
std::string FileProblem(const std::string& file, const std::string& field, const LoadError& error,
                        std::string_view name) {
  switch (error.kind) {
    case LoadError::Kind::Missing:
      if (field == "(file)") return file + ": (file): missing";
      return file + ": " + field + ": names \"" + std::string(name) + "\", which is missing";
    case LoadError::Kind::Refused:
      return file + ": " + field + ": \"" + std::string(name) +
             "\" is no resources name (it must stay inside the resources folder)";
    case LoadError::Kind::Unreadable:
    case LoadError::Kind::Malformed:
    case LoadError::Kind::OutOfRange:
      // For these kinds the error formats its own line, so file and field go unused.
      return error.Line();
    case LoadError::Kind::None:
      break;
  }
  return file + ": " + field + ": cannot be loaded";
}

// A function-local static is created on the first call, so use during start-up doesn't depend on
// the initialisation order of other source files.
std::unique_ptr<GameData>& Instance() {
  static std::unique_ptr<GameData> instance;
  return instance;
}

// Pairs a field name of the main file with the reader that fills its member. A new sub-catalogue
// needs a row in the table below, or Load reports its field as unknown.
struct Catalogue {
  const char* name;
  std::function<void(GameData&, JsonFields&)> read;
};

// In the order of the catalogue's fields.
const std::vector<Catalogue>& Catalogues() {
  static const std::vector<Catalogue> catalogues = {
      {"DroneData", [](GameData& g, JsonFields& f) { g.DroneData.Read(f); }},
      {"PlaneData", [](GameData& g, JsonFields& f) { g.PlaneData.Read(f); }},
      {"ObjectsData", [](GameData& g, JsonFields& f) { g.ObjectsData.Read(f); }},
      {"LeaderboardData", [](GameData& g, JsonFields& f) { g.LeaderboardData.Read(f); }},
      {"levelProgesstionData", [](GameData& g, JsonFields& f) { g.levelProgesstionData.Read(f); }},
      {"mysteryBoxData", [](GameData& g, JsonFields& f) { g.mysteryBoxData.Read(f); }},
      {"levelShowPopUp", [](GameData& g, JsonFields& f) { g.levelShowPopUp.Read(f); }},
      {"progressionRewardData", [](GameData& g, JsonFields& f) { g.progressionRewardData.Read(f); }},
      {"inventoryData", [](GameData& g, JsonFields& f) { g.inventoryData.Read(f); }},
      {"levelShowOfferStartData", [](GameData& g, JsonFields& f) { g.levelShowOfferStartData.Read(f); }},
      {"itemProgressionData", [](GameData& g, JsonFields& f) { g.itemProgressionData.Read(f); }},
  };
  return catalogues;
}

}  // namespace

GameData::LoadResult GameData::Load(const std::string& root) {
  LoadResult result;
  const std::string mainFile = platform::Resources::FileName(kPath);
  LoadError error;
  std::optional<nlohmann::json> main = platform::Resources::LoadJsonFrom(root, kPath, &error);
  if (!main) {
    // Ins checks this flag to log its fixed message in place of the problem lines.
    result.missing = error.kind == LoadError::Kind::Missing;
    result.problems.push_back(FileProblem(mainFile, "(file)", error, kPath));
    return result;
  }
  result.files.push_back(mainFile);
  if (!main->is_object()) {
    result.problems.push_back(mainFile + ": (top): expected an object, found " +
                              JsonFields::TypeName(*main));
    return result;
  }

  auto data = std::make_unique<GameData>();
  // The reader holds a reference to result.problems, so its lines land in the result directly, in
  // reading order.
  JsonFields top(*main, mainFile, "", result.problems);
  for (const Catalogue& catalogue : Catalogues()) {
    // The value is fetched with find below, past the typed readers, so the name must be marked
    // here or top.Done() would call it unknown.
    top.Known(catalogue.name);
    auto it = main->find(catalogue.name);
    if (it == main->end()) {
      top.Problem(catalogue.name, "missing");
      continue;
    }
    if (it->is_object()) {
      result.sources[catalogue.name] = {mainFile, catalogue.name};
      // The catalogue name is the path prefix for inline data, giving lines such as
      // "PlaneData.data[3].year". In a file of its own the prefix is empty and the same field
      // reads "data[3].year".
      JsonFields fields(*it, mainFile, catalogue.name, result.problems);
      catalogue.read(*data, fields);
      fields.Done();
      continue;
    }
    if (!it->is_string()) {
      top.Problem(catalogue.name,
                  "expected an object or the name of a file, found " + JsonFields::TypeName(*it));
      continue;
    }
    // The catalogue lives in a file of its own.
    const std::string subPath = it->get<std::string>();
    std::optional<nlohmann::json> sub = platform::Resources::LoadJsonFrom(root, subPath, &error);
    if (!sub) {
      result.problems.push_back(FileProblem(mainFile, catalogue.name, error, subPath));
      // One unreadable sub-file costs only its own sub-catalogue, which keeps its defaults while
      // the loop goes on.
      continue;
    }
    const std::string subFile = platform::Resources::FileName(subPath);
    result.files.push_back(subFile);
    result.sources[catalogue.name] = {subFile, ""};
    JsonFields fields(*sub, subFile, "", result.problems);
    // The JsonFields constructor has already recorded the wrong type, so nothing is added here.
    if (!fields.IsObject()) continue;
    catalogue.read(*data, fields);
    fields.Done();
  }
  top.Done();
  // Data is handed over even when problems were found; only the early returns above leave it null.
  result.data = std::move(data);
  return result;
}

const GameData* GameData::Ins() {
  std::unique_ptr<GameData>& instance = Instance();
  if (instance) return instance.get();
  LoadResult loaded = Load(platform::Resources::Root());
  if (loaded.missing) {
    platform::Log::Error("File not found at path Resources/GameData/GameData");
    return nullptr;
  }
  for (const std::string& problem : loaded.problems) platform::Log::Error(problem);
  // For a malformed main file this moves in a null pointer, so the instance stays empty and the
  // next call loads again.
  instance = std::move(loaded.data);
  return instance.get();
}

// Replacing the instance destroys the old catalogue, so pointers that Ins() returned earlier must
// not be used afterwards.
void GameData::SetInstance(std::unique_ptr<GameData> data) { Instance() = std::move(data); }

}  // namespace Brinehold::Skyvolt
