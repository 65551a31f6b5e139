/*
 * Reads the rows and answers lookups through a map that is built lazily and dropped by each Read.
 */
#include "data/InteractObjectsData.h"

#include "data/JsonFields.h"

namespace Brinehold::Skyvolt {

void InteractObjectGroupData::Read(JsonFields& f) {
  f.Enum<eInteractObject>("type", type, &ParseInteractObject, &IsInteractObjectValue);
  f.String("Data", Data);
}

void InteractObjectsData::Read(JsonFields& f) {
  f.Array<InteractObjectGroupData>("Datas", Datas,
                                   [](JsonFields& e, InteractObjectGroupData& row) { row.Read(e); });
  // Without this, lookups would go on using the old rows. Editing Datas directly after a lookup
  // doesn't refresh the map.
  dictData.reset();
}

const std::map<eInteractObject, std::string>& InteractObjectsData::DictData() const {
  if (!dictData) {
    dictData.emplace();
    for (const InteractObjectGroupData& row : Datas) (*dictData)[row.type] = row.Data;
  }
  return *dictData;
}

std::optional<std::string> InteractObjectsData::GetObject(eInteractObject type) const {
  const auto& map = DictData();
  auto it = map.find(type);
  // An empty later row hides an earlier one: "A" followed by "" for the same kind gives nothing.
  if (it == map.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

}  // namespace Brinehold::Skyvolt
