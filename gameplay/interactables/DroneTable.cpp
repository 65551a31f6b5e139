/*
 * Saves the raised drone level before announcing it, so listeners that read UserData find the same
 * number as in the event. A failed group claim changes neither.
 */
#include "gameplay/interactables/DroneTable.h"

#include "core/EventDispatcher.h"
#include "gameplay/EventDefine.h"
#include "gameplay/interactables/TableRules.h"
#include "persistence/UserData.h"

namespace Brinehold::Skyvolt {

void DroneTable::TakeHit(float) { TableRules::ShakeOnly(*this); }

void DroneTable::OnCollected(ICollector*) {
  if (!TableRules::ClaimFromGroup(*this)) return;
  Zelk::UserData::SetDroneOffer(Zelk::UserData::DroneOffer() + 1);
  Zelk::EventDispatcher::Instance()->Dispatch(EventDefine::OnDroneCollected(Zelk::UserData::DroneOffer()));
  TableRules::FinishTaken(*this, {});
}

}  // namespace Brinehold::Skyvolt
