// ParameterBuilder: named parameters of one analytics or attribution event, kept in the order added.
//
//   Tracking::LogEvent("zelk_start_level", ParameterBuilder::Create("id", "5").Add("play_times", n));
//
// What callers may rely on:
// - Add keeps the first value of a name: adding a name again changes nothing.
// - BuildDictString gives each value's text form: whole numbers in decimal, floating values in their
//   shortest exact form ("0.0125"), bools "true"/"false", texts as they are.
// - ToString lists the items as "(name=value)" joined by ", " ("" when empty), for log lines.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Zelk::Api::Analytics {

class ParameterBuilder {
 public:
  using Value = std::variant<bool, int32_t, uint32_t, int64_t, uint64_t, float, double, std::string>;
  using Entry = std::pair<std::string, Value>;

  static ParameterBuilder Create() { return {}; }
  template <class V>
  static ParameterBuilder Create(std::string name, V value) {
    ParameterBuilder b;
    b.Add(std::move(name), std::move(value));
    return b;
  }

  ParameterBuilder& Add(std::string name, Value value);
  ParameterBuilder& Add(std::string name, const char* value) { return Add(std::move(name), Value(std::string(value))); }
  ParameterBuilder& Add(std::string name, const std::string& value) { return Add(std::move(name), Value(value)); }

  bool Contains(std::string_view name) const;
  const Value* Find(std::string_view name) const;
  std::size_t size() const { return parameters.size(); }

  // The parameters in insertion order.
  const std::vector<Entry>& BuildDictObject() const { return parameters; }
  std::map<std::string, std::string> BuildDictString() const;
  std::string ToString() const;

  static std::string Text(const Value& value);

 private:
  std::vector<Entry> parameters;
};

}  // namespace Zelk::Api::Analytics
