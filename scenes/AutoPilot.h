// AutoPilot: a simple player for the autoplay driver. Unless told otherwise (startsRun false: the
// driver presses the home screen's play button) it starts the run the way that button does (raises
// OnStartGame once the scene has shown its first frames); then it steers
// with one simulated finger on the engine's InputSystem, held down for the whole run, exactly as a
// player's drag would: it never moves the plane itself.
//
// Steering: a few times a second it looks at the road ahead of the plane and picks, among lanes
// across the road, the one whose upcoming objects are worth most: upgrade tables by the value they
// show (fire rate counts most), drone and double tables, cash; guards, saws, blades, bags, covers
// and barriers cost much more than any board is worth, and a shooting guard's lane costs a little
// even where its body is not. A lane's worth is judged where the plane would really pass each object
// (the drag eases towards the finger), so an object too close to reach in time does not pull.
// In the goal stretch it holds the middle of the road.
//
// It also records what the driver reports of the run: how it ended, the pillar row, and the year and
// plane model at the start and the end. Depends on the game scene's PlayerCtrl, DragMovementCtrl,
// MachineCollector and RunStateTracker; without them it does nothing.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class InputSystem;
}

namespace Brinehold::Skyvolt {

class MachineCollector;
class PlayerCtrl;

class AutoPilot : public platform::Component {
 public:
  // What one run came to, read by the driver once the run has ended.
  struct RunRecord {
    bool started = false;
    bool ended = false;
    bool win = false;
    bool endTrigger = false;        // the run reached the end trigger (reward screen)
    std::optional<int> pillarRow;   // the row of the pillar that stopped the plane
    float yearStart = 0, yearEnd = 0;
    int modelStart = 0, modelEnd = 0;
    double startTime = 0;           // game seconds at OnStartGame
    double endTime = 0;             // game seconds at OnEndGame
  };

  bool startsRun = true;        // raise OnStartGame itself after startDelayFrames of Home
  int startDelayFrames = 2;     // frames of Home before the run is started
  float decisionInterval = 0.1f;  // game seconds between two choices of lane
  float lookAhead = 40;         // metres of road ahead that count
  float laneLimit = 2.5f;       // the lanes considered lie in -laneLimit..+laneLimit
  float laneStep = 0.5f;        // metres between two lanes considered

  void Awake() override;
  void Update() override;

  // What the pilot sees of one object ahead: its worth and where it lies.
  struct Seen {
    float worth = 0;
    float minX = 0, maxX = 0;  // world x extent of the box
    float z = 0;               // world z of the box's near face
    bool gunLane = false;      // also costs a little anywhere in its x extent widened to a lane
  };

  const RunRecord& record() const { return record_; }
  float targetX() const { return targetX_; }

 private:
  void ChooseLane();
  void Steer();
  PlayerCtrl* Player();         // the scene's, looked up once
  MachineCollector* Group();

  platform::Handle<PlayerCtrl> player_;
  platform::Handle<MachineCollector> group_;
  std::vector<Seen> ahead_;     // kept between choices: no allocation per choice
  struct Reach {
    float share;    // of the way from the plane's x to the lane's, covered by the object's z
    float gain;     // its worth as it counts for a lane that meets it (nearer objects weigh more)
    float gunGain;  // what its line of fire costs a lane in it
    float centre;   // x of the middle of its box
  };
  std::vector<Reach> reach_;    // one per entry of ahead_

  RunRecord record_;
  int frames_ = 0;
  float targetX_ = 0;
  double nextDecision_ = 0;
  bool fingerDown_ = false;
  glm::vec2 finger_{0};
};

}  // namespace Brinehold::Skyvolt
