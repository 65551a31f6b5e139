// RemoteKeys: the remote-configuration keys the game reads, with their kind and who reads them.
// The README lists them with their effects; a key on the service that is not here is ignored (one
// error line when the values arrive).
#pragma once

#include <span>
#include <string_view>

namespace Zelk {

struct RemoteKeys {
  enum class Kind { Bool, Long };
  struct Key {
    std::string_view name;
    Kind kind;
    std::string_view readBy;
  };

  static constexpr std::string_view LevelShowInter = "level_show_inter";                 // long, default 3
  static constexpr std::string_view AdLogEnable = "ad_log_enable";                       // bool
  static constexpr std::string_view AdTestEnable = "ad_test_enable";                     // bool
  static constexpr std::string_view BannerFirstDelay = "banner_first_delay";             // long, seconds
  static constexpr std::string_view AdInterCapping = "ad_inter_capping";                 // long, seconds
  static constexpr std::string_view AdInterAfterRewardCapping = "ad_inter_after_reward_capping";  // long, s
  static constexpr std::string_view AdInterResume = "ad_inter_resume";                   // bool
  static constexpr std::string_view AdAoaCapping = "ad_aoa_capping";                     // long, seconds
  static constexpr std::string_view AdAoaResume = "ad_aoa_resume";                       // bool
  static constexpr std::string_view BannerCollapsible = "banner_collapsible";            // bool
  static constexpr std::string_view RatingPopup = "rating_popup";                        // bool
  static constexpr std::string_view RatingLocation = "rating_location";                  // long

  static std::span<const Key> All();
  static const Key* Find(std::string_view name);
};

}  // namespace Zelk
