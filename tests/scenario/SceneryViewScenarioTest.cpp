// The world around the road draws only what the camera can see: a chunk of scenery that lies
// wholly outside the view (behind the camera, past the fogged far end, clouds above the frame) is
// left out of the frame, and nothing that could show is. (Leaving out is by a sphere around each
// chunk, so a chunk just outside may still be drawn; one left out must be wholly outside.)
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "gameplay/RoadScenery.h"
#include "persistence/UserData.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "tests/scenario/GameSceneWorld.h"

namespace scenario {
namespace {

using namespace Brinehold::Skyvolt;

class DrawingBackend : public platform::NullRenderBackend {
 public:
  bool drawsPixels() const override { return true; }
};

class SceneryView : public GameSceneWorld {
 protected:
  void SetUp() override {
    GameSceneWorld::SetUp();
    backend = new DrawingBackend();
    renderer = &engine.AddSystem<platform::Renderer>(std::unique_ptr<platform::RenderBackend>(backend));
  }
  // The scenery's items of the last frame, each as its mesh and where its chunk starts.
  std::set<std::pair<uint64_t, float>> SceneryItems(const platform::RenderPass** pass = nullptr) {
    const uint64_t id = engine.FindObjectOfType<RoadScenery>()->gameObject().GetInstanceID();
    std::set<std::pair<uint64_t, float>> items;
    const platform::RenderPass& p = backend->lastFrame().passes.at(0);
    if (pass) *pass = &p;
    for (const auto& item : p.items)
      if (item.objectId == id && item.mesh) items.insert({item.mesh->id(), item.model[3].z});
    return items;
  }
  DrawingBackend* backend = nullptr;
  platform::Renderer* renderer = nullptr;
};

// True when every vertex of the item lies beyond one and the same side of the view volume.
bool WhollyOutside(const platform::DrawItem& item, const glm::mat4& viewProjection) {
  const glm::mat4 m = viewProjection * item.model;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      bool allOut = true;
      for (const auto& v : item.mesh->vertices) {
        const glm::vec4 c = m * glm::vec4(v.position, 1);
        if (side * c[axis] <= c.w) {
          allOut = false;
          break;
        }
      }
      if (allOut) return true;
    }
  return false;
}

TEST_F(SceneryView, ChunksOutOfViewAreLeftOutAndEveryOneInViewIsDrawn) {
  for (int planeLevel : {0, 15}) {   // the first era's trees and the last era's towers
    SCOPED_TRACE(planeLevel);
    Zelk::UserData::SetPlaneLevel(planeLevel);
    LoadGameScene();
    player->transform().SetPosition(glm::vec3(0, 0, 300));
    Frames(2);
    // The same moment drawn twice, with and without leaving out what is out of view.
    const platform::RenderPass* pass = nullptr;
    renderer->Render();
    const auto culled = SceneryItems();
    renderer->frustumCulling = false;
    renderer->Render();
    const auto all = SceneryItems(&pass);
    renderer->frustumCulling = true;

    EXPECT_LT(culled.size(), all.size()) << "some chunk lies out of view";
    EXPECT_GT(culled.size(), 4u) << "the road ahead has its scenery";
    const glm::mat4 viewProjection = pass->projection * pass->view;
    const uint64_t id = engine.FindObjectOfType<RoadScenery>()->gameObject().GetInstanceID();
    for (const auto& item : pass->items) {
      if (item.objectId != id || !item.mesh) continue;
      const bool drawn = culled.count({item.mesh->id(), item.model[3].z}) > 0;
      if (!drawn) EXPECT_TRUE(WhollyOutside(item, viewProjection)) << "the chunk at z = " << item.model[3].z << " is missing from view";
    }
  }
}

}  // namespace
}  // namespace scenario
