// Mediation: the mediation platform of a paid-ad-impression report. The numbers are the attribution
// library's codes for these platforms; the names are what analytics receives ("firstNetwork").
#pragma once

#include <string_view>

namespace Zelk::Api::Ads {

enum class Mediation : int { firstNetwork = 1, spareNetwork = 2, secondNetwork = 3 };

constexpr std::string_view MediationName(Mediation m) {
  switch (m) {
    case Mediation::firstNetwork: return "firstNetwork";
    case Mediation::spareNetwork: return "spareNetwork";
    case Mediation::secondNetwork: return "secondNetwork";
  }
  return "unknown";
}

}  // namespace Zelk::Api::Ads
