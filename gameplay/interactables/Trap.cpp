/*
 * Charges a collector for touching the cog wheel, with IsImpacted as the latch.
 */
#include "gameplay/interactables/Trap.h"

#include <fmt/format.h>

#include "core/Logs.h"
#include "gameplay/SFX.h"
#include "gameplay/interactables/ICollector.h"

namespace Brinehold::Skyvolt {

void Trap::OnCollected(ICollector* collector) {
  if (IsImpacted || !collector) return;
  // Logged ahead of the part check, so a holder logs every touch: it never sets the latch.
  Zelk::Logs::Log(fmt::format("impactType:{}", impactEffect));
  if (Part != eSawPart::CogWheel) return;
  IsImpacted = true;
  if (SFX* sfx = SFX::Instance()) sfx->Vibrate(false);
  if (impactType == eImpactType::FireRate)
    collector->CollectFireRate(-impactEffect);
  else
    collector->CollectDamage(-impactEffect);
}

}  // namespace Brinehold::Skyvolt
