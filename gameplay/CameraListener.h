// CameraListener: at the goal stage, hands the view from the running camera to the goal camera
// (the camera rig blends between the two virtual cameras).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/VirtualCamera.h"

namespace Brinehold::Skyvolt {

class CameraListener : public platform::Component {
 public:
  platform::Handle<platform::VirtualCamera> camRunning;  // frames the road behind the plane
  platform::Handle<platform::VirtualCamera> camGoal;     // frames the pillar rows

  void Start() override;
  // Switches the running camera's object off and the goal camera's on (each only if set).
  void OnGoalTriggered();

 protected:
  void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace Brinehold::Skyvolt
