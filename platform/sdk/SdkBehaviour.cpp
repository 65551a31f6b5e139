/*
 * Reads and writes the answer settings of a simulated call as JSON, and decides call by call
 * whether it fails. FromJson checks each field on its own, so a bad one adds a problem line while
 * the others still apply. NextCallFails sets the failure mode against a running count of calls.
 */
#include "platform/sdk/SdkBehaviour.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {

SdkBehaviour SdkBehaviour::FromJson(const nlohmann::json& json, const SdkBehaviour& fallback,
                                    const std::string& where, std::vector<std::string>& problems) {
  SdkBehaviour out = fallback;
  // Null means nothing was given: the fallback stands and no problem is reported.
  if (json.is_null()) return out;
  if (!json.is_object()) {
    problems.push_back(fmt::format("{}: expected an object with delay, fail and error", where));
    return out;
  }
  if (auto it = json.find("delay"); it != json.end()) {
    if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0)
      out.delay = it->get<double>();
    else
      problems.push_back(fmt::format("{}.delay: expected a number of seconds >= 0", where));
  }
  if (auto it = json.find("fail"); it != json.end()) {
    if (it->is_string() && *it == "never") {
      out.failure = Failure::Never;
    } else if (it->is_string() && *it == "always") {
      out.failure = Failure::Always;
    } else if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 1000000000) {
      // The upper bound in the check keeps the cast to int in range. A value written as 3.0 is
      // refused, since it parses as a float.
      out.failure = Failure::FirstN;
      out.failCount = static_cast<int>(it->get<long long>());
    } else {
      problems.push_back(fmt::format("{}.fail: expected \"never\", \"always\" or a whole number >= 0", where));
    }
  }
  if (auto it = json.find("error"); it != json.end()) {
    if (it->is_string())
      out.error = it->get<std::string>();
    else
      problems.push_back(fmt::format("{}.error: expected a text", where));
  }
  return out;
}

nlohmann::json SdkBehaviour::ToJson() const {
  nlohmann::json j;
  j["delay"] = delay;
  if (failure == Failure::Never) j["fail"] = "never";
  else if (failure == Failure::Always) j["fail"] = "always";
  else j["fail"] = failCount;
  j["error"] = error;
  return j;
}

bool SdkFailurePlan::NextCallFails() {
  // fetch_add returns the count before this call: with failCount 2, indexes 0 and 1 fail and the
  // third call, index 2, succeeds. The other modes count their calls too.
  int index = calls_.fetch_add(1);
  switch (behaviour_.failure) {
    case SdkBehaviour::Failure::Never: return false;
    case SdkBehaviour::Failure::Always: return true;
    case SdkBehaviour::Failure::FirstN: return index < behaviour_.failCount;
  }
  return false;
}

}  // namespace platform
