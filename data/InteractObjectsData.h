// InteractObjectsData: which object template the level spawner places for each kind of road object.
// The lookup map is built from the rows on first use and kept; a later row for the same kind
// replaces an earlier one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/eInteractObject.h"

namespace Brinehold::Skyvolt {

class JsonFields;

struct InteractObjectGroupData {
  eInteractObject type = eInteractObject::Bullet;  // kind
  std::string Data;  // object template whose root carries the interactable; "" = not set

  void Read(JsonFields& fields);
};

class InteractObjectsData {
 public:
  std::vector<InteractObjectGroupData> Datas;  // the rows, as the designers entered them

  // Kind -> template name; built on the first read, the same map afterwards.
  const std::map<eInteractObject, std::string>& DictData() const;
  // The template for the kind, or nothing when the kind has no row (or the row names no template).
  // Whether the template carries the class the caller expects is not checked here.
  std::optional<std::string> GetObject(eInteractObject type) const;

  void Read(JsonFields& fields);

 private:
  mutable std::optional<std::map<eInteractObject, std::string>> dictData;
};

}  // namespace Brinehold::Skyvolt
