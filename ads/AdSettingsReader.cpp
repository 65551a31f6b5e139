#include "ads/AdSettingsReader.h"

namespace Zelk::Api::Ads {

void AdSettingsReader::Bool(const char* field, bool& out) {
  if (!asset_.contains(field)) return;
  if (asset_[field].is_boolean())
    out = asset_[field].get<bool>();
  else
    problems_.push_back(std::string(field) + ": expected true or false");
}

void AdSettingsReader::String(const char* field, std::string& out) {
  if (!asset_.contains(field)) return;
  if (asset_[field].is_string())
    out = asset_[field].get<std::string>();
  else
    problems_.push_back(std::string(field) + ": expected a text");
}

void AdSettingsReader::Seconds(const char* field, int64_t& out) {
  if (!asset_.contains(field)) return;
  const auto& v = asset_[field];
  if (v.is_number_integer() && v.get<int64_t>() >= 0)
    out = v.get<int64_t>();
  else
    problems_.push_back(std::string(field) + ": expected whole seconds >= 0");
}

void AdSettingsReader::Size(const char* field, BannerSize& out) {
  if (!asset_.contains(field)) return;
  const auto& v = asset_[field];
  if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 5)
    out = static_cast<BannerSize>(v.get<int32_t>());
  else
    problems_.push_back(std::string(field) + ": expected a banner size from 0 to 5");
}

std::string AdSettingsReader::Summary() const {
  std::string out;
  for (const std::string& p : problems_) {
    if (!out.empty()) out += "; ";
    out += p;
  }
  return out;
}

}  // namespace Zelk::Api::Ads
