// Camera: a perspective camera looking along its object's +z (y up). The main camera is the
// enabled camera on an object tagged "MainCamera", else the enabled one with the lowest depth.
// Viewport coordinates run 0..1 from the bottom-left corner; screen coordinates are pixels of
// the screen that input reports (bottom-left origin).
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace platform {

struct Ray {
  glm::vec3 origin{0}, direction{0, 0, 1};
};

class Camera : public Component {
 public:
  float fieldOfView = 60;                       // vertical, degrees
  float nearClipPlane = 0.3f;                   // metres
  float farClipPlane = 1000;                    // metres
  Color backgroundColor = Color(0.53f, 0.74f, 0.93f, 1);  // sky
  float depth = 0;                              // lower wins the main-camera choice
  uint32_t cullingMask = 0xFFFFFFFFu;           // layers drawn (bit n = layer n)

  static Camera* main();

  void OnEnable() override;
  void OnDisable() override;

  // Width / height of the screen.
  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  // x, y: viewport position; z: distance in front of the camera (metres, negative behind).
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // z: distance in front of the camera.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;
};

}  // namespace platform
