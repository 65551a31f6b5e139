// ProgesstionEndGame: the multiplier dial of the run summary. An arrow swings from +angle to -angle
// and back, forever, `duration` seconds per sweep (flash ease); every frame the multiplier under it
// (`mutilple`) is read from the dial's angle ranges and the cash text shows the run's cash times it,
// cut to a whole number. StopLoopArrow freezes the arrow where it is (the text keeps its value).
// Disabling the dial stops the swing and the text update.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Brinehold::Skyvolt {

// One range of the dial, in degrees of the arrow's turn either side of upright (0 to 180).
struct CustomAngle {
  float startAngle = 0;
  float endAngle = 0;
  float valueMutiple = 1;  // the multiplier while the arrow is within [startAngle, endAngle]
};

class ProgesstionEndGame : public platform::Component {
 public:
  platform::Handle<platform::GameObject> arrowMutiple;         // the arrow (turned about the depth axis)
  std::vector<CustomAngle> angleMutilple;                      // the ranges, first match wins
  std::vector<platform::Handle<platform::Text>> textMultiple;  // the labels of the ranges (scene data)
  float angle = 60;                                            // degrees: half the swing
  float duration = 1.5f;                                       // seconds of one sweep, game time
  float mutilple = 1;                                          // the multiplier under the arrow now
  platform::Tween arrowTween;                                  // the running swing
  platform::Handle<platform::Text> coinTextWithAds;            // the multiplied cash (when Init has none)

  ProgesstionEndGame() = default;
  ProgesstionEndGame(const ProgesstionEndGame& other);

  // Starts the swing (unless one runs) and the text update of `txt` with `numberCoin` cash.
  void Init(platform::Handle<platform::Text> txt, uint64_t numberCoin);
  void StopLoopArrow();
  bool IsSwinging() const { return swinging_; }
  // The multiplier of the first range holding `degrees` (the arrow's turn, 0..180); 1 when none does.
  float MultipleAt(float degrees) const;
  // The arrow's turn now, degrees from upright, 0..180.
  float ArrowAngle() const;

  void Update() override;
  void OnDisable() override;

 protected:
  void RemapReferences(const platform::CloneMap& map) override;

 private:
  void UpdateText();

  platform::Handle<platform::Text> txt_;
  uint64_t numberCoin_ = 0;
  bool swinging_ = false;   // the swing exists (running or frozen), so the text follows the arrow
  bool frozen_ = false;
};

}  // namespace Brinehold::Skyvolt
