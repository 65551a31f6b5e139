// The end of the road: the goal arch (chequered gate across the road) and the end trigger, a
// podium carrying the display plane behind the last pillar row.
#include "gameplay/EndTrigger.h"
#include "gameplay/GoalStage.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ModelBuilder.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"
#include "scenes/templates/RoadTemplates.h"

namespace Brinehold::Skyvolt {

namespace {
using glm::vec3;
using platform::Color;
using platform::GameObject;
using platform::ModelBuilder;
using platform::PrimitiveShape;

// Shared by the goal and the end trigger. Centred at height 2 and 4 tall, the box reaches from the
// road surface up to 4, and from -6 to 6 across.
void RoadWideTrigger(GameObject& root) {
  root.SetLayer(kLayerRoad);
  auto& box = root.AddComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.center = vec3(0, 2, 0);
  box.size = vec3(12, 4, 1);  // wider than the road: nobody slips past
}
}  // namespace

void RegisterRoadEndTemplates() {
  platform::Templates::Register(kGoalStagePath, [](GameObject& root) {
    RoadWideTrigger(root);
    root.AddComponent<GoalStage>();
    ModelBuilder b(root.transform());
    // A post 5 tall has to be centred at 2.5 to stand on the road.
    b.Part("PostLeft", PrimitiveShape::Cylinder, vec3(-3.2f, 2.5f, 0), vec3(0.35f, 5, 0.35f), Color::White());
    b.Part("PostRight", PrimitiveShape::Cylinder, vec3(3.2f, 2.5f, 0), vec3(0.35f, 5, 0.35f), Color::White());
    for (int i = 0; i < 8; ++i) {
      const Color square = (i % 2 == 0) ? Color::Black() : Color::White();
      // The step equals the width of a square, so the eight touch without gaps. Their centres run
      // from -2.8 to 2.8 and their edges from -3.2 to 3.2, exactly between the post axes. A
      // different count or width needs a new starting offset.
      b.Part("Check", PrimitiveShape::Box, vec3(-2.8f + 0.8f * i, 4.8f, 0), vec3(0.8f, 0.6f, 0.2f), square);
    }
    b.Part("Line", PrimitiveShape::Box, vec3(0, 0.01f, 0), vec3(6.4f, 0.02f, 0.5f), Color::White());
  });
  platform::Templates::Register(kEndTriggerPath, [](GameObject& root) {
    RoadWideTrigger(root);
    auto& end = root.AddComponent<EndTrigger>();
    ModelBuilder b(root.transform());
    // The podium stands at z 2 with a radius of 1.5, so its near edge is at 0.5, where the trigger
    // box ends. The plane meets the trigger before it reaches the podium.
    b.Part("Podium", PrimitiveShape::Cylinder, vec3(0, 0.4f, 2), vec3(3, 0.8f, 3), Color::Hex(0xf1c40f));
    // Centred at 0.9 and 0.2 thick, the step rests on the podium's top at 0.8.
    b.Part("Step", PrimitiveShape::Cylinder, vec3(0, 0.9f, 2), vec3(2, 0.2f, 2), Color::Hex(0xe67e22));
    GameObject* anchor = GameObject::Create("Anchor", &root.transform());
    // Half a metre above the step's top at 1.0, so the display plane floats clear of it.
    anchor->transform().SetLocalPosition(vec3(0, 1.5f, 2));
    end.anchor = anchor;
  });
}

// Single entry point for the road's templates. None of the four looks up a template that another
// registers, so their order is free.
void RegisterRoadTemplates() {
  RegisterRoadTableTemplates();
  RegisterRoadPickupTemplates();
  RegisterRoadEndTemplates();
  RegisterRoadSpeedZoneTemplates();
}

}  // namespace Brinehold::Skyvolt
