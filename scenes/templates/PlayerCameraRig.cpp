// The camera rig: the main camera with its rig and the goal switch, and the two virtual cameras
// it blends between: "CamRunning" behind and above the plane, and "CamGoal", higher and further
// back to frame the pillar rows (off until the goal stage). The scene points both at the player.
#include "gameplay/CameraListener.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Light.h"
#include "platform/render/VirtualCamera.h"
#include "platform/resources/Templates.h"
#include "scenes/templates/PlayerTemplates.h"

namespace Brinehold::Skyvolt {

namespace {

void BuildCameraRig(platform::GameObject& root) {
  platform::GameObject* cameraObject = platform::GameObject::Create("MainCamera", &root.transform());
  cameraObject->SetTag("MainCamera");
  auto& camera = cameraObject->AddComponent<platform::Camera>();
  camera.fieldOfView = 60;
  auto& rig = cameraObject->AddComponent<platform::CameraRig>();
  rig.blendTime = 1.2f;

  platform::GameObject* running = platform::GameObject::Create("CamRunning", &root.transform());
  auto& runCam = running->AddComponent<platform::VirtualCamera>();
  runCam.followOffset = glm::vec3(0, 7, -9);
  runCam.damping = 0.1f;
  runCam.fieldOfView = 60;
  // Pitched so that a band of sky shows above the far end of the road.
  running->transform().SetLocalEulerAngles(glm::vec3(24, 0, 0));

  platform::GameObject* goal = platform::GameObject::Create("CamGoal", &root.transform());
  auto& goalCam = goal->AddComponent<platform::VirtualCamera>();
  goalCam.followOffset = glm::vec3(0, 11, -16);
  goalCam.damping = 0.2f;
  goalCam.fieldOfView = 55;
  goal->transform().SetLocalEulerAngles(glm::vec3(25, 0, 0));
  goal->SetActive(false);

  auto& listener = root.AddComponent<CameraListener>();
  listener.camRunning = &runCam;
  listener.camGoal = &goalCam;

  platform::GameObject* sun = platform::GameObject::Create("Light", &root.transform());
  sun->transform().SetLocalEulerAngles(glm::vec3(50, -30, 0));
  sun->AddComponent<platform::Light>();
}

}  // namespace

void RegisterPlaneTemplates();
void RegisterShotTemplates();

void RegisterPlayerTemplates() {
  RegisterPlaneTemplates();
  RegisterShotTemplates();
  platform::Templates::Register(kCameraRigPath, BuildCameraRig);
}

}  // namespace Brinehold::Skyvolt
