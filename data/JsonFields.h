// JsonFields: reads the fields of one JSON object of a designer file into a plain record, and
// collects one problem line per fault, "<file>: <field>: <problem>", e.g.
// "GameData/GameData.json: PlaneData.data[3].year: expected a number, found a string".
// A field that is missing or of the wrong type keeps the value it had (the record's default).
// Fields the reader was never asked for are reported by Done() as unknown (typos in designer files).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Brinehold::Skyvolt {

class JsonFields {
 public:
  enum class Need { Required, Optional };

  // `object` must outlive the reader. `path` is the field path of `object` inside `file` ("" at the top).
  JsonFields(const nlohmann::json& object, std::string file, std::string path,
             std::vector<std::string>& problems);

  void Int(const char* name, int& out, Need need = Need::Required);
  void UInt32(const char* name, std::uint32_t& out, Need need = Need::Required);
  void Float(const char* name, float& out, Need need = Need::Required);
  void Bool(const char* name, bool& out, Need need = Need::Required);
  void String(const char* name, std::string& out, Need need = Need::Required);

  // An enumeration given by name ("Guard") or by its number. `parse` maps a name to a value;
  // `isValue` tells whether a number is one of the enumeration's values.
  template <typename E>
  void Enum(const char* name, E& out, std::optional<E> (*parse)(std::string_view),
            bool (*isValue)(int), Need need = Need::Required) {
    const nlohmann::json* value = Field(name, need);
    if (!value) return;
    if (value->is_string()) {
      std::optional<E> parsed = parse(value->get_ref<const std::string&>());
      if (parsed) {
        out = *parsed;
        return;
      }
      Problem(name, "unknown name \"" + value->get<std::string>() + "\"");
      return;
    }
    if (value->is_number_integer()) {
      std::int64_t number = value->get<std::int64_t>();
      if (number >= INT32_MIN && number <= INT32_MAX && isValue(static_cast<int>(number))) {
        out = static_cast<E>(number);
        return;
      }
      Problem(name, "no such value " + std::to_string(number));
      return;
    }
    Problem(name, "expected a name or a number, found " + TypeName(*value));
  }

  // An array of objects; `read` fills one element from a reader over that element.
  template <typename T>
  void Array(const char* name, std::vector<T>& out, const std::function<void(JsonFields&, T&)>& read,
             Need need = Need::Required) {
    const nlohmann::json* value = Field(name, need);
    if (!value) return;
    if (!value->is_array()) {
      Problem(name, "expected an array, found " + TypeName(*value));
      return;
    }
    out.clear();
    for (std::size_t i = 0; i < value->size(); ++i) {
      T item{};
      JsonFields element((*value)[i], file_, FieldPath(name) + "[" + std::to_string(i) + "]", problems_);
      if (element.IsObject()) {
        read(element, item);
        element.Done();
      }
      out.push_back(std::move(item));
    }
  }

  // A nested object; `read` fills it from a reader over that object.
  void Object(const char* name, const std::function<void(JsonFields&)>& read, Need need = Need::Required);

  // Marks a field as known without reading it (read elsewhere, e.g. a catalogue in another file).
  void Known(const char* name);

  // Reports every field of the object that no call above asked for.
  void Done();

  bool IsObject() const { return object_.is_object(); }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  std::string FieldPath(std::string_view name) const;
  void Problem(std::string_view name, const std::string& problem);
  std::vector<std::string>& problems() { return problems_; }

  static std::string TypeName(const nlohmann::json& value);

 private:
  // The field's value, or nullptr (with a problem when it is required and missing).
  const nlohmann::json* Field(const char* name, Need need);

  const nlohmann::json& object_;
  std::string file_;
  std::string path_;
  std::vector<std::string>& problems_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace Brinehold::Skyvolt
