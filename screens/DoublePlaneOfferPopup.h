// DoublePlaneOfferPopup: the rewarded second plane offered before a level. A video
// ("temporary_double_plane_offer") sets "DoublePlane" to 1, raises OnCollectDouble (a second plane
// joins the first) and closes the offer; without a video nothing changes and it stays open.
#pragma once

#include "screens/BaseSpecialOffer.h"

namespace Brinehold::Skyvolt {

class DoublePlaneOfferPopup : public BaseSpecialOffer {
 public:
  void OnClickClaim() override;
};

}  // namespace Brinehold::Skyvolt
