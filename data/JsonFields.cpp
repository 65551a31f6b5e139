/*
 * Reads typed fields out of one JSON object. Each typed reader goes through Field, which notes the
 * name and looks it up, then checks type and range and writes the output only if the checks pass.
 * Done compares the object's keys with the noted names, so it has to run after the last read.
 * Nested readers append to the same problem list as their parent.
 */
#include "data/JsonFields.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Brinehold::Skyvolt {

JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string path,
                       std::vector<std::string>& problems)
    : object_(object), file_(std::move(file)), path_(std::move(path)), problems_(problems) {
  // Construction still succeeds for a non-object. Field and Done then do nothing, so the fault
  // gives one line and not one more for each field.
  if (!object_.is_object()) {
    problems_.push_back(file_ + ": " + (path_.empty() ? std::string("(top)") : path_) +
                        ": expected an object, found " + TypeName(object_));
  }
}

std::string JsonFields::TypeName(const nlohmann::json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
  if (value.is_number_float()) return "a number with a fraction";
  if (value.is_string()) return "a string";
  if (value.is_boolean()) return "true/false";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  if (value.is_null()) return "null";
  return "something else";
}

std::string JsonFields::FieldPath(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  return path_ + "." + std::string(name);
}

void JsonFields::Problem(std::string_view name, const std::string& problem) {
  problems_.push_back(file_ + ": " + FieldPath(name) + ": " + problem);
}

const nlohmann::json* JsonFields::Field(const char* name, Need need) {
  // The name is noted before any check, so a field of the wrong type is not reported again by Done
  // as unknown.
  asked_.insert(name);
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(name);
  if (it == object_.end()) {
    if (need == Need::Required) Problem(name, "missing");
    return nullptr;
  }
  return &*it;
}

namespace {

// The parser keeps a whole number beyond 64 bits ("1e12" or 99999999999999999999) as a double: it is
// still a whole number, only too large.
bool WholeBeyond(const nlohmann::json& value, double low, double high) {
  // 3e9 is stored as a double, equals its own floor and lies above 2147483647, so it counts as too
  // large. 2.5 fails the floor test and is left to the caller's type check.
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  return std::isfinite(number) && number == std::floor(number) && (number < low || number > high);
}

}  // namespace

void JsonFields::Int(const char* name, int& out, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  // This must come before the integer test, which would turn 1e12 away as a number with a
  // fraction.
  if (WholeBeyond(*value, INT32_MIN, INT32_MAX)) {
    Problem(name, "out of range for a 32-bit whole number");
    return;
  }
  if (!value->is_number_integer()) {
    Problem(name, "expected a whole number, found " + TypeName(*value));
    return;
  }
  // Values above the signed 64-bit maximum have to be caught while unsigned: 18446744073709551615
  // read as int64 would become -1 and pass the range test below.
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT32_MAX) {
    Problem(name, "out of range for a 32-bit whole number");
    return;
  }
  std::int64_t number = value->get<std::int64_t>();
  if (number < INT32_MIN || number > INT32_MAX) {
    Problem(name, "out of range for a 32-bit whole number");
    return;
  }
  out = static_cast<int>(number);
}

void JsonFields::UInt32(const char* name, std::uint32_t& out, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  if (WholeBeyond(*value, 0, std::numeric_limits<std::uint32_t>::max())) {
    Problem(name, value->get<double>() < 0 ? "must not be negative" : "out of range for a 32-bit unsigned number");
    return;
  }
  if (!value->is_number_integer()) {
    Problem(name, "expected a whole number, found " + TypeName(*value));
    return;
  }
  // Negatives are caught before the unsigned read, where -1 would wrap to 18446744073709551615 and
  // be reported as too large.
  if (!value->is_number_unsigned() && value->get<std::int64_t>() < 0) {
    Problem(name, "must not be negative");
    return;
  }
  std::uint64_t number = value->get<std::uint64_t>();
  if (number > std::numeric_limits<std::uint32_t>::max()) {
    Problem(name, "out of range for a 32-bit unsigned number");
    return;
  }
  out = static_cast<std::uint32_t>(number);
}

void JsonFields::Float(const char* name, float& out, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  // Whole numbers are accepted as well, so 3 is read as 3.0.
  if (!value->is_number()) {
    Problem(name, "expected a number, found " + TypeName(*value));
    return;
  }
  double number = value->get<double>();
  // The range is tested as a double because converting a value beyond the float range is undefined
  // behaviour.
  if (number > std::numeric_limits<float>::max() || number < -std::numeric_limits<float>::max()) {
    Problem(name, "out of range for a float");
    return;
  }
  out = static_cast<float>(number);
}

void JsonFields::Bool(const char* name, bool& out, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  if (!value->is_boolean()) {
    Problem(name, "expected true or false, found " + TypeName(*value));
    return;
  }
  out = value->get<bool>();
}

void JsonFields::String(const char* name, std::string& out, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  if (!value->is_string()) {
    Problem(name, "expected a string, found " + TypeName(*value));
    return;
  }
  out = value->get<std::string>();
}

void JsonFields::Object(const char* name, const std::function<void(JsonFields&)>& read, Need need) {
  const nlohmann::json* value = Field(name, need);
  if (!value) return;
  JsonFields nested(*value, file_, FieldPath(name), problems_);
  // The nested constructor has already reported the wrong type under the full path.
  if (!nested.IsObject()) return;
  read(nested);
  // Each nested object checks its own unknown fields, since the parent's Done looks only at the
  // parent's keys.
  nested.Done();
}

void JsonFields::Known(const char* name) { asked_.insert(name); }

void JsonFields::Done() {
  if (!object_.is_object()) return;
  // nlohmann::json keeps object keys sorted by default, so unknown fields come out in key order,
  // not in file order.
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (asked_.find(it.key()) == asked_.end()) Problem(it.key(), "unknown field");
  }
}

}  // namespace Brinehold::Skyvolt
