/*
 * Keeps event parameters in a vector so that insertion order survives, with a linear name search
 * that Add uses to refuse repeats; Text supplies the values for both the map and the log line.
 */
#include "services/ParameterBuilder.h"

#include <fmt/format.h>

namespace Zelk::Api::Analytics {

ParameterBuilder& ParameterBuilder::Add(std::string name, Value value) {
  if (!Contains(name)) parameters.emplace_back(std::move(name), std::move(value));
  return *this;
}

bool ParameterBuilder::Contains(std::string_view name) const { return Find(name) != nullptr; }

const ParameterBuilder::Value* ParameterBuilder::Find(std::string_view name) const {
  // The pointer leads into the vector's storage, so a later Add may invalidate it.
  for (const Entry& e : parameters)
    if (e.first == name) return &e.second;
  return nullptr;
}

std::string ParameterBuilder::Text(const Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
        else if constexpr (std::is_same_v<V, std::string>) return v;
        else return fmt::format("{}", v);  // fmt prints floating values in their shortest exact form
      },
      value);
}

std::map<std::string, std::string> ParameterBuilder::BuildDictString() const {
  std::map<std::string, std::string> out;
  for (const Entry& e : parameters) out.emplace(e.first, Text(e.second));
  return out;
}

std::string ParameterBuilder::ToString() const {
  std::string text;
  // The separator needs an item before it: a=1, then b=true, gives "(a=1), (b=true)".
  for (const Entry& e : parameters) text = fmt::format("{}({}={})", text.empty() ? "" : text + ", ", e.first, Text(e.second));
  return text;
}

}  // namespace Zelk::Api::Analytics
