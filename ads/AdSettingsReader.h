// AdSettingsReader: reads the fields of an ad settings asset (JSON) over their defaults and
// collects every problem ("field: expected ...") so the loader can report them in one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/BannerSize.h"

namespace Zelk::Api::Ads {

class AdSettingsReader {
 public:
  explicit AdSettingsReader(const nlohmann::json& asset) : asset_(asset) {}

  void Bool(const char* field, bool& out);
  void String(const char* field, std::string& out);
  // Whole seconds, >= 0.
  void Seconds(const char* field, int64_t& out);
  void Size(const char* field, BannerSize& out);

  const std::vector<std::string>& problems() const { return problems_; }
  // "a: ...; b: ..." (empty when none).
  std::string Summary() const;

 private:
  const nlohmann::json& asset_;
  std::vector<std::string> problems_;
};

}  // namespace Zelk::Api::Ads
