// BatteryUpgrade: where broken batteries are delivered. Their energy fills the tables in order
// (what the current table cannot take passes to the next), a battery runs along the pipe and lights
// one more box per unit of energy, and the curtain closes one step per unit of energy: it is shut
// when every table is filled.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "gameplay/interactables/AInteractable.h"
#include "platform/tween/Tween.h"

namespace Brinehold::Skyvolt {

class BatteryBreak;
class BatteryTable;

class BatteryUpgrade : public AInteractable {
 public:
  static constexpr float CurtainStepTime = 0.1f;   // seconds of one curtain step
  static constexpr float CurtainStepWait = 0.15f;  // seconds between steps

  platform::Handle<platform::GameObject> upgradePos;  // where the fragments are carried
  std::vector<platform::Handle<BatteryTable>> batteryTables;      // filled in order
  std::vector<platform::Handle<platform::GameObject>> batterys;       // boxes, one lit per unit
  std::vector<platform::Handle<platform::GameObject>> batterysLight;  // their lights
  platform::Handle<platform::GameObject> batteryMove;      // runs along the pipe per delivery
  platform::Handle<platform::GameObject> curtain;          // its x scale closes
  platform::Handle<platform::GameObject> curtainDrager;    // follows curtainDragerSlot
  platform::Handle<platform::GameObject> curtainDragerSlot;
  platform::Handle<platform::GameObject> batteryStartPos;  // pipe ends of batteryMove
  platform::Handle<platform::GameObject> batteryEndPos;
  platform::Tween pipeNuclearAnim;  // the pipe's glow, restarted per delivery; may be empty
  int currentBatteryTable = 0;      // the table being filled
  int currentBatteryBox = 0;        // boxes lit
  int batteryCollected = 0;         // energy of the delivery being applied
  float curtainStep = 0;            // curtain scale per unit of energy: 1 / the tables' total mask
  float curtainScale = 1;           // current x scale of the curtain; 0 = shut

  // Box depth 1; curtainStep from the tables' masks.
  void Start() override;
  // Applies the delivery's energy to the tables, plays the pipe and closes the curtain.
  void CollectBattery(BatteryBreak* battery);
  glm::vec3 StartPos() const;
  void BatteryMoveAnim(int energy);
  // One curtain step, then the next after 0.15 s, `energy` steps in all (until it is shut).
  platform::Routine IECurtainAnim(int energy);

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  BatteryTable* Table(int index) const;
  void LightBoxes();
};

}  // namespace Brinehold::Skyvolt
